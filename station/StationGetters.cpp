// The station object's getters (copies of decoded texts in narrow characters) and its reads with copies.
#include "station/DataDecode.h"
#include "station/DecodeText.h"
#include "station/SystemKV318.h"

#include <algorithm>

namespace {

// Narrows the text and keeps at most STATION_TEXT_LIMIT of its narrow characters: a longer text
// loses its tail, and a shorter or equal one comes back whole.
std::string BoundedNarrowText(const std::wstring& text)
{
    const std::string narrow = NarrowText(text);
    return narrow.size() > STATION_TEXT_LIMIT ? narrow.substr(0, STATION_TEXT_LIMIT) : narrow;
}

}  // namespace

// The decoder's text, copied while no command changes the decoder.
#define STATION_TEXT(getter) WithDecoder([](const CDataDecode& decoder) { return BoundedNarrowText(decoder.getter); })

// The type is handed to the decoder as given, and the text is narrowed and bounded like every
// getter's.
std::string CSystemKV318::GetBcdValueStr(int type)
{
    return WithDecoder([type](const CDataDecode& decoder) { return BoundedNarrowText(decoder.GetBcdValueText(type)); });
}
std::string CSystemKV318::GetValue174Str() { return STATION_TEXT(GetValue174Text()); }
std::string CSystemKV318::GetValue176Str() { return STATION_TEXT(GetValue176Text()); }
std::string CSystemKV318::GetValue178Str() { return STATION_TEXT(GetValue178Text()); }
std::string CSystemKV318::GetLatestRecordLineStr() { return STATION_TEXT(GetLatestRecordLine()); }

// ---- reads with their copies ------------------------------------------------------------------------

std::vector<bool> CSystemKV318::ReadRangesWithImage(const std::vector<std::pair<int, int>>& ranges,
                                                    std::vector<uint8_t>* image)
{
    // This is held across every range and the image copy, so the copy shows these reads with no
    // other command between them. ReadMemoryRange takes the lock again, which the holder may do.
    std::lock_guard<CTurnLock> hold(m_owner.CommandLock());
    std::vector<bool> read;
    for (const auto& range : ranges)
        read.push_back(ReadMemoryRange(range.first, range.second));
    // A stop raised during the reads marks every range unread, including those already read, so
    // the caller then gets an empty image.
    if (g_stopMemoryRead)
        read.assign(ranges.size(), false);
    const bool any = std::find(read.begin(), read.end(), true) != read.end();
    // The image is copied once, after all ranges, and only if at least one was read: with {false,
    // true, false} the whole image after the reads comes back.
    if (image != nullptr)
        *image = any ? ImageCopy() : std::vector<uint8_t>();
    return read;
}

bool CSystemKV318::ReadRangeWithImage(int start, int end, std::vector<uint8_t>* image)
{
    return ReadRangesWithImage({{start, end}}, image)[0];
}

CSystemKV318::NewestRecordTexts CSystemKV318::ReadNewestRecordTexts(int referenceYear)
{
    std::lock_guard<CTurnLock> hold(m_owner.CommandLock());
    NewestRecordTexts texts;
    if (!ReadLatestHistoryRecord(referenceYear))
        return texts;
    texts.read = true;
    // The newest-record line is taken as the decoder gives it, without the narrowing and bound of
    // the four getters below. Those getters take the command lock again inside the one held here.
    texts.latest = WithDecoder([](const CDataDecode& decoder) { return decoder.GetLatestRecordLine(); });
    texts.value174 = GetValue174Str();
    texts.value176 = GetValue176Str();
    texts.value178 = GetValue178Str();
    texts.bcd7 = GetBcdValueStr(7);
    texts.bcd0 = GetBcdValueStr(0);
    return texts;
}
