/*
 * Tests CMainRecords by feeding scripted station readings through the same steps as the polling
 * loop, then checking the rolling UV, pressure, wind, rain and sensor histories, the dewpoints and
 * their extremes, the station's min/max texts, the summary values and the binary rain history
 * file. A subclass records every summary text that would be shown and scripts whether the station
 * answers a min/max request. Helpers give each test its own folder and start a replay from a known
 * record time and rain counter. In every history the newest sample sits at the last index, and the
 * count says how many trailing positions hold samples.
 */
#include "records/MainRecords.h"

#include "RecordTestUtil.h"

#include <gtest/gtest.h>

#include <direct.h>
#include <map>
#include <memory>
#include <vector>

namespace {

// Overrides the two virtual hooks so the tests see what would be displayed and control what the
// station returns, without any window or station link.
class TestRecords : public CMainRecords {
public:
    // A summary value that was never shown has no entry here, so DownloadedHeaderValues can use
    // count() == 0 to prove that a missing total left its text alone.
    std::map<SummaryValue, std::wstring> shown;
    StationMinMaxTexts station;
    // False by default, so LoadStationMinMax sees a station that does not answer unless a test
    // switches this on.
    bool stationAnswers = false;

protected:
    void ShowSummaryValue(SummaryValue value, const std::wstring& text) override { shown[value] = text; }
    // Copies the scripted texts only when answering; returning false with texts untouched lets a
    // test check that nothing changes without an answer.
    bool StationMinMaxTextsNow(StationMinMaxTexts* texts) override
    {
        if (stationAnswers)
            *texts = station;
        return stationAnswers;
    }
};

// The tests treat chart time as seconds, as in the one-second and 3600-second offsets below;
// second defaults to 0 for whole minutes.
double T(int year, int month, int day, int hour, int minute, int second = 0)
{
    return CMainRecords::ChartTimeOf(year, month, day, hour, minute, second);
}

// Each test passes its own folder, and the rain history file is found through the install folder,
// so one test's file never feeds another. PassRainData's first test reuses a folder on purpose so
// a second record sees the first one's file.
std::unique_ptr<TestRecords> NewRecords(const char* folder)
{
    auto m = std::make_unique<TestRecords>();
    // _mkdir fails once the folder exists from an earlier run; that result is ignored because only
    // the folder's presence matters.
    _mkdir(folder);
    std::string f = std::string(folder) + "\\";
    // Widens the narrow path one char at a time, which keeps ASCII folder names such as the ones
    // used here intact.
    m->m_installFolder.assign(f.begin(), f.end());
    return m;
}

// The polling loop's steps for one new reading, in its order.
void Feed(TestRecords& m, const ScriptedReading& r)
{
    // A fatal assertion inside a void helper returns only from Feed, so the calling test goes on
    // and reports its own failures.
    ASSERT_TRUE(LoadScripted(m.m_readings, r));
    const ReadingsRecord& rec = m.m_readings;
    const int minute = rec.GetRecordMinute(), hour = rec.GetRecordHour(), year = rec.GetRecordYear();
    const int month = rec.GetRecordMonth(), day = rec.GetRecordDay();
    // Shifting comes before pruning so that, after a clock change, stored times are already moved
    // when they are compared with the new reading's time. PruneHistories takes month before year,
    // unlike ShiftHistoryTimes.
    m.ShiftHistoryTimes(minute, hour, year, month, day);
    m.PruneHistories(minute, hour, month, year, day);
    // Must be computed before m_recordTime is overwritten below; compared afterwards it would
    // always be false and no new hourly rain sample would open.
    const bool hourChanged = hour != m.m_recordTime[RECORD_HOUR];
    m.m_recordTime[RECORD_HOUR] = hour;
    m.m_recordTime[RECORD_MINUTE] = minute;
    m.m_recordTime[RECORD_YEAR] = year;
    m.m_recordTime[RECORD_MONTH] = month;
    m.m_recordTime[RECORD_DAY] = day;
    m.AppendUvSample();
    m.AppendPressureSample();
    m.AppendRainSample(hourChanged);
    m.AppendWindSample();
    m.AppendSensorSamples();
    // Runs last because it reads the sensor samples appended just above; a channel that gave no
    // sample leaves its extremes untouched.
    m.UpdateDewpointMinMax();
}

// Only day, time and rain counter are set; every other field keeps the ScriptedReading defaults
// that the expectations rely on, such as UV 3.0, wind direction 9.0 and indoor 21.5.
ScriptedReading At(int hour, int minute, int rainCounts, int day = 18)
{
    ScriptedReading r;
    r.day = day;
    r.hour = hour;
    r.minute = minute;
    r.rainCounter = std::to_string(rainCounts);
    return r;
}

// Starts a replay as if the reading at 10:18 with the given counter had been processed.
std::unique_ptr<TestRecords> StartReplay(const char* folder, int rainCounts)
{
    auto m = NewRecords(folder);
    // Hour, minute, year, month, day: the state after a reading at 10:18 on 18 January 2014, so a
    // reading in the same hour finds hourChanged false.
    int start[5] = {10, 18, 2014, 1, 18};
    std::copy(start, start + 5, m->m_recordTime);
    // Kept in millimetres; the first fed reading with the same count therefore adds no rain.
    m->m_lastRainCounter = RainCountsToMm(rainCounts);
    return m;
}

int32_t ReadInt(std::FILE* f)
{
    int32_t v = 0;
    // -12345 marks a failed read, which lets a test detect the end of the file, as at the check
    // for "nothing more".
    return std::fread(&v, 4, 1, f) == 1 ? v : -12345;
}

double ReadDouble(std::FILE* f)
{
    double v = 0;
    return std::fread(&v, 8, 1, f) == 1 ? v : -12345.0;
}

} // namespace

// ---- replay of scripted readings -------------------------------------------------------------

