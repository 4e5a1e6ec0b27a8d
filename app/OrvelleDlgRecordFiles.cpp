// The record files as the main window keeps them: the polling loop's merges, the records a sleeping
// computer missed, and the rebuild of the custom files after a change of display unit, which runs on
// a worker thread while the window goes on painting and shows its progress.
#include "app/OrvelleDlg.h"

#include "app/PollLoop.h"
#include "app/RecordLine.h"
#include "records/RecordFileIo.h"
#include "station/DecodeText.h"
#include "station/SettingsBlocks.h"
#include "station/SystemKV318.h"
#include "texts/TextTables.h"

#include <algorithm>

namespace {

constexpr UINT REBUILD_PROGRESS_MS = 250;
// Records missed in a gap that are read slot by slot (two block reads each); a longer gap has the
// whole history read again.
constexpr int MAX_GAP_SLOTS_READ = 48;
// The custom files in the order of a rebuild's choice and result.
const RecordFileKind kCustomFiles[2] = {RecordFileKind::CsvCustom, RecordFileKind::TxtCustom};

DWORD WINAPI CustomRebuildThreadProc(LPVOID parameter)
{
    auto* job = static_cast<CustomRebuildJob*>(parameter);
    job->result = RebuildCustomRecords(job->installFolder, job->units, &job->control, job->which);
    if (job->window != nullptr)
        ::PostMessageW(job->window, WM_CUSTOM_REBUILD_DONE, job->serial, 0);
    return 0;
}

}  // namespace

// ---- merges --------------------------------------------------------------------------------------------

void COrvelleDlg::MergeRecordLines(bool firstPass, const std::vector<std::string>* newLines)
{
    SetCurrentDirectoryW(m_installFolder.c_str());
    if (CustomRebuildRunning()) {
        // The custom files are being rebuilt from the base files: everything waits for the rebuild.
        if (newLines != nullptr)
            m_unstagedRecordLines.insert(m_unstagedRecordLines.end(), newLines->begin(), newLines->end());
        m_recordLinesWaiting = true;
        return;
    }
    if (newLines != nullptr)
        MergeNewRecordLines(*this, *newLines);
    else
        MergeStagedRecords(*this, firstPass);
    ReportRecordFileWrites();
    // A custom file that its rebuild could not replace (held open elsewhere, a full disk) is tried
    // again; the lines wait for it meanwhile.
    if (m_recordFiles.customInOtherUnits)
        StartCustomRebuild();
}

void COrvelleDlg::MergeRecordLineAfterAGap(const std::wstring& newLine)
{
    const RecordGap gap = GapBefore(newLine);
    // The records missed are read from the station on a worker while the window goes on: a few of
    // them slot by slot, many by reading the whole history again. The new record (of the line last
    // made) waits for them: it is taken into the rain count after them, and its line made and merged
    // with theirs. A program killed meanwhile finds it in the station's history at its next start.
    if (gap.missed > 0 && !GapReadRunning()) {
        // The install folder is the current folder again until the merge after the read (files
        // opened by bare name, such as "rRainReset.dat", are looked for there).
        SetCurrentDirectoryW(m_installFolder.c_str());
        m_newestAfterTheGap = m_recordLineSources;
        if (gap.missed > MAX_GAP_SLOTS_READ ? StartGapHistoryRead() : StartGapSlotsRead(gap))
            return;
    }
    MergeWithTheNewestRecord({}, m_recordLineSources);
}

