// The main window while the station answers as slowly as a real one: Orvelle.exe (beside this
// program) runs against the emulated demo station in its real-speed mode (8-byte reports, one every
// 10 ms each way; see platform/usb/USB.h) with a live read every two seconds, while a second thread
// sends the main window WM_NULL over and over and times each reply. It prints the window's longest
// unanswered span, against the 50 ms the window may take,
//   - idle, a few seconds of live reads only;
//   - at the first read after start: from the window's showing until the countdown runs;
//   - at a refresh: the all-sensor chart window, opened from a small chart, closed;
//   - at an upload: a new altitude uploaded, the "Upload success" box answered, the dialog closed;
//   - at a gap read: the station's clock moved on by 200 records, until they are in the record files;
//   - over 30 s of a silent station, until the countdown runs again (boxes that come are answered);
// then, in this program, the whole-memory read through the station link against the link's own
// limit, each block's request and reply reports at 10 ms each.
//
// It takes about a quarter of an hour; with the argument "instant" the same steps run against the
// emulator at its instant speed, for comparison, without the whole-memory read. Run it in a Wine session that is already up, on a display
// without a window manager (the windows are left unmanaged, as the tests run), e.g.
//   xvfb-run -a sh -c 'build/wine-run wineboot >/dev/null 2>&1; build/wine-run build/bin/slow_link_bench.exe'
#include "bench/BenchClock.h"
#include "bench/BenchWindows.h"
#include "bench/ReplyWatch.h"
#include "res/resource.h"
#include "station/SystemKV318.h"
#include "station/UsbApi.h"
#include "station/UsbLink.h"
#include "tests/e2e/ProgramRun.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr double kWindowTargetMs = 50;
constexpr int kRecordsInTheGap = 200;
constexpr int kRecordMinutes = 5;              // the demo station's record interval
constexpr int kSilentMs = 30000;
constexpr int kReportMs = 10;                  // one 8-byte report each way
constexpr int kBlockReadReports = 1 + 5;       // a 5-byte request; a 34-byte reply
constexpr int kSmallChart = 1045;              // the main window's small rain chart
constexpr int kAltitudeNewValue = 1135;
constexpr int kAltitudeUpload = 1138;
constexpr int kAltitudeCurrent = 1137;
constexpr DWORD kSettleMs = 1500;              // the replies after an action's end

// The program's message box (its text in the static 0xFFFF), not one of its dialogs; null when none.
HWND MessageBoxOf(const e2e::Program& program)
{
    struct Search {
        DWORD processId = 0;
        HWND found = nullptr;
    } search;
    ::GetWindowThreadProcessId(program.MainWindow(), &search.processId);
    ::EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* s = reinterpret_cast<Search*>(parameter);
            DWORD pid = 0;
            ::GetWindowThreadProcessId(window, &pid);
            wchar_t className[16] = {};
            ::GetClassNameW(window, className, 16);
            if (pid != s->processId || !::IsWindowVisible(window) || std::wstring(className) != L"#32770" ||
                ::GetDlgItem(window, 0xFFFF) == nullptr)
                return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Answers the box with OK and waits for it to go; its text.
std::wstring AnswerBox(HWND box)
{
    wchar_t text[256] = {};
    ::GetDlgItemTextW(box, 0xFFFF, text, 256);
    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(box, IDOK)));
    e2e::WaitFor([&] { return !::IsWindow(box); }, 10);
    return text;
}

void Report(const char* what, double longest, double tookMs, bool done)
{
    std::printf("  %-32s longest unanswered %6.0f ms (%s %.0f ms)   %s in %.1f s\n", what, longest,
                longest < kWindowTargetMs ? "under" : "OVER", kWindowTargetMs, done ? "done" : "NOT DONE",
                tookMs / 1000.0);
    std::fflush(stdout);
}

bool CountdownRuns(const e2e::Program& program) { return program.StatusText().rfind(L"Remaining time", 0) == 0; }

void MeasureIdle(ReplyWatch& watch)
{
    const double start = NowMs();
    ::Sleep(6000);
    Report("idle (live reads)", watch.LongestWaitSince(start), NowMs() - start, true);
}

