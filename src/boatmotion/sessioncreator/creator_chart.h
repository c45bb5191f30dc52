#pragma once
// The session creator's chart logic: the series columns of a recording (built once per
// recording), the sample under the time cursor, the one-step jump and the plan of one redraw.
//
// The chart's x is the time from the first boat sample. The cursor's sample is the nearest
// one; below half the slider's range a tie goes to the earlier sample, from there on to the
// later one, and then to the first sample of that timestamp. Recorded times ascend, so the
// lookup is a binary search; samples out of order are scanned as a coach's recorder would have
// them read: from the start, or from the latest timestamp down, each scan stopping where the
// distance first grows.
#include <QColor>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "kit/boatmotion/axis_ranges.h"
#include "kit/boatmotion/motion_series.h"
#include "records/sensors/boat_motion_recording.h"

namespace gt::boatmotion {

// Times from the first sample and one column per series title, with the values the chart draws.
MotionSeries creatorMotionSeries(const bmrawdata_v5& recording);

// The index of the sample nearest `t` (seconds from the first sample); 0 for no samples.
std::size_t nearestSampleIndex(std::span<const double> timesFromStart, double t, double sliderMaximum,
                               bool ascending);

struct JumpedSlider {
    double value = 0;
    QString text;  // the value truncated toward zero
};
// The slider moved by `tag` seconds, kept within [minimum, maximum].
JumpedSlider jumpOneStep(double value, int tag, double minimum, double maximum);

// The clock time of a timestamp (seconds since 1970) in the computer's zone, "HH:mm:ss".
QString clockText(double timestamp);

struct CreatorChartSet {
    int series = 0;  // index into creatorSeriesTitles()
    bool rightAxis = false;
};

struct CreatorChartPlan {
    std::vector<CreatorChartSet> sets;  // in button order, the shown ones
    std::vector<double> lineXs;         // the cursor's line, then one per mark
    AxisBounds left;
    AxisBounds right;
    double xMin = -10;
    double xMax = 10;
    std::size_t cursorSample = 0;
};

// One redraw: every series whose state is 1 (left) or 2 (right) widens its axis point by point
// over all its samples, in button order; the result is kept in `cache` until the shown series
// or `dataVersion` change.
CreatorChartPlan planCreatorChart(const MotionSeries& series, const std::vector<int>& states,
                                  double sliderValue, double sliderMaximum,
                                  const std::vector<double>& marksFromStart, AxisRangeCache& cache,
                                  std::uint64_t dataVersion);

}  // namespace gt::boatmotion
