/*
 * Follows objects and four-cornered rectangles from frame to frame with OpenCV. Each started
 * observation becomes a track holding its last known state; each later frame is prepared once,
 * shared by all tracks, and updates them in turn. Objects go through a CSRT tracker, rectangles
 * through optical flow on their corners. Callers see normalised coordinates with y up, while the
 * tracking works in pixels with y down, so positions are converted on the way in and out.
 */
#include "object_trackers.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/tracking.hpp>
#include <opencv2/video/tracking.hpp>

#include <algorithm>

namespace gt::tracking {
namespace {

// A normalised box starts at its lower edge, a pixel box at its upper one. In a 200 x 100 picture
// the box (0.25, 0.1, 0.5, 0.2) becomes x 50, y (1 - 0.1 - 0.2) * 100 = 70, 100 wide and 20 high.
cv::Rect2d pixelBox(const QRectF& box, cv::Size size) {
    const double W = size.width, H = size.height;
    return {box.x() * W, (1 - box.y() - box.height()) * H, box.width() * W, box.height() * H};
}

QRectF normalisedBox(const cv::Rect2d& r, cv::Size size) {
    const double W = size.width, H = size.height;
    return {r.x / W, 1 - (r.y + r.height) / H, r.width / W, r.height / H};
}

cv::Point2f pixelPoint(QPointF p, cv::Size size) {
    return {float(p.x() * size.width), float((1 - p.y()) * size.height)};
}

QPointF normalisedPoint(const cv::Point2f& p, cv::Size size) {
    return {double(p.x) / size.width, 1 - double(p.y) / size.height};
}

}  // namespace

TrackedObservation TrackedObservation::object(QRectF box) {
    return {QUuid::createUuid(), box, std::nullopt, 1};
}

TrackedObservation TrackedObservation::rectangle(const Corners& corners) {
    return {QUuid::createUuid(), boundingBoxOf(corners), corners, 1};
}

// Starts from the first corner and widens, so the corners may come in any order. With y up, the
// rectangle's y is its lowest edge.
QRectF boundingBoxOf(const Corners& c) {
    double minX = c[0].x(), maxX = c[0].x(), minY = c[0].y(), maxY = c[0].y();
    for (const QPointF& p : c) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

PreparedFrame::PreparedFrame(const TrackingFrame& frame, TrackingLevel level) {
    const cv::Mat whole = frame.bgra();
    // Halving a side of 1 pixel would give 0, which resize rejects, so such a frame keeps its
    // size. Normalised results do not depend on the scale.
    if (level == TrackingLevel::fast && whole.cols >= 2 && whole.rows >= 2)
        cv::resize(whole, scaled_, cv::Size(whole.cols / 2, whole.rows / 2), 0, 0, cv::INTER_AREA);
    else
        scaled_ = whole;
}

// Converted at the first request and kept, so several objects in one frame share one conversion.
// An empty frame returns an empty picture, where cvtColor would throw.
const cv::Mat& PreparedFrame::bgr() {
    if (bgr_.empty() && !scaled_.empty()) cv::cvtColor(scaled_, bgr_, cv::COLOR_BGRA2BGR);
    return bgr_;
}

const cv::Mat& PreparedFrame::grey() {
    if (grey_.empty() && !scaled_.empty()) cv::cvtColor(scaled_, grey_, cv::COLOR_BGRA2GRAY);
    return grey_;
}

// A set csrt marks an object; without it the track is a rectangle and uses the last two fields,
// both in pixels of the prepared frame.
struct SequenceTracker::Track {
    TrackedObservation last;
    cv::Ptr<cv::TrackerCSRT> csrt;  // objects
    cv::Mat previousGrey;           // rectangles
    std::vector<cv::Point2f> points;
};

SequenceTracker::SequenceTracker(TrackingLevel level) : level_(level) {}
// Defaulted here, where Track is complete, as deleting the tracks requires.
SequenceTracker::~SequenceTracker() = default;

// The track is added only as the last step, so a false return leaves the existing tracks as they
// were.
bool SequenceTracker::start(const TrackedObservation& seen, const TrackingFrame& frame) {
    PreparedFrame prepared(frame, level_);
    if (prepared.size().empty()) return false;
    auto track = std::make_unique<Track>();
    track->last = seen;
    try {
        if (seen.isRectangle()) {
            // The picture is reference-counted and stays alive after prepared is gone.
            track->previousGrey = prepared.grey();
            for (const QPointF& p : *seen.corners) track->points.push_back(pixelPoint(p, prepared.size()));
        } else {
            const cv::Rect2d wanted = pixelBox(seen.boundingBox, prepared.size());
            // Only the part within the picture counts: a box 10 pixels wide with 7 of them outside
            // keeps 3 and is refused below.
            const cv::Rect2d inside =
                wanted & cv::Rect2d(0, 0, prepared.size().width, prepared.size().height);
            // CSRT needs a few pixels to learn the object from.
            if (inside.width < 4 || inside.height < 4) return false;
            track->csrt = cv::TrackerCSRT::create();
            track->csrt->init(prepared.bgr(), cv::Rect(inside));
        }
    } catch (const cv::Exception&) {
        return false;
    }
    tracks_.push_back(std::move(track));
    return true;
}

// A track that throws is left out of this frame's results while the others go on, and the return
// is false. Results can thus be fewer than the tracks, so match them by the identifier given at
// the start, not by position.
bool SequenceTracker::perform(const TrackingFrame& frame, std::vector<TrackedObservation>& results) {
    results.clear();
    if (tracks_.empty()) return true;
    PreparedFrame prepared(frame, level_);
    if (prepared.size().empty()) return false;
    bool ok = true;
    for (auto& track : tracks_) {
        try {
            if (track->csrt) {
                cv::Rect found;
                if (track->csrt->update(prepared.bgr(), found)) {
                    track->last.boundingBox = normalisedBox(found, prepared.size());
                    track->last.confidence = 1;
                } else {
                    track->last.confidence = 0;  // lost: the last box, drawn dashed
                }
            } else {
                const cv::Mat& grey = prepared.grey();
                std::vector<cv::Point2f> next;
                std::vector<unsigned char> status;
                std::vector<float> error;
                // Both grey pictures must have the same size, so a rectangle can be followed only
                // while the frame size stays constant.
                cv::calcOpticalFlowPyrLK(track->previousGrey, grey, track->points, next, status, error,
                                         cv::Size(21, 21), 3);
                int found = 0;
                for (std::size_t i = 0; i < next.size() && i < track->points.size(); ++i)
                    if (status[i]) {
                        // A corner that was not found keeps its previous position; with 3 of 4
                        // found the confidence is 0.75.
                        track->points[i] = next[i];
                        ++found;
                    }
                // The next frame is compared with this one, so the flow bridges one step at a
                // time.
                track->previousGrey = grey;
                Corners corners;
                for (std::size_t i = 0; i < 4; ++i)
                    corners[i] = normalisedPoint(track->points[i], prepared.size());
                track->last.corners = corners;
                track->last.boundingBox = boundingBoxOf(corners);
                track->last.confidence = double(found) / 4.0;
            }
        } catch (const cv::Exception&) {
            ok = false;
            continue;
        }
        results.push_back(track->last);
    }
    return ok;
}

}  // namespace gt::tracking
