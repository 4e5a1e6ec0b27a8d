// The station's rain counter: every rain figure the program draws or writes is taken from two
// readings of it by one rule, so that none is ever more than what fell.
#pragma once
#include "records/MissingValue.h"
#include "records/RecordTime.h"

// A counter below an earlier reading came round its top (65535 counts) only when it stood near the
// top and is near 0 now: the rain that implies is at most this much. Any other counter below an
// earlier one went back (a station reset, replaced or given new batteries).
constexpr double RAIN_WRAP_REACH_MM = 4096 * RAIN_MM_PER_COUNT;

// Rain (mm) that fell since the counter read `earlierMm` (the previous reading, or the counter kept
// at a rain reset): the rise, or the rise across the top; a counter that went back counts nothing,
// and counting goes on from its new value.
inline double RainSince(double earlierMm, double counterMm)
{
    if (counterMm >= earlierMm)
        return counterMm - earlierMm;
    const double acrossTheTop = counterMm + RAIN_WRAP_MM - earlierMm;
    return acrossTheTop <= RAIN_WRAP_REACH_MM ? acrossTheTop : 0.0;
}

// What the rain count of a record in the record files is taken against: a record after the last rain
// reset carries the rain since the reset (the counter kept then); one whose time is not after the
// reset's carries its counter as it is, as records were written before any reset was made. A base
// without a reset time (year 0) takes every record as after it.
struct RainBase {
    RainBase(double counterMm = 0.0) : counter(counterMm) {}
    double counter = 0.0;
    RecordTime resetTime;
};

// The rain count of a record of this time whose counter read `counterMm`: every path that writes a
// record (the downloaded history, records read back for a gap, the newest record) takes it from
// here, so that a record carries the same count whenever it is merged.
inline double RainCountOf(const RainBase& base, const RecordTime& time, double counterMm)
{
    const bool afterReset = base.resetTime.year == 0 || MinutesOf(time) > MinutesOf(base.resetTime);
    return afterReset ? RainSince(base.counter, counterMm) : counterMm;
}
