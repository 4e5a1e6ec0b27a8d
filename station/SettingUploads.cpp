// The settings uploads on the station owner's thread: reads, patches, writes and their judgement.
#include "station/SettingUploads.h"

#include "station/SystemKV318.h"
#include "texts/Cities.h"

#include <algorithm>
#include <vector>

namespace stationsettings {

namespace {

// Reads the station's memory from address into the memory image (two blocks, as the commands that
// open the dialogs read it); *image (when given) receives a copy of the image after the read.
bool ReadStationAt(int address, std::vector<uint8_t>* image = nullptr)
{
    return g_systemKV318.ReadRangeWithImage(address, address + 32, image);
}

// The 32 image bytes from address, after the station has been read there.
bool ReadStationBlock(int address, Block* block)
{
    std::vector<uint8_t> image;
    if (!ReadStationAt(address, &image))
        return false;
    std::copy_n(image.begin() + address, block->size(), block->begin());
    return true;
}

// The alarms the station holds (times, then limits, read into the memory image); false when a
// read fails.
bool ReadStationAlarms(int temperatureOn, AlarmRecord* alarms)
{
    std::vector<uint8_t> image;
    if (!ReadStationAt(ALARM_TIMES_ADDRESS) || !ReadStationAt(ALARM_LIMITS_ADDRESS, &image))
        return false;
    *alarms = AlarmsFrom(image.data(), temperatureOn);
    return true;
}

// Sends the 32 bytes of the block to address; a write the station did not acknowledge is judged
// by reading the station there again, `decode` giving what the memory image then holds.
template <class T, class Decode>
SettingSent<T> SendAndJudge(const Block& block, int address, const T& value, Decode decode)
{
    SettingSent<T> sent{g_systemKV318.WriteSettingBlocks({{address, block.data(), 32}}), false, value};
    sent.known = sent.written;
    std::vector<uint8_t> image;
    if (!sent.written && ReadStationAt(address, &image)) {
        sent.known = true;
        sent.holds = decode(image.data());
        sent.written = sent.holds == value;
    }
    return sent;
}

// Both records give the station the same alarm bytes (the temperature flag is not written, so it
// does not count).
bool SameAlarmBytes(const AlarmRecord& a, const AlarmRecord& b)
{
    Block timesA{}, timesB{}, limitsA{}, limitsB{};
    PatchAlarmTimes(timesA, a);
    PatchAlarmTimes(timesB, b);
    PatchAlarmLimits(limitsA, a);
    PatchAlarmLimits(limitsB, b);
    return timesA == timesB && limitsA == limitsB;
}

bool SameCityBytes(const StationCity& a, const StationCity& b)
{
    uint8_t recordA[LOCATION_RECORD_BYTES] = {}, recordB[LOCATION_RECORD_BYTES] = {};
    EncodeCityRecord(a, recordA, false);
    EncodeCityRecord(b, recordB, false);
    return std::equal(std::begin(recordA), std::end(recordA), std::begin(recordB));
}

}  // namespace

AlarmRecord AlarmsFrom(const uint8_t* image, int temperatureOn)
{
    AlarmRecord alarms{};
    alarms[ALARM_TEMPERATURE_ON] = temperatureOn;
    DecodeAlarmTimes(image, alarms);
    DecodeAlarmLimits(image, alarms);
    return alarms;
}

StationCity StationCityAt(const uint8_t* record, const std::wstring& userName)
{
    StationCity city = DecodeCityRecord(record);
    const bool valid = CityRecordValid(city);
    if (!valid)
        city = StationCity();
    city.region = RegionOfCity(city.cityCode);
    if (city.cityCode != USER_DEFINED_CITY)
        city.name = CityNameAt(city.cityCode);
    else
        city.name = valid ? userName : std::wstring(CityNameAt(USER_DEFINED_CITY));
    return city;
}

SettingSent<int> UploadRecordInterval(int selection)
{
    const Block block = RecordIntervalBlock(selection);
    const SettingSent<int> sent = SendAndJudge(block, RECORD_INTERVAL_ADDRESS, selection, RecordIntervalSelection);
    if (sent.written)
        g_systemKV318.SetImageByte(RECORD_INTERVAL_ADDRESS, block[0]);
    return sent;
}

SettingSent<int> UploadAltitude(int metres)
{
    return SendAndJudge(AltitudeBlock(metres), ALTITUDE_ADDRESS, metres, DecodeAltitude);
}

// Both alarm blocks are read before either is written: a failed read leaves the station as it was.
SettingSent<AlarmRecord> UploadAlarms(const AlarmRecord& alarms, int temperatureOn)
{
    SettingSent<AlarmRecord> sent{false, false, alarms};
    Block times{}, limits{};
    if (!ReadStationBlock(ALARM_TIMES_ADDRESS, &times) || !ReadStationBlock(ALARM_LIMITS_ADDRESS, &limits))
        return sent;
    PatchAlarmTimes(times, alarms);
    PatchAlarmLimits(limits, alarms);
    sent.written = g_systemKV318.WriteSettingBlocks(
        {{ALARM_TIMES_ADDRESS, times.data(), 32}, {ALARM_LIMITS_ADDRESS, limits.data(), 32}});
    sent.known = sent.written;
    if (!sent.written && ReadStationAlarms(temperatureOn, &sent.holds)) {
        sent.known = true;
        sent.written = SameAlarmBytes(sent.holds, alarms);
        if (sent.written)
            sent.holds = alarms;
    }
    return sent;
}

// Both location blocks are read before either is written.
SettingSent<CityPair> UploadLocation(const CityPair& cities, const std::array<std::wstring, 2>& userNames)
{
    SettingSent<CityPair> sent{false, false, cities};
    Block local{}, second{};
    if (!ReadStationBlock(LOCATION_BLOCK_ADDRESS, &local) || !ReadStationBlock(SECOND_CITY_ADDRESS, &second))
        return sent;
    EncodeCityRecord(cities[0], &local[LOCAL_CITY_ADDRESS], true);
    EncodeCityRecord(cities[1], &second[0], false);
    sent.written = g_systemKV318.WriteSettingBlocks({{LOCATION_BLOCK_ADDRESS, local.data(), LOCAL_CITY_SEND_BYTES},
                                                     {SECOND_CITY_ADDRESS, second.data(), SECOND_CITY_SEND_BYTES}});
    sent.known = sent.written;
    std::vector<uint8_t> image;
    // Both records, as the Location command reads them.
    if (!sent.written && ReadStationAt(CITY_RECORDS_READ_ADDRESS, &image)) {
        sent.known = true;
        for (int k = 0; k < 2; ++k) {
            const uint8_t* record = image.data() + CITY_RECORD_ADDRESSES[k];
            // The name of a user-defined city is the one sent when the station took that city.
            const bool took = SameCityBytes(DecodeCityRecord(record), cities[k]);
            sent.holds[k] = took ? cities[k] : StationCityAt(record, userNames[k]);
        }
        sent.written = SameCityBytes(sent.holds[0], cities[0]) && SameCityBytes(sent.holds[1], cities[1]);
    }
    return sent;
}

}  // namespace stationsettings
