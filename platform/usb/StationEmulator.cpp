// The station emulator behind USB.dll; see USB.h for what it does.
#include "platform/usb/StationEmulator.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

using namespace stationimage;

namespace {

constexpr unsigned char READ_COMMAND = 0xAF;
constexpr unsigned char WRITE_COMMAND = 0xAE;
constexpr unsigned char REPLY_MARKER = 0x5A;
constexpr unsigned char WRONG_MARKER = 0x5B;
constexpr unsigned char WRITE_ACK = 0xA5;
// A read frame is the command byte, three address bytes and the XOR byte (1+3+1=5); a write frame
// puts 32 data bytes before the XOR byte (1+3+32+1=37).
constexpr int READ_FRAME_BYTES = 5;
constexpr int WRITE_FRAME_BYTES = 37;
// Under the short-reply fault a read answer keeps its marker and only these 20 data bytes, so it
// is 21 bytes long and has no checksum byte.
constexpr int SHORT_REPLY_DATA_BYTES = 20;
// 366 × 1440 = 527040 minutes, the largest amount a single "advance" command accepts.
constexpr double MAX_ADVANCE_MINUTES = 366.0 * 1440.0;   // one step of the clock seam
constexpr unsigned long long CONTROL_FILE_CHECK_MS = 100;  // how often the control file is looked for
// A low-speed HID station: 8 data bytes a report, one report each way every 10 ms.
constexpr int REPORT_BYTES = 8;
constexpr unsigned long long REPORT_INTERVAL_MS = 10;

bool XorMatches(const unsigned char* data, int length) {
    unsigned char x = 0;
    for (int i = 0; i < length - 1; ++i) x ^= data[i];
    return x == data[length - 1];
}

// The address sits in bytes 1..3, low byte first; for example 00 00 02 gives 0x20000, the live
// stamp address.
uint32_t AddressOf(const unsigned char* frame) {
    return static_cast<uint32_t>(frame[1]) | static_cast<uint32_t>(frame[2]) << 8 | static_cast<uint32_t>(frame[3]) << 16;
}

// Milliseconds from the performance counter: finer than the tick count, which some systems step in 16 ms.
unsigned long long LinkClockMs() {
    // The counter frequency is queried once, on the first call, and kept in the function-local
    // static.
    static const long long frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    // Whole seconds and the remainder are scaled apart so that the counter is never multiplied by
    // 1000 whole; with a frequency of 10,000,000 and a count of 25,000,000 this gives 2×1000 +
    // 5,000,000×1000/10,000,000 = 2500 ms.
    return static_cast<unsigned long long>(now.QuadPart / frequency * 1000 + now.QuadPart % frequency * 1000 / frequency);
}

// Rounds up: a 5-byte read frame takes 1 report, and a 34-byte answer or a 37-byte write frame
// takes 5.
unsigned long long ReportsFor(int bytes) { return static_cast<unsigned long long>((bytes + REPORT_BYTES - 1) / REPORT_BYTES); }

// The StationTime is cut to whole minutes, and the seconds come back separately so that NowMinutes
// can add them as a fraction.
StationTime PcLocalTime(double* seconds) {
    SYSTEMTIME st;
    GetLocalTime(&st);
    StationTime t{st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, 0};
    if (seconds) *seconds = st.wSecond + st.wMilliseconds / 1000.0;
    return t;
}

}  // namespace

// In demo mode the station is built at the PC's minute and then moved at once to the exact current
// time; in file mode an unreadable file gives null, so no device opens.
std::unique_ptr<StationEmulator> StationEmulator::Create(const std::wstring& source) {
    std::unique_ptr<StationEmulator> e(new StationEmulator());
    if (source == L"demo") {
        e->demo_.reset(new DemoStation(PcLocalTime(nullptr)));
        e->AdvanceClock();
    } else {
        if (!ReadImageFile(source, e->image_, e->live_, &e->fileHasLive_)) return nullptr;
        // The path is kept so that accepted settings writes can be stored back into the file.
        e->path_ = source;
    }
    return e;
}

StationEmulator::~StationEmulator() {
    if (log_) fclose(log_);
}

void StationEmulator::StartLog(const std::wstring& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (log_) fclose(log_);
    // An empty path closes the old log and leaves logging off.
    log_ = path.empty() ? nullptr : _wfopen(path.c_str(), L"w");
}

