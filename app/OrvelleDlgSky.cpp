// The sky panel of the main window: the moon of the day, the animated forecast picture, the
// location texts of the station's city, and the sunrise and sunset times from Lumidor.dll.
#include "app/OrvelleDlg.h"

#include "app/StationRequests.h"
#include "display/SkyPanel.h"
#include "platform/lumidor/Lumidor.h"
#include "station/StationReads.h"
#include "texts/TextTables.h"

#include <array>

namespace {

constexpr int ID_SUNRISE = 1061;
constexpr int ID_SUNSET = 1062;
constexpr int ID_MOON_PHASE = 1063;
constexpr int ID_CITY = 1064;
constexpr int SMALL_CHART_ALWAYS_SUNSET = 5;
constexpr int SMALL_CHART_ALWAYS_SUNRISE = 6;

// The library's export of a sun event, when there is a city to compute it for.
LumidorSunFunction SunEventOf(HMODULE lumidor, const char* exportName, int city)
{
    if (lumidor == nullptr || !IsValidCityIndex(city))
        return nullptr;
    return reinterpret_cast<LumidorSunFunction>(::GetProcAddress(lumidor, exportName));
}

}  // namespace

void COrvelleDlg::UpdateLunarPhase()
{
    const int phase =
        m_varnokCal.Varnok(m_recordTime[RECORD_YEAR], m_recordTime[RECORD_MONTH], m_recordTime[RECORD_DAY],
                           sky::MOON_PHASE_COUNT);
    if (phase == m_lastLunarPhase)
        return;
    const int bitmap = sky::MoonBitmapId(phase);
    if (bitmap == 0)
        return;  // a date before the library's reference moon gives no phase
    m_lastLunarPhase = phase;
    const wchar_t* name = g_currentLunarPhaseNames[phase];
    SetControlText(ID_MOON_PHASE, name ? name : L"");
    if (m_moonPicture.IsWindow())
        m_moonPicture.LoadBitmapResource(bitmap);
}

void COrvelleDlg::AnimateForecastIcon()
{
    m_forecastFrame = sky::NextForecastFrame(m_forecastFrame);
    const int bitmap = sky::ForecastBitmapId(m_forecastCode, m_forecastFlag, m_forecastFrame);
    if (bitmap != 0)
        m_forecastBitmapId = bitmap;
    // Before any valid code there is no picture to load: the control keeps what it shows.
    if (m_forecastBitmapId != 0 && m_forecastPicture.IsWindow())
        m_forecastPicture.LoadBitmapResource(m_forecastBitmapId);
}

void COrvelleDlg::UpdateLocationTexts()
{
    if (!IsValidCityIndex(m_cityIndex))
        return;  // a damaged city code: the texts stay
    m_locationText[0] = CityNameAt(m_readings.m_cityNameIndex);
    m_locationText[1] = CityNameAt(m_cityIndex);
    SetFittedText(ID_CITY, m_locationText[1].str());
    ShowTableCityTexts(m_cityIndex);
}

std::wstring COrvelleDlg::UpdateSunriseText()
{
    return SunEventText("sunrise", ID_SUNRISE, m_readings.m_headerLine1Value);
}

std::wstring COrvelleDlg::UpdateSunsetText() { return SunEventText("sunset", ID_SUNSET, m_readings.m_headerLine1Value); }

void COrvelleDlg::ShowSunTexts()
{
    // Each text that can be computed takes the station's own daylight-saving flag, read for it on
    // the owner's thread (the downloaded one when the station cannot be read); the texts are shown
    // when the reads are in.
    static const char* const events[2] = {"sunrise", "sunset"};
    static const int fields[2] = {ID_SUNRISE, ID_SUNSET};
    std::array<bool, 2> wanted{};
    for (int k = 0; k < 2; ++k)
        wanted[k] = SunEventOf(m_hLumidor, events[k], SunCity()) != nullptr;
    const std::array<int, 2> downloaded = {m_readings.m_headerLine1Value, m_readings.m_headerLine1Value};
    auto show = [this](const std::array<int, 2>& flags) {
        for (int k = 0; k < 2; ++k)
            SetFittedText(fields[k], SunEventText(events[k], fields[k], flags[k]));
    };
    if (!wanted[0] && !wanted[1]) {
        show(downloaded);
        return;
    }
    station_requests::AskFor(
        m_hWnd, [wanted, downloaded] { return stationreads::DaylightSavingFlags(wanted, downloaded); }, show);
}

int COrvelleDlg::SunCity() const { return m_chosenCityIndex > 0 ? m_chosenCityIndex : m_cityIndex; }

std::wstring COrvelleDlg::SunEventText(const char* exportName, int controlId, int daylightSaving)
{
    CString shown;
    if (m_hWnd)
        GetDlgItemText(controlId, shown);
    // Without the library or its export, or without a city, the text stays as it is.
    const int city = SunCity();
    const auto event = SunEventOf(m_hLumidor, exportName, city);
    if (event == nullptr)
        return shown.str();

    sky::SunPlace place;
    if (city == USER_DEFINED_CITY) {
        const CityLocation& own = m_locationSettings[0];
        place = sky::UserDefinedPlace(own.latitudeDegrees, own.latitudeMinutes, own.latitudeHemisphere,
                                      own.longitudeDegrees, own.longitudeMinutes, own.longitudeHemisphere,
                                      own.zoneEast, own.zoneHours, own.zoneHalfHour);
    } else {
        place.latitudeDegrees = g_cityLatitudes[city][0];
        place.latitudeMinutes = g_cityLatitudes[city][1];
        place.south = g_cityLatitudes[city][2];
        place.longitudeDegrees = g_cityLongitudes[city][0];
        place.longitudeMinutes = g_cityLongitudes[city][1];
        place.west = g_cityLongitudes[city][2];
        place.zoneHours = g_cityTimeZones[city];
    }
    const sky::SunQuery q = sky::BuildSunQuery(m_recordTime[RECORD_DAY], m_recordTime[RECORD_MONTH],
                                               m_recordTime[RECORD_YEAR], place, daylightSaving);
    const int result = event(q.day, q.month, q.year, q.latitudeDegrees, q.latitudeMinutes, q.latitudeCode,
                             q.longitudeDegrees, q.longitudeMinutes, q.longitudeCode, q.zoneHours, q.zoneMinuteCode,
                             q.zoneSignCode, q.daylightSaving);
    return sky::SunTimeText(result, m_clock24h != 0, TextAt(g_smallChartTitles, SMALL_CHART_ALWAYS_SUNSET, m_language),
                            TextAt(g_smallChartTitles, SMALL_CHART_ALWAYS_SUNRISE, m_language));
}
