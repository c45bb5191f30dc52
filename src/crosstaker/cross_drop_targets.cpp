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

crosstakerVC* CrossTakerDragImageView::crossScreen() const {
    return qobject_cast<crosstakerVC*>(screen());
}

bool CrossTakerDragImageView::acceptsVideoPath(const DraggedItem& item) {
    if (item.kind == DroppedKind::folder) return false;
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
    event->accept();
}

AnalysisDropTarget* makeCrossTakerFolderDragImageView(crosstakerVC* screen, QWidget* parent) {
    auto handler = [](const AnalysisDrop& drop) {
        if (!drop.folder) {
            if (!drop.files.empty()) log(QStringLiteral("imagePath ") + pathText(drop.files.front()));
            log("Not a folder");
        } else {
            log(QStringLiteral("imagePath ") + pathText(*drop.folder));
            // Found, not loaded: the screen keeps no sessions of its own.
            for (const auto& file : drop.files) log(pathText(file));
        }
        appState().dialogs().message(
            QStringLiteral("Nothing is loaded from a drop here"),
            QStringLiteral("The kayak-cross timing keeps no sessions of its own: open "
                           "the race video and save the time trials into an analysis "
                           "file."));
    };
    return new AnalysisDropTarget(screen, handler, parent);
}

}  // namespace gt
