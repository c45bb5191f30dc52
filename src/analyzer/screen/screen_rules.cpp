/*
 * Small rules for zooming, marking files and judging a series, with no state beyond their
 * arguments. The wheel's angle becomes a magnification that pinchZoom can take like a pinch. The
 * two series tests are used as a pair on watch samples, one to find where a value rests and the
 * other to find where movement starts again.
 */
#include "analyzer/screen/screen_rules.h"

#include <algorithm>
#include <cmath>

namespace gt::analyzer {

namespace {
double clampZoom(double z) {
    if (!(z >= minZoom)) return minZoom;  // also catches NaN
    return std::min(z, maxZoom);
}
}  // namespace

// A magnification that is not finite leaves the zoom as it was. Over the table, zoom 1.0 with m =
// 0.1 gives 1.0001 and then 1.0001 * 1.1 = 1.10011.
double pinchZoom(double zoom, double m, bool overSplitsTable) {
    if (!std::isfinite(m)) return zoom;
    double z = clampZoom(zoom + 0.001 * m);
    if (overSplitsTable) z = clampZoom(z * (1.0 + m));
    return z;
}

double wheelMagnification(int angleDeltaY) {
    return angleDeltaY / 1200.0;
}

bool isWatched(const std::vector<double>& list, double date) {
    return std::find(list.begin(), list.end(), date) != list.end();
}

void markWatched(std::vector<double>& list, double date, bool watched) {
    if (watched) {
        if (!isWatched(list, date)) list.push_back(date);
        return;
    }
    // The base of a reverse iterator lies one past its element, so it is advanced once to make
    // erase hit the match itself.
    const auto last = std::find(list.rbegin(), list.rend(), date);
    if (last != list.rend()) list.erase(std::next(last).base());
}

bool endsSteadily(const std::vector<double>& x, double t) {
    const std::size_t n = x.size();
    if (n < 3) return false;
    const std::size_t first = n >= 5 ? n - 5 : 0;
    for (std::size_t k = first; k + 1 < n; ++k)
        if (std::abs(x[k + 1] - x[k]) > t) return false;  // a NaN step is not larger
    return true;
}

std::optional<SlopeDirection> firstSlopeChange(const std::vector<double>& x, double t) {
    const std::size_t n = x.size();
    if (n < 3) return std::nullopt;
    for (std::size_t k = 0; k + 2 < n; ++k) {
        // The change between two neighbouring steps: 0, 0.1, 0.4 has steps 0.1 and 0.3, so c is
        // 0.2, upward for a threshold of 0.15.
        const double c = (x[k + 2] - x[k + 1]) - (x[k + 1] - x[k]);
        if (std::abs(c) > t) return c > 0 ? SlopeDirection::upward : SlopeDirection::downward;
    }
    return std::nullopt;
}

}  // namespace gt::analyzer
