/*
 * Keeps the rain count since a rain reset and stores it. TakeRainRecord feeds station records into
 * a RainBase in time order and adds a RainRestart whenever the counter falls. RainSinceTheReset
 * and RainSinceTheResetNow count from the newest restart at or before a time. RainBaseBytes writes
 * the file form and RainBaseOfBytes checks it, with ByteReader reading the fields back in the
 * order the Append helpers wrote them.
 */
#include "records/RainCounter.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The newest record taken in, or the reset itself while none is.
RecordTime LastTime(const RainBase& base) { return base.lastTime.year != 0 ? base.lastTime : base.resetTime; }
// LastTime and LastCounter fall back together to the reset while lastTime.year is 0, so the first
// record is compared with the reset's own counter.
double LastCounter(const RainBase& base) { return base.lastTime.year != 0 ? base.lastCounter : base.counter; }

bool IsStationCounter(double mm) { return std::isfinite(mm) && mm >= 0 && mm <= RAIN_WRAP_MM; }

template <class T>
void Append(std::string& bytes, T value)
{
    char raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    bytes.append(raw, sizeof value);
}

void AppendTime(std::string& bytes, const RecordTime& t)
{
    for (int field : {t.year, t.month, t.day, t.hour, t.minute})
        Append<std::int32_t>(bytes, field);
}

// Reads the values one after the other (the caller has checked the length first).
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}
    template <class T>
    T Next()
    {
        // There is no bounds check: RainBaseOfBytes checks for at least 60 bytes before the fixed
        // fields, and for the exact length before it reads any restart.
        T value{};
        std::memcpy(&value, m_bytes.data() + m_at, sizeof value);
        m_at += sizeof value;
        return value;
    }
    RecordTime NextTime()
    {
        RecordTime t;
        for (int* field : {&t.year, &t.month, &t.day, &t.hour, &t.minute})
            *field = Next<std::int32_t>();
        return t;
    }

private:
    std::string_view m_bytes;
    size_t m_at = 0;
};

}  // namespace

bool SameRainReset(const RainBase& a, const RainBase& b)
{
    // Only the reset is compared, so two bases of one reset with different records taken in count
    // as the same.
    const RecordTime &s = a.resetTime, &t = b.resetTime;
    return a.counter == b.counter && s.year == t.year && s.month == t.month && s.day == t.day && s.hour == t.hour &&
           s.minute == t.minute;
}

double RainSinceTheReset(const RainBase& base, const RecordTime& time, double counterMm)
{
    if (!base.restarts.empty()) {
        const long long minutes = MinutesOf(time);
        // Restarts are searched newest first. Take a reset counter of 100 and one restart at T
        // with counter 5 and counted 30: a record after T reading 12 gives 30 + 7 = 37 mm, and one
        // before T reading 120 gives 20 mm. A time before every kept restart falls back to the
        // reset's counter.
        for (auto r = base.restarts.rbegin(); r != base.restarts.rend(); ++r)
            if (MinutesOf(r->time) <= minutes)
                return r->counted + RainSince(r->counter, counterMm);
    }
    return RainSince(base.counter, counterMm);
}

bool TakeRainRecord(RainBase& base, const RecordTime& time, double counterMm)
{
    if (base.resetTime.year == 0 || !IsStationCounter(counterMm) || !IsRealRecordTime(time) ||
        MinutesOf(time) <= MinutesOf(LastTime(base)))
        return false;
    const double lastCounter = LastCounter(base);
    // A fall starts a restart whose counted value is the rain through the previous record plus
    // RainSince across the drop. From 46200 to 10 mm that adds about 36.75 mm, a wrap within
    // 2889.216 mm; a fall from 500 to 10 adds nothing.
    if (counterMm < lastCounter) {
        base.restarts.push_back(RainRestart{
            time, counterMm, RainSinceTheReset(base, LastTime(base), lastCounter) + RainSince(lastCounter, counterMm)});
        // Past 64 restarts the oldest is dropped, so records before the new oldest are counted
        // from the reset's counter again.
        if (base.restarts.size() > static_cast<size_t>(RAIN_RESTARTS_KEPT))
            base.restarts.erase(base.restarts.begin());
    }
    base.lastTime = time;
    base.lastCounter = counterMm;
    return true;
}

