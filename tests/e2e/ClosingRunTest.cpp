// Closing the program while the station still owes an answer: whatever the station does (slow,
// silent, at a real station's speed), the program ends at once, without a crash, and a setting it
// was sending reaches the station whole or not at all.
#include "tests/e2e/ProgramRun.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace e2e;

constexpr DWORD kEndsWithinMs = 2500;   // a program that waits out a reply (5 s) takes longer
constexpr int kLocationUpload = 1382;

int FramesLike(const std::wstring& log, const std::string& start)
{
    int count = 0;
    const std::string text = ReadBytes(log);
    for (size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1))
        count += at == 0 || text[at - 1] == '\n';
    return count;
}

// A menu command of the main window, or a button of a dialog.
void Press(HWND window, UINT id)
{
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

// The first poll has ended: the countdown runs.
bool Polled(const Program& program)
{
    return program.WaitForFirstPoll(120) &&
           WaitFor([&] { return program.StatusText().rfind(L"Remaining time", 0) == 0; }, 30);
}

// The command's dialog (found by a control of it) after the first poll; null when none came.
HWND Opened(const Program& program, UINT command, int control)
{
    HWND dialog = nullptr;
    if (Polled(program)) {
        Press(program.MainWindow(), command);
        WaitFor([&] { return (dialog = program.DialogWithControl(control)) != nullptr; }, 20);
    }
    return dialog;
}

// A way to a close while the station owes an answer: the station (the demo one, else a small one,
// with faults from the start), what brings the program there (false when it did not get there) and
// the close.
struct Close {
    const char* name;
    bool demo;
    const wchar_t* faults;
    std::function<bool(Program&, const std::wstring& frames)> bringThere;
    std::function<void(Program&)> close = [](Program& program) { PostMessageW(program.MainWindow(), WM_CLOSE, 0, 0); };
};

// The command asked once the station has fallen silent (its dialog never shows), closed when its
// read has gone out.
Close SilentRead(const char* name, UINT command, const std::string& readFrame)
{
    return {name, false, nullptr, [command, readFrame](Program& program, const std::wstring& frames) {
                if (!Polled(program) || !program.Steer("silent 30000"))
                    return false;
                Press(program.MainWindow(), command);
                return WaitFor([&] { return FramesLike(frames, readFrame) > 0; }, 20);
            }};
}

// What went wrong with the close ("" when nothing did).
std::string CloseWhileOwed(const Close& close, Program& program)
{
    const std::wstring frames = program.File(L"frames.log");
    if (close.demo)
        UseDemoStation(program, 290);
    else
        program.SetEnvironment(L"USB_EMULATOR", WriteSmallStation(program));
    if (close.faults)
        program.SetEnvironment(L"USB_EMULATOR_FAULTS", close.faults);
    program.SetEnvironment(L"USB_EMULATOR_LOG", frames);
    if (!program.HasBinaries() || !program.Start() || !close.bringThere(program, frames))
        return "the station owed no answer";
    close.close(program);
    if (!program.WaitForExitWithin(kEndsWithinMs)) {
        program.Kill();   // a crash box, say
        return "the program did not end within 2.5 s of the close";
    }
    if (program.ExitCode() != 0)
        return "the program ended with " + std::to_string(program.ExitCode());
    const int writes = FramesLike(frames, "AE");
    return writes == 0 || writes == 2 ? "" : std::to_string(writes) + " of the setting's 2 blocks were sent";
}

TEST(EndToEnd, ClosingWhileTheStationOwesAnAnswerEndsAtOnceAndWhole)
{
    const std::vector<Close> closes = {
        // The history download, its frames from the 21st on unanswered: inside its waits and retries.
        {"download", false, L"after 20 fault no-reply",
         [](Program& program, const std::wstring& frames) {
             return WaitFor([&] { return LineCount(frames) > 20 && program.StatusText().find(L"% done") != std::wstring::npos; },
                            30);
         }},
        // A settings dialog's read, and the About box's.
        SilentRead("altitude", ID_SETTING_ALTITUDE, "AF 5A 00 00 F5"),
        SilentRead("about", ID_HELP_ABOUT, "AF 98 00 00 37"),
        // A location upload (two blocks) whose first block the station took without acknowledging it
        // yet: the dialog's Close, then File > Close.
        {"upload", false, nullptr,
         [](Program& program, const std::wstring& frames) {
             const HWND dialog = Opened(program, ID_SETTING_LOCATION, kLocationUpload);
             if (dialog == nullptr || !program.Steer("after 4 slow 3000"))
                 return false;
             Press(dialog, kLocationUpload);
             const bool sending = WaitFor([&] { return FramesLike(frames, "AE") > 0; }, 20);
             Press(dialog, IDOK);
             return sending && WaitFor([&] { return !IsWindow(dialog); }, 10);
         },
         [](Program& program) { Press(program.MainWindow(), ID_FILE_CLOSE); }},
        // The whole history read again for the records a night left, slowly.
        {"gap_read", true, nullptr,
         [](Program& program, const std::wstring&) {
             return Polled(program) && WaitFor([&] { return !Exists(program.File(L"tmpLastRec.txt")); }, 20) &&
                    program.Steer("slow 100; advance 300") &&
                    WaitFor([&] { return program.StatusText().find(L"% done") != std::wstring::npos; }, 60);
         }},
        // At a real station's speed with no fault: the location dialog asked for, and at once the
        // close box.
        {"real_speed", false, nullptr,
         [](Program& program, const std::wstring&) {
             if (!Polled(program) || !program.Steer("real-speed"))
                 return false;
             Press(program.MainWindow(), ID_SETTING_LOCATION);
             return true;
         }},
    };
    // Each program is brought to its close and closed on a thread of its own, all at once.
    std::vector<std::unique_ptr<Program>> programs;
    for (const Close& close : closes)
        programs.push_back(std::make_unique<Program>(L"close_" + std::wstring(close.name, close.name + std::strlen(close.name))));
    std::vector<std::string> failed(closes.size());
    std::vector<std::thread> runs;
    for (size_t i = 0; i < closes.size(); ++i)
        runs.emplace_back([&, i] { failed[i] = CloseWhileOwed(closes[i], *programs[i]); });
    for (std::thread& run : runs)
        run.join();
    for (size_t i = 0; i < closes.size(); ++i)
        EXPECT_EQ(failed[i], "") << closes[i].name;
}

}  // namespace
