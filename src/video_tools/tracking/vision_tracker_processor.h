#pragma once
// The engine of the object-tracking screen: one video read strictly in order, each frame handed
// to a delegate; rectangles found on a frame; the objects the coach boxed, or the rectangles
// found, followed from frame to frame and reported as coloured quadrilaterals, dashed while the
// tracker is unsure.
//
// Threads: the three operations read the one reader and must run one at a time on one thread
// (the screen's worker). `requestCancel` is the only call meant for another thread.
#include <QList>
#include <QString>
#include <QTransform>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/expected.h"
#include "video_tools/tracking/object_trackers.h"
#include "video_tools/tracking/tracked_types.h"
#include "video_tools/tracking/video_reader.h"

namespace gt::tracking {

class VisionTrackerProcessorDelegate {
public:
    virtual ~VisionTrackerProcessorDelegate() = default;
    // `frame` none: only a new list of outlines; `rects` none: no new list with the frame.
    virtual void showFrame(const std::optional<TrackingFrame>& frame, const QTransform& transform,
                           const std::optional<QList<TrackedPolyRect>>& rects) = 0;
    virtual void showFrameNumber(int n) = 0;
    virtual void trackingDidEnd() = 0;
};

using TrackerResult = Expected<void, VisionTrackerProcessorError>;

class VisionTrackerProcessor {
public:
    // Opens a reader on the video; without one every operation fails with
    // readerInitializationFailed.
    explicit VisionTrackerProcessor(QString videoPath);
    ~VisionTrackerProcessor();

    bool hasReader() const { return theVideoReader != nullptr; }

    // Shows the next unread frame (the first one on a new processor), with the rectangles found
    // on it when asked.
    TrackerResult showFirstFrame(bool detectRectangles);
    // One frame forward (+1 is the only step served); at the end of the video it fails with
    // firstFrameReadFailed.
    TrackerResult stepFrame(int step);
    // Follows the marked objects, or the rectangles found last, until the end of the video or a
    // cancel. The frame read first is dropped; frames are numbered from 1.
    TrackerResult trackObjects(TrackedObjectType type);
    // The video again from its first frame, on a new reader (a reader only reads forward): what
    // the screen does once the end of the video has been read, so that it can run again. False,
    // with the reader as it was, when the video cannot be opened any more.
    bool restartVideo();

    // Set from any thread; read once per frame by a run.
    void requestCancel() { cancelRequested.store(true); }
    bool isCancelRequested() const { return cancelRequested.load(); }

    // The pause after each tracked frame: the reader's framePause unless set (0 in tests).
    void setFramePause(std::optional<std::uint32_t> micros) { pauseOverride_ = micros; }
    std::uint32_t framePause() const;

    TrackingLevel trackingLevel = TrackingLevel::accurate;
    QList<TrackedPolyRect> objectsToTrack;
    VisionTrackerProcessorDelegate* delegate = nullptr;  // not owned
    std::atomic<bool> cancelRequested{false};
    std::vector<TrackedObservation> initialRectObservations;

private:
    void show(const TrackingFrame& frame, const std::optional<QList<TrackedPolyRect>>& rects);

    QString videoPath_;
    std::unique_ptr<VideoReader> theVideoReader;
    std::optional<std::uint32_t> pauseOverride_;
    // The frame shown last: boxes are drawn on it, so objects start on it.
    std::optional<TrackingFrame> lastShown_;
};

}  // namespace gt::tracking