void StationEmulator::WatchControlFile(const std::wstring& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    controlPath_ = path;
}

void StationEmulator::ApplyCommands(const std::string& commands) {
    std::lock_guard<std::mutex> lock(mutex_);
    ApplyCommandsLocked(commands);
}

// Splits on ';', CR and LF and skips empty pieces such as the gap in "\r\n" or a trailing ';'. For
// example, "fault no-reply;slow 50 2" runs two commands, and each command's return value is
// dropped.
void StationEmulator::ApplyCommandsLocked(const std::string& commands) {
    size_t start = 0;
    while (start < commands.size()) {
        size_t end = commands.find_first_of(";\r\n", start);
        if (end == std::string::npos) end = commands.size();
        const std::string command = commands.substr(start, end - start);
        if (!command.empty()) ControlLocked(command);
        start = end + 1;
    }
}

// Commands that a test dropped into the control file: read, removed, then applied in their order.
void StationEmulator::PollControlFile() {
    // Runs under the caller's lock; the 100 ms throttle uses the tick count, not the link clock.
    if (controlPath_.empty()) return;
    const unsigned long long now = GetTickCount64();
    if (now - controlCheckedAt_ < CONTROL_FILE_CHECK_MS) return;
    controlCheckedAt_ = now;
    FILE* f = _wfopen(controlPath_.c_str(), L"rb");
    if (!f) return;
    std::string commands;
    char buffer[512];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) commands.append(buffer, n);
    fclose(f);
    // The file is deleted before its commands run, but both happen inside one locked call, so no
    // frame is handled between them.
    _wremove(controlPath_.c_str());
    ApplyCommandsLocked(commands);
}

// The demo image lives inside DemoStation; the file image lives in image_.
Image& StationEmulator::Memory() { return demo_ ? demo_->GetImage() : image_; }

double StationEmulator::NowMinutes() const {
    double seconds = 0;
    const StationTime t = PcLocalTime(&seconds);
    // Local time in minutes plus the seconds as a fraction plus every "advance" so far; at
    // 12:00:30 with an offset of 10 this is ToMinutes(12:00) + 0.5 + 10.
    return static_cast<double>(ToMinutes(t)) + seconds / 60.0 + clockOffsetMinutes_;
}

void StationEmulator::AdvanceClock() {
    if (demo_) demo_->AdvanceTo(NowMinutes());
}

// A count that has reached 0 unplugs only once every queued answer has been read, so the last
// answers are still delivered; setting it to -1 keeps it from firing again.
void StationEmulator::CheckUnplug() {
    if (unplugAfter_ == 0 && answers_.empty()) {
        unplugged_ = true;
        unplugAfter_ = -1;
    }
}

bool StationEmulator::Present() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Polling here lets control commands arrive even while no frames are sent.
    PollControlFile();
    CheckUnplug();
    return !unplugged_;
}

// An answer to the frame sent at sentAt: at once, or at real speed one report after the other behind
// the answers still on their way.
void StationEmulator::Queue(std::vector<unsigned char> bytes, unsigned long long sentAt) {
    // The slow delay is taken once per answered frame; without real speed the whole answer becomes
    // a single chunk that is ready at that time.
    const unsigned long long ready = sentAt + (slow_.Take() ? slowMs_ : 0);
    if (!realSpeed_) {
        answers_.push_back(Chunk{std::move(bytes), ready});
        return;
    }
    // At real speed the answer waits behind earlier answers, and each 8-byte report arrives 10 ms
    // after the one before it. A 34-byte answer with sentAt 1000 and a free pipe gives chunks at
    // 1010, 1020, 1030, 1040 and 1050, and the last chunk holds 2 bytes.
    unsigned long long at = std::max(ready, answerPipeFreeAt_);
    for (size_t offset = 0; offset < bytes.size(); offset += REPORT_BYTES) {
        at += REPORT_INTERVAL_MS;
        const size_t end = std::min(bytes.size(), offset + REPORT_BYTES);
        answers_.push_back(Chunk{std::vector<unsigned char>(bytes.begin() + offset, bytes.begin() + end), at});
    }
    answerPipeFreeAt_ = at;
}

