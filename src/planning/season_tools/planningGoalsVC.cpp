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

namespace {
const QString placeholder = QStringLiteral("-");
constexpr int statusColumn = 0, titleColumn = 1, descriptionColumn = 2;
}  // namespace

planningGoalsVC::planningGoalsVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("planningGoalsID"));
    setWindowTitle(QStringLiteral("Season goals"));
}

yearsplannings_v6* planningGoalsVC::season() {
    return const_cast<yearsplannings_v6*>(
        planning::seasonAt(appState().curPlanning, selectedAthlete, selectedYear));
}

void planningGoalsVC::viewDidLoad() {
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    athletePUB = named(new QComboBox(this), "athletePUB");
    fitPopUpToNames(athletePUB);
    yearPUB = named(new QComboBox(this), "yearPUB");
    goalsPUB = named(new QComboBox(this), "goalsPUB");
    goalsPUB->setMinimumWidth(200);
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
    newGoalGroupV->setGraphicsEffect(new QGraphicsOpacityEffect(newGoalGroupV));
    goalsPUB->installEventFilter(this);
    root->addSpacing(26);

    goalsTableView = named(new QTableWidget(0, 3, this), "goalsTableView");
    goalsTableView->setHorizontalHeaderLabels(
        {QStringLiteral("Status"), QStringLiteral("Goal"), QStringLiteral("Description")});
    const char* ids[] = {"statusID", "titleID", "descriptionID"};
    for (int c = 0; c < 3; ++c)
        goalsTableView->horizontalHeaderItem(c)->setData(Qt::UserRole, QString::fromLatin1(ids[c]));
    goalsTableView->horizontalHeader()->setSectionsMovable(false);
    goalsTableView->horizontalHeader()->setSectionResizeMode(descriptionColumn, QHeaderView::Stretch);
    goalsTableView->setColumnWidth(statusColumn, 90);
    goalsTableView->setColumnWidth(titleColumn, 220);
    goalsTableView->verticalHeader()->hide();
    goalsTableView->setSelectionMode(QAbstractItemView::NoSelection);
    goalsTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    root->addWidget(goalsTableView);
    resize(720, 420);

    const athletesplanning_v6* athlete = planning::athleteAt(appState().curPlanning, selectedAthlete);
    if (athlete) {
        athletePUB->addItem(QString::fromStdString(athlete->name));
        for (const auto& s : athlete->year) yearPUB->addItem(QString::number(s.year));
        yearPUB->setCurrentIndex(selectedYear);
    }
    athletePUB->setEnabled(false);
    yearPUB->setEnabled(false);  // the window works on the season it was opened for

    yearsplannings_v6* s = season();
    if (s) planning::padSeasonGoals(*s);  // lists out of step: padded, nothing dropped
    if (!s || planning::goalGroupCount(*s) == 0) {
        goalsPUB->addItem(placeholder);
        selectedGoal = -1;
        showNewGoalGroupB->setChecked(false);
        showPanel(true);
    } else {
        selectedGoal = 0;
        for (const auto& name : s->seasongoalgroups) goalsPUB->addItem(QString::fromStdString(name));
        goalsPUB->setCurrentIndex(0);
        showNewGoalGroupB->setChecked(true);
        showPanel(false);
        loadGoalRows();
    }
    reloadTable();

    connect(goalsPUB, &QComboBox::activated, this, [this] { selectGoalGroup(); });
    connect(showNewGoalGroupB, &QPushButton::clicked, this, [this] { toggleNewGoalGroupPanel(); });
    connect(newGoalGroupTF, &QLineEdit::returnPressed, this, [this] { addNewGoalGroup(); });
    connect(addNewGoalGroupB, &QPushButton::clicked, this, [this] { addNewGoalGroup(); });
    connect(goalsPUB, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (auto menu = goalGroupMenu()) menu->exec(goalsPUB->mapToGlobal(at));
    });
}

// Under the group pop-up when shown, behind it when hidden.
QPoint planningGoalsVC::panelPosition(bool shown) const {
    const QRect pop = goalsPUB->geometry();
    return {pop.x(), pop.y() + (shown ? pop.height() + 4 : 0)};
}

