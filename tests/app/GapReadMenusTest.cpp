// Records that fell due while the computer slept are read from the station on a worker; meanwhile
// the station menus are greyed, as during the download, so that no upload runs beside the read on
// the shared link. The main dialog runs in a copy of this test program started from a folder of its
// own, against the emulated demo station, whose clock the test moves on.
#include "app/OrvelleDlg.h"
#include "platform/usb/USB.h"
#include "tests/app/OwnFolderRun.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/MessagePump.h"
#include "tests/support/SystemDialogAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

namespace {

int LineCount(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}


}  // namespace

TEST(StationMenusDuringAGapReadChild, AreGreyedWhileTheStationIsReadAndEnabledWhenTheReadEnds)
{
    if (!std::getenv("ORVELLE_GAP_MENUS_CHILD"))
        GTEST_SKIP() << "runs in the copy started by StationMenusDuringAGapRead";
    ui::ScopedMessageBoxAnswer boxes(IDOK);
    auto dialog = std::make_unique<COrvelleDlg>();
    ASSERT_TRUE(dialog->Create(IDD_ORVELLE_DIALOG));
    const std::wstring csv = dialog->m_installFolder + L"csv.dat";
    const std::wstring staging = dialog->m_installFolder + L"tmpLastRec.txt";
    ASSERT_TRUE(PumpUntil([&] { return dialog->m_firstPollDone && !Exists(staging); }, 90000)) << "no first poll";
    const HMENU menu = ::GetMenu(dialog->m_hWnd);
    auto greyed = [&] { return (::GetMenuState(menu, ID_SETTING_ALARM, MF_BYCOMMAND) & MF_GRAYED) != 0; };
    EXPECT_FALSE(greyed());
    const int downloaded = LineCount(csv);

    // The window's thread asks the station's owner and goes on: with the station's next answer
    // late, the About box and the altitude dialog are not there when their commands return, and
    // come once the station has answered. So does an upload's outcome, after its dialog is closed.
    {
        ui::ScopedDialogAnswer answer;
        answer.Add(IDD_ABOUTBOX, [](CDialog& d) { ui::ClickButton(d, IDOK); });
        size_t boxesAtUpload = 0;
        answer.Add(IDD_ALTITUDE, [&](CDialog& d) {
            ui::TypeText(d, 1135, L"120");
            USBEmulatorControl("slow 1500 1");
            EXPECT_TRUE(ui::ClickButton(d, 1138));
            boxesAtUpload = boxes.Count();
            ui::ClickButton(d, IDOK);
        });
        ASSERT_EQ(USBEmulatorControl("slow 1500 1"), 0);
        dialog->OnAbout();
        dialog->OnAltitude();
        EXPECT_TRUE(answer.Opened().empty()) << "the window's thread waited for the station";
        EXPECT_TRUE(PumpUntil([&] { return answer.Opened().size() == 2 && boxes.Count() == 1; }, 30000));
        EXPECT_EQ(boxesAtUpload, 0u) << "the upload waited for the station";
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, L"Upload success");
    }

    // Half an hour at once: six records are read slot by slot, slowly.
    USBEmulatorControl("slow 150");
    USBEmulatorControl("advance 30");
    bool greyedWhileReading = false;
    EXPECT_TRUE(PumpUntil(
        [&] {
            greyedWhileReading = greyedWhileReading || greyed();
            return LineCount(csv) >= downloaded + 6;
        },
        60000));
    EXPECT_TRUE(greyedWhileReading) << "an upload could run beside the read";
    EXPECT_FALSE(greyed()) << "the menus stayed greyed after the read";

    // A night: the whole history is read again; the menus are greyed from the moment it starts, and
    // the bar and the status show that read's progress from 0, never more than the read has done
    // and never the countdown.
    USBEmulatorControl("reset");
    USBEmulatorControl("advance 300");
    bool reading = false, enabledWhileReading = false, countdownWhileReading = false;
    int barAhead = -1;
    EXPECT_TRUE(PumpUntil(
        [&] {
            if (dialog->m_downloading) {
                reading = true;
                enabledWhileReading = enabledWhileReading || !greyed();
                CString status;
                dialog->m_statusStatic.GetWindowText(status);
                countdownWhileReading = countdownWhileReading || status.str().rfind(L"Remaining time", 0) == 0;
                const long long done = dialog->m_downloadJob.readAddress.load() + 32;
                const int shown = dialog->m_progress.GetPos();
                if (shown > PROGRESS_RANGE * done / std::max(1, dialog->m_stationMemoryBytes.load()))
                    barAhead = shown;
            }
            return reading && !dialog->m_downloading;
        },
        90000));
    EXPECT_TRUE(reading);
    EXPECT_FALSE(enabledWhileReading) << "the menus were enabled while the history was read";
    EXPECT_EQ(barAhead, -1) << "the bar stood ahead of the read";
    EXPECT_FALSE(countdownWhileReading) << "the status showed the countdown during the read";
    EXPECT_TRUE(PumpUntil([&] { return LineCount(csv) >= downloaded + 6 + 60; }, 30000));
    EXPECT_FALSE(greyed());
    EXPECT_EQ(boxes.Count(), 1u);  // the upload's alone
    dialog->DestroyWindow();
}

// The copy runs in a folder of its own with the demo station and a live reading every 1.5 s.
TEST(StationMenusDuringAGapRead, AreGreyedWhileTheStationIsReadAndEnabledWhenTheReadEnds)
{
    const std::wstring folder = FreshTempFolder(L"orvelle_gap_menus_");
    ::SetEnvironmentVariableW(L"USB_EMULATOR", L"demo");
    ::SetEnvironmentVariableW(L"ORVELLE_TEST_LIVE_PERIOD_MS", L"1500");
    const int code = RunCopyInFolder(folder, L"StationMenusDuringAGapReadChild.*", L"ORVELLE_GAP_MENUS_CHILD", 240);
    ::SetEnvironmentVariableW(L"USB_EMULATOR", nullptr);
    ::SetEnvironmentVariableW(L"ORVELLE_TEST_LIVE_PERIOD_MS", nullptr);
    EXPECT_EQ(code, 0) << "the checks failed in the started copy (its output is above)";
    RemoveTree(folder);
}
