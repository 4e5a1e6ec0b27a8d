// The history download's worker beside the station's owner, and its link to the station object.
#include "records/HistoryDownload.h"

#include "records/MainRecords.h"
#include "station/SystemKV318.h"

namespace {

// Adapts the global station object to the link the worker uses. The progress pointer is the job's
// readAddress, so the whole-memory read moves the window's progress bar through it.
class CStationHistoryLink : public IHistoryStationLink {
public:
    explicit CStationHistoryLink(std::atomic<int32_t>* progress) : m_progress(progress) {}
    int ReadMemorySize() override { return g_systemKV318.ReadMemorySize(); }
    bool ReadWholeMemory() override { return g_systemKV318.ReadWholeMemory(m_progress); }
    bool WriteMemoryDump(const std::wstring& path, unsigned long* error) override
    {
        return g_systemKV318.WriteMemoryDump(path, error);
    }
    bool StopAsked() override { return g_systemKV318.Stopping(); }

private:
    std::atomic<int32_t>* m_progress;
};

} // namespace

void RunHistoryDownloadJob(HistoryDownloadJob* job)
{
    CStationHistoryLink station(&job->readAddress);
    IHistoryStationLink& link = job->link ? *job->link : station;
    const DownloadOutcome outcome = RunHistoryDownload(*job->records, link, job->into, &job->attempt);
    // Without a listener, or when the outcome cannot reach the window, nothing else would clear
    // m_downloading, so the worker clears it here.
    if (!job->listener || !job->listener->DownloadEnded(outcome))
        job->records->m_downloading = 0;
}

StationWorker StartHistoryDownload(HistoryDownloadJob* job)
{
    if (!job || !job->records)
        return 0;
    // Set before the thread exists, so the window's thread leaves the readings record alone from
    // the first moment; readAddress restarts at 0 so the progress bar starts at the beginning.
    job->records->m_downloading = 1;
    job->readAddress = 0;
    const StationWorker worker = g_systemKV318.StartWorker([job] { RunHistoryDownloadJob(job); });
    if (worker == 0)
        job->records->m_downloading = 0;
    return worker;
}