void planningGoalsVC::showPanel(bool shown) {
    // The button's on state stands for a hidden panel.
    const QPoint end = panelPosition(shown);
    auto* effect = static_cast<QGraphicsOpacityEffect*>(newGoalGroupV->graphicsEffect());
    newGoalGroupV->resize(newGoalGroupV->sizeHint().expandedTo(QSize(320, 0)));
    newGoalGroupV->raise();
    if (shown) newGoalGroupV->show();
    if (!animatePanel || !isVisible()) {
        newGoalGroupV->move(end);
        effect->setOpacity(shown ? 1 : 0);
        newGoalGroupV->setVisible(shown);
        return;
    }
    auto* group = new QParallelAnimationGroup(this);
    auto* move = new QPropertyAnimation(newGoalGroupV, "pos", group);
    move->setDuration(500);
    move->setEndValue(end);
    auto* fade = new QPropertyAnimation(effect, "opacity", group);
    fade->setDuration(500);
    fade->setEndValue(shown ? 1.0 : 0.0);
    group->addAnimation(move);
    group->addAnimation(fade);
    if (!shown) connect(group, &QAbstractAnimation::finished, newGoalGroupV, &QWidget::hide);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void planningGoalsVC::toggleNewGoalGroupPanel() {
    if (!showNewGoalGroupB->isChecked()) {
        log("off");
        showPanel(true);
    } else {
        showPanel(false);
    }
}

void planningGoalsVC::selectGoalGroup() {
    if (goalsPUB->currentText() == placeholder && selectedGoal == -1) return;
    selectedGoal = goalsPUB->currentIndex();
    loadGoalRows();
}

QTextEdit* planningGoalsVC::goalText(const std::string& text, bool centred) {
    auto* edit = new QTextEdit;
    edit->setPlainText(QString::fromStdString(text));
    if (centred) {
        edit->selectAll();
        edit->setAlignment(Qt::AlignCenter);
        edit->moveCursor(QTextCursor::End);
    }
    edit->setFrameShape(QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->installEventFilter(this);
    connect(edit->document(), &QTextDocument::contentsChanged, this, [this] {
        for (int r = 0; r < int(goalsStatusButtons.size()); ++r)
            goalsTableView->setRowHeight(r, goalRowHeight(r));
    });
    return edit;
}

void planningGoalsVC::loadGoalRows() {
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
        for (int c = 0; c < 3; ++c)
            if (goalsTableView->cellWidget(r, c) != cells[c]) goalsTableView->setCellWidget(r, c, cells[c]);
    }
    auto* add = qobject_cast<QPushButton*>(goalsTableView->cellWidget(goals, statusColumn));
    if (!add || add->text() != QLatin1String("Add") || add->objectName() != QLatin1String("addGoalB")) {
        add = new QPushButton(QStringLiteral("Add"));
        add->setObjectName(QStringLiteral("addGoalB"));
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

int planningGoalsVC::goalRowHeight(int row) const {
    const int base = goalsTableView->verticalHeader()->defaultSectionSize();
    if (row < 0 || row >= int(goalsStatusButtons.size())) return base;
    int height = base;
    for (QTextEdit* edit :
         {goalsTextViewTitles[std::size_t(row)], goalsTextViewDescriptions[std::size_t(row)]}) {
        const int width = edit->viewport()->width() > 20 ? edit->viewport()->width() : 200;
        edit->document()->setTextWidth(width);
        height = std::max(height, int(edit->document()->size().height()) + 6);
    }
    return height;
}

void planningGoalsVC::addNewGoal() {
    yearsplannings_v6* s = season();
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
    return ViewControllerBase::eventFilter(watched, event);
}

void planningGoalsVC::addNewGoalGroup() {
    const std::string name = newGoalGroupTF->text().toStdString();
    yearsplannings_v6* s = season();
    if (name.empty() || !s) return;
    if (goalsPUB->count() == 1 && goalsPUB->itemText(0) == placeholder && selectedGoal == -1)
        goalsPUB->clear();
    const int index = planning::addGoalGroup(*s, name);
    if (index < 0) return;
    goalsPUB->addItem(QString::fromStdString(name));
    newGoalGroupTF->clear();
    selectedGoal = goalsPUB->count() - 1;
    goalsPUB->setCurrentIndex(selectedGoal);
    loadGoalRows();
    showNewGoalGroupB->setChecked(true);
    showPanel(false);
}

std::unique_ptr<QMenu> planningGoalsVC::goalGroupMenu() {
    if (selectedGoal < 0 || goalsPUB->count() == 0) return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    QAction* remove = menu->addAction(QStringLiteral("Delete ") + goalsPUB->currentText());
    remove->setObjectName(QStringLiteral("deleteGoalGroup"));
    connect(remove, &QAction::triggered, this, [this] { deleteGoalGroup(); });
    return menu;
}

void planningGoalsVC::deleteGoalGroup() {
    yearsplannings_v6* s = season();
    if (!s || selectedGoal < 0 || !planning::deleteGoalGroup(*s, selectedGoal)) return;
    goalsPUB->removeItem(selectedGoal);
    if (goalsPUB->count() == 0) {
        goalsPUB->addItem(placeholder);
        selectedGoal = -1;
        goalsStatusButtons.clear();
        goalsTextViewTitles.clear();
        goalsTextViewDescriptions.clear();
        goalsTableView->setRowCount(0);
        reloadTable();
        return;
    }
    selectedGoal = goalsPUB->currentIndex();
    loadGoalRows();
}

}  // namespace gt
