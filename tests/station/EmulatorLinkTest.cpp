// The link through USB.dll's station emulator serving an image file: whole-memory read, faults
// injected by the emulator, a settings write, the newest record of a wrapped ring, the live file.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/usb/StationImage.h"
#include "station/DataDecode.h"
#include "station/SystemKV318.h"
#include "station/UsbApi.h"
#include "station/UsbLink.h"
#include "tests/station/TestFiles.h"

namespace {

namespace si = stationimage;


// Clock source handed to SetLiveClockForTesting in the live-file test, so the first line of the
// live file is fixed: year 2024, month 3, day 7, 9:05 gives "2024,3,7,9:05".
LiveClock FixedClock() { return {2024, 3, 7, 9, 5}; }

// Each test serves an image file through the emulator with Serve. SetUp saves the global link
// state (USB override, handle, memory size, decoder bound, reply timeout), and TearDown puts all
// of it back so the globals do not leak into later tests.
class EmulatorLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        imagePath = TempFilePath("emulator_image.bin");
        logPath = TempFilePath("emulator_frames.log");
        livePath = TempFilePath("emulator_record_2min.csv");
        // Installs nullptr as the USB function override and keeps the one it replaces, which
        // TearDown restores.
        previousOverride = SetUsbFunctionsForTesting(nullptr);
        savedHandle = g_usbDevice.m_handle;
        savedMemorySize = g_systemKV318.m_memorySize;
        savedBound = g_dataDecode.m_stationMemorySize;
        // A 200 ms reply timeout keeps the short-reply and no-reply faults, which end in
        // "Timeout!", quick.
        previousTimeout = SetReplyTimeoutForTesting(200);
        // The abort flag and error text start cleared, so each check of them sees only this test's
        // outcome.
        g_abortFlag = 0;
        SetLastErrorText("");
    }

    void TearDown() override
    {
        // The live timer is killed before the rest of the state is restored, and its id is zeroed
        // so a later test does not see a stale timer.
        if (g_liveTimerId != 0) {
            KillTimer(nullptr, g_liveTimerId);
            g_liveTimerId = 0;
        }
        USBEmulatorControl("log");
        USBEmulatorControl("reset");
        g_usbDevice.m_handle = savedHandle;
        SetUsbFunctionsForTesting(previousOverride);
        SetReplyTimeoutForTesting(previousTimeout);
        g_systemKV318.m_memorySize = savedMemorySize;
        g_dataDecode.m_stationMemorySize = savedBound;
        g_abortFlag = 0;
        // Serve sets these two variables before UsbOpen; clearing them keeps this test's image and
        // frame log from outlasting it.
        SetEnvironmentVariableW(L"USB_EMULATOR", nullptr);
        SetEnvironmentVariableW(L"USB_EMULATOR_LOG", nullptr);
        DeleteFileA(imagePath.c_str());
        DeleteFileA(logPath.c_str());
        DeleteFileA(livePath.c_str());
    }

    // Serves the image (and live blocks) through a freshly opened emulator.
    void Serve(const si::Image& image, const si::LiveBlocks* live = nullptr)
    {
        // The image file is written before the variables point at it and before the device is
        // opened.
        ASSERT_TRUE(si::WriteImageFile(Wide(imagePath), image, live));
        SetEnvironmentVariableW(L"USB_EMULATOR", Wide(imagePath).c_str());
        SetEnvironmentVariableW(L"USB_EMULATOR_LOG", Wide(logPath).c_str());
        g_usbDevice.m_handle = UsbOpen(g_usbDevice.m_handle, STATION_VENDOR_ID, STATION_PRODUCT_ID, 0x2000, 0x2000, 0);
        // A handle of 0 is a device that is not there, so the open must give a nonzero one.
        ASSERT_NE(g_usbDevice.m_handle, 0);
    }

    // Three records sit in slots 0 to 2, stamped 10:00, 10:05 and 10:10 on 1 March 2024; the
    // history pointer read back from this image is 257 + 38 * 3 = 371.
    static si::Image EightKilobyteImage()
    {
        si::Image image = si::MakeEmptyImage();
        si::SetMemoryInfo(image, si::SIZE_CODE_8K, 3, 1);
        si::WeatherReading r = si::TypicalReading();
        for (int slot = 0; slot < 3; ++slot) {
            r.time = {2024, 3, 1, 10, 5 * slot};
            si::WriteHistoryRecord(image, slot, r);
        }
        si::SetAltitude(image, 321);
        // Checksums are fixed last, after every write that changes the bytes they cover.
        si::FixAllChecksums(image);
        return image;
    }

    // Frames the emulator has received, for example 1 + 256 for a whole read of 8 KB.
    int Frames() { return USBEmulatorControl("frames"); }
    std::string ErrorText() const { return g_lastErrorText; }

    // The saved values below are the ones TearDown restores.
    std::string imagePath, logPath, livePath;
    const UsbFunctions* previousOverride = nullptr;
    int savedHandle = 0;
    int savedMemorySize = 0;
    int savedBound = 0;
    int previousTimeout = 0;
};

} // namespace

