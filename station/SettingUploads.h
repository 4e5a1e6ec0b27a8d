// The station's side of the settings uploads (record interval, altitude, alarms, location). Each runs
// on the station owner's thread: it takes the setting and returns what became of it, and touches no
// window. Each reads every block it patches before it writes any and sends its blocks whole or not at
// all (CSystemKV318::WriteSettingBlocks); the alarm and location uploads send the station's blocks
// back patched, so the other bytes stay the station's own.
//
// A write the station did not acknowledge in time may have reached it all the same: the upload then
// reads the station again. When the station holds what was sent, the upload succeeded; otherwise
// what the station holds now is returned.
#pragma once
#include "station/SettingsBlocks.h"

#include <array>
#include <cstdint>
#include <string>

namespace stationsettings {

// What became of an upload: whether the station took the setting, and what it holds (known after an
// acknowledgement, or after a read of the station when none came).
template <class T>
struct SettingSent {
    bool written = false;
    bool known = false;
    T holds{};
};

using CityPair = std::array<StationCity, 2>;   // the local city, then the second city

// Selection 0..10; the memory image follows a setting the station took (the polling loop reads the
// interval there).
SettingSent<int> UploadRecordInterval(int selection);
SettingSent<int> UploadAltitude(int metres);
// The held alarms keep `temperatureOn`, which the station does not hold.
SettingSent<AlarmRecord> UploadAlarms(const AlarmRecord& alarms, int temperatureOn);
// `userNames`: the names of the user-defined cities the main window holds, for a record read again
// that the station did not take from this upload.
SettingSent<CityPair> UploadLocation(const CityPair& cities, const std::array<std::wstring, 2>& userNames);

// The alarms of a memory image, with the temperature flag given.
AlarmRecord AlarmsFrom(const uint8_t* image, int temperatureOn);
// A city as the station holds it in its 8 bytes, with its region and name (`userName` for the
// user-defined city); a record the station cannot mean (a city outside the tables, or a user-defined
// city with values out of range) becomes the user-defined city at zero.
StationCity StationCityAt(const uint8_t* record, const std::wstring& userName);

}  // namespace stationsettings
