/*
 * Turns the motion samples inside a sprint window into stroke, turn and marker records, then
 * removes strokes that are implausibly fast. One pass carries its state from sample to sample, in
 * a fixed order: break, turn, end of the water phase, GPS speed, then water sample or stroke. The
 * order matters because a stroke reads the water time and the speed set just before it. Each
 * detection builds its own Detector, and run moves the results out, so an instance serves for one
 * run.
 */
#include "boatmotion/sprintcreator/sprint_detection.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <utility>

#include "core/log.h"
#include "formats/sensors/stroke_integral.h"
#include "kit/boatmotion/motion_series.h"
#include "kit/boatmotion/sample_lookup.h"
#include "records/sensors/segment_marks.h"

namespace gt::boatmotion {

namespace {

constexpr double gravity = 9.81;
constexpr std::size_t minTurnSamples = 5;   // a turn needs more samples than this
constexpr std::size_t minWaterSamples = 6;  // a water phase is judged from this many samples on
constexpr double markerOffset = 0.01;       // s, the segment markers from the samples they mark

// A number as the console shows it: shortest exact digits, whole numbers with ".0".
std::string consoleNumber(double v) {
    if (std::isnan(v)) return "nan";
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    // An exponent, "inf" or a decimal point counts as enough: 80 becomes "80.0", while 1e+30 stays
    // as it is.
    if (s.find_first_of(".eni") == std::string::npos) s += ".0";
    return s;
}

// Empty input would give 0/0, a NaN, so the caller checks for samples first.
double meanOf(std::span<const double> values) {
    double sum = 0;
    for (double v : values) sum += v;
    return sum / static_cast<double>(values.size());
}

// Fills the rotation half of stroke and marker records. Its counterpart noStroke has a stroke rate
// of 0, which keeps turns and markers out of the mean rate.
const smartRotation noRotation{0, 0, 0, 0, 0, 0, 0};
const smartStraight_v3 noStroke{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Keeps a view of the motion samples, which must outlive the run, but copies GPS dates and speeds
// into two lists with matching indices, so that an index found among the dates also fits the
// speeds.
class Detector {
public:
    Detector(std::span<const boatmotionrawdata> samples, std::span<const gpsrawdata> gps,
             const SprintDetectionSettings& settings)
        : samples_(samples), settings_(settings) {
        gpsDates_.reserve(gps.size());
        gpsSpeeds_.reserve(gps.size());
        for (const gpsrawdata& g : gps) {
            gpsDates_.push_back(g.date);
            gpsSpeeds_.push_back(g.speed);
        }
        gpsAscending_ = ascends(gpsDates_);
        // An empty recording starts the times at 0 instead of reading a front sample that does not
        // exist.
        const double first = samples.empty() ? 0.0 : samples.front().date;
        waterStart_ = aerialStart_ = previousStroke_ = first;
    }

    SprintDetection run(SprintWindow window) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            const boatmotionrawdata& s = samples_[i];
            if (s.date < window.start || s.date > window.end) continue;
            // The first sample inside the window is not compared with one before it, which also
            // keeps i - 1 from going below zero.
            if (n >= 1) breakAt(i);
            trackTurn(i);
            const double y = s.acceleration.y;
            if (y > 0) endWaterPhase(s);
            // Comes before endStroke, so the power uses the speed at the sample that closes the
            // stroke.
            updateSpeed(s.date);
            if (y < 0) waterSample(s);
            if (y > 0) {
                endStroke(s);
                // Stored with the sign turned, so the deceleration comes out negative: y of 0.2
                // and 0.4 give a mean of -0.3.
                aerial_.push_back(-y);
            }
            ++n;
        }
        removeFastStrokes();
        out_.turnCount = turnCount_;
        return std::move(out_);
    }

private:
    // 2a: a zero sample after a zero sample.
    void breakAt(std::size_t i) {
        const boatmotionrawdata& s = samples_[i];
        const boatmotionrawdata& previous = samples_[i - 1];
        if (!isMarkingSample(s) || !isMarkingSample(previous)) return;
        // The old number goes to the first marker and the raised one to the second. Zero samples
        // at 12.00 and 12.10 in segment 0 give markers at 12.01 in segment 0 and 12.09 in segment
        // 1.
        const std::int64_t old = segment_++;
        out_.records.push_back({previous.date + markerOffset, noRotation, noStroke, old});
        out_.records.push_back({s.date - markerOffset, noRotation, noStroke, segment_});
        waterStart_ = aerialStart_ = s.date;
        // The next stroke will then just set the starting time for the rate of the one after it.
        strokeTimed_ = false;
        turn_.clear();
        water_.clear();
        waterDates_.clear();
        aerial_.clear();
    }

