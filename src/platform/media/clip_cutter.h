#pragma once
// Cuts a clip out of a long recording at exact times: video only, every frame of the stretch
// with its own presentation time (variable rates kept), re-encoded as H.264 into a QuickTime
// movie. The clip carries only the metadata it is given (description and copyrights, which
// tell its recording start); nothing is copied from the source, so no creation date of the
// recording can override them.
//
// Memory: bounded by the clip's resolution, not its length. The cut holds the decoder's
// pictures (one per decoder thread, two, and the pictures it refers to), the decoded picture
// being encoded and the next one (handed to the encoder as they are, with no RGB copy), and the
// encoder's own look-ahead and reference pictures: libx264 with at most 8 threads and a
// look-ahead of 6 pictures, each thread about 21 MB at 1080p and each picture looked ahead
// about 6 MB. At most 300 MB at 1080p (the ffmpeg command line takes 1.1 GB for the same cut).
#include <QString>
#include <atomic>
#include <functional>
#include <optional>

#include "platform/media/media_error.h"
#include "platform/media/media_time.h"

namespace gt::media {

struct ClipRequest {
    QString source;
    MediaTime start;
    MediaTime end;        // not after start, or invalid: to the end of the recording
    QString destination;  // .mov (or .mp4); must not exist yet unless replaceExisting
    std::optional<QString> description;
    std::optional<QString> copyrights;
    int crf = 18;
    QString preset = QStringLiteral("medium");
    // Set only after an explicit "Replace" (an alert's button, or a save panel's confirmation).
    bool replaceExisting = false;
};

struct ClipResult {
    int frames = 0;
    MediaTime duration;
};

using ProgressFn = std::function<void(double)>;  // 0..1, called on the working thread

class ClipCutter {
public:
    // Runs on the calling thread; meant for a worker (see MediaTask).
    static MediaResult<ClipResult> cut(const ClipRequest& request, const std::atomic<bool>* cancel = nullptr,
                                       const ProgressFn& progress = {});
    // The encoder threads and look-ahead pictures a cut takes on this machine (within the bound above).
    static int encoderThreads();
    static int encoderLookahead();
};

}  // namespace gt::media
