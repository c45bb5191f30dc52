/*
 * Turns a drop on either target into one call of a handler given at construction. The accept tests
 * look at the folder kind or the extension, and the take methods then log the drop and choose the
 * path. A file is handed on directly; a folder is handled through the list of matching files found
 * below it. They return true once a handler has been called and false after the coach was told why
 * nothing was loaded.
 */
#include "boatmotion/sessioncreator/creator_drop_targets.h"

#include <QString>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "core/file_urls.h"
#include "core/log.h"

namespace gt::boatmotion {

namespace fs = std::filesystem;

namespace {

// Paths are quoted and parted by commas: two paths a and b are logged as board ["a", "b"], none as
// board [].
void logDrop(const DraggedItem& item) {
    log("imagePath " + item.path.string());
    std::string all = "board [";
    for (std::size_t i = 0; i < item.paths.size(); ++i)
        all += (i ? ", \"" : "\"") + item.paths[i].string() + "\"";
    log(all + "]");
}

// A dropped folder is read only when it holds exactly one file of the kind.
void tellNotOneFileBelow(const DraggedItem& item, const std::string& extension) {
    // Callers deal with a count of 1 first, so the texts cover none and several: three files give
    // "The folder holds 3 .bms files: drop the one to load."
    const std::size_t found = item.filesBelow.size();
    const QString ext = QString::fromStdString(extension);
    appState().dialogs().message(
        QStringLiteral("Nothing was loaded from \u201C%1\u201D").arg(displayText(item.path.filename())),
        found == 0
            ? QStringLiteral("The folder holds no .%1 file.").arg(ext)
            : QStringLiteral("The folder holds %1 .%2 files: drop the one to load.").arg(found).arg(ext));
}

}  // namespace

RecordingDropTarget::RecordingDropTarget(QObject* screen, Handler loadRecording, QWidget* parent)
    : DropTarget(screen, parent), load_(std::move(loadRecording)) {
    setTakesText(QStringLiteral("a boat-motion recording (.gkb) or a folder holding one"));
}

bool RecordingDropTarget::acceptsDraggedItem(const DraggedItem& item) const {
    return item.kind == DroppedKind::folder || item.extension == QLatin1String("gkb");
}

bool RecordingDropTarget::takeDroppedItem(const DraggedItem& item) {
    logDrop(item);
    if (item.kind != DroppedKind::folder) {
        load_(item.path);
        return true;
    }
    // front() needs a non-empty list, which this test ensures.
    if (item.filesBelow.size() == 1) {
        log("I am a folder");
        load_(item.filesBelow.front());
        return true;
    }
    tellNotOneFileBelow(item, "gkb");
    return false;
}

SessionDropTarget::SessionDropTarget(QObject* screen, Handler loadSession, Handler mergePowerMeter,
                                     QWidget* parent)
    : DropTarget(screen, parent), load_(std::move(loadSession)), merge_(std::move(mergePowerMeter)) {
    setTakesText(
        QStringLiteral("a session (.bms), a power-meter file (.csv) or a folder holding one session"));
}

bool SessionDropTarget::acceptsDraggedItem(const DraggedItem& item) const {
    return item.kind == DroppedKind::folder || item.extension == QLatin1String("bms") ||
           item.extension == QLatin1String("csv");
}

bool SessionDropTarget::takeDroppedItem(const DraggedItem& item) {
    logDrop(item);
    if (item.kind != DroppedKind::folder) {
        // Whatever is not "bms" goes to the merge, so this branch relies on acceptsDraggedItem
        // letting through no file but "bms" and "csv". An extension added there needs its own case
        // here.
        if (item.extension == QLatin1String("bms"))
            load_(item.path);
        else
            merge_(item.path);
        return true;
    }
    // The walk rule looks for "bms" alone, so a folder leads to load_ and not to merge_.
    if (item.filesBelow.size() == 1) {
        log("I am a folder");
        load_(item.filesBelow.front());
        return true;
    }
    tellNotOneFileBelow(item, "bms");
    return false;
}

}  // namespace gt::boatmotion