void StationEmulator::LogFrame(const unsigned char* data, int length) {
    if (!log_) return;
    for (int i = 0; i < length; ++i) fprintf(log_, i ? " %02X" : "%02X", data[i]);
    fputc('\n', log_);
    // Flushed after each frame so the log is complete even if the process stops.
    fflush(log_);
}

void StationEmulator::AnswerRead(uint32_t address, unsigned long long sentAt) {
    // Byte 0 is the marker, bytes 1..32 the data and byte 33 the checksum; an address outside the
    // image that is neither live block leaves the data at zero.
    std::vector<unsigned char> reply(34);
    unsigned char* d = reply.data() + 1;
    if (address < IMAGE_BYTES) {
        AdvanceClock();
        const Image& memory = Memory();
        // The modulo continues a block that runs past the end at address 0; 0x1FFF0 gives the last
        // 16 bytes and then bytes 0..15.
        for (uint32_t i = 0; i < 32; ++i) d[i] = memory[(address + i) % IMAGE_BYTES];
    } else if (address == LIVE_STAMP_ADDRESS || address == LIVE_READINGS_ADDRESS) {
        AdvanceClock();
        Block b;
        if (demo_) b = address == LIVE_STAMP_ADDRESS ? demo_->LiveStamp() : demo_->LiveReadings();
        else b = address == LIVE_STAMP_ADDRESS ? live_.stamp : live_.readings;
        std::copy(b.begin(), b.end(), d);
    }
    // The checksum always starts from 0x5A, even when the wrong-marker fault sends 0x5B. It is
    // computed before the faults, so bad-checksum flips bit 0 of the true value.
    unsigned char sum = REPLY_MARKER;
    for (int i = 0; i < 32; ++i) sum ^= d[i];
    reply[0] = wrongMarker_.Take() ? WRONG_MARKER : REPLY_MARKER;
    reply[33] = sum;
    if (badChecksum_.Take()) reply[33] ^= 0x01;
    // Resizing to 21 bytes drops the last 12 data bytes and the checksum byte.
    if (shortReply_.Take()) reply.resize(1 + SHORT_REPLY_DATA_BYTES);
    Queue(std::move(reply), sentAt);
}

void StationEmulator::AnswerWrite(uint32_t address, const unsigned char* data, unsigned long long sentAt) {
    // The file is rewritten only in file mode and only when ApplySettingsWrite reports a change;
    // the acknowledgement goes out in every case.
    if (ApplySettingsWrite(Memory(), address, data) && !demo_) WriteImageFile(path_, image_, fileHasLive_ ? &live_ : nullptr);
    Queue({WRITE_ACK}, sentAt);
}

// Commands given with "after <n>" whose n frames have come apply before the next frame.
void StationEmulator::ApplyDeferredLocked() {
    // Due commands are collected before any of them runs, because a deferred "after" command
    // pushes onto deferred_ and would invalidate the loop's iterator.
    std::vector<Deferred> due;
    for (auto it = deferred_.begin(); it != deferred_.end();) {
        if (it->frames <= 0) {
            due.push_back(*it);
            it = deferred_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Deferred& d : due) ControlLocked(d.command);
}

// At real speed the call lasts as long as the frame's reports take to go out, as a HID write does.
int StationEmulator::Write(const unsigned char* data, int length) {
    unsigned long long sentAt = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        PollControlFile();
        CheckUnplug();
        if (unplugged_ || !data || length <= 0) return 0;
        const unsigned long long now = LinkClockMs();
        // At real speed sentAt is when the frame's last report has gone out; for a 37-byte write
        // frame that is 5 reports, now + 50 ms.
        sentAt = realSpeed_ ? now + ReportsFor(length) * REPORT_INTERVAL_MS : now;
        TakeFrameLocked(data, length, sentAt);
    }
    while (LinkClockMs() < sentAt) Sleep(static_cast<DWORD>(sentAt - LinkClockMs()));
    return length;
}

