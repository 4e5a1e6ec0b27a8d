// The station object's commands: live reading with its timer, range and whole-memory reads, the
// newest history record, the min/max areas and the block write.
#include "station/SystemKV318.h"

#include <cstdio>
#include <cstring>

#include "station/DataDecode.h"
#include "station/UsbApi.h"

#include <algorithm>

// Every command holds the owner's lock from its first request to its last decode.
#define HOLD_STATION() std::lock_guard<CTurnLock> hold(m_owner.CommandLock())

CSystemKV318::CSystemKV318() : m_memoryImage(STATION_IMAGE_SIZE, 0)
{
    m_memorySize = 0;
    g_usbDevice.m_handle =
        UsbOpen(g_usbDevice.m_handle, STATION_VENDOR_ID, STATION_PRODUCT_ID, 0x2000, 0x2000, 0);
    g_readAddress = 0;
}

CSystemKV318::~CSystemKV318() { EndWork(); }

bool CSystemKV318::DevicePresent() const
{
    const int handle = g_usbDevice.m_handle;
    return handle != 0 && UsbCheck(handle) != 0;
}

void CSystemKV318::Ask(StationTask work, StationTask answer, AnswerCarrier carrier)
{
    m_owner.Ask(std::move(work), std::move(answer), std::move(carrier));
}

void CSystemKV318::EndWorker(StationWorker& worker)
{
    m_workers.End(worker);
    worker = 0;
}

void CSystemKV318::EndWork()
{
    KillLiveTimer();
    g_stopMemoryRead = true;
    m_owner.Stop();
    m_workers.EndAll();
    g_stopMemoryRead = false;
}

bool CSystemKV318::Stopping() const { return g_stopMemoryRead; }

std::vector<uint8_t> CSystemKV318::ImageCopy() const
{
    std::lock_guard<std::mutex> image(m_imageLock);
    return m_memoryImage;
}

uint8_t CSystemKV318::ImageByte(int address) const
{
    std::lock_guard<std::mutex> image(m_imageLock);
    return address >= 0 && address < STATION_IMAGE_SIZE ? m_memoryImage[address] : 0;
}

void CSystemKV318::SetImageByte(int address, uint8_t value)
{
    std::lock_guard<std::mutex> image(m_imageLock);
    if (address >= 0 && address < STATION_IMAGE_SIZE)
        m_memoryImage[address] = value;
}

void CSystemKV318::CopyToImage(int address, const uint8_t* block)
{
    std::lock_guard<std::mutex> image(m_imageLock);
    for (int j = 0; j < STATION_BLOCK_SIZE; ++j) {
        const int a = address + j;
        if (a >= 0 && a < STATION_IMAGE_SIZE)
            m_memoryImage[a] = block[j];
    }
}

bool CSystemKV318::ReadBlockIntoImage(int address, uint8_t* block)
{
    if (RequestBlockWithRetries(address, block) != BlockResult::Accepted)
        return false;
    CopyToImage(address, block);
    return true;
}

namespace {

// Runs `readBlock` for each block from the address first to the address last, in turn; the read
// ends between two blocks when a block is not read or the program is closing.
template <class ReadBlock>
bool ReadEachBlock(int first, int last, ReadBlock readBlock)
{
    for (int address = first; address <= last; address += STATION_BLOCK_SIZE) {
        if (g_stopMemoryRead || !readBlock(address))
            return false;
    }
    return true;
}

}  // namespace

bool CSystemKV318::ReadMemoryBlocks(int first, int last)
{
    m_decoderHoldsWholeMemory = false;
    const bool read = ReadEachBlock(first, last, [this](int address) {
        uint8_t block[STATION_BLOCK_SIZE];
        if (!ReadBlockIntoImage(address, block))
            return false;
        g_dataDecode.SplitMemoryBlock(block, address);
        return true;
    });
    if (read)
        g_dataDecode.DecodeSettingsArea();
    return read;
}

void CSystemKV318::DecodeWholeMemory()
{
    const int size = static_cast<int>(m_wholeMemory.size());
    g_dataDecode.m_stationMemorySize = size;
    for (int address = 0; address + STATION_BLOCK_SIZE <= size; address += STATION_BLOCK_SIZE)
        g_dataDecode.SplitMemoryBlock(&m_wholeMemory[address], address);
    g_dataDecode.DecodeSettingsArea();
    m_decoderHoldsWholeMemory = true;
}

// ---- live reading ----------------------------------------------------------------------------------

