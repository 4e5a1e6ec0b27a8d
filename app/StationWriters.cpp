// The settings that live in the station, written from the settings dialogs: record interval,
// altitude, alarms and location. Each writer reads every block it patches before it writes any,
// sends its write frames, keeps the new values in the main dialog only when the station took
// them, and ends with one message box in the current language ("Upload success" or "Upload
// failure"). The alarm and location writers send the station's blocks back patched, so the other
// bytes stay the station's own.
//
// A write the station did not acknowledge in time may have reached it all the same: the writer
// then reads the station again. When the station holds what was sent, the upload succeeded;
// otherwise the main dialog keeps, and the dialog is handed, what the station holds now.
#include "app/OrvelleDlg.h"

#include "app/SettingsFiles.h"
#include "app/StationRequests.h"
#include "platform/ui/UiMessageBox.h"
#include "station/SystemKV318.h"
#include "texts/TextTables.h"

#include <algorithm>

using namespace stationsettings;

namespace {

constexpr int UPLOAD_SUCCESS_ROW = 0;
constexpr int UPLOAD_FAILURE_ROW = 1;

// The station's side of an upload runs on the owner's thread: the reads and writes below send
// their commands themselves.

// Reads the station's memory from address into the memory image (two blocks, as the commands that
// open the dialogs read it); *image (when given) receives a copy of the image after the read.
bool ReadStationAt(int address, std::vector<uint8_t>* image = nullptr)
{
    return g_systemKV318.ReadRangeWithImage(address, address + 32, image);
}

// The 32 image bytes from address, after the station has been read there.
bool ReadStationBlock(int address, Block* block)
{
    std::vector<uint8_t> image;
    if (!ReadStationAt(address, &image))
        return false;
    std::copy_n(image.begin() + address, block->size(), block->begin());
    return true;
}

// One setting's blocks, sent whole or not at all (see WriteSettingBlocks).
bool SendBlocks(const std::vector<CSystemKV318::SettingBlock>& blocks)
{
    return g_systemKV318.WriteSettingBlocks(blocks);
}

// The alarms of an image, with the main window's temperature flag, which the station does not hold.
AlarmRecord AlarmsFrom(const uint8_t* image, int temperatureOn)
{
    AlarmRecord alarms{};
    alarms[ALARM_TEMPERATURE_ON] = temperatureOn;
    DecodeAlarmTimes(image, alarms);
    DecodeAlarmLimits(image, alarms);
    return alarms;
}

// The alarms the station holds (times, then limits, read into the memory image); false when a
// read fails.
bool ReadStationAlarms(int temperatureOn, AlarmRecord* alarms)
{
    std::vector<uint8_t> image;
    if (!ReadStationAt(ALARM_TIMES_ADDRESS) || !ReadStationAt(ALARM_LIMITS_ADDRESS, &image))
        return false;
    *alarms = AlarmsFrom(image.data(), temperatureOn);
    return true;
}

// The one message box that ends every upload; then the dialog gets the outcome.
template <class T>
void ReportUpload(bool written, int language, const HeldSetting<T>& held, const UploadDone<T>& done)
{
    AfxMessageBox(TextAt(g_uploadResultTexts, written ? UPLOAD_SUCCESS_ROW : UPLOAD_FAILURE_ROW, language));
    if (done)
        done(written, held);
}

// Runs `send` on the owner's thread and hands what it returns to `take` on the window's thread.
template <class Outcome, class Send, class Take>
void AskUpload(HWND window, Send send, Take take)
{
    auto outcome = std::make_shared<Outcome>();
    station_requests::Ask(window, [outcome, send] { *outcome = send(); }, [outcome, take] { take(*outcome); });
}

// One upload sent: whether the station took the value, and what it holds (known after an
// acknowledgement, or after a read of the station when none came).
template <class T>
struct BlockSent {
    bool written = false;
    bool known = false;
    T holds{};
};

// Sends the 32 bytes of the block to address; a write the station did not acknowledge is judged
// by reading the station there again, `decode` giving what the memory image then holds.
template <class T, class Decode>
BlockSent<T> SendAndJudge(const Block& block, int address, const T& value, Decode decode)
{
    BlockSent<T> sent{SendBlocks({{address, block.data(), 32}}), false, value};
    sent.known = sent.written;
    std::vector<uint8_t> image;
    if (!sent.written && ReadStationAt(address, &image)) {
        sent.known = true;
        sent.holds = decode(image.data());
        sent.written = sent.holds == value;
    }
    return sent;
}

// Both records give the station the same alarm bytes (the temperature flag is not written, so it
// does not count).
bool SameAlarmBytes(const AlarmRecord& a, const AlarmRecord& b)
{
    Block timesA{}, timesB{}, limitsA{}, limitsB{};
    PatchAlarmTimes(timesA, a);
    PatchAlarmTimes(timesB, b);
    PatchAlarmLimits(limitsA, a);
    PatchAlarmLimits(limitsB, b);
    return timesA == timesB && limitsA == limitsB;
}

// Both alarm blocks are read before either is written: a failed read leaves the station as it was.
BlockSent<AlarmRecord> SendAlarms(const AlarmRecord& alarms, int temperatureOn)
{
    BlockSent<AlarmRecord> sent{false, false, alarms};
    Block times{}, limits{};
    if (!ReadStationBlock(ALARM_TIMES_ADDRESS, &times) || !ReadStationBlock(ALARM_LIMITS_ADDRESS, &limits))
        return sent;
    PatchAlarmTimes(times, alarms);
    PatchAlarmLimits(limits, alarms);
    sent.written = SendBlocks({{ALARM_TIMES_ADDRESS, times.data(), 32}, {ALARM_LIMITS_ADDRESS, limits.data(), 32}});
    sent.known = sent.written;
    if (!sent.written && ReadStationAlarms(temperatureOn, &sent.holds)) {
        sent.known = true;
        sent.written = SameAlarmBytes(sent.holds, alarms);
        if (sent.written)
            sent.holds = alarms;
    }
    return sent;
}

bool SameCityBytes(const StationCity& a, const StationCity& b)
{
    uint8_t recordA[LOCATION_RECORD_BYTES] = {}, recordB[LOCATION_RECORD_BYTES] = {};
    EncodeCityRecord(a, recordA, false);
    EncodeCityRecord(b, recordB, false);
    return std::equal(std::begin(recordA), std::end(recordA), std::begin(recordB));
}

// Both location blocks are read before either is written. `userNames`: the names of the
// user-defined cities the main window holds, for a record read again that the station did not take
// from this upload.
BlockSent<StationCities> SendLocation(const StationCities& cities, const std::array<std::wstring, 2>& userNames)
{
    BlockSent<StationCities> sent{false, false, cities};
    Block local{}, second{};
    if (!ReadStationBlock(LOCATION_BLOCK_ADDRESS, &local) || !ReadStationBlock(SECOND_CITY_ADDRESS, &second))
        return sent;
    EncodeCityRecord(cities[0], &local[LOCAL_CITY_ADDRESS], true);
    EncodeCityRecord(cities[1], &second[0], false);
    sent.written = SendBlocks({{LOCATION_BLOCK_ADDRESS, local.data(), LOCAL_CITY_SEND_BYTES},
                               {SECOND_CITY_ADDRESS, second.data(), SECOND_CITY_SEND_BYTES}});
    sent.known = sent.written;
    std::vector<uint8_t> image;
    // Both records, as the Location command reads them.
    if (!sent.written && ReadStationAt(CITY_RECORDS_READ_ADDRESS, &image)) {
        sent.known = true;
        for (int k = 0; k < 2; ++k) {
            const uint8_t* record = image.data() + CITY_RECORD_ADDRESSES[k];
            // The name of a user-defined city is the one sent when the station took that city.
            const bool took = SameCityBytes(DecodeCityRecord(record), cities[k]);
            sent.holds[k] = took ? cities[k] : COrvelleDlg::StationCityAt(record, userNames[k]);
        }
        sent.written = SameCityBytes(sent.holds[0], cities[0]) && SameCityBytes(sent.holds[1], cities[1]);
    }
    return sent;
}

// The location settings of one city from what the station took.
CityLocation CityFromUpload(const StationCity& city)
{
    CityLocation location;
    location.region = city.region;
    location.cityIndex = city.cityCode;
    if (city.cityCode != USER_DEFINED_CITY) {
        settings::FillCityFromTables(location);
        return location;
    }
    location.name = city.name;
    static_cast<GeoPosition&>(location) =
        GeoPosition{city.latDegrees, city.latMinutes, city.south, city.lonDegrees, city.lonMinutes, city.west};
    location.dstRule = city.dstRule;
    location.zoneEast = city.zonePlus;
    location.zoneHours = city.zoneHours;
    location.zoneHalfHour = city.zoneMinutes != 0 ? 1 : 0;
    return location;
}

// A city of the tables, or the user-defined city at a position and time offset the station and
// the sunrise and sunset computation take.
bool SendableCity(const StationCity& city)
{
    if (city.cityCode < 0 || city.cityCode >= CITY_COUNT || city.region < 0 || city.region >= REGION_COUNT)
        return false;
    return city.cityCode != USER_DEFINED_CITY ||
           (CityRecordValid(city) && ZoneOffsetSendable(city.zonePlus, city.zoneHours, city.zoneMinutes));
}

}  // namespace

