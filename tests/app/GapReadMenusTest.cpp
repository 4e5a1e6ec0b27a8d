// Records that fell due while the computer slept are read from the station on a worker; meanwhile
// the station menus are greyed, as during the download, so that no upload runs beside the read on
// the shared link. Before that, the program's modal windows that wait for the station's answers come
// one at a time. The main dialog runs in a copy of this test program started from a folder of its
// own, against the emulated demo station, whose clock the test moves on.
#include "app/OrvelleDlg.h"
#include "app/StationRequests.h"
#include "platform/usb/USB.h"
#include "tests/app/OwnFolderRun.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/MessagePump.h"
#include "tests/support/SystemDialogAnswers.h"
#include "texts/TextTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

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

// The rain since the reset (the 26th field) of the last `count` lines of a record file.
std::vector<double> LastRainCounts(const std::wstring& path, size_t count)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    std::vector<double> rain;
    const std::regex field("^(?:[^,]*,){25}([^,]*)");
    std::smatch found;
    for (std::string line; std::getline(in, line);)
        rain.push_back(std::regex_search(line, found, field) ? std::atof(found[1].str().c_str()) : -1);
    return std::vector<double>(rain.end() - std::min(count, rain.size()), rain.end());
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
    auto greyed = [&](UINT command) {
        return (::GetMenuState(::GetMenu(dialog->m_hWnd), command, MF_BYCOMMAND) & MF_GRAYED) != 0;
    };
    EXPECT_FALSE(greyed(ID_SETTING_ALARM));
    const int downloaded = LineCount(csv);
    // The station's rain counter reads 1,000 from its next record on.
    USBEmulatorControl("rain-counter 1000");
    USBEmulatorControl("advance 5");

    // The window's thread asks the station's owner and goes on: with the station's next answer
    // late, the About box is not there when its command returns. Meanwhile the commands that open a
    // modal window are greyed (Close and the help pages are not) and refused, and the answer that
    // comes while a menu is open waits for it to close. The altitude dialog asked then opens, and
    // its upload's outcome comes once the station has answered, after the dialog is closed.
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
        auto send = [&](UINT message, WPARAM command) { ::SendMessageW(dialog->m_hWnd, message, command, 0); };
        ASSERT_EQ(USBEmulatorControl("slow 1500 1"), 0);
        send(WM_COMMAND, ID_HELP_ABOUT);
        EXPECT_TRUE(answer.Opened().empty()) << "the window's thread waited for the station";
        for (UINT command : {ID_FILE_SAVE_AS, ID_RECORD_INTERVAL, ID_SETTING_ALTITUDE, ID_HELP_ABOUT})
            EXPECT_TRUE(greyed(command)) << command;
        EXPECT_FALSE(greyed(ID_FILE_CLOSE) || greyed(ID_HELP_CONTENTS));
        send(WM_COMMAND, ID_SETTING_ALTITUDE);
        send(WM_ENTERMENULOOP, FALSE);
        EXPECT_TRUE(PumpUntil([&] { return !station_requests::Waiting(dialog->m_hWnd); }, 30000));
        EXPECT_TRUE(answer.Opened().empty()) << "a window opened under the menu";
        send(WM_EXITMENULOOP, FALSE);
        EXPECT_TRUE(PumpUntil([&] { return !answer.Opened().empty() && !greyed(ID_SETTING_ALTITUDE); }, 30000));
        EXPECT_EQ(answer.Opened(), std::vector<UINT>{IDD_ABOUTBOX}) << "two windows for two commands";
        send(WM_COMMAND, ID_SETTING_ALTITUDE);
        EXPECT_TRUE(PumpUntil([&] { return answer.Opened().size() == 2 && boxes.Count() == 1; }, 30000));
        EXPECT_EQ(boxesAtUpload, 0u) << "the upload waited for the station";
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, L"Upload success");
    }

    // Half an hour at once: six records are read slot by slot, slowly (5 counts of rain, the counter
    // back to 0, 30 counts more). The menu of a language chosen meanwhile (its dialog opened before
    // the read began) keeps the station commands greyed.
    USBEmulatorControl("slow 150");
    for (const char* step :
         {"rain-counter 1005", "advance 10", "rain-counter 0", "advance 10", "rain-counter 30", "advance 10"})
        USBEmulatorControl(step);
    bool greyedWhileReading = false, languageChanged = false, greyedAtTheChange = false;
    ui::ScopedDialogAnswer languages;
    languages.Add(IDD_LANGUAGE, [&](CDialog& box) {
        greyedAtTheChange = greyed(ID_SETTING_ALARM);
        ui::ClickButton(box, 1441);  // Francais
        ui::ClickButton(box, IDOK);
    });
    languages.Add(IDD_LANGUAGE, [](CDialog& box) {
        ui::ClickButton(box, 1439);  // English again
        ui::ClickButton(box, IDOK);
    });
    EXPECT_TRUE(PumpUntil(
        [&] {
            greyedWhileReading = greyedWhileReading || greyed(ID_SETTING_ALARM);
            if (greyedWhileReading && !languageChanged) {
                languageChanged = true;
                ::SendMessageW(dialog->m_hWnd, WM_COMMAND, ID_SETTING_LANGUAGE, 0);
                EXPECT_EQ(greyed(ID_SETTING_ALARM), greyedAtTheChange) << "a new language's menu gave them back";
            }
            return LineCount(csv) >= downloaded + 6;
        },
        60000));
    EXPECT_TRUE(greyedWhileReading) << "an upload could run beside the read";
    // Each record carries the rain since the reset rising by what fell.
    const std::vector<double> rain = LastRainCounts(csv, 6);
    const double sinceTheReset = rain[0] + RainCountsToMm(30);
    for (size_t i = 1; i < rain.size(); ++i)
        EXPECT_NEAR(rain[i], i < 4 ? rain[0] : sinceTheReset, 0.1) << "record " << i;
    EXPECT_TRUE(greyedAtTheChange);
    EXPECT_FALSE(greyed(ID_SETTING_ALARM)) << "the menus stayed greyed after the read";
    ::SendMessageW(dialog->m_hWnd, WM_COMMAND, ID_SETTING_LANGUAGE, 0);
    EXPECT_EQ(dialog->m_language, LANGUAGE_ENGLISH);

    // A night: the whole history is read again; the menus are greyed from the moment it starts, and
    // the bar and the status show that read's progress from 0, never more than the read has done
    // and never the countdown. The rain counter went back to 10 at its start and rose no more: the
    // records, the main window's figure and the count kept for the next start count nothing more.
    USBEmulatorControl("reset");
    USBEmulatorControl("rain-counter 10");
    USBEmulatorControl("advance 300");
    bool reading = false, enabledWhileReading = false, countdownWhileReading = false;
    int barAhead = -1;
    EXPECT_TRUE(PumpUntil(
        [&] {
            if (dialog->m_downloading) {
                reading = true;
                enabledWhileReading = enabledWhileReading || !greyed(ID_SETTING_ALARM);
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
    for (double night : LastRainCounts(csv, 60))
        EXPECT_NEAR(night, sinceTheReset, 0.1);
    wchar_t shown[64] = {};
    ::GetDlgItemTextW(dialog->m_hWnd, IDC_RAIN_TOTAL, shown, 64);
    EXPECT_NEAR(std::wcstod(shown, nullptr), sinceTheReset, 0.1) << "shown since the reset";
    std::ifstream kept(dialog->RainTakenPath().c_str(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), RainBaseBytes(dialog->m_rainTaken));
    EXPECT_FALSE(greyed(ID_SETTING_ALARM));
    EXPECT_EQ(boxes.Count(), 1u);  // the upload's alone

    // The station unplugged during an upload: its outcome is told in its dialog, and the connect
    // prompt, which ends the program, only once the dialog has closed.
    {
        ui::ScopedDialogAnswer answer;
        std::vector<std::wstring> toldInTheDialog;
        answer.Add(IDD_ALTITUDE, [&](CDialog& d) {
            ui::TypeText(d, 1135, L"130");
            USBEmulatorControl("unplug");
            EXPECT_TRUE(ui::ClickButton(d, 1138));
            EXPECT_TRUE(PumpUntil([&] { return dialog->m_deviceGoneShown && boxes.Count() == 2; }, 20000));
            for (const auto& box : boxes.Boxes())
                toldInTheDialog.push_back(box.text.str());
            ui::ClickButton(d, IDOK);
        });
        ::SendMessageW(dialog->m_hWnd, WM_COMMAND, ID_SETTING_ALTITUDE, 0);
        EXPECT_TRUE(PumpUntil([&] { return boxes.Count() == 3; }, 20000));
        EXPECT_EQ(toldInTheDialog, (std::vector<std::wstring>{L"Upload success", L"Upload failure"}));
        ASSERT_EQ(boxes.Count(), 3u);
        EXPECT_EQ(boxes.Boxes()[2].text, TextAt(g_connectPromptTexts, 0, LANGUAGE_ENGLISH));
    }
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