// A tick asks the owner's thread for the read; the thread that armed the timer never reads.
VOID CALLBACK LiveTimerProc(HWND, UINT, UINT_PTR, DWORD)
{
    CSystemKV318& station = g_systemKV318;
    if (station.m_endLiveTimer.exchange(false)) {
        station.KillLiveTimer();
        return;
    }
    station.m_owner.AskOnce(station.m_liveReadAsked, [&station] { station.ReadLiveData(); });
}

void CSystemKV318::KillLiveTimer()
{
    if (g_liveTimerId != 0)
        KillTimer(nullptr, g_liveTimerId);
    g_liveTimerId = 0;
}

bool CSystemKV318::StartLiveReading(const std::wstring& path)
{
    const bool result = ReadFirstLiveData(path);
    ArmLiveTimer();
    return result;
}

bool CSystemKV318::ReadFirstLiveData(const std::wstring& path)
{
    HOLD_STATION();
    g_liveFilePath = path;
    return ReadLiveData() && m_liveFileWritten;
}

void CSystemKV318::ArmLiveTimer()
{
    // One live timer at a time: a second start replaces the first.
    KillLiveTimer();
    m_endLiveTimer = false;
    g_liveTimerId = SetTimer(nullptr, 0, static_cast<UINT>(LiveReadPeriodMs()), LiveTimerProc);
}

bool CSystemKV318::ReadLiveData()
{
    HOLD_STATION();
    bool result = true;
    bool replyFailed = false;
    m_liveFileWritten = false;
    m_liveFileError = 0;
    const int addresses[2] = {LIVE_STAMP_ADDRESS, LIVE_READINGS_ADDRESS};
    for (int i = 0; i < 2; ++i) {
        uint8_t block[STATION_BLOCK_SIZE];
        switch (RequestBlock(addresses[i], ReadKind::Live, block)) {
        case BlockResult::DeviceGone:
            m_endLiveTimer = g_liveTimerId != 0;   // ended at its next tick, by its own thread
            return false;
        case BlockResult::Stopped:
            return false;
        case BlockResult::Timeout:
            continue;   // skip this block, go on with the next
        case BlockResult::Failed:
            result = false;
            replyFailed = true;
            continue;
        case BlockResult::Accepted:
            if (replyFailed)
                continue;   // nothing after a failed reply is decoded
            if (addresses[i] == LIVE_STAMP_ADDRESS) {
                g_dataDecode.SplitStampBlock(block);
                g_dataDecode.DecodeTimeStampBlock();
            } else {
                g_dataDecode.SplitCurrentBlock(block);
                g_dataDecode.DecodeCurrentBlock();
                // A live file that cannot be written is a failed read: the file on disk is not
                // this reading.
                unsigned long error = 0;
                ++m_liveFileWrites;
                m_liveFileWritten = g_dataDecode.WriteCurrentDump(g_liveFilePath, &error);
                ++m_liveFileWrites;
                m_liveFileError = error;
                result = result && m_liveFileWritten;
            }
            break;
        }
    }
    return result;
}

// ---- memory reads ------------------------------------------------------------------------------------

bool CSystemKV318::ReadMemoryRange(int start, int end)
{
    HOLD_STATION();
    if (start >= end || start < 0 || end >= STATION_IMAGE_SIZE) {
        SetLastErrorText("Incorrect address input!");
        return false;
    }
    g_dataDecode.m_stationMemorySize = m_memorySize;
    return ReadMemoryBlocks(start, end);
}

bool CSystemKV318::ReadWholeMemory(std::atomic<int32_t>* progress)
{
    m_memoryReadAddress = 0;
    if (progress != nullptr)
        *progress = 0;
    int size = 0;
    {
        HOLD_STATION();
        size = ::ReadMemorySize();
        m_memorySize = size;
        g_dataDecode.m_stationMemorySize = size;
        if (size < 1) {
            SetLastErrorText("Can't read the memory size!");
            return false;
        }
    }
    std::vector<uint8_t> memory(static_cast<size_t>(size));
    const bool read = ReadEachBlock(0, size - STATION_BLOCK_SIZE, [this, progress, &memory](int address) {
        m_memoryReadAddress = address;
        if (progress != nullptr)
            *progress = address;
        HOLD_STATION();
        return ReadBlockIntoImage(address, &memory[address]);
    });
    if (!read)
        return false;
    HOLD_STATION();
    m_wholeMemory = std::move(memory);
    DecodeWholeMemory();
    return true;
}

int CSystemKV318::ReadMemorySize()
{
    HOLD_STATION();
    return ::ReadMemorySize();
}

int CSystemKV318::ReadHistoryPointer()
{
    HOLD_STATION();
    return ::ReadHistoryPointer();
}

