/*
 * Builds the About box's texts from the station's blocks and the main dialog's record time, hands
 * a copy to the caller's cache, and shows them when the box opens. FillStationInfo has to run
 * before OnInitDialog, which only reads m_texts.
 */
#include "app/AboutDlg.h"

#include "app/OrvelleDlg.h"
#include "texts/TextTables.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

void CAboutDlg::FillStationInfo(std::wstring (&cache)[ABOUT_TEXT_COUNT],
                                const std::wstring (&status)[about::STATUS_COUNT],
                                const stationreads::AboutBlocks* blocks)
{
    about::StationSources sources;
    // The station part is used only with a main dialog and exactly three reads, taken as versions,
    // memory info and battery; otherwise the sources keep their defaults and only the status lines
    // go in.
    sources.stationReady = m_pMainDlg != nullptr && blocks != nullptr && blocks->read.size() == 3;
    if (sources.stationReady) {
        sources.versionsRead = blocks->read[0];
        sources.memoryInfoRead = blocks->read[1];
        sources.batteryRead = blocks->read[2];
        // An empty image passes null rather than a pointer into an empty vector.
        sources.image = blocks->image.empty() ? nullptr : blocks->image.data();
        sources.year = m_pMainDlg->m_recordTime[RECORD_YEAR];
        sources.month = m_pMainDlg->m_recordTime[RECORD_MONTH];
        sources.day = m_pMainDlg->m_recordTime[RECORD_DAY];
        sources.hour = m_pMainDlg->m_recordTime[RECORD_HOUR];
        sources.minute = m_pMainDlg->m_recordTime[RECORD_MINUTE];
    }
    for (int k = 0; k < about::STATUS_COUNT; ++k)
        sources.status[k] = status[k];
    about::FillTexts(sources, m_texts);
    for (int k = 0; k < ABOUT_TEXT_COUNT; ++k)
        cache[k] = m_texts[k];
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDOK, EntryAt(g_closeTexts, LanguageOrEnglish(m_language)));
    for (int k = 0; k < about::VERSION_COUNT; ++k)
        SetDlgItemText(IDC_ABOUT_VERSION_FIRST + k, m_texts[about::TEXT_VERSION_FIRST + k].c_str());
    std::wstring lines;
    // The status texts run from TEXT_RECORD_TIME to the one before TEXT_PROGRAM_VERSION, one per
    // line, the last appended without a trailing line break.
    for (int k = about::TEXT_RECORD_TIME; k < about::TEXT_PROGRAM_VERSION - 1; ++k)
        lines += m_texts[k] + L"\r\n";
    lines += m_texts[about::TEXT_PROGRAM_VERSION - 1];
    SetDlgItemText(IDC_ABOUT_STATUS, lines.c_str());
    SetDlgItemText(IDC_ABOUT_PROGRAM_VERSION, m_texts[about::TEXT_PROGRAM_VERSION].c_str());
    return TRUE;
}
