/*
 * Converts between recording dates and video times with two formulas that are exact inverses, so a
 * change to one must be mirrored in the other.
 */
#include "analyzer/playback/sensor_clock.h"

namespace gt::analyzer {

std::optional<double> SensorClock::videoTimeOf(double sampleDate) const {
    if (!startKnown) return std::nullopt;
    return sampleDate - startdate + syncCorrection + videoTagTimeDiff;
}

std::optional<double> SensorClock::sampleDateAt(double videoTime) const {
    if (!startKnown) return std::nullopt;
    return videoTime - syncCorrection - videoTagTimeDiff + startdate;
}

}  // namespace gt::analyzer