void COrvelleDlg::MergeWithTheNewestRecord(const std::vector<std::wstring>& gapRecords, const RecordLineSources& newest)
{
    std::vector<std::pair<RecordTime, double>> rain;
    RecordTime time;
    double counter = 0;
    for (const std::wstring& record : gapRecords)
        if (RainOfRecordLine(record, &time, &counter))
            rain.emplace_back(time, counter);
    if (RainOfRecordLine(newest.latest, &time, &counter))
        rain.emplace_back(time, counter);
    TakeRainRecords(rain);
    const RainBase rainBase = RainBaseOfTheReset();
    std::vector<std::string> lines;
    for (const std::wstring& record : gapRecords)
        lines.push_back(NarrowAnsiText(BuildHistoryRecordLine(record, rainBase)));
    const std::wstring newestLine = BuildRecordLine(newest, rainBase);
    if (!newestLine.empty()) {
        lines.push_back(NarrowAnsiText(newestLine));
        m_lastRecordLine = newestLine;
    }
    MergeRecordLines(false, &lines);
    // The rain since the reset counts on from the newest record taken in.
    if (m_firstPollDone)
        ShowRainSinceReset();
}

RecordGap COrvelleDlg::GapBefore(const std::wstring& newLine) const
{
    RecordGap gap;
    if (!LineHasRealTime(m_lastRecordLine, &gap.after) || !LineHasRealTime(newLine, &gap.before))
        return gap;
    const int interval = RecordIntervalMinutes(stationsettings::RecordIntervalSelection(g_systemKV318.ImageCopy().data()));
    const long long minutes = MinutesOf(gap.before) - MinutesOf(gap.after);
    if (interval > 0 && minutes > interval)
        gap.missed = static_cast<int>(std::min<long long>(minutes / interval, HistorySlotCount(STATION_IMAGE_SIZE)));
    return gap;
}

void COrvelleDlg::MergeRecordsSinceTheDownload()
{
    const int newest = std::min(m_readings.m_rowCount, HISTORY_ROWS) - 1;
    RecordTime current;
    if (newest < 0 || !LineHasRealTime(m_lastRecordLine, &current))
        return;
    const RecordTime downloaded = m_readings.RowTime(newest);
    if (!IsRealRecordTime(downloaded) || MinutesOf(current) <= MinutesOf(downloaded))
        return;
    // The gap is measured from the last line taken in: the history's newest record, for this merge.
    const std::wstring line = m_lastRecordLine;
    const std::string newestLine = m_readings.BuildStagedLine(newest, RainBase());
    m_lastRecordLine.assign(newestLine.begin(), newestLine.end());
    MergeRecordLineAfterAGap(line);
    m_lastRecordLine = line;
}

// ---- records missed: a few slots --------------------------------------------------------------------

bool COrvelleDlg::GapReadRunning() const { return m_gapSlotsWorker != 0 || m_gapHistory != nullptr; }

bool COrvelleDlg::StartGapSlotsRead(const RecordGap& gap)
{
    auto job = std::make_unique<GapSlotsJob>();
    job->gap = gap;
    job->count = gap.missed + 2;  // the latest one and one more are read again and left out
    job->referenceYear = m_recordTime[RECORD_YEAR] + 1;
    job->window = m_hWnd;
    // The station is the worker's while it reads: no upload beside it.
    SetStationMenus(false);
    GapSlotsJob* reading = job.get();
    m_gapSlotsWorker = g_systemKV318.StartWorker([reading] { ReadGapSlots(reading); });
    if (m_gapSlotsWorker == 0) {
        SetStationMenus(true);
        return false;
    }
    m_gapSlotsJob = std::move(job);
    return true;
}

void COrvelleDlg::SetStationMenus(bool enable)
{
    m_menusEnabled = enable ? 1 : 0;
    EnableStationMenus(enable);
}

void COrvelleDlg::EndGapSlotsRead() { g_systemKV318.EndWorker(m_gapSlotsWorker); }

LRESULT COrvelleDlg::OnGapSlotsRead(WPARAM, LPARAM)
{
    if (m_gapSlotsWorker == 0 || m_gapSlotsJob == nullptr)
        return 0;
    EndGapSlotsRead();
    // The records between the last one taken in and the new one (what the read got of them).
    std::vector<std::wstring> records;
    const long long after = MinutesOf(m_gapSlotsJob->gap.after), before = MinutesOf(m_gapSlotsJob->gap.before);
    for (const std::wstring& record : m_gapSlotsJob->records) {
        RecordTime time;
        double counter = 0;
        if (RainOfRecordLine(record, &time, &counter) && MinutesOf(time) > after && MinutesOf(time) < before)
            records.push_back(record);
    }
    m_gapSlotsJob.reset();
    SetStationMenus(true);
    MergeWithTheNewestRecord(records, m_newestAfterTheGap);
    ShowCountdown();
    return 0;
}

