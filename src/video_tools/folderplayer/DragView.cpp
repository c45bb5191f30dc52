#include "video_tools/folderplayer/DragView.h"

namespace gt::video_tools {

DragView::DragView(QObject* screen, QWidget* parent) : DropTarget(screen, parent) {}

bool DragView::acceptsDraggedItem(const DraggedItem& item) const {
    if (item.kind == DroppedKind::folder) return false;
    return acceptedFileExtensions.contains(item.extension, Qt::CaseInsensitive);
}

bool DragView::takeDroppedItem(const DraggedItem&) {
    return true;
}

}  // namespace gt::video_tools
