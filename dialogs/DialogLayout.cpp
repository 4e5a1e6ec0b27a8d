/*
 * Helpers that size, place, show and enable dialog items by id. Each helper quietly does nothing
 * when the id names no item. DisableKeepingKeys moves the focus off a control before greying it.
 * ItemBox and WindowWidthForClient convert between screen, client and outer window measures.
 */
#include "dialogs/DialogLayout.h"

// Returns the extra pixels Upload needs for languages with longer captions. Any language not
// listed gets 0.
int UploadButtonExtra(int language)
{
    switch (language) {
    case LANGUAGE_FRENCH:
        return 82;
    case LANGUAGE_ITALIAN:
    case LANGUAGE_RUSSIAN:
        return 30;
    case LANGUAGE_POLISH:
        return 36;  // "Ładowanie nowych ustawień" needs 144 pixels of ink
    case LANGUAGE_GERMAN:
    case LANGUAGE_SPANISH:
    case LANGUAGE_DUTCH:
        return 20;
    default:
        return 0;
    }
}

void SetWindowSize(CWnd& window, int width, int height)
{
    window.SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetItemSize(CWnd& dialog, int id, int width, int height)
{
    if (HWND item = ::GetDlgItem(dialog.m_hWnd, id))
        ::SetWindowPos(item, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MoveItem(CWnd& dialog, int id, int x, int y)
{
    if (HWND item = ::GetDlgItem(dialog.m_hWnd, id))
        ::SetWindowPos(item, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PlaceItem(CWnd& dialog, int id, int x, int y, int width, int height)
{
    if (HWND item = ::GetDlgItem(dialog.m_hWnd, id))
        ::SetWindowPos(item, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowItem(CWnd& dialog, int id, bool show)
{
    if (HWND item = ::GetDlgItem(dialog.m_hWnd, id))
        ::ShowWindow(item, show ? SW_SHOW : SW_HIDE);
}

void EnableItem(CWnd& dialog, int id, bool enable)
{
    if (HWND item = ::GetDlgItem(dialog.m_hWnd, id))
        ::EnableWindow(item, enable ? TRUE : FALSE);
}

void DisableKeepingKeys(CWnd& dialog, int id, int next)
{
    const HWND item = ::GetDlgItem(dialog.m_hWnd, id);
    if (!item)
        return;
    const HWND focus = ::GetFocus();
    // The focus moves only when it sits on the item being greyed or on nothing. Otherwise a
    // disabled control would keep the focus and the keys would stop working.
    if (focus == item || focus == nullptr) {
        HWND target = ::GetDlgItem(dialog.m_hWnd, next);
        // When next is missing, hidden, disabled or the item itself, the next tab stop after the
        // item is used instead.
        if (!target || !::IsWindowVisible(target) || !::IsWindowEnabled(target) || target == item)
            target = ::GetNextDlgTabItem(dialog.m_hWnd, item, FALSE);
        // The dialog's own way of moving the focus: the default button follows it.
        if (target && target != item)
            ::SendMessageW(dialog.m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
    }
    ::EnableWindow(item, FALSE);
}

RECT ItemBox(CWnd& dialog, int id)
{
    RECT box{};
    // An unknown id yields an all-zero rectangle. Otherwise the screen rectangle's two corners are
    // mapped into the dialog's client coordinates.
    if (HWND item = ::GetDlgItem(dialog.m_hWnd, id)) {
        ::GetWindowRect(item, &box);
        ::MapWindowPoints(nullptr, dialog.m_hWnd, reinterpret_cast<POINT*>(&box), 2);
    }
    return box;
}

int WindowWidthForClient(CWnd& window, int clientWidth)
{
    // The frame for the window's styles is added, with no menu. The result is the client width
    // plus the left and right borders.
    RECT outer{0, 0, clientWidth, 0};
    ::AdjustWindowRectEx(&outer, window.GetStyle(), FALSE, window.GetExStyle());
    return outer.right - outer.left;
}
