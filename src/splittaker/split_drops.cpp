/*
 * Drops are judged here by path, extension and what is on disk, without opening a file or changing
 * the session. The two accept functions answer while something is dragged and look only at the
 * first path. folderDropAction answers for the drop itself and returns a description of what to
 * do, which the drop target then carries out. It tests the path again, since the file may have
 * gone since the drag.
 */
#include "splittaker/split_drops.h"

#include <QDir>
#include <QFileInfo>

#include "core/log.h"

namespace gt::splittaker {

namespace {

// The suffix is what follows the last dot, so "run.1.MP4" gives "mp4". An empty list gives an
// empty suffix, which matches none of the extensions.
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

FolderDrop folderDropAction(const QString& droppedPath, const QStringList& analysisFilesBelow) {
    const QFileInfo info(droppedPath);
    // A default FolderDrop is a refusal with an empty reason, which the drop target turns into no
    // message at all.
    if (!info.exists()) return {};
    if (!info.isDir()) {
        const QString suffix = info.suffix().toLower();
        if (suffix == QLatin1String("gkx")) {
            gt::log("Not a folder");
            return {FolderDrop::Kind::loadFile, info.absoluteFilePath(), {}};
        }
        if (suffix == QLatin1String("csv")) {
            gt::log("Not a folder");
            return {FolderDrop::Kind::importResultsCSV, info.absoluteFilePath(), {}};
        }
        return {};
    }
    if (!info.isReadable())
        return {FolderDrop::Kind::refuse, {}, QStringLiteral("The folder cannot be read.")};
    gt::log(QStringLiteral("%1 analysis files below the folder").arg(analysisFilesBelow.size()));
    // "X.GKX" is taken alone above, so it is the folder's analysis file too.
    if (analysisFilesBelow.isEmpty())
        return {FolderDrop::Kind::createFromFolder, info.absoluteFilePath(), {}};
    // With exactly one analysis file there is nothing to choose, so dropping its folder works like
    // dropping the file.
    if (analysisFilesBelow.size() == 1) return {FolderDrop::Kind::loadFile, analysisFilesBelow.front(), {}};
    // A folder of races, or one race with its copies: which one is meant is the coach's to say.
    constexpr qsizetype namesShown = 10;
    QStringList names;
    // Names are given relative to the dropped folder so that copies in different subfolders can be
    // told apart. With 12 files the message lists 10 and ends with "and 2 more"; with 10 or fewer
    // it lists them all.
    for (const QString& file : analysisFilesBelow.mid(0, namesShown))
        names << QDir(droppedPath).relativeFilePath(file);
    if (analysisFilesBelow.size() > namesShown)
        names << QStringLiteral("and %1 more").arg(analysisFilesBelow.size() - namesShown);
    return {FolderDrop::Kind::refuse,
            {},
            QStringLiteral("The folder holds %1 analysis files (.gkx); the runs table opens one session: "
                           "drop the one to open, or its own folder.\n%2")
                .arg(analysisFilesBelow.size())
                .arg(names.join(QLatin1Char('\n')))};
}

}  // namespace gt::splittaker
