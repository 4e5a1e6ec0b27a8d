// The station's rain counter: every rain figure the program draws or writes is taken from two
// readings of it by one rule, so that none is ever more than what fell.
#pragma once
#include "records/MissingValue.h"
#include "records/RecordTime.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

// A record after the rain reset whose counter was below the one of the record taken in before it (the
// counter went back, or came round its top): from it on, the rain since the reset is what was counted
// up to it (`counted`, the rise across the top included) plus the rise of the counter from `counter`.
struct RainRestart {
    RecordTime time;
    double counter = 0.0;
    double counted = 0.0;
};

// The restarts kept (the oldest go first): the records before them are in the record files long since.
constexpr int RAIN_RESTARTS_KEPT = 64;

// What the rain count of a record in the record files is taken against: the last rain reset (its
// time, and the counter kept then) and the station's records taken in since (TakeRainRecord). A
// record after the reset carries the rain since the reset, counted by RainSince from record to
// record; one whose time is not after the reset's carries its counter as it is, as records were
// written before any reset was made. A base without a reset time (year 0) takes every record as
// after it, counts from its counter alone and takes no records in.
struct RainBase {
    RainBase(double counterMm = 0.0) : counter(counterMm) {}
    double counter = 0.0;
    RecordTime resetTime;
    std::vector<RainRestart> restarts;  // after the reset, oldest first
    RecordTime lastTime;                // the newest record taken in; year 0 while none is
    double lastCounter = 0.0;           // its counter
};

// True when both are taken against the same rain reset.
bool SameRainReset(const RainBase& a, const RainBase& b);

// Rain (mm) since the reset of a record after it of this time whose counter read `counterMm`: from
// the last restart at or before its time, or from the reset's counter when there is none.
double RainSinceTheReset(const RainBase& base, const RecordTime& time, double counterMm);

// The rain count of a record of this time whose counter read `counterMm`: every path that writes a
// record (the downloaded history, records read back for a gap, the newest record) takes it from
// here, so that a record carries the same count whenever it is merged. A record without a counter of
// its own that carries the counter of the record before it (of `counterTime`) is counted as that
// record was, never across a restart that came after it.
inline double RainCountOf(const RainBase& base, const RecordTime& time, double counterMm,
                          const RecordTime& counterTime)
{
    const bool afterReset = base.resetTime.year == 0 || MinutesOf(time) > MinutesOf(base.resetTime);
    return afterReset ? RainSinceTheReset(base, counterTime, counterMm) : counterMm;
}
inline double RainCountOf(const RainBase& base, const RecordTime& time, double counterMm)
{
    return RainCountOf(base, time, counterMm, time);
}

// Takes a station record into the base: one after the newest taken in (after the reset, for the
// first) whose counter is below that record's starts a restart there. Records are taken in time
// order; a record not after the newest, one without a counter and any record of a base without a
// reset time change nothing. True when the base changed.
bool TakeRainRecord(RainBase& base, const RecordTime& time, double counterMm);

// The rain since the reset of the current reading, whose counter reads `counterMm`: counted on from
// the newest record taken in, as the next record with this counter will be.
double RainSinceTheResetNow(const RainBase& base, double counterMm);

// "rRainSinceReset.dat", little-endian: the reset the base belongs to (int32 year, month, day, hour,
// minute and the double counter, as "rRainReset.dat"), the newest record taken in (the same form,
// all zero while none is), int32 the number of restarts, then each restart (int32 year, month, day,
// hour, minute, double counter, double counted).
constexpr size_t RAIN_BASE_FILE_BYTES = 60;     // without restarts
constexpr size_t RAIN_RESTART_FILE_BYTES = 36;  // each restart
std::string RainBaseBytes(const RainBase& base);
// False, *base untouched, for a file of another length or with a value out of range: a time that is
// no real time or not in order (the restarts after the reset, one after the other, none after the
// newest record), a counter that no station gives, a count that is negative or goes down.
bool RainBaseOfBytes(std::string_view bytes, RainBase* base);
