/*
 * Finds the turns in a series by a single scan that all the public functions share. They differ in
 * the Side they pass, which decides what counts as a candidate, which value is recorded and which
 * of two values is the more extreme. Results come in time order.
 */
#include "physical_tests/eight/turn_peaks.h"

#include <cmath>
#include <cstddef>

namespace gt::eight {

namespace {

enum class Side { Right, Left, Either };

double valueOf(Side side, double v) {
    return side == Side::Either ? std::fabs(v) : v;
}

bool isCandidate(Side side, const std::vector<double>& z, std::size_t i) {
    // The first and last samples lack a neighbour and never qualify. Writing i + 1 >= size avoids
    // the unsigned wrap that size - 1 would give on an empty series.
    if (i == 0 || i + 1 >= z.size()) return false;
    const double v = z[i];
    switch (side) {
        case Side::Right:
            // Both comparisons are strict, so a flat top such as 1, 2, 2, 1 yields no candidate.
            return v > turnThreshold && z[i - 1] < v && z[i + 1] < v;
        case Side::Left:
            return v < -turnThreshold && z[i - 1] > v && z[i + 1] > v;
        case Side::Either: {
            const double m = std::fabs(v);
            return m > turnThreshold && z[i - 1] < m && z[i + 1] < m;
        }
    }
    return false;
}

bool liesBeyond(Side side, double value, double recorded) {
    return side == Side::Left ? value < recorded : value > recorded;
}

std::vector<double> peaks(const std::vector<double>& z, Side side) {
    std::vector<double> found;
    std::size_t start = 0;
    bool open = false;
    for (std::size_t i = 0; i < z.size(); ++i) {
        const bool candidate = isCandidate(side, z, i);
        if (candidate && !open) {
            found.push_back(valueOf(side, z[i]));
            start = i;
        }
        // `found` can't be empty here, as a candidate with no open window was pushed just above.
        // For a turn opened at 10, samples up to 209 may replace the value, 210 keeps the window
        // open and 211 closes it after its own candidate test, so 212 is the first that can open
        // another.
        if (candidate || open) {
            const double v = valueOf(side, z[i]);
            if (i < start + turnWindow && liesBeyond(side, v, found.back())) found.back() = v;
            open = i <= start + turnWindow;
        } else {
            open = false;
        }
    }
    return found;
}

}  // namespace

std::vector<double> rightTurnPeaks(const std::vector<double>& z) {
    return peaks(z, Side::Right);
}

std::vector<double> leftTurnPeaks(const std::vector<double>& z) {
    return peaks(z, Side::Left);
}

std::vector<double> turnPeaks(const std::vector<double>& z, int direction) {
    switch (direction) {
        case 1:
            return peaks(z, Side::Right);
        case 0:
            return peaks(z, Side::Either);
        case -1: {
            std::vector<double> p = peaks(z, Side::Left);
            for (double& v : p) v = -v;
            return p;
        }
        default:
            return {};
    }
}

}  // namespace gt::eight