void StationEmulator::TakeFrameLocked(const unsigned char* data, int length, unsigned long long sentAt) {
    // Due commands run before the counts drop. With "after 2 X", the first frame brings the count
    // to 1 and the second to 0, and X runs before the third frame is answered.
    ApplyDeferredLocked();
    for (Deferred& d : deferred_) --d.frames;
    ++frames_;
    LogFrame(data, length);
    // Every frame counts toward unplug-after, including frames the station ignores.
    if (unplugAfter_ > 0) --unplugAfter_;
    const bool isRead = length == READ_FRAME_BYTES && data[0] == READ_COMMAND && XorMatches(data, length);
    const bool isWrite = length == WRITE_FRAME_BYTES && data[0] == WRITE_COMMAND && XorMatches(data, length);
    // Ignored frames are still counted and logged, and unanswered_ keeps its previous value.
    if (!isRead && !isWrite) return;   // the station ignores what it does not understand
    // Silence is checked against the frame's send time; because of the short circuit, noReply_ is
    // consumed only when the frame is not silenced.
    unanswered_ = sentAt < silentUntil_ || noReply_.Take();
    if (unanswered_) return;
    if (isRead) AnswerRead(AddressOf(data), sentAt);
    else AnswerWrite(AddressOf(data), data + 4, sentAt);
}

int StationEmulator::Read(unsigned char* buffer, int count) {
    int taken = 0;
    bool answerOnItsWay = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        CheckUnplug();
        if (unplugged_) return -1;
        if (!buffer || count <= 0) return 0;
        const unsigned long long now = LinkClockMs();
        // Only chunks that are already due are taken, from the front; a chunk taken in part keeps
        // its rest at the front.
        while (taken < count && !answers_.empty() && answers_.front().availableAt <= now) {
            Chunk& c = answers_.front();
            const int n = std::min<int>(count - taken, static_cast<int>(c.bytes.size()));
            std::copy(c.bytes.begin(), c.bytes.begin() + n, buffer + taken);
            c.bytes.erase(c.bytes.begin(), c.bytes.begin() + n);
            taken += n;
            if (c.bytes.empty()) answers_.pop_front();
        }
        // Checking again lets the device go as soon as the last pending answer has been drained.
        CheckUnplug();
        answerOnItsWay = AnswerPendingLocked(now, taken);
    }
    if (answerOnItsWay) PauseForTheDevice();
    return taken;
}

int StationEmulator::Waiting() {
    int waiting = 0;
    bool answerOnItsWay = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        CheckUnplug();
        if (unplugged_) return -1;
        const unsigned long long now = LinkClockMs();
        for (const Chunk& c : answers_) {
            // Stops at the first chunk that is not yet due, just as Read only takes from the
            // front, so the count matches what a Read would take.
            if (c.availableAt > now) break;
            waiting += static_cast<int>(c.bytes.size());
        }
        answerOnItsWay = AnswerPendingLocked(now, waiting);
    }
    if (answerOnItsWay) PauseForTheDevice();
    return waiting;
}

// A part of an answer is still on its way, or the last request went unanswered and nothing is
// there (under the lock).
bool StationEmulator::AnswerPendingLocked(unsigned long long now, int available) const {
    // The caller is made to pause when nothing can be read and the last request got no answer, so
    // a caller that polls does not spin.
    if (available == 0 && unanswered_) return true;
    return std::any_of(answers_.begin(), answers_.end(), [now](const Chunk& c) { return c.availableAt > now; });
}

// An answer is not all there yet, or the last request goes unanswered: the call takes the time of
// one poll of a device's interrupt pipe, as a real one does, instead of coming back at once to a
// caller that asks again at once.
void StationEmulator::PauseForTheDevice() { Sleep(1); }

int StationEmulator::Control(const std::string& command) {
    std::lock_guard<std::mutex> lock(mutex_);
    return ControlLocked(command);
}