void MeasureRefresh(const e2e::Program& program, ReplyWatch& watch)
{
    HWND main = program.MainWindow();
    RECT chart{};
    ::GetWindowRect(::GetDlgItem(main, kSmallChart), &chart);
    POINT point{(chart.left + chart.right) / 2, (chart.top + chart.bottom) / 2};
    ::ScreenToClient(main, &point);
    ::PostMessageW(main, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    ::PostMessageW(main, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    // The all-sensor chart window lies inside the main window, shown over its panels: the window
    // that holds the line chart's picture.
    struct Search {
        HWND main, found;
    } search{main, nullptr};
    ::EnumChildWindows(
        main,
        [](HWND child, LPARAM parameter) -> BOOL {
            auto* s = reinterpret_cast<Search*>(parameter);
            if (::GetDlgCtrlID(child) != IDC_ALL_CHART_LINE_PICTURE || ::GetParent(child) == s->main)
                return TRUE;
            s->found = ::GetParent(child);
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    HWND window = search.found;
    if (window == nullptr || !e2e::WaitFor([&] { return ::IsWindowVisible(window) != FALSE; }, 20)) {
        std::printf("  refresh: the all-sensor chart window did not open\n");
        return;
    }
    ::Sleep(1000);
    const double start = NowMs();
    ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    const bool closed = e2e::WaitFor([&] { return !::IsWindowVisible(window); }, 20);
    const double took = NowMs() - start;
    ::Sleep(kSettleMs);
    Report("refresh (chart window closed)", watch.LongestWaitSince(start), took, closed);
}

void MeasureUpload(const e2e::Program& program, ReplyWatch& watch)
{
    ::PostMessageW(program.MainWindow(), WM_COMMAND, MAKEWPARAM(ID_SETTING_ALTITUDE, 0), 0);
    HWND dialog = nullptr;
    if (!e2e::WaitFor([&] { return (dialog = program.DialogWithControl(kAltitudeUpload)) != nullptr; }, 20)) {
        std::printf("  upload: the Altitude dialog did not open\n");
        return;
    }
    wchar_t current[32] = {};
    ::GetDlgItemTextW(dialog, kAltitudeCurrent, current, 32);
    const int altitude = _wtoi(current) < 4000 ? _wtoi(current) + 1 : _wtoi(current) - 1;
    const std::wstring text = std::to_wstring(altitude);
    DWORD_PTR result = 0;
    ::SendMessageTimeoutW(::GetDlgItem(dialog, kAltitudeNewValue), WM_SETTEXT, 0,
                          reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL, 5000, &result);
    ::Sleep(500);
    const double start = NowMs();
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kAltitudeUpload, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, kAltitudeUpload)));
    HWND boxWindow = nullptr;
    e2e::WaitFor([&] { return (boxWindow = MessageBoxOf(program)) != nullptr; }, 60);
    const double took = NowMs() - start;
    const std::wstring box = boxWindow ? AnswerBox(boxWindow) : std::wstring();
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDOK)));
    e2e::WaitFor([&] { return !::IsWindow(dialog); }, 20);
    ::Sleep(kSettleMs);
    Report("upload (altitude confirmed)", watch.LongestWaitSince(start), took, box == L"Upload success");
    std::printf("    box: \"%s\"\n", e2e::Narrow(box).c_str());
}

void MeasureGapRead(const e2e::Program& program, ReplyWatch& watch)
{
    const std::wstring records = program.File(L"txt_custom.dat");
    const int before = e2e::LineCount(records);
    const double start = NowMs();
    if (!program.Steer("advance " + std::to_string(kRecordsInTheGap * kRecordMinutes))) {
        std::printf("  gap read: the station's clock could not be moved on\n");
        return;
    }
    const bool read = e2e::WaitFor([&] { return e2e::LineCount(records) >= before + kRecordsInTheGap; }, 1200);
    e2e::WaitFor([&] { return CountdownRuns(program); }, 60);
    const double took = NowMs() - start;
    ::Sleep(kSettleMs);
    Report("gap read of 200 records", watch.LongestWaitSince(start), took, read);
}

void MeasureSilence(const e2e::Program& program, ReplyWatch& watch)
{
    const double start = NowMs();
    if (!program.Steer("silent " + std::to_string(kSilentMs))) {
        std::printf("  silence: the station could not be silenced\n");
        return;
    }
    int boxes = 0;
    std::wstring lastBox;
    auto answerBoxes = [&] {
        if (HWND box = MessageBoxOf(program)) {
            lastBox = AnswerBox(box);
            ++boxes;
        }
    };
    while (NowMs() - start < kSilentMs) {
        answerBoxes();
        ::Sleep(50);
    }
    const bool back = e2e::WaitFor(
        [&] {
            answerBoxes();
            return CountdownRuns(program);
        },
        180);
    const double took = NowMs() - start;
    ::Sleep(kSettleMs);
    Report("30 s of a silent station", watch.LongestWaitSince(start), took, back);
    std::printf("    boxes answered: %d%s%s\n", boxes, boxes ? ", the last: " : "", e2e::Narrow(lastBox).c_str());
}

