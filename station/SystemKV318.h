// The station object, the station's one owner: the image of the station's memory, the decoder's
// tables and the commands other parts call. Every command and every decode holds the owner's lock,
// so that two never run at once; a caller keeps copies (WithDecoder, ImageCopy, the reads with
// copies), never the decoder's tables. A command runs on its caller's thread and blocks it for at
// most the reply wait per request; a thread that must not wait (the window's) asks the owner's thread
// (Ask), whose halves of the window's requests are in StationReads.h and SettingUploads.h. Every
// thread that uses the station is started here (the owner's at the first request, the workers with
// StartWorker) and ended here (EndWork), before anything it uses goes.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "station/DataDecode.h"
#include "station/StationMemoryMap.h"
#include "station/StationOwner.h"
#include "station/UsbLink.h"

// Characters a getter's text keeps at most: more than the longest newest-record line a corrupt
// record can produce (about 132 characters).
constexpr int STATION_TEXT_LIMIT = 255;

class CSystemKV318 {
public:
    // Allocates and zeroes the image and opens the USB device (once per run).
    CSystemKV318();
    // Ends the work (EndWork); then the image goes. The device is not closed.
    virtual ~CSystemKV318();
    CSystemKV318(const CSystemKV318&) = delete;
    CSystemKV318& operator=(const CSystemKV318&) = delete;

    std::atomic<int32_t> m_memorySize{0};  // station memory size, set by ReadWholeMemory; 0 until then

    // The station is there: a device handle, and USBCheck answers non-zero.
    bool DevicePresent() const;

    // ---- the owner and the threads that use the station --------------------------------------------
    // Runs `work` on the owner's thread after every request asked before it; `answer` is then handed
    // to `carrier`, which takes it to the thread that asked.
    void Ask(StationTask work, StationTask answer = {}, AnswerCarrier carrier = {});
    bool OnOwnerThread() const { return m_owner.OnOwnerThread(); }
    // Runs `work` on a worker thread of its own beside the owner's (a long read that lets other
    // requests in between its blocks); 0 when no thread could be started.
    StationWorker StartWorker(StationTask work) { return m_workers.Start(std::move(work)); }
    // Waits until the worker has ended (at once for one that has said it is done); worker becomes 0.
    void EndWorker(StationWorker& worker);
    // Ends every thread that uses the station, before anything they use goes (the program closes):
    // the live timer is killed (call it on the thread that armed it), the request in progress and
    // every worker are told to stop (the link's stop flag: a command that waits for the station gives
    // up within WATCHER_POLL_MS, and a read makes no further request) and waited for; requests still
    // waiting are dropped unrun. Afterwards the station takes requests again.
    void EndWork();
    // EndWork has told the work in progress to stop.
    bool Stopping() const;
    // What `copy` takes from the decoder's tables, taken while no command changes them.
    template <class Copy>
    auto WithDecoder(Copy copy) -> decltype(copy(static_cast<const CDataDecode&>(g_dataDecode)))
    {
        std::lock_guard<CTurnLock> hold(m_owner.CommandLock());
        return copy(static_cast<const CDataDecode&>(g_dataDecode));
    }
    // A copy of the memory image (STATION_IMAGE_SIZE bytes) as the last command left it.
    std::vector<uint8_t> ImageCopy() const;
    // One byte of the image, and the image following a setting the station took.
    uint8_t ImageByte(int address) const;
    void SetImageByte(int address, uint8_t value);
    // ---- reads with their copies (each taken with no other command between) ----------------------
    // Each range read as ReadMemoryRange does, then the image copied when a range was read; whether
    // each range was read. A read stopped by EndWork reads none and copies nothing.
    std::vector<bool> ReadRangesWithImage(const std::vector<std::pair<int, int>>& ranges, std::vector<uint8_t>* image);
    bool ReadRangeWithImage(int start, int end, std::vector<uint8_t>* image);
    // The min/max areas read as ReadMinMaxAreas does, and what `copy` takes from the decoder after
    // them; false (*copied untouched) when they could not be read.
    template <class Copy, class Copied>
    bool ReadExtremes(Copy copy, Copied* copied)
    {
        std::lock_guard<CTurnLock> hold(m_owner.CommandLock());
        if (!ReadMinMaxAreas())
            return false;
        *copied = copy(static_cast<const CDataDecode&>(g_dataDecode));
        return true;
    }
    // The newest history record read as ReadLatestHistoryRecord does, and the texts a record line
    // is made of, as the Str getters give them; read false (and no texts) when it could not be read.
    struct NewestRecordTexts {
        bool read = false;
        std::wstring latest;
        std::string value174, value176, value178, bcd7, bcd0;
    };
    NewestRecordTexts ReadNewestRecordTexts(int referenceYear);

    // Address of the block the whole-memory read in progress (or the last one) asked for last,
    // from 0 at its start; no other read moves it.
    int MemoryReadProgress() const { return m_memoryReadAddress.load(); }

