/*
 * Takes a folder dropped on a video list and hands its path to the opener given at construction; a
 * dropped video is let through too, so that it can be answered with a message. The two hint
 * functions supply the list's text before a folder is opened and after one gave no rows.
 */
#include "video_tools/folderplayer/video_folder_drop.h"

#include <QAbstractScrollArea>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "core/file_urls.h"

namespace gt::video_tools {

VideoFolderDrop::VideoFolderDrop(QWidget* screen, QAbstractScrollArea* list, Opener open)
    : DropTarget(screen, screen), open_(std::move(open)) {
    setTakesText(QStringLiteral("a folder of videos"));
    hide();
    watch(list);
    // The viewport is a widget of its own lying over the scroll area, so watching the list alone
    // would not cover its rows.
    watch(list->viewport());
}

bool VideoFolderDrop::acceptsDraggedItem(const DraggedItem& item) const {
    // A video reaches takeDroppedItem, to be told where its folder goes.
    return item.kind == DroppedKind::folder || item.kind == DroppedKind::video;
}

bool VideoFolderDrop::takeDroppedItem(const DraggedItem& item) {
    if (item.kind != DroppedKind::folder) {
        appState().dialogs().message(refusalMessage(displayText(item.path.filename())),
                                     QStringLiteral("This list shows the videos of a folder: drop the folder "
                                                    "that holds the video, or press I to open one."));
        return false;
    }
    open_(item.path);
    return true;
}

QString videoFolderHint() {
    return QStringLiteral("Press I to open a folder of videos, or drop the folder here");
}

QString openedFolderHint(const std::filesystem::path& folder, const std::string& listingError) {
    // A path ending in a separator has an empty filename: "/clips/" takes its name from the parent
    // path "/clips", giving "clips".
    const QString name =
        displayText(folder.filename().empty() ? folder.parent_path().filename() : folder.filename());
    // Both values go into one arg call, so a "%2" within a folder name is not taken for the second
    // place.
    return !listingError.empty()
               ? QStringLiteral("%1 could not be read: %2. Press I to open another folder.")
                     .arg(name, QString::fromStdString(listingError))
               : QStringLiteral("No videos in %1. Press I to open another folder, or drop it here.")
                     .arg(name);
}

}  // namespace gt::video_tools
