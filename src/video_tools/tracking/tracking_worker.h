#pragma once
// The serial work queue of the object-tracking screen: one thread that runs the processor's
// work items one after the other, in the order queued, and the processor's delegate, whose
// calls become signals received on the screen's thread.
//
// Frames are handed over through a one-place mailbox: when the screen is still busy with the
// last frame, a newer one replaces it instead of queueing up, so a run without a pause holds
// one picture in flight, not hundreds. The latest state always arrives, and before
// trackingEnded.
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <functional>
#include <optional>

#include "video_tools/tracking/vision_tracker_processor.h"

namespace gt::tracking {

class TrackingWorker : public QObject, public VisionTrackerProcessorDelegate {
    Q_OBJECT
public:
    explicit TrackingWorker(QObject* parent = nullptr);
    // Waits for the item in hand; items not yet started are dropped. Cancel a run first.
    ~TrackingWorker() override;

    // Runs `job` on the worker's thread after every item queued before it.
    void post(std::function<void()> job);

    // What the delegate was last asked to show, merged since the last take: the newest picture
    // and the newest outlines (none: the screen's own list).
    struct Shown {
        std::optional<QImage> image;
        std::optional<QList<TrackedPolyRect>> rects;
    };
    std::optional<Shown> takeShown();

    // VisionTrackerProcessorDelegate, called on the worker's thread.
    void showFrame(const std::optional<TrackingFrame>& frame, const QTransform& transform,
                   const std::optional<QList<TrackedPolyRect>>& rects) override;
    void showFrameNumber(int n) override;
    void trackingDidEnd() override;

signals:
    void frameShown();  // takeShown has something
    void frameNumberShown(int n);
    void trackingEnded();

private:
    QThread thread_;
    QObject* context_;  // lives on thread_, so queued calls to it run there in order
    QMutex mutex_;
    std::optional<Shown> shown_;
};

}  // namespace gt::tracking
