// Timer 5, the automatic saving: every so many minutes the current values are saved as CSV, text
// and a picture of the window, as the settings ask. Runs on the window's thread; the computations
// are in PollLoop.h and records/AutoSave.h.
#include "app/OrvelleDlg.h"

#include "app/PollLoop.h"
#include "app/StartupPaths.h"
#include "app/WindowCapture.h"
#include "records/AutoSave.h"
#include "records/RecordFileIo.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

void COrvelleDlg::OnAutoSaveTimer()
{
    if (!DevicePresent())
        return;
    const int interval = poll::AutoSaveIntervalMinutes(m_autoSaveInterval, m_autoSaveCount);
    if (!poll::CountAutoSaveMinute(&m_autoSaveMinutes, interval))
        return;

    const __time64_t now = _time64(nullptr);
    std::tm local{};
    if (_localtime64_s(&local, &now) != 0)
        return;
    const std::wstring name =
        m_autoSavePrefix + poll::AutoSaveStamp(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                               local.tm_min);

    AutoSaveSnapshot snapshot;
    snapshot.readings = AutoSaveReadingsFrom(m_readings);
    snapshot.units.temperature = m_temperatureUnit;
    snapshot.units.pressure = m_pressureUnit;
    snapshot.units.uv = m_uvUnit;
    snapshot.units.wind = m_windUnit;
    snapshot.units.rain = m_rainUnit;
    for (int i = 0; i < 5; ++i)
        snapshot.recordTime[i] = m_recordTime[i];
    snapshot.location = ShownLocation();
    for (int i = 0; i < AUTO_SAVE_SENSOR_COUNT; ++i) {
        const std::size_t element = static_cast<std::size_t>(ELEM_FIRST_SENSOR_NAME + i);
        snapshot.sensorNames[i] = element < m_elemCaption.size() ? m_elemCaption[element].str() : m_channelName[i];
    }
    snapshot.rainTotalText = m_rainTotalStatic.GetWindowText().str();

    // A folder that has gone is replaced by the install folder (in memory; the settings file
    // keeps the old one).
    auto checkFolder = [this] {
        if (!IsFolder(m_autoSaveFolder))
            m_autoSaveFolder = m_installFolder;
    };
    // A save that fails is said with its reason, once until a save goes in again.
    std::vector<FailedWrite> failures;
    auto save = [&](const wchar_t* extension, const std::function<bool(const std::wstring&)>& write) {
        const std::wstring path = poll::AutoSavePath(m_autoSaveFolder, name, extension);
        ClearFileError();
        if (write(path))
            m_writeNotices.Written(WriteTask::AutoSave);
        else
            failures.push_back(FailedWriteOf(path, ErrorOfLastFailure()));
    };
    if (m_autoSaveCsv) {
        checkFolder();
        save(L"csv", [&](const std::wstring& path) { return WriteAutoSaveCsv(path, snapshot, m_language, now); });
    }
    if (m_autoSaveTxt) {
        checkFolder();
        save(L"txt", [&](const std::wstring& path) { return WriteAutoSaveTxt(path, snapshot, m_language, now); });
    }
    if (m_autoSaveJpg)
        save(L"jpg", [&](const std::wstring& path) { return SaveWindowCapture(m_hWnd, path); });
    SayFailedWrites(WriteTask::AutoSave, failures);
}
