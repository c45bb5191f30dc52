/*
 * Turns a folder dropped on the session table into a load of that folder. The first method decides
 * by the item's kind whether it may be dropped, and the second acts on the drop and returns
 * whether it was taken.
 */
#include "sessions/session_drop_target.h"

#include <QUrl>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "sessions/sessionVC.h"

namespace gt {

importSessionsImageView::importSessionsImageView(sessionVC* screen, QWidget* parent)
    : DropTarget(screen, parent) {
    setTakesText(QStringLiteral("folders of sessions"));
}

// A lone analysis file passes here too; takeDroppedItem then turns it down with a message that
// names the file and says what to drop instead.
bool importSessionsImageView::acceptsDraggedItem(const DraggedItem& item) const {
    if (item.kind == DroppedKind::folder) log("is directory");
    return item.kind == DroppedKind::folder || item.kind == DroppedKind::analysisFile;
}

bool importSessionsImageView::takeDroppedItem(const DraggedItem& item) {
    if (item.kind != DroppedKind::folder) {
        // The library lists the sessions of folders; one file alone is not read.
        appState().dialogs().message(
            QStringLiteral("Only folders of sessions are read here"),
            QStringLiteral("Drop the folder that holds \u201C%1\u201D, or press Ctrl+I to choose folders.")
                .arg(displayText(item.path.filename())));
        return false;
    }
    // Should the screen not be a sessionVC, nothing is loaded, yet the drop still counts as taken.
    if (auto* browser = qobject_cast<sessionVC*>(screen()))
        browser->loadDroppedFolder(QUrl::fromLocalFile(QString::fromStdString(item.path.string())));
    return true;
}

}  // namespace gt
