#include "app/helpers/folder_walk_job.h"

#include <QFutureWatcher>
#include <QtConcurrent>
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

}  // namespace gt
