// The station owner's halves of the main window's reads: each runs on the owner's thread, takes
// values and returns copies of what it read (the window shows them when they come), and touches no
// window. A read that failed returns nothing read (an empty image).
#pragma once
#include "station/DataDecode.h"
#include "station/SystemKV318.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace stationreads {

// The station read at each address in turn (two blocks from each, as the settings dialogs' commands
// read it): the memory image after the last read, empty when a read failed.
std::vector<uint8_t> ImageAt(const std::vector<int>& addresses);

// The location bytes (addresses 0..44): the memory image after their read, empty when not read.
std::vector<uint8_t> LocationImage();

// The About box's blocks: the versions, the memory information and the battery flags, each with
// whether it was read, and the image after the three reads (empty when none was read).
struct AboutBlocks {
    std::vector<bool> read;
    std::vector<uint8_t> image;
};
AboutBlocks ReadAboutBlocks();

// The station's daylight-saving flag (bit 3 of address 0), read once for each of the two sun texts
// that wants it; `flags` as given where it is not wanted or cannot be read.
std::array<int, 2> DaylightSavingFlags(const std::array<bool, 2>& wanted, std::array<int, 2> flags);

// The station's extremes, with what `copy` takes from the decoder once they are read, and its
// location bytes, as a refresh of the window's values shows them.
template <class Texts>
struct ExtremesAndLocation {
    bool extremesRead = false;
    Texts extremes{};
    std::vector<uint8_t> location;   // empty when not read
};
template <class Copy>
auto ReadExtremesAndLocation(Copy copy)
    -> ExtremesAndLocation<decltype(copy(std::declval<const CDataDecode&>()))>
{
    ExtremesAndLocation<decltype(copy(std::declval<const CDataDecode&>()))> read;
    read.extremesRead = g_systemKV318.ReadExtremes(copy, &read.extremes);
    read.location = LocationImage();
    return read;
}

}  // namespace stationreads
