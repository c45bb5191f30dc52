#pragma once
// Cuts of the session creator's recording. "Delete before" and "Delete after" trim only the
// boat samples in memory (a sample on the mark stays); the watch, GPS and heart samples are
// kept whole. The edited recording is a copy holding the boat samples between exactly two
// marks (both ends included, either order) and everything else of the recording uncut.
#include <optional>
#include <vector>

#include "records/sensors/boat_motion_recording.h"

namespace gt::boatmotion {

// Removes the boat samples earlier than `timestamp`; returns how many went.
std::size_t cutBefore(bmrawdata_v5& recording, double timestamp);
// Removes the boat samples later than `timestamp`.
std::size_t cutAfter(bmrawdata_v5& recording, double timestamp);

// None unless there are exactly two marks: any other number would write a recording without
// boat samples.
std::optional<bmrawdata_v5> editedRecording(const bmrawdata_v5& recording,
                                            const std::vector<double>& markTimestamps);

}  // namespace gt::boatmotion
