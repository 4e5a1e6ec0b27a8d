/*
 * Lays out the record interval dialog for its language and uploads the chosen interval.
 * OnInitDialog sizes the window and controls from RecordIntervalDialogWidth, sets every caption
 * from the dialog's text table, greys Upload and checks the radio of m_interval. A radio other
 * than the current interval enables Upload. Upload hands the checked selection to
 * WriteRecordInterval, and the outcome, arriving later through m_outcomes, sets m_interval, checks
 * its radio and greys Upload again.
 */
#include "dialogs/RecordIntervalDialog.h"

#include "dialogs/DialogLayout.h"
#include "res/resource.h"

namespace {

// The radio ids are consecutive, so an id minus FIRST_RADIO is the selection: 1432 is selection 5.
constexpr int FIRST_RADIO = 1427;   // 1427..1437: 5 minutes .. 1 day
constexpr int LAST_RADIO = FIRST_RADIO + stationsettings::RECORD_INTERVAL_CHOICES - 1;
constexpr int GROUP_BOX = 1141;
constexpr int UPLOAD_BUTTON = 1438;
constexpr int CLOSE_BUTTON = IDOK;
constexpr int BUTTON_TOP = 272;

bool ValidSelection(int selection) { return selection >= 0 && selection < stationsettings::RECORD_INTERVAL_CHOICES; }

}  // namespace

const ui::MsgMapEntry CRecordIntervalDialogDlg::kMessageEntries[] = {
    ui::OnControlRange<&CRecordIntervalDialogDlg::OnIntervalClicked>(BN_CLICKED, FIRST_RADIO, LAST_RADIO),
    ui::OnCommand<&CRecordIntervalDialogDlg::OnUploadNewSetting>(UPLOAD_BUTTON),
};
UI_IMPLEMENT_MESSAGE_MAP(CRecordIntervalDialogDlg, CDialog)

int RecordIntervalDialogWidth(int language)
{
    switch (language) {
    case LANGUAGE_GERMAN:
    case LANGUAGE_SPANISH:
    case LANGUAGE_DUTCH: return 250;
    case LANGUAGE_ITALIAN:
    case LANGUAGE_RUSSIAN:
    case LANGUAGE_POLISH: return 260;
    case LANGUAGE_FRENCH: return 310;
    default: return 220;
    }
}

CRecordIntervalDialogDlg::CRecordIntervalDialogDlg(CWnd* parent) : CDialog(IDD_RECORD_INTERVAL, parent) {}

void CRecordIntervalDialogDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, UPLOAD_BUTTON, m_uploadButton);
}

BOOL CRecordIntervalDialogDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // For example, French gives wd 310: a 316-wide window, a 288-wide group box, 260-wide radios,
    // and Upload from x 10 to 218 with Close at x 224.
    const int wd = RecordIntervalDialogWidth(m_language);
    SetWindowSize(*this, wd + 6, 340);
    SetItemSize(*this, GROUP_BOX, wd - 22, 256);
    for (int id = FIRST_RADIO; id <= LAST_RADIO; ++id)
        SetItemSize(*this, id, wd - 50, 14);
    PlaceItem(*this, UPLOAD_BUTTON, 10, BUTTON_TOP, wd - 102, 24);
    MoveItem(*this, CLOSE_BUTTON, wd - 86, BUTTON_TOP);

    // Table rows: 0 is the title, 1 the group box, 2..12 the radios in order, 13 Upload and 14
    // Close.
    ItemText items[2 + stationsettings::RECORD_INTERVAL_CHOICES + 2] = {{0, 0}, {GROUP_BOX, 1}};
    for (int i = 0; i < stationsettings::RECORD_INTERVAL_CHOICES; ++i)
        items[2 + i] = {FIRST_RADIO + i, 2 + i};
    items[13] = {UPLOAD_BUTTON, 13};
    items[14] = {CLOSE_BUTTON, 14};
    SetItemTexts(*this, g_recordIntervalDialogTexts, items, m_language);

    EnableItem(*this, UPLOAD_BUTTON, false);
    CheckCurrentInterval();
    return TRUE;
}

void CRecordIntervalDialogDlg::CheckCurrentInterval()
{
    // A selection outside 0..10 passes 0, which matches no radio, so every radio is left
    // unchecked.
    CheckRadioButton(FIRST_RADIO, LAST_RADIO, ValidSelection(m_interval) ? FIRST_RADIO + m_interval : 0);
}

void CRecordIntervalDialogDlg::OnIntervalClicked(UINT id)
{
    // Clicking back on the current interval leaves Upload as it was.
    if (static_cast<int>(id) - FIRST_RADIO != m_interval)
        EnableItem(*this, UPLOAD_BUTTON, true);
}

void CRecordIntervalDialogDlg::OnUploadNewSetting()
{
    const int checked = GetCheckedRadioButton(FIRST_RADIO, LAST_RADIO);
    // While an outcome is still due, a second press sends nothing.
    if (checked == 0 || !m_pMainDlg || m_outcomes.Due())
        return;
    const int selection = checked - FIRST_RADIO;
    m_pMainDlg->WriteRecordInterval(selection, m_outcomes.Guard<int>(m_hWnd, [this, selection](bool written, const HeldSetting<int>& held) {
        // Runs only while the dialog's window exists. The focus goes to the radio now checked,
        // else to Close, before Upload is greyed.
        m_interval = SettingAfterUpload(held, written, selection, m_interval);
        CheckCurrentInterval();
        const int nowChecked = GetCheckedRadioButton(FIRST_RADIO, LAST_RADIO);
        DisableKeepingKeys(*this, UPLOAD_BUTTON, nowChecked != 0 ? nowChecked : CLOSE_BUTTON);
    }));
}
