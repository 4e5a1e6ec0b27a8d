// The station's latest history record as the line the record files store, and the test by which
// the polling loop recognises a new one.
#include "app/OrvelleDlg.h"

#include "app/RecordLine.h"
#include "app/StationRequests.h"
#include "station/SystemKV318.h"

void COrvelleDlg::AskCurrentRecordLine(std::function<void(const CString&)> then)
{
    // A reading whose time the station could not place in a year (an erased or garbled time stamp, a
    // wiped clock) is shown, but adds no record: its line is empty, as for a record that could not be
    // read.
    if (!m_readings.HasStationYear()) {
        then(CString());
        return;
    }
    // Read and copied on the owner's thread, with no other command between the read and the copies;
    // the line is made on the window's thread when they come.
    const int referenceYear = m_recordTime[RECORD_YEAR] + 1;
    station_requests::AskFor(
        m_hWnd, [referenceYear] { return g_systemKV318.ReadNewestRecordTexts(referenceYear); },
        [this, then = std::move(then)](const CSystemKV318::NewestRecordTexts& texts) {
            if (!texts.read) {
                then(CString());
                return;
            }
            RecordLineSources sources;
            sources.latest = texts.latest;
            sources.value174 = texts.value174;
            sources.value176 = texts.value176;
            sources.value178 = texts.value178;
            sources.bcd7 = texts.bcd7;
            sources.bcd0 = texts.bcd0;
            m_recordLineSources = sources;
            then(CString(BuildRecordLine(sources, RainBaseOfTheReset())));
        });
}

bool COrvelleDlg::CompareRecordLines(const CString& previous, const CString& line) { return previous != line; }
