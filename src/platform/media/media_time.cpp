/*
 * Does the arithmetic of media times on whole ticks, with 128-bit products so that value times
 * timescale cannot overflow on the way. Sums and differences first bring both times to one
 * timescale through convertedTo. An invalid operand gives an invalid result instead of an error.
 */
#include "platform/media/media_time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>

namespace gt::media {

namespace {
using i128 = __int128;

std::int64_t divRoundHalfAway(i128 num, i128 den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const i128 q = num / den, r = num % den;
    // The sign comes from num, as q may be 0: -1/2 has q = 0 and r = -1, and gives -1.
    if (2 * (r < 0 ? -r : r) >= den) return std::int64_t(q + (num < 0 ? -1 : 1));
    return std::int64_t(q);
}

std::int64_t divFloor(i128 num, i128 den) {
    i128 q = num / den;
    // Division truncates toward zero, so a negative inexact quotient is one too high: -7/2 gives
    // -3, lowered to -4.
    if ((num % den != 0) && ((num < 0) != (den < 0))) --q;
    return std::int64_t(q);
}
}  // namespace

MediaTime MediaTime::fromSeconds(double seconds, std::int32_t timescale) {
    if (timescale <= 0 || !std::isfinite(seconds)) return {};
    return {std::llround(seconds * double(timescale)), timescale};
}

MediaTime MediaTime::convertedTo(std::int32_t ts) const {
    if (!isValid() || ts <= 0) return {};
    if (ts == timescale) return *this;
    return {divRoundHalfAway(i128(value) * ts, timescale), ts};
}

// Two ticks of 1/3 s are 2.67 ticks of 1/4 s: this gives 2, where convertedTo gives 3.
MediaTime MediaTime::floorTo(std::int32_t ts) const {
    if (!isValid() || ts <= 0) return {};
    if (ts == timescale) return *this;
    return {divFloor(i128(value) * ts, timescale), ts};
}

std::strong_ordering compare(MediaTime a, MediaTime b) {
    if (!a.isValid() || !b.isValid()) return a.isValid() <=> b.isValid();
    // Valid timescales are positive, so cross-multiplying keeps the order.
    return (i128(a.value) * b.timescale) <=> (i128(b.value) * a.timescale);
}

namespace {
// The common timescale when it fits, else the finer of the two.
std::int32_t commonTimescale(std::int32_t a, std::int32_t b) {
    const std::int64_t l = std::lcm(std::int64_t(a), std::int64_t(b));
    return l <= INT32_MAX ? std::int32_t(l) : std::max(a, b);
}
}  // namespace

MediaTime operator+(MediaTime a, MediaTime b) {
    if (!a.isValid() || !b.isValid()) return {};
    // 1/2 + 1/3 becomes 3/6 + 2/6, giving 5/6.
    const std::int32_t ts = commonTimescale(a.timescale, b.timescale);
    return {a.convertedTo(ts).value + b.convertedTo(ts).value, ts};
}

MediaTime operator-(MediaTime a, MediaTime b) {
    if (!a.isValid() || !b.isValid()) return {};
    const std::int32_t ts = commonTimescale(a.timescale, b.timescale);
    return {a.convertedTo(ts).value - b.convertedTo(ts).value, ts};
}

RecordMediaTime toRecordTime(MediaTime t) {
    if (!t.isValid()) return {};
    return {t.value, t.timescale, 1u, 0};
}

MediaTime fromRecordTime(const RecordMediaTime& t) {
    // Other flag bits are ignored and the epoch is not carried over.
    if ((t.flags & 1u) == 0 || t.timescale <= 0) return {};
    return {t.value, t.timescale};
}

}  // namespace gt::media
