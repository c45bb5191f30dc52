/*
 * Brings an athlete list dropped on the editor into its working lists. The drop target filters
 * what may be dropped and passes the path to the editor, which reads the file, lets the list
 * importer add the athletes, reloads the table and reports what was left out. A list imported in
 * full gives no message.
 */
#include <QTableWidget>

#include "app/app_state.h"
#include "core/atomic_file.h"
#include "core/log.h"
#include "formats/rewrite_in_place.h"
#include "selection/athlete_list.h"
#include "selection/screens/newselectionraceVC.h"

namespace gt {

importnewSRathletesDragImageView::importnewSRathletesDragImageView(newselectionraceVC* editor,
                                                                   QWidget* parent)
    : DropTarget(editor, parent) {}

bool importnewSRathletesDragImageView::acceptsDraggedItem(const DraggedItem& item) const {
    // The kind is tested as well as the extension, since a folder's name can end in .csv too.
    return item.kind != DroppedKind::folder && item.extension == QLatin1String("csv");
}

bool importnewSRathletesDragImageView::takeDroppedItem(const DraggedItem& item) {
    auto* editor = qobject_cast<newselectionraceVC*>(screen());
    if (!editor) return false;
    editor->importAthleteList(item.path);
    // True means the file was handed on, even when the import then fails; importAthleteList tells
    // the user itself.
    return true;
}

void newselectionraceVC::importAthleteList(const std::filesystem::path& file) {
    if (races_.empty()) {
        appState().dialogs().message(QStringLiteral("Careful!"), QStringLiteral("Add a race first."));
        return;
    }
    Dialogs& dialogs = appState().dialogs();
    const QString name = QString::fromStdString(file.filename().string());
    auto bytes = readWholeFile(file, selection::athleteListFileKind);
    if (!bytes) {
        log(describeFileError(bytes.error()));
        reloadAthletes();
        dialogs.message(QStringLiteral("\"%1\" could not be read.").arg(name),
                        QString::fromStdString(bytes.error().reason));
        return;
    }
    // The athletes go into the editor's copies, so they count as unsaved until the series is
    // stored.
    const auto outcome = selection::importAthleteListText(categories_, races_.size(), *bytes);
    reloadAthletes();
    if (outcome.skipped.empty() && outcome.otherCategory == 0) return;  // every athlete is in the list
    // What was left out, and why, so that a list of the wrong layout never passes for an empty one.
    QStringList why;
    // The inner text is completed first: 2 gives "2 lines are", which then fills the outer
    // sentence.
    if (outcome.otherCategory > 0)
        why << QStringLiteral("%1 of a category this series does not have.")
                   .arg(outcome.otherCategory == 1
                            ? QStringLiteral("1 line is")
                            : QStringLiteral("%1 lines are").arg(outcome.otherCategory));
    if (!outcome.skipped.empty()) {
        why << QStringLiteral("Lines without Cat;Name;Surname;year;club (year a whole number):");
        for (const std::string& line : outcome.skipped) why << QString::fromStdString(line);
    }
    // The count is inserted before the file name, so a name containing "%1" is not taken for a
    // placeholder.
    dialogs.message(outcome.added == 0 ? QStringLiteral("No athlete was added from \"%1\".").arg(name)
                    : outcome.added == 1
                        ? QStringLiteral("1 athlete was added from \"%1\".").arg(name)
                        : QStringLiteral("%1 athletes were added from \"%2\".").arg(outcome.added).arg(name),
                    why.join(QLatin1Char('\n')));
}

}  // namespace gt
