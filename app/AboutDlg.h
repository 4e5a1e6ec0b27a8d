// The About box (template 100): the station's firmware versions, memory and history state, battery
// flags and status lines beside the program's version. Its labels are English; only Close follows
// the language.
#pragma once
#include "app/AboutTexts.h"
#include "platform/ui/UiDialog.h"
#include "station/StationReads.h"

#include <string>

class COrvelleDlg;

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    // The 17 texts, in the order of the main dialog's cache (about::TEXT_*).
    std::wstring m_texts[ABOUT_TEXT_COUNT];
    COrvelleDlg* m_pMainDlg = nullptr;
    int m_language = 0;

    // Fills the texts from the station's blocks (read on the owner's thread), each also into the main
    // dialog's cache. Without blocks (the station was not read before the first poll) or without a
    // main dialog only dashes.
    void FillStationInfo(std::wstring (&cache)[ABOUT_TEXT_COUNT], const std::wstring (&status)[about::STATUS_COUNT],
                         const stationreads::AboutBlocks* blocks = nullptr);

    // Close in the language, the versions, the eleven status lines and the program's version.
    BOOL OnInitDialog() override;
};
