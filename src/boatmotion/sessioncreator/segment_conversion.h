#pragma once
// The marked recording turned into one session: every stretch between two neighbouring marks
// (segment k between marks k - 1 and k, both samples included, so a sample on a mark goes into
// both segments) is converted on its own by convertToSmartSession; its strokes get segment k
// and are followed by an all-zero end record 0.001 s after mark k. The first segment gives the
// session its info, GPS and heart samples; later ones give only their strokes, so each
// conversion reads only its stretch of the boat samples (in place) and the GPS, which the
// stroke power reads.
//
// The heart samples are then moved so that the first falls on the first boat sample of the
// recording as it was loaded: the recorder starts both together, and a cut made since (which
// trims only the boat samples) must not shift every heart rate by the cut.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "records/sensors/boat_motion_recording.h"
#include "records/sensors/boat_motion_session.h"

namespace gt::boatmotion {

inline constexpr double segmentEndOffset = 0.001;

struct MarkedConversion {
    smartAlldata_v4 session;
    std::optional<double> heartCorrection;  // seconds added to every heart date; none without heart samples
};

// Needs two marks or more (fewer give an empty session and no correction). `heartOrigin` is
// the timestamp (1970) of the first boat sample as loaded; none: the recording's first now.
MarkedConversion convertMarkedRecording(const bmrawdata_v5& recording,
                                        const std::vector<double>& markTimestamps,
                                        std::optional<double> heartOrigin);

// The boat samples whose timestamp lies in [lower, upper], in list order (binary search when the
// timestamps ascend); the second form fills `out`, keeping its buffer.
std::vector<boatmotionrawdata_v5> samplesBetween(const std::vector<boatmotionrawdata_v5>& samples,
                                                 double lower, double upper);
void assignSamplesBetween(const std::vector<boatmotionrawdata_v5>& samples, double lower, double upper,
                          std::vector<boatmotionrawdata_v5>& out, bool ascending);
bool timestampsAscend(const std::vector<boatmotionrawdata_v5>& samples);
// The same for ascending timestamps, read in place.
std::span<const boatmotionrawdata_v5> ascendingSamplesBetween(
    const std::vector<boatmotionrawdata_v5>& samples, double lower, double upper);

// The all-zero record that closes segment `segment` at `markTimestamp` + 0.001.
smartBMdata_v4 segmentEndRecord(double markTimestamp, std::int64_t segment);

// Where the session of `source` (a recording or a power-meter CSV) is written: beside it with
// the extension "bms", or "<name>_redo_Converted.bms" when that file exists.
struct SessionFileName {
    std::filesystem::path path;
    bool redo = false;  // the plain name was taken
};
SessionFileName sessionFileFor(const std::filesystem::path& source);

// A number as the console prints it: the shortest exact digits.
std::string consoleNumber(double value);

}  // namespace gt::boatmotion