    // 2b: the turn list since the last change of sign of the rotation rate.
    void trackTurn(std::size_t i) {
        // Added before the sign is compared, so the sample that changes sign closes the old list
        // and counts in its turn; the next list starts empty.
        turn_.push_back(i);
        bool active = turnActive_;
        // The size already includes this sample, so the sixth is the first that can mark a turn. A
        // strong rotation within the first five alone does not count.
        if (std::fabs(samples_[i].rotationRate.z) > settings_.turnSensitivity &&
            turn_.size() > minTurnSamples)
            active = true;
        const std::size_t k = turn_.size();
        // signbit treats 0.0 as positive and -0.0 as negative, so a plain zero after a negative
        // rate is a change of sign.
        if (k >= 2 && std::signbit(samples_[turn_[k - 1]].rotationRate.z) !=
                          std::signbit(samples_[turn_[k - 2]].rotationRate.z)) {
            if (active) completeTurn();
            turn_.clear();
            turnActive_ = false;
        } else {
            turnActive_ = active;
        }
    }

    // Reached with at least two samples in the list, so the averages cannot divide by zero. Roll
    // and pitch keep the samples' unit here, whereas a stroke's roll is converted to degrees.
    void completeTurn() {
        smartRotation r{};
        double peak = -std::numeric_limits<double>::infinity();
        double z = 0, roll = 0, pitch = 0;
        for (std::size_t i : turn_) {
            const boatmotionrawdata& s = samples_[i];
            out_.turnSamples.push_back(turnSampleOf(s));
            peak = std::max(peak, s.rotationRate.z);
            z += s.rotationRate.z;
            roll += s.attitude.roll;
            pitch += s.attitude.pitch;
        }
        const double count = static_cast<double>(turn_.size());
        const double first = samples_[turn_.front()].date, last = samples_[turn_.back()].date;
        r.rotationTime = last - first;
        r.rotSpeedPeak = peak;
        r.aveRotSpeed = z / count;
        r.aveRoll = roll / count;
        r.avePitch = pitch / count;
        out_.records.push_back({last, r, noStroke, segment_});
        ++turnCount_;
    }

    // 2c.
    void endWaterPhase(const boatmotionrawdata& s) {
        // Acts on the first positive sample after a water phase; later ones leave the start of the
        // aerial phase where it is.
        if (inWater_) {
            aerialStart_ = s.date;
            waterTime_ = s.date - waterStart_;
        }
        inWater_ = false;
    }

    // 2d: the nearest GPS sample, the earliest of equals, within the limit.
    void updateSpeed(double date) {
        if (gpsDates_.empty()) return;
        // Without a sample within the limit, speed_ keeps its last value. With no GPS data at all
        // it stays 0, and so does the power.
        if (const auto i = nearestIndex(gpsDates_, date, gpsSearchLimit, gpsAscending_))
            speed_ = gpsSpeeds_[*i];
    }

    // 2e.
    void waterSample(const boatmotionrawdata& s) {
        const double m = -s.acceleration.y;
        water_.push_back(m);
        waterDates_.push_back(s.date);
        largestRoll_ = std::max(largestRoll_, std::fabs(s.attitude.roll));
        if (m > settings_.strokeSensitivity) {
            // The list is emptied just below, so further strong samples of the same phase find
            // nothing and keep this mean. Samples under the sensitivity leave the list alone.
            if (!aerial_.empty()) deceleration_ = meanOf(aerial_);
            aerialTime_ = waterStart_ - aerialStart_;
            aerial_.clear();
        }
        // Just the first sample of a phase sets its start.
        if (!inWater_) waterStart_ = s.date;
        inWater_ = true;
    }

    // 2f.
    void endStroke(const boatmotionrawdata& s) {
        // Returning before the lists are cleared is what carries a short phase over: 4 samples now
        // and 3 in the next phase are judged together as 7.
        if (water_.size() < minWaterSamples) return;
        const double peak = *std::max_element(water_.begin(), water_.end());
        // A phase that is too weak makes no stroke and leaves previousStroke_ alone, but its
        // samples are dropped all the same.
        if (peak > settings_.strokeSensitivity) makeStroke(s, peak);
        water_.clear();
        waterDates_.clear();
        largestRoll_ = 0;
    }

