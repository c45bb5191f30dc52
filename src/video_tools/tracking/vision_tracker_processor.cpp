/*
 * Reads one video forward through a single reader and hands its frames, with coloured outlines, to
 * the delegate. Opening or stepping passes each picture through show, which keeps it as the frame
 * that tracking starts on. Rectangle detection leaves its finds in initialRectObservations, and a
 * later trackObjects takes either those or objectsToTrack as its starting points. Since every read
 * moves the reader on, the order of calls decides which frame an operation gets; going back needs
 * restartVideo.
 */
#include "vision_tracker_processor.h"

#include <QHash>
#include <QStringList>
#include <opencv2/core.hpp>

#include <thread>
#include <utility>
#include <vector>

#include "core/log.h"
#include "video_tools/tracking/rectangle_detector.h"

namespace gt::tracking {
namespace {

using Error = VisionTrackerProcessorError;

// Four tracked corners give the outline its true shape; without them the upright bounding box
// stands in. The corners pass in the order showFirstFrame stores them: top left, top right, bottom
// left, bottom right.
TrackedPolyRect polyRectOf(const TrackedObservation& o, const QColor& color, TrackedPolyRectStyle style) {
    if (o.corners) return {(*o.corners)[0], (*o.corners)[1], (*o.corners)[2], (*o.corners)[3], color, style};
    return TrackedPolyRect::fromBox(o.boundingBox, color, style);
}

// Four significant digits, not four decimals: 0.123456 prints as 0.1235.
QString number(double v) {
    return QString::number(v, 'g', 4);
}

// "[{uuid}: (x, y, w, h) #colour, ...]"
QString printed(const std::vector<std::pair<QUuid, TrackedPolyRect>>& tracked) {
    QStringList items;
    for (const auto& [id, rect] : tracked) {
        const QRectF b = rect.boundingBox();
        items << id.toString() + QStringLiteral(": (") + number(b.x()) + QStringLiteral(", ") +
                     number(b.y()) + QStringLiteral(", ") + number(b.width()) + QStringLiteral(", ") +
                     number(b.height()) + QStringLiteral(") ") + rect.color.name(QColor::HexArgb);
    }
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

}  // namespace

// The reader is made from the member, since the parameter has already been moved from. This relies
// on videoPath_ being declared before theVideoReader in the class.
VisionTrackerProcessor::VisionTrackerProcessor(QString videoPath)
    : videoPath_(std::move(videoPath)), theVideoReader(VideoReader::make(videoPath_)) {}

VisionTrackerProcessor::~VisionTrackerProcessor() = default;

std::uint32_t VisionTrackerProcessor::framePause() const {
    // An override of 0 counts as set and turns the pause off; only an empty one falls back to the
    // reader.
    if (pauseOverride_) return *pauseOverride_;
    return theVideoReader ? theVideoReader->framePause() : 0;
}

// Callers must have checked theVideoReader, which is dereferenced here for the transform. The
// frame is remembered even without a delegate, because trackObjects needs it.
void VisionTrackerProcessor::show(const TrackingFrame& frame,
                                  const std::optional<QList<TrackedPolyRect>>& rects) {
    lastShown_ = frame;
    if (delegate) delegate->showFrame(frame, theVideoReader->frameTransform(), rects);
}

TrackerResult VisionTrackerProcessor::showFirstFrame(bool detectRectangles) {
    // A reader that could not be made at the start is not made again on every call: the file
    // was proven unreadable then.
    if (!theVideoReader) return Unexpected(Error::readerInitializationFailed);
    auto frame = theVideoReader->nextFrame();
    if (!frame) return Unexpected(Error::firstFrameReadFailed);
    std::optional<QList<TrackedPolyRect>> rects;
    if (detectRectangles) {
        QList<DetectedRectangle> found;
        try {
            found = tracking::detectRectangles(frame->bgra());
        } catch (const cv::Exception&) {
            return Unexpected(Error::rectangleDetectionFailed);
        }
        if (!found.isEmpty()) {
            // Replaced only when something was found; otherwise the earlier observations stay and
            // the delegate gets no new list.
            initialRectObservations.clear();
            QList<TrackedPolyRect> list;
            for (int i = 0; i < found.size(); ++i) {
                const DetectedRectangle& d = found[i];
                initialRectObservations.push_back(
                    TrackedObservation::rectangle({d.topLeft, d.topRight, d.bottomLeft, d.bottomRight}));
                // Coloured by position in the list. trackObjects counts the same way, so the third
                // rectangle has paletteColor(2) both here and during the run.
                list.append(polyRectFrom(d, paletteColor(i)));
            }
            rects = std::move(list);
        }
    }
    show(*frame, rects);
    return {};
}

bool VisionTrackerProcessor::restartVideo() {
    // The new reader is made before the old one is given up, so a failure changes nothing.
    auto reader = VideoReader::make(videoPath_);
    if (!reader) return false;
    theVideoReader = std::move(reader);
    // A frame from the old pass must not serve as the starting picture; a run begun now starts on
    // the frame it drops.
    lastShown_.reset();
    return true;
}

TrackerResult VisionTrackerProcessor::stepFrame(int /*step*/) {
    if (!theVideoReader) return Unexpected(Error::readerInitializationFailed);
    if (auto frame = theVideoReader->nextFrame()) {
        show(*frame, std::nullopt);
        return {};
    }
    // At the end of the video one more read is tried. The step reports firstFrameReadFailed
    // whatever that read gives.
    if (auto shown = showFirstFrame(false); !shown) return shown;
    return Unexpected(Error::firstFrameReadFailed);
}

TrackerResult VisionTrackerProcessor::trackObjects(TrackedObjectType type) {
    if (!theVideoReader) return Unexpected(Error::readerInitializationFailed);
    auto dropped = theVideoReader->nextFrame();
    if (!dropped) return Unexpected(Error::firstFrameReadFailed);
    // Clears a request left from an earlier run, which would otherwise end the loop before its
    // first frame.
    cancelRequested.store(false);
    gt::log("inputObservations 0");
    gt::log("trackedObjects 0");
    gt::log(trackedObjectTypeName(type));

    // Both lists in the order the things were added, which is the order of the requests.
    std::vector<TrackedObservation> inputObservations;
    // Runs parallel to inputObservations: the start loop below pairs the two by index, so they
    // must grow together.
    std::vector<std::pair<QUuid, TrackedPolyRect>> trackedObjects;
    if (type == TrackedObjectType::object) {
        gt::log("in object");
        for (const TrackedPolyRect& r : objectsToTrack) {
            TrackedObservation obs = TrackedObservation::object(r.boundingBox());
            inputObservations.push_back(obs);
            trackedObjects.emplace_back(obs.uuid, r);
        }
    } else {
        for (const TrackedObservation& o : initialRectObservations) {
            inputObservations.push_back(o);
            trackedObjects.emplace_back(
                o.uuid, polyRectOf(o, paletteColor(int(trackedObjects.size())), TrackedPolyRectStyle::solid));
        }
    }
    gt::log(QStringLiteral("trackedObjects ") + printed(trackedObjects));

    // The things were seen on the frame shown last (boxes are drawn on it).
    const TrackingFrame& reference = lastShown_ ? *lastShown_ : *dropped;
    SequenceTracker sequence(trackingLevel);
    bool failed = false;
    QHash<QUuid, QColor> colours;
    for (std::size_t i = 0; i < inputObservations.size(); ++i) {
        if (sequence.start(inputObservations[i], reference))
            colours.insert(trackedObjects[i].first, trackedObjects[i].second.color);
        else
            failed = true;
    }

    // Counts the frames followed, not the place in the video: after showFirstFrame on a new
    // processor, frame 1 was shown and frame 2 dropped, so number 1 is the video's third frame.
    int frameNumber = 1;
    std::vector<TrackedObservation> results;
    while (!cancelRequested.load()) {
        auto frame = theVideoReader->nextFrame();
        if (!frame) break;
        if (delegate) delegate->showFrameNumber(frameNumber);
        ++frameNumber;
        if (!sequence.perform(*frame, results)) failed = true;
        QList<TrackedPolyRect> rects;
        for (const TrackedObservation& obs : results)
            rects.append(polyRectOf(obs, colours.value(obs.uuid), styleForConfidence(obs.confidence)));
        // The list is passed even when empty, unlike the absent one in stepFrame.
        show(*frame, rects);
        if (const std::uint32_t pause = framePause())
            std::this_thread::sleep_for(std::chrono::microseconds(pause));
    }
    // Reached at the end of the video, after a cancel and after tracking failures alike, but not
    // from the early returns above.
    if (delegate) delegate->trackingDidEnd();
    if (failed) return Unexpected(Error::objectTrackingFailed);
    return {};
}

}  // namespace gt::tracking