void MeasureTheWindow(bool realSpeed)
{
    e2e::Program program(L"slow_link");
    if (!program.HasBinaries()) {
        std::printf("Orvelle.exe or USB.dll missing beside this program\n");
        return;
    }
    program.SetEnvironment(L"USB_EMULATOR", L"demo");
    program.SetEnvironment(L"USB_EMULATOR_FAULTS", realSpeed ? L"real-speed" : L"real-speed off");
    program.SetEnvironment(L"ORVELLE_TEST_LIVE_PERIOD_MS", L"2000");
    std::printf("The main window, the demo station at %s speed, a live read every 2 s:\n", realSpeed ? "real" : "instant");
    const double started = NowMs();
    if (!program.Start()) {
        std::printf("Orvelle.exe did not start\n");
        return;
    }
    HWND main = nullptr;
    e2e::WaitFor([&] { return (main = program.MainWindow()) != nullptr && ::IsWindowVisible(main); }, 120);
    if (main == nullptr) {
        std::printf("no main window\n");
        return;
    }
    ReplyWatch watch(main);
    const double shown = NowMs();
    std::printf("  main window shown %.1f s after the start\n", (shown - started) / 1000.0);
    const bool polled = program.WaitForFirstPoll(900) && e2e::WaitFor([&] { return CountdownRuns(program); }, 60);
    const double took = NowMs() - shown;
    ::Sleep(kSettleMs);
    Report("first read after start", watch.LongestWaitSince(shown), took, polled);
    if (!polled)
        return;
    MeasureIdle(watch);
    MeasureRefresh(program, watch);
    MeasureUpload(program, watch);
    MeasureGapRead(program, watch);
    MeasureSilence(program, watch);
    program.Stop();
    e2e::RemoveFolder(program.Folder());
}

// The whole memory through the station link in this program, against the reports the link carries.
void MeasureWholeMemoryRead()
{
    ::SetEnvironmentVariableW(L"USB_EMULATOR", L"demo");
    ::SetEnvironmentVariableW(L"USB_EMULATOR_FAULTS", L"real-speed");
    g_usbDevice.m_handle = UsbOpen(g_usbDevice.m_handle, STATION_VENDOR_ID, STATION_PRODUCT_ID, 0x2000, 0x2000, 0);
    if (g_usbDevice.m_handle == 0) {
        std::printf("whole-memory read: no station (USBOpen failed)\n");
        return;
    }
    const int framesBefore = USBEmulatorControl("frames");
    const double start = NowMs();
    const bool ok = g_systemKV318.ReadWholeMemory();
    const double took = NowMs() - start;
    const int frames = USBEmulatorControl("frames") - framesBefore;
    if (!ok) {
        std::printf("whole-memory read failed: %s\n", g_lastErrorText);
        return;
    }
    // Every frame of the read is a block read: one request report and five reply reports.
    const double limit = static_cast<double>(frames) * kBlockReadReports * kReportMs;
    const double over = 100.0 * (took - limit) / limit;
    std::printf("Whole-memory read at real speed: %d bytes, %d block reads in %.1f s; the link's own limit "
                "%.1f s; %+.2f %% (%s 5 %%)\n",
                g_systemKV318.m_memorySize.load(), frames, took / 1000.0, limit / 1000.0, over,
                over <= 5.0 ? "within" : "OVER");
}

}  // namespace

int main(int argc, char** argv)
{
    const bool realSpeed = !(argc > 1 && std::string(argv[1]) == "instant");
    // The program's binaries are the ones beside this benchmark.
    ::SetEnvironmentVariableW(L"ORVELLE_BIN_DIR", BenchOwnFolder().c_str());
    ::SetEnvironmentVariableW(L"USB_EMULATOR_FAULTS", nullptr);
    const std::wstring managed = UnderWine() ? WineManagedValue() : std::wstring();
    if (UnderWine())
        SetWineManaged(L"N");
    MeasureTheWindow(realSpeed);
    if (UnderWine())
        SetWineManaged(managed);
    if (realSpeed)
        MeasureWholeMemoryRead();
    return 0;
}
