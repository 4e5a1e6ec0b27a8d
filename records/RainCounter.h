// The station's rain counter: every rain figure the program draws or writes is taken from two
// readings of it by one rule, so that none is ever more than what fell.
#pragma once
#include "records/MissingValue.h"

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