void COrvelleDlg::TakeAlarmsFrom(const uint8_t* image, AlarmRecord* alarms) const
{
    *alarms = AlarmsFrom(image, m_alarmRecord[ALARM_TEMPERATURE_ON]);
}

StationCity COrvelleDlg::StationCityAt(const uint8_t* record, const std::wstring& userName)
{
    StationCity city = DecodeCityRecord(record);
    const bool valid = CityRecordValid(city);
    if (!valid)
        city = StationCity();
    city.region = RegionOfCity(city.cityCode);
    if (city.cityCode != USER_DEFINED_CITY)
        city.name = CityNameAt(city.cityCode);
    else
        city.name = valid ? userName : std::wstring(CityNameAt(USER_DEFINED_CITY));
    return city;
}

void COrvelleDlg::WriteRecordInterval(int selection, UploadDone<int> done)
{
    // A code the station does not know is never sent.
    if (selection < 0 || selection >= RECORD_INTERVAL_CHOICES)
        return ReportUpload(false, m_language, HeldSetting<int>{}, done);
    AskUpload<BlockSent<int>>(
        m_hWnd,
        [selection] {
            const Block block = RecordIntervalBlock(selection);
            const BlockSent<int> sent = SendAndJudge(block, RECORD_INTERVAL_ADDRESS, selection, RecordIntervalSelection);
            // The image follows what the station now holds (the polling loop reads the interval there).
            if (sent.written)
                g_systemKV318.SetImageByte(RECORD_INTERVAL_ADDRESS, block[0]);
            return sent;
        },
        [this, done](const BlockSent<int>& sent) {
            if (sent.known && sent.holds >= 0 && sent.holds < RECORD_INTERVAL_CHOICES)
                m_recordInterval = sent.holds;
            ReportUpload(sent.written, m_language, HeldSetting<int>{sent.known, sent.holds}, done);
        });
}

