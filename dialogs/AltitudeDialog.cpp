/*
 * Implements the altitude dialog. OnInitDialog converts the caller's metres to feet when feet are
 * shown, lays the controls out for the language, and takes the up-down control's range from
 * AltitudeRange. Upload starts greyed. It is enabled by any spin step, or by an edit change after
 * the edit has had the focus. OnUploadNewSetting checks the typed text, greys Upload without
 * losing the keys, and hands the value to WriteAltitude. The guarded callback then shows what the
 * station holds.
 */
#include "dialogs/AltitudeDialog.h"

#include "dialogs/DialogLayout.h"
#include "dialogs/TypedNumbers.h"
#include "res/resource.h"

#include <algorithm>

namespace {

constexpr int NEW_VALUE_EDIT = 1135;
constexpr int SPIN = 1136;
constexpr int CURRENT_EDIT = 1137;
constexpr int UPLOAD_BUTTON = 1138;
constexpr int VALUE_LABEL = 1139;
constexpr int GROUP_BOX = 1140;
constexpr int CURRENT_LABEL = 1141;
constexpr int CLOSE_BUTTON = IDOK;
constexpr int BUTTON_TOP = 96;
constexpr int NUMBER_NEEDED_ROW = 7;
constexpr int WHOLE_NUMBER_NEEDED_ROW = 8;

}  // namespace

const ui::MsgMapEntry CAltitudeDialogDlg::kMessageEntries[] = {
    ui::OnControl<&CAltitudeDialogDlg::OnEditFocus>(EN_SETFOCUS, NEW_VALUE_EDIT),
    ui::OnControl<&CAltitudeDialogDlg::OnEditChange>(EN_CHANGE, NEW_VALUE_EDIT),
    ui::OnNotify<&CAltitudeDialogDlg::OnSpinDelta>(UDN_DELTAPOS, SPIN),
    ui::OnCommand<&CAltitudeDialogDlg::OnUploadNewSetting>(UPLOAD_BUTTON),
};
UI_IMPLEMENT_MESSAGE_MAP(CAltitudeDialogDlg, CDialog)

void AltitudeRange(bool feet, int* lowest, int* highest)
{
    *lowest = feet ? -656 : -200;
    *highest = feet ? 16404 : 5000;
}

CAltitudeDialogDlg::CAltitudeDialogDlg(CWnd* parent) : CDialog(IDD_ALTITUDE, parent) {}

void CAltitudeDialogDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, SPIN, m_spin);
    DDX_Control(dx, UPLOAD_BUTTON, m_uploadButton);
    DDX_Text(dx, CURRENT_EDIT, m_altitude);
}

BOOL CAltitudeDialogDlg::OnInitDialog()
{
    // The value is converted before the base OnInitDialog, so the current-setting edit is filled
    // in the display unit rather than in metres.
    if (InFeet())
        m_altitude = stationsettings::MetresToFeet(m_altitude);
    CDialog::OnInitDialog();
    LayOut();
    EnableItem(*this, UPLOAD_BUTTON, false);
    int lowest = 0, highest = 0;
    AltitudeRange(InFeet(), &lowest, &highest);
    m_spin.SetRange32(lowest, highest);
    ShowNumber(m_spin, m_altitude);  // also an altitude the station holds beyond the range
    return TRUE;
}

void CAltitudeDialogDlg::LayOut()
{
    const int w = UploadButtonExtra(m_language);
    // Every other size derives from b, which is 258 in English and 310 otherwise. In English the
    // window is 264 wide, the group box 236 and Close sits at x 172.
    const int b = LanguageOrEnglish(m_language) == LANGUAGE_ENGLISH ? 258 : 310;
    SetWindowSize(*this, b + 6, 164);
    SetItemSize(*this, GROUP_BOX, b - 22, 76);
    SetItemSize(*this, CURRENT_LABEL, b - 182, 14);
    // Upload grows by the language's extra width and shifts left by the same amount, so its right
    // edge stays at b-98. For French (w 82) it sits at x b-300 and is 202 wide.
    PlaceItem(*this, UPLOAD_BUTTON, b - w - 218, BUTTON_TOP, w + 120, 23);
    MoveItem(*this, CLOSE_BUTTON, b - 86, BUTTON_TOP);
    if (m_language == LANGUAGE_POLISH) {
        PlaceItem(*this, CURRENT_LABEL, 190, 32, b - 202, 14);
        MoveItem(*this, NEW_VALUE_EDIT, 130, 50);
        MoveItem(*this, SPIN, 175, 50);
        MoveItem(*this, CURRENT_EDIT, 190, 50);
        // "Wysokość (Metryczna)" is wider than the room before the moved field: two lines.
        SetItemSize(*this, VALUE_LABEL, 106, 28);
    }
    // The value label takes row 3 of the table in feet and row 2 in metres.
    const ItemText items[] = {{0, 0}, {GROUP_BOX, 1}, {VALUE_LABEL, InFeet() ? 3 : 2}, {CURRENT_LABEL, 4},
                              {UPLOAD_BUTTON, 5}, {CLOSE_BUTTON, 6}};
    SetItemTexts(*this, g_altitudeDialogTexts, items, m_language);
}

void CAltitudeDialogDlg::OnEditFocus() { m_editTouched = 1; }

void CAltitudeDialogDlg::OnEditChange()
{
    // Changes arriving before the edit has had the focus are ignored, such as text written during
    // setup. So are changes arriving before the spin control is attached.
    if (!m_editTouched || !m_spin.m_hWnd)
        return;
    // A text outside the range counts as a change too.
    BOOL error = FALSE;
    const int position = m_spin.GetPos32(&error);
    if (error || position != m_altitude)
        EnableItem(*this, UPLOAD_BUTTON, true);
}

void CAltitudeDialogDlg::OnSpinDelta(NMHDR*, LRESULT*)
{
    EnableItem(*this, UPLOAD_BUTTON, true);
}

void CAltitudeDialogDlg::OnUploadNewSetting()
{
    if (!m_pMainDlg || m_outcomes.Due())
        return;
    int value = 0;
    // There are two checks in order: first a whole number, then one inside the spin range. Each
    // failure shows its prompt and returns with Upload still enabled, so the user can try again.
    if (!FieldHoldsWholeNumber(*this, NEW_VALUE_EDIT)) {
        AskForNumber(*this, NEW_VALUE_EDIT, TextAt(g_altitudeDialogTexts, NUMBER_NEEDED_ROW, m_language),
                     TextAt(g_altitudeDialogTexts, WHOLE_NUMBER_NEEDED_ROW, m_language));
        return;
    }
    if (!TypedNumberInRange(m_spin)) {
        AskForNumberInRange(*this, m_spin, m_language);
        return;
    }
    TakeTypedNumber(m_spin, &value);
    // Upload is greyed before the write so a second click cannot send again. The focus goes to the
    // edit box.
    DisableKeepingKeys(*this, UPLOAD_BUTTON, NEW_VALUE_EDIT);
    m_pMainDlg->WriteAltitude(value, m_outcomes.Guard<int>(m_hWnd, [this, value](bool written, const HeldSetting<int>& held) {
        // m_altitude becomes whatever SettingAfterUpload picks from the held reading, the write
        // result, the sent value and the old value. The spin and the current-setting edit are then
        // refreshed from it.
        m_altitude = SettingAfterUpload(held, written, value, m_altitude);
        m_spin.SetPos32(m_altitude);
        UpdateData(FALSE);
    }));
}
