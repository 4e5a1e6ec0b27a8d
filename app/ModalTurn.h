// One modal window of the program at a time. A station answer that opens one (a settings dialog,
// the About box, an upload's "Upload success" or "Upload failure" box) is due from its ask until
// its window has opened; while one is due, the main window greys and refuses the commands that
// open a modal window. An answer that comes while a menu of the window is open waits until the
// menu has closed, so that no window opens under a menu.
#pragma once
#include "app/StationRequests.h"

#include <deque>
#include <functional>
#include <utility>

class CModalTurn {
public:
    // `changed` runs on the window's thread whenever a window asked for has opened and closed (or
    // come to nothing), and whenever one is asked for: the window greys or enables its commands.
    explicit CModalTurn(std::function<void()> changed) : m_changed(std::move(changed)) {}

    // `read` runs on the station owner's thread; `open` gets what it returned on the window's
    // thread, once no menu is open, and opens the window.
    template <class Read, class Open>
    void AskFor(HWND window, Read read, Open open)
    {
        ++m_asked;
        m_changed();
        station_requests::AskFor(window, std::move(read), [this, open = std::move(open)](const auto& result) {
            --m_asked;
            m_waiting.push_back([open, result] { open(result); });
            OpenWaiting();
        });
    }
    // A menu of the window has opened or closed; after the close the caller lets OpenWaiting run
    // once the menu has gone (a posted message).
    void SetMenuOpen(bool open) { m_menuOpen = open; }
    bool MenuOpen() const { return m_menuOpen; }
    // Opens, in turn, the windows whose answers came, unless a menu is open.
    void OpenWaiting();
    // A window asked for has not opened yet.
    bool Due() const { return m_asked > 0 || !m_waiting.empty(); }

private:
    std::function<void()> m_changed;
    int m_asked = 0;
    bool m_menuOpen = false;
    std::deque<std::function<void()>> m_waiting;
};