// ---- records missed: the whole history --------------------------------------------------------------

bool COrvelleDlg::StartGapHistoryRead()
{
    m_gapHistory = std::make_unique<ReadingsRecord>();
    m_downloading = 1;
    // The bar and the status show this read's progress from 0 (not the countdown) until it ends.
    m_progress.SetPos(0);
    m_statusStatic.SetWindowText(poll::DownloadProgressText(0).c_str());
    SetStationMenus(false);
    StartDownload();
    if (m_downloadWorker == 0) {
        m_gapHistory.reset();
        SetStationMenus(true);
        return false;
    }
    return true;
}

void COrvelleDlg::OnGapHistoryRead(DownloadOutcome outcome)
{
    switch (outcome) {
    case DownloadOutcome::Loaded:
        NoteWritten(WriteTask::StationData, m_allWeatherPath);
        // Every record of the station's history that the files lack, merged in time order with the
        // newest record (in a later message; the gap read lasts until then).
        StageDownloadedRecords(*this, *m_gapHistory);
        GoOnInTurn([this] { EndGapHistoryRead(); });
        return;
    case DownloadOutcome::Stopped:
        return;  // the program is closing
    case DownloadOutcome::DumpUnreadable:
        NoteWritten(WriteTask::StationData, m_allWeatherPath);
        break;
    case DownloadOutcome::DumpNotWritten:
        if (DevicePresent()) {
            // The station was read: its dump is written again until it goes in.
            SayDumpNotWritten(m_downloadJob.attempt.dumpError);
            m_downloadRestart.Ask(true);
            return;
        }
        break;
    default:
        if (DevicePresent()) {
            m_downloadRestart.Ask(false);  // read again at a later tick of the connection watch
            return;
        }
        break;   // the station has gone: the connection watch says so
    }
    EndGapHistoryRead();
}

void COrvelleDlg::EndGapHistoryRead()
{
    // The newest record after what the read staged (taken into the rain count after it), or after
    // the records before the gap when the read got none.
    MergeWithTheNewestRecord({}, m_newestAfterTheGap);
    m_gapHistory.reset();
    m_downloading = 0;
    m_connectionPicture.LoadBitmapResource(IDB_CONNECTED);
    SetStationMenus(true);
    ShowCountdown();
}

// ---- custom rebuild ----------------------------------------------------------------------------------

bool COrvelleDlg::CustomRebuildRunning() const { return m_rebuildThread != nullptr; }

// Waits for the worker (stopped or done) and takes what it left.
void COrvelleDlg::EndCustomRebuild()
{
    ::WaitForSingleObject(m_rebuildThread, INFINITE);
    ::CloseHandle(m_rebuildThread);
    m_rebuildThread = nullptr;
    if (m_hWnd != nullptr)
        KillTimer(TIMER_REBUILD_PROGRESS);
    TakeRebuildResult(std::move(m_rebuildJob->result));
    m_rebuildJob.reset();
}

// A rebuild's result taken into the record-file knowledge; the files that could not be rebuilt (or
// copied) said.
void COrvelleDlg::TakeRebuildResult(CustomRebuildResult&& result)
{
    std::vector<FailedWrite> failures;
    for (int i = 0; i < 2; ++i) {
        const std::wstring path = m_installFolder + RecordFileName(kCustomFiles[i]);
        if (result.error[i] != 0)
            failures.push_back(FailedWriteOf(path, result.error[i]));
        else if (result.rebuilt[i])
            NoteWritten(WriteTask::CustomRebuild, path);
    }
    TakeCustomRebuild(std::move(result), m_recordFiles);
    SayFailedWrites(WriteTask::CustomRebuild, failures);
    ReportRecordFileWrites();
}

