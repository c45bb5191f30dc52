#pragma once
// What the split taker's drop targets take: a run video on the player; an analysis file, a
// results CSV or a folder on the runs table. Only the first dragged path counts.
#include <QString>
#include <QStringList>

namespace gt::splittaker {

// A video whose extension, in any letter case, is mov, mp4 or mpg.
bool acceptsDraggedVideo(const QStringList& draggedPaths);

// An existing folder, or a file whose extension, in any letter case, is gkx or csv.
bool acceptsDraggedSessionItem(const QStringList& draggedPaths);

// What a drop on the runs table does.
struct FolderDrop {
    enum class Kind {
        loadFile,          // an analysis file: the dropped one, or the one found in the folder
        importResultsCSV,  // an official results CSV
        createFromFolder,  // a folder without analysis file: a session of its videos
        refuse,            // several analysis files in the folder, or nothing usable
    } kind = Kind::refuse;
    QString path;
    QString why;  // for a refused folder: what it holds that is not one session
};

// Files are told apart by their extension in any letter case, the same test the drag passed;
// a folder by the files with the extension "gkx" in any letter case found at every depth below
// it (`analysisFilesBelow`, from the drop's walk; the autosave copies end differently and do not
// count).
FolderDrop folderDropAction(const QString& droppedPath, const QStringList& analysisFilesBelow);

}  // namespace gt::splittaker
