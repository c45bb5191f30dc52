/*
 * Turns a slider position into a sample and trims the recording and its GPS track to that sample's
 * date. Both cuts look the sample up first, check the span that would remain, and only then erase,
 * so a refused cut leaves both lists as they were. Each returns the date and duration read from
 * the trimmed samples.
 */
#include "boatmotion/sprintcreator/sprint_points.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/log.h"
#include "kit/boatmotion/motion_series.h"
#include "kit/boatmotion/sample_lookup.h"

namespace gt::boatmotion {

std::optional<std::size_t> sampleAtSlider(std::span<const boatmotionrawdata> samples, double origin,
                                          double sliderValue) {
    if (samples.empty()) return std::nullopt;
    // The slider holds its value in single precision.
    const double v = static_cast<double>(static_cast<float>(sliderValue));
    std::vector<double> times;
    times.reserve(samples.size());
    for (const boatmotionrawdata& s : samples) times.push_back(s.date - origin);
    // Both sides are compared as whole hundredths, which absorbs the single-precision error: a
    // slider at 12.34 gives 1234, and a sample at 12.336 s rounds to 1234 too and matches.
    const double target = std::round(v * 100.0);
    // Walks down from the last index so that the latest match wins; the decrement inside the
    // condition lets the unsigned index still visit 0.
    for (std::size_t i = times.size(); i-- > 0;)
        if (std::round(times[i] * 100.0) == target) return i;
    return nearestIndex(times, v, std::numeric_limits<double>::infinity(), ascends(times)).value_or(0);
}

std::string consoleDate(double secondsSince2001) {
    const auto ms = static_cast<qint64>(std::llround((secondsSince2001 + secondsFrom1970To2001) * 1000.0));
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc())
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000"))
        .toStdString();
}

Expected<SprintCut, CutRefusal> cutAtStart(std::vector<boatmotionrawdata>& samples,
                                           std::vector<gpsrawdata>& gps, double origin, double sliderValue) {
    const auto chosen = sampleAtSlider(samples, origin, sliderValue);
    if (!chosen) return Unexpected(CutRefusal::noSamples);
    // Copied out before erasing, because the chosen index no longer fits once the front of the
    // list is gone.
    const double start = samples[*chosen].date;
    // With the last sample at 20.0 s, a start at 19.0 is accepted and one at 19.5 is refused. The
    // negated comparison also refuses a NaN date.
    if (!(samples.back().date - start >= minimumSprintSpan)) return Unexpected(CutRefusal::tooShort);
    log(consoleDate(start) + " vs beginnig " + consoleDate(samples.front().date));
    const auto before = [start](const auto& s) { return s.date < start; };
    samples.erase(samples.begin(), samples.begin() + std::count_if(samples.begin(), samples.end(), before));
    gps.erase(gps.begin(), gps.begin() + std::count_if(gps.begin(), gps.end(), before));
    // The chosen sample is not dated before itself, so at least one sample remains for front() and
    // back(). The GPS list has no such guarantee and may end up empty.
    return SprintCut{samples.front().date, samples.back().date - samples.front().date};
}

Expected<SprintCut, CutRefusal> cutAtEnd(std::vector<boatmotionrawdata>& samples,
                                         std::vector<gpsrawdata>& gps, double origin, double sliderValue) {
    const auto chosen = sampleAtSlider(samples, origin, sliderValue);
    if (!chosen) return Unexpected(CutRefusal::noSamples);
    const double end = samples[*chosen].date;
    if (!(end - samples.front().date >= minimumSprintSpan)) return Unexpected(CutRefusal::tooShort);
    log(consoleDate(end) + " vs " + consoleDate(samples.front().date));
    const auto after = [end](const auto& s) { return s.date > end; };
    std::erase_if(samples, after);
    std::erase_if(gps, after);
    return SprintCut{samples.back().date, samples.back().date - samples.front().date};
}

}  // namespace gt::boatmotion
