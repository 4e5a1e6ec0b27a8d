// The program run of the end-to-end scenarios: its own folder, its environment, its windows.
#include "tests/e2e/ProgramRun.h"

#include "platform/usb/StationImage.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

namespace e2e {

namespace {

// A message box of a process: a visible dialog window of it that is not the main dialog (which
// holds the progress bar 1029) and has an OK button.
struct MessageBoxSearch {
    // Passed to the enumeration callback through its LPARAM. It carries the process to match in
    // and receives the first matching window.
    DWORD processId;
    HWND found = nullptr;
};

// EnumWindows keeps calling this while it returns TRUE. Returning FALSE stops at the first window
// that passes every check below.
BOOL CALLBACK FindMessageBoxProc(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<MessageBoxSearch*>(parameter);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != search->processId || !IsWindowVisible(window))
        return TRUE;
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    // A window counts only if it has the system dialog class "#32770", lacks control 1029 (so it
    // is not the main window) and has an OK button.
    if (std::wstring(className) != L"#32770" || GetDlgItem(window, 1029) != nullptr ||
        GetDlgItem(window, IDOK) == nullptr)
        return TRUE;
    search->found = window;
    return FALSE;
}

struct MainWindowSearch {
    DWORD processId;
    HWND found = nullptr;
};

// Unlike the message box search, this one checks no visibility. Any window of the process holding
// control 1029 is taken as the main window.
BOOL CALLBACK FindMainWindowProc(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<MainWindowSearch*>(parameter);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == search->processId && GetDlgItem(window, 1029) != nullptr) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

std::wstring Environment(const wchar_t* name)
{
    wchar_t buffer[4096];
    const DWORD n = GetEnvironmentVariableW(name, buffer, 4096);
    // Returns empty when the variable is unset. It also returns empty when the value needs 4096 or
    // more characters, since the call then returns the size it would need.
    return n > 0 && n < 4096 ? std::wstring(buffer, n) : std::wstring();
}

std::wstring WindowsPath(const std::wstring& unixPath)
{
    std::wstring path = unixPath;
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    // Slashes become backslashes. A path without a drive letter is prefixed with "Z:", so
    // "/tmp/bin" becomes "Z:\tmp\bin", while "C:/bin" keeps its drive.
    return path.size() > 1 && path[1] == L':' ? path : L"Z:" + path;
}

std::string ReadBytes(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    // A file that cannot be opened yields an empty string, because the stream iterator starts at
    // its end.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FirstLine(const std::wstring& path)
{
    const std::string bytes = ReadBytes(path);
    // Without a "\r\n", find gives npos and the whole content is returned.
    return bytes.substr(0, bytes.find("\r\n"));
}

// Each wide character is cut to one byte, so only ASCII text comes through as is.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

int LineCount(const std::wstring& path)
{
    int lines = 0;
    // Counts newline bytes, so "a\nb" gives 1: a last line without a newline is not counted.
    for (char c : ReadBytes(path))
        lines += c == '\n';
    return lines;
}

// Deletes depth first, so every subfolder is empty before RemoveDirectoryW, which removes only
// empty folders. Failures are not reported, and a missing folder is no error.
void RemoveFolder(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveFolder(path);
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(find, &found));
        FindClose(find);
    }
    RemoveDirectoryW(folder.c_str());
}

// Returns bare names, not paths. The list is empty when nothing matches or the folder is missing.
std::vector<std::wstring> FilesIn(const std::wstring& folder, const std::wstring& pattern)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((folder + L"\\" + pattern).c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(found.cFileName);
    while (FindNextFileW(find, &found));
    FindClose(find);
    return names;
}

bool WaitFor(const std::function<bool()>& condition, int timeoutSeconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    // Looked at soon after the start, then less often: reading the files of a condition takes
    // processor time from the programs under test.
    int pause = 50;
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        // Pauses grow 50, 100, 200 ms and then stay at 200 ms.
        pause = std::min(pause * 2, 200);
    }
    // One last check after the deadline, so a condition that turned true during the final pause
    // still counts.
    return condition();
}

// The opposite of WaitFor: false at the first failing check. Checks come every 250 ms, with one
// more at the end.
bool HoldsFor(const std::function<bool()>& condition, int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        if (!condition())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return condition();
}

