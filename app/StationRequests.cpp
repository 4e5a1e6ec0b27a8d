// Requests of the window's thread to the station's owner, and their answers.
#include "app/StationRequests.h"

#include "station/SystemKV318.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace station_requests {

namespace {

// By window: answers asked for that have neither run nor been dropped. Never destroyed: the owner's
// thread may drop an answer while the program's globals go.
struct Due {
    std::mutex lock;
    std::map<HWND, int> answers;
};
Due& Answers()
{
    static Due* due = new Due;
    return *due;
}

void CountDue(HWND window, int change)
{
    Due& due = Answers();
    std::lock_guard<std::mutex> hold(due.lock);
    if ((due.answers[window] += change) <= 0)
        due.answers.erase(window);
}

// Runs `work` on the owner's thread (at once when this is the owner's thread) and returns when it
// has run.
void RunOnOwner(const StationTask& work)
{
    if (g_systemKV318.OnOwnerThread()) {
        work();
        return;
    }
    const HANDLE done = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    g_systemKV318.Ask(work, [done] { ::SetEvent(done); }, [](StationTask* answer) {
        (*answer)();
        return false;
    });
    ::WaitForSingleObject(done, INFINITE);
    ::CloseHandle(done);
}

}  // namespace

void Ask(HWND window, StationTask work, StationTask answer)
{
    if (window == nullptr || !::IsWindow(window)) {
        RunOnOwner(work);
        answer();
        return;
    }
    CountDue(window, 1);
    g_systemKV318.Ask(std::move(work),
                      [window, answer = std::move(answer)] {
                          CountDue(window, -1);
                          answer();
                      },
                      [window](StationTask* task) {
                          if (::PostMessageW(window, WM_STATION_ANSWER, 0, reinterpret_cast<LPARAM>(task)))
                              return true;
                          CountDue(window, -1);
                          return false;
                      });
}

bool Waiting(HWND window)
{
    Due& due = Answers();
    std::lock_guard<std::mutex> hold(due.lock);
    return due.answers.count(window) != 0;
}

void RunAnswer(LPARAM answer)
{
    std::unique_ptr<StationTask> task(reinterpret_cast<StationTask*>(answer));
    if (task && *task)
        (*task)();
}

void DropAnswers(HWND window)
{
    MSG posted;
    while (::PeekMessageW(&posted, window, WM_STATION_ANSWER, WM_STATION_ANSWER, PM_REMOVE))
        delete reinterpret_cast<StationTask*>(posted.lParam);
    Due& due = Answers();
    std::lock_guard<std::mutex> hold(due.lock);
    due.answers.erase(window);
}

}  // namespace station_requests
