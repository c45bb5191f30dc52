/*
 * Measures a turn from boat-motion samples and words the result. A mark in video seconds becomes a
 * sample index through nearestSample, two indices bound the window analyseRotation reads, and
 * rotationTexts formats what it found. Values the window cannot give travel as empty optionals and
 * become "-" only in the text. No function here keeps state, so the caller holds the marks between
 * presses.
 */
#include "analyzer/input/rotation_analysis.h"

#include <cmath>
#include <numbers>

namespace gt::analyzer {

namespace {
int signOf(double v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}  // 0 for zero and not-a-number
double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}
std::optional<double> finite(double v) {
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// The dash stands without a unit, also when the value is present but not finite. The unit is read
// as UTF-8 because º and ² are not ASCII.
QString withUnit(const std::optional<double>& v, const char* unit) {
    const QString n = v ? rotationNumber(*v) : QStringLiteral("-");
    return n == QLatin1String("-") ? n : n + QString::fromUtf8(unit);
}
}  // namespace

std::optional<std::size_t> nearestSample(const std::vector<boatmotionrawdata_v5>& samples, double startdate,
                                         double markSeconds) {
    std::optional<std::size_t> found;
    double best = 100000;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const double d = std::fabs(samples[k].timestamp - startdate - markSeconds);
        // Strictly less keeps the first of equally near samples, and a distance that is not a
        // number is passed over. All samples are looked at, so they need not be in time order.
        if (d < best) {
            best = d;
            found = k;
        }
    }
    return found;
}

RotationResult analyseRotation(const std::vector<boatmotionrawdata_v5>& s, std::size_t k0, std::size_t k1) {
    RotationResult r;
    if (k0 >= s.size() || k1 >= s.size() || k1 < k0) return r;
    // The first sample's sign sets the direction of the turn; a rate of 0 counts as positive. With
    // -0.5 first, rates of -0.8 and 0.1 become 0.8 (turning) and -0.1 (not turning).
    const double d = s[k0].rotationRate.z;
    std::vector<double> rates, pitches;
    std::vector<std::vector<double>> stretches;
    double rotationTime = 0;
    for (std::size_t k = k0; k <= k1; ++k) {
        const double rate = s[k].rotationRate.z;
        const double turning = d < 0 ? -rate : rate;
        if (turning > 0) {
            rates.push_back(std::fabs(rate));
            pitches.push_back(s[k].attitude.pitch);
        } else if (turning <= 0 && rotationTime == 0) {
            // Taken at the first sample that no longer turns the starting way; 0 means not found
            // yet. Later samples that turn that way again still count in the rates and pitches.
            rotationTime = s[k].timestamp - s[k0].timestamp;
        }
        const double a = s[k].acceleration.y;
        // A stretch is a run of samples with the same sign of y. The test for k0 comes first
        // because the window's first sample has no predecessor in it and no stretch to extend.
        if (k == k0 || signOf(a) != signOf(s[k - 1].acceleration.y))
            stretches.push_back({-a});
        else
            stretches.back().push_back(-a);
    }
    if (rates.empty()) return r;  // nothing turned the starting way: no turn to measure
    // The turn lasted to the end mark, so the whole window is its time.
    if (rotationTime == 0) rotationTime = s[k1].timestamp - s[k0].timestamp;
    double maxRate = rates.front(), rateSum = 0, pitchSum = 0;
    for (double v : rates) {
        maxRate = std::max(maxRate, v);
        rateSum += v;
    }
    for (double v : pitches) pitchSum += v;
    // Starting from 0 lets only a stretch with a positive push win, the first of equals. For y of
    // -1, -3, 2, -2 the stretches are {1, 3}, {-2}, {2}: maximum 3, average 2. With no positive
    // push the maximum is 0 and the average stays empty.
    double bestPush = 0;
    const std::vector<double>* chosen = nullptr;
    for (const auto& stretch : stretches) {
        double top = -INFINITY;
        for (double v : stretch)
            if (v > top) top = v;
        if (top > bestPush) {
            bestPush = top;
            chosen = &stretch;
        }
    }
    r.rotationTime = finite(rotationTime);
    r.maxRotation = finite(degrees(maxRate));
    r.aveRotation = finite(degrees(rateSum / double(rates.size())));
    r.avePitch = finite(degrees(pitchSum / double(pitches.size())));
    r.maxPush = finite(bestPush);
    if (chosen) {
        double sum = 0;
        for (double v : *chosen) sum += v;
        r.avePush = finite(sum / double(chosen->size()));
    }
    return r;
}

QString rotationNumber(double value) {
    if (!std::isfinite(value)) return QStringLiteral("-");
    // Rounded first, so 0.125 reads 0.13 and -0.125 reads -0.13; a rounded zero has no sign.
    const double rounded = std::round(value * 100.0) / 100.0 + 0.0;
    return QString::asprintf("%.02f", rounded);
}

RotationTexts rotationTexts(const RotationResult& r) {
    // Filled by position, so the order here must follow the fields of RotationTexts.
    return {withUnit(r.rotationTime, " s"), withUnit(r.maxRotation, " º/s"), withUnit(r.aveRotation, " º/s"),
            withUnit(r.maxPush, " m/s²"),   withUnit(r.avePush, " m/s²"),    withUnit(r.avePitch, " º")};
}

QString rotationClipboardText(const QString& time, const QString& maxRotation, const QString& aveRotation,
                              const QString& maxPush, const QString& avePitch) {
    return QStringLiteral("Rotation Analysis\nRotation time: ") + time +
           QStringLiteral("\nMaximum rotation: ") + maxRotation + QStringLiteral("\nAverage rotation: ") +
           aveRotation + QStringLiteral("\nMaximum push out: ") + maxPush +
           QStringLiteral("\nAverage pitch: ") + avePitch;
}

RotationPress rotationPress(bool usable, std::size_t marksBefore) {
    // The default press is a reset that adds no mark and shows no badge.
    if (!usable) return {};
    RotationPress p;
    p.showStartBadge = marksBefore == 0;
    p.appendMark = marksBefore != 2;
    const std::size_t marks = marksBefore + (p.appendMark ? 1 : 0);
    p.step = marks == 1 ? RotationStep::started : marks == 2 ? RotationStep::computed : RotationStep::reset;
    return p;
}

double rotationMarkSeconds(double playerSeconds, double syncCorrection, double videoTagTimeDiff) {
    return playerSeconds - syncCorrection - videoTagTimeDiff;
}

}  // namespace gt::analyzer
