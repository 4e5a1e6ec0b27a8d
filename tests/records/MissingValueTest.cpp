/*
 * Checks the helpers that turn reading texts into numbers or missing values. Markers, blanks and
 * any text that is not a plain decimal become DISPLAY_MISSING in the double form and MISSING_VALUE
 * in the int form, for narrow and wide text alike. Pressure also rejects a few readings no station
 * measures. Plain decimals parse even with blanks around them.
 */
#include "records/MissingValue.h"

#include <gtest/gtest.h>

TEST(MissingValue, MarkersAndNonNumbersAreMissing)
{
    for (const char* text : {"UU", "MISS", "HH", "LL", "OUT", "ChkErr", "65535", "", "  ", "U", "E", "Err",
                             "12abc", "abc", "0x10", "inf", "nan", "1.2.3x", "DEFAULT"}) {
        EXPECT_EQ(ReadingOrMissing(std::string_view(text)), DISPLAY_MISSING) << text;
        EXPECT_EQ(IntReadingOrMissing(std::string_view(text)), MISSING_VALUE) << text;
    }
    EXPECT_EQ(ReadingOrMissing(std::wstring_view(L"OUT")), DISPLAY_MISSING);
    // A wide text with a non-ASCII character after the digits is not a number either.
    EXPECT_EQ(ReadingOrMissing(std::wstring_view(L"2\u00b0")), DISPLAY_MISSING);
    // No station measures 0 hPa (zeroed memory) or 4095.94 and 3003.69 hPa (erased, filled memory).
    for (const char* text : {"0.00", "4095.94", "3003.69", "UU"})
        EXPECT_EQ(PressureOrMissing(std::string_view(text)), DISPLAY_MISSING) << text;
    EXPECT_DOUBLE_EQ(PressureOrMissing(std::wstring_view(L"1013.31")), 1013.31);
}

TEST(MissingValue, NumbersParse)
{
    EXPECT_DOUBLE_EQ(ReadingOrMissing(std::string_view("0.00")), 0.0);
    EXPECT_DOUBLE_EQ(ReadingOrMissing(std::string_view(" -12.50 ")), -12.5);
    EXPECT_DOUBLE_EQ(ReadingOrMissing(std::wstring_view(L"1013.2")), 1013.2);
    // The int form truncates toward zero, so "-7.9" gives -7, not -8.
    EXPECT_EQ(IntReadingOrMissing(std::string_view("-7.9")), -7);
    EXPECT_EQ(IntReadingOrMissing(std::string_view("65534")), 65534);
    EXPECT_TRUE(IsMissing(MISSING_VALUE));
    EXPECT_TRUE(IsMissing(DISPLAY_MISSING));
    EXPECT_FALSE(IsMissing(-998.9));
}

TEST(MissingValue, RainWrapConstant)
{
    EXPECT_DOUBLE_EQ(RAIN_WRAP_MM, 46226.750625);
}
