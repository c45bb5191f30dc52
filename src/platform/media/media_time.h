#pragma once
// Media times in this layer are exact rationals: value / timescale seconds. The records keep
// the four-number media time (value, timescale, flags, epoch); toRecordTime/fromRecordTime are
// the seam where the two meet, so the media layer does not depend on the record types.
#include <compare>
#include <cstdint>

namespace gt::media {

struct MediaTime {
    std::int64_t value = 0;
    std::int32_t timescale = 0;  // 0: invalid (no time)

    constexpr bool isValid() const { return timescale > 0; }
    double seconds() const { return isValid() ? double(value) / double(timescale) : 0.0; }

    static constexpr MediaTime zero(std::int32_t timescale = 1) { return {0, timescale}; }
    // Rounded to the nearest tick of the timescale, as the platform's media-time-from-seconds does.
    static MediaTime fromSeconds(double seconds, std::int32_t timescale);

    // The same instant in another timescale, rounded to the nearest tick (halves away from zero).
    MediaTime convertedTo(std::int32_t timescale) const;
    // The same instant in another timescale, rounded down: the last tick at or before it.
    MediaTime floorTo(std::int32_t timescale) const;
};

// Exact comparison across timescales (128-bit cross products; invalid times compare equal
// to each other and below every valid time).
std::strong_ordering compare(MediaTime a, MediaTime b);
inline bool operator==(MediaTime a, MediaTime b) {
    return compare(a, b) == 0;
}
inline std::strong_ordering operator<=>(MediaTime a, MediaTime b) {
    return compare(a, b);
}

// Sum and difference in the least common timescale (exact), or in the finer of the two,
// rounded to its tick, when that would not fit.
MediaTime operator+(MediaTime a, MediaTime b);
MediaTime operator-(MediaTime a, MediaTime b);

// The four-number media time of the records, flags and epoch included; flags bit 0 = valid.
struct RecordMediaTime {
    std::int64_t value = 0;
    std::int32_t timescale = 0;
    std::uint32_t flags = 0;
    std::int64_t epoch = 0;
};
RecordMediaTime toRecordTime(MediaTime t);
MediaTime fromRecordTime(const RecordMediaTime& t);  // invalid unless flags has the valid bit

}  // namespace gt::media
