// The station emulated from an image file for the commands that upload settings: the command
// reads the station, its dialog opens, a script acts as the user, and the frames the emulated
// station received (USB_EMULATOR_LOG) and its memory image afterwards are looked at.
#pragma once
#include "app/OrvelleDlg.h"
#include "app/SettingsFiles.h"
#include "platform/ui/UiMessageBox.h"
#include "platform/usb/StationImage.h"
#include "station/SystemKV318.h"
#include "station/UsbApi.h"
#include "station/UsbLink.h"
#include "tests/support/DialogAnswer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace station_fixture {

namespace si = stationimage;

// Control ids for the commands and fields that the settings tests drive.
constexpr int UPLOAD_INTERVAL = 1438, UPLOAD_ALTITUDE = 1138, UPLOAD_ALARMS = 1209;
constexpr int ALTITUDE_EDIT = 1135, ALTITUDE_CURRENT = 1137;

// Builds a path in the user's temp folder that carries the process id, so test processes running
// side by side never share files. An empty name gives the prefix itself, ending in "_", and SetUp
// uses that as the install folder, so a file name appended to it lands beside the image and the
// log.
inline std::wstring TempPath(const std::wstring& name)
{
    wchar_t folder[MAX_PATH];
    ::GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + L"orvelle_commands_" + std::to_wstring(::GetCurrentProcessId()) + L"_" + name;
}

// "AE 5A 00 00 2C ..." for a write frame of the address with these first data bytes (the rest of
// the 32 zero), checksum included.
inline std::string WriteFrameText(uint32_t address, const std::vector<uint8_t>& data)
{
    // Frame layout: the byte 0xAE, then the address as three bytes low first (0x012345 gives 45 23
    // 01), then 32 data bytes. Data shorter than 32 is padded with zeros, and any data past 32
    // bytes is ignored.
    std::vector<uint8_t> frame = {0xAE, static_cast<uint8_t>(address & 0xFF), static_cast<uint8_t>(address >> 8 & 0xFF),
                                  static_cast<uint8_t>(address >> 16 & 0xFF)};
    for (int i = 0; i < 32; ++i)
        frame.push_back(i < static_cast<int>(data.size()) ? data[i] : 0);
    // The checksum is the XOR of all 36 bytes before it, the 0xAE included. Address 0 with no data
    // gives "AE 00 ... 00 AE", 37 bytes in all.
    uint8_t x = 0;
    for (uint8_t b : frame)
        x ^= b;
    frame.push_back(x);
    std::string text;
    // Room for two hex digits and the terminator.
    char hex[4];
    for (uint8_t b : frame) {
        std::snprintf(hex, sizeof hex, "%02X", b);
        // Bytes are joined by single spaces, with none before the first or after the last.
        text += (text.empty() ? "" : " ") + std::string(hex);
    }
    return text;
}

// An upload's outcome into *outcome: -1 until it comes, then 1 for a success and 0 for a failure.
template <class T>
UploadDone<T> OutcomeInto(int* outcome)
{
    *outcome = -1;
    // Only the written flag is recorded. The held setting handed back with the outcome is ignored.
    return [outcome](bool written, const HeldSetting<T>&) { *outcome = written ? 1 : 0; };
}

// A menu command as the menu sends it.
inline void Command(COrvelleDlg& dialog, UINT id)
{
    LRESULT result = 0;
    // DispatchMessageMap reports whether the message map handled the command. Streaming the id
    // makes a failure name the command.
    EXPECT_TRUE(dialog.DispatchMessageMap(WM_COMMAND, id, 0, &result)) << id;
}

inline CString Text(CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}

