// The season goals window, offscreen.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include "app/app_state.h"
#include "planning/season_tools/planningGoalsVC.h"
#include "planning/ui/planningVC.h"
#include "planning_fixture.h"
#include "support/scripted_dialogs.h"

namespace gt {
namespace {

// Runs the real window against an AppState that the test owns and installs globally, so what the
// window writes can be read straight from the state.
class GoalsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // With the animation off, the panel's visibility can be checked right after one round of
        // events.
        planningGoalsVC::animatePanel = false;
        state = std::make_unique<AppState>();
        installAppState(state.get());
        state->setDialogs(std::make_unique<test::ScriptedDialogs>());
        state->curPlanning.athletes.push_back(test::plannedAthlete("Ana", {2025, 2026}));
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) w->deleteLater();
        QApplication::processEvents();
        // Uninstalled before it is destroyed, so the installed pointer does not outlive the state.
        installAppState(nullptr);
        state.reset();
    }
    // Athlete and season are set before the window is presented, because what it shows depends on
    // them. The default index 1 is the second season, 2026, and matches the default of season().
    planningGoalsVC* open(int season = 1) {
        auto* w = new planningGoalsVC;
        w->selectedAthlete = 0;
        w->selectedYear = season;
        w->presentInNewWindow();
        QApplication::processEvents();
        return w;
    }
    // A reference into the planning itself, so changes made through the window show without
    // fetching it again. It stays valid only while the athlete and season lists are not resized.
    yearsplannings_v6& season(int s = 1) { return state->curPlanning.athletes[0].year[std::size_t(s)]; }
    // Found by object name; renaming the widget in the window makes this return null.
    static QComboBox* groups(planningGoalsVC* w) { return w->findChild<QComboBox*>("goalsPUB"); }
    static QTableWidget* table(planningGoalsVC* w) { return w->findChild<QTableWidget*>("goalsTableView"); }
    static void pressAdd(planningGoalsVC* w) {
        auto* add = w->findChild<QPushButton*>("addGoalB");
        // ASSERT needs a function returning void, and it leaves only this helper: the calling test
        // goes on after a failure.
        ASSERT_TRUE(add);
        QTest::mouseClick(add, Qt::LeftButton);
        QApplication::processEvents();
    }
    std::unique_ptr<AppState> state;
};

TEST_F(GoalsWindow, AnEmptySeasonAGroupAddedAndTwoGoalsWrittenBackOnFocusOut) {
    planningGoalsVC* w = open();
    ASSERT_EQ(groups(w)->count(), 1);
    EXPECT_EQ(groups(w)->itemText(0), "-");
    EXPECT_EQ(w->selectedGoal, -1);
    EXPECT_TRUE(w->findChild<QWidget*>("newGoalGroupV")->isVisible());
    // The table has one row more than there are goals: 1 with none here, 3 after two are added
    // below.
    EXPECT_EQ(table(w)->rowCount(), 1);
    // With no group chosen there is nothing to hold a goal, so the press must leave the lists
    // empty.
    pressAdd(w);
    EXPECT_TRUE(season().seasongoals.empty());
    EXPECT_FALSE(w->goalGroupMenu());  // no menu on "-"

    auto* name = w->findChild<QLineEdit*>("newGoalGroupTF");
    QTest::keyClick(name, Qt::Key_Return);  // empty name: nothing
    EXPECT_TRUE(season().seasongoalgroups.empty());
    QTest::keyClicks(name, "Technique");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(season().seasongoalgroups, std::vector<std::string>{"Technique"});
    // One new group has to extend all four lists together, since the same index is used to look up
    // a group's name, goals, descriptions and statuses.
    EXPECT_EQ(season().seasongoals.size(), 1u);
    EXPECT_EQ(season().seasonsubgoals.size(), 1u);
    EXPECT_EQ(season().seasonsubgoalsstatus.size(), 1u);
    EXPECT_EQ(name->text(), "");
    // The count stays 1 because the new group replaces the "-" placeholder instead of joining it.
    EXPECT_EQ(groups(w)->count(), 1);
    EXPECT_EQ(groups(w)->itemText(0), "Technique");
    EXPECT_EQ(w->selectedGoal, 0);
    EXPECT_FALSE(w->findChild<QWidget*>("newGoalGroupV")->isVisible());

    pressAdd(w);
    pressAdd(w);
    ASSERT_EQ(w->goalsTextViewTitles.size(), 2u);
    EXPECT_EQ(table(w)->rowCount(), 3);
    // The second goal is edited while the first stays empty, so text written back to the wrong row
    // would show.
    QTextEdit* title = w->goalsTextViewTitles[1];
    title->setFocus();
    QTest::keyClicks(title, "Clean upstreams");
    w->findChild<QLineEdit*>("newGoalGroupTF")->setFocus();
    QApplication::processEvents();
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(title, &focusOut);  // offscreen focus is not always delivered
    EXPECT_EQ(season().seasongoals[0], (std::vector<std::string>{"", "Clean upstreams"}));
    EXPECT_EQ(season().seasonsubgoals[0], (std::vector<std::string>{"", ""}));
    EXPECT_EQ(season().seasonsubgoalsstatus[0], (std::vector<std::string>{"Pending", "Pending"}));
}

