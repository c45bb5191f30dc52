/*
 * Turns recorded samples into what the screen shows at a video time: nearest-sample indices,
 * read-out texts, gauge values, chart series and axis extremes. Boat and watch samples go through
 * the same templates, and motionValue gives the number for a key k from 1 up, which charts and
 * read-outs share. The SensorClock in the request maps sample dates to video time and back; the
 * nearest searches give nothing until its start is known. Everything is computed from the
 * arguments except in SensorExtremesCache, which remembers its last result.
 */
#include "analyzer/overlays/sensor_readout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/values.h"

namespace gt::analyzer {

namespace {

// In seconds. A sample this far away or farther never matches, so a search can come back empty
// although the list is not.
constexpr double searchLimit = 100000.0;
constexpr double toDegrees = 180.0 / std::numbers::pi;

// The walk every search shares: the best distance starts at the limit and only a strictly
// smaller one replaces it, so the first of equal distances wins.
template <typename Time>
std::optional<std::size_t> nearest(std::size_t count, Time timeOf, double t, bool stopWhenFarther) {
    std::optional<std::size_t> best;
    double bestDistance = searchLimit;
    for (std::size_t i = 0; i < count; ++i) {
        const double d = std::abs(timeOf(i) - t);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        } else if (stopWhenFarther && d > bestDistance) {
            // Right only for lists in time order, where distances grow once the closest sample is
            // passed. With times 0, 1, 2, 3 and t = 0.9 the distances are 0.9, 0.1, 1.1, so the
            // walk ends at the third sample with index 1.
            break;
        }
    }
    return best;
}

// Keys 1 to 3 are accelerations with their sign reversed, 4 to 6 rotation rates and 7 to 9
// attitude angles, both in degrees; 11 and 12 are magnitudes and 13 is gravity along x. Key 10
// belongs to the strokes, which have no motion value, so it ends in the default.
template <typename Sample>
double motionValue(const Sample& s, int k, bool rotationInDegrees) {
    const double rx = s.rotationRate.x, ry = s.rotationRate.y, rz = s.rotationRate.z;
    const double ax = s.acceleration.x, ay = s.acceleration.y, az = s.acceleration.z;
    switch (k) {
        case 1:
            return -ax;
        case 2:
            return -ay;
        case 3:
            return -az;
        case 4:
            return rx * toDegrees;
        case 5:
            return ry * toDegrees;
        case 6:
            return rz * toDegrees;
        case 7:
            return s.attitude.pitch * toDegrees;
        case 8:
            return s.attitude.roll * toDegrees;
        case 9:
            return s.attitude.yaw * toDegrees;
        case 11:
            return std::sqrt(ax * ax + ay * ay + az * az);
        case 12:
            // For a rate of (0, 0, 1) this gives 1 in a chart and about 57.3 in a read-out.
            return std::sqrt(rx * rx + ry * ry + rz * rz) * (rotationInDegrees ? toDegrees : 1.0);
        case 13:
            return s.gravity.x;
        default:
            return 0;
    }
}

// The texts of one read-out row. Boat and watch have separate prefixes because a row may exist for
// only one of them, as key 13 does for the watch.
struct RowText {
    const char* boat;
    const char* watch;
    const char* unit;
};

// By position 1 to 13; a null prefix leaves the row empty.
const RowText& rowText(int k) {
    static const RowText rows[] = {
        {nullptr, nullptr, nullptr},
        {"  X acceleration: ", "  X acceleration: ", " m/s²"},
        {"  Y acceleration: ", "  Y acceleration: ", " m/s²"},
        {"  Z acceleration: ", "  Z acceleration: ", " m/s²"},
        {"  x rotation: ", "  X rotation: ", " º/s"},
        {"  Y rotation: ", "  Y rotation: ", " º/s"},
        {"  Z rotation: ", "  Z rotation: ", " º/s"},
        {"  Pitch: ", "  Pitch: ", " º"},
        {"  Roll: ", "  Roll: ", " º"},
        {"  Yaw: ", "  Yaw: ", " º"},
        {nullptr, nullptr, nullptr},
        {"  |a|: ", "  |a|: ", " m/s²"},
        {"  |v|: ", "  |v|: ", " º/s"},
        {nullptr, "  G x: ", " m/s²"},
    };
    // The clamp keeps a key outside the table from reading past it; anything below 0 gets the
    // empty row 0.
    return rows[std::clamp(k, 0, 13)];
}

template <typename Sample>
QString readout(const Sample& s, int k, bool watch) {
    const RowText& r = rowText(k);
    const char* prefix = watch ? r.watch : r.boat;
    if (!prefix) return {};
    // Asks for degrees, since the unit in the table for key 12 is º/s.
    return QString::fromUtf8(prefix) + readoutNumber(motionValue(s, k, true)) + QString::fromUtf8(r.unit);
}

QString degreesText(double radians) {
    // 0.5 radians is 28.6479 degrees and becomes 28.65º.
    const double rounded = std::round(radians * toDegrees * 100) / 100;
    return QString::asprintf("%.02f", rounded) + QStringLiteral("º");
}

int stateOf(const SensorChartRequest& r, int k) {
    // For k = 0 this wraps to a huge number, but the k >= 1 test comes first and the result is 0,
    // which means off.
    const std::size_t i = static_cast<std::size_t>(k - 1);
    return k >= 1 && i < r.states.size() ? r.states[i] : 0;
}

double divided(const SensorChartRequest& r, int k, double y) {
    if (!r.normalized) return y;
    const std::size_t c = static_cast<std::size_t>(normalisationChannel(k));
    // A channel without a stored maximum counts as 1, and a maximum of 0 leaves the value
    // undivided, so nothing is divided by zero.
    const double d = c < r.maxima.size() ? r.maxima[c] : 1.0;
    return d != 0 ? y / d : y;
}

// State 1 widens the left axis and state 2 the right one; other states change nothing.
void widen(AxisExtremes& e, int state, double y) {
    double* lo = state == 1 ? &e.leftMin : state == 2 ? &e.rightMin : nullptr;
    double* hi = state == 1 ? &e.leftMax : state == 2 ? &e.rightMax : nullptr;
    if (!lo) return;
    if (y < *lo)
        *lo = 1.1 * y;
    else if (y > *hi)
        *hi = 1.1 * y;
}

// The choices are 1 for the boat, 2 for the watch and 3 for both.
bool wantsWatch(int choice) {
    return choice == 2 || choice == 3;
}
bool wantsBoat(int choice) {
    return choice == 1 || choice == 3;
}

// The samples of a stream drawn around t: those within t ± half and one more on each side, or
// all of them without t. Streams are kept in time order; one that is not is walked whole.
template <typename Sample>
std::pair<std::size_t, std::size_t> window(const std::vector<Sample>& list, const SensorClock& clock,
                                           const std::optional<double>& t, double half) {
    if (!t || list.empty()) return {0, list.size()};
    const auto earlier = [](const Sample& a, const Sample& b) { return a.timestamp < b.timestamp; };
    // The binary searches below need sorted timestamps.
    if (!std::is_sorted(list.begin(), list.end(), earlier)) return {0, list.size()};
    // Turning the two bounds into sample dates once saves converting every sample to video time.
    // If the clock cannot give them, the range is empty.
    const auto from = clock.sampleDateAt(*t - half), to = clock.sampleDateAt(*t + half);
    if (!from || !to) return {0, 0};
    auto lo = std::lower_bound(list.begin(), list.end(), *from,
                               [](const Sample& s, double v) { return s.timestamp < v; });
    auto hi = std::upper_bound(list.begin(), list.end(), *to,
                               [](double v, const Sample& s) { return v < s.timestamp; });
    std::size_t a = static_cast<std::size_t>(lo - list.begin());
    std::size_t b = static_cast<std::size_t>(hi - list.begin());
    // The extra neighbours let the curve run on past the edges. With timestamps 0 to 9 and bounds
    // 3 and 5 the searches give 3 and 6, widened to 2 and 7, so samples 2 to 6 are drawn.
    if (a > 0) --a;
    if (b < list.size()) ++b;
    return {a, b};
}

template <typename Sample>
void addMotionEntries(QList<QPointF>& out, const std::vector<Sample>& list, const SensorChartRequest& r,
                      int k, bool normalise) {
    const auto [a, b] = window(list, r.clock, r.t, r.halfWindow);
    out.reserve(out.size() + static_cast<qsizetype>(b - a));
    for (std::size_t i = a; i < b; ++i) {
        const auto x = r.clock.videoTimeOf(list[i].timestamp);
        // A sample the clock cannot place on the video is left out.
        if (!x) continue;
        const double y = motionValue(list[i], k, false);
        out.append({*x, normalise ? divided(r, k, y) : y});
    }
}

}  // namespace