ULONGLONG LastWriteTime(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return 0;
    // Joins the two 32-bit halves of the FILETIME into one count. A missing file gives 0.
    return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

namespace {

std::wstring CurrentFolder()
{
    wchar_t current[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, current);
    // Ends with a backslash, so callers can append a folder name directly.
    return std::wstring(current) + L"\\";
}

}  // namespace

Program::Program(const std::wstring& scenario) : Program(scenario, CurrentFolder()) {}

Program::Program(const std::wstring& scenario, const std::wstring& parent)
{
    m_folder = parent + L"e2e_" + scenario;
    // When the parent is the current folder, the control file lives inside the scenario's folder.
    // Otherwise it lives in the current folder under a name that includes the scenario.
    m_controlFile = parent == CurrentFolder() ? File(L"emulator-control.txt")
                                              : CurrentFolder() + L"e2e_" + scenario + L"_emulator-control.txt";
    // Clears any earlier run of the same scenario before the folder is made anew.
    RemoveFolder(m_folder);
    CreateDirectoryW(m_folder.c_str(), nullptr);
    // The program and its libraries (not the benchmarks beside them).
    const std::wstring bin = WindowsPath(Environment(L"ORVELLE_BIN_DIR"));
    // Copies only the executable and the DLLs from the folder named by ORVELLE_BIN_DIR,
    // overwriting earlier copies.
    for (const wchar_t* pattern : {L"Orvelle.exe", L"*.dll"})
        for (const std::wstring& name : FilesIn(bin, pattern))
            CopyFileW((bin + L"\\" + name).c_str(), (m_folder + L"\\" + name).c_str(), FALSE);
}

// A second run in the folder of a first one shares its control file. It gets its own console file,
// because Start truncates the console file with CREATE_ALWAYS.
Program::Program(SameFolderAs same)
    : m_folder(same.first.Folder()), m_controlFile(same.first.ControlFile()), m_consoleName(L"console-2.txt")
{
}

bool Program::Start()
{
    // The environment of this process without the variables the scenario sets, then those.
    std::vector<wchar_t> block;
    LPWCH strings = GetEnvironmentStringsW();
    // The block is a run of null-terminated strings ended by an empty one, so the loop stops at
    // the first empty entry.
    for (const wchar_t* p = strings; *p; p += wcslen(p) + 1) {
        const std::wstring entry = p;
        bool overridden = false;
        for (const std::wstring& own : m_env)
            overridden |= _wcsnicmp(entry.c_str(), own.c_str(), own.find(L'=') + 1) == 0;
        // The emulator variables and every inherited ORVELLE_TEST_ variable are dropped, so only
        // what the scenario set reaches the program.
        for (const wchar_t* name : {L"USB_EMULATOR=", L"USB_EMULATOR_FAULTS=", L"USB_EMULATOR_CONTROL=",
                                    L"ORVELLE_TEST_"})
            overridden |= _wcsnicmp(entry.c_str(), name, wcslen(name)) == 0;
        if (!overridden)
            block.insert(block.end(), entry.c_str(), entry.c_str() + entry.size() + 1);
    }
    FreeEnvironmentStringsW(strings);
    std::vector<std::wstring> own = m_env;
    // The control file variable is always added, after the scenario's own entries.
    own.push_back(L"USB_EMULATOR_CONTROL=" + ControlFile());
    for (const std::wstring& entry : own)
        block.insert(block.end(), entry.c_str(), entry.c_str() + entry.size() + 1);
    // The extra null ends the block.
    block.push_back(L'\0');

    // The handle must be inheritable, and handle inheritance is passed TRUE below, for the
    // program's output and errors to land in the console file.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    m_console = CreateFileW(File(m_consoleName.c_str()).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = m_console;
    startup.hStdError = m_console;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    // The quotes keep a path with spaces whole. The command is passed as a writable buffer because
    // CreateProcessW may modify it.
    std::wstring command = L"\"" + File(L"Orvelle.exe") + L"\"";
    // A start can fail for a passing cause: under Wine a new process that ends while it starts (the
    // system busy) is an internal error. Such a start is tried again.
    constexpr int kAttempts = 5;
    DWORD error = 0;
    int attempts = 0;
    // Only the three transient errors lead to another try, up to 5 in all. Success or any other
    // error ends the loop.
    while (!m_started && attempts < kAttempts) {
        ++attempts;
        m_started = CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                                   block.data(), m_folder.c_str(), &startup, &m_process) != FALSE;
        error = m_started ? 0 : GetLastError();
        if (error != ERROR_INTERNAL_ERROR && error != ERROR_NOT_ENOUGH_MEMORY && error != ERROR_NO_SYSTEM_RESOURCES)
            break;
    }
    if (!m_started) {
        wchar_t reason[256] = L"";
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, reason, 256,
                       nullptr);
        std::wstring why = reason;
        // Strips the trailing line break, spaces and period from the system message before it is
        // printed.
        why.erase(why.find_last_not_of(L"\r\n .") + 1);
        std::fprintf(stderr, "%s could not be started: CreateProcess failed with error %lu (%s), %d time(s)\n",
                     Narrow(command).c_str(), error, Narrow(why).c_str(), attempts);
    }
    return m_started;
}

