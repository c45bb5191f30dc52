/*
 * Shows the planning's favourite interval templates in a table, filters them, deletes one, or
 * copies one into the open session editor. `show` takes positions in the planning's list and
 * copies the records there, so a table row, favsinvervaltoshow and shownPositions share one index.
 * The positions can go stale when the planning changes, so a deletion first compares the copy with
 * the entry it points to. The end of the code registers this screen and the template window under
 * the names they are opened by.
 */
#include "planning/intervals/favouriteSessionsVC.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <numeric>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "core/log.h"
#include "core/values.h"
#include "planning/intervals/favourites.h"
#include "planning/intervals/rhythm_zones.h"
#include "planning/ui/planningVC.h"
#include "planning/week/newsessionVC.h"
#include "records/coding/equality.h"

namespace gt {

namespace {
QString q(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

// Chosen by the column's id, not its place, so columns can be reordered freely. An unknown id
// gives an empty cell.
QString favouriteCellText(const favInvervalSessions_v2& f, const QString& id) {
    if (id == QLatin1String("titleID")) return q(f.title);
    if (id == QLatin1String("targetID")) return q(f.target);
    if (id == QLatin1String("rhythmID")) return q(f.rhythm);
    if (id == QLatin1String("brakeID")) return q(f.brake);
    if (id == QLatin1String("setsID")) return QString::number(f.sets);
    if (id == QLatin1String("setRestID")) return shortestDecimalString(f.setrest);
    if (id == QLatin1String("repsID")) return QString::number(f.reps);
    if (id == QLatin1String("workID")) return shortestDecimalString(f.worktime);
    if (id == QLatin1String("restID")) return shortestDecimalString(f.workrest);
    return {};
}

// Each position must lie inside favintses, as it is not checked here. The table is reloaded last
// because it reads the copies made here.
void favouriteSessionsVC::show(std::vector<std::size_t> positions) {
    const auto& all = appState().curPlanning.favintses;
    favsinvervaltoshow.clear();
    for (std::size_t p : positions) favsinvervaltoshow.push_back(all[p]);
    shownPositions = std::move(positions);
    reloadTable();
}

// Three favourites give the positions 0, 1 and 2, so here row and position are equal.
void favouriteSessionsVC::showAllFavourites() {
    std::vector<std::size_t> all(appState().curPlanning.favintses.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    show(std::move(all));
}

// Does nothing until the table exists. The selection is kept by row number, not by record: after a
// filter the same row may hold another favourite.
void favouriteSessionsVC::reloadTable() {
    if (!favIntervalSessionsTV) return;
    // Refilling raises no selection signal, so a caller that needs the details below the table
    // renewed has to call showSelectedFavourite itself.
    const QSignalBlocker quiet(favIntervalSessionsTV);
    // Read before the rows are touched. The new list is already in place, so selectedRow measures
    // against it: with row 4 selected and three favourites left it returns -1 and nothing is
    // selected again.
    const int keep = selectedRow();
    favIntervalSessionsTV->clearContents();
    favIntervalSessionsTV->setRowCount(static_cast<int>(favsinvervaltoshow.size()));
    for (int r = 0; r < favIntervalSessionsTV->rowCount(); ++r)
        for (int c = 0; c < favIntervalSessionsTV->columnCount(); ++c) {
            // Each column needs a header item that carries its id under UserRole; a column without
            // one would be a null pointer here.
            const QString id = favIntervalSessionsTV->horizontalHeaderItem(c)->data(Qt::UserRole).toString();
            auto* item =
                new QTableWidgetItem(favouriteCellText(favsinvervaltoshow[static_cast<std::size_t>(r)], id));
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The table takes ownership of the item and deletes it when it is cleared.
            favIntervalSessionsTV->setItem(r, c, item);
        }
    if (keep >= 0 && keep < favIntervalSessionsTV->rowCount()) favIntervalSessionsTV->selectRow(keep);
}

// The top row of the first selected range, or -1 without a table, without a selection, or past the
// end of the list shown. Callers may index favsinvervaltoshow with any result that is not
// negative.
int favouriteSessionsVC::selectedRow() const {
    if (!favIntervalSessionsTV) return -1;
    const QList<QTableWidgetSelectionRange> ranges = favIntervalSessionsTV->selectedRanges();
    if (ranges.isEmpty()) return -1;
    const int row = ranges.front().topRow();
    return row < static_cast<int>(favsinvervaltoshow.size()) ? row : -1;
}

void favouriteSessionsVC::showSelectedFavourite() {
    const int row = selectedRow();
    log(QStringLiteral("I have selected this one: ") + QString::number(row));
    // Without a row the details are emptied and the remove button is off, so nothing of a deleted
    // favourite stays on screen.
    if (row < 0) {
        descriptionTextV->clear();
        volumeTF->clear();
        intesityTF->clear();
        removeB->setEnabled(false);
        return;
    }
    const favInvervalSessions_v2& f = favsinvervaltoshow[static_cast<std::size_t>(row)];
    descriptionTextV->setPlainText(q(f.description));
    volumeTF->setText(shortestDecimalString(f.volume) + QStringLiteral(" (h)"));
    intesityTF->setText(shortestDecimalString(f.intensity));
    removeB->setEnabled(true);
}

void favouriteSessionsVC::filterFavourites() {
    planning::FavouriteFilters f{titleTF->text().toStdString(), targetTF->text().toStdString(),
                                 rhythmTF->text().toStdString(), brakeTF->text().toStdString()};
    // The filter returns positions, not records, which lets a deletion from the filtered table
    // find the right entry in the planning.
    show(planning::filterFavourites(appState().curPlanning.favintses, f));
}

void favouriteSessionsVC::openIntervalSessionDefinition() {
    if (!isControllerRegistered(QStringLiteral("addnewIntervalsessionID"))) return;
    // release() hands the window over; the unique_ptr would otherwise destroy it at the end of
    // this statement.
    instantiateController(QStringLiteral("addnewIntervalsessionID")).release()->presentInNewWindow();
}

void favouriteSessionsVC::removeSelectedFavourite() {
    const int row = selectedRow();
    if (row < 0) return;
    const int answer = appState().dialogs().alert(
        {QStringLiteral("Careful!"),
         QStringLiteral("Be aware that you are going to delete all your old data while creating new one."),
         {QStringLiteral("Delete"), QStringLiteral("No")}});
    // The answer is the button's place in the list above: 0 is "Delete", and any other answer
    // changes nothing.
    if (answer != 0) {
        log("Nothing");
        return;
    }
    log("Deleting..");
    auto& all = appState().curPlanning.favintses;
    // In a filtered table the row is not the position: if entries 1 and 4 are shown, row 1 stands
    // for position 4.
    const std::size_t position = shownPositions[static_cast<std::size_t>(row)];
    // The shown copy must still be the planning's entry: a list changed elsewhere is not guessed at.
    if (position < all.size() &&
        sameRecord(all[position], favsinvervaltoshow[static_cast<std::size_t>(row)])) {
        planning::removeFavourite(all, position);
        planningEdited();
    }
    // Runs even when nothing was removed, so a stale table is brought up to date. The full list
    // comes back, without the filter.
    showAllFavourites();
    showSelectedFavourite();
}

// Returns false and changes nothing when no row is selected or no session editor is open.
bool favouriteSessionsVC::useFavouriteInSession() {
    const int row = selectedRow();
    auto* editor = qobject_cast<newsessionVC*>(appState().screens.curNewsessionVC.data());
    if (row < 0 || !editor) return false;
    const favInvervalSessions_v2& f = favsinvervaltoshow[static_cast<std::size_t>(row)];
    {
        // Keeps the editor from reacting to each combo box while the form is half filled.
        const QSignalBlocker a(editor->environmentPUB), b(editor->typeCB), c(editor->rhythmPUB);
        editor->environmentPUB->setCurrentIndex(
            editor->environmentPUB->findText(QStringLiteral("Flat Water")));
        editor->typeCB->setCurrentText(QStringLiteral("Intervalic"));
        // A title the coach typed is theirs: the template's title fills an empty one only.
        if (editor->titleTF->text().isEmpty()) editor->titleTF->setText(q(f.title));
        editor->descriptionTextV->setPlainText(q(f.description));
        editor->volumeTF->setText(shortestDecimalString(f.volume));
        editor->intensityTF->setText(shortestDecimalString(f.intensity));
        const std::string_view zone = planning::editorRhythmOf(f.rhythm);
        const int at =
            editor->rhythmPUB->findText(QString::fromUtf8(zone.data(), static_cast<qsizetype>(zone.size())));
        // findText gives -1 for a rhythm the editor does not list; its current choice then stays.
        if (at >= 0) editor->rhythmPUB->setCurrentIndex(at);
    }
    // Called once, after the blockers have gone out of scope and with all the fields filled.
    editor->quantitiesA(editor->volumeTF);
    return true;
}

// True means the key was used here; false leaves it to others.
bool favouriteSessionsVC::handleKey(QKeyEvent* event) {
    // Ctrl alone, no Shift or other modifier besides it.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
    if (event->key() == Qt::Key_E) {
        exportFavourites();
        return true;
    }
    if (event->key() == Qt::Key_I) {
        importFavourites();
        return true;
    }
    return false;
}

}  // namespace gt

#include "planning/intervals/addnewIntervalsessionVC.h"

namespace gt {

// The names must match those passed to instantiateController. Until this has run,
// openIntervalSessionDefinition finds no window registered and returns. Each factory call makes a
// new window.
void registerFavouriteScreens() {
    registerController(QStringLiteral("favouriteSessionsID"),
                       [] { return std::make_unique<favouriteSessionsVC>(); });
    registerController(QStringLiteral("addnewIntervalsessionID"),
                       [] { return std::make_unique<addnewIntervalsessionVC>(); });
}

}  // namespace gt
