#include "sessions/session_drop_target.h"

#include <QUrl>

#include "core/log.h"
#include "sessions/sessionVC.h"

namespace gt {

importSessionsImageView::importSessionsImageView(sessionVC* screen, QWidget* parent)
    : DropTarget(screen, parent) {}

bool importSessionsImageView::acceptsDraggedItem(const DraggedItem& item) const {
    if (item.kind == DroppedKind::folder) log("is directory");
    return item.kind == DroppedKind::folder || item.kind == DroppedKind::analysisFile;
}

bool importSessionsImageView::takeDroppedItem(const DraggedItem& item) {
    if (item.kind == DroppedKind::folder)
        if (auto* browser = qobject_cast<sessionVC*>(screen()))
            browser->loadDroppedFolder(QUrl::fromLocalFile(QString::fromStdString(item.path.string())));
    return true;
}

}  // namespace gt
