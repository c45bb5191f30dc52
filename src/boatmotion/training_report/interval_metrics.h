#pragma once
// The numbers of the boat-motion training report: a session's strokes cut into work intervals
// (the odd segments; the even ones are the rests between them) and, per interval, the stroke
// rate, impulse, STRI (rate x impulse / 60), power, their fatigue drops, the left/right
// asymmetry and the heart rate at its start and end. Pure: no pages, no files.
//
//   for (const IntervalMetrics& m : intervalMetrics(session))
//       row[m.row][p + 2] = intervalCellText(m, columns[p], session.info.weight);
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/sensors/boat_motion_session.h"

namespace gt::boatmotion {

// The least-squares line y = intercept + slope * x. Undefined (NaN everywhere) when the x
// values do not spread, a single point for instance.
struct LinearFit {
    double intercept = 0;
    double slope = 0;
    bool defined = false;
    double operator()(double x) const;
};

// The line through the pairs (x[i], y[i]), i up to the shorter length.
LinearFit linearFit(std::span<const double> x, std::span<const double> y);

// a[i] * b[i] for i up to the shorter length.
std::vector<double> elementwiseProduct(std::span<const double> a, std::span<const double> b);

// A run of consecutive strokes with one segment, [first, last] into strokesData, closed by the
// stroke at `closeTime` (the first stroke of the next group, or the session's last stroke,
// which belongs to no group).
struct StrokeGroup {
    std::size_t first = 0;
    std::size_t last = 0;
    std::int64_t segment = 0;
    double closeTime = 0;
};

// Every closed group of the session, in order, even segments included.
std::vector<StrokeGroup> strokeGroups(const std::vector<smartBMdata_v4>& strokes);

// Whether a segment is a work interval (odd, from 1), and its table row: (s - 1) / 2 + 1.
bool isIntervalSegment(std::int64_t segment);
int intervalRow(std::int64_t segment);
// The rows of the table below its header: room for the largest segment's interval (and one
// more row when it is a rest), none without strokes.
int intervalRowCount(const std::vector<smartBMdata_v4>& strokes);

// Mean, peak (the mean of the three largest, or of as many as there are) and drop (the fitted
// line at the closing time against the fitted line at the first counted stroke, in %) of one
// measure; each missing when it cannot be computed.
struct MeasureValues {
    std::optional<double> mean;
    std::optional<double> peak;
    std::optional<double> drop;
};

struct IntervalMetrics {
    std::int64_t segment = 0;
    int row = 0;
    double time = 0;  // last minus first stroke of the group, rounded to hundredths
    MeasureValues strokeRate, impulse, stri, power;
    std::optional<double> asymmetry;  // % of the right hand's mean impulse over the left's
    double startHR = 0;               // 0: no heart sample near
    double endHR = 0;
};

// One entry per work interval of the session, in order. Strokes without a rate count for the
// time and the heart rates only.
std::vector<IntervalMetrics> intervalMetrics(const smartAlldata_v4& session);

// The heart rate of the sample nearest to `timestamp` (seconds since 1970); 0 when no sample
// lies within 1000000 s. Samples are dated since 2001 and compared on the 1970 clock.
double nearestHeartRate(const std::vector<heartmotiondata>& heart, double timestamp);

// The 21 measure columns, in the order the session creator offers them.
const std::vector<std::string>& intervalColumnTitles();

// The text of one measure cell: two decimals (and "%" for drops and asymmetry), per-kilogram
// values divided by `weight`, heart rates as whole numbers. "-" for a value that cannot be
// computed, a heart rate of 0 and a title that is not a measure.
std::string intervalCellText(const IntervalMetrics& metrics, std::string_view title, double weight);
// The "Time [s]" cell: the shortest decimal form (45.3, 60.0).
std::string intervalTimeText(const IntervalMetrics& metrics);

}  // namespace gt::boatmotion
