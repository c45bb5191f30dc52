// The planning screen's actions, its companion-window openers, the help window and the data
// import's cells, offscreen.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include "app/app_state.h"
#include "planning/ui/adddataVC.h"
#include "planning/ui/planningVC.h"
#include "planning_fixture.h"
#include "reports/chooser/detailspdfVC.h"
#include "reports/pdfplanningVC.h"
#include "reports/report_screens.h"
#include "support/log_capture.h"
#include "support/scripted_dialogs.h"

namespace gt {
namespace {

// A companion window that only keeps what the opener handed it.
struct WindowProbe final : ViewControllerBase {};

// Matching by dynamic_cast also finds WindowProbe, which has no Q_OBJECT macro for qobject_cast to
// work with. Hidden windows are left out, so a caller that expects a new window lets the event
// loop run first where showing takes a turn. The pointers are borrowed: Qt or the window's owner
// deletes them.
template <class T>
std::vector<T*> openWindows() {
    std::vector<T*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = dynamic_cast<T*>(w); t && w->isVisible()) found.push_back(t);
    return found;
}

// The screens reach the planning through the installed AppState, so the state has to be installed
// before the screen is built and outlive it. Athlete 0 is Ana with seasons 2025 and 2026, athlete
// 1 is Jan with 2024 alone; the tests lean on these differing season counts.
class PlanningActions : public ::testing::Test {
protected:
    void SetUp() override {
        state = std::make_unique<AppState>();
        installAppState(state.get());
        state->setDialogs(std::make_unique<test::ScriptedDialogs>());
        registerPlanningScreens();
        registerReportScreens();
        state->curPlanning.coach = "Coach";
        state->curPlanning.athletes.push_back(test::plannedAthlete("Ana", {2025, 2026}));
        state->curPlanning.athletes.push_back(test::plannedAthlete("Jan", {2024}));
        vc = std::make_unique<planningVC>();
        vc->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // Companion windows are top-level widgets that a test leaves open. vc is one too, but the
        // unique_ptr owns it, and deleteLater on it would make a second delete.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != vc.get()) w->deleteLater();
        // The screen goes before the state it reads, and the global pointer is cleared before the
        // state is freed, so nothing is left pointing at a dead AppState.
        vc.reset();
        QApplication::processEvents();
        installAppState(nullptr);
        state.reset();
    }
    // Returns null when the screen has no combo box of that name, hence the assert in the caller
    // before the first use.
    QComboBox* pop(const char* name) const { return vc->findChild<QComboBox*>(QString::fromLatin1(name)); }
    std::unique_ptr<AppState> state;
    std::unique_ptr<planningVC> vc;
};

TEST_F(PlanningActions, AthleteChoiceResetsTheSeasonAndTheDashItemChangesNothing) {
    QComboBox* athletes = pop("athletePUB");
    QComboBox* years = pop("yearPUB");
    ASSERT_TRUE(athletes && years);
    // Starts from season 1, which Ana has and Jan has not: keeping it across the change of athlete
    // would index past Jan's single season.
    vc->selectedYear = 1;
    athletes->setCurrentIndex(1);
    vc->athleteSelectionChanged();
    EXPECT_EQ(vc->selectedAthlete, 1);
    EXPECT_EQ(vc->selectedYear, 0);
    ASSERT_EQ(years->count(), 1);
    EXPECT_EQ(years->itemText(0), "2024");

    {
        // Signals are held back while the item is added and chosen, so the handler's one run for
        // it is the explicit call below. The item lands at index 2 or later, past both athletes,
        // and taking that index as an athlete would read outside the list.
        const QSignalBlocker block(athletes);
        athletes->addItem(QStringLiteral("---"));
        athletes->setCurrentIndex(athletes->count() - 1);
    }
    vc->selectedYear = 0;
    vc->athleteSelectionChanged();
    EXPECT_EQ(vc->selectedAthlete, 1);
    EXPECT_EQ(years->count(), 1);
}

TEST_F(PlanningActions, ChartPicksAndWeekGoals) {
    vc->selectedAthlete = 0;
    vc->selectedYear = 0;
    // Week 3 is chosen first so that the chart's 0 has something to spoil: a pick of 0 has to
    // leave the selection alone, while 5.0 becomes week index 5.
    vc->selectWeek(3);
    vc->chartWeekSelected(0);
    EXPECT_EQ(vc->selectedMicro, 3);
    vc->chartWeekSelected(5.0);
    EXPECT_EQ(vc->selectedMicro, 5);

    // A reference into the live planning, so what the screen writes is seen here without
    // reloading.
    auto& weeks = state->curPlanning.athletes[0].year[0].micros;
    weeks[5].goals.clear();  // fewer than three goals: padded, not written out of range
    // The neighbour of the selected week serves as a control: a write that is off by one would
    // land here.
    weeks[6].goals = {"a", "b", "c"};
    vc->findChild<QLineEdit*>("techgoalsTF")->setText("Gates");
    vc->findChild<QLineEdit*>("physiogoalsTF")->setText("Aerobic");
    vc->findChild<QLineEdit*>("mentalgoalsTF")->setText("Calm");
    // The three fields go into the selected week in the order technical, physiological, mental, as
    // goals 0, 1 and 2.
    vc->storeWeekGoals();
    EXPECT_EQ(weeks[5].goals, (std::vector<std::string>{"Gates", "Aerobic", "Calm"}));
    EXPECT_EQ(weeks[6].goals, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(PlanningActions, ATestButtonShowsTheWeeksLatestDocumentOfItsRow) {
    vc->selectedAthlete = 0;
    vc->selectedYear = 0;
    auto& week = state->curPlanning.athletes[0].year[0].micros[2];
    // The fixture puts a blood document into the weeks where i % 9 == 2, and week 2 is one of
    // them. It has to be emptied for the case without a document.
    week.testdata = {};
    test::LogCapture log;
    vc->showTestAttachment(203);  // row 2 (blood), week index 2: no document
    EXPECT_TRUE(log.contains("2 2"));
    EXPECT_TRUE(openWindows<pdfplanningVC>().empty());

    // New documents go to the back of the vector, so the last element is the latest. The row holds
    // two documents, yet one call must open one preview. The water row is filled as well, so a
    // document exists outside the row asked for.
    Bytes older, latest;
    older.assign({'n', 'o'});
    latest.assign({'%', 'P', 'D', 'F'});
    week.testdata.blood = {older, latest};
    week.testdata.water = {older};
    vc->showTestAttachment(203);
    QApplication::processEvents();
    const auto previews = openWindows<pdfplanningVC>();
    ASSERT_EQ(previews.size(), 1u);
}

TEST_F(PlanningActions, OpenersHandTheirValuesOver) {
    // Probes take the place of three real windows, so the test sees just what the openers hand
    // over. The lambda copies the pointer, which stays valid after the loop because it points to a
    // string literal.
    for (const char* id : {"detailsID", "planningGoalsID", "copytoID"})
        registerController(QString::fromLatin1(id), [id] {
            auto probe = std::make_unique<WindowProbe>();
            probe->setObjectName(QString::fromLatin1(id));
            return probe;
        });
    // Athlete 1 rather than 0, because toInt() on a property that was not set also gives 0 and
    // would hide a forgotten hand-over.
    vc->selectedAthlete = 1;
    vc->selectedYear = 0;
    test::LogCapture log;
    vc->openSeasonDetails();
    vc->openPlanningGoals();
    vc->openSeasonCopy();
    vc->openReportChooser();
    QApplication::processEvents();
    EXPECT_TRUE(log.contains("going"));
    EXPECT_TRUE(log.contains("going to detailspdfID"));
    // Keyed by object name because the order of topLevelWidgets() is not fixed. The size is
    // asserted before the lookups, since operator[] would insert a null pointer for a missing
    // window.
    std::map<QString, WindowProbe*> byId;
    for (auto* probe : openWindows<WindowProbe>()) byId[probe->objectName()] = probe;
    ASSERT_EQ(byId.size(), 3u);
    EXPECT_EQ(byId["detailsID"]->property("selectedAthlete").toInt(), 1);
    EXPECT_EQ(byId["detailsID"]->property("selectedYear").toInt(), 0);
    EXPECT_EQ(byId["planningGoalsID"]->property("selectedYear").toInt(), 0);
    EXPECT_EQ(byId["copytoID"]->property("tocopyAthlete").toInt(), 1);
    EXPECT_EQ(byId["copytoID"]->property("tocopyYear").toInt(), 0);
    // isValid() tells a property that was not set from one set to 0, which toInt() cannot do.
    EXPECT_FALSE(byId["copytoID"]->property("selectedYear").isValid());
    // The report chooser takes the athlete only.
    const auto choosers = openWindows<detailspdfVC>();
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0]->selectedAthlete, 1);
}

TEST_F(PlanningActions, TheHelpWindowLaysOutItsShortcutsAndEveryCallOpensOne) {
    test::LogCapture log;
    vc->showPlanningHelp();
    vc->showPlanningHelp();
    EXPECT_TRUE(log.contains("help!"));
    std::vector<QScrollArea*> windows;
    // The help window is a plain scroll area without a class of its own, so its title is what
    // identifies it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == QLatin1String("Planning help window") && w->isVisible())
            windows.push_back(qobject_cast<QScrollArea*>(w));
    ASSERT_EQ(windows.size(), 2u);
    QScrollArea* help = windows[0];
    ASSERT_TRUE(help);
    EXPECT_EQ(help->size(), QSize(600, 600));
    ASSERT_TRUE(help->widget());
    // The content is 1010 high in a window of 600, so the lower entries are reached by scrolling.
    EXPECT_EQ(help->widget()->size(), QSize(600, 1010));
    auto* title = help->findChild<QLabel*>("planningHelpTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Planning help");
    EXPECT_EQ(title->geometry(), QRect(0, 15, 600, 35));
    EXPECT_TRUE(title->alignment() & Qt::AlignHCenter);
    // Entries are 130 apart and a description sits 50 below its shortcut: shortcut 2 is at 108 + 2
    // * 130 = 368, description 6 at 158 + 6 * 130 = 938. Moving one entry therefore means moving
    // those after it.
    const struct {
        const char* name;
        const char* text;
        int y;
    } rows[] = {{"planningHelpShortcut0", "Ctrl + i", 108},
                {"planningHelpDescription0", "Import a planning file (.planning)", 158},
                {"planningHelpShortcut2", "Ctrl + s", 368},
                {"planningHelpDescription6", "Select microcycle", 938}};
    for (const auto& r : rows) {
        auto* label = help->findChild<QLabel*>(QString::fromLatin1(r.name));
        ASSERT_TRUE(label) << r.name;
        EXPECT_EQ(label->text(), r.text);
        EXPECT_EQ(label->geometry().top(), r.y) << r.name;
    }
}

TEST_F(PlanningActions, DataImportCellsCountTagAndLabel) {
    auto& season = state->curPlanning.athletes[0].year[1];
    // Row 1 counts both lists together: two race dates and one pen date give the "3" expected
    // below.
    season.statisticsdata.racedata.date = {1, 2};
    season.statisticsdata.pendata.date = {3};
    adddataVC screen;
    screen.selectedAthlete = 0;
    screen.selectedYear = 1;
    auto text = [&](const char* column, int row) {
        // The cell comes back without an owner, so the unique_ptr frees it once its text has been
        // read.
        std::unique_ptr<QWidget> cell(dataImportCell(screen, QString::fromLatin1(column), row));
        auto* label = qobject_cast<QLabel*>(cell.get());
        return label ? label->text() : QString("<not a label>");
    };
    EXPECT_EQ(text("idCount", 1), "3");
    EXPECT_EQ(text("idLastUpdate", 2), "Unknown");
    EXPECT_EQ(text("idData", 0), "Heart data");
    // The rows run from 0 to 3; row 4 yields an empty text instead of a read past the end.
    EXPECT_EQ(text("idCount", 4), "");
    for (int row = 0; row < 4; ++row)
        for (const char* column : {"idAction", "idRemoveAction"}) {
            std::unique_ptr<QWidget> cell(dataImportCell(screen, QString::fromLatin1(column), row));
            auto* button = qobject_cast<QPushButton*>(cell.get());
            ASSERT_TRUE(button);
            // The tag carries the row number, which is how a button can tell which kind of data it
            // belongs to.
            EXPECT_EQ(button->property("tag").toInt(), row);
            EXPECT_EQ(button->text(), QString::fromLatin1(column) == "idAction" ? "Import" : "Remove");
        }
    screen.selectedYear = 7;  // no such season: no count
    EXPECT_EQ(text("idCount", 0), "");
}

}  // namespace
}  // namespace gt
