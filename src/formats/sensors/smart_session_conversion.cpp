// Stroke, turn and segment detection over the boat sensor's samples.
//
// A sample's forward acceleration is a = -(acceleration y), in g: a >= 0 is a drive sample
// (blade in the water), a < 0 a recovery sample. A stroke is a drive of more than 5 samples
// that reached a > 0.1; its catch is the last recovery sample before the drive began and its
// exit the first of two recovery samples in a row. A turn is a stretch of high yaw rate
// (|rotation rate z| > 1.5) that ends at the next sign change of the rate.
//
// A stroke's rate is timed from the stroke before it. The first stroke of the samples and the
// first after a recorder's mark have none (the one before lies before the stretch or the
// pause), and their drive may have begun before the mark: they make no entry, so no rate near
// 0 and no force or impulse spanning the pause reaches the session.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "core/log.h"
#include "formats/sensors/sensors.h"
#include "formats/sensors/stroke_integral.h"
#include "records/sensors/segment_marks.h"
#include "records/sensors/session_record_kinds.h"

namespace gt {

namespace {

constexpr double gravity = 9.81;
// The recorder's threshold is single precision: 0.10000000149011612 as a double.
constexpr double driveThreshold = static_cast<double>(0.1f);
constexpr double turnRateThreshold = 1.5;  // rad/s
constexpr std::size_t turnMinEntries = 5;  // turns are looked for once more entries exist
constexpr std::size_t strokeMinDriveSamples = 5;
constexpr double gpsWindow = 990.0;            // s
constexpr double brantelSegmentLength = 60.0;  // s
constexpr double maxStrokeRate = 220.0;        // strokes per minute
constexpr double outlierFactor = 3.0;
constexpr const char* brantelTest = "Brantel Test";

// A number as the console shows it: shortest exact digits, whole numbers with ".0".
std::string consoleNumber(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    if (s.find_first_of(".eni") == std::string::npos) s += ".0";
    return s;
}

// The stroke integral of a list of values over their times (the span of the times).
double weightedIntegral(const std::vector<double>& v, const std::vector<double>& t) {
    if (v.empty()) return 0.0;
    return strokeIntegral(v, t.empty() ? 0.0 : t.back() - t.front());
}

double mean(const std::vector<double>& v) {
    double sum = 0.0;
    for (double x : v) sum += x;
    return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
}

const smartRotation noRotation{0, 0, 0, 0, 0, 0, 0};
const smartStraight_v3 noStroke{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

class Converter {
public:
    Converter(const bmrawdata_v5& in, std::span<const boatmotionrawdata_v5> samples)
        : in_(in), samples_(samples) {}

    std::vector<smartBMdata_v4> run() {
        firstTs_ = samples_.front().timestamp;
        exitTime_ = firstTs_;
        for (std::size_t i = 0; i < samples_.size(); ++i) step(i);
        removeOutliers();
        log("Checking turns...");
        log("Turns " + std::to_string(turnCount_));
        return std::move(entries_);
    }

private:
    void step(std::size_t i) {
        const boatmotionrawdata_v5& s = samples_[i];
        const double ts = s.timestamp;

        if (i > 0) segmentBreak(i, ts);

        // Turns: the window since the last sign change of the yaw rate.
        winT_.push_back(ts);
        winZ_.push_back(s.rotationRate.z);
        winRoll_.push_back(s.attitude.roll);
        winPitch_.push_back(s.attitude.pitch);
        turnMode_ = turnMode_ ||
                    (std::fabs(s.rotationRate.z) > turnRateThreshold && entries_.size() > turnMinEntries);
        const std::size_t w = winZ_.size();
        if (w >= 2 && std::signbit(winZ_[w - 1]) != std::signbit(winZ_[w - 2])) {
            if (turnMode_) {
                makeTurn();
                ++turnCount_;
                turnMode_ = false;
            }
            clearWindow();
        }

        const double a = -s.acceleration.y;
        if (a >= 0) {
            drive(i, ts, a, s);
        } else {
            recovery(i, ts, a);
        }
    }

    void segmentBreak(std::size_t i, double ts) {
        const boatmotionrawdata_v5& previous = samples_[i - 1];
        if (isMarkingSample(samples_[i]) && isMarkingSample(previous)) {
            log("ADDING New segmet");
            for (const smartBMdata_v4& marker : segmentBoundaryRecords(previous.timestamp, ts, segment_))
                entries_.push_back(marker);
            ++segment_;
            startSegment(ts);
            strokeTimed_ = false;
        } else if (in_.info.sessionKind == brantelTest &&
                   static_cast<double>(segment_) * brantelSegmentLength < ts - firstTs_) {
            ++segment_;
            startSegment(ts);
        }
    }

    // A new segment starts with no samples of the old one. The drive roll and yaw and the
    // recovery times are cleared with their values: left alone, the first stroke after a
    // pause would take its hand and roll from before the pause and stretch its recovery
    // integral over the pause.
    void startSegment(double ts) {
        clearWindow();
        clearDrive();
        recA_.clear();
        recT_.clear();
        catchTime_ = ts;
        exitTime_ = ts;
    }

    void drive(std::size_t i, double ts, double a, const boatmotionrawdata_v5& s) {
        driveA_.push_back(a);
        driveT_.push_back(ts);
        driveRoll_.push_back(s.attitude.roll);
        driveYaw_.push_back(s.attitude.yaw);
        if (!driveConfirmed_) ++preDrive_;
        if (!(a > driveThreshold)) return;
        if (recA_.empty()) {
            driveConfirmed_ = true;
            return;
        }
        // The catch.
        recoverySpeedChange_ = gravity * weightedIntegral(recA_, recT_);
        if (!catchOpen_) {
            // The last recovery sample before the drive began (never before the first sample).
            const std::size_t back = std::min<std::size_t>(preDrive_, i);
            catchTime_ = samples_[i - back].timestamp;
            preDrive_ = 0;
        }
        aerialPhase_ = catchTime_ - exitTime_;
        catchOpen_ = true;
        driveConfirmed_ = true;
        recA_.clear();
        recT_.clear();
    }

    void recovery(std::size_t i, double ts, double a) {
        bool strokeComplete = false;
        if (!driveConfirmed_) {
            clearDrive();
            preDrive_ = 0;
        } else if (driveA_.size() > strokeMinDriveSamples) {
            strokeComplete = true;
            driveConfirmed_ = false;
        }
        recA_.push_back(a);
        recT_.push_back(ts);
        if (catchOpen_ && i + 1 < samples_.size() && samples_[i + 1].acceleration.y > 0) {
            waterPhase_ = ts - catchTime_;
            if (waterPhase_ == 0) log("ZERO BRO! curWaterPhase " + consoleNumber(ts - firstTs_));
            catchOpen_ = false;
            exitTime_ = ts;
        }
        if (strokeComplete) {
            makeStroke(ts);
            clearDrive();
        }
    }

    void makeTurn() {
        smartRotation r{};
        r.rotationTime = winT_.back() - winT_.front();
        for (double z : winZ_) r.rotSpeedPeak = std::max(r.rotSpeedPeak, std::fabs(z));
        r.aveRotSpeed = mean(winZ_);
        r.pushOutPeak = 0;
        r.pushOutAve = 0;
        r.aveRoll = mean(winRoll_);
        r.avePitch = mean(winPitch_);
        entries_.push_back({winT_.back(), r, noStroke, segment_});
    }

    void updateGpsSpeed(double ts) {
        const gpsrawdata* nearest = nullptr;
        double nearestGap = 0;
        for (const gpsrawdata& g : in_.gps) {
            const double gap = std::fabs(g.date + secondsFrom1970To2001 - ts);
            if (!(gap < gpsWindow)) continue;
            if (!nearest || gap < nearestGap) {
                nearest = &g;
                nearestGap = gap;
            }
        }
        if (nearest) gpsSpeed_ = nearest->speed;
    }

    void makeStroke(double ts) {
        const std::int64_t hand = driveYaw_.back() >= driveYaw_.front() ? -1 : 1;
        updateGpsSpeed(ts);
        const auto [minRoll, maxRoll] = std::minmax_element(driveRoll_.begin(), driveRoll_.end());
        const double rollAmplitude = std::max(std::fabs(*maxRoll), std::fabs(*minRoll));

        const bool skipped = !strokeTimed_ || aerialPhase_ == 0 || (aerialPhase_ > 0 && waterPhase_ == 0);
        if (!skipped) {
            smartStraight_v3 st{};
            st.strokeRate = 60.0 / (ts - previousStrokeTime_);
            st.aveAcce = gravity * mean(driveA_);
            st.maxAcce = gravity * *std::max_element(driveA_.begin(), driveA_.end());
            st.impulse = in_.athleteinfo.weight * gravity * weightedIntegral(driveA_, driveT_);
            // A zero water phase reaches here only with a negative aerial phase: no force then,
            // rather than an infinite one that no file could hold.
            st.force = waterPhase_ != 0 ? st.impulse / waterPhase_ : 0.0;
            st.power = waterPhase_ != 0 ? st.impulse * gpsSpeed_ / waterPhase_ : 0.0;
            st.aveDecce = aerialPhase_ > 0 ? recoverySpeedChange_ / aerialPhase_ : 0.0;
            st.waterPhase = waterPhase_;
            st.aerealPhase = aerialPhase_;
            st.roll = rollAmplitude * 180.0 / std::numbers::pi;
            st.hand = hand;
            entries_.push_back({ts, noRotation, st, segment_});
        }
        previousStrokeTime_ = ts;
        strokeTimed_ = true;
    }

    // Strokes faster than three times the mean rate, then faster than 220 a minute, are
    // detection errors. A rate that is not finite (two strokes on one timestamp) counts as
    // too fast and stays out of the mean, which it would otherwise make infinite.
    void removeOutliers() {
        double sum = 0;
        std::size_t count = 0;
        for (const smartBMdata_v4& e : entries_)
            if (e.stroke.strokeRate > 0 && std::isfinite(e.stroke.strokeRate)) {
                sum += e.stroke.strokeRate;
                ++count;
            }
        if (count > 0) {
            const double limit = outlierFactor * (sum / static_cast<double>(count));
            std::erase_if(entries_, [&](const smartBMdata_v4& e) { return e.stroke.strokeRate > limit; });
        }
        std::erase_if(entries_, [](const smartBMdata_v4& e) {
            return e.stroke.strokeRate > maxStrokeRate || std::isnan(e.stroke.strokeRate);
        });
    }

    void clearWindow() {
        winT_.clear();
        winZ_.clear();
        winRoll_.clear();
        winPitch_.clear();
    }

    void clearDrive() {
        driveA_.clear();
        driveT_.clear();
        driveRoll_.clear();
        driveYaw_.clear();
    }

    const bmrawdata_v5& in_;
    std::span<const boatmotionrawdata_v5> samples_;
    std::vector<smartBMdata_v4> entries_;

    std::int64_t segment_ = 1;
    std::vector<double> winT_, winZ_, winRoll_, winPitch_;
    bool turnMode_ = false;
    std::vector<double> driveA_, driveT_, driveRoll_, driveYaw_;
    bool driveConfirmed_ = false;
    bool catchOpen_ = false;
    std::size_t preDrive_ = 0;
    std::vector<double> recA_, recT_;
    double firstTs_ = 0;
    double catchTime_ = 0;
    double exitTime_ = 0;
    double waterPhase_ = 0;
    double aerialPhase_ = 0;
    double recoverySpeedChange_ = 0;
    double previousStrokeTime_ = 0;
    bool strokeTimed_ = false;  // previousStrokeTime_ is a stroke of this stretch
    double gpsSpeed_ = 0;
    std::int64_t turnCount_ = 0;
};

}  // namespace

smartAlldata_v4 convertToSmartSession(const bmrawdata_v5& recording) {
    const infosession_v5& i = recording.info;
    const infoathlete_v5& a = recording.athleteinfo;
    smartAlldata_v4 out{{i.date, i.location, a.name, i.sessionKind, a.weight, a.paddleLength, a.bladeArea,
                         a.bladeHeight, a.handPosition},
                        {},
                        {},
                        {}};
    if (recording.boatmotion.empty()) return out;

    out.strokesData = convertedStrokes(recording, recording.boatmotion);
    out.heart = recording.heart;
    out.gps = recording.gps;
    return out;
}

std::vector<smartBMdata_v4> convertedStrokes(const bmrawdata_v5& recording,
                                             std::span<const boatmotionrawdata_v5> samples) {
    if (samples.empty()) return {};
    log("Starting conversion v5 " + std::to_string(samples.size()));
    return Converter(recording, samples).run();
}

}  // namespace gt
