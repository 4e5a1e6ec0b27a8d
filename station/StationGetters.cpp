// The station object's getters: decoded texts in narrow characters, in the shared text buffer.
#include "station/DataDecode.h"
#include "station/DecodeText.h"
#include "station/SystemKV318.h"

#include <algorithm>

const char* CSystemKV318::ToTextBuffer(const std::wstring& text)
{
    const std::string narrow = NarrowText(text);
    const size_t length = narrow.size() < STATION_TEXT_BUFFER_SIZE - 1 ? narrow.size() : STATION_TEXT_BUFFER_SIZE - 1;
    narrow.copy(m_textBuffer, length);
    m_textBuffer[length] = '\0';
    return m_textBuffer;
}

// The decoder's text, taken and put into the buffer while no command changes the decoder. The
// buffer is shared: a caller copies the text inside Exclusively.
#define STATION_TEXT(getter) WithDecoder([&](const CDataDecode& decoder) { return ToTextBuffer(decoder.getter); })

const char* CSystemKV318::GetIndoorTempAStr() { return STATION_TEXT(GetIndoorTempAText()); }
const char* CSystemKV318::GetIndoorTempBStr() { return STATION_TEXT(GetIndoorTempBText()); }
const char* CSystemKV318::GetIndoorHumidityAStr() { return STATION_TEXT(GetIndoorHumidityAText()); }
const char* CSystemKV318::GetIndoorHumidityBStr() { return STATION_TEXT(GetIndoorHumidityBText()); }
const char* CSystemKV318::GetBcdValueStr(int type) { return STATION_TEXT(GetBcdValueText(type)); }
const char* CSystemKV318::GetValue174Str() { return STATION_TEXT(GetValue174Text()); }
const char* CSystemKV318::GetValue176Str() { return STATION_TEXT(GetValue176Text()); }
const char* CSystemKV318::GetValue178Str() { return STATION_TEXT(GetValue178Text()); }
const char* CSystemKV318::GetLatestRecordLineStr() { return STATION_TEXT(GetLatestRecordLine()); }

// ---- reads with their copies ------------------------------------------------------------------------

std::vector<bool> CSystemKV318::ReadRangesWithImage(const std::vector<std::pair<int, int>>& ranges,
                                                    std::vector<uint8_t>* image)
{
    std::lock_guard<CTurnLock> hold(m_owner.CommandLock());
    std::vector<bool> read;
    for (const auto& range : ranges)
        read.push_back(ReadMemoryRange(range.first, range.second));
    if (g_stopMemoryRead)
        read.assign(ranges.size(), false);
    const bool any = std::find(read.begin(), read.end(), true) != read.end();
    if (image != nullptr)
        *image = any ? ImageCopy() : std::vector<uint8_t>();
    return read;
}

bool CSystemKV318::ReadRangeWithImage(int start, int end, std::vector<uint8_t>* image)
{
    return ReadRangesWithImage({{start, end}}, image)[0];
}

bool CSystemKV318::ReadNewestRecordTexts(int referenceYear, NewestRecordTexts* texts)
{
    std::lock_guard<CTurnLock> hold(m_owner.CommandLock());
    if (!ReadLatestHistoryRecord(referenceYear))
        return false;
    auto copy = [](const char* text) { return text != nullptr ? std::string(text) : std::string(); };
    texts->latest = WithDecoder([](const CDataDecode& decoder) { return decoder.GetLatestRecordLine(); });
    texts->value174 = copy(GetValue174Str());
    texts->value176 = copy(GetValue176Str());
    texts->value178 = copy(GetValue178Str());
    texts->bcd7 = copy(GetBcdValueStr(7));
    texts->bcd0 = copy(GetBcdValueStr(0));
    return true;
}
