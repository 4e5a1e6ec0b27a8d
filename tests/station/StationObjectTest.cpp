// The station object as the program's start-up leaves it, its narrow text getters, and the
// requests its owner's thread runs for threads that must not wait.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "station/DataDecode.h"
#include "station/SystemKV318.h"
#include "station/UsbLink.h"
#include "tests/station/FakeStation.h"

// A tick of the live timer (station/SystemKV318.cpp): it asks the owner's thread for a live read.
VOID CALLBACK LiveTimerProc(HWND, UINT, UINT_PTR, DWORD);

TEST(StationObject, OpenedTheDeviceWhileTheGlobalsWereBuilt)
{
    // The test run starts with USB_EMULATOR=demo, so the station object's constructor, which ran
    // before main, found a station.
    wchar_t emulator[16] = {};
    if (GetEnvironmentVariableW(L"USB_EMULATOR", emulator, 16) == 0 || std::wstring(emulator) != L"demo")
        GTEST_SKIP() << "run without USB_EMULATOR=demo";
    EXPECT_NE(g_usbDevice.m_handle, 0);
    EXPECT_TRUE(g_systemKV318.DevicePresent());
    EXPECT_EQ(g_systemKV318.ImageCopy().size(), static_cast<size_t>(STATION_IMAGE_SIZE));
    EXPECT_EQ(g_dataDecode.m_addressTable.size(), static_cast<size_t>(STATION_IMAGE_SIZE));
    EXPECT_EQ(g_systemKV318.ReadMemorySize(), 0x20000);
}

TEST(StationObject, TextGettersGiveBoundedCopies)
{
    const std::wstring savedLine = g_dataDecode.m_latestRecordLine;
    g_dataDecode.m_latestRecordLine = std::wstring(STATION_TEXT_LIMIT + 50, L'7');
    const std::string line = g_systemKV318.GetLatestRecordLineStr();
    EXPECT_EQ(line.size(), static_cast<size_t>(STATION_TEXT_LIMIT));

    g_dataDecode.m_latestRecordLine = L"2024,5,3,1,14,5,24.55";
    EXPECT_EQ(g_systemKV318.GetLatestRecordLineStr(), "2024,5,3,1,14,5,24.55");
    EXPECT_EQ(g_systemKV318.GetBcdValueStr(99), "");
    g_dataDecode.m_latestRecordLine = savedLine;
}

// Requests run on the owner's thread, one after the other in the order asked; each answer goes to
// its carrier, which takes it to the thread that asked; the asking thread never runs the work.
TEST(StationObject, OwnerRunsRequestsInTurnAndCarriesTheirAnswers)
{
    std::vector<int> order;
    std::vector<DWORD> workThreads;
    HANDLE answered = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    int answers = 0;
    for (int request = 0; request < 3; ++request) {
        g_systemKV318.Ask(
            [request, &order, &workThreads] {
                order.push_back(request);
                workThreads.push_back(GetCurrentThreadId());
                EXPECT_TRUE(g_systemKV318.OnOwnerThread());
            },
            [&answers, answered] {
                if (++answers == 3)
                    SetEvent(answered);
            },
            [](StationTask* answer) {
                (*answer)();
                delete answer;
                return true;
            });
    }
    ASSERT_EQ(WaitForSingleObject(answered, 10000), WAIT_OBJECT_0);
    CloseHandle(answered);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_NE(workThreads[0], GetCurrentThreadId());
    EXPECT_EQ(workThreads[1], workThreads[0]);
    EXPECT_FALSE(g_systemKV318.OnOwnerThread());
}

// The program closes while the station owes answers: EndWork stops the request in progress and the
// worker at once, drops the requests still waiting (a timed live read among them), and a read it
// stopped copies nothing; then the station takes requests again, the live timer's too.
TEST(StationObject, EndWorkStopsTheRequestAndTheWorkersAndTheStationGoesOnAfter)
{
    FakeStation fake;
    fake.Install();
    fake.repeatFault = FakeStation::Reply::None;   // a silent station
    const int savedTimeout = SetReplyTimeoutForTesting(REPLY_TIMEOUT_MS);
    std::vector<bool> read;
    std::vector<uint8_t> image(1, 0xEE);
    std::atomic<bool> waitingRan{false};
    std::vector<std::wstring> lines;
    g_systemKV318.Ask([&] { read = g_systemKV318.ReadRangesWithImage({{0, 32}, {64, 96}}, &image); });
    for (const ULONGLONG asked = GetTickCount64(); fake.FrameCount() == 0 && GetTickCount64() - asked < 5000;)
        Sleep(10);
    // Behind it, a request in the queue and a worker (which waits for its turn at the station).
    g_systemKV318.Ask([&] { waitingRan = true; });
    LiveTimerProc(nullptr, WM_TIMER, 0, 0);
    StationWorker worker = g_systemKV318.StartWorker([&] { g_systemKV318.ReadRecentHistoryRecords(3, 2024, &lines); });
    const ULONGLONG ending = GetTickCount64();
    g_systemKV318.EndWork();
    EXPECT_LT(GetTickCount64() - ending, 1000u) << "the station's replies were waited out";
    EXPECT_EQ(read, (std::vector<bool>{false, false}));
    EXPECT_TRUE(image.empty()) << "a stopped read copied the image";
    EXPECT_FALSE(waitingRan);
    EXPECT_TRUE(lines.empty());
    g_systemKV318.EndWorker(worker);   // ended already

    fake.repeatFault = FakeStation::Reply::Normal;
    g_systemKV318.Ask([&] { waitingRan = g_systemKV318.ReadRangeWithImage(0, 32, &image); });
    for (const ULONGLONG asked = GetTickCount64(); !waitingRan && GetTickCount64() - asked < 10000;)
        Sleep(10);
    EXPECT_TRUE(waitingRan) << "the station took no request after EndWork";
    EXPECT_EQ(image.size(), static_cast<size_t>(STATION_IMAGE_SIZE));
    auto liveReads = [&] {
        const std::vector<int> addresses = fake.ReadAddresses();
        return std::count(addresses.begin(), addresses.end(), LIVE_STAMP_ADDRESS);
    };
    const auto liveReadsBefore = liveReads();
    LiveTimerProc(nullptr, WM_TIMER, 0, 0);
    for (const ULONGLONG asked = GetTickCount64(); liveReads() == liveReadsBefore && GetTickCount64() - asked < 10000;)
        Sleep(10);
    EXPECT_GT(liveReads(), liveReadsBefore) << "a live read dropped by EndWork kept the timer's later reads back";
    SetReplyTimeoutForTesting(savedTimeout);
}
