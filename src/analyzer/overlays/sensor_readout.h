#pragma once
// What the run-analysis screen shows of a run's sensor streams at a video time: the nearest
// sample of each stream, the chart's series around the time with their axis scales, the
// read-out rows, the full-screen texts and the gauge values. Every stream is placed on the
// video by the one SensorClock rule; while the video's start is unknown no sample has a time.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "analyzer/playback/sensor_clock.h"
#include "records/analysis/analyzerdata.h"

namespace gt::analyzer {

// Heart and GPS dates count from 2001, the other samples from 1970.
inline constexpr double seconds1970To2001 = 978307200.0;

// ---- nearest samples ---------------------------------------------------------------------
// The sample shown nearest to video time `t`: the smallest |clock time − t|, the first of equal
// distances, none when the stream is empty, the start unknown or nothing lies within 100000 s.
// Watch samples and GPS points stop at the first sample farther than the best (in time order).
std::optional<std::size_t> nearestBoatSample(const std::vector<boatmotionrawdata_v5>& bm,
                                             const SensorClock& clock, double t);
std::optional<std::size_t> nearestWatchSample(const std::vector<watchmotiondata_v5>& watch,
                                              const SensorClock& clock, double t);
std::optional<std::size_t> nearestHeartSample(const std::vector<heartmotiondata>& heart,
                                              const SensorClock& clock, double t);
std::optional<std::size_t> nearestStroke(const std::vector<smartBMdata_v4>& strokes, const SensorClock& clock,
                                         double t);
std::optional<std::size_t> nearestGPSPoint(const std::vector<gpsrawdata>& gps, const SensorClock& clock,
                                           double t);

// ---- values and texts ----------------------------------------------------------------------
// The series keys by position (0 "video" ... 13 "Gx").
inline constexpr int sensorKeyCount = 14;
// A sample's value on the chart for the key at position k (0 for a key without one).
double chartValue(const boatmotionrawdata_v5& s, int k);
double chartValue(const watchmotiondata_v5& s, int k);
// The divisor's index of the normalised display for position k.
int normalisationChannel(int k);
// A row's text: prefix, value rounded to hundredths in its shortest form, unit; empty for a key
// without a text ("sbm", and "Gx" of the boat).
QString boatReadoutText(const boatmotionrawdata_v5& s, int k);
QString watchReadoutText(const watchmotiondata_v5& s, int k);
// Rounded to hundredths (halves away from zero), shortest form with a fraction digit; a value
// that rounds to zero from below reads "-0.0".
QString readoutNumber(double value);

// "7.05º" of |roll|, "-7.05º" of the pitch with its sign (degrees, "%.02f").
QString rollText(const boatmotionrawdata_v5& s);
QString pitchText(const boatmotionrawdata_v5& s);
QString handText(const watchmotiondata_v5& s);
// The heart rate cut to a whole number; none when it is not a finite number of int range.
std::optional<QString> heartRateText(double hr);
// The red point of the acceleration target: the boat's horizontal acceleration, signs as the
// chart's "xacce" and "yacce".
QPointF accelerationTargetPoint(const boatmotionrawdata_v5& s);
// The gauges: the stroke's impulse, and the turn rate |z rotation| in degrees per second.
double impulseGaugeValue(const smartBMdata_v4& stroke);
double rotationGaugeValue(const boatmotionrawdata_v5& s);
// The picture's turn in degrees (clockwise positive on screen).
double attitudeDegrees(double radians);

// ---- the chart under the video ---------------------------------------------------------------
// Chart choice: 1 boat motion, 2 watch motion, 3 both (watch in the second chart).
struct SensorChartRequest {
    int choice = 1;
    std::vector<int> states;  // per key from position 1: 0 hidden, 1 left axis, 2 right axis
    bool normalized = false;
    std::vector<double> maxima;  // nine divisors of the normalised boat values
    SensorClock clock;
    std::optional<double> t;  // the player's time; none without a player
    double halfWindow = 2.0;  // seconds each side of t that the chart shows
};

struct AxisExtremes {
    double leftMin = -1, leftMax = 1, rightMin = -1, rightMax = 1;
    double leftLimit() const;  // max(|leftMin|, |leftMax|): the left axis runs ±this
    double rightLimit() const;
    bool operator==(const AxisExtremes&) const = default;
};

// The y scales follow every drawn sample of the whole run (not only the shown window): each
// entry of state 1 (2) below the left (right) minimum makes it 1.1 × y, else above the maximum
// makes that 1.1 × y, in the order the entries are made.
AxisExtremes sensorAxisExtremes(const analyzerdata& run, const SensorChartRequest& request);

struct SensorSeries {
    int k = 0;  // position of the key
    QList<QPointF> points;
    bool rightAxis = false;
};

// The series of one chart: the cursor first, then each drawn key in order with only its samples
// within t ± halfWindow and one more on each side (all of them without a time t). Stroke spikes
// go up for any hand but −1.
struct SensorChartSeries {
    std::vector<SensorSeries> main;    // the chart passed
    std::vector<SensorSeries> second;  // the watch chart of choice 3
};
SensorChartSeries sensorChartSeries(const analyzerdata& run, const SensorChartRequest& request);

// The read-out rows at positions 1 to 13 (index k − 1); none when the run has neither boat nor
// watch samples. With choice 3 the second chart's rows read the watch.
struct SensorRows {
    std::vector<QString> main;
    std::vector<QString> second;
};
std::optional<SensorRows> sensorRows(const analyzerdata& run, const SensorChartRequest& request);

// The extremes of one run for one request, worked out again only when the run, the choice,
// the states, the normalisation or the divisors change.
class SensorExtremesCache {
public:
    const AxisExtremes& extremes(const analyzerdata& run, const SensorChartRequest& request);

private:
    struct Key {
        const void* bm = nullptr;
        std::size_t bmSize = 0;
        const void* watch = nullptr;
        std::size_t watchSize = 0;
        int choice = 0;
        std::vector<int> states;
        bool normalized = false;
        std::vector<double> maxima;
        bool operator==(const Key&) const = default;
    };
    std::optional<Key> key_;
    AxisExtremes value_;
};

}  // namespace gt::analyzer