// A history read with its dump on one thread while another reads the station's extremes and
// location as fast as it can, as a window refreshing its values would: nothing faults, every dump
// holds the whole history, and every value read is the station's.
TEST_F(EmulatorLink, HistoryReadBesideRefreshesKeepsEveryValue)
{
    si::Image image = EightKilobyteImage();
    // The memory info is set again on top of the 8 KB image, now with 200 as its second value.
    si::SetMemoryInfo(image, si::SIZE_CODE_8K, 200, 1);
    si::WeatherReading r = si::TypicalReading();
    r.time = {2024, 3, 1, 10, 0};
    si::WriteRecordSeries(image, 199, 200, r, 5, 1);
    si::MinMaxSetting extremes;
    extremes.rainCounts = {12, 345, 678};
    si::SetMinMax(image, extremes);
    si::FixAllChecksums(image);
    Serve(image);
    const std::string dumpPath = TempFilePath("emulator_all_weather.csv");
    // Only the dump past its first line is compared between dumps.
    auto dumpBody = [&] { return ReadWholeFile(dumpPath).substr(ReadLine(dumpPath, 0).size()); };
    // Reading the extremes formats value 176 through this callback; the text is compared across
    // threads.
    auto rainText = [](const CDataDecode& decoder) { return decoder.GetValue176Text(); };
    // The reference dump and rain text are taken before the second thread starts, so they are
    // single-threaded values.
    ASSERT_TRUE(g_systemKV318.ReadWholeMemory());
    ASSERT_TRUE(g_systemKV318.WriteMemoryDump(Wide(dumpPath)));
    const std::string body = dumpBody();
    std::wstring rain;
    ASSERT_TRUE(g_systemKV318.ReadExtremes(rainText, &rain));

    // The last read goes at a real link's pace until three refreshes have gone between its blocks:
    // the refreshing thread itself ends the slow pace then, however long it took to get its turns.
    std::atomic<bool> reading{true}, slowReadGoesOn{false};
    // wrong counts refreshes that failed or returned other values; besideTheSlowRead counts
    // refreshes that began and ended while the real-speed read was running.
    std::atomic<int> refreshes{0}, wrong{0}, besideTheSlowRead{0};
    std::thread refresher([&] {
        while (reading) {
            // The flag is sampled before the refresh and checked again after it, so a refresh is
            // counted only if it ran while the slow read was going.
            const bool during = slowReadGoesOn;
            std::wstring copied;
            std::vector<uint8_t> bytes;
            wrong += !g_systemKV318.ReadExtremes(rainText, &copied) || copied != rain;
            // Byte 254 of the returned range must be the image's byte.
            wrong += !g_systemKV318.ReadRangeWithImage(0, 44, &bytes) || bytes[254] != image[254];
            ++refreshes;
            // If the whole-memory read kept refreshes out, this count would stay below 3 and the
            // slow read would run its whole length at real speed.
            if (during && slowReadGoesOn && ++besideTheSlowRead == 3)
                USBEmulatorControl("real-speed off");
        }
    });
    // Only the fourth read, read 3, runs at real speed.
    for (int read = 0; read < 4; ++read) {
        if (read == 3) {
            ASSERT_EQ(USBEmulatorControl("real-speed on"), 0);
            slowReadGoesOn = true;
        }
        EXPECT_TRUE(g_systemKV318.ReadWholeMemory());
        // Real speed is turned off here too, so a read that ended before three refreshes does not
        // leave the emulator slow for the dump and later reads.
        slowReadGoesOn = false;
        USBEmulatorControl("real-speed off");
        EXPECT_TRUE(g_systemKV318.WriteMemoryDump(Wide(dumpPath)));
        EXPECT_TRUE(dumpBody() == body) << "dump " << read << " is not the station's history";
    }
    // The refresher is stopped and joined before its counters are checked.
    reading = false;
    refresher.join();
    EXPECT_GT(refreshes.load(), 0);
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GE(besideTheSlowRead.load(), 3) << "refreshes waited for the whole-memory read";
    DeleteFileA(dumpPath.c_str());
}