TEST(RollingHistories, SameHourThenNewHour)
{
    auto m = StartReplay("replay_hours", 100);
    Feed(*m, At(10, 20, 100));
    EXPECT_EQ(m->m_uvHistoryCount, 1);
    // The newest UV sample is at 359, the last of its positions.
    EXPECT_EQ(m->m_uvHistoryTimes[359], T(2014, 1, 18, 10, 20));
    EXPECT_DOUBLE_EQ(m->m_uvHistoryValues[359], 3.0);
    EXPECT_EQ(m->m_pressureHistoryCount, 1);
    EXPECT_EQ(m->m_windHistoryCount, 1);
    EXPECT_EQ(m->m_windHistoryDirections[749], 9.0);
    EXPECT_EQ(m->m_rainHistoryCount, 0); // no rain in the same hour: nothing opened
    for (int s = 0; s < SENSOR_COUNT; ++s) {
        EXPECT_EQ(m->m_sensorHistoryCounts[s], 1);
        EXPECT_EQ(m->m_humidityHistoryCounts[s], 1);
        EXPECT_EQ(m->m_sensorHistoryTimes[s][239], T(2014, 1, 18, 10, 20));
    }
    // Sensor rows are not in channel order: indoor uses row 5 and channel n uses row n - 1.
    EXPECT_DOUBLE_EQ(m->m_sensorHistoryTemperatures[5][239], 21.5); // indoor in row 5
    EXPECT_DOUBLE_EQ(m->m_sensorHistoryTemperatures[0][239], 10.0); // channel 1 in row 0
    EXPECT_DOUBLE_EQ(m->m_sensorHistoryHumidities[4][239], 64.0);   // channel 5 in row 4

    // Two counts above 100 within the same hour open the first rain sample, stamped with this
    // reading's time.
    Feed(*m, At(10, 22, 102)); // two counts of rain in the same hour
    EXPECT_EQ(m->m_rainHistoryCount, 1);
    EXPECT_NEAR(m->m_rainHistoryValues[359], RainCountsToMm(2), 1e-9);
    EXPECT_EQ(m->m_rainHistoryTimes[359], T(2014, 1, 18, 10, 22));
    EXPECT_EQ(m->m_uvHistoryCount, 2);
    EXPECT_EQ(m->m_uvHistoryTimes[358], T(2014, 1, 18, 10, 20));

    // The counter stays at 102, so neither the rain value nor its time changes.
    Feed(*m, At(10, 24, 102)); // same total: values unchanged
    EXPECT_EQ(m->m_rainHistoryCount, 1);
    EXPECT_NEAR(m->m_rainHistoryValues[359], RainCountsToMm(2), 1e-9);
    EXPECT_EQ(m->m_rainHistoryTimes[359], T(2014, 1, 18, 10, 22));

    // The hour changes from 10 to 11: the finished hour's sum moves to 358 and a new sample of 0
    // starts at 359.
    Feed(*m, At(11, 0, 102)); // new hour without rain opens a sample of 0
    EXPECT_EQ(m->m_rainHistoryCount, 2);
    EXPECT_EQ(m->m_rainHistoryValues[359], 0.0);
    EXPECT_EQ(m->m_rainHistoryTimes[359], T(2014, 1, 18, 11, 0));
    EXPECT_NEAR(m->m_rainHistoryValues[358], RainCountsToMm(2), 1e-9);

    // The new hour wrote the rain history file, newest first, in millimetres.
    std::FILE* f = _wfopen(m->PassRainDataPath().c_str(), L"rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ReadInt(f), 2);
    EXPECT_EQ(ReadDouble(f), T(2014, 1, 18, 11, 0));
    EXPECT_EQ(ReadDouble(f), 0.0);
    EXPECT_EQ(ReadDouble(f), T(2014, 1, 18, 10, 22));
    EXPECT_NEAR(ReadDouble(f), RainCountsToMm(2), 1e-9);
    std::fclose(f);
}

TEST(RollingHistories, ClockTwoHoursBackMovesEveryStoredTime)
{
    auto m = StartReplay("replay_clock", 100);
    // Three readings at 10:20, 10:40 and 11:00; one count of rain at 10:40 opens the first rain
    // sample, and 11:00 opens a second.
    Feed(*m, At(10, 20, 100));
    Feed(*m, At(10, 40, 101));
    Feed(*m, At(11, 0, 101));
    // Published history rows move back in local time as well (TZ=UTC in the tests).
    m->m_readings.m_rowCount = 2;
    m->m_readings.m_yearColumn[0] = m->m_readings.m_yearColumn[1] = 2014;
    m->m_readings.m_monthColumn[0] = m->m_readings.m_monthColumn[1] = 1;
    m->m_readings.m_dayColumn[0] = m->m_readings.m_dayColumn[1] = 18;
    m->m_readings.m_hourColumn[0] = 1;
    m->m_readings.m_minuteColumn[0] = 30;
    m->m_readings.m_hourColumn[1] = 10;
    m->m_readings.m_minuteColumn[1] = 0;
    m->m_readings.PublishAllColumns();

    // The clock goes from 11:00 back to 09:00, a step of two hours, so every stored time moves
    // back by two hours before the new reading is appended.
    Feed(*m, At(9, 0, 101));
    // Three shifted samples plus the one for 09:00.
    EXPECT_EQ(m->m_uvHistoryCount, 4);
    EXPECT_EQ(m->m_uvHistoryTimes[359], T(2014, 1, 18, 9, 0));
    // The shifted 11:00 sample now carries the same time as the new 09:00 one.
    EXPECT_EQ(m->m_uvHistoryTimes[358], T(2014, 1, 18, 9, 0));   // 11:00 moved back
    EXPECT_EQ(m->m_uvHistoryTimes[357], T(2014, 1, 18, 8, 40));  // 10:40
    EXPECT_EQ(m->m_uvHistoryTimes[356], T(2014, 1, 18, 8, 20));  // 10:20
    EXPECT_EQ(m->m_pressureHistoryTimes[748], T(2014, 1, 18, 9, 0));
    EXPECT_EQ(m->m_windHistoryTimes[746], T(2014, 1, 18, 8, 20));
    for (int s = 0; s < SENSOR_COUNT; ++s) {
        EXPECT_EQ(m->m_sensorHistoryCounts[s], 4);
        EXPECT_EQ(m->m_sensorHistoryTimes[s][236], T(2014, 1, 18, 8, 20)) << s;
    }
    // Rain: the 10:40 sample moved to 08:40, the 11:00 one to 09:00, and the hour
    // changed (11 -> 9), so a new sample of 0 was opened.
    EXPECT_EQ(m->m_rainHistoryCount, 3);
    EXPECT_EQ(m->m_rainHistoryTimes[357], T(2014, 1, 18, 8, 40));
    EXPECT_EQ(m->m_rainHistoryTimes[358], T(2014, 1, 18, 9, 0));
    // The 01:30 row moves across midnight to 23:30 on the 17th; the 10:00 row moves to 08:00.
    EXPECT_EQ(g_historyHour[0], 23);
    EXPECT_EQ(g_historyDay[0], 17);
    EXPECT_EQ(g_historyMinute[0], 30);
    EXPECT_EQ(g_historyHour[1], 8);
    EXPECT_EQ(g_historyDay[1], 18);
}

TEST(RollingHistories, RainCounterWrapAndClear)
{
    // The counter starts at 65530, close to its top, and the first reading at 65534 adds 4 counts.
    auto m = StartReplay("replay_rain", 65530);
    Feed(*m, At(10, 20, 65534));
    EXPECT_NEAR(m->m_rainHistoryValues[359], RainCountsToMm(4), 1e-9);
    Feed(*m, At(10, 22, 3)); // wrapped: 65534 -> 65535 (=0) -> 3 is 4 counts
    EXPECT_NEAR(m->m_rainHistoryValues[359], RainCountsToMm(4) + RainCountsToMm(4), 1e-9);
    // Both expectations agree only if the wrap adds RAIN_WRAP_MM less the previous counter's
    // millimetres to the new counter's millimetres.
    EXPECT_NEAR(m->m_rainHistoryValues[359], RainCountsToMm(3) + RAIN_WRAP_MM - RainCountsToMm(65534) +
                                                 RainCountsToMm(4), 1e-9);
    // A counter that went back without standing near its top counts no rain, and no wrap.
    const double wrapped = m->m_rainHistoryValues[359];
    // The counter drops from 3 to 2 while far from its top, so this is neither rain nor a wrap.
    Feed(*m, At(10, 23, 2));
    EXPECT_NEAR(m->m_rainHistoryValues[359], wrapped, 1e-9);

    // A reset of the station's rain total ("CLEAR") restarts the counter: not a wrap.
    ScriptedReading cleared = At(10, 24, 1);
    cleared.rainStatus = "CLEAR";
    const double before = m->m_rainHistoryValues[359];
    // After CLEAR the new counter, 1 count, is itself this reading's rain, and it becomes the last
    // counter.
    Feed(*m, cleared);
    EXPECT_NEAR(m->m_rainHistoryValues[359], before + RainCountsToMm(1), 1e-9);
    EXPECT_DOUBLE_EQ(m->m_lastRainCounter, RainCountsToMm(1));
    // Element 4 holds the reset reading's minute, 24.
    EXPECT_EQ(m->m_readings.m_rainResetDate[4], 24);

    // A missing rain counter changes nothing.
    ScriptedReading missing = At(10, 26, 0);
    // A non-numeric counter leaves both the last counter and the rain history unchanged.
    missing.rainCounter = "UU";
    Feed(*m, missing);
    EXPECT_DOUBLE_EQ(m->m_lastRainCounter, RainCountsToMm(1));
    EXPECT_NEAR(m->m_rainHistoryValues[359], before + RainCountsToMm(1), 1e-9);
}

TEST(RollingHistories, RainInInchesAndItsWorkedExamples)
{
    auto m = NewRecords("replay_inch");
    // The factor turns millimetres into the display unit; history values are kept in that unit.
    m->m_rainFactor = 0.03937;
    int start[5] = {10, 0, 2014, 1, 18};
    std::copy(start, start + 5, m->m_recordTime);
    ScriptedReading r = At(10, 2, 0);
    ASSERT_TRUE(LoadScripted(m->m_readings, r));
    m->m_lastRainCounter = 9.5;
    // The counter text is chosen to be exactly 10 mm worth of counts.
    m->m_readings.m_valueTexts[SLOT_RAIN_COUNTER] = std::to_wstring(10.0 / RainCountsToMm(1));
    m->AppendRainSample(false);
    // 10 mm less the last 9.5 mm gives 0.5 mm, stored as 0.5 × 0.03937 in the display unit.
    EXPECT_NEAR(m->m_rainHistoryValues[359], 0.5 * 0.03937, 1e-6);
    // The last counter stays in millimetres, whatever the display factor.
    EXPECT_NEAR(m->m_lastRainCounter, 10.0, 1e-6);
}

TEST(RollingHistories, AbsentChannelNeverEntersTheHistories)
{
    auto m = StartReplay("replay_absent", 100);
    ScriptedReading r = At(10, 20, 100);
    r.temperature[3] = "UU";
    r.humidity[3] = "UU";
    r.uv = "UU";
    r.speed = "MISS";
    // Three forms of missing value are covered: "UU", "MISS" and an empty text.
    r.pressure = "";
    Feed(*m, r);
    EXPECT_EQ(m->m_sensorHistoryCounts[3], 0);
    EXPECT_EQ(m->m_humidityHistoryCounts[3], 0);
    // The never-written position keeps 0.0; the count of 0 is what keeps it out of use.
    EXPECT_EQ(m->m_sensorHistoryTemperatures[SensorRow(3)][239], 0.0);
    EXPECT_EQ(m->m_sensorHistoryCounts[2], 1);
    EXPECT_EQ(m->m_uvHistoryCount, 0);
    EXPECT_EQ(m->m_windHistoryCount, 0);
    EXPECT_EQ(m->m_pressureHistoryCount, 0);
    // The missing channel's extremes stay at or below MISSING_VALUE, while channel 2, which has
    // data, gets a real dewpoint.
    EXPECT_FALSE(m->m_dewpointMaxNow[3] > MISSING_VALUE);
    EXPECT_FALSE(m->m_dewpointMinNow[3] > MISSING_VALUE);
    EXPECT_GT(m->m_dewpointMaxNow[2], 0.0);
    // The hourly row of the published history keeps the channel missing, never 0.00.
    HistoryRow row = m->BuildHourlyHistoryRow();
    EXPECT_EQ(row.temperature[3], DISPLAY_MISSING);
    EXPECT_EQ(row.humidity[3], DISPLAY_MISSING);
    // Missing temperatures and humidities use DISPLAY_MISSING, but a missing dewpoint uses
    // MISSING_VALUE.
    EXPECT_EQ(row.dewpoint[3], MISSING_VALUE);
    EXPECT_EQ(row.uv, DISPLAY_MISSING);
    EXPECT_DOUBLE_EQ(row.temperature[2], 11.0);
}

TEST(RollingHistories, HumidityCountNeverCountsPositionsItDidNotFill)
{
    // Channel 3 gives temperatures but no humidity: its humidity history stays empty, so no
    // never-filled position (0 %) is counted; once humidities come, only they are counted.
    auto m = StartReplay("replay_no_humidity", 100);
    // Three readings in which channel 3 has a temperature but no humidity.
    for (int minute : {20, 22, 24}) {
        ScriptedReading r = At(10, minute, 100);
        r.humidity[3] = "UU";
        Feed(*m, r);
    }
    EXPECT_EQ(m->m_sensorHistoryCounts[3], 3);
    EXPECT_EQ(m->m_humidityHistoryCounts[3], 0);
    EXPECT_EQ(m->m_humidityHistoryCounts[2], 3);
    Feed(*m, At(10, 26, 100));
    EXPECT_EQ(m->m_sensorHistoryCounts[3], 4);
    EXPECT_EQ(m->m_humidityHistoryCounts[3], 1);
    // The first humidity, 62 by default, lands at the newest position, 239.
    EXPECT_DOUBLE_EQ(m->m_sensorHistoryHumidities[SensorRow(3)][239], 62.0);
}

TEST(RollingHistories, HourlyHistoryRowCarriesTheRainSinceThePreviousRow)
{
    // The history rows are global and shared between tests, so the count is reset first.
    g_historyRowCount = 0;
    auto m = StartReplay("replay_hourly_row", 100);
    Feed(*m, At(10, 20, 100));
    Feed(*m, At(10, 40, 103));
    Feed(*m, At(11, 0, 105)); // the loop appends the hourly row after the rain sample
    // No earlier row exists, so the row at 11:00 carries all 5 counts from 100 to 105.
    m->AppendHourlyHistoryRow();
    ASSERT_EQ(g_historyRowCount.load(), 1);
    EXPECT_EQ(g_historyHour[0], 11);
    EXPECT_NEAR(g_historyRain[0], RainCountsToMm(5), 1e-9);

    Feed(*m, At(11, 30, 106));
    ScriptedReading missing = At(11, 40, 0);
    missing.rainCounter = "UU";
    // A reading with a missing counter between 11:30 and 12:00 does not break the sum: 105 to 107
    // still gives 2 counts.
    Feed(*m, missing);
    Feed(*m, At(12, 0, 107));
    m->AppendHourlyHistoryRow();
    ASSERT_EQ(g_historyRowCount.load(), 2);
    EXPECT_NEAR(g_historyRain[1], RainCountsToMm(2), 1e-9);

    // An hour without rain gives 0; the rain is in the display unit.
    m->m_rainFactor = 0.03937;
    // The counter at 13:00 equals the one at the 12:00 row, 107, so the rain is 0.
    Feed(*m, At(13, 0, 107));
    EXPECT_EQ(m->BuildHourlyHistoryRow().rain, 0.0);
    Feed(*m, At(13, 30, 111));
    Feed(*m, At(14, 0, 111));
    // From 107 to 111 is 4 counts, scaled by the inch factor set above.
    EXPECT_NEAR(m->BuildHourlyHistoryRow().rain, RainCountsToMm(4) * 0.03937, 1e-9);
    // A missing counter at the hour change gives a missing row value.
    ScriptedReading missingAtHour = At(15, 0, 0);
    missingAtHour.rainCounter = "MISS";
    Feed(*m, missingAtHour);
    EXPECT_EQ(m->BuildHourlyHistoryRow().rain, DISPLAY_MISSING);
}

TEST(RollingHistories, WindDirectionThatIsNoCompassPoint)
{
    auto m = StartReplay("replay_wind", 100);
    ScriptedReading r = At(10, 20, 100);
    // A direction that is not a compass point still appends a wind sample, with MISSING_VALUE as
    // its direction.
    r.direction = "UU";
    m->m_windFactor = 1.61;
    Feed(*m, r);
    EXPECT_EQ(m->m_windHistoryCount, 1);
    EXPECT_EQ(m->m_windHistoryDirections[749], static_cast<double>(MISSING_VALUE));
    // The default speed of 2.3 is multiplied by the wind factor.
    EXPECT_DOUBLE_EQ(m->m_windHistorySpeeds[749], 2.3 * 1.61);
}

TEST(RollingHistories, CountsStopOneBelowTheSize)
{
    auto m = StartReplay("replay_full", 100);
    ASSERT_TRUE(LoadScripted(m->m_readings, At(10, 20, 100)));
    // Appends five more samples than the history holds, to check that the count stops rising.
    for (int i = 0; i < UV_HISTORY_SIZE + 5; ++i) {
        m->m_uvHistoryValues[359] = -1; // marks the previous newest
        m->AppendUvSample();
    }
    // The count stops at 359, one below the 360 positions.
    EXPECT_EQ(m->m_uvHistoryCount, 359);
    m->m_uvHistoryValues[0] = 77;
    m->m_uvHistoryValues[1] = 78;
    m->AppendUvSample();
    EXPECT_EQ(m->m_uvHistoryCount, 359);
    // Each append shifts left by one, so position 1's 78 moves to 0 and 77 is dropped.
    EXPECT_EQ(m->m_uvHistoryValues[0], 78.0); // position 0 dropped, the rest shifted
    EXPECT_EQ(m->m_uvHistoryValues[359], 3.0);
}

TEST(RollingHistories, PruningWindows)
{
    auto m = NewRecords("replay_prune");
    // Sensor samples at 03:58 and 04:00, a UV sample 12 h and 1 s old, rain 15 days back.
    m->m_sensorHistoryTimes[0][238] = T(2014, 1, 18, 3, 58);
    m->m_sensorHistoryTimes[0][239] = T(2014, 1, 18, 4, 0);
    m->m_sensorHistoryCounts[0] = 2;
    // A humidity count above the sensor count, which pruning brings down to the same 1.
    m->m_humidityHistoryCounts[0] = 5;
    // 12 hours and 1 second before 12:00, so this UV sample is pruned and the one at midnight is
    // kept.
    m->m_uvHistoryTimes[358] = T(2014, 1, 17, 23, 59, 59);
    m->m_uvHistoryTimes[359] = T(2014, 1, 18, 0, 0);
    m->m_uvHistoryCount = 2;
    m->m_rainHistoryTimes[358] = T(2014, 1, 3, 23, 59, 59) - 1;
    // The rain window runs from 23:59:59 on the 18th; the sample one second older than this one is
    // pruned.
    m->m_rainHistoryTimes[359] = T(2014, 1, 3, 23, 59, 59); // exactly 15 days before the day's end
    m->m_rainHistoryCount = 2;
    m->m_pressureHistoryTimes[749] = T(2010, 1, 1, 0, 0);
    m->m_pressureHistoryCount = 1;
    // Arguments are minute, hour, month, year, day: 12:00 on 18 January 2014.
    m->PruneHistories(0, 12, 1, 2014, 18);
    EXPECT_EQ(m->m_sensorHistoryCounts[0], 1);
    EXPECT_EQ(m->m_humidityHistoryCounts[0], 1);
    EXPECT_EQ(m->m_uvHistoryCount, 1);
    EXPECT_EQ(m->m_rainHistoryCount, 1);
    EXPECT_EQ(m->m_pressureHistoryCount, 1); // never pruned
}

TEST(RollingHistories, ZeroRecordTimeBeforeTheFirstReadingShiftsNothing)
{
    auto m = NewRecords("replay_zero");
    m->m_uvHistoryTimes[359] = T(2014, 1, 18, 10, 0);
    m->m_uvHistoryCount = 1;
    // A new record's time is all zeros, so the first reading must not be taken for a clock change
    // that moves stored times.
    m->ShiftHistoryTimes(0, 10, 2014, 1, 18);
    EXPECT_EQ(m->m_uvHistoryTimes[359], T(2014, 1, 18, 10, 0));
}

// ---- dewpoints -------------------------------------------------------------------------------

TEST(Dewpoint, RuleAndMissingInputs)
{
    // 20 °C at 50 % gives 9.2771346; at 100 % the dewpoint equals the temperature, here 0.
    EXPECT_NEAR(ComputeDewpoint(1, 1, 20, 50, true), 9.2771346, 1e-7);
    EXPECT_NEAR(ComputeDewpoint(1, 1, 0, 100, true), 0.0, 1e-9);
    // 68 °F is 20 °C, so the Fahrenheit result is the Celsius one converted back.
    EXPECT_NEAR(ComputeDewpoint(1, 1, 68, 50, false), 9.2771346 * 1.8 + 32, 1e-6);
    // A 0 in either of the first two arguments gives DISPLAY_MISSING, as do a missing temperature
    // or humidity.
    EXPECT_EQ(ComputeDewpoint(0, 1, 20, 50, true), DISPLAY_MISSING);
    EXPECT_EQ(ComputeDewpoint(1, 0, 20, 50, true), DISPLAY_MISSING);
    EXPECT_EQ(ComputeDewpoint(1, 1, DISPLAY_MISSING, 50, true), DISPLAY_MISSING);
    EXPECT_EQ(ComputeDewpoint(1, 1, 20, DISPLAY_MISSING, true), DISPLAY_MISSING);
    // A humidity of 0 or below counts as missing.
    EXPECT_EQ(ComputeDewpoint(1, 1, 20, 0, true), DISPLAY_MISSING);
    EXPECT_EQ(ComputeDewpoint(1, 1, 20, -3, false), DISPLAY_MISSING); // not unit-converted
}

TEST(Dewpoint, SeriesFromTheSensorRows)
{
    auto m = NewRecords("dew_series");
    m->m_sensorHistoryTemperatures[5][239] = 20;
    m->m_sensorHistoryHumidities[5][239] = 50;
    // Humidity 0 at 238 means never filled, so the old dewpoint there, 5, is overwritten with
    // DISPLAY_MISSING.
    m->m_sensorHistoryTemperatures[5][238] = 20; // humidity never filled (0)
    m->m_sensorHistoryDewpoints[5][238] = 5;
    m->FillDewpointSeries();
    EXPECT_NEAR(m->m_sensorHistoryDewpoints[5][239], 9.2771346, 1e-7);
    EXPECT_EQ(m->m_sensorHistoryDewpoints[5][238], DISPLAY_MISSING);

    // A factor of 1.8 selects Fahrenheit: the stored 68 is read as °F and the dewpoint is given in
    // °F.
    m->m_temperatureFactor = 1.8;
    m->m_sensorHistoryTemperatures[5][239] = 68;
    m->FillDewpointSeries();
    EXPECT_NEAR(m->m_sensorHistoryDewpoints[5][239], 9.2771346 * 1.8 + 32, 1e-6);
}

TEST(Dewpoint, ExtremesWidenAndIgnoreMissing)
{
    auto m = StartReplay("dew_extremes", 100);
    ScriptedReading r = At(10, 20, 100);
    r.temperature[0] = "20";
    r.humidity[0] = "50";
    Feed(*m, r);
    // 20 °C at 50 % gives about 9.28 for both extremes.
    EXPECT_NEAR(m->m_dewpointMaxNow[0], 9.28, 0.01);
    EXPECT_NEAR(m->m_dewpointMinNow[0], 9.28, 0.01);
    r.minute = 22;
    r.temperature[0] = "25";
    Feed(*m, r);
    // At 25 °C the dewpoint rises above 13, which widens only the maximum.
    EXPECT_GT(m->m_dewpointMaxNow[0], 13.0);
    EXPECT_NEAR(m->m_dewpointMinNow[0], 9.28, 0.01);

    // After the sensor histories were cleared the counts are 0: nothing becomes an extreme.
    const double high = m->m_dewpointMaxNow[0], low = m->m_dewpointMinNow[0];
    // With all counts at 0 there is no sample to compare, so both extremes keep their values.
    m->ClearHistories();
    m->UpdateDewpointMinMax();
    EXPECT_EQ(m->m_dewpointMaxNow[0], high);
    EXPECT_EQ(m->m_dewpointMinNow[0], low);

    // Fahrenheit display.
    auto f = StartReplay("dew_extremes_f", 100);
    f->m_temperatureFactor = 1.8;
    r.temperature[0] = "20";
    Feed(*f, r);
    // 9.28 × 1.8 + 32 is about 48.7 °F.
    EXPECT_NEAR(f->m_dewpointMaxNow[0], 48.7, 0.05);
}

// ---- station extremes and summary values -----------------------------------------------------

TEST(StationExtremes, MinMaxTextsAndMarkers)
{
    auto m = NewRecords("extremes");
    // Values preset so the test can see which ones a missing or unreadable text leaves alone.
    m->m_liveValue[0] = 5;
    m->m_channelTempMax[2] = 30;
    m->m_humidityTrend[1] = 2;
    m->m_uvDailyMax[7] = 4;
    m->m_windNow[0] = 7;
    m->stationAnswers = true;
    StationMinMaxTexts& t = m->station;
    // "UU" for indoor temperature A leaves m_liveValue[0] at its preset 5.
    t.indoorTempA = "UU";
    t.indoorTempB = "24.5";
    t.indoorHumidityA = "30";
    t.indoorHumidityB = "70";
    t.channelTempB[3] = "MISS";
    // Channel texts are indexed from 1 while the stored arrays start at 0: channel 3's A text
    // becomes m_channelTempMin[2].
    t.channelTempA[3] = "-4.5";
    t.channelHumidityA[5] = "20";
    // A two-bit text of "U" leaves the humidity trend at 2; "3" at index 4 becomes the temperature
    // trend.
    t.twoBitA[1] = "U";
    t.twoBitB[4] = "3";
    // "HH" at index 7 leaves the UV maximum at 4, while "5.5" at index 6 is taken.
    t.bcd[7] = "HH";
    t.bcd[6] = "5.5";
    t.value170 = "12.5";
    t.value174 = "100";
    // "65535" and an empty text both give DISPLAY_MISSING in the rain values.
    t.value176 = "65535";
    t.value178 = "";
    m->LoadStationMinMax();
    EXPECT_EQ(m->m_liveValue[0], 5.0);   // "UU" leaves the previous value
    EXPECT_EQ(m->m_liveValue[1], 24.5);
    EXPECT_EQ(m->m_liveValue[3], 30.0);  // humidity A is the minimum, in [3]
    EXPECT_EQ(m->m_liveValue[2], 70.0);
    EXPECT_EQ(m->m_channelTempMax[2], 30.0);
    EXPECT_EQ(m->m_channelTempMin[2], -4.5);
    EXPECT_EQ(m->m_channelHumidityMin[4], 20.0);
    EXPECT_EQ(m->m_humidityTrend[1], 2);
    EXPECT_EQ(m->m_temperatureTrend[4], 3);
    EXPECT_EQ(m->m_uvDailyMax[7], 4.0);
    EXPECT_EQ(m->m_uvDailyMax[6], 5.5);
    EXPECT_EQ(m->m_windNow[0], 12.5);
    EXPECT_DOUBLE_EQ(m->m_rainNow[0], 70.5375);
    EXPECT_EQ(m->m_rainNow[1], DISPLAY_MISSING);
    EXPECT_EQ(m->m_rainNow[2], DISPLAY_MISSING);

    // No answer from the station: nothing changes.
    m->stationAnswers = false;
    // Changed after the first load, so a second load without an answer can be seen to leave it at
    // 1.
    m->m_liveValue[1] = 1;
    m->LoadStationMinMax();
    EXPECT_EQ(m->m_liveValue[1], 1.0);
}

TEST(StationExtremes, AltitudePressureOffset)
{
    auto m = NewRecords("altitude");
    m->m_altitudeMetres = 0;
    // At sea level the offset is 0; at 263.44 m it is -31.25.
    m->UpdateAltitudePressureOffset();
    EXPECT_NEAR(m->m_pressureOffset, 0.0, 1e-9);
    m->m_altitudeMetres = 263.44;
    m->UpdateAltitudePressureOffset();
    EXPECT_NEAR(m->m_pressureOffset, -31.25, 1e-9);
    m->m_altitudeMetres = 2000;
    m->UpdateAltitudePressureOffset();
    EXPECT_NEAR(m->m_pressureOffset, -218.27, 0.01);
    // 6000 m gives the same offset as 2000 m.
    m->m_altitudeMetres = 6000;
    m->UpdateAltitudePressureOffset();
    EXPECT_NEAR(m->m_pressureOffset, -218.27, 0.01);
    // A negative altitude gives a positive offset, here 1038 - 1013.25 = 24.75.
    m->m_altitudeMetres = -204.02;
    m->UpdateAltitudePressureOffset();
    EXPECT_NEAR(m->m_pressureOffset, 1038 - 1013.25, 1e-9);
}

TEST(StationExtremes, FormatReading)
{
    // A 0 second argument returns the given text; -999.9 is treated as missing; other values get
    // one decimal, 12.34 becoming "12.3".
    EXPECT_EQ(FormatReading(L" ", 0, 12.3), L" ");
    EXPECT_EQ(FormatReading(L" ", 1, -999.9), L" ");
    EXPECT_EQ(FormatReading(L" ", 1, 12.34), L"12.3");
    EXPECT_EQ(FormatReading(L" ", 1, -0.5), L"-0.5");
}

TEST(StationExtremes, DownloadedHeaderValues)
{
    auto m = NewRecords("header");
    ReadingsRecord& r = m->m_readings;
    // The same altitude as in AltitudePressureOffset, so the offset must again be -31.25.
    r.m_headerAltitude = 263.44;
    for (int k = 0; k < 25; ++k)
        r.m_headerHourlyPressure[k] = 1000 + k;
    for (int k = 0; k < 8; ++k)
        r.m_headerUvDailyMax[k] = k;
    // Yesterday's UV maximum is missing, so its text must be a blank.
    r.m_headerUvDailyMax[6] = DISPLAY_MISSING;
    r.m_headerWindMax[0] = 12.34;
    r.m_headerWindMax[1] = DISPLAY_MISSING;
    r.m_headerRainTotals[0] = 1.26;
    r.m_headerRainTotals[1] = DISPLAY_MISSING;
    r.m_headerRainTotals[2] = 0;
    r.m_headerIndoorExtremes[0] = 18;
    r.m_headerIndoorExtremes[1] = 25;
    r.m_headerIndoorExtremes[2] = 30;
    r.m_headerIndoorExtremes[3] = 60;
    r.m_headerChannelTempMin[4] = DISPLAY_MISSING;
    r.m_headerTempTrend[2] = 3;
    r.m_dewpointMax[0] = 12;
    r.m_dewpointMin[0] = 2;
    // The sentinels of an extreme that was never widened, which must come out as DISPLAY_MISSING.
    r.m_dewpointMax[1] = -999.0; // never widened
    r.m_dewpointMin[1] = 999.0;
    m->m_temperatureFactor = 1.8;

    m->ApplyDownloadedAltitude();
    m->ShowUvDailyMaxima();
    m->ShowHeaderValues();
    m->ShowRainTotals();
    m->CopyDownloadedMinMax();

    EXPECT_NEAR(m->m_pressureOffset, -31.25, 1e-9);
    // Header hour 0 lands at index 24 and header hour 24 at index 0.
    EXPECT_EQ(m->m_pressureHourly[24], 1000.0); // latest hour last
    EXPECT_EQ(m->m_pressureHourly[0], 1024.0);
    // UV maxima run from seven days ago at index 0 to today at index 7.
    EXPECT_EQ(m->shown[SummaryValue::UvMaxSevenDaysAgo], L"0.0");
    EXPECT_EQ(m->shown[SummaryValue::UvMaxYesterday], L" ");
    EXPECT_EQ(m->shown[SummaryValue::UvMaxToday], L"7.0");
    EXPECT_EQ(m->shown[SummaryValue::WindMaximum], L"12.3");
    EXPECT_EQ(m->shown[SummaryValue::GustMaximum], L" ");
    EXPECT_EQ(m->shown[SummaryValue::RainYesterday], L"1.3");
    // A missing rain total is never passed to ShowSummaryValue, so its earlier text stays.
    EXPECT_EQ(m->shown.count(SummaryValue::RainLastWeek), 0u); // a missing total keeps its text
    EXPECT_EQ(m->shown[SummaryValue::RainLastMonth], L"0.0");
    EXPECT_EQ(m->m_rainNow[1], DISPLAY_MISSING);
    // The indoor extremes map 0, 1, 2, 3 to m_liveValue 0, 1, 3, 2, with humidity A in [3].
    EXPECT_EQ(m->m_liveValue[0], 18.0);
    EXPECT_EQ(m->m_liveValue[1], 25.0);
    EXPECT_EQ(m->m_liveValue[3], 30.0);
    EXPECT_EQ(m->m_liveValue[2], 60.0);
    EXPECT_EQ(m->m_channelTempMin[4], DISPLAY_MISSING);
    EXPECT_EQ(m->m_temperatureTrend[2], 3);
    // Downloaded dewpoints are in Celsius and converted with the factor of 1.8: 12 gives 53.6.
    EXPECT_NEAR(m->m_dewpointMaxNow[0], 12 * 1.8 + 32, 1e-9);
    EXPECT_NEAR(m->m_dewpointMinNow[0], 2 * 1.8 + 32, 1e-9);
    EXPECT_EQ(m->m_dewpointMaxNow[1], DISPLAY_MISSING);
    EXPECT_EQ(m->m_dewpointMinNow[1], DISPLAY_MISSING);
}

// ---- rain history file -----------------------------------------------------------------------

namespace {

// Writes the count and the pairs exactly as given, so a test can make the count disagree with the
// samples or choose their order.
void WriteRainFile(const std::wstring& path, int32_t count, const std::vector<std::pair<double, double>>& samples)
{
    std::FILE* f = _wfopen(path.c_str(), L"wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(&count, 4, 1, f);
    for (auto& s : samples) {
        std::fwrite(&s.first, 8, 1, f);
        std::fwrite(&s.second, 8, 1, f);
    }
    std::fclose(f);
}

// Seeded hourly sums at 10:59:59, 11:59:59 and 12:59:59 of 1, 2 and 3 (display unit).
void SeedThreeHours(CMainRecords& m)
{
    for (int i = 0; i < 3; ++i) {
        m.m_rainHistoryTimes[357 + i] = T(2014, 1, 18, 10 + i, 59, 59);
        m.m_rainHistoryValues[357 + i] = (1 + i) * m.m_rainFactor;
    }
    m.m_rainHistoryCount = 3;
}

} // namespace

TEST(PassRainData, WrittenNewestFirstInMillimetresAndReadBack)
{
    // Hourly samples stamped 10:05, 11:05 and 12:05, shown in inches.
    auto m = NewRecords("rainfile_write");
    // Display in inches; the file must still hold millimetres, 1, 2 and 3.
    m->m_rainFactor = 0.03937;
    for (int i = 0; i < 3; ++i) {
        m->m_rainHistoryTimes[357 + i] = T(2014, 1, 18, 10 + i, 5);
        m->m_rainHistoryValues[357 + i] = (1 + i) * 0.03937;
    }
    m->m_rainHistoryCount = 3;
    ASSERT_TRUE(m->SavePassRainData());
    std::FILE* f = _wfopen(m->PassRainDataPath().c_str(), L"rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ReadInt(f), 3);
    for (int i = 2; i >= 0; --i) {
        EXPECT_EQ(ReadDouble(f), T(2014, 1, 18, 10 + i, 5));
        EXPECT_NEAR(ReadDouble(f), 1.0 + i, 1e-12);
    }
    // -12345 shows that the file ends after the three pairs.
    EXPECT_EQ(ReadInt(f), -12345); // nothing more
    std::fclose(f);

    // The next run seeded hourly sums at 12:59:59 and 13:59:59 and merges the file.
    auto n = NewRecords("rainfile_write");
    n->m_rainFactor = 0.03937;
    n->m_rainHistoryTimes[358] = T(2014, 1, 18, 12, 59, 59);
    n->m_rainHistoryValues[358] = 5 * 0.03937;
    n->m_rainHistoryTimes[359] = T(2014, 1, 18, 13, 59, 59);
    n->m_rainHistoryValues[359] = 9 * 0.03937;
    n->m_rainHistoryCount = 2;
    // The first argument equals the seeded count in every call here; samples not newer than the
    // second argument are ignored.
    ASSERT_TRUE(n->LoadPassRainData(2, T(2014, 1, 18, 23, 59, 59) - RAIN_WINDOW_S));
    EXPECT_EQ(n->m_rainHistoryCount, 4);
    EXPECT_EQ(n->m_rainHistoryTimes[356], T(2014, 1, 18, 10, 5));
    EXPECT_NEAR(n->m_rainHistoryValues[356], 1 * 0.03937, 1e-12);
    EXPECT_EQ(n->m_rainHistoryTimes[357], T(2014, 1, 18, 11, 5));
    EXPECT_NEAR(n->m_rainHistoryValues[357], 2 * 0.03937, 1e-12);
    // The boundary hour: the seeded sum less the file's rain of that hour.
    EXPECT_EQ(n->m_rainHistoryTimes[358], T(2014, 1, 18, 12, 5));
    // The file's 12:05 sample falls in the hour of the seeded 12:59:59 bucket: it takes that
    // bucket's place, with 5 less the file's 3 mm, scaled to inches.
    EXPECT_NEAR(n->m_rainHistoryValues[358], (5 - 3) * 0.03937, 1e-12);
    EXPECT_EQ(n->m_rainHistoryTimes[359], T(2014, 1, 18, 13, 59, 59));
    EXPECT_NEAR(n->m_rainHistoryValues[359], 9 * 0.03937, 1e-12);
}

TEST(PassRainData, MergeReplacesFromTheNewestKeptSampleBackwards)
{
    auto m = NewRecords("rainfile_merge");
    SeedThreeHours(*m);
    WriteRainFile(m->PassRainDataPath(), 3,
                  {{T(2014, 1, 18, 11, 30), 0.5}, {T(2014, 1, 18, 10, 10), 0.7}, {T(2014, 1, 18, 9, 5), 0.9}});
    // Seeded 10:59:59, 11:59:59 and 12:59:59 hold 1, 2 and 3; the file holds 11:30, 10:10 and
    // 09:05.
    ASSERT_TRUE(m->LoadPassRainData(3, T(2014, 1, 1, 0, 0)));
    EXPECT_EQ(m->m_rainHistoryCount, 4);
    EXPECT_EQ(m->m_rainHistoryTimes[356], T(2014, 1, 18, 9, 5));
    EXPECT_DOUBLE_EQ(m->m_rainHistoryValues[356], 0.9);
    EXPECT_EQ(m->m_rainHistoryTimes[357], T(2014, 1, 18, 10, 10));
    EXPECT_DOUBLE_EQ(m->m_rainHistoryValues[357], 0.7);
    EXPECT_EQ(m->m_rainHistoryTimes[358], T(2014, 1, 18, 11, 30));
    // 11:30 replaces the 11:59:59 bucket with 2 - 0.5; the older file samples replace the older
    // bucket whole, which gives 4 samples in all.
    EXPECT_DOUBLE_EQ(m->m_rainHistoryValues[358], 2 - 0.5);
    EXPECT_EQ(m->m_rainHistoryTimes[359], T(2014, 1, 18, 12, 59, 59));
    EXPECT_DOUBLE_EQ(m->m_rainHistoryValues[359], 3.0);
}

TEST(PassRainData, SamplesNotNewerThanTheSinceTimeAreIgnored)
{
    auto m = NewRecords("rainfile_since");
    SeedThreeHours(*m);
    const double since = T(2014, 1, 18, 10, 0);
    // Both file samples are at or before since, so none is merged and the seeded history stays as
    // it was.
    WriteRainFile(m->PassRainDataPath(), 2, {{since, 0.5}, {since - 3600, 0.7}});
    ASSERT_TRUE(m->LoadPassRainData(3, since));
    EXPECT_EQ(m->m_rainHistoryCount, 3);
    EXPECT_EQ(m->m_rainHistoryValues[357], 1.0);
    EXPECT_EQ(m->m_rainHistoryTimes[357], T(2014, 1, 18, 10, 59, 59));

    // No history sample newer than the file's newest kept sample: nothing merged.
    WriteRainFile(m->PassRainDataPath(), 1, {{T(2014, 1, 18, 14, 0), 0.5}});
    ASSERT_TRUE(m->LoadPassRainData(3, since));
    EXPECT_EQ(m->m_rainHistoryCount, 3);
    EXPECT_EQ(m->m_rainHistoryValues[359], 3.0);
}

TEST(PassRainData, MissingFileAndUntrustworthyCounts)
{
    auto m = NewRecords("rainfile_bad");
    _wremove(m->PassRainDataPath().c_str());
    SeedThreeHours(*m);
    // Without a file the load fails and the seeded count stays 3.
    EXPECT_FALSE(m->LoadPassRainData(3, 0));
    EXPECT_EQ(m->m_rainHistoryCount, 3);

    // A count far beyond the samples the file holds reads only those samples.
    WriteRainFile(m->PassRainDataPath(), 1000000, {{T(2014, 1, 18, 11, 30), 0.5}});
    ASSERT_TRUE(m->LoadPassRainData(3, 0));
    EXPECT_EQ(m->m_rainHistoryCount, 3);
    EXPECT_EQ(m->m_rainHistoryTimes[358], T(2014, 1, 18, 11, 30));

    // A negative count reads nothing.
    SeedThreeHours(*m);
    WriteRainFile(m->PassRainDataPath(), -5, {{T(2014, 1, 18, 11, 30), 0.5}});
    ASSERT_TRUE(m->LoadPassRainData(3, 0));
    // With a count of -5 the bucket keeps its seeded time.
    EXPECT_EQ(m->m_rainHistoryTimes[358], T(2014, 1, 18, 11, 59, 59));
}

TEST(PassRainData, MergeNeverExceeds360AndTheWriterStaysInside)
{
    auto m = NewRecords("rainfile_full");
    // A full seeded history, newest bucket at 12:59:59, and a file of 360 older samples.
    for (int i = 0; i < 359; ++i)
        m->m_rainHistoryTimes[359 - i] = T(2014, 1, 18, 12, 59, 59) - 3600.0 * i;
    m->m_rainHistoryCount = 359;
    std::vector<std::pair<double, double>> samples;
    for (int i = 0; i < 360; ++i)
        samples.push_back({T(2014, 1, 18, 12, 30) - 3600.0 * i, 0.1});
    WriteRainFile(m->PassRainDataPath(), 360, samples);
    ASSERT_TRUE(m->LoadPassRainData(359, 0));
    // The merge reaches 360 and no more.
    EXPECT_EQ(m->m_rainHistoryCount, 360);

    // The next new hour shifts from position 0, writes 360 samples and caps the count at 359.
    int start[5] = {12, 58, 2014, 1, 18};
    std::copy(start, start + 5, m->m_recordTime);
    ASSERT_TRUE(LoadScripted(m->m_readings, At(13, 0, 100)));
    m->m_recordTime[RECORD_HOUR] = 13;
    m->m_recordTime[RECORD_MINUTE] = 0;
    // The same 100 counts as the reading, so the new hour's sample is 0.
    m->m_lastRainCounter = RainCountsToMm(100);
    m->AppendRainSample(true);
    EXPECT_EQ(m->m_rainHistoryCount, 359);
    std::FILE* f = _wfopen(m->PassRainDataPath().c_str(), L"rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ReadInt(f), 360);
    std::fseek(f, 0, SEEK_END);
    // 4 bytes of count plus 360 pairs of 16 bytes: 5764 bytes, so the write stays within 360
    // samples.
    EXPECT_EQ(std::ftell(f), 4 + 360 * 16);
    std::fclose(f);
}
