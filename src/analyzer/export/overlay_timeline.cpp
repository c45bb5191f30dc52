/*
 * Answers what an overlay item looks like at a time t: its opacity, its angle or its pulse scale.
 * Fades and display lengths shape single items, while SpanIndex finds the items alive at t.
 * TurnTimeline uses such an index to pick the running turn and eases between its two angles.
 */
#include "analyzer/export/overlay_timeline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace gt::analyzer {

double Fade::opacityAt(double begin, double t) const {
    // Written as a negated comparison so that a NaN time also counts as not yet begun.
    if (!(t >= begin)) return 0;
    const double since = t - begin;
    if (since >= fadeOutAt) {
        if (fadeOut <= 0) return 0;
        return std::clamp(1.0 - (since - fadeOutAt) / fadeOut, 0.0, 1.0);
    }
    if (fadeIn <= 0) return 1;
    return std::clamp(since / fadeIn, 0.0, 1.0);
}

// The fade-out starts when the duration is over: with 2 seconds, opacity is 0.5 at 0.05 s and
// again at 2.05 s, and reaches 0 at 2.1 s.
Fade shortFade(double duration) {
    return {0.1, duration, 0.1};
}
// Ends within the duration: 2 seconds give a fade-in of 0.5 s and a fade-out from 1.5 s to 2 s.
Fade leftLabelFade(double duration) {
    return {duration * 0.25, duration * 0.75, duration * 0.25};
}
Fade rightLabelFade(double duration) {
    return {duration * 0.125, duration * 0.75, duration * 0.25};
}
// The tiny fade-out makes the target vanish practically at once after three quarters of the
// duration.
Fade targetFade(double duration) {
    return {duration * 0.25, duration * 0.75, 0.0001};
}
Fade pairFade() {
    // An infinite start means the fade-out is never reached, so the item stays once shown.
    return {0.01, std::numeric_limits<double>::infinity(), 0};
}

std::vector<double> displayLengths(const std::vector<double>& times, double clipEnd) {
    std::vector<double> lengths(times.size());
    if (times.empty()) return lengths;
    if (times.size() == 1) {
        lengths[0] = std::max(0.0, clipEnd - times[0]);
        return lengths;
    }
    for (std::size_t i = 0; i + 1 < times.size(); ++i) lengths[i] = times[i + 1] - times[i];
    // The last item has no successor and borrows the first interval: times 0, 1, 3 give lengths 1,
    // 2, 1.
    lengths.back() = times[1] - times[0];
    return lengths;
}

double easeInEaseOut(double u) {
    if (u <= 0) return 0;
    if (u >= 1) return 1;
    // x(s) = 3(1-s)^2 s x1 + 3(1-s) s^2 x2 + s^3 with x1 = 0.42, x2 = 0.58: solve x(s) = u by
    // Newton steps (x is monotone), then y(s) with y1 = 0, y2 = 1.
    constexpr double x1 = 0.42, x2 = 0.58;
    const auto x = [&](double s) {
        return 3 * (1 - s) * (1 - s) * s * x1 + 3 * (1 - s) * s * s * x2 + s * s * s;
    };
    const auto dx = [&](double s) {
        return 3 * (1 - s) * (1 - s) * x1 + 6 * (1 - s) * s * (x2 - x1) + 3 * s * s * (1 - x2);
    };
    double s = u;
    for (int i = 0; i < 8; ++i) {
        const double d = dx(s);
        // Stops before dividing by a slope near zero; the bisection below takes over if the result
        // is not yet close enough.
        if (std::abs(d) < 1e-9) break;
        s = std::clamp(s - (x(s) - u) / d, 0.0, 1.0);
    }
    // Bisection to finish, in case Newton wandered.
    double lo = 0, hi = 1;
    for (int i = 0; i < 30 && std::abs(x(s) - u) > 1e-9; ++i) {
        s = (lo + hi) / 2;
        (x(s) < u ? lo : hi) = s;
    }
    return 3 * (1 - s) * s * s + s * s * s;
}

void TurnTimeline::add(double begin, double length, double from, double to) {
    turns_.push_back({begin, length, from, to});
    finished_ = false;
}

void TurnTimeline::finish() {
    std::vector<double> begins, ends;
    begins.reserve(turns_.size());
    ends.reserve(turns_.size());
    for (const Turn& a : turns_) {
        begins.push_back(a.begin);
        // A turn without length gets an empty span and is never reported alive, which keeps
        // angleAt() from dividing by zero.
        ends.push_back(a.length > 0 ? a.begin + a.length : a.begin);
    }
    index_ = SpanIndex(begins, ends);
    finished_ = true;
}

double TurnTimeline::angleAt(double t) const {
    const auto value = [t](const Turn& a) {
        return a.from + (a.to - a.from) * easeInEaseOut((t - a.begin) / a.length);
    };
    if (!finished_) {
        for (auto it = turns_.rbegin(); it != turns_.rend(); ++it)
            if (it->length > 0 && t >= it->begin && t < it->begin + it->length) return value(*it);
        return 0;
    }
    const std::vector<int> running = index_.aliveAt(t);
    // Where turns overlap, the one added last wins, matching the backward scan above; outside all
    // turns the angle is 0.
    return running.empty() ? 0.0 : value(turns_[std::size_t(running.back())]);
}

double heartScaleAt(double begin, double t) {
    if (!(t >= begin)) return 1.0;
    const double phase = std::fmod(t - begin, 1.0);
    // Folds each second into a rise and a fall: the scale is 0.8 at phase 0, 1.2 at 0.5 and back
    // towards 0.8 at 1.
    const double u = phase < 0.5 ? phase / 0.5 : (1.0 - phase) / 0.5;
    return 0.8 + 0.4 * easeInEaseOut(u);
}

SpanIndex::SpanIndex(const std::vector<double>& begins, const std::vector<double>& ends) {
    const std::size_t n = std::min(begins.size(), ends.size());
    order_.resize(n);
    std::iota(order_.begin(), order_.end(), 0);
    std::stable_sort(order_.begin(), order_.end(),
                     [&](int a, int b) { return begins[std::size_t(a)] < begins[std::size_t(b)]; });
    begins_.reserve(n);
    ends_.reserve(n);
    maxEnd_.reserve(n);
    double running = -std::numeric_limits<double>::infinity();
    for (int i : order_) {
        begins_.push_back(begins[std::size_t(i)]);
        ends_.push_back(ends[std::size_t(i)]);
        // The largest end among this span and all that begin earlier, which lets aliveAt() stop
        // early.
        running = std::max(running, ends[std::size_t(i)]);
        maxEnd_.push_back(running);
    }
}

std::vector<int> SpanIndex::aliveAt(double t) const {
    std::vector<int> alive;
    auto last = std::upper_bound(begins_.begin(), begins_.end(), t);
    // Walks back from the last span begun by t until no earlier one can still be running. For
    // spans 0-1, 2-3 and 2.5-4 at t = 2.7 it keeps the last two and stops at the first, whose
    // running maximum is 1. A span includes its begin but not its end.
    for (std::ptrdiff_t k = (last - begins_.begin()) - 1; k >= 0 && maxEnd_[std::size_t(k)] > t; --k)
        if (ends_[std::size_t(k)] > t) alive.push_back(order_[std::size_t(k)]);
    // The walk collects by begin time; callers rely on the order of addition.
    std::sort(alive.begin(), alive.end());
    return alive;
}

}  // namespace gt::analyzer
