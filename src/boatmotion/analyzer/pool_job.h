#pragma once
// One job on the thread pool whose result is handed to `done` on the thread of `context`, never
// after the context is gone (the watcher is its child).
#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent>
#include <functional>
#include <memory>

namespace gt::boatmotion {

template <class Result, class Work>
void runPoolJob(QObject* context, Work work, std::function<void(Result)> done) {
    // The result travels in a shared pointer: a future needs results it can default-construct.
    using Shared = std::shared_ptr<Result>;
    auto* watcher = new QFutureWatcher<Shared>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done = std::move(done)] {
        Shared result = watcher->result();
        watcher->deleteLater();
        done(std::move(*result));
    });
    watcher->setFuture(
        QtConcurrent::run([work = std::move(work)] { return std::make_shared<Result>(work()); }));
}

}  // namespace gt::boatmotion
