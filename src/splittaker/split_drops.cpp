#include "splittaker/split_drops.h"

#include <QDirIterator>
#include <QFileInfo>

#include "core/log.h"
#include "splittaker/split_file.h"

namespace gt::splittaker {

namespace {

QString firstSuffix(const QStringList& paths) {
    if (paths.isEmpty() || paths.front().isEmpty()) return {};
    return QFileInfo(paths.front()).suffix().toLower();
}

}  // namespace

bool acceptsDraggedVideo(const QStringList& draggedPaths) {
    const QString suffix = firstSuffix(draggedPaths);
    return suffix == QLatin1String("mov") || suffix == QLatin1String("mp4") || suffix == QLatin1String("mpg");
}

bool acceptsDraggedSessionItem(const QStringList& draggedPaths) {
    if (draggedPaths.isEmpty() || draggedPaths.front().isEmpty()) return false;
    const QFileInfo info(draggedPaths.front());
    if (!info.exists()) return false;
    if (info.isDir()) return true;  // the drop target says "is directory"
    const QString suffix = info.suffix().toLower();
    return suffix == QLatin1String("gkx") || suffix == QLatin1String("csv");
}

FolderDrop folderDropAction(const QString& droppedPath) {
    const QFileInfo info(droppedPath);
    if (!info.exists()) return {};
    if (!info.isDir()) {
        const QString suffix = info.suffix().toLower();
        if (suffix == QLatin1String("gkx")) {
            gt::log("Not a folder");
            return {FolderDrop::Kind::loadFile, info.absoluteFilePath()};
        }
        if (suffix == QLatin1String("csv")) {
            gt::log("Not a folder");
            return {FolderDrop::Kind::importResultsCSV, info.absoluteFilePath()};
        }
        return {};
    }
    if (!info.isReadable()) return {};
    QStringList entries;
    QDirIterator it(info.absoluteFilePath(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) entries << it.next();
    gt::log(entries.join(QLatin1Char(' ')));
    // "X.GKX" is taken alone above, so it is the folder's analysis file too.
    const QStringList found = analysisFilesIn(info.absoluteFilePath(), Qt::CaseInsensitive);
    if (found.isEmpty()) return {FolderDrop::Kind::createFromFolder, info.absoluteFilePath()};
    if (found.size() == 1) return {FolderDrop::Kind::loadFile, found.front()};
    return {};
}

}  // namespace gt::splittaker