// The progress of a whole-memory read is that read's alone: from 0 at its start, moved by none of
// the live and range reads around it.
TEST_F(EmulatorLink, WholeMemoryReadTellsItsOwnProgress)
{
    Serve(EightKilobyteImage());
    ASSERT_TRUE(g_systemKV318.ReadWholeMemory());
    // 0x2000 - 32 = 8160 is the start of the last 32-byte block of 8 KB.
    EXPECT_EQ(g_systemKV318.MemoryReadProgress(), 0x2000 - 32);
    g_systemKV318.ReadLiveData();
    ASSERT_TRUE(g_systemKV318.ReadMemoryRange(0, 44));
    EXPECT_EQ(g_systemKV318.MemoryReadProgress(), 0x2000 - 32);
    ASSERT_EQ(USBEmulatorControl("after 1 unplug"), 0);
    EXPECT_FALSE(g_systemKV318.ReadWholeMemory());
    // The failed read reports 0, its own start, and not the 8160 left by the previous read.
    EXPECT_EQ(g_systemKV318.MemoryReadProgress(), 0);
}

TEST_F(EmulatorLink, WholeMemoryOfAnImageFile)
{
    const si::Image image = EightKilobyteImage();
    Serve(image);
    ASSERT_TRUE(g_systemKV318.ReadWholeMemory());
    EXPECT_EQ(g_systemKV318.m_memorySize.load(), 0x2000);
    // One frame for the memory-size register, then 256 blocks of 32 bytes = 8192.
    EXPECT_EQ(Frames(), 1 + 256);
    int differences = 0;
    for (int a = 0; a < 0x2000; ++a)
        differences += g_systemKV318.ImageByte(a) != image[a];
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(g_dataDecode.m_addressTable[90].rawByte, image[90]);
    // Read frame for 0xFC: 0xAF ^ 0xFC = 0x53 as its checksum.
    EXPECT_EQ(ReadLine(logPath, 0), "AF FC 00 00 53");
    EXPECT_EQ(ReadLine(logPath, 1), "AF 00 00 00 AF");
    // Last block 8160 = 0x1FE0, sent low byte first: E0 1F 00, checksum 0xAF ^ 0xE0 ^ 0x1F = 0x50.
    EXPECT_EQ(ReadLine(logPath, 256), "AF E0 1F 00 50");
}

