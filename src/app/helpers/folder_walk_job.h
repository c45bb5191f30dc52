#pragma once
// Folder walks off the main thread: the window keeps answering while a large tree is read. The
// walks run one at a time on their own pool, so a few big folders dropped in a row do not take
// the cores the screens' other work runs on.
#include <QObject>
#include <QThreadPool>
#include <filesystem>
#include <functional>

#include "core/folder_walk.h"

namespace gt {

// Walks `folder` by `rule` on the walk pool and hands the result to `done` on the thread of
// `context`, never after the context is gone.
void walkFolderOffMainThread(QObject* context, const std::filesystem::path& folder,
                             const FolderWalkRule& rule, std::function<void(FolderWalk)> done);

// Walks `folder` by `rule` on the walk pool and waits for the result: for work already off the
// main thread, whose walk then takes its turn with the others. Never call it on the walk pool.
FolderWalk walkFolderInTurn(const std::filesystem::path& folder, const FolderWalkRule& rule);

// The pool the walks run on (one thread).
QThreadPool& folderWalkPool();

}  // namespace gt