int CSystemKV318::LatestHistorySlot(int* memorySize)
{
    const int next = ::ReadHistoryPointer();
    if (next < 0)
        return -1;   // no pointer: nothing is read

    // Memory size: needed to find the ring's last slot after a wrap, else the one already known.
    int size = m_memorySize;
    if (next == HISTORY_BASE) {
        size = ::ReadMemorySize();
        if (size < 1)
            return -1;
    }
    if (size < 1 || size > STATION_IMAGE_SIZE)
        size = STATION_IMAGE_SIZE;
    const int latest = LatestRecordAddress(next, size);
    if (latest < 0)
        SetLastErrorText("Incorrect address input!");
    *memorySize = size;
    return latest;
}

bool CSystemKV318::ReadHistorySlot(int address, int memorySize, int referenceYear)
{
    // The record and the 26 bytes after it; when those would run past the end of the memory
    // (the ring's last slot), the second block is taken so that it ends with the record instead.
    const int secondOffset =
        address + 2 * STATION_BLOCK_SIZE <= memorySize ? STATION_BLOCK_SIZE : HISTORY_RECORD_SIZE - STATION_BLOCK_SIZE;
    const int offsets[2] = {0, secondOffset};
    m_decoderHoldsWholeMemory = false;
    for (int offset : offsets) {
        uint8_t block[STATION_BLOCK_SIZE];
        if (!ReadBlockIntoImage(address + offset, block))
            return false;
        g_dataDecode.SplitHistoryBlock(offset, block);
    }
    g_dataDecode.DecodeHistoryRecords(referenceYear);
    return true;
}

bool CSystemKV318::ReadLatestHistoryRecord(int referenceYear)
{
    HOLD_STATION();
    int memorySize = 0;
    const int latest = LatestHistorySlot(&memorySize);
    return latest >= 0 && ReadHistorySlot(latest, memorySize, referenceYear);
}

bool CSystemKV318::ReadRecentHistoryRecords(int count, int referenceYear, std::vector<std::wstring>* lines)
{
    lines->clear();
    int memorySize = 0;
    int latest = -1;
    {
        HOLD_STATION();
        latest = LatestHistorySlot(&memorySize);
    }
    if (latest < 0)
        return false;
    const int slots = HistorySlotCount(memorySize);
    const int latestSlot = (latest - HISTORY_BASE) / HISTORY_RECORD_SIZE;
    if (count > slots)
        count = slots;
    // Oldest first, so that the decoder's newest-record line is the latest record's at the end;
    // each record is a command of its own, with its line copied before the next command.
    for (int back = count - 1; back >= 0; --back) {
        const int slot = ((latestSlot - back) % slots + slots) % slots;
        HOLD_STATION();
        if (!ReadHistorySlot(HistorySlotAddress(slot), memorySize, referenceYear))
            return false;
        lines->push_back(g_dataDecode.GetLatestRecordLine());
    }
    return true;
}

bool CSystemKV318::ReadMinMaxAreas()
{
    HOLD_STATION();
    m_decoderHoldsWholeMemory = false;
    const int areas[2] = {ADDRESS_MINMAX_BLOCK, ADDRESS_EXTRA_VALUE_BLOCK};
    if (m_memorySize < 1) {
        SetLastErrorText("Can't read the memory size!");
        g_dataDecode.DecodeMinMaxArea();
        g_dataDecode.DecodeMinMaxArea();
        return false;
    }
    for (int address : areas) {
        uint8_t block[STATION_BLOCK_SIZE];
        if (!ReadBlockIntoImage(address, block))
            return false;
        g_dataDecode.SplitAreaBlock(block, address);
        g_dataDecode.DecodeMinMaxArea();
    }
    return true;
}

bool CSystemKV318::WriteMemoryBlock(const uint8_t* data, int count, int address)
{
    HOLD_STATION();
    return ::WriteMemoryBlock(data, count, address);
}

bool CSystemKV318::WriteSettingBlocks(const std::vector<SettingBlock>& blocks)
{
    HOLD_STATION();
    if (g_stopMemoryRead)
        return false;
    bool written = true;
    for (const SettingBlock& block : blocks) {
        // A block the station did not acknowledge keeps the ones after it back, unless the wait
        // for it was cut short by a stop: those go out too, unwaited for.
        if (!written && !g_stopMemoryRead)
            break;
        written = ::WriteMemoryBlock(block.data, block.count, block.address) && written;
    }
    return written;
}

bool CSystemKV318::WriteMemoryDump(const std::wstring& path, unsigned long* error)
{
    HOLD_STATION();
    if (!m_decoderHoldsWholeMemory && !m_wholeMemory.empty())
        DecodeWholeMemory();
    return g_dataDecode.WriteMemoryDump(path, error);
}