// ---- nearest samples ---------------------------------------------------------------------------

std::optional<std::size_t> nearestBoatSample(const std::vector<boatmotionrawdata_v5>& bm,
                                             const SensorClock& clock, double t) {
    // The dereference of videoTimeOf below depends on this check.
    if (!clock.startKnown) return std::nullopt;
    return nearest(
        bm.size(), [&](std::size_t i) { return *clock.videoTimeOf(bm[i].timestamp); }, t, false);
}

std::optional<std::size_t> nearestWatchSample(const std::vector<watchmotiondata_v5>& watch,
                                              const SensorClock& clock, double t) {
    if (!clock.startKnown) return std::nullopt;
    // The final true lets the walk stop early, so the watch samples have to be in time order; the
    // boat search above goes through the whole list.
    return nearest(
        watch.size(), [&](std::size_t i) { return *clock.videoTimeOf(watch[i].timestamp); }, t, true);
}

std::optional<std::size_t> nearestHeartSample(const std::vector<heartmotiondata>& heart,
                                              const SensorClock& clock, double t) {
    if (!clock.startKnown) return std::nullopt;
    return nearest(
        heart.size(), [&](std::size_t i) { return *clock.videoTimeOf(heart[i].date + seconds1970To2001); }, t,
        false);
}

std::optional<std::size_t> nearestStroke(const std::vector<smartBMdata_v4>& strokes, const SensorClock& clock,
                                         double t) {
    if (!clock.startKnown) return std::nullopt;
    return nearest(
        strokes.size(), [&](std::size_t i) { return *clock.videoTimeOf(strokes[i].timestamp); }, t, false);
}