// Fixture for the command tests. SetUp keeps the global USB handle and the reply timeout, and
// TearDown puts both back and deletes the image, the log and the files the dialog writes into the
// temp install folder. A test calls Serve before sending a command so that an emulated station is
// open.
class StationCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_imagePath = TempPath(L"image.bin");
        m_logPath = TempPath(L"frames.log");
        m_savedHandle = g_usbDevice.m_handle;
        // Sets the reply timeout to 300 for the test and keeps the old value for TearDown.
        m_savedTimeout = SetReplyTimeoutForTesting(300);
        m_dialog = std::make_unique<COrvelleDlg>();
        m_dialog->m_installFolder = TempPath(L"");
    }

    void TearDown() override
    {
        USBEmulatorControl("log");
        USBEmulatorControl("reset");
        g_usbDevice.m_handle = m_savedHandle;
        SetReplyTimeoutForTesting(m_savedTimeout);
        ::SetEnvironmentVariableW(L"USB_EMULATOR", nullptr);
        ::SetEnvironmentVariableW(L"USB_EMULATOR_LOG", nullptr);
        ::DeleteFileW(m_imagePath.c_str());
        ::DeleteFileW(m_logPath.c_str());
        ::DeleteFileW((m_dialog->m_installFolder + settings::LOCATION_FILE).c_str());
        ::DeleteFileW((m_dialog->m_installFolder + settings::RAIN_RESET_FILE).c_str());
        ::DeleteFileW(m_dialog->PassRainDataPath().c_str());
    }

    // Station memory with known settings: 8K memory code, altitude -100, set alarms and clock, and
    // city code 4 in the second location. FixAllChecksums runs after every setter, so the
    // checksums cover the values set above it.
    static si::Image Fixture()
    {
        si::Image image = si::MakeEmptyImage();
        si::SetMemoryInfo(image, si::SIZE_CODE_8K, 3, 5);
        si::SetAltitude(image, -100);
        si::AlarmSetting alarms;
        alarms.temperatureUpper = 30.5;
        alarms.temperatureLower = -5.3;
        alarms.rainUpper = 50;
        alarms.windUpper = 20;
        alarms.gustUpper = 40;
        alarms.weekdayHour = 6;
        alarms.singleHour = 18;
        alarms.period = 2;
        alarms.duration = 3;
        si::SetAlarms(image, alarms);
        si::SetClock(image, {2024, 3, 7, 9, 5}, 0, true, false);
        si::LocationSetting second;
        second.cityCode = 4;
        si::SetLocation(image, 1, second);
        si::FixAllChecksums(image);
        return image;
    }

    // Keeps the served image for Before, writes it to the image file, points the emulator
    // variables at the image and log paths, and then opens the device. An ASSERT here returns only
    // from Serve, so the calling test goes on unless it checks for a fatal failure.
    void Serve(const si::Image& image)
    {
        m_before = image;
        ASSERT_TRUE(si::WriteImageFile(m_imagePath, image, nullptr));
        ::SetEnvironmentVariableW(L"USB_EMULATOR", m_imagePath.c_str());
        ::SetEnvironmentVariableW(L"USB_EMULATOR_LOG", m_logPath.c_str());
        g_usbDevice.m_handle = UsbOpen(g_usbDevice.m_handle, STATION_VENDOR_ID, STATION_PRODUCT_ID, 0x2000, 0x2000, 0);
        ASSERT_NE(g_usbDevice.m_handle, 0);
    }

    // The frames the station received, reads ("AF ...") or writes ("AE ...").
    std::vector<std::string> Frames(const char* kind) const
    {
        // The two characters of kind are compared with the start of each log line, and trailing
        // CR, LF and spaces are cut. A line "AE 5A ...\r" is kept without its "\r".
        std::vector<std::string> frames;
        settings::Bytes bytes;
        settings::ReadFileBytes(m_logPath, &bytes);
        std::istringstream log(std::string(bytes.begin(), bytes.end()));
        for (std::string line; std::getline(log, line);)
            if (line.compare(0, 2, kind) == 0)
                frames.push_back(line.substr(0, line.find_last_not_of("\r\n ") + 1));
        return frames;
    }

    // The image file as the emulator left it after the commands. Its live blocks and the hasLive
    // flag are read and dropped.
    si::Image ImageNow() const
    {
        si::Image image;
        si::LiveBlocks live;
        bool hasLive = false;
        EXPECT_TRUE(si::ReadImageFile(m_imagePath, image, live, &hasLive));
        return image;
    }

    // count bytes from offset first of the image as served, for comparing against ImageNow or
    // building an expected frame. first+count must stay within the image.
    std::vector<uint8_t> Before(uint32_t first, int count) const
    {
        return std::vector<uint8_t>(m_before.begin() + first, m_before.begin() + first + count);
    }

    std::wstring m_imagePath, m_logPath;
    si::Image m_before;
    std::unique_ptr<COrvelleDlg> m_dialog;
    int m_savedHandle = 0;
    int m_savedTimeout = 0;
};

}  // namespace station_fixture
