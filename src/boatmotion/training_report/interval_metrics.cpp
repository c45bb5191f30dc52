/*
 * Cuts a session's strokes into runs of one segment, keeps the work intervals and reduces each to
 * means, peaks, drops, an asymmetry and two heart rates, then turns single values into cell text.
 * intervalMetrics drives the work: strokeGroups gives it index ranges, it gathers parallel lists
 * from the strokes of a range, and measure reduces each list with the help of linearFit. A value
 * that cannot be computed travels as an empty optional and comes out as "-". The column titles tie
 * the last two steps together, since intervalCellText finds a value by comparing the exact title
 * text.
 */
#include "boatmotion/training_report/interval_metrics.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

#include "core/log.h"
#include "core/values.h"
#include "records/sensors/sensor_samples.h"

namespace gt::boatmotion {
namespace {

// Heart samples further away than this are never taken.
constexpr double heartSearchLimit = 1000000.0;

// Turns NaN and infinity into a missing value, so callers may divide first and check afterwards. A
// per-kilogram value with weight 0, for instance, becomes infinite or NaN here and ends as "-".
std::optional<double> finite(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// Needs a non-empty list: with no values this is 0.0 / 0, which is NaN. The callers test for empty
// before they call.
double mean(const std::vector<double>& v) {
    return std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

// The mean of the three largest values, or of all when there are fewer.
double peak(std::vector<double> v) {
    const std::size_t used = std::min<std::size_t>(3, v.size());
    // Only the first `used` places need to be in order, largest first. The list is a copy, so the
    // caller's values stay in stroke order and still match their x. Example: 30, 34, 32, 36 gives
    // (36 + 34 + 32) / 3 = 34.
    std::partial_sort(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(used), v.end(), std::greater<>());
    return std::accumulate(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(used), 0.0) /
           static_cast<double>(used);
}

// x and y must be parallel, one x per value. closeX has to count from the same origin as x, or the
// line is read at the wrong place.
MeasureValues measure(const std::vector<double>& x, const std::vector<double>& y, double closeX) {
    MeasureValues out;
    if (y.empty()) return out;
    out.mean = finite(mean(y));
    out.peak = finite(peak(y));
    const LinearFit line = linearFit(x, y);
    // A falling measure gives a negative drop: a line at 32 on the first counted stroke and 28.8
    // at the close gives (28.8 / 32 - 1) * 100 = -10. A defined line implies at least two points,
    // so x.front() exists. A line that starts at 0 makes the division non-finite, and the drop is
    // then missing.
    if (line.defined) out.drop = finite((line(closeX) / line(x.front()) - 1.0) * 100.0);
    return out;
}

std::string text(const QString& s) {
    return s.toStdString();
}

std::string twoDecimals(const std::optional<double>& v, bool percent = false) {
    if (!v || !std::isfinite(*v)) return "-";
    return text(twoDecimalString(*v)) + (percent ? "%" : "");
}

std::optional<double> perKilogram(const std::optional<double>& v, double weight) {
    if (!v) return std::nullopt;
    return finite(*v / weight);
}

// Cuts the fraction off instead of rounding: 149.9 gives "149", and 0.7 gives "-" because its
// whole part is 0. The finite test has to come first, as converting NaN or infinity to an integer
// is undefined.
std::string heartRateText(double hr) {
    if (!std::isfinite(hr) || std::trunc(hr) == 0) return "-";
    return std::to_string(static_cast<long long>(std::trunc(hr)));
}

void logAsymmetry(const std::vector<double>& left, const std::vector<double>& right,
                  const std::optional<double>& asymmetry) {
    const auto meanText = [](const std::vector<double>& v) {
        return v.empty() ? std::string("-") : text(shortestDecimalString(mean(v)));
    };
    log("Left " + std::to_string(left.size()) + " vs Right " + std::to_string(right.size()));
    log("Left " + meanText(left) + " vs Right " + meanText(right));
    log("L/R " + twoDecimals(asymmetry));
    log(" ");
}

}  // namespace

double LinearFit::operator()(double x) const {
    return defined ? intercept + slope * x : std::numeric_limits<double>::quiet_NaN();
}

LinearFit linearFit(std::span<const double> x, std::span<const double> y) {
    const std::size_t n = std::min(x.size(), y.size());
    LinearFit fit;
    // Leaves before the divisions by n; the returned fit still has defined == false.
    if (n == 0) return fit;
    // Centred sums: the same line as the plain means, without their cancellation on large x.
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < n; ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= static_cast<double>(n);
    my /= static_cast<double>(n);
    double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
    }
    // Written as !(sxx > 0) so that a NaN sum is refused along with a zero one. Zero means that
    // all x are equal, which leaves the slope without a value. Example of a good fit: x = 0, 2, 4
    // and y = 30, 29, 28 give sxy = -4 and sxx = 8, so the slope is -0.5 and the intercept 30.
    if (!(sxx > 0) || !std::isfinite(sxx) || !std::isfinite(sxy)) return fit;
    fit.slope = sxy / sxx;
    fit.intercept = my - fit.slope * mx;
    fit.defined = std::isfinite(fit.slope) && std::isfinite(fit.intercept);
    return fit;
}

std::vector<double> elementwiseProduct(std::span<const double> a, std::span<const double> b) {
    const std::size_t n = std::min(a.size(), b.size());
    std::vector<double> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = a[i] * b[i];
    return out;
}

// One pass with at most one group open. For segments 1, 1, 2, 2, 3 at times 0, 2, 4, 6, 8 it
// returns [0, 1] closed at 4 and [2, 3] closed at 8. The last stroke closes the second group and
// opens one that is not returned, because a group is stored only when a later stroke closes it.
std::vector<StrokeGroup> strokeGroups(const std::vector<smartBMdata_v4>& strokes) {
    std::vector<StrokeGroup> groups;
    if (strokes.empty()) return groups;
    const double lastTime = strokes.back().timestamp;
    bool open = false;
    StrokeGroup current;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const smartBMdata_v4& c = strokes[i];
        if (open && (c.segment != current.segment || c.timestamp == lastTime)) {
            current.closeTime = c.timestamp;
            groups.push_back(current);
            open = false;
        }
        // Tested separately and not as an else of the block above: the stroke that closes a group
        // must also open the next one. The closing time stays 0 until that group is closed in
        // turn.
        if (!open) {
            current = {i, i, c.segment, 0};
            open = true;
        } else {
            current.last = i;
        }
    }
    return groups;
}

bool isIntervalSegment(std::int64_t segment) {
    return segment >= 1 && segment % 2 == 1;
}

// Meant for segments that isIntervalSegment accepts: 1, 3 and 5 give rows 1, 2 and 3.
int intervalRow(std::int64_t segment) {
    return static_cast<int>((segment - 1) / 2 + 1);
}

int intervalRowCount(const std::vector<smartBMdata_v4>& strokes) {
    if (strokes.empty()) return 0;
    std::int64_t largest = 0;
    for (const smartBMdata_v4& s : strokes) largest = std::max(largest, s.segment);
    // A largest segment of 5 gives 3 rows. A largest segment of 4 also gives 3, although its last
    // interval, segment 3, sits in row 2.
    return static_cast<int>(largest / 2 + 1);
}

double nearestHeartRate(const std::vector<heartmotiondata>& heart, double timestamp) {
    double best = heartSearchLimit;
    double rate = 0;
    bool taken = false;
    for (const heartmotiondata& sample : heart) {
        const double d = std::abs(sample.date + secondsFrom1970To2001 - timestamp);
        if (d < best) {
            best = d;
            rate = sample.hr;
            // Until a sample has been taken, samples beyond the limit are passed over. Afterwards
            // the first one that lies further away ends the search, which relies on the samples
            // being in time order. At equal distance the earlier sample is kept.
            taken = true;
        } else if (taken && d > best) {
            break;
        }
    }
    return rate;
}

std::vector<IntervalMetrics> intervalMetrics(const smartAlldata_v4& session) {
    std::vector<IntervalMetrics> out;
    const std::vector<smartBMdata_v4>& strokes = session.strokesData;
    if (strokes.empty()) return out;
    const double t0 = strokes.front().timestamp;
    for (const StrokeGroup& g : strokeGroups(strokes)) {
        if (!isIntervalSegment(g.segment)) continue;
        IntervalMetrics m;
        m.segment = g.segment;
        m.row = intervalRow(g.segment);
        m.time = std::round((strokes[g.last].timestamp - strokes[g.first].timestamp) * 100.0) / 100.0;

        // These lists grow together, except that left and right share the impulses between them:
        // hand -1 goes to left, any other value to right.
        std::vector<double> x, rate, impulse, stri, power, left, right;
        for (std::size_t i = g.first; i <= g.last; ++i) {
            const smartStraight_v3& s = strokes[i].stroke;
            // Skipped before anything is appended, so x and the measures stay aligned.
            if (s.strokeRate == 0) continue;
            x.push_back(strokes[i].timestamp - t0);
            rate.push_back(s.strokeRate);
            impulse.push_back(s.impulse);
            // Example: a rate of 36 with an impulse of 250 gives 36 * 250 / 60 = 150.
            stri.push_back(s.strokeRate * s.impulse / 60.0);
            power.push_back(s.power);
            (s.hand == -1 ? left : right).push_back(s.impulse);
        }
        // Same origin as x, the session's first stroke and not the group's.
        const double closeX = g.closeTime - t0;
        m.strokeRate = measure(x, rate, closeX);
        m.impulse = measure(x, impulse, closeX);
        m.stri = measure(x, stri, closeX);
        m.power = measure(x, power, closeX);
        // Needs strokes on both sides. Means of 210 right and 200 left give 5, a weaker right hand
        // gives a negative value, and a left mean of 0 leaves the asymmetry missing.
        if (!left.empty() && !right.empty()) m.asymmetry = finite((mean(right) / mean(left) - 1.0) * 100.0);
        logAsymmetry(left, right, m.asymmetry);

        m.startHR = nearestHeartRate(session.heart, strokes[g.first].timestamp);
        m.endHR = nearestHeartRate(session.heart, strokes[g.last].timestamp);
        out.push_back(std::move(m));
    }
    return out;
}

// Built on the first call and shared by reference afterwards. A title changed here must be changed
// in intervalCellText too, or its cells show "-".
const std::vector<std::string>& intervalColumnTitles() {
    static const std::vector<std::string> titles = {"Average SR",
                                                    "Peak SR",
                                                    "SR Drop",
                                                    "Average Impulse [Ns]",
                                                    "Average Impulse [Ns/kg]",
                                                    "Peak Impulse [Ns]",
                                                    "Peak Impulse [Ns/kg]",
                                                    "Impulse Drop",
                                                    "Average STRI [Nst]",
                                                    "Average STRI [Nst/kg]",
                                                    "Peak STRI [Nst]",
                                                    "Peak STRI [Nst/kg]",
                                                    "STRI Drop",
                                                    "Average Power [W]",
                                                    "Average Power [W/kg]",
                                                    "Peak Power [W]",
                                                    "Peak Power [W/kg]",
                                                    "Power Drop",
                                                    "L/R Asymmetry",
                                                    "Start HR [BPM]",
                                                    "End HR [BPM]"};
    return titles;
}

std::string intervalCellText(const IntervalMetrics& m, std::string_view title, double weight) {
    struct Measure {
        const char* average;
        const char* averagePerKg;
        const char* peak;
        const char* peakPerKg;
        const char* drop;
        const MeasureValues* values;
    };
    // The entries point into m and are used only during this call. Stroke rate has no per-kilogram
    // columns, hence its null titles.
    const Measure measures[] = {
        {"Average SR", nullptr, "Peak SR", nullptr, "SR Drop", &m.strokeRate},
        {"Average Impulse [Ns]", "Average Impulse [Ns/kg]", "Peak Impulse [Ns]", "Peak Impulse [Ns/kg]",
         "Impulse Drop", &m.impulse},
        {"Average STRI [Nst]", "Average STRI [Nst/kg]", "Peak STRI [Nst]", "Peak STRI [Nst/kg]", "STRI Drop",
         &m.stri},
        {"Average Power [W]", "Average Power [W/kg]", "Peak Power [W]", "Peak Power [W/kg]", "Power Drop",
         &m.power},
    };
    for (const Measure& e : measures) {
        if (title == e.average) return twoDecimals(e.values->mean);
        // The null test must come first, because comparing a string_view with a null char pointer
        // is undefined.
        if (e.averagePerKg && title == e.averagePerKg)
            return twoDecimals(perKilogram(e.values->mean, weight));
        if (title == e.peak) return twoDecimals(e.values->peak);
        if (e.peakPerKg && title == e.peakPerKg) return twoDecimals(perKilogram(e.values->peak, weight));
        if (title == e.drop) return twoDecimals(e.values->drop, true);
    }
    if (title == "L/R Asymmetry") return twoDecimals(m.asymmetry, true);
    if (title == "Start HR [BPM]") return heartRateText(m.startHR);
    if (title == "End HR [BPM]") return heartRateText(m.endHR);
    return "-";
}

std::string intervalTimeText(const IntervalMetrics& m) {
    if (!std::isfinite(m.time)) return "-";
    return text(shortestDecimalString(m.time));
}

}  // namespace gt::boatmotion
