// The main records' rain count since the last rain reset: the station's records taken in, and the
// file that keeps them.
#include "records/MainRecords.h"

#include "records/RainCounter.h"
#include "records/RecordFileIo.h"

#include <algorithm>
#include <cstdio>

namespace {

// The count is bookkeeping that the next record writes again: a failed write is not said.
void KeepRainTaken(CMainRecords& records, const RainBase& base)
{
    records.m_rainTaken = base;
    ReplaceFileWith(records.RainTakenPath(), RainBaseBytes(base));
}

}  // namespace

std::wstring CMainRecords::RainTakenPath() const { return m_installFolder + L"rRainSinceReset.dat"; }

void CMainRecords::TakeRainOfHistory(const ReadingsRecord& history)
{
    RainBase base = RainBaseOfTheReset();
    bool changed = false;
    const int rows = std::min(history.m_rowCount, HISTORY_ROWS);
    for (int r = 0; r < rows; ++r)
        changed = ::TakeRainRecord(base, history.RowTime(r), history.m_rainColumn[r]) || changed;
    if (changed)
        KeepRainTaken(*this, base);
}

void CMainRecords::TakeRainRecords(const std::vector<std::pair<RecordTime, double>>& records)
{
    RainBase base = RainBaseOfTheReset();
    bool changed = false;
    for (const auto& [time, counterMm] : records)
        changed = ::TakeRainRecord(base, time, counterMm) || changed;
    if (changed)
        KeepRainTaken(*this, base);
}

bool CMainRecords::LoadRainTaken()
{
    std::FILE* file = _wfopen(RainTakenPath().c_str(), L"rb");
    if (file == nullptr)
        return false;
    // One byte more than the longest file reads: a longer file is no count.
    std::string bytes(RAIN_BASE_FILE_BYTES + RAIN_RESTARTS_KEPT * RAIN_RESTART_FILE_BYTES + 1, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    RainBase base;
    if (!RainBaseOfBytes(bytes, &base))
        return false;
    m_rainTaken = std::move(base);
    return true;
}
