/*
 * Prepares what the session creator's chart shows: the data columns, the sample under the slider,
 * the slider's steps and the axis ranges. creatorMotionSeries turns a recording into columns timed
 * from its first sample; planCreatorChart combines them with the button states and slider position
 * into a plan of what to draw. nearestSampleIndex finds the cursor's sample by binary search on
 * ascending times and by scanning otherwise.
 */
#include "boatmotion/sessioncreator/creator_chart.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "boatmotion/sessioncreator/creator_tables.h"
#include "kit/boatmotion/sample_lookup.h"

namespace gt::boatmotion {

namespace {

constexpr double startBest = 10000000;

// From the start: the best only when strictly nearer; the scan ends where a distance exceeds it.
std::size_t scanForward(std::span<const double> t, double target) {
    // With times 0, 1, 2, 3 and target 1.4 the distances are 1.4, 0.4, 0.6, so the scan stops at
    // the third and returns index 1. If no distance is below startBest, the result is index 0.
    double best = startBest;
    std::size_t bestIndex = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double d = std::abs(t[i] - target);
        if (d < best) {
            best = d;
            bestIndex = i;
        } else if (d > best) {
            break;
        }
    }
    return bestIndex;
}

std::size_t firstIndexOf(std::span<const double> t, double value) {
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] == value) return i;
    return 0;
}

}  // namespace

MotionSeries creatorMotionSeries(const bmrawdata_v5& recording) {
    const auto& samples = recording.boatmotion;
    const std::size_t n = samples.size();
    std::vector<double> t(n);
    // An empty recording has no first sample; the origin is then 0 and the columns come out empty.
    const double origin = n ? samples.front().timestamp : 0;
    for (std::size_t i = 0; i < n; ++i) t[i] = samples[i].timestamp - origin;
    MotionSeries series(std::move(t));
    const QStringList& titles = creatorSeriesTitles();
    for (int k = 0; k < titles.size(); ++k) {
        std::vector<double> v(n);
        for (std::size_t i = 0; i < n; ++i) v[i] = creatorSeriesValue(k, samples[i]);
        series.setColumn(titles[k].toStdString(), std::move(v));
    }
    return series;
}

std::size_t nearestSampleIndex(std::span<const double> t, double target, double sliderMaximum,
                               bool ascending) {
    if (t.empty()) return 0;
    // The slider's half decides ties. With times 0, 1, 2, target 0.5 and maximum 4 lies in the
    // first half and gives index 0, while target 1.5 and maximum 2 lies in the second half and
    // gives index 2.
    const bool fromStart = target < sliderMaximum / 2;
    if (ascending && std::isfinite(target)) {
        const auto above = std::lower_bound(t.begin(), t.end(), target);  // first not earlier
        const bool hasAbove = above != t.end(), hasBelow = above != t.begin();
        // A missing neighbour counts as infinitely far, so it loses each comparison below and its
        // iterator is not dereferenced.
        const double dAbove = hasAbove ? *above - target : INFINITY;
        const double dBelow = hasBelow ? target - *(above - 1) : INFINITY;
        double chosen;
        if (fromStart) {
            if (!(std::min(dAbove, dBelow) < startBest)) return 0;
            chosen = dBelow <= dAbove ? *(above - 1) : *above;  // a tie: the earlier
        } else {
            if (!(std::min(dAbove, dBelow) < startBest))
                chosen = t.back() > t.front() ? t.back() : t.front();
            else
                chosen = dAbove <= dBelow ? *above : *(above - 1);  // a tie: the later
        }
        // Searching for the chosen time again returns the first of several samples with the same
        // time, as firstIndexOf does in the scanning path.
        return static_cast<std::size_t>(std::lower_bound(t.begin(), t.end(), chosen) - t.begin());
    }
    if (fromStart) return scanForward(t, target);
    // The second half scans from the latest time backwards on a sorted copy, so the value found
    // has to be mapped back to its index in the original order.
    std::vector<double> latestFirst(t.begin(), t.end());
    std::sort(latestFirst.begin(), latestFirst.end(), std::greater<>());
    return firstIndexOf(t, latestFirst[scanForward(latestFirst, target)]);
}

JumpedSlider jumpOneStep(double value, int tag, double minimum, double maximum) {
    // tag is the signed step. The inner max keeps the limits in order for std::clamp when the
    // maximum lies below the minimum. The text drops the fraction: 12.7 plus 1 gives the value
    // 13.7 and the text "13".
    const double v = std::clamp(value + tag, minimum, std::max(minimum, maximum));
    return {v, QString::number(static_cast<qint64>(std::trunc(v)))};
}

QString clockText(double timestamp) {
    // Takes seconds since 1970 and shows local time. Rounding to milliseconds comes first, so
    // 0.9996 s already counts as the next full second.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(timestamp * 1000)))
        .toString(QStringLiteral("HH:mm:ss"));
}

CreatorChartPlan planCreatorChart(const MotionSeries& series, const std::vector<int>& states, double s,
                                  double sliderMaximum, const std::vector<double>& marksFromStart,
                                  AxisRangeCache& cache, std::uint64_t dataVersion) {
    CreatorChartPlan plan;
    plan.xMin = s - 10;
    plan.xMax = s + 10;
    plan.cursorSample = nearestSampleIndex(*series.times(), s, sliderMaximum, series.timesAscend());
    // The cursor's line comes first, followed by the marks in their given order.
    plan.lineXs.push_back(s);
    plan.lineXs.insert(plan.lineXs.end(), marksFromStart.begin(), marksFromStart.end());
    const QStringList& titles = creatorSeriesTitles();
    std::string leftKey = "left", rightKey = "right";
    std::vector<int> leftSeries, rightSeries;
    for (std::size_t b = 0; b < states.size() && b < static_cast<std::size_t>(titles.size()); ++b) {
        // State 1 puts a series on the left axis and state 2 on the right; with any other state it
        // is not drawn.
        if (states[b] != 1 && states[b] != 2) continue;
        const int k = static_cast<int>(b);
        plan.sets.push_back({k, states[b] == 2});
        (states[b] == 2 ? rightSeries : leftSeries).push_back(k);
        (states[b] == 2 ? rightKey : leftKey) += ":" + titles[k].toStdString();
    }
    auto bounds = [&](const std::string& key, const std::vector<int>& shown) {
        if (shown.empty()) return AxisBounds{};
        return cache.pointByPoint(key, dataVersion, [&] {
            AxisBounds b;
            // The range covers whole columns and not just the 20 wide window around s, so moving
            // the slider does not rescale the axes.
            for (int k : shown) widenPointByPoint(b, *series.column(titles[k].toStdString()));
            return b;
        });
    };
    plan.left = bounds(leftKey, leftSeries);
    plan.right = bounds(rightKey, rightSeries);
    return plan;
}

}  // namespace gt::boatmotion
