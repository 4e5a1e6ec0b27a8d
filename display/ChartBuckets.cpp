/*
 * Turns rolling sample histories into what the charts draw: the valid samples, fixed-width time
 * buckets reduced by a rule, wind rose sector maxima, compass and bar-offset label sets, and
 * styled temperature chart lines. HistoryView::First marks where the valid samples start, and
 * ValidSamples, BucketValues and RoseSectorMaxima scan from that index up to size - 1.
 * TemperatureChartLines gets each line's look from SensorLineStyleOf, which uses ChartColourOf and
 * DashPatternOfStyle. No function keeps state between calls.
 */
#include "display/ChartBuckets.h"

#include "records/MissingValue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <windows.h>

namespace {

// Local alias, so the scans below share one presence test with IsChartValue.
bool Present(double value) { return IsChartValue(value); }

constexpr int COMPASS_POINTS = 16;

// Accepts a finite direction in [0, 16) and truncates it to a compass index: 15.9 gives 15, while
// 16, -0.5 or NaN return false and leave *index untouched.
bool CompassIndex(double direction, int* index)
{
    if (!std::isfinite(direction) || direction < 0 || direction >= COMPASS_POINTS)
        return false;
    *index = static_cast<int>(direction);
    return true;
}

}  // namespace

// Both tests must pass, so NaN and infinities are dropped along with the values IsMissing reports.
bool IsChartValue(double value) { return std::isfinite(value) && !IsMissing(value); }

// The count is clamped to 0..size and the valid samples are its last entries: size 10 with count 3
// gives 7, count 15 gives 0, and a negative size gives 0, so loops up to size run no times.
int HistoryView::First() const
{
    const int valid = std::clamp(count, 0, std::max(size, 0));
    return std::max(size, 0) - valid;
}

Series ValidSamples(const HistoryView& history)
{
    Series series;
    // Null arrays give an empty series instead of a read.
    if (!history.times || !history.values)
        return series;
    for (int i = history.First(); i < history.size; ++i) {
        // A sample needs both a present value and a finite time; kept samples stay in index order,
        // oldest first.
        if (!Present(history.values[i]) || !std::isfinite(history.times[i]))
            continue;
        series.times.push_back(history.times[i]);
        series.values.push_back(history.values[i]);
    }
    return series;
}

std::vector<double> BucketValues(const HistoryView& history, double end, int buckets, double length, BucketRule rule,
                                 double empty)
{
    // One slot per bucket, each preset to empty, so a bucket with no usable sample keeps it; a
    // bucket count of zero or less returns an empty vector.
    std::vector<double> out(static_cast<size_t>(std::max(buckets, 0)), empty);
    if (!history.times || !history.values || out.empty())
        return out;
    const int oldest = history.First();
    const int newest = history.size - 1;
    int taken = 0;  // samples already taken, counted from the newest
    double h = end;
    // Buckets fill newest first, h moving back one length per step: end 10800, length 3600 and 3
    // buckets give (7200, 10800] for b = 2, (3600, 7200] for b = 1 and (0, 3600] for b = 0.
    for (int b = buckets - 1; b >= 0; --b, h -= length) {
        double sum = 0;
        int found = 0;
        bool haveNewest = false;
        double newestValue = 0;
        // Each bucket starts below the samples that newer buckets already took and walks down to
        // the oldest valid one; samples outside the window or not usable are passed over without
        // adding to taken.
        for (int i = newest - taken; i >= oldest; --i) {
            const double t = history.times[i];
            if (!(t > h - length && t <= h))
                continue;
            const double v = history.values[i];
            int direction = 0;
            // The direction rule also rejects values outside 0..15 and yields the truncated index;
            // the other rules need only a present value.
            const bool usable = rule == BucketRule::NewestDirection ? CompassIndex(v, &direction) : Present(v);
            if (!usable)
                continue;
            ++taken;
            // Because the scan runs downward, the first usable sample met is the newest one in the
            // window.
            if (!haveNewest) {
                haveNewest = true;
                newestValue = rule == BucketRule::NewestDirection ? direction : v;
            }
            // sum collects raw values for Mean and Sum; the two newest rules ignore it.
            sum += v;
            ++found;
        }
        if (found == 0)
            continue;
        switch (rule) {
        case BucketRule::Mean:
            out[b] = sum / found;
            break;
        case BucketRule::Sum:
            out[b] = sum;
            break;
        case BucketRule::Newest:
        case BucketRule::NewestDirection:
            out[b] = newestValue;
            break;
        }
    }
    return out;
}

std::array<double, 16> RoseSectorMaxima(const HistoryView& speeds, const double* directions)
{
    std::array<double, 16> sectors{};
    if (!speeds.values || !directions)
        return sectors;
    for (int i = speeds.First(); i < speeds.size; ++i) {
        int sector = 0;
        // Only whole compass indexes count: a direction of 3.5 truncates to 3 but fails the
        // equality and is skipped. directions is indexed like speeds, so it must cover the same
        // indexes.
        if (Present(speeds.values[i]) && CompassIndex(directions[i], &sector) && directions[i] == sector)
            sectors[sector] = std::max(sectors[sector], speeds.values[i]);
    }
    return sectors;
}

