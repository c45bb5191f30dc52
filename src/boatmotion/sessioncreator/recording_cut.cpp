/*
 * Trims boat samples by timestamp, either in place or into a copy bounded by two marks.
 */
#include "boatmotion/sessioncreator/recording_cut.h"

#include <algorithm>

#include "boatmotion/sessioncreator/segment_conversion.h"

namespace gt::boatmotion {

std::size_t cutBefore(bmrawdata_v5& recording, double timestamp) {
    // Every sample is tested, so their order does not matter: cutting before 5 in 4, 5, 6 removes
    // one and returns 1.
    return std::erase_if(recording.boatmotion,
                         [&](const boatmotionrawdata_v5& s) { return s.timestamp < timestamp; });
}

std::size_t cutAfter(bmrawdata_v5& recording, double timestamp) {
    return std::erase_if(recording.boatmotion,
                         [&](const boatmotionrawdata_v5& s) { return s.timestamp > timestamp; });
}

std::optional<bmrawdata_v5> editedRecording(const bmrawdata_v5& recording, const std::vector<double>& marks) {
    if (marks.size() != 2) return std::nullopt;
    // Marks 9 and 4 give the range 4 to 9.
    const double lower = std::min(marks[0], marks[1]), upper = std::max(marks[0], marks[1]);
    // The values are given by position and must follow the member order of bmrawdata_v5.
    return bmrawdata_v5{
        recording.info,        recording.athleteinfo, samplesBetween(recording.boatmotion, lower, upper),
        recording.watchmotion, recording.gps,         recording.heart};
}

}  // namespace gt::boatmotion
