/*
 * Runs a piece of work on a pool thread and passes its progress and outcome to the task object as
 * queued calls. The worker touches just the two atomics; the other members change in the task's
 * own thread as its events are handled. The result is posted last, after the work has returned.
 */
#include "platform/media/media_task.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

namespace gt::media {

MediaTask::MediaTask(QObject* parent) : QObject(parent) {}

MediaTask::~MediaTask() {
    cancel_ = true;
    // The pool's lambda holds a bare pointer to this task, so its members must outlive the work.
    // Cancelling only sets a flag: the wait lasts until the work returns.
    future_.waitForFinished();
}

MediaTask* MediaTask::start(Work work, QObject* parent) {
    auto* task = new MediaTask(parent);
    task->future_ = QtConcurrent::run([task, work = std::move(work)] {
        const ProgressFn progress = [task](double p) {
            // Reported in steps of a thousandth, so a long export does not flood the main thread.
            const int step = int(p * 1000);
            // 0.1234 and 0.1239 both give step 123, so the second is dropped. The initial -1 lets
            // a first 0 through.
            if (task->lastReported_.exchange(step) == step) return;
            QMetaObject::invokeMethod(
                task, [task, p] { task->deliverProgress(p); }, Qt::QueuedConnection);
        };
        MediaResult<void> result = work(task->cancel_, progress);
        QMetaObject::invokeMethod(
            task, [task, result = std::move(result)]() mutable { task->deliverResult(std::move(result)); },
            Qt::QueuedConnection);
    });
    return task;
}

void MediaTask::cancel() {
    cancel_ = true;
}

void MediaTask::waitForFinished() {
    future_.waitForFinished();
    while (!result_) QCoreApplication::sendPostedEvents(this);
}

void MediaTask::deliverProgress(double progress) {
    if (result_) return;
    progress_ = progress;
    emit progressChanged(progress);
}

void MediaTask::deliverResult(MediaResult<void> result) {
    if (result) {
        progress_ = 1.0;
        emit progressChanged(1.0);
    }
    // Stored before finished() is emitted, so a slot can already read result().
    result_ = std::move(result);
    emit finished();
}

MediaTask* startClipCut(const ClipRequest& request, QObject* parent) {
    return MediaTask::start(
        [request](const std::atomic<bool>& cancel, const ProgressFn& progress) -> MediaResult<void> {
            auto r = ClipCutter::cut(request, &cancel, progress);
            if (!r) return gt::Unexpected(r.error());
            return {};
        },
        parent);
}

}  // namespace gt::media
