/*
 * Owns the thread that jobs run on and passes their output back as signals. Pictures and outlines
 * wait in a slot guarded by a mutex, while frame numbers and the end of a run are emitted
 * directly.
 */
#include "tracking_worker.h"

#include <QMetaObject>
#include <QMutexLocker>

namespace gt::tracking {

TrackingWorker::TrackingWorker(QObject* parent) : QObject(parent), context_(new QObject) {
    thread_.setObjectName(QStringLiteral("tracking"));
    context_->moveToThread(&thread_);
    thread_.start();
}

TrackingWorker::~TrackingWorker() {
    thread_.quit();
    thread_.wait();
    delete context_;  // with the items it never started
}

void TrackingWorker::post(std::function<void()> job) {
    QMetaObject::invokeMethod(
        context_, [job = std::move(job)] { job(); }, Qt::QueuedConnection);
}

std::optional<TrackingWorker::Shown> TrackingWorker::takeShown() {
    QMutexLocker lock(&mutex_);
    // Emptying the slot is what makes the next showFrame announce itself again.
    return std::exchange(shown_, std::nullopt);
}

void TrackingWorker::showFrame(const std::optional<TrackingFrame>& frame, const QTransform& /*identity*/,
                               const std::optional<QList<TrackedPolyRect>>& rects) {
    bool announce = false;
    {
        QMutexLocker lock(&mutex_);
        announce = !shown_.has_value();
        if (!shown_) shown_ = Shown{};
        // A show without a picture keeps the one still waiting, so new outlines do not lose it.
        if (frame) shown_->image = frame->image;
        // Every show sets the outlines, so the newest list (or none) is the one that counts.
        shown_->rects = rects;
    }
    // Emitted after the lock is released, since a directly connected receiver calling takeShown
    // would otherwise block on the same mutex.
    if (announce) emit frameShown();
}

void TrackingWorker::showFrameNumber(int n) {
    emit frameNumberShown(n);
}

void TrackingWorker::trackingDidEnd() {
    emit trackingEnded();
}

}  // namespace gt::tracking
