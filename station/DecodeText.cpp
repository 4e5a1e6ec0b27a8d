/*
 * Turns decoded station values into the wide texts the decoder stores: zero-padded integers, years
 * from two digits, two-decimal floats, upper-case hex bytes, marker words for special nibbles, and
 * compass and wind status words. It also narrows wide text to ASCII or to the ANSI code page.
 */
#include "station/DecodeText.h"

#include <windows.h>

#include <cwchar>

namespace {

std::wstring Format(const wchar_t* format, int value)
{
    // 32 wide characters hold any int together with the padding prefixes below.
    wchar_t buffer[32];
    std::swprintf(buffer, 32, format, value);
    return buffer;
}

} // namespace

std::wstring TextD(int value) { return Format(L"%d", value); }

// 7 gives "07" and 12 gives "12".
std::wstring TextP2(int value) { return Format(value < 10 ? L"0%d" : L"%d", value); }

std::wstring TextP3(int value)
{
    // 7 gives "007", 42 gives "042" and 123 gives "123".
    if (value < 10)
        return Format(L"00%d", value);
    return Format(value < 100 ? L"0%d" : L"%d", value);
}

std::wstring TextYear2(int twoDigitYear)
{
    // 5 gives "2005" and 17 gives "2017".
    return Format(twoDigitYear < 10 ? L"200%d" : L"20%d", twoDigitYear);
}

std::wstring TextF2(double value)
{
    // The value is rounded to float first, so the text shows the value at single precision.
    const float held = static_cast<float>(value);
    wchar_t buffer[64];
    std::swprintf(buffer, 64, L"%.2f", static_cast<double>(held));
    return buffer;
}

// Upper case with no padding: 10 gives "A" and 255 gives "FF".
std::wstring TextHexByte(int value) { return Format(L"%X", value); }

std::wstring NibbleMarker(int nibble)
{
    if (nibble == 0x0B)
        return L"HH";
    if (nibble == 0x0C)
        return L"LL";
    return L"UU";
}

std::wstring CompassWord(int index)
{
    static const wchar_t* const words[16] = {L"N", L"NNE", L"NE", L"ENE", L"E", L"ESE", L"SE", L"SSE",
                                             L"S", L"SSW", L"SW", L"WSW", L"W", L"WNW", L"NW", L"NNW"};
    if (index < 0 || index > 15)
        return L"UU";
    return words[index];
}

std::wstring WindStatusText(int status)
{
    switch (status) {
    case 0: return L"DEFAULT";
    case 10: return L"RESTART";
    case 13: return L"CLEAR";
    case 14: return L"MISS";
    default: return L"UU";
    }
}

std::wstring WindPatternText(int units, int tenths, int tens, int hundreds)
{
    // A pattern exists only when units, tenths and tens are equal and above 9. All 0x0F means MISS
    // whatever the hundreds; otherwise the hundreds must be 0, then 0x0E means MISS and any other
    // nibble UU. An empty text means no pattern.
    if (units != tenths || tenths != tens || units <= 9)
        return {};
    if (units == 0x0F)
        return L"MISS";
    if (hundreds != 0)
        return {};
    return units == 0x0E ? L"MISS" : L"UU";
}

// Zero, negative pressures and anything above HIGHEST_PRESSURE_HPA do not count as measured.
bool IsMeasuredPressure(double hPa) { return hPa > 0 && hPa <= HIGHEST_PRESSURE_HPA; }

std::string NarrowText(std::wstring_view text)
{
    std::string narrow;
    narrow.reserve(text.size());
    for (wchar_t c : text)
        narrow.push_back(c >= 0 && c < 0x80 ? static_cast<char>(c) : '?');
    return narrow;
}

std::string NarrowAnsiText(std::wstring_view text)
{
    if (text.empty())
        return std::string();
    const int length = static_cast<int>(text.size());
    // The first call measures the byte count and the second converts. When the size cannot be
    // found the result is an empty string.
    const int n = WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0)
        WideCharToMultiByte(CP_ACP, 0, text.data(), length, &out[0], n, nullptr, nullptr);
    return out;
}
