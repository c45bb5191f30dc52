#pragma once
// Penalty seconds (2 per touch, 50 per fifty) back into touches and fifties. One rule for the
// race and training statistics: fifties are every whole 50, the rest counts a touch per two
// seconds (an odd second is dropped, a negative value truncates toward zero).
#include <cstdint>

namespace gt::season {

struct PenaltySplit {
    std::int64_t fifties = 0;
    std::int64_t touches = 0;
    std::int64_t count() const { return fifties + touches; }
    friend bool operator==(const PenaltySplit&, const PenaltySplit&) = default;
};

constexpr PenaltySplit penalty_seconds(std::int64_t v) {
    if (v < 50) return {0, v / 2};
    return {v / 50, (v % 50) / 2};
}

}  // namespace gt::season
