#pragma once
// The turn analysis of the boat-motion samples between two marks on the main video: how long
// the boat turned, how fast, how hard it pushed out and how it pitched. A window the numbers
// cannot be read from (an end mark before the start, no sample turning the starting way) shows
// "-" rather than a made-up number.
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "records/sensors/sensor_samples.h"

namespace gt::analyzer {

// The sample whose time lies nearest the mark (seconds in the video whose recording started at
// `startdate`, seconds since 1970); the first of equals. None when every sample is 100000 s or
// more away.
std::optional<std::size_t> nearestSample(const std::vector<boatmotionrawdata_v5>& samples, double startdate,
                                         double markSeconds);

// Degrees and seconds; none where the window gives no number.
struct RotationResult {
    std::optional<double> rotationTime;  // s
    std::optional<double> maxRotation;   // º/s
    std::optional<double> aveRotation;   // º/s
    std::optional<double> maxPush;       // m/s²
    std::optional<double> avePush;       // m/s²
    std::optional<double> avePitch;      // º
};
// The window from sample k0 to sample k1, both included.
RotationResult analyseRotation(const std::vector<boatmotionrawdata_v5>& samples, std::size_t k0,
                               std::size_t k1);

// As the panel shows them: rounded to hundredths (halves away from zero) with two decimals and
// the unit, or "-".
struct RotationTexts {
    QString time, maxRotation, aveRotation, maxPush, avePush, avePitch;
};
RotationTexts rotationTexts(const RotationResult& r);
// "12.35" for 12.345; "-" for a number that is not finite.
QString rotationNumber(double value);

// The text put on the clipboard (the average push out is not part of it).
QString rotationClipboardText(const QString& time, const QString& maxRotation, const QString& aveRotation,
                              const QString& maxPush, const QString& avePitch);

// One press of the marking command. `usable`: only the main player is shown, it has a video
// with a known start, and a run with samples is selected. `marksBefore`: the marks held.
enum class RotationStep {
    reset,     // marks cleared, panel hidden
    started,   // the start is marked (the badge says so)
    computed,  // the end is marked: the values are shown, the next press resets
};
struct RotationPress {
    RotationStep step = RotationStep::reset;
    bool showStartBadge = false;
    bool appendMark = false;
};
RotationPress rotationPress(bool usable, std::size_t marksBefore);

// The mark taken at the main player's time: sensor time runs `syncCorrection` ahead of the
// video, and a tag's stretch starts `videoTagTimeDiff` into the recorded video.
double rotationMarkSeconds(double playerSeconds, double syncCorrection, double videoTagTimeDiff);

}  // namespace gt::analyzer
