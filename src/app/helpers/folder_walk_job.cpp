#include "app/helpers/folder_walk_job.h"

#include <QFutureWatcher>
#include <QtConcurrent>
#include <future>
#include <memory>

namespace gt {

QThreadPool& folderWalkPool() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;  // lives as long as the program: a walk may end at its exit
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

void walkFolderOffMainThread(QObject* context, const std::filesystem::path& folder,
                             const FolderWalkRule& rule, std::function<void(FolderWalk)> done) {
    // The watcher is the context's child, so a context gone before the end hears nothing; the
    // result travels in a shared pointer, as a future needs results it can default-construct.
    using Shared = std::shared_ptr<FolderWalk>;
    auto* watcher = new QFutureWatcher<Shared>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done = std::move(done)] {
        Shared walk = watcher->result();
        watcher->deleteLater();
        done(std::move(*walk));
    });
    watcher->setFuture(QtConcurrent::run(&folderWalkPool(), [folder, rule] {
        return std::make_shared<FolderWalk>(walkFolder(folder, rule));
    }));
}

FolderWalk walkFolderInTurn(const std::filesystem::path& folder, const FolderWalkRule& rule) {
    // A promise rather than a QFuture: waiting on a QFuture may run a walk not yet started on
    // the waiting thread, out of its turn.
    std::promise<FolderWalk> walked;
    std::future<FolderWalk> walk = walked.get_future();
    folderWalkPool().start([&walked, &folder, &rule] {
        try {
            walked.set_value(walkFolder(folder, rule));
        } catch (...) {
            walked.set_exception(std::current_exception());
        }
    });
    return walk.get();
}

}  // namespace gt