DWORD Program::ExitCode() const
{
    // Stays STILL_ACTIVE while the process runs.
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(m_process.hProcess, &code);
    return code;
}

bool Program::WaitForExit(int seconds) const { return WaitForExitWithin(static_cast<DWORD>(seconds) * 1000); }

bool Program::WaitForExitWithin(DWORD milliseconds) const
{
    // False for a program that was never started, without waiting.
    return m_started && WaitForSingleObject(m_process.hProcess, milliseconds) == WAIT_OBJECT_0;
}

void Program::Kill()
{
    // Exit code 1 marks the kill. Stop then finds the process ended and only closes the handles.
    if (Running())
        TerminateProcess(m_process.hProcess, 1);
    Stop();
}

HWND Program::MessageBoxWindow() const
{
    MessageBoxSearch search{m_process.dwProcessId};
    EnumWindows(FindMessageBoxProc, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

namespace {

// A message box's text ("" for none).
std::wstring MessageBoxText(HWND box)
{
    // The text of control 0xFFFF is read. A null box leaves the buffer empty.
    wchar_t text[1024] = {};
    if (box != nullptr)
        GetDlgItemTextW(box, 0xFFFF, text, 1024);
    return text;
}

}  // namespace

std::wstring Program::WaitForMessageBox(int seconds) const
{
    HWND box = nullptr;
    // Also stops waiting once the program has ended, and then returns "".
    WaitFor([&] { return (box = MessageBoxWindow()) != nullptr || !Running(); }, seconds);
    return MessageBoxText(box);
}

std::wstring Program::WaitForMessageBoxOtherThan(const std::wstring& shown, int seconds) const
{
    std::wstring text;
    WaitFor(
        [&] {
            // A box still showing the text already seen counts as none, so the wait lasts until
            // different text appears.
            text = MessageBoxText(MessageBoxWindow());
            if (text == shown)
                text.clear();
            return !text.empty();
        },
        seconds);
    return text;
}

int Program::MessageBoxCount() const
{
    struct Count {
        DWORD processId;
        int boxes;
    } count{m_process.dwProcessId, 0};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* c = reinterpret_cast<Count*>(parameter);
            DWORD pid = 0;
            GetWindowThreadProcessId(window, &pid);
            wchar_t className[64] = {};
            GetClassNameW(window, className, 64);
            // Counts every visible dialog of the process except the main window. Unlike
            // MessageBoxWindow, it does not require an OK button.
            if (pid == c->processId && IsWindowVisible(window) && std::wstring(className) == L"#32770" &&
                GetDlgItem(window, 1029) == nullptr)
                ++c->boxes;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count.boxes;
}

void Program::PressOk() const
{
    // Posted, not sent, so this thread never blocks on a program that is busy.
    if (HWND box = MessageBoxWindow())
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
}

HWND Program::DialogWithControl(int controlId) const
{
    struct Search {
        DWORD processId;
        int controlId;
        HWND found = nullptr;
    } search{m_process.dwProcessId, controlId};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* s = reinterpret_cast<Search*>(parameter);
            DWORD pid = 0;
            GetWindowThreadProcessId(window, &pid);
            // Returns the first visible window of the process that has the control. It can be the
            // main window if that window holds the control.
            if (pid != s->processId || !IsWindowVisible(window) || GetDlgItem(window, s->controlId) == nullptr)
                return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND Program::MainWindow() const
{
    MainWindowSearch search{m_process.dwProcessId};
    EnumWindows(FindMainWindowProc, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void Program::Stop()
{
    if (!m_started)
        return;
    // The order is: post WM_CLOSE, keep pressing OK for up to 20 s, terminate if still running,
    // then wait up to 5 s for the process to end.
    if (Running()) {
        if (HWND main = MainWindow())
            PostMessageW(main, WM_CLOSE, 0, 0);
        // A box that the program shows meanwhile (a notice of its last reading) holds the close up
        // until it is answered: it is answered, as the user would.
        const bool ended = WaitFor(
            [&] {
                PressOk();
                return !Running();
            },
            20);
        if (!ended)
            TerminateProcess(m_process.hProcess, 1);
        WaitForSingleObject(m_process.hProcess, 5000);
    }
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
    // Clearing the flag makes a second Stop return at once without closing the handles again.
    m_started = false;
    if (m_console != INVALID_HANDLE_VALUE)
        CloseHandle(m_console);
    m_console = INVALID_HANDLE_VALUE;
}

std::wstring Program::StatusText() const
{
    wchar_t text[256] = {};
    // Control 1109 of the main window. The text is empty when there is no main window.
    GetDlgItemTextW(MainWindow(), 1109, text, 256);
    return text;
}

bool Program::WaitForFirstPoll(int seconds) const
{
    // The file RECORDS_CUSTOM.txt appearing is taken as the end of the first poll. The wait also
    // stops if the program ends first.
    WaitFor([&] { return Exists(File(L"RECORDS_CUSTOM.txt")) || !Running(); }, seconds);
    return Exists(File(L"RECORDS_CUSTOM.txt"));
}

bool Program::Steer(const std::string& commands) const
{
    // The commands are written to a side file and then moved into place, so the control file never
    // appears half written.
    const std::wstring staged = ControlFile() + L".tmp";
    {
        std::ofstream out(staged.c_str(), std::ios::binary);
        out << commands;
    }
    if (!MoveFileExW(staged.c_str(), ControlFile().c_str(), MOVEFILE_REPLACE_EXISTING))
        return false;
    // The emulator deleting the control file marks the commands as taken. This returns false if
    // the move fails or the file remains after 20 s.
    return WaitFor([&] { return !Exists(ControlFile()); }, 20);
}

// image file in the scenario's folder; the program downloads it in about a second.
std::wstring WriteSmallStation(const Program& program)
{
    namespace si = stationimage;
    SYSTEMTIME now;
    GetLocalTime(&now);
    si::Image image = si::MakeEmptyImage();
    si::SetMemoryInfo(image, si::SIZE_CODE_8K, 40, 1);
    si::WeatherReading reading = si::TypicalReading();
    // The minute is rounded down to a multiple of 5: 12:47 becomes 12:45.
    reading.time = {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute - now.wMinute % 5};
    si::WriteRecordSeries(image, 39, 40, reading, 5, 1);
    si::SetAltitude(image, 120);
    si::FixAllChecksums(image);
    si::LiveBlocks live;
    live.stamp = si::EncodeLiveStamp({now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute});
    live.readings = si::EncodeLiveReadings(reading);
    const std::wstring path = program.File(L"station.img");
    si::WriteImageFile(path, image, &live);
    // The returned path is what callers put in USB_EMULATOR.
    return path;
}

void UseDemoStation(Program& program, int nextRecordSeconds)
{
    UseDemoStationAt(program, OffsetForNextRecordIn(nextRecordSeconds));
}

void UseDemoStationAt(Program& program, double clockOffsetMinutes)
{
    wchar_t advance[64];
    // The offset goes to the demo station as an "advance" command in minutes, and is also stored
    // as the program's station clock.
    swprintf(advance, 64, L"advance %.3f", clockOffsetMinutes);
    program.SetEnvironment(L"USB_EMULATOR", L"demo");
    program.SetEnvironment(L"USB_EMULATOR_FAULTS", advance);
    program.SetEnvironment(L"ORVELLE_TEST_LIVE_PERIOD_MS", L"2000");
    program.SetStationClock(clockOffsetMinutes);
}

void UseDemoStationOf(Program& program, const Program& earlier)
{
    UseDemoStationAt(program, earlier.StationClock());
}

// Example: with seconds 290 at 12:47:30.000, intoCycle is 2*60+30 = 150, and offset is 10 - 150 =
// -140. Adding 300 gives 160 s, which returns 2.667 minutes.
double OffsetForNextRecordIn(int seconds)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    const double intoCycle = (now.wMinute % 5) * 60 + now.wSecond + now.wMilliseconds / 1000.0;
    double offset = (300 - seconds) - intoCycle;
    // Whole 300-second cycles are added until the offset is not negative, so the result lies
    // within one cycle.
    while (offset < 0)
        offset += 300;
    return offset / 60.0;
}

std::wstring LocalStamp(const SYSTEMTIME& t)
{
    wchar_t text[32];
    // The year is taken modulo 1000 and printed with two digits: 2024-05-10 12:00 gives
    // "2405101200".
    swprintf(text, 32, L"%02d%02d%02d%02d%02d", t.wYear % 1000, t.wMonth, t.wDay, t.wHour, t.wMinute);
    return text;
}

}  // namespace e2e