int StationEmulator::ControlLocked(const std::string& command) {
    std::istringstream in(command);
    std::string verb, arg;
    in >> verb;
    // Parses the optional next word: a missing word gives the fallback, and trailing characters or
    // a negative value give -2. A fallback of -2 therefore makes the number required; "slow 50"
    // gives ms = 50 and n = -1 (every frame).
    auto count = [&](int fallback) {
        long n = fallback;
        std::string text;
        if (in >> text) {
            char* end = nullptr;
            n = std::strtol(text.c_str(), &end, 10);
            if (!end || *end != '\0' || n < 0) return -2;
        }
        return static_cast<int>(n);
    };
    if (verb == "fault") {
        in >> arg;
        if (arg == "none") {
            // "fault none" leaves the slow delay armed.
            noReply_ = wrongMarker_ = shortReply_ = badChecksum_ = Armed{};
            return 0;
        }
        Armed* target = arg == "no-reply" ? &noReply_ : arg == "wrong-marker" ? &wrongMarker_
                      : arg == "short-reply" ? &shortReply_ : arg == "bad-checksum" ? &badChecksum_ : nullptr;
        const int n = count(-1);
        if (!target || n == -2) return -1;
        // An n of -1 arms the fault for every frame, and 0 turns it off.
        target->remaining = n;
        return 0;
    }
    if (verb == "slow") {
        const int ms = count(-2);
        if (ms < 0) return -1;
        const int n = count(-1);
        if (n == -2) return -1;
        slowMs_ = static_cast<unsigned>(ms);
        slow_.remaining = n;
        return 0;
    }
    if (verb == "unplug-after") {
        const int n = count(-2);
        if (n < 0) return -1;
        unplugAfter_ = n;
        // "unplug-after 0" unplugs at once when no answers are queued.
        CheckUnplug();
        return 0;
    }
    if (verb == "after") {
        const int n = count(-2);
        std::string rest;
        // The rest of the line is stored as it is and parsed only when it runs, and its result is
        // dropped then.
        std::getline(in >> std::ws, rest);
        if (n < 0 || rest.empty()) return -1;
        deferred_.push_back(Deferred{n, rest});
        return 0;
    }
    if (verb == "real-speed") {
        in >> arg;
        // An empty argument means on.
        if (arg != "" && arg != "on" && arg != "off") return -1;
        realSpeed_ = arg != "off";
        return 0;
    }
    if (verb == "silent") {
        const int ms = count(-2);
        if (ms < 0) return -1;
        // Measured on the link clock and compared with each frame's send time in TakeFrameLocked.
        silentUntil_ = LinkClockMs() + static_cast<unsigned long long>(ms);
        return 0;
    }
    if (verb == "unplug") { unplugged_ = true; return 0; }
    // Plugging in also cancels a pending unplug-after.
    if (verb == "plug") { unplugged_ = false; unplugAfter_ = -1; return 0; }
    if (verb == "reset") {
        noReply_ = wrongMarker_ = shortReply_ = badChecksum_ = slow_ = Armed{};
        slowMs_ = 0;
        realSpeed_ = false;
        silentUntil_ = 0;
        unplugAfter_ = -1;
        deferred_.clear();
        unplugged_ = false;
        // Reset keeps the advanced clock, the held rain counter, the frame count, the log and the
        // answers already queued.
        return 0;
    }
    if (verb == "advance") {
        std::string text;
        if (!(in >> text)) return -1;
        char* end = nullptr;
        const double minutes = std::strtod(text.c_str(), &end);
        // The !(...) form also rejects NaN; in file mode there is no clock, so the command returns
        // -1.
        if (!end || *end != '\0' || !(minutes >= 0 && minutes <= MAX_ADVANCE_MINUTES) || !demo_) return -1;
        clockOffsetMinutes_ += minutes;
        return demo_->AdvanceTo(NowMinutes());
    }
    if (verb == "rain-counter") {
        const int counts = count(-2);
        // count() rejects negative numbers, so this command can only hold a value.
        if (counts < 0 || counts > 65535 || !demo_) return -1;
        demo_->HoldRainCounter(counts);
        return 0;
    }
    // The slot that will be written next.
    if (verb == "history-index") return HistoryIndexOf(Memory());
    if (verb == "frames") return frames_;
    if (verb == "log") {
        std::string path;
        std::getline(in >> std::ws, path);
        if (log_) fclose(log_);
        log_ = nullptr;
        if (path.empty()) return 0;
        const int n = MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, nullptr, 0);
        // n counts the terminator, so the string holds n-1 characters; a failed conversion leaves
        // an empty name, _wfopen then fails and the command returns -1.
        std::wstring wide(n > 0 ? n - 1 : 0, L'\0');
        if (n > 0) MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, &wide[0], n);
        log_ = _wfopen(wide.c_str(), L"w");
        return log_ ? 0 : -1;
    }
    // An unknown verb.
    return -1;
}
