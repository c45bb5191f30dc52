#pragma once
// Following things from frame to frame on OpenCV: an object the coach boxed is followed by a
// CSRT tracker, a found rectangle by its four corners under pyramidal Lucas-Kanade optical
// flow. Both work on the same upright frames the screen shows; "fast" tracks on frames of half
// the size, "accurate" on whole ones. Boxes and corners are normalised, y up.
#include <QPointF>
#include <QRectF>
#include <QUuid>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <opencv2/core/mat.hpp>

#include "video_tools/tracking/video_reader.h"

namespace gt::tracking {

enum class TrackingLevel { accurate = 0, fast = 1 };

// Corners in the order topLeft, topRight, bottomLeft, bottomRight.
using Corners = std::array<QPointF, 4>;

// One thing being followed, as the last frame left it: an object (its box) or a rectangle
// (its corners, with the box holding them).
struct TrackedObservation {
    QUuid uuid;
    QRectF boundingBox;
    std::optional<Corners> corners;  // rectangles only
    double confidence = 1;

    bool isRectangle() const { return corners.has_value(); }
    static TrackedObservation object(QRectF box);
    static TrackedObservation rectangle(const Corners& corners);
};

// The smallest box holding the corners.
QRectF boundingBoxOf(const Corners& corners);

// A frame prepared once for every tracker of a run: scaled for the level, in the colours each
// kind of tracker reads.
class PreparedFrame {
public:
    PreparedFrame(const TrackingFrame& frame, TrackingLevel level);
    const cv::Mat& bgr();
    const cv::Mat& grey();
    cv::Size size() const { return scaled_.size(); }

private:
    cv::Mat scaled_;  // BGRA
    cv::Mat bgr_, grey_;
};

// The state of one run, kept from each frame to the next (one per run, like a sequence
// handler): trackers are started on the frame the things were seen on, then all of them
// follow onto each new frame in one call.
class SequenceTracker {
public:
    explicit SequenceTracker(TrackingLevel level);
    ~SequenceTracker();
    SequenceTracker(const SequenceTracker&) = delete;
    SequenceTracker& operator=(const SequenceTracker&) = delete;

    // Starts following `seen` from `frame`; false when its tracker cannot start there (a box
    // outside the frame or too small to follow).
    bool start(const TrackedObservation& seen, const TrackingFrame& frame);
    // Every started thing on the next frame, in the order they were started. A tracker that
    // loses its object gives confidence 0 and its last box. False when a tracker failed
    // outright; the others' results are still given.
    bool perform(const TrackingFrame& frame, std::vector<TrackedObservation>& results);
    std::size_t count() const { return tracks_.size(); }

private:
    struct Track;
    TrackingLevel level_;
    std::vector<std::unique_ptr<Track>> tracks_;
};

}  // namespace gt::tracking
