// The gap's slots, on a worker beside the station's owner.
#include "app/GapSlotsRead.h"

#include "station/SystemKV318.h"

void ReadGapSlots(GapSlotsJob* job)
{
    g_systemKV318.ReadRecentHistoryRecords(job->count, job->referenceYear, &job->records);
    if (job->window != nullptr)
        ::PostMessageW(job->window, WM_GAP_SLOTS_READ, 0, 0);
}