TEST_F(GoalsWindow, StoredStatusesAreKeptDeletingGroupsAndReopening) {
    yearsplannings_v6& s = season();
    s.seasongoalgroups = {"A", "B", "C"};
    // The groups differ in their number of goals, so the count of status buttons tells which one
    // is on show: one for A, two for B.
    s.seasongoals = {{"a1"}, {"b1", "b2"}, {"c1"}};
    s.seasonsubgoals = {{"d"}, {"", ""}, {""}};
    s.seasonsubgoalsstatus = {{"Done"}, {"Pending", "Pending"}, {"Pending"}};
    planningGoalsVC* w = open();
    EXPECT_EQ(w->selectedGoal, 0);
    ASSERT_EQ(w->goalsStatusButtons.size(), 1u);
    EXPECT_EQ(w->goalsStatusButtons[0]->text(), "Done");
    // Saving without an edit must put "Done" back, not the default "Pending".
    w->saveGoalRows();
    EXPECT_EQ(s.seasonsubgoalsstatus[0][0], "Done");

    groups(w)->setCurrentIndex(1);
    // Changing the index in code emits no activated signal as a user's choice would, so the test
    // loads group B itself.
    w->selectGoalGroup();
    EXPECT_EQ(w->goalsStatusButtons.size(), 2u);
    auto menu = w->goalGroupMenu();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "Delete B");
    menu->actions()[0]->trigger();
    // B leaves every list at the same index, so C moves from 2 to 1 together with its goal c1.
    EXPECT_EQ(s.seasongoalgroups, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(s.seasongoals, (std::vector<std::vector<std::string>>{{"a1"}, {"c1"}}));
    EXPECT_EQ(groups(w)->count(), 2);

    // Reopened: group 0 chosen, its goals shown.
    planningGoalsVC* again = open();
    EXPECT_EQ(again->selectedGoal, 0);
    EXPECT_EQ(groups(again)->currentText(), "A");
    ASSERT_EQ(again->goalsTextViewTitles.size(), 1u);
    EXPECT_EQ(again->goalsTextViewTitles[0]->toPlainText(), "a1");

    // The first call removes A and leaves C chosen at index 0, so the second call has a group to
    // remove. After that the window is back at the "-" state.
    for (int i = 0; i < 2; ++i) again->deleteGoalGroup();
    EXPECT_TRUE(s.seasongoalgroups.empty() && s.seasongoals.empty() && s.seasonsubgoals.empty() &&
                s.seasonsubgoalsstatus.empty());
    EXPECT_EQ(groups(again)->itemText(0), "-");
    EXPECT_EQ(again->selectedGoal, -1);
    EXPECT_EQ(table(again)->rowCount(), 1);
}

TEST_F(GoalsWindow, ListsOutOfStepArePaddedAndARowGrowsWithItsText) {
    yearsplannings_v6& s = season();
    s.seasongoalgroups = {"A"};
    s.seasongoals = {{"t0", "t1"}};
    // Two goals with no descriptions and no status list at all: opening the window has to fill the
    // gaps before it can build two full rows.
    s.seasonsubgoals = {{}};
    s.seasonsubgoalsstatus = {};
    planningGoalsVC* w = open();
    ASSERT_EQ(w->goalsStatusButtons.size(), 2u);
    EXPECT_EQ(s.seasonsubgoalsstatus[0], (std::vector<std::string>{"Pending", "Pending"}));
    // Measured before the text is set, because only the growth can be tested; the height itself
    // depends on font and style.
    const int before = table(w)->rowHeight(0);
    w->goalsTextViewDescriptions[0]->setPlainText("line\nline\nline\nline\nline\nline");
    w->saveGoalRows();
    EXPECT_GT(table(w)->rowHeight(0), before);
    EXPECT_EQ(s.seasonsubgoals[0][0], "line\nline\nline\nline\nline\nline");
}

}  // namespace
}  // namespace gt