std::optional<std::size_t> nearestGPSPoint(const std::vector<gpsrawdata>& gps, const SensorClock& clock,
                                           double t) {
    if (!clock.startKnown) return std::nullopt;
    return nearest(
        gps.size(), [&](std::size_t i) { return *clock.videoTimeOf(gps[i].date + seconds1970To2001); }, t,
        true);
}

// ---- values and texts ------------------------------------------------------------------------

double chartValue(const boatmotionrawdata_v5& s, int k) {
    return motionValue(s, k, false);
}
double chartValue(const watchmotiondata_v5& s, int k) {
    return motionValue(s, k, false);
}

int normalisationChannel(int k) {
    // Keys 1 to 9 use channels 0 to 8. Every other key falls back to channel 0, so 11 to 13 are
    // divided by the same maximum as key 1.
    return k >= 1 && k <= 9 ? k - 1 : 0;
}

QString boatReadoutText(const boatmotionrawdata_v5& s, int k) {
    return readout(s, k, false);
}
QString watchReadoutText(const watchmotiondata_v5& s, int k) {
    return readout(s, k, true);
}

QString readoutNumber(double value) {
    // Rounds to two decimals first: 1.23456 becomes 1.23.
    return shortestDecimalString(std::round(value * 100) / 100);
}

QString rollText(const boatmotionrawdata_v5& s) {
    return degreesText(std::abs(s.attitude.roll));
}
QString pitchText(const boatmotionrawdata_v5& s) {
    return degreesText(s.attitude.pitch);
}
QString handText(const watchmotiondata_v5& s) {
    return degreesText(s.attitude.pitch);
}

