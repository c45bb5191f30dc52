#pragma once
// Long media work (cutting, exporting) on the thread pool, reported to the main thread: the
// progress and the end arrive as signals in the thread that started the task. Destroying the
// task cancels the work and waits for it, so a closed screen can never be called back.
#include <QFuture>
#include <QObject>
#include <atomic>
#include <functional>
#include <optional>

#include "platform/media/clip_cutter.h"
#include "platform/media/media_error.h"

namespace gt::media {

class MediaTask : public QObject {
    Q_OBJECT
public:
    using Work =
        std::function<MediaResult<void>(const std::atomic<bool>& cancel, const ProgressFn& progress)>;

    // Starts `work` on QThreadPool::globalInstance().
    static MediaTask* start(Work work, QObject* parent = nullptr);
    ~MediaTask() override;

    void cancel();
    bool isFinished() const { return result_.has_value(); }
    double progress() const { return progress_; }
    // Set once finished() has been emitted.
    const std::optional<MediaResult<void>>& result() const { return result_; }
    // Blocks until the work has ended and its signals were delivered (for tests and tools).
    void waitForFinished();

signals:
    void progressChanged(double progress);
    void finished();

private:
    explicit MediaTask(QObject* parent);
    void deliverProgress(double progress);
    void deliverResult(MediaResult<void> result);

    std::atomic<bool> cancel_{false};
    std::atomic<int> lastReported_{-1};
    double progress_ = 0;
    std::optional<MediaResult<void>> result_;
    QFuture<void> future_;
};

MediaTask* startClipCut(const ClipRequest& request, QObject* parent = nullptr);

}  // namespace gt::media
