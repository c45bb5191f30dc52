/*
 * Finds work intervals in two steps that share sample indices. detectIntervals builds two lookup
 * tables and then walks the samples once, switching between start and end search.
 * plausibleIntervals takes its marks in that order and drops the pairs that are too short, so its
 * times must belong to the same samples.
 */
#include "boatmotion/sessioncreator/interval_autodetect.h"

namespace gt::boatmotion {

std::vector<DetectedMark> detectIntervals(std::span<const double> y) {
    const std::size_t n = y.size();
    std::vector<DetectedMark> marks;
    if (n == 0) return marks;
    // hard[k]: hard strokes among samples 0 .. k - 1.
    std::vector<std::size_t> hard(n + 1, 0);
    // For y = -0.3, 0.1, -0.25 this gives 0, 1, 1, 2; hardBetween(1, 2) is then 2 - 1 = 1.
    for (std::size_t k = 0; k < n; ++k) hard[k + 1] = hard[k] + (y[k] < autodetectHardStroke ? 1 : 0);
    // rise[k]: the first sample at or after k above 0, n when none.
    std::vector<std::size_t> rise(n + 1, n);
    // Filled from the back, since each entry may take over the one after it; rise[n] = n ends the
    // chain.
    for (std::size_t k = n; k-- > 0;) rise[k] = y[k] > autodetectRise ? k : rise[k + 1];
    auto hardBetween = [&](std::size_t from, std::size_t last) { return hard[last + 1] - hard[from]; };

    bool startSearch = true;
    for (std::size_t i = 0; i < n; ++i) {
        const double a = y[i];
        if (startSearch) {
            // The bound keeps hard[last + 1] inside the table: with 201 samples only i = 0 can
            // start an interval.
            if (!(a < autodetectStartTrigger) || i + autodetectWindow >= n) continue;
            const std::size_t last = i + autodetectWindow;
            const std::size_t from = rise[i];
            // The order matters: with no rise in the window, from may lie beyond last + 1 and the
            // unsigned difference could wrap.
            if (from > last || hardBetween(from, last) < autodetectStartCount) continue;
            marks.push_back({i, true});
            startSearch = false;
        } else {
            if (!(a > autodetectRise)) continue;
            // The end margin is larger than the window, so the window fits whenever it is counted.
            if (i + autodetectEndMargin < n && hardBetween(i, i + autodetectWindow) > autodetectEndCount)
                continue;
            marks.push_back({i, false});
            startSearch = true;
        }
    }
    return marks;
}

std::vector<DetectedMark> plausibleIntervals(const std::vector<DetectedMark>& marks,
                                             std::span<const double> times) {
    std::vector<DetectedMark> kept;
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const DetectedMark& m = marks[k];
        const bool paired = m.start && k + 1 < marks.size() && !marks[k + 1].start;
        if (!paired) {
            kept.push_back(m);
            continue;
        }
        const DetectedMark& end = marks[k + 1];
        ++k;
        // A pair at 10.0 and 11.5 s stays, one at 10.0 and 10.3 s goes. The negated test also
        // drops a pair whose time is NaN.
        if (!(times[end.index] - times[m.index] >= shortestPlausibleInterval)) continue;
        kept.push_back(m);
        kept.push_back(end);
    }
    return kept;
}

}  // namespace gt::boatmotion