const std::array<const char*, 16>& CompassLabels(int language)
{
    static const std::array<const char*, 16> english = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                                       "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    static const std::array<const char*, 16> german = {"N", "NNO", "NO", "ONO", "O", "OSO", "SO", "SSO",
                                                      "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    static const std::array<const char*, 16> romance = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                                       "S", "SSO", "SO", "OSO", "O", "ONO", "NO", "NNO"};
    static const std::array<const char*, 16> italian = {"N", "NNOr", "NOr", "OrNOr", "Or", "OrSOr", "SOr", "SSOr",
                                                       "S", "SSOv", "SOv", "OvSOv", "Ov", "OvNOv", "NOv", "NNOv"};
    static const std::array<const char*, 16> dutch = {"N", "NNO", "NO", "ONO", "O", "OZO", "ZO", "ZZO",
                                                     "Z", "ZZW", "ZW", "WZW", "W", "WNW", "NW", "NNW"};
    // Ids 2 and 4 share one set; every other id, negatives included, falls to the English set.
    switch (language) {
    case 1:
        return german;
    case 2:
    case 4:
        return romance;
    case 3:
        return italian;
    case 5:
        return dutch;
    default:
        return english;  // English, Russian, Polish and unknown ids
    }
}

std::vector<std::string> BarOffsetLabels(int buckets, bool everyOther)
{
    std::vector<std::string> labels;
    for (int i = 0; i < buckets; ++i) {
        char text[16];
        // Offsets run from -(buckets - 1) up to 0: 3 buckets give " -2", " -1", " 0". With
        // everyOther, odd indexes become " ", so " -1" is blanked.
        std::snprintf(text, sizeof text, " %d", i - (buckets - 1));
        labels.push_back(everyOther && i % 2 == 1 ? std::string(" ") : std::string(text));
    }
    return labels;
}

int ChartColourOf(unsigned long colorref)
{
    // Swaps the low and high bytes and keeps the middle one: 0x00112233 becomes 0x332211; any bits
    // above the third byte are dropped.
    return static_cast<int>(((colorref & 0xFF) << 16) | (colorref & 0xFF00) | ((colorref >> 16) & 0xFF));
}

SensorLineStyle SensorLineStyleOf(const int* lineSettings, int quantity, int sensor)
{
    SensorLineStyle style;
    // The three 18-entry blocks are indexed alike: quantity 1, sensor 2 gives setting 8, with the
    // style at 8, the thickness at 26 and the COLORREF at 44. So lineSettings needs 54 ints, q
    // must be 0..2 and s must be 0..5.
    const int setting = 6 * quantity + sensor;
    style.colour = ChartColourOf(static_cast<unsigned long>(lineSettings[36 + setting]));
    style.dashPattern = DashPatternOfStyle(lineSettings[setting]);
    // Thickness codes outside 0..2 are clamped, so the width is always 1 to 3: code 5 gives 3 and
    // code -1 gives 1.
    style.width = std::clamp(lineSettings[18 + setting], 0, 2) + 1;
    return style;
}

int DashPatternOfStyle(int style)
{
    // The pattern goes to the charting library's dashLineColor; 0 is drawn as a plain line, and -1
    // makes TemperatureChartLines skip the line.
    switch (style) {
    case 0:
        return 0;
    case 1:
        return 0x0505;
    case 2:
        return 0x0202;
    case 3:
        return 0x05050205;
    case 4:
        return 0x0A050505;
    default:
        return -1;
    }
}

std::vector<ChartLine> TemperatureChartLines(const TemperatureChartInput& input)
{
    std::vector<ChartLine> lines;
    if (!input.shown || !input.lineSettings)
        return lines;
    // Channels 1..5 are drawn before the indoor sensor 0.
    static const int kSensorOrder[CHART_SENSORS] = {1, 2, 3, 4, 5, 0};
    // shown[0..2] select temperature, humidity and dewpoint.
    for (int q = 0; q < 3; ++q) {
        if (!input.shown[q])
            continue;
        for (int s : kSensorOrder) {
            // Indoor reads shown[3] and channel s reads shown[3 + s], so channels 1..5 use
            // shown[4..8].
            const unsigned char sensorShown = s == 0 ? input.shown[3] : input.shown[3 + s];
            const SensorLineStyle style = SensorLineStyleOf(input.lineSettings, q, s);
            // A line needs its check box, a known style and both its time and value arrays.
            if (!sensorShown || style.dashPattern < 0 || !input.times[s] || !input.series[q][s])
                continue;
            // Counts are clamped to 0..size, and humidity takes the smaller of its own count and
            // the time count: size 100, time count 40 and humidity count 25 give n = 25, so k runs
            // from 75 to 99.
            const int times = std::clamp(input.timeCounts[s], 0, input.size);
            int n = times;
            if (q == 1)
                n = std::min(std::clamp(input.humidityCounts[s], 0, input.size), times);
            ChartLine line;
            line.quantity = q;
            line.sensor = s;
            line.colour = style.colour;
            line.dashPattern = style.dashPattern;
            line.width = style.width;
            // The last n values against the sensor's last n times.
            for (int k = input.size - n; k < input.size; ++k) {
                const double v = input.series[q][s][k];
                const double t = input.times[s][k];
                // Samples with a missing value or a non-finite time are left out, so a line can
                // have fewer than n points.
                if (!Present(v) || !std::isfinite(t))
                    continue;
                line.points.times.push_back(t);
                line.points.values.push_back(v);
            }
            // The line is added even when every sample was dropped.
            lines.push_back(std::move(line));
        }
    }
    return lines;
}