    // Works from the magnitudes in g and converts at the end. A mean of 0.5 g at 80 kg gives 4.905
    // m/s², a force of 392.4 N and, at a speed of 5, a power of 1962.
    void makeStroke(const boatmotionrawdata& s, double peak) {
        const double k = static_cast<double>(water_.size());
        double sum = 0;
        for (double w : water_) sum += w;
        const double mean = sum / k;
        const double span = waterDates_.back() - waterDates_.front();
        const double impulse = strokeIntegral(water_, span);
        if (impulse > 4.0)
            log("Ave " + consoleNumber(mean) + "  vs  Imp " + consoleNumber(impulse) + " Imp/t " +
                consoleNumber(impulse / span));
        // Strokes 0.8 s apart give 75 per minute. Equal dates divide by zero, and the infinity
        // becomes a rate of 0, which the mean ignores.
        double rate = 60.0 / (s.date - previousStroke_);
        if (rate == std::numeric_limits<double>::infinity()) rate = 0;
        // Updated before the early return, so a stroke without a record still times the next one.
        previousStroke_ = s.date;
        // The stroke before this one lies before the break: this one has no rate of its own.
        if (!std::exchange(strokeTimed_, true)) return;
        const double weight = settings_.weight;
        smartStraight_v3 st{};
        st.strokeRate = rate;
        st.aveAcce = mean * gravity;
        st.maxAcce = peak * gravity;
        st.force = mean * gravity * weight;
        st.impulse = impulse * gravity * weight;
        st.power = speed_ * mean * weight * gravity;
        st.aveDecce = deceleration_ * gravity;
        st.waterPhase = waterTime_;
        st.aerealPhase = aerialTime_;
        st.roll = largestRoll_ * 180.0 / std::numbers::pi;
        st.hand = 0;
        out_.records.push_back({s.date, noRotation, st, segment_});
    }

    // Steps 3 and 4: the mean counts every record above 0; a NaN mean removes nothing.
    void removeFastStrokes() {
        // Nine strokes at 60 and one at 600 have a mean of 114, so the first filter removes those
        // above 342 and the 600 goes.
        double sum = 0;
        std::size_t count = 0;
        for (const smartBMdata_v3& r : out_.records)
            if (r.stroke.strokeRate > 0) {
                sum += r.stroke.strokeRate;
                ++count;
            }
        const double mean = sum / static_cast<double>(count);  // NaN without strokes
        // Stored before anything is removed, and not recomputed: it still includes the strokes
        // dropped below.
        out_.meanStrokeRate = mean;
        log(count ? "Mean stroke rate " + consoleNumber(mean) : std::string("No stroke found"));
        std::erase_if(out_.records, [&](const smartBMdata_v3& r) { return r.stroke.strokeRate > 3 * mean; });
        std::erase_if(out_.records,
                      [&](const smartBMdata_v3& r) { return r.stroke.strokeRate > settings_.upperLimit; });
    }

    std::span<const boatmotionrawdata> samples_;
    SprintDetectionSettings settings_;
    std::vector<double> gpsDates_;
    std::vector<double> gpsSpeeds_;
    bool gpsAscending_ = true;
    SprintDetection out_;

    std::int64_t segment_ = 0;
    std::int64_t turnCount_ = 0;
    std::vector<std::size_t> turn_;  // indices into samples_
    // Once set, it holds until the rotation rate changes sign.
    bool turnActive_ = false;
    std::vector<double> water_;
    // Runs parallel to water_: both are filled and cleared together, and the first and last dates
    // give the span of the impulse.
    std::vector<double> waterDates_;
    std::vector<double> aerial_;
    bool inWater_ = false;
    double waterStart_ = 0;
    double aerialStart_ = 0;
    double previousStroke_ = 0;
    bool strokeTimed_ = true;  // previousStroke_ is of this segment (the first: its first sample)
    double waterTime_ = 0;
    double aerialTime_ = 0;
    // Mean of the latest aerial phase that a strong water sample ended, in g and negative.
    double deceleration_ = 0;
    double largestRoll_ = 0;
    double speed_ = 0;
};

}  // namespace

smartBMdata turnSampleOf(const boatmotionrawdata& sample) {
    return {sample.date, "Turn", {sample.rotationRate.z, sample.attitude.roll, sample.attitude.pitch}, 0};
}

SprintDetection detectStrokesAndTurns(std::span<const boatmotionrawdata> samples,
                                      std::span<const gpsrawdata> gps, SprintWindow window,
                                      const SprintDetectionSettings& settings) {
    // Counts all the samples passed in, not just those inside the window.
    log("Starting conversion " + std::to_string(samples.size()));
    SprintDetection result = Detector(samples, gps, settings).run(window);
    log("Ending conversion");
    return result;
}

}  // namespace gt::boatmotion
