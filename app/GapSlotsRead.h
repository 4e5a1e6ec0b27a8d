// The few records a gap left (the computer slept, say), read slot by slot on a worker beside the
// station's owner while the window goes on.
#pragma once
#include "records/RecordTime.h"

#include <windows.h>

#include <string>
#include <vector>

// Posted to the main dialog when the history slots of a gap have been read. wParam, lParam: 0.
constexpr UINT WM_GAP_SLOTS_READ = WM_APP + 0x172;

// The records the station wrote between the last record taken in and a new one: they lie strictly
// between the two times.
struct RecordGap {
    RecordTime after, before;
    int missed = 0;                    // records that fell due in between (0: no gap)
};

// The newest history slots, read on the worker to find the records a gap left.
struct GapSlotsJob {
    int count = 0;                     // slots to read, the latest one included
    int referenceYear = 0;             // years are searched back from it
    RecordGap gap;
    std::vector<std::wstring> records; // the station's record lines, oldest first
    HWND window = nullptr;             // receives WM_GAP_SLOTS_READ
};

// The worker's whole run (started and ended by the station object): the slots read into
// job->records, then the window told.
void ReadGapSlots(GapSlotsJob* job);
