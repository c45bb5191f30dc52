/*
 * Passes files dropped on the downloader to its screen: an analysis file becomes the session's
 * base, a download or start list goes to handleListDrop. Each target first judges the item by kind
 * and extension, then hands over only its path.
 */
#include "downloader/ui/downloader_drop_targets.h"

#include "downloader/ui/downloaderproVC.h"

namespace gt::downloader {

BaseDropTarget::BaseDropTarget(downloaderproVC* screen, QWidget* parent) : DropTarget(screen, parent) {
    setTakesText(QStringLiteral("one analysis file (.gkx): the base of the session"));
}

bool BaseDropTarget::acceptsDraggedItem(const DraggedItem& item) const {
    return item.kind != DroppedKind::folder && item.extension == "gkx";
}

bool BaseDropTarget::takeDroppedItem(const DraggedItem& item) {
    auto* vc = qobject_cast<downloaderproVC*>(screen());
    if (!vc) return false;
    // loadBaseFile shows its own alert when the file can't be read, so the drop counts as taken
    // whatever its result.
    vc->loadBaseFile(QString::fromStdString(item.path.string()));
    return true;
}

ListDropTarget::ListDropTarget(downloaderproVC* screen, QWidget* parent) : DropTarget(screen, parent) {
    setTakesText(QStringLiteral("a download list (.gkd) or a start list (.csv)"));
}

bool ListDropTarget::acceptsDraggedItem(const DraggedItem& item) const {
    return item.kind != DroppedKind::folder && (item.extension == "gkd" || item.extension == "csv");
}

bool ListDropTarget::takeDroppedItem(const DraggedItem& item) {
    auto* vc = qobject_cast<downloaderproVC*>(screen());
    if (!vc) return false;
    vc->handleListDrop(QString::fromStdString(item.path.string()));
    return true;
}

}  // namespace gt::downloader
