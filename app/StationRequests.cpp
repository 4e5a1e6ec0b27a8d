// Requests of the window's thread to the station's owner, and their answers.
#include "app/StationRequests.h"

#include "station/SystemKV318.h"

#include <memory>

namespace station_requests {

namespace {

int g_waits = 0;   // RunAndWait calls in progress on the window's thread

// The owner's answer signals the event that the waiting thread looks at between its messages.
struct Signal {
    HANDLE event = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ~Signal() { ::CloseHandle(event); }
};

// Dispatches this thread's posted and sent messages, timers and painting until the event is set;
// the user's input waits for the end (no command starts in the middle of another), and a WM_QUIT is
// posted again afterwards.
void DispatchUntil(HANDLE event)
{
    constexpr UINT kinds = QS_POSTMESSAGE | QS_TIMER | QS_PAINT | QS_SENDMESSAGE;
    bool quit = false;
    WPARAM quitCode = 0;
    while (::MsgWaitForMultipleObjects(1, &event, FALSE, INFINITE, kinds) != WAIT_OBJECT_0) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE | PM_QS_PAINT | PM_QS_SENDMESSAGE)) {
            if (message.message == WM_QUIT) {
                quit = true;
                quitCode = message.wParam;
                continue;
            }
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        if (::WaitForSingleObject(event, 0) == WAIT_OBJECT_0)
            break;
    }
    if (quit)
        ::PostQuitMessage(static_cast<int>(quitCode));
}

}  // namespace

void RunAndWait(const StationTask& work)
{
    if (g_systemKV318.OnOwnerThread()) {
        work();
        return;
    }
    auto signal = std::make_shared<Signal>();
    ++g_waits;
    g_systemKV318.Ask(work, [signal] { ::SetEvent(signal->event); }, [](StationTask* answer) {
        (*answer)();
        delete answer;
        return true;
    });
    DispatchUntil(signal->event);
    --g_waits;
}

void Ask(HWND window, StationTask work, StationTask answer)
{
    if (window == nullptr || !::IsWindow(window)) {
        RunAndWait(work);
        answer();
        return;
    }
    g_systemKV318.Ask(std::move(work), std::move(answer), [window](StationTask* task) {
        return ::PostMessageW(window, WM_STATION_ANSWER, 0, reinterpret_cast<LPARAM>(task)) != FALSE;
    });
}

bool Waiting() { return g_waits > 0; }

void RunAnswer(LPARAM answer)
{
    std::unique_ptr<StationTask> task(reinterpret_cast<StationTask*>(answer));
    if (task && *task)
        (*task)();
}

}  // namespace station_requests