std::optional<QString> heartRateText(double hr) {
    // Infinity and NaN have no integer form, and converting a double outside the int range is
    // undefined, so both are turned away before the cast. The fraction is cut, not rounded: 72.9
    // reads 72.
    if (!std::isfinite(hr)) return std::nullopt;
    const double whole = std::trunc(hr);
    if (whole < double(std::numeric_limits<int>::min()) || whole > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return QString::number(static_cast<int>(whole));
}

QPointF accelerationTargetPoint(const boatmotionrawdata_v5& s) {
    // Same reversed signs as keys 1 and 2 in motionValue, so the target agrees with the chart.
    return {-s.acceleration.x, -s.acceleration.y};
}

double impulseGaugeValue(const smartBMdata_v4& stroke) {
    return stroke.stroke.impulse;
}
double rotationGaugeValue(const boatmotionrawdata_v5& s) {
    return std::abs(s.rotationRate.z) * toDegrees;
}
double attitudeDegrees(double radians) {
    return radians * toDegrees;
}

// ---- the chart -----------------------------------------------------------------------------------

double AxisExtremes::leftLimit() const {
    // The larger magnitude of the two ends: a minimum of -3.3 and a maximum of 2.2 give 3.3.
    return std::max(std::abs(leftMax), std::abs(leftMin));
}
double AxisExtremes::rightLimit() const {
    return std::max(std::abs(rightMax), std::abs(rightMin));
}

// Goes through the whole run, not the window around t, so the scales stay still while the video
// plays.
AxisExtremes sensorAxisExtremes(const analyzerdata& run, const SensorChartRequest& r) {
    AxisExtremes e;
    for (int k = 1; k < sensorKeyCount; ++k) {
        const int state = stateOf(r, k);
        if (state <= 0) continue;
        if (k == 10) {
            for (const smartBMdata_v4& s : run.sbm.strokesData)
                widen(e, state, s.stroke.hand == -1 ? -1.0 : 1.0);
            continue;
        }
        if (wantsWatch(r.choice))
            for (const watchmotiondata_v5& s : run.watch) widen(e, state, motionValue(s, k, false));
        // Only boat values are divided by the maxima. sensorChartSeries does the same; the two
        // must agree or curves and scales would no longer match.
        if (wantsBoat(r.choice))
            for (const boatmotionrawdata_v5& s : run.bm)
                widen(e, state, divided(r, k, motionValue(s, k, false)));
    }
    return e;
}

SensorChartSeries sensorChartSeries(const analyzerdata& run, const SensorChartRequest& r) {
    SensorChartSeries out;
    const double at = r.t.value_or(0.0);
    // The time cursor is a near-vertical line: at t = 5 it goes from (5, -100) to (5.0001, 100).
    // Without a time it stands at 0. It comes first in each chart, under key 0.
    const QList<QPointF> cursor{{at, -100}, {at + 0.0001, 100}};
    out.main.push_back({0, cursor, false});
    if (r.choice == 3) out.second.push_back({0, cursor, false});
    for (int k = 1; k < sensorKeyCount; ++k) {
        const int state = stateOf(r, k);
        if (state <= 0) continue;
        // `a` goes to the main chart and `b` to the second; the flag is true for a key on the
        // right axis.
        SensorSeries a{k, {}, state == 2};
        SensorSeries b{k, {}, state == 2};
        if (k == 10) {
            const auto& strokes = run.sbm.strokesData;
            const auto [from, to] = window(strokes, r.clock, r.t, r.halfWindow);
            for (std::size_t i = from; i < to; ++i) {
                const auto x = r.clock.videoTimeOf(strokes[i].timestamp);
                if (!x) continue;
                const double y = strokes[i].stroke.hand == -1 ? -1.0 : 1.0;
                // A stroke is drawn as a small peak: at x = 12 with hand -1 the points are (11.9,
                // 0), (12, -1), (12.1, 0).
                a.points.append({{*x - 0.1, 0}, {*x, y}, {*x + 0.1, 0}});
            }
        } else {
            if (r.choice == 2) addMotionEntries(a.points, run.watch, r, k, false);
            if (r.choice == 3) addMotionEntries(b.points, run.watch, r, k, false);
            if (wantsBoat(r.choice)) addMotionEntries(a.points, run.bm, r, k, true);
        }
        // Empty series are dropped, so a position in the list does not tell the key; the key
        // inside the series does.
        if (!a.points.isEmpty()) out.main.push_back(std::move(a));
        if (r.choice == 3 && !b.points.isEmpty()) out.second.push_back(std::move(b));
    }
    return out;
}

std::optional<SensorRows> sensorRows(const analyzerdata& run, const SensorChartRequest& r) {
    if (run.bm.empty() && run.watch.empty()) return std::nullopt;
    SensorRows rows;
    // Key k has its text at position k - 1.
    rows.main.assign(sensorKeyCount - 1, QString());
    if (r.choice == 3) rows.second.assign(sensorKeyCount - 1, QString());
    const double t = r.t.value_or(0.0);
    std::optional<std::size_t> w, b;
    if (wantsWatch(r.choice) && !run.watch.empty()) w = nearestWatchSample(run.watch, r.clock, t);
    if (wantsBoat(r.choice) && !run.bm.empty()) b = nearestBoatSample(run.bm, r.clock, t);
    for (int k = 1; k < sensorKeyCount; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        if (w) {
            rows.main[i] = watchReadoutText(run.watch[*w], k);
            // The order matters for choice 3: the watch text is copied to the second rows before
            // the boat text replaces it in the main ones.
            if (r.choice == 3) rows.second[i] = rows.main[i];
        }
        // A run with boat samples but none near enough gets an empty row here, not the watch text.
        // Without boat samples the watch text stays.
        if (wantsBoat(r.choice) && !run.bm.empty())
            rows.main[i] = b ? boatReadoutText(run.bm[*b], k) : QString();
    }
    return rows;
}

const AxisExtremes& SensorExtremesCache::extremes(const analyzerdata& run, const SensorChartRequest& r) {
    // The streams are compared by buffer address and length, not by content, which keeps the test
    // cheap on every tick. Time and clock are left out because the extremes do not use them.
    Key key{run.bm.data(), run.bm.size(), run.watch.data(), run.watch.size(),
            r.choice,      r.states,      r.normalized,     r.maxima};
    // The strokes take part too, but only with ±1, which never moves an extreme.
    if (!key_ || !(*key_ == key)) {
        value_ = sensorAxisExtremes(run, r);
        key_ = std::move(key);
    }
    // Refers to the single stored result, which the next call with another key overwrites; a
    // caller that needs it longer has to copy it.
    return value_;
}

}  // namespace gt::analyzer