// The custom files not in the current units: those a rebuild takes. (One that another program holds
// is found so by the rebuild's worker before it writes anything, said, and rebuilt when let go.)
CustomFileChoice COrvelleDlg::CustomFilesToRebuild()
{
    const DisplayUnitSelection units = UnitsOf(*this);
    CustomFileChoice which{false, false};
    for (int i = 0; i < 2; ++i) {
        const RecordFileKind custom = kCustomFiles[i];
        const std::wstring path = m_installFolder + RecordFileName(custom);
        if (m_recordFiles.IndexOf(custom).HeaderRow() == BuildHeaderRow(SeparatorOf(custom), units)) {
            NoteWritten(WriteTask::CustomRebuild, path);  // in these units already (the units went back)
            continue;
        }
        which[i] = true;
    }
    return which;
}

void COrvelleDlg::StopCustomRebuild()
{
    if (m_rebuildThread == nullptr)
        return;
    // Whatever it had replaced is taken; a file it had not come to yet keeps the old units until
    // the next rebuild (or the next start) brings it into line.
    m_rebuildJob->control.stop = true;
    EndCustomRebuild();
}

void COrvelleDlg::StartCustomRebuild()
{
    StopCustomRebuild();
    const CustomFileChoice which = CustomFilesToRebuild();
    if (!which[0] && !which[1])
        return;
    if (m_hWnd != nullptr) {
        m_rebuildJob = std::make_unique<CustomRebuildJob>();
        m_rebuildJob->installFolder = m_installFolder;
        m_rebuildJob->units = UnitsOf(*this);
        m_rebuildJob->which = which;
        m_rebuildJob->window = m_hWnd;
        m_rebuildJob->serial = ++m_rebuildSerial;
        m_rebuildThread = ::CreateThread(nullptr, 0, CustomRebuildThreadProc, m_rebuildJob.get(), 0, nullptr);
        if (m_rebuildThread != nullptr) {
            SetTimer(TIMER_REBUILD_PROGRESS, REBUILD_PROGRESS_MS);
            ShowCustomRebuildProgress();
            return;
        }
        m_rebuildJob.reset();
    }
    // No window to keep painting (and none to hear of the end), or no thread: the rebuild runs here.
    TakeRebuildResult(RebuildCustomRecords(m_installFolder, UnitsOf(*this), nullptr, which));
}

LRESULT COrvelleDlg::OnCustomRebuildDone(WPARAM serial, LPARAM)
{
    // The end of a rebuild that was stopped (and taken) already is no news.
    if (m_rebuildThread == nullptr || m_rebuildJob == nullptr || m_rebuildJob->serial != serial)
        return 0;
    EndCustomRebuild();
    m_progress.SetPos(0);
    // The lines that waited for the rebuild (not one more rebuild from here when a custom file is
    // still held: the next record tries again).
    if (m_recordLinesWaiting || !m_unstagedRecordLines.empty()) {
        SetCurrentDirectoryW(m_installFolder.c_str());
        MergeStagedRecords(*this, false);
    }
    if (m_firstPollDone)
        ShowCountdown();
    return 0;
}

void COrvelleDlg::ShowCustomRebuildProgress()
{
    // During a gap read the bar shows that read's progress alone.
    if (m_rebuildJob == nullptr || m_gapHistory != nullptr)
        return;
    const long long total = m_rebuildJob->control.bytesTotal;
    const long long done = std::min(m_rebuildJob->control.bytesDone.load(), total);
    const int position = total > 0 ? static_cast<int>(done * poll::BAR_FULL / total) : 0;
    m_progress.SetPos(position);
    m_statusStatic.SetWindowText(
        (std::to_wstring(poll::DownloadPercent(position)) + EntryAt(g_progressTexts, 1)).c_str());
}
