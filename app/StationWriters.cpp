// The settings that live in the station, written from the settings dialogs: record interval,
// altitude, alarms and location. The station's side of each upload runs on the owner's thread
// (station/SettingUploads.h); here, on the window's thread, the writer asks for it, keeps the new
// values in the main dialog only when the station took them (or what the station holds after a write
// it did not acknowledge), and ends with one message box in the current language ("Upload success"
// or "Upload failure"), in the turn of the modal windows.
#include "app/OrvelleDlg.h"

#include "app/SettingsFiles.h"
#include "platform/ui/UiMessageBox.h"
#include "station/SettingUploads.h"
#include "texts/TextTables.h"

#include <algorithm>

using namespace stationsettings;

namespace {

constexpr int UPLOAD_SUCCESS_ROW = 0;
constexpr int UPLOAD_FAILURE_ROW = 1;

// The one message box that ends every upload; then the dialog gets the outcome.
template <class T>
void ReportUpload(bool written, int language, const HeldSetting<T>& held, const UploadDone<T>& done)
{
    AfxMessageBox(TextAt(g_uploadResultTexts, written ? UPLOAD_SUCCESS_ROW : UPLOAD_FAILURE_ROW, language));
    if (done)
        done(written, held);
}

// The location settings of one city from what the station took.
CityLocation CityFromUpload(const StationCity& city)
{
    CityLocation location;
    location.region = city.region;
    location.cityIndex = city.cityCode;
    if (city.cityCode != USER_DEFINED_CITY) {
        settings::FillCityFromTables(location);
        return location;
    }
    location.name = city.name;
    static_cast<GeoPosition&>(location) =
        GeoPosition{city.latDegrees, city.latMinutes, city.south, city.lonDegrees, city.lonMinutes, city.west};
    location.dstRule = city.dstRule;
    location.zoneEast = city.zonePlus;
    location.zoneHours = city.zoneHours;
    location.zoneHalfHour = city.zoneMinutes != 0 ? 1 : 0;
    return location;
}

// A city of the tables, or the user-defined city at a position and time offset the station and
// the sunrise and sunset computation take.
bool SendableCity(const StationCity& city)
{
    if (city.cityCode < 0 || city.cityCode >= CITY_COUNT || city.region < 0 || city.region >= REGION_COUNT)
        return false;
    return city.cityCode != USER_DEFINED_CITY ||
           (CityRecordValid(city) && ZoneOffsetSendable(city.zonePlus, city.zoneHours, city.zoneMinutes));
}

}  // namespace

void COrvelleDlg::WriteRecordInterval(int selection, UploadDone<int> done)
{
    // A code the station does not know is never sent.
    if (selection < 0 || selection >= RECORD_INTERVAL_CHOICES)
        return ReportUpload(false, m_language, HeldSetting<int>{}, done);
    m_modalTurn.AskFor(
        m_hWnd, [selection] { return UploadRecordInterval(selection); },
        [this, done](const SettingSent<int>& sent) {
            if (sent.known && sent.holds >= 0 && sent.holds < RECORD_INTERVAL_CHOICES)
                m_recordInterval = sent.holds;
            ReportUpload(sent.written, m_language, HeldSetting<int>{sent.known, sent.holds}, done);
        });
}

void COrvelleDlg::WriteAltitude(int altitude, UploadDone<int> done)
{
    const bool feet = m_altitudeUnit != 1;
    const int metres = feet ? FeetToMetres(altitude) : altitude;
    m_modalTurn.AskFor(
        m_hWnd, [metres] { return UploadAltitude(metres); },
        [this, done, altitude, feet](const SettingSent<int>& sent) {
            HeldSetting<int> held;
            if (sent.known) {
                m_altitude = sent.holds;
                m_altitudeMetres = sent.holds;
                held = {true, sent.written ? altitude : (feet ? MetresToFeet(sent.holds) : sent.holds)};
            }
            ReportUpload(sent.written, m_language, held, done);
        });
}

void COrvelleDlg::WriteAlarms(const AlarmRecord& alarms, UploadDone<AlarmRecord> done)
{
    // A value the station cannot hold is never sent.
    if (!AlarmRecordSendable(alarms))
        return ReportUpload(false, m_language, HeldSetting<AlarmRecord>{}, done);
    m_modalTurn.AskFor(
        m_hWnd, [alarms, temperatureOn = m_alarmRecord[ALARM_TEMPERATURE_ON]] { return UploadAlarms(alarms, temperatureOn); },
        [this, done](const SettingSent<AlarmRecord>& sent) {
            if (sent.known)
                std::copy(sent.holds.begin(), sent.holds.end(), std::begin(m_alarmRecord));
            ReportUpload(sent.written, m_language, HeldSetting<AlarmRecord>{sent.known, sent.holds}, done);
        });
}

void COrvelleDlg::WriteLocation(const StationCity (&cities)[2], UploadDone<StationCities> done)
{
    // A city the station cannot hold is never sent.
    if (!SendableCity(cities[0]) || !SendableCity(cities[1]))
        return ReportUpload(false, m_language, HeldSetting<StationCities>{}, done);
    const StationCities sending = {cities[0], cities[1]};
    const std::array<std::wstring, 2> userNames = {m_locationSettings[0].name, m_locationSettings[1].name};
    m_modalTurn.AskFor(
        m_hWnd, [sending, userNames] { return UploadLocation(sending, userNames); },
        [this, done](const SettingSent<CityPair>& sent) {
            if (sent.known)
                TakeLocation(sent.holds);
            ReportUpload(sent.written, m_language, HeldSetting<StationCities>{sent.known, sent.holds}, done);
        });
}

// What the station holds as its two cities becomes the main window's location: texts, moon and
// sun, and "rLocation.dat" (a file that cannot be written is skipped).
void COrvelleDlg::TakeLocation(const StationCities& cities)
{
    for (int k = 0; k < 2; ++k)
        m_locationSettings[k] = CityFromUpload(cities[k]);
    m_chosenCityIndex = cities[0].cityCode;
    ShowLocationText(false);
    UpdateLunarPhase();
    ShowSunTexts();
    WriteSettingsFile(settings::LOCATION_FILE, settings::EncodeLocation(*this));
}