double RainSinceTheResetNow(const RainBase& base, double counterMm)
{
    const double lastCounter = LastCounter(base);
    // This follows TakeRainRecord: for a falling counter it returns the counted value the new
    // restart would get, so the figure shown now matches the next record written with this
    // counter.
    if (counterMm >= lastCounter)
        return RainSinceTheReset(base, LastTime(base), counterMm);
    return RainSinceTheReset(base, LastTime(base), lastCounter) + RainSince(lastCounter, counterMm);
}

std::string RainBaseBytes(const RainBase& base)
{
    std::string bytes;
    bytes.reserve(RAIN_BASE_FILE_BYTES + base.restarts.size() * RAIN_RESTART_FILE_BYTES);
    AppendTime(bytes, base.resetTime);
    Append(bytes, base.counter);
    AppendTime(bytes, base.lastTime);
    // A base with nothing taken in writes 0 here, so its newest-record part is all zero, which is
    // the form RainBaseOfBytes accepts as none taken.
    Append(bytes, base.lastTime.year != 0 ? base.lastCounter : 0.0);
    Append<std::int32_t>(bytes, static_cast<std::int32_t>(base.restarts.size()));
    for (const RainRestart& r : base.restarts) {
        AppendTime(bytes, r.time);
        Append(bytes, r.counter);
        Append(bytes, r.counted);
    }
    return bytes;
}

bool RainBaseOfBytes(std::string_view bytes, RainBase* base)
{
    if (bytes.size() < RAIN_BASE_FILE_BYTES)
        return false;
    ByteReader in(bytes);
    RainBase read;
    read.resetTime = in.NextTime();
    read.counter = in.Next<double>();
    read.lastTime = in.NextTime();
    read.lastCounter = in.Next<double>();
    const std::int32_t count = in.Next<std::int32_t>();
    // count is checked for being negative first, so the product never sees a negative value; two
    // restarts need exactly 60 + 2 × 36 = 132 bytes.
    if (count < 0 || count > RAIN_RESTARTS_KEPT || bytes.size() != RAIN_BASE_FILE_BYTES + count * RAIN_RESTART_FILE_BYTES)
        return false;
    if (!IsRealRecordTime(read.resetTime) || !IsStationCounter(read.counter))
        return false;
    const bool noneTaken = read.lastTime.year == 0 && read.lastTime.month == 0 && read.lastTime.day == 0 &&
                           read.lastTime.hour == 0 && read.lastTime.minute == 0 && read.lastCounter == 0.0;
    if (!noneTaken && (!IsRealRecordTime(read.lastTime) || MinutesOf(read.lastTime) <= MinutesOf(read.resetTime) ||
                       !IsStationCounter(read.lastCounter)))
        return false;
    long long after = MinutesOf(read.resetTime);
    double counted = 0.0;
    for (std::int32_t i = 0; i < count; ++i) {
        RainRestart r;
        r.time = in.NextTime();
        r.counter = in.Next<double>();
        r.counted = in.Next<double>();
        // Restarts only arise after records are taken in, so any restart beside an all-zero newest
        // record is refused; each restart must also come later than the one before and count no
        // less.
        if (noneTaken || !IsRealRecordTime(r.time) || MinutesOf(r.time) <= after ||
            MinutesOf(r.time) > MinutesOf(read.lastTime) || !IsStationCounter(r.counter) ||
            !std::isfinite(r.counted) || r.counted < counted)
            return false;
        after = MinutesOf(r.time);
        counted = r.counted;
        read.restarts.push_back(r);
    }
    *base = std::move(read);
    return true;
}