// A program that closes asks a whole-memory read to stop: it ends before the next block.
TEST_F(EmulatorLink, StopRequestEndsAWholeMemoryRead)
{
    Serve(EightKilobyteImage());
    // With the flag set before the read, not even the memory size is asked for.
    g_stopMemoryRead = true;
    EXPECT_FALSE(g_systemKV318.ReadWholeMemory());
    g_stopMemoryRead = false;
    EXPECT_EQ(Frames(), 0) << "nothing is asked once the program closes";
    // Clearing the flag lets the next read succeed, so a stop does not stay in force.
    EXPECT_TRUE(g_systemKV318.ReadWholeMemory());
}

TEST_F(EmulatorLink, InjectedFaultsAreRetriedOrReported)
{
    const si::Image image = EightKilobyteImage();
    Serve(image);
    // Set by hand because no whole read ran; with a size of 0 a range read does not split blocks
    // into the decode table.
    g_systemKV318.m_memorySize = 0x2000;

    ASSERT_EQ(USBEmulatorControl("fault bad-checksum 1"), 0);
    ASSERT_TRUE(g_systemKV318.ReadMemoryRange(16, 48));
    EXPECT_EQ(ErrorText(), "USB Checksum Error!");
    // Blocks 16 and 48, plus one repeat of 16 after the bad checksum. The error text stays set
    // although the read succeeds.
    EXPECT_EQ(Frames(), 3);

    ASSERT_EQ(USBEmulatorControl("fault wrong-marker 1"), 0);
    EXPECT_EQ(g_systemKV318.ReadMemorySize(), -1);
    EXPECT_EQ(ErrorText(), "Receive Error!");
    // The register read that failed is not repeated within the call; the next call gets the size.
    EXPECT_EQ(g_systemKV318.ReadMemorySize(), 0x2000);

    // A short reply never completes: the wait times out, and its bytes are drained before the
    // block is requested again.
    ASSERT_EQ(USBEmulatorControl("fault short-reply 1"), 0);
    // Blocks at 64 and 70 are asked for; the bytes of the first, 64 to 95, are checked against the
    // image.
    ASSERT_TRUE(g_systemKV318.ReadMemoryRange(64, 70));
    EXPECT_EQ(ErrorText(), "Timeout!");
    for (int a = 64; a < 96; ++a)
        EXPECT_EQ(g_systemKV318.ImageByte(a), image[a]) << a;

    ASSERT_EQ(USBEmulatorControl("fault no-reply 1"), 0);
    EXPECT_EQ(g_systemKV318.ReadHistoryPointer(), -1);
    EXPECT_EQ(ErrorText(), "Timeout!");
    // 371, the slot after the image's three records.
    EXPECT_EQ(g_systemKV318.ReadHistoryPointer(), 257 + 38 * 3);
}

TEST_F(EmulatorLink, UnpluggedDuringAWholeMemoryRead)
{
    Serve(EightKilobyteImage());
    ASSERT_EQ(USBEmulatorControl("unplug-after 5"), 0);
    EXPECT_FALSE(g_systemKV318.ReadWholeMemory());
    EXPECT_EQ(ErrorText(), "Device disconnected!");
    EXPECT_EQ(g_abortFlag.load(), 1);
    // Five frames means nothing more was sent after the unplug.
    EXPECT_EQ(Frames(), 5);
}

TEST_F(EmulatorLink, RecordIntervalWriteIsAcknowledgedAndKeepsTheHistoryIndex)
{
    Serve(EightKilobyteImage());
    // The first byte is 5 and the other 31 are zero.
    uint8_t data[32] = {0x05};
    ASSERT_TRUE(g_systemKV318.WriteMemoryBlock(data, 32, 254));
    // Write frame: marker AE, address 254 as FE 00 00, then the first data byte 05.
    EXPECT_EQ(ReadLine(logPath, 0).substr(0, 15), "AE FE 00 00 05 ");
    g_systemKV318.m_memorySize = 0x2000;
    // Blocks 224 and 252 cover bytes 224 to 283, so byte 254 is among them.
    ASSERT_TRUE(g_systemKV318.ReadMemoryRange(224, 252));
    EXPECT_EQ(g_systemKV318.ImageByte(254), 0x05);
    EXPECT_EQ(g_systemKV318.ReadHistoryPointer(), 257 + 38 * 3);
}

