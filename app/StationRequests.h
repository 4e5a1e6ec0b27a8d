// How the window's thread asks the station's owner (station/StationOwner.h): the owner's thread
// runs the request, and its answer comes back to the window as a message. The window's thread
// never sends a command itself nor waits for a reply.
#pragma once
#include "station/StationOwner.h"

#include <windows.h>

#include <memory>
#include <utility>

// Posted to a window with an answer of the station's owner. wParam: 0; lParam: the StationTask*,
// run and deleted by RunAnswer (or deleted unrun by DropAnswers).
constexpr UINT WM_STATION_ANSWER = WM_APP + 0x175;

namespace station_requests {

// `work` runs on the owner's thread; `answer` then runs on the window's thread (WM_STATION_ANSWER).
// Without a window to post to (a window not yet made), the caller's thread waits for the work and
// runs the answer itself.
void Ask(HWND window, StationTask work, StationTask answer);
// Some answer the window asked for has not run yet: a poll or a message box waits for a later tick
// instead of starting before it.
bool Waiting(HWND window);
// `read` (an owner's half: a function of station/ bound to its values) runs on the owner's thread;
// what it returns is handed to `show` on the window's thread.
template <class Read, class Show>
void AskFor(HWND window, Read read, Show show)
{
    auto result = std::make_shared<decltype(read())>();
    Ask(window, [result, read = std::move(read)] { *result = read(); },
        [result, show = std::move(show)] { show(*result); });
}
// Runs and deletes the answer a WM_STATION_ANSWER carried.
void RunAnswer(LPARAM answer);
// The window goes, and the station's work has ended: the answers posted to it are deleted unrun,
// and none counts as due any more.
void DropAnswers(HWND window);

}  // namespace station_requests
