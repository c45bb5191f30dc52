/*
 * Turns drops and double clicks on the kayak-cross screen into calls on that screen or into a
 * message. A drop first passes the target's accept test and is then taken: the video target hands
 * the path to the screen, while the folder target logs what it got and shows a fixed text. Neither
 * target keeps state of its own here.
 */
#include "crosstaker/cross_drop_targets.h"

#include <QFile>
#include <QMouseEvent>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "core/log.h"
#include "crosstaker/crosstakerVC.h"

namespace gt {

namespace {
QString pathText(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray(path.c_str()));
}
}  // namespace

CrossTakerDragImageView::CrossTakerDragImageView(crosstakerVC* screen, QWidget* parent)
    : DropTarget(screen, parent) {}

// Null when the screen is missing or of another class, so callers test the result before using it.
crosstakerVC* CrossTakerDragImageView::crossScreen() const {
    return qobject_cast<crosstakerVC*>(screen());
}

bool CrossTakerDragImageView::acceptsVideoPath(const DraggedItem& item) {
    // Tested before the extension, so a folder named "heat.mov" is refused too.
    if (item.kind == DroppedKind::folder) return false;
    // These comparisons are case-sensitive: the extension has to arrive in lower case and without
    // its dot.
    return item.extension == QLatin1String("mov") || item.extension == QLatin1String("mp4") ||
           item.extension == QLatin1String("mpg");
}

bool CrossTakerDragImageView::acceptsDraggedItem(const DraggedItem& item) const {
    return acceptsVideoPath(item);
}

bool CrossTakerDragImageView::takeDroppedItem(const DraggedItem& item) {
    crosstakerVC* vc = crossScreen();
    if (!vc) return false;
    const QString path = pathText(item.path);
    log(QStringLiteral("imagePath ") + path);
    vc->openDroppedVideo(path);
    return true;
}

void CrossTakerDragImageView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (crosstakerVC* vc = crossScreen()) vc->openCrossVideo(false);
    // Accepted even without a screen, so the double click does not travel on to the parent widget.
    event->accept();
}

CrossTakerFolderDragImageView::CrossTakerFolderDragImageView(crosstakerVC* screen, QWidget* parent)
    : DropTarget(screen, parent) {
    setTakesText(QStringLiteral("no drops: ") + zoneInformativeText());
}

QString CrossTakerFolderDragImageView::zoneMessage() {
    return QStringLiteral("Nothing is loaded from a drop here");
}

QString CrossTakerFolderDragImageView::zoneInformativeText() {
    return QStringLiteral(
        "The kayak-cross timing keeps no sessions of its own: open the race video and save the time "
        "trials into an analysis file.");
}

bool CrossTakerFolderDragImageView::acceptsDraggedItem(const DraggedItem&) const {
    // Every drop reaches the one text below, never the refusal of a box that takes something.
    return true;
}

bool CrossTakerFolderDragImageView::takeDroppedItem(const DraggedItem& item) {
    const bool folder = item.kind == DroppedKind::folder;
    log(QStringLiteral("imagePath ") + pathText(item.path));
    if (folder) {
        // Found, not loaded: the screen keeps no sessions of its own.
        for (const auto& file : item.filesBelow) log(pathText(file));
    } else {
        log("Not a folder");
    }
    appState().dialogs().message(zoneMessage(), zoneInformativeText());
    // The message appears for other kinds of file as well, but those return false.
    return folder || item.kind == DroppedKind::analysisFile;
}

}  // namespace gt