TEST_F(EmulatorLink, NewestRecordOfAWrappedLargeRing)
{
    si::Image image = si::MakeEmptyImage();
    // 128 KB with a record index of 0, so the newest record is the ring's last slot.
    si::SetMemoryInfo(image, si::SIZE_CODE_128K, 0, 1);
    si::WeatherReading r = si::TypicalReading();
    r.time = {2024, 3, 3, 12, 30};
    // Slot 3441 starts at 257 + 38 * 3441 = 131015, the last whole slot below 131072.
    si::WriteHistoryRecord(image, 3441, r);
    si::FixAllChecksums(image);
    Serve(image);
    g_systemKV318.m_memorySize = 0;

    ASSERT_TRUE(g_systemKV318.ReadLatestHistoryRecord(2025));
    const si::RecordBytes record = si::EncodeHistoryRecord(r);
    for (int k = 0; k < 38; ++k)
        EXPECT_EQ(g_dataDecode.m_historyPairTable[k].rawByte, record[k]) << k;
    // 131015 = 0x1FFC7, sent as C7 FF 01; 0xAF ^ 0xC7 ^ 0xFF ^ 0x01 = 0x96.
    EXPECT_EQ(ReadLine(logPath, 2), "AF C7 FF 01 96");   // 131015
    // 131015 + 38 - 32 = 131021, so the block's last byte, 131052, is the record's last.
    EXPECT_EQ(ReadLine(logPath, 3), "AF CD FF 01 9C");   // 131021: ends with the record
}

TEST_F(EmulatorLink, LiveFileFromAKnownLiveBlock)
{
    si::LiveBlocks live;
    const uint8_t stamp[4] = {0x53, 0x01, 0x14, 0x05};   // Friday 1 March, 14:05
    const uint8_t readings[32] = {0x45, 0xA2, 0x45, 0x12, 0xC1, 0x67, 0x00, 0x82, 0xAA, 0x55, 0x40,
                                  0x80, 0xBB, 0xC0, 0x3C, 0x99, 0xE9, 0x99, 0x21, 0x00, 0x55, 0x3F,
                                  0x0A, 0x25, 0x41, 0xEE, 0x0E, 0x43, 0x01, 0xD4, 0x34, 0x12};
    std::copy(stamp, stamp + 4, live.stamp.begin());
    std::copy(readings, readings + 32, live.readings.begin());
    Serve(EightKilobyteImage(), &live);

    // The fixed clock is in place only for the start of live reading, and the previous source is
    // put back straight after.
    const LiveClockSource previousClock = SetLiveClockForTesting(&FixedClock);
    // The year on the file's second line is this live year.
    g_dataDecode.m_liveYear = 2024;
    ASSERT_TRUE(g_systemKV318.StartLiveReading(Wide(livePath)));
    SetLiveClockForTesting(previousClock);
    EXPECT_NE(g_liveTimerId, 0u);
    EXPECT_EQ(ReadWholeFile(livePath),
              "2024,3,7,9:05\r\n"
              "2024,3,1,5,14,05\r\n"
              "24.55,45,11.20,67\r\n"
              "UU,UU,-5.50,80,HH,LL\r\n"
              "99.95,99,2.10,1013.31,1,2,-12.50,MISS\r\n"
              "14.30,E,CLEAR,4660\r\n");
    // Stamp block at 0x020000, then readings at 0x020001: 0xAF ^ 0x02 = 0xAD and 0xAF ^ 0x01 ^
    // 0x02 = 0xAC.
    EXPECT_EQ(ReadLine(logPath, 0), "AF 00 00 02 AD");
    EXPECT_EQ(ReadLine(logPath, 1), "AF 01 00 02 AC");
}
