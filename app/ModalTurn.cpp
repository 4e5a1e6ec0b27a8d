// The turn of the program's modal windows, on the window's thread.
#include "app/ModalTurn.h"

void CModalTurn::OpenWaiting()
{
    while (!m_menuOpen && !m_waiting.empty()) {
        const std::function<void()> open = std::move(m_waiting.front());
        m_waiting.pop_front();
        open();
    }
    m_changed();
}
