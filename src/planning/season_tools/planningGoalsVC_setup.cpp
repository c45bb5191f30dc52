// The season goals window's controls: the goal group pop-up and its panel, the goals table and
// the buttons, made and filled when it loads.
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

planningGoalsVC::planningGoalsVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("planningGoalsID"));
    setWindowTitle(QStringLiteral("Season goals"));
}

// selectedAthlete and selectedYear must be set before this runs, as the season is looked up from
// them here. The controls come first, then the data, then the signal connections, so filling the
// pop-ups cannot set off the handlers.
void planningGoalsVC::viewDidLoad() {
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    athletePUB = named(new QComboBox(this), "athletePUB");
    fitPopUpToNames(athletePUB);
    yearPUB = named(new QComboBox(this), "yearPUB");
    goalsPUB = named(new QComboBox(this), "goalsPUB");
    goalsPUB->setMinimumWidth(200);
    // Without this policy the pop-up would not emit customContextMenuRequested, and the delete
    // menu would not open.
    goalsPUB->setContextMenuPolicy(Qt::CustomContextMenu);
    showNewGoalGroupB = named(new QPushButton(QStringLiteral("New group"), this), "showNewGoalGroupB");
    showNewGoalGroupB->setCheckable(true);
    top->addWidget(athletePUB);
    top->addWidget(yearPUB);
    top->addWidget(goalsPUB);
    top->addWidget(showNewGoalGroupB);
    top->addStretch(1);
    root->addLayout(top);

    // The panel sits over the window, sliding out from under the group pop-up.
    newGoalGroupV = named(new QWidget(this), "newGoalGroupV");
    auto* panel = new QHBoxLayout(newGoalGroupV);
    panel->setContentsMargins(0, 0, 0, 0);
    newGoalGroupTF = named(new QLineEdit(newGoalGroupV), "newGoalGroupTF");
    newGoalGroupTF->setPlaceholderText(QStringLiteral("Group name"));
    addNewGoalGroupB = named(new QPushButton(QStringLiteral("Add group"), newGoalGroupV), "addNewGoalGroupB");
    panel->addWidget(newGoalGroupTF);
    panel->addWidget(addNewGoalGroupB);
    // showPanel() fetches this effect and animates its opacity, so it has to be in place before
    // the first call below.
    newGoalGroupV->setGraphicsEffect(new QGraphicsOpacityEffect(newGoalGroupV));
    // Lets eventFilter() see the pop-up being placed or resized and bring the open panel along.
    goalsPUB->installEventFilter(this);
    // Keeps a strip free between the top row and the table for the panel, which belongs to no
    // layout and so reserves no space itself.
    root->addSpacing(26);

    goalsTableView = named(new QTableWidget(0, 3, this), "goalsTableView");
    goalsTableView->setHorizontalHeaderLabels(
        {QStringLiteral("Status"), QStringLiteral("Goal"), QStringLiteral("Description")});
    const char* ids[] = {"statusID", "titleID", "descriptionID"};
    for (int c = 0; c < 3; ++c)
        goalsTableView->horizontalHeaderItem(c)->setData(Qt::UserRole, QString::fromLatin1(ids[c]));
    goalsTableView->horizontalHeader()->setSectionsMovable(false);
    // The description takes the width left over by the two fixed starting widths. Text widths
    // decide where lines wrap, so these settings also affect goalRowHeight().
    goalsTableView->horizontalHeader()->setSectionResizeMode(descriptionColumn, QHeaderView::Stretch);
    goalsTableView->setColumnWidth(statusColumn, 90);
    goalsTableView->setColumnWidth(titleColumn, 220);
    goalsTableView->verticalHeader()->hide();
    goalsTableView->setSelectionMode(QAbstractItemView::NoSelection);
    // The cells hold widgets that take input themselves, so the table's own editors and selection
    // stay off.
    goalsTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    root->addWidget(goalsTableView);
    resize(720, 420);

    const athletesplanning_v6* athlete = planning::athleteAt(appState().curPlanning, selectedAthlete);
    // If the index names no athlete, both pop-ups stay empty and the window goes on to the
    // no-group state.
    if (athlete) {
        athletePUB->addItem(QString::fromStdString(athlete->name));
        for (const auto& s : athlete->year) yearPUB->addItem(QString::number(s.year));
        yearPUB->setCurrentIndex(selectedYear);
    }
    athletePUB->setEnabled(false);
    yearPUB->setEnabled(false);  // the window works on the season it was opened for

    yearsplannings_v6* s = season();
    // Padding has to come before the count, which is the shortest of the four lists. With three
    // names but two status lists it would be 2; after padding it is 3, matching the names put in
    // the pop-up below.
    if (s) planning::padSeasonGoals(*s);  // lists out of step: padded, nothing dropped
    if (!s || planning::goalGroupCount(*s) == 0) {
        goalsPUB->addItem(placeholder);
        selectedGoal = -1;
        showNewGoalGroupB->setChecked(false);
        // With no group yet, the panel opens at once so that a first one can be named.
        showPanel(true);
    } else {
        selectedGoal = 0;
        for (const auto& name : s->seasongoalgroups) goalsPUB->addItem(QString::fromStdString(name));
        goalsPUB->setCurrentIndex(0);
        showNewGoalGroupB->setChecked(true);
        showPanel(false);
        loadGoalRows();
    }
    // Needed for the branch without groups, where nothing has filled the table and the Add row
    // would be missing. After loadGoalRows() it finds the widgets in place and only sets the
    // heights again.
    reloadTable();

    // activated reports only the user's choice, not setCurrentIndex(), so code that changes the
    // index loads the rows itself.
    connect(goalsPUB, &QComboBox::activated, this, [this] { selectGoalGroup(); });
    connect(showNewGoalGroupB, &QPushButton::clicked, this, [this] { toggleNewGoalGroupPanel(); });
    connect(newGoalGroupTF, &QLineEdit::returnPressed, this, [this] { addNewGoalGroup(); });
    connect(addNewGoalGroupB, &QPushButton::clicked, this, [this] { addNewGoalGroup(); });
    connect(goalsPUB, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // exec() blocks until the menu closes, and the menu is freed right after, at the end of
        // the if.
        if (auto menu = goalGroupMenu()) menu->exec(goalsPUB->mapToGlobal(at));
    });
}

}  // namespace gt
