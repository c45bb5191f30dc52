#include "splittaker/split_drop_targets.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include "core/log.h"
#include "splittaker/official_results/official_documents.h"
#include "splittaker/split_drops.h"
#include "splittaker/splittakerVC.h"

namespace gt {

SplittakerDropTarget::SplittakerDropTarget(splittakerVC* screen, QWidget* parent) : QLabel(parent), screen_(screen) {
    setAcceptDrops(true);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
}

splittakerVC* SplittakerDropTarget::screen() const { return screen_.data(); }

void SplittakerDropTarget::watch(QWidget* area) {
    if (!area) return;
    area->setAcceptDrops(true);
    area->installEventFilter(this);
}

QStringList SplittakerDropTarget::draggedPaths(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile()) return {};
    const QString path = urls.front().toLocalFile();
    if (path.isEmpty()) return {};
    return {path};
}

bool SplittakerDropTarget::handleDragEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter: {
            auto* e = static_cast<QDragEnterEvent*>(event);
            fileTypeIsOk_ = acceptsDraggedFile(draggedPaths(e->mimeData()));
            if (fileTypeIsOk_) {
                e->setDropAction(Qt::CopyAction);
                e->accept();
            } else {
                e->ignore();
            }
            return true;
        }
        case QEvent::DragMove: {
            auto* e = static_cast<QDragMoveEvent*>(event);
            if (fileTypeIsOk_) {
                e->setDropAction(Qt::CopyAction);
                e->accept();
            } else {
                e->ignore();
            }
            return true;
        }
        case QEvent::DragLeave:
            return true;
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            const QStringList paths = draggedPaths(e->mimeData());
            // The data is tested again: a drop can arrive without its drag having entered here.
            if (!acceptsDraggedFile(paths) || !screen_) {
                e->ignore();
                return true;
            }
            droppedFilePath_ = paths.front();
            const bool taken = takeDroppedFile(paths.front());
            droppedFilePath_.reset();
            if (taken) {
                e->setDropAction(Qt::CopyAction);
                e->accept();
            } else {
                e->ignore();
            }
            return true;
        }
        default:
            return false;
    }
}

void SplittakerDropTarget::dragEnterEvent(QDragEnterEvent* event) { handleDragEvent(event); }
void SplittakerDropTarget::dragMoveEvent(QDragMoveEvent* event) { handleDragEvent(event); }
void SplittakerDropTarget::dropEvent(QDropEvent* event) { handleDragEvent(event); }

bool SplittakerDropTarget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != this && handleDragEvent(event)) return true;
    return QLabel::eventFilter(watched, event);
}

// --- the run video ----------------------------------------------------------------------------

bool SplittakerDragImageView::acceptsDraggedFile(const QStringList& paths) const {
    return splittaker::acceptsDraggedVideo(paths);
}

bool SplittakerDragImageView::takeDroppedFile(const QString& path) {
    gt::log(QStringLiteral("imagePath ") + path);
    screen()->importRunVideo(path);
    return true;
}

void SplittakerDragImageView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (screen()) screen()->importRunVideo();
    event->accept();
}

// --- analysis file, results CSV or folder -----------------------------------------------------

bool SplittakerFolderDragImageView::acceptsDraggedFile(const QStringList& paths) const {
    return splittaker::acceptsDraggedSessionItem(paths);
}

bool SplittakerFolderDragImageView::takeDroppedFile(const QString& path) {
    gt::log(QStringLiteral("imagePath ") + path);
    using Kind = splittaker::FolderDrop::Kind;
    const auto action = splittaker::folderDropAction(path);
    switch (action.kind) {
        case Kind::loadFile:
            screen()->session().splitsfile = action.path;
            screen()->loadSplitsFile(true, false);
            return true;
        case Kind::importResultsCSV:
            screen()->importResultsCSV(action.path);
            return true;
        case Kind::createFromFolder:
            screen()->createSplitsFileFromFolder(action.path);
            return true;
        case Kind::refuse:
            return false;
    }
    return false;
}

// --- official documents -----------------------------------------------------------------------

SplittakerPDFDragImageView::SplittakerPDFDragImageView(splittakerVC* screen, int tag, QWidget* parent)
    : SplittakerDropTarget(screen, parent), tag_(tag) {}

bool SplittakerPDFDragImageView::acceptsDraggedFile(const QStringList& paths) const {
    return official::acceptsDraggedDocument(paths);
}

bool SplittakerPDFDragImageView::takeDroppedFile(const QString& path) {
    gt::log(QStringLiteral("imagePath %1 tag %2").arg(path).arg(tag_));
    const auto document = official::documentOfTag(tag_);
    if (!document) return true;
    auto bytes = official::readDocumentFile(path);
    if (!bytes) {
        gt::log(QStringLiteral("drag error ") + bytes.error());
        return true;
    }
    screen()->setOfficialDocument(*document, *bytes);
    return true;
}

}  // namespace gt
