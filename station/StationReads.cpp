// The main window's reads on the station owner's thread.
#include "station/StationReads.h"

namespace stationreads {

namespace {

constexpr uint8_t STATION_DST_BIT = 0x08;   // bit 3 of station address 0

}  // namespace

std::vector<uint8_t> ImageAt(const std::vector<int>& addresses)
{
    // Each read copies the whole image into `image`, so the result is the copy after the last
    // address. Any failed read discards everything and returns empty, as does an empty address
    // list.
    std::vector<uint8_t> image;
    for (int address : addresses)
        if (!g_systemKV318.ReadRangeWithImage(address, address + 32, &image))
            return {};
    return image;
}

std::vector<uint8_t> LocationImage()
{
    std::vector<uint8_t> image;   // empty when not read
    // The result is not checked, since a failed read already leaves the image empty.
    g_systemKV318.ReadRangeWithImage(0, 44, &image);
    return image;
}

AboutBlocks ReadAboutBlocks()
{
    AboutBlocks blocks;
    blocks.read = g_systemKV318.ReadRangesWithImage({{152, 157}, {252, 260}, {76, 77}}, &blocks.image);
    return blocks;
}

std::array<int, 2> DaylightSavingFlags(const std::array<bool, 2>& wanted, std::array<int, 2> flags)
{
    for (int k = 0; k < 2; ++k) {
        std::vector<uint8_t> image;
        // Wanted {true, false} with flags {0, 0} and byte 0 of 0x0C gives {1, 0}.
        if (wanted[k] && g_systemKV318.ReadRangeWithImage(0, 32, &image))
            flags[k] = (image[0] & STATION_DST_BIT) ? 1 : 0;
    }
    return flags;
}

}  // namespace stationreads
