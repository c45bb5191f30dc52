/*
 * Shows the goals of one group as table rows of editable widgets and writes them back to the
 * season. Three parallel widget lists hold the status buttons, titles and descriptions, and index
 * i in each is table row i. loadGoalRows() rebuilds the lists from the season and reloadTable()
 * puts them into the table with an Add row below. Edits travel the other way: when a text loses
 * focus, eventFilter() calls saveGoalRows(), which writes the whole group.
 */
#include "planning/season_tools/planningGoalsVC.h"

#include <QComboBox>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/name_popup.h"
#include "app/helpers/view_helpers.h"
#include "core/log.h"
#include "planning/season_tools/season_goals.h"
#include "planning/season_view.h"
#include "planning/ui/planningVC.h"

namespace gt {

// Looked up afresh on each call instead of being stored, since a change to the planning's lists
// could move the season. Null when the indexes name no season, so callers check it first. Changes
// made through the pointer land in the season itself.
yearsplannings_v6* planningGoalsVC::season() {
    return const_cast<yearsplannings_v6*>(
        planning::seasonAt(appState().curPlanning, selectedAthlete, selectedYear));
}

QTextEdit* planningGoalsVC::goalText(const std::string& text, bool centred) {
    auto* edit = new QTextEdit;
    edit->setPlainText(QString::fromStdString(text));
    if (centred) {
        // Alignment applies to the selected paragraphs, hence the select-all; moving the cursor to
        // the end then drops the selection.
        edit->selectAll();
        edit->setAlignment(Qt::AlignCenter);
        edit->moveCursor(QTextCursor::End);
    }
    edit->setFrameShape(QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->installEventFilter(this);
    // Connected after the text is filled in, so the initial fill does not trigger a resize of rows
    // that are still being built.
    connect(edit->document(), &QTextDocument::contentsChanged, this, [this] {
        for (int r = 0; r < int(goalsStatusButtons.size()); ++r)
            goalsTableView->setRowHeight(r, goalRowHeight(r));
    });
    return edit;
}

void planningGoalsVC::loadGoalRows() {
    // The lists are emptied before the table drops its widgets. A focus-out from a text on its way
    // out then finds no match in eventFilter(), so the old group's rows are not saved into the
    // newly selected one.
    goalsStatusButtons.clear();
    goalsTextViewTitles.clear();
    goalsTextViewDescriptions.clear();
    goalsTableView->setRowCount(0);  // the old row widgets go with their cells
    if (yearsplannings_v6* s = season())
        for (const planning::GoalRow& row : planning::goalRows(*s, selectedGoal)) {
            goalsStatusButtons.push_back(new QPushButton(QString::fromStdString(row.status)));
            goalsTextViewTitles.push_back(goalText(row.title, true));
            goalsTextViewDescriptions.push_back(goalText(row.description, false));
        }
    reloadTable();
}

void planningGoalsVC::reloadTable() {
    const int goals = int(goalsStatusButtons.size());
    goalsTableView->setRowCount(goals + 1);
    for (int r = 0; r < goals; ++r) {
        QWidget* cells[] = {goalsStatusButtons[std::size_t(r)], goalsTextViewTitles[std::size_t(r)],
                            goalsTextViewDescriptions[std::size_t(r)]};
        // The table deletes a cell's widget when another is set, so a widget already in its place
        // must be left alone, not set again.
        for (int c = 0; c < 3; ++c)
            if (goalsTableView->cellWidget(r, c) != cells[c]) goalsTableView->setCellWidget(r, c, cells[c]);
    }
    auto* add = qobject_cast<QPushButton*>(goalsTableView->cellWidget(goals, statusColumn));
    if (!add || add->text() != QLatin1String("Add") || add->objectName() != QLatin1String("addGoalB")) {
        add = new QPushButton(QStringLiteral("Add"));
        add->setObjectName(QStringLiteral("addGoalB"));
        // Queued because addNewGoal() replaces this very button's cell; the click has to finish
        // before the button goes.
        connect(
            add, &QPushButton::clicked, this, [this] { addNewGoal(); }, Qt::QueuedConnection);
        goalsTableView->setCellWidget(goals, statusColumn, add);
        for (int c : {titleColumn, descriptionColumn}) {
            auto* empty = new QLabel;
            goalsTableView->setCellWidget(goals, c, empty);
        }
    }
    for (int r = 0; r <= goals; ++r) goalsTableView->setRowHeight(r, goalRowHeight(r));
}

// The tallest of the default height and the two texts' heights plus 6. With a default of 30 and
// texts 24 and 58 high, the result is max(30, 30, 64) = 64. Rows without a goal, such as the Add
// row, get the default.
int planningGoalsVC::goalRowHeight(int row) const {
    const int base = goalsTableView->verticalHeader()->defaultSectionSize();
    if (row < 0 || row >= int(goalsStatusButtons.size())) return base;
    int height = base;
    for (QTextEdit* edit :
         {goalsTextViewTitles[std::size_t(row)], goalsTextViewDescriptions[std::size_t(row)]}) {
        // Before the layout has run the viewport may have no useful width; 200 stands in, as
        // wrapping to a tiny width would give a huge height.
        const int width = edit->viewport()->width() > 20 ? edit->viewport()->width() : 200;
        edit->document()->setTextWidth(width);
        height = std::max(height, int(edit->document()->size().height()) + 6);
    }
    return height;
}

void planningGoalsVC::addNewGoal() {
    yearsplannings_v6* s = season();
    // The season gets its new entry first, and the widgets follow only if that worked, so rows and
    // stored goals keep the same count. With two goals present, the new one takes row 2, where Add
    // was, and Add moves to row 3.
    if (selectedGoal < 0 || !s || !planning::addGoal(*s, selectedGoal)) return;
    goalsStatusButtons.push_back(new QPushButton(QString::fromLatin1(planning::pendingGoalStatus)));
    goalsTextViewTitles.push_back(goalText({}, true));
    goalsTextViewDescriptions.push_back(goalText({}, false));
    // The add row's button moves down: replace the cells of its old row.
    const int row = int(goalsStatusButtons.size()) - 1;
    goalsTableView->setRowCount(row + 1);
    reloadTable();
}

void planningGoalsVC::saveGoalRows() {
    yearsplannings_v6* s = season();
    // An empty row list writes nothing, and neither does a window with no group chosen.
    if (s && selectedGoal >= 0 && !goalsStatusButtons.empty()) {
        std::vector<planning::GoalRow> rows;
        for (std::size_t i = 0; i < goalsStatusButtons.size(); ++i)
            rows.push_back({goalsStatusButtons[i]->text().toStdString(),
                            goalsTextViewTitles[i]->toPlainText().toStdString(),
                            goalsTextViewDescriptions[i]->toPlainText().toStdString()});
        planning::writeGoalRows(*s, selectedGoal, rows);
        planningEdited();
    }
    reloadTable();
}

bool planningGoalsVC::eventFilter(QObject* watched, QEvent* event) {
    // The pop-up has its place only once the layout ran: a panel shown before follows it.
    if (watched == goalsPUB && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        newGoalGroupV->isVisibleTo(this))
        newGoalGroupV->move(panelPosition(true));
    if (event->type() == QEvent::FocusOut) {
        const auto isGoalText = [watched](const std::vector<QTextEdit*>& list) {
            return std::find(list.begin(), list.end(), watched) != list.end();
        };
        if (isGoalText(goalsTextViewTitles) || isGoalText(goalsTextViewDescriptions)) saveGoalRows();
    }
    // The event is passed on in each case, so the watched widget still does its own focus, move
    // and resize handling.
    return ViewControllerBase::eventFilter(watched, event);
}

}  // namespace gt