void COrvelleDlg::WriteAltitude(int altitude, UploadDone<int> done)
{
    const bool feet = m_altitudeUnit != 1;
    const int metres = feet ? FeetToMetres(altitude) : altitude;
    AskUpload<BlockSent<int>>(
        m_hWnd, [metres] { return SendAndJudge(AltitudeBlock(metres), ALTITUDE_ADDRESS, metres, DecodeAltitude); },
        [this, done, altitude, feet](const BlockSent<int>& sent) {
            HeldSetting<int> held;
            if (sent.known) {
                m_altitude = sent.holds;
                m_altitudeMetres = sent.holds;
                held = {true, sent.written ? altitude : (feet ? MetresToFeet(sent.holds) : sent.holds)};
            }
            ReportUpload(sent.written, m_language, held, done);
        });
}

void COrvelleDlg::WriteAlarms(const AlarmRecord& alarms, UploadDone<AlarmRecord> done)
{
    // A value the station cannot hold is never sent.
    if (!AlarmRecordSendable(alarms))
        return ReportUpload(false, m_language, HeldSetting<AlarmRecord>{}, done);
    AskUpload<BlockSent<AlarmRecord>>(
        m_hWnd, [alarms, temperatureOn = m_alarmRecord[ALARM_TEMPERATURE_ON]] { return SendAlarms(alarms, temperatureOn); },
        [this, done](const BlockSent<AlarmRecord>& sent) {
            if (sent.known)
                std::copy(sent.holds.begin(), sent.holds.end(), std::begin(m_alarmRecord));
            ReportUpload(sent.written, m_language, HeldSetting<AlarmRecord>{sent.known, sent.holds}, done);
        });
}

void COrvelleDlg::WriteLocation(const StationCity (&cities)[2], UploadDone<StationCities> done)
{
    // A city the station cannot hold is never sent.
    if (!SendableCity(cities[0]) || !SendableCity(cities[1]))
        return ReportUpload(false, m_language, HeldSetting<StationCities>{}, done);
    const StationCities sending = {cities[0], cities[1]};
    const std::array<std::wstring, 2> userNames = {m_locationSettings[0].name, m_locationSettings[1].name};
    AskUpload<BlockSent<StationCities>>(
        m_hWnd, [sending, userNames] { return SendLocation(sending, userNames); },
        [this, done](const BlockSent<StationCities>& sent) {
            if (sent.known)
                TakeLocation(sent.holds);
            ReportUpload(sent.written, m_language, HeldSetting<StationCities>{sent.known, sent.holds}, done);
        });
}

// What the station holds as its two cities becomes the main window's location: texts, moon and
// sun, and "rLocation.dat" (a file that cannot be written is skipped).
void COrvelleDlg::TakeLocation(const StationCities& cities)
{
    for (int k = 0; k < 2; ++k)
        m_locationSettings[k] = CityFromUpload(cities[k]);
    m_chosenCityIndex = cities[0].cityCode;
    ShowLocationText(false);
    UpdateLunarPhase();
    ShowSunTexts();
    WriteSettingsFile(settings::LOCATION_FILE, settings::EncodeLocation(*this));
}
