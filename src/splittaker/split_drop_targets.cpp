#include "splittaker/split_drop_targets.h"

#include <QFile>
#include <QMouseEvent>

#include "core/log.h"
#include "kit/official_results/official_documents.h"
#include "splittaker/split_drops.h"
#include "splittaker/splittakerVC.h"

namespace gt {

SplittakerDropTarget::SplittakerDropTarget(splittakerVC* screen, QWidget* parent)
    : DropTarget(screen, parent) {
    setWordWrap(true);
}

splittakerVC* SplittakerDropTarget::screen() const {
    return qobject_cast<splittakerVC*>(DropTarget::screen());
}

static QString pathText(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray(path.c_str()));
}

bool SplittakerDropTarget::acceptsDraggedItem(const DraggedItem& item) const {
    return acceptsDraggedFile({pathText(item.path)});
}

bool SplittakerDropTarget::takeDroppedItem(const DraggedItem& item) {
    return screen() && takeDroppedFile(pathText(item.path));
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
    // A file or folder that replaces the session asks about the runs not saved yet.
    const bool replaces = action.kind == Kind::loadFile || action.kind == Kind::createFromFolder;
    if (replaces && !screen()->askToSaveChanges()) return false;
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
