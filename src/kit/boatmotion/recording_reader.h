#pragma once
// The two ways a boat-motion screen reads a recording ("gkb").
//
// readRecording: the current layout (bmrawdata_v5), else whatever the versioned upgrade brings
// (older layouts are rewritten in place; a file that cannot be rewritten, or one whose samples
// carry location fixes, is used from memory). The note says what the coach should be told.
//
// readDatedRecording: the samples as dates (seconds since 2001), as the sprint screens keep them:
// layout 4 first (samples, GPS and heart kept), then the layout with location fixes (samples and
// their fixes; no GPS or heart), then the current layout, all three from one parse of the
// file, and last readRecording (the older layouts upgraded); each sample's date of the current
// layout = its timestamp minus secondsFrom1970To2001.
//
// Both read on any thread; the *Async forms run on the thread pool and hand the result to
// `apply` on the thread of `context` (the screen), never after the context is gone.
#include <QObject>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/expected.h"
#include "formats/upgrade_note.h"
#include "records/sensors/boat_motion_recording.h"

namespace gt::boatmotion {

struct RecordingError {
    std::string message;  // why the file could not be read as any layout
};

struct RecordingRead {
    bmrawdata_v5 recording;
    UpgradeNote note;  // for appState().olderFileNotices
};

Expected<RecordingRead, RecordingError> readRecording(const std::filesystem::path& path);

struct DatedRecording {
    enum class Layout { version4, withFixes, current };
    Layout layout = Layout::current;
    std::vector<boatmotionrawdata> boatmotion;
    std::vector<locationCodable> locations;  // one per sample for Layout::withFixes, else empty
    std::vector<gpsrawdata> gps;
    std::vector<heartmotiondata> heart;
    std::string athlete;  // as the recorder wrote them; empty in the layout with location fixes
    std::string location;
    UpgradeNote note;
};

Expected<DatedRecording, RecordingError> readDatedRecording(const std::filesystem::path& path);

// The samples of a current recording with dates in place of timestamps.
std::vector<boatmotionrawdata> datedSamples(const bmrawdata_v5& recording);

using RecordingReadResult = Expected<RecordingRead, RecordingError>;
using DatedRecordingResult = Expected<DatedRecording, RecordingError>;

void readRecordingAsync(const std::filesystem::path& path, QObject* context,
                        std::function<void(RecordingReadResult)> apply);
void readDatedRecordingAsync(const std::filesystem::path& path, QObject* context,
                             std::function<void(DatedRecordingResult)> apply);

}  // namespace gt::boatmotion