    // ---- commands --------------------------------------------------------------------------------
    // Keeps path as the live record file, reads the live data once and arms the two-minute timer
    // (replacing a timer armed before). True only when that first read wrote the live record file:
    // a file this read did not write is never to be read back as the current reading.
    bool StartLiveReading(const std::wstring& path);
    // The first read of StartLiveReading, and the timer it arms on the calling thread: each tick
    // asks the owner's thread for a live read; the timer ends once a read finds the device gone.
    bool ReadFirstLiveData(const std::wstring& path);
    void ArmLiveTimer();
    // Live stamp and live readings blocks, decoded and written as the live record file. False on a
    // failed reply, a gone device or a live record file that could not be written; a block that
    // timed out is skipped (see m_liveFileWritten).
    bool ReadLiveData();
    // The last ReadLiveData wrote the live record file.
    std::atomic<bool> m_liveFileWritten{false};
    // The system's error code when the last ReadLiveData could not write the live record file (the
    // station answered); 0 otherwise.
    std::atomic<unsigned long> m_liveFileError{0};
    // Counts the live record file's writes, up at the start and at the end of each: odd while one
    // is written. A reader that sees the same even count before and after read a whole file.
    std::atomic<unsigned> m_liveFileWrites{0};
    // Blocks at start, start + 32, ... while the address is at most end; then the settings decode.
    bool ReadMemoryRange(int start, int end);
    // Memory size, then every block below it, each block a command of its own: other commands run
    // between two blocks. The blocks are kept apart from the other reads' and decoded, all at once,
    // after the last one. *progress (when given), as MemoryReadProgress, follows this read alone.
    bool ReadWholeMemory(std::atomic<int32_t>* progress = nullptr);
    // Memory size in bytes (0x2000, 0x8000, 0x20000, 0x10000); -1 on failure.
    int ReadMemorySize();
    // Address of the next history record; -1 on failure.
    int ReadHistoryPointer();
    // Reads and decodes the newest history record (years searched back from referenceYear).
    bool ReadLatestHistoryRecord(int referenceYear);
    // Reads and decodes the newest `count` history records (at most the ring's slots), oldest
    // first, as the decoder's record lines, each record a command of its own (other commands run
    // between two). False when a read failed (lines then holds those read so far).
    bool ReadRecentHistoryRecords(int count, int referenceYear, std::vector<std::wstring>* lines);
    // Min/max area (block at 36) and extra values (block at 170), each decoded after its read.
    bool ReadMinMaxAreas();
    // Sends count (0..32) bytes to address in a write frame; true when acknowledged in time.
    bool WriteMemoryBlock(const uint8_t* data, int count, int address);
    // One setting's blocks (address, data, count), each sent while the one before was acknowledged in
    // time; true when every one was. A setting reaches the station whole or not at all: after a stop
    // (EndWork) none is sent, and once the first has gone out a stop does not hold back the others
    // (their acknowledgements are not waited for).
    struct SettingBlock {
        int address;
        const uint8_t* data;
        int count;
    };
    bool WriteSettingBlocks(const std::vector<SettingBlock>& blocks);
    // Writes "all_weather.csv" from the decoded memory of the last ReadWholeMemory (decoded again
    // when another read changed the decoder since); *error receives the system's error code when
    // it could not be written.
    bool WriteMemoryDump(const std::wstring& path, unsigned long* error = nullptr);

    // ---- getters: copies of the decoded texts in narrow characters (at most STATION_TEXT_LIMIT),
    // taken while no command changes the decoder ------------------------------------------------------
    std::string GetBcdValueStr(int type);
    std::string GetValue174Str();
    std::string GetValue176Str();
    std::string GetValue178Str();
    std::string GetLatestRecordLineStr();

private:
    CStationOwner m_owner;
    CStationWorkers m_workers;
    std::vector<uint8_t> m_memoryImage;              // STATION_IMAGE_SIZE bytes; byte n = station address n
    // The live timer killed, on the thread that armed it.
    void KillLiveTimer();
    mutable std::mutex m_imageLock;                  // held while image bytes are copied in or out
    std::atomic<int32_t> m_memoryReadAddress{0};
    std::atomic<bool> m_liveReadAsked{false};        // a timed live read waits on the owner's thread
    std::atomic<bool> m_endLiveTimer{false};         // a live read found the device gone
    friend VOID CALLBACK LiveTimerProc(HWND, UINT, UINT_PTR, DWORD);
    // Copies the bytes of a received block that lie inside the image.
    void CopyToImage(int address, const uint8_t* block);
    // Requests the block at address (with retries) and copies it into the image; false when the
    // station gave no accepted block.
    bool ReadBlockIntoImage(int address, uint8_t* block);
    std::vector<uint8_t> m_wholeMemory;              // the blocks of the last whole-memory read
    bool m_decoderHoldsWholeMemory = false;          // no read changed the decoder since its decode
    // Blocks at first, first + 32, ... while the address is at most last, each handed to the
    // decoder; then the settings decode.
    bool ReadMemoryBlocks(int first, int last);
    // The blocks of the last whole-memory read handed to the decoder, then the settings decode.
    void DecodeWholeMemory();
    // Address of the latest history record, and the memory size it lies in; -1 on failure.
    int LatestHistorySlot(int* memorySize);
    // Reads the history record at address and decodes it as the newest record.
    bool ReadHistorySlot(int address, int memorySize, int referenceYear);
};

// The one station object (defined in StationGlobals.cpp, built after the decoder and the
// application object).
extern CSystemKV318 g_systemKV318;
