// The season goals' groups: the panel that slides in for a new group, a group chosen, added,
// renamed from its menu or deleted.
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

// Under the group pop-up when shown, behind it when hidden.
QPoint planningGoalsVC::panelPosition(bool shown) const {
    // For a pop-up at y 10 with height 24, the shown panel lies at y 38 and the hidden one at y
    // 10. The result depends on the current layout, which is why eventFilter() asks again when the
    // pop-up moves.
    const QRect pop = goalsPUB->geometry();
    return {pop.x(), pop.y() + (shown ? pop.height() + 4 : 0)};
}

void planningGoalsVC::showPanel(bool shown) {
    // The button's on state stands for a hidden panel.
    const QPoint end = panelPosition(shown);
    // The cast relies on viewDidLoad() having given the panel an opacity effect before the first
    // call here.
    auto* effect = static_cast<QGraphicsOpacityEffect*>(newGoalGroupV->graphicsEffect());
    newGoalGroupV->resize(newGoalGroupV->sizeHint().expandedTo(QSize(320, 0)));
    newGoalGroupV->raise();
    // Shown before the animation starts, as a hidden widget would slide in unseen.
    if (shown) newGoalGroupV->show();
    // While the window itself is not visible, as during loading, the panel jumps straight to its
    // end state.
    if (!animatePanel || !isVisible()) {
        newGoalGroupV->move(end);
        effect->setOpacity(shown ? 1 : 0);
        newGoalGroupV->setVisible(shown);
        return;
    }
    auto* group = new QParallelAnimationGroup(this);
    auto* move = new QPropertyAnimation(newGoalGroupV, "pos", group);
    move->setDuration(500);
    // No start value is set, so the slide begins wherever the panel is at that moment; the fade
    // does the same with the opacity.
    move->setEndValue(end);
    auto* fade = new QPropertyAnimation(effect, "opacity", group);
    fade->setDuration(500);
    fade->setEndValue(shown ? 1.0 : 0.0);
    group->addAnimation(move);
    group->addAnimation(fade);
    // Hidden only once the slide has ended; hiding it earlier would cut the animation off.
    if (!shown) connect(group, &QAbstractAnimation::finished, newGoalGroupV, &QWidget::hide);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void planningGoalsVC::toggleNewGoalGroupPanel() {
    // clicked comes after the button has flipped, so unchecked here means the user has just asked
    // for the panel.
    if (!showNewGoalGroupB->isChecked()) {
        log("off");
        showPanel(true);
    } else {
        showPanel(false);
    }
}

void planningGoalsVC::selectGoalGroup() {
    // Both conditions are needed: a real group may also be named "-", and it must still load.
    if (goalsPUB->currentText() == placeholder && selectedGoal == -1) return;
    selectedGoal = goalsPUB->currentIndex();
    loadGoalRows();
}

void planningGoalsVC::addNewGoalGroup() {
    const std::string name = newGoalGroupTF->text().toStdString();
    yearsplannings_v6* s = season();
    if (name.empty() || !s) return;
    // The placeholder must go before the first group is added, because pop-up indexes are used as
    // group indexes. After the clear, the first group gets index 0 in both places.
    if (goalsPUB->count() == 1 && goalsPUB->itemText(0) == placeholder && selectedGoal == -1)
        goalsPUB->clear();
    const int index = planning::addGoalGroup(*s, name);
    if (index < 0) return;
    goalsPUB->addItem(QString::fromStdString(name));
    newGoalGroupTF->clear();
    selectedGoal = goalsPUB->count() - 1;
    goalsPUB->setCurrentIndex(selectedGoal);
    // setCurrentIndex() does not emit activated, so selectGoalGroup() does not run and the rows
    // are loaded here.
    loadGoalRows();
    showNewGoalGroupB->setChecked(true);
    showPanel(false);
}

// The caller owns the menu. A null result means there is no group to delete, and the caller then
// shows nothing.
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
    // The season is changed first; if that fails, the pop-up keeps its item and the two stay in
    // step.
    if (!s || selectedGoal < 0 || !planning::deleteGoalGroup(*s, selectedGoal)) return;
    goalsPUB->removeItem(selectedGoal);
    if (goalsPUB->count() == 0) {
        goalsPUB->addItem(placeholder);
        selectedGoal = -1;
        // The lists are emptied together with the table, since they hold plain pointers to widgets
        // the table deletes. reloadTable() then brings back the Add row alone.
        goalsStatusButtons.clear();
        goalsTextViewTitles.clear();
        goalsTextViewDescriptions.clear();
        goalsTableView->setRowCount(0);
        reloadTable();
        return;
    }
    // The pop-up has settled on another item after the removal; its index is the group to show
    // now.
    selectedGoal = goalsPUB->currentIndex();
    loadGoalRows();
}

}  // namespace gt
