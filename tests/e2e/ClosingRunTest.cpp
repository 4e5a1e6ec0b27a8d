// Closing the program while the station still owes an answer: whatever the station does (slow,
// silent, unplugged, at a real station's speed), the program ends at once, without a crash, and a
// setting it was sending reaches the station whole or not at all.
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

// A reply is waited for 5 s: a program that waits one out takes more than 4 s to end.
constexpr DWORD kEndsWithinMs = 2500;
constexpr int kLocationUpload = 1382;
constexpr int kAltitudeEdit = 1135, kAltitudeUpload = 1138;

int FramesLike(const std::wstring& log, const std::string& start)
{
    int count = 0;
    const std::string text = ReadBytes(log);
    for (size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1))
        count += at == 0 || text[at - 1] == '\n';
    return count;
}

void Command(const Program& program, UINT id) { PostMessageW(program.MainWindow(), WM_COMMAND, id, 0); }

void Click(HWND dialog, int id)
{
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

void CloseBox(Program& program) { PostMessageW(program.MainWindow(), WM_CLOSE, 0, 0); }

void FileClose(Program& program) { Command(program, ID_FILE_CLOSE); }

// The program's message box in front, else its dialog; null when none is shown.
HWND FrontBox(const Program& program)
{
    const HWND box = program.DialogWithControl(0xFFFF);
    return box != nullptr ? box : program.MessageBoxWindow();
}

// Each box and dialog the program shows is answered with OK, the one in front first, as the user
// would, until none is left.
void AnswerEveryBox(Program& program)
{
    for (HWND box; program.Running() && (box = FrontBox(program)) != nullptr;) {
        Click(box, IDOK);
        WaitFor([&] { return !program.Running() || FrontBox(program) != box; }, 10);
    }
}

// One way to a close while the station owes an answer: how the program runs, what brings it there
// (false when it could not get there) and how it is closed.
struct Close {
    const char* name;
    std::function<void(Program&)> setUp;
    std::function<bool(Program&, const std::wstring& frames)> bringThere;
    std::function<void(Program&)> close = CloseBox;
};

// The first poll has ended: the countdown runs (and the menus are enabled).
bool FirstPollEnded(const Program& program)
{
    return program.WaitForFirstPoll(120) &&
           WaitFor([&] { return program.StatusText().rfind(L"Remaining time", 0) == 0; }, 30);
}

// After the first poll, the dialog of the command, found by a control of it; null when none came.
HWND OpenDialog(const Program& program, UINT command, int control)
{
    if (!FirstPollEnded(program))
        return nullptr;
    Command(program, command);
    HWND dialog = nullptr;
    WaitFor([&] { return (dialog = program.DialogWithControl(control)) != nullptr; }, 20);
    return dialog;
}

void SmallStation(Program& program) { program.SetEnvironment(L"USB_EMULATOR", WriteSmallStation(program)); }

// The command asked once the station has fallen silent, closed when its read has gone out.
Close SilentRead(const char* name, UINT command, const std::string& readFrame)
{
    return {name, SmallStation, [command, readFrame](Program& program, const std::wstring& frames) {
                if (!FirstPollEnded(program) || !program.Steer("silent 30000"))
                    return false;
                Command(program, command);
                return WaitFor([&] { return FramesLike(frames, readFrame) > 0; }, 20);
            }};
}

// What became of a close.
struct Closed {
    bool owed = false;        // the station owed an answer when the program was closed
    bool ended = false;       // within kEndsWithinMs of the close
    DWORD exitCode = 0;
    int writes = 0;           // write frames the station received
};

std::wstring Narrowed(const char* name) { return std::wstring(name, name + std::strlen(name)); }

Closed CloseWhileOwed(const Close& close, Program& program)
{
    Closed closed;
    const std::wstring frames = program.File(L"frames.log");
    if (!program.HasBinaries())
        return closed;
    close.setUp(program);
    program.SetEnvironment(L"USB_EMULATOR_LOG", frames);
    closed.owed = program.Start() && close.bringThere(program, frames);
    if (!closed.owed)
        return closed;
    close.close(program);
    closed.ended = program.WaitForExitWithin(kEndsWithinMs);
    closed.exitCode = program.ExitCode();
    if (!closed.ended)
        program.Kill();   // a crash box, say
    closed.writes = FramesLike(frames, "AE");
    return closed;
}

TEST(EndToEnd, ClosingWhileTheStationOwesAnAnswerEndsAtOnceAndWhole)
{
    const std::vector<Close> closes = {
        // The history download, its frames from the 21st on unanswered: inside its waits and retries.
        {"download",
         [](Program& program) {
             SmallStation(program);
             program.SetEnvironment(L"USB_EMULATOR_FAULTS", L"after 20 fault no-reply");
         },
         [](Program& program, const std::wstring& frames) {
             return WaitFor([&] { return LineCount(frames) > 20 && program.StatusText().find(L"% done") != std::wstring::npos; },
                            30);
         }},
        // A settings dialog's read, and the About box's.
        SilentRead("altitude", ID_SETTING_ALTITUDE, "AF 5A 00 00 F5"),
        SilentRead("about", ID_HELP_ABOUT, "AF 98 00 00 37"),
        // A location upload whose first block the station took without acknowledging it yet: the
        // dialog's Close, then File > Close.
        {"upload", SmallStation,
         [](Program& program, const std::wstring& frames) {
             const HWND dialog = OpenDialog(program, ID_SETTING_LOCATION, kLocationUpload);
             if (dialog == nullptr || !program.Steer("after 4 slow 3000"))
                 return false;
             Click(dialog, kLocationUpload);
             if (!WaitFor([&] { return FramesLike(frames, "AE") > 0; }, 20))
                 return false;
             Click(dialog, IDOK);
             return WaitFor([&] { return !IsWindow(dialog); }, 10);
         },
         FileClose},
        // The whole history read again for the records a night left, slowly.
        {"gap_read", [](Program& program) { UseDemoStation(program, 290); },
         [](Program& program, const std::wstring&) {
             return FirstPollEnded(program) &&
                    WaitFor([&] { return !Exists(program.File(L"tmpLastRec.txt")); }, 20) &&
                    program.Steer("slow 100; advance 300") &&
                    WaitFor([&] { return program.StatusText().find(L"% done") != std::wstring::npos; }, 60);
         }},
        // At a real station's speed with no fault: the location dialog asked for, and the close box
        // at once.
        {"real_speed", SmallStation,
         [](Program& program, const std::wstring&) {
             if (!FirstPollEnded(program) || !program.Steer("real-speed"))
                 return false;
             Command(program, ID_SETTING_LOCATION);
             return true;
         }},
        // An upload while the station is unplugged: the program says the station is gone (and the
        // upload failed), and its boxes answered, it ends.
        {"unplugged", SmallStation,
         [](Program& program, const std::wstring&) {
             const HWND dialog = OpenDialog(program, ID_SETTING_ALTITUDE, kAltitudeUpload);
             if (dialog == nullptr)
                 return false;
             SendMessageW(GetDlgItem(dialog, kAltitudeEdit), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"300"));
             if (!program.Steer("unplug"))
                 return false;
             Click(dialog, kAltitudeUpload);
             return WaitFor([&] { return program.DialogWithControl(0xFFFF) != nullptr; }, 20);
         },
         AnswerEveryBox},
    };
    // Each program is brought to its close and closed on a thread of its own, all at once.
    std::vector<std::unique_ptr<Program>> programs;
    for (const Close& close : closes)
        programs.push_back(std::make_unique<Program>(L"close_" + Narrowed(close.name)));
    std::vector<Closed> closed(closes.size());
    std::vector<std::thread> runs;
    for (size_t i = 0; i < closes.size(); ++i)
        runs.emplace_back([&, i] { closed[i] = CloseWhileOwed(closes[i], *programs[i]); });
    for (std::thread& run : runs)
        run.join();
    for (size_t i = 0; i < closes.size(); ++i) {
        SCOPED_TRACE(closes[i].name);
        EXPECT_TRUE(closed[i].owed) << "the station owed no answer";
        if (!closed[i].owed)
            continue;
        EXPECT_TRUE(closed[i].ended) << "the program did not end within " << kEndsWithinMs << " ms of the close";
        EXPECT_EQ(closed[i].exitCode, 0u);
        // The location is two blocks: both sent, or neither.
        EXPECT_TRUE(closed[i].writes == 0 || closed[i].writes == 2) << closed[i].writes << " of 2 blocks were sent";
    }
}

}  // namespace
