/*
 * Drops on the split taker's window become calls on its screen here. The base target turns each
 * dragged item into Qt path text and passes it to two virtual methods: one answers whether the
 * item is acceptable, the other carries out the drop. What is accepted and what a folder means is
 * decided by free functions in splittaker and official, so the classes only ask them, show
 * refusals and act. The returned bool tells the base class whether the drop was taken.
 */
#include "splittaker/split_drop_targets.h"

#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "core/log.h"
#include "kit/official_results/official_documents.h"
#include "splittaker/split_drops.h"
#include "splittaker/splittakerVC.h"

namespace gt {

SplittakerDropTarget::SplittakerDropTarget(splittakerVC* screen, QWidget* parent)
    : DropTarget(screen, parent) {
    setWordWrap(true);
}

// The result is null when the base class holds no split-taker window. takeDroppedItem tests this
// before it calls takeDroppedFile, so the overrides use screen() without a test of their own.
splittakerVC* SplittakerDropTarget::screen() const {
    return qobject_cast<splittakerVC*>(DropTarget::screen());
}

// decodeName turns the file system's bytes into text the way Qt reads file names itself, so
// accented names match what QFileInfo expects.
static QString pathText(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray(path.c_str()));
}

bool SplittakerDropTarget::acceptsDraggedItem(const DraggedItem& item) const {
    return acceptsDraggedFile({pathText(item.path)});
}

// filesBelow is filled from the folder walk that folderWalkRule asks for; with no files found the
// list is simply empty.
bool SplittakerDropTarget::takeDroppedItem(const DraggedItem& item) {
    QStringList below;
    for (const auto& file : item.filesBelow) below << pathText(file);
    return screen() && takeDroppedFile(pathText(item.path), below);
}

// --- the run video ----------------------------------------------------------------------------

bool SplittakerDragImageView::acceptsDraggedFile(const QStringList& paths) const {
    return splittaker::acceptsDraggedVideo(paths);
}

// The drop counts as taken once the import has been called, whatever comes of it.
bool SplittakerDragImageView::takeDroppedFile(const QString& path, const QStringList&) {
    gt::log(QStringLiteral("imagePath ") + path);
    screen()->importRunVideo(path);
    return true;
}

// This event does not come through takeDroppedItem, so the screen is tested here.
void SplittakerDragImageView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (screen()) screen()->importRunVideo();
    event->accept();
}

// --- analysis file, results CSV or folder -----------------------------------------------------

bool SplittakerFolderDragImageView::acceptsDraggedFile(const QStringList& paths) const {
    return splittaker::acceptsDraggedSessionItem(paths);
}

std::optional<FolderWalkRule> SplittakerFolderDragImageView::folderWalkRule() const {
    return FolderWalkRule{{"gkx"}, {}};
}

// The action is worked out first and touches nothing, so the question about unsaved runs comes up
// only for drops that replace the session. A results CSV goes in without it.
bool SplittakerFolderDragImageView::takeDroppedFile(const QString& path, const QStringList& filesBelow) {
    gt::log(QStringLiteral("imagePath ") + path);
    using Kind = splittaker::FolderDrop::Kind;
    const auto action = splittaker::folderDropAction(path, filesBelow);
    // A file or folder that replaces the session asks about the runs not saved yet.
    const bool replaces = action.kind == Kind::loadFile || action.kind == Kind::createFromFolder;
    // A false answer ends the drop while the session is still as it was.
    if (replaces && !screen()->askToSaveChanges()) return false;
    switch (action.kind) {
        case Kind::loadFile:
            // loadSplitsFile is given no path, so the session has to name the file before the
            // call.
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
            // The reason is empty for a path that no longer exists or has another extension; such
            // a drop is refused without a message.
            if (!action.why.isEmpty())
                appState().dialogs().message(
                    QStringLiteral("Nothing was opened from \u201C%1\u201D").arg(QFileInfo(path).fileName()),
                    action.why);
            return false;
    }
    return false;
}

// --- official documents -----------------------------------------------------------------------

SplittakerPDFDragImageView::SplittakerPDFDragImageView(splittakerVC* screen, int tag, QWidget* parent)
    : SplittakerDropTarget(screen, parent), tag_(tag) {}

// front() needs a list that is not empty; acceptsDraggedItem always passes exactly one path.
bool SplittakerPDFDragImageView::acceptsDraggedFile(const QStringList& paths) const {
    return official::acceptsDraggedDocument(paths) && !QFileInfo(paths.front()).isDir();
}

bool SplittakerPDFDragImageView::takeDroppedFile(const QString& path, const QStringList&) {
    gt::log(QStringLiteral("imagePath %1 tag %2").arg(path).arg(tag_));
    const auto document = official::documentOfTag(tag_);
    // A tag without a document takes the drop and changes nothing.
    if (!document) return true;
    auto bytes = official::readDocumentFile(path);
    // On a read error the user sees the reason, and setOfficialDocument is not reached, so the
    // document already held stays.
    if (!bytes) {
        gt::log(QStringLiteral("drag error ") + bytes.error());
        appState().dialogs().message(refusalMessage(QFileInfo(path).fileName()), bytes.error());
        return false;
    }
    screen()->setOfficialDocument(*document, *bytes);
    return true;
}

}  // namespace gt
