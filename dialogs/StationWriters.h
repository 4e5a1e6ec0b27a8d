// What the station settings dialogs call when the user presses "Upload new setting": the main
// window's writers (the main dialog implements them; a dialog holds it as m_pMainDlg). Each asks
// the station's owner to send the setting and returns at once; when the owner's answer comes, on
// the window's thread, the writer keeps the setting in the main window when the station took it,
// tells the user the outcome in a message box ("Upload success" / "Upload failure") and then hands
// the dialog the outcome through `done` (at once, before the writer returns, when nothing is sent).
//
// A write the station did not acknowledge in time may still have reached it: the writer then
// reads the station again, counts the upload a success when the station holds what was sent, and
// otherwise keeps (and hands back through `held`) what the station holds now, so the dialog and
// the main window show the station's own setting.
#pragma once
#include "station/SettingsBlocks.h"

#include <windows.h>

#include <array>
#include <functional>
#include <memory>

// The setting the station holds after an upload: the one sent after a success, the one read
// again after a failure; `known` is false when that read failed too (or nothing was sent).
template <class T>
struct HeldSetting {
    bool known = false;
    T value{};
};

// A dialog's current setting after an upload: what the station holds when that is known, else
// the value sent after a success, else the setting as it was.
template <class T>
T SettingAfterUpload(const HeldSetting<T>& held, bool written, const T& sent, const T& current)
{
    return held.known ? held.value : (written ? sent : current);
}

using StationCities = std::array<stationsettings::StationCity, 2>;

// An upload's outcome handed to its dialog: whether the station took the setting, and what it holds.
template <class T>
using UploadDone = std::function<void(bool written, const HeldSetting<T>& held)>;

// A dialog's hold on its uploads' outcomes: an outcome that comes once the dialog's window is
// closed, or the dialog itself gone, runs nothing.
class CUploadOutcomes {
public:
    ~CUploadOutcomes() { m_state->alive = false; }
    // An upload's outcome is still to come: the dialog asks for no second one meanwhile.
    bool Due() const { return m_state->due; }
    // What an upload hands its outcome to, on the window's thread; the upload is due until then.
    template <class T, class Take>
    UploadDone<T> Guard(HWND dialog, Take take)
    {
        m_state->due = true;
        return [state = m_state, dialog, take](bool written, const HeldSetting<T>& held) {
            state->due = false;
            if (state->alive && ::IsWindow(dialog))
                take(written, held);
        };
    }

private:
    struct State {
        bool alive = true;
        bool due = false;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

class CStationWriters {
public:
    // Selection 0 (5 minutes) .. 10 (1 day).
    virtual void WriteRecordInterval(int selection, UploadDone<int> done) = 0;
    // In the display unit of the altitude (feet or metres); the held value in the same unit.
    virtual void WriteAltitude(int altitude, UploadDone<int> done) = 0;
    // The held alarms keep the main window's temperature alarm flag, which the station does not hold.
    virtual void WriteAlarms(const stationsettings::AlarmRecord& alarms,
                             UploadDone<stationsettings::AlarmRecord> done) = 0;
    // The local city, then the second city.
    virtual void WriteLocation(const stationsettings::StationCity (&cities)[2], UploadDone<StationCities> done) = 0;

protected:
    ~CStationWriters() = default;
};
