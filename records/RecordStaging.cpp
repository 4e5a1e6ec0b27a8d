// The staged lines of the downloaded history in "tmpLastRec.txt".
#include "records/MissingValue.h"
#include "records/RainCounter.h"
#include "records/ReadingsRecord.h"
#include "records/RecordFileIo.h"
#include "records/RecordMerge.h"

#include <cstdio>

namespace {

// Each field of a staged line is closed by a comma, the last one included.
void AppendInt(std::string& line, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d,", value);
    line += text;
}

// "%.2f," (or the given format) of a value above -999; the missing text ", " otherwise.
void AppendValue(std::string& line, double value, const char* format = "%.2f,")
{
    if (!(value > MISSING_VALUE)) {
        line += ", ";
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    line += text;
}

} // namespace

// An empty line comes back for a row below 0, at or past m_rowCount, or at or past HISTORY_ROWS.
std::string ReadingsRecord::BuildStagedLine(int r, const RainBase& rainBase) const
{
    std::string line;
    if (r < 0 || r >= m_rowCount || r >= HISTORY_ROWS)
        return line;
    line.reserve(200);
    AppendInt(line, m_yearColumn[r]);
    AppendInt(line, m_weekdayColumn[r]);
    AppendInt(line, m_monthColumn[r]);
    AppendInt(line, m_dayColumn[r]);
    AppendInt(line, m_hourColumn[r]);
    AppendInt(line, m_minuteColumn[r]);
    for (int s = 0; s < SENSOR_COUNT; ++s) {
        AppendValue(line, m_temperatureColumns[s][r]);
        AppendValue(line, m_humidityColumns[s][r]);
    }
    AppendValue(line, m_uvColumn[r]);
    AppendValue(line, m_pressureColumn[r]);
    // The forecast is written through AppendInt as a whole number. A missing forecast takes the
    // missing text like the other values.
    if (m_forecastColumn[r] > MISSING_VALUE)
        AppendInt(line, m_forecastColumn[r]);
    else
        line += ", ";
    AppendValue(line, m_windChillColumn[r]);
    AppendValue(line, m_windGustColumn[r]);
    AppendValue(line, m_windSpeedColumn[r]);
    AppendValue(line, m_windDirectionColumn[r], "%.0f,");

    // The rain count; a row without a counter takes the previous row's, counted as at that row.
    int counterRow = r;
    // If row 5 has no counter and row 4 has 120, counterRow becomes 4, and RainCountOf gets row
    // 5's time with row 4's counter and time. Row 0 has no previous row, so with no counter it
    // gets ", ".
    if (!(m_rainColumn[r] > 0) && r > 0 && m_rainColumn[r - 1] > 0)
        counterRow = r - 1;
    const double counter = m_rainColumn[counterRow];
    if (counter > 0) {
        AppendValue(line, RainCountOf(rainBase, RowTime(r), counter, RowTime(counterRow)), "%.1f,");
    } else {
        line += ", ";
    }
    return line;
}

bool ReadingsRecord::AppendLastRecords(const RainBase& rainBase) const
{
    return AppendLastRecords(rainBase, STAGING_FILE_NAME);
}

bool ReadingsRecord::AppendLastRecords(const RainBase& rainBase, const std::wstring& stagingPath) const
{
    // With no rows, nothing is appended and the result is false.
    if (m_rowCount < 1)
        return false;
    // The writer callback writes one line per row, capped at HISTORY_ROWS like BuildStagedLine's
    // own check. The result is whatever AppendLines returns.
    return AppendLines(stagingPath, ',', [this, &rainBase](CBufferedWriter& out) {
        const int rows = m_rowCount < HISTORY_ROWS ? m_rowCount : HISTORY_ROWS;
        for (int r = 0; r < rows; ++r)
            out.WriteLine(BuildStagedLine(r, rainBase));
    });
}

// Holds the same lines AppendLastRecords writes, kept in memory instead. The vector is empty when
// there are no rows.
std::vector<std::string> ReadingsRecord::LastRecordLines(const RainBase& rainBase) const
{
    std::vector<std::string> lines;
    const int rows = m_rowCount < HISTORY_ROWS ? m_rowCount : HISTORY_ROWS;
    for (int r = 0; r < rows; ++r)
        lines.push_back(BuildStagedLine(r, rainBase));
    return lines;
}
