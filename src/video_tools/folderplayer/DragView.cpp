/*
 * Recognises a dragged item by its kind and file extension, and answers a drop with a message
 * naming the file instead of opening it.
 */
#include "video_tools/folderplayer/DragView.h"

#include "app/app_state.h"
#include "app/dialogs.h"
#include "core/file_urls.h"

namespace gt::video_tools {

DragView::DragView(QObject* screen, QWidget* parent) : DropTarget(screen, parent) {
    setTakesText(QStringLiteral("no drops: videos open with \u201COpen video...\u201D"));
}

bool DragView::acceptsDraggedItem(const DraggedItem& item) const {
    // A folder can be named like a video, for example "clips.mov", so its kind is tested before
    // the extension.
    if (item.kind == DroppedKind::folder) return false;
    return acceptedFileExtensions.contains(item.extension, Qt::CaseInsensitive);
}

bool DragView::takeDroppedItem(const DraggedItem& item) {
    appState().dialogs().message(
        QStringLiteral("\u201C%1\u201D was not opened").arg(displayText(item.path.filename())),
        QStringLiteral("Videos are opened here with \u201COpen video...\u201D, not by a drop."));
    return false;
}

}  // namespace gt::video_tools
