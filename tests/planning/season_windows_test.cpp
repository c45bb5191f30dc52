// The season copy and planning export windows, offscreen with scripted dialogs.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <QChart>
#include "app/app_state.h"
#include "planning/planning_files.h"
#include "planning/season_builder.h"
#include "planning/season_tools/copyyearVC.h"
#include "planning/season_tools/exportPlanningVC.h"
#include "planning/season_tools/plangraphVC.h"
#include "planning/ui/planningVC.h"
#include "planning/week/week_sessions.h"
#include "planning_fixture.h"
#include "platform/charts/chart_render.h"
#include "records/coding/coding.h"
#include "support/log_capture.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace gt {
namespace {

// Each test starts from the same four athletes, and the tests address them by position: 0 is Ana
// with 2025 and 2026, 1 is Jan with 2024, 2 is a second Ana with 2023, 3 is Cleo without seasons.
// The shared name and the empty season list are there on purpose, since the export goes by name
// and the copy has to cope with nothing to choose.
class SeasonWindows : public test::TempDirTest {
protected:
    void SetUp() override {
        dialogs = test::installScriptedState(state);
        registerPlanningScreens();
        state->curPlanning.coach = "Marta Ruiz";
        state->curPlanning.athletes.push_back(test::plannedAthlete("Ana", {2025, 2026}));
        state->curPlanning.athletes.push_back(test::plannedAthlete("Jan", {2024}));
        state->curPlanning.athletes.push_back(test::plannedAthlete("Ana", {2023}));
        state->curPlanning.athletes.push_back(test::plannedAthlete("Cleo", {}));
        state->curPlanning.favintses.resize(2);
    }
    // The global app state is uninstalled before the fixture destroys the object, so the installed
    // pointer does not outlive it. The windows are queued for deletion first, because show() gave
    // up their ownership.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) w->deleteLater();
        QApplication::processEvents();
        installAppState(nullptr);
        state.reset();
    }
    // Releases the window from its unique_ptr, so the returned pointer is not the test's to
    // delete; TearDown takes care of it as a top-level widget. Events are processed here so that
    // the window is up before a test reads its children.
    template <class T>
    T* show(std::unique_ptr<T> window) {
        T* w = window.release();
        w->presentInNewWindow();
        QApplication::processEvents();
        return w;
    }
    // Both arguments are positions in the lists, not a year number: copyWindow(0, 1) has Ana's
    // 2026 as its target. They are set before the window is presented, and its labels show that
    // target from the start.
    copyyearVC* copyWindow(int athlete, int season) {
        auto w = std::make_unique<copyyearVC>();
        w->tocopyAthlete = athlete;
        w->tocopyYear = season;
        return show(std::move(w));
    }
    exportPlanningVC* exportWindow(int athlete) {
        auto w = std::make_unique<exportPlanningVC>();
        w->selectedAthlete = athlete;
        return show(std::move(w));
    }
    // The whole planning as one string, so comparing two of them catches a change in whichever
    // encoded field it happens.
    std::string encoded() const { return *encodeDocument(state->curPlanning); }
    std::unique_ptr<AppState> state;
    test::ScriptedDialogs* dialogs = nullptr;
};

TEST_F(SeasonWindows, SeasonCopyFromAnotherAthleteAndCancel) {
    copyyearVC* w = copyWindow(0, 1);
    auto* names = w->findChild<QComboBox*>("copynamePUB");
    auto* years = w->findChild<QComboBox*>("copyyearPUB");
    ASSERT_TRUE(names && years);
    // One entry per athlete, not per name: both Anas are listed.
    EXPECT_EQ(names->count(), 4);
    EXPECT_EQ(years->count(), 2);
    EXPECT_EQ(w->findChild<QLabel*>("tocopynameL")->text(), "Ana");
    EXPECT_EQ(w->findChild<QLabel*>("tocopyyearL")->text(), "2026");

    // A source without seasons: nothing to accept.
    names->setCurrentIndex(3);
    // The handler is called directly here, so the test does not depend on which signal a
    // programmatic index change sends.
    w->copynamePUBA();
    EXPECT_EQ(years->count(), 0);
    auto* accept = w->findChild<QPushButton*>("acceptB");
    EXPECT_FALSE(accept->isEnabled());

    // Jan's list has a single season, 2024, so the year that ends up in the target shows whether
    // the copy took the source's number along.
    names->setCurrentIndex(1);
    w->copynamePUBA();
    EXPECT_TRUE(accept->isEnabled());
    QTest::mouseClick(accept, Qt::LeftButton);
    QApplication::processEvents();
    const auto& ana = state->curPlanning.athletes[0].year;
    // The copy replaces the season at the target position and does not append: Ana still has two.
    ASSERT_EQ(ana.size(), 2u);
    EXPECT_EQ(ana[0].year, 2025);
    EXPECT_EQ(ana[1].year, 2026) << "the copy keeps the target's year number";

    const std::string before = encoded();
    copyyearVC* again = copyWindow(0, 0);
    QTest::mouseClick(again->findChild<QPushButton*>("cancelB"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(encoded(), before);
}

TEST_F(SeasonWindows, SeasonCopyMovesWeeksAndSessionsIntoTheTargetsCalendar) {
    // Seasons from October, as the group editor makes them: 2027 from Monday 5 Oct 2026, a new
    // 2028 from Monday 4 Oct 2027; week 11 of 2027 holds a session on Tuesday at 17:30.
    athletesplanning_v6 marko{};
    marko.name = "Marko";
    marko.year = {planning::newSeason(2027, QDate(2026, 10, 5)),
                  planning::newSeason(2028, QDate(2027, 10, 4))};
    // The slot's own start time is overwritten on the next line, and the date and time lists are
    // separate fields. setSessionDateLists has to run after that, or they would still describe the
    // blank slot.
    sessioninmicro_v5 session = planning::blankSlotSession(marko.year[0].micros[10].monday, 11);
    session.trainingtime = planning::secondsSince2001(QDateTime(QDate(2026, 12, 15), QTime(17, 30)));
    planning::setSessionDateLists(session);
    session.titleanddes = {"Gates", "", ""};
    marko.year[0].micros[10].sessions.push_back(session);
    state->curPlanning.athletes.push_back(marko);
    // Marko is appended behind the fixture's four athletes, so this is 4.
    const int m = static_cast<int>(state->curPlanning.athletes.size()) - 1;

    // Source and target belong to the same athlete here: position 0 is copied over position 1.
    copyyearVC* w = copyWindow(m, 1);
    auto* names = w->findChild<QComboBox*>("copynamePUB");
    auto* years = w->findChild<QComboBox*>("copyyearPUB");
    names->setCurrentIndex(m);
    w->copynamePUBA();
    // The season is chosen after copynamePUBA, because that call refills the season list for the
    // chosen athlete.
    years->setCurrentIndex(0);
    EXPECT_EQ(years->currentText(), "2027");
    QTest::mouseClick(w->findChild<QPushButton*>("acceptB"), Qt::LeftButton);
    QApplication::processEvents();

    const auto& copy = state->curPlanning.athletes[std::size_t(m)].year[1];
    EXPECT_EQ(copy.year, 2028);
    ASSERT_EQ(copy.micros.size(), 52u);
    const QDateTime week11 = planning::localDateTime(copy.micros[10].monday);
    // micros[10] begins ten weeks after the season's first Monday: 4 Oct 2027 plus 70 days is 13
    // Dec 2027.
    EXPECT_EQ(week11.date(), QDate(2027, 12, 13));
    EXPECT_EQ(week11.time(), QTime(6, 0)) << "local time kept across the summer-time change";
    ASSERT_EQ(copy.micros[10].sessions.size(), 1u);
    const auto& moved = copy.micros[10].sessions[0];
    // The two seasons start 364 days apart, exactly 52 weeks, so the session stays on a Tuesday:
    // 15 Dec 2026 becomes 14 Dec 2027, with 17:30 unchanged.
    EXPECT_EQ(planning::localDateTime(moved.trainingtime), QDateTime(QDate(2027, 12, 14), QTime(17, 30)));
    EXPECT_EQ(moved.dateinInts, (std::vector<std::int64_t>{2027, 12, 14}));
    EXPECT_EQ(moved.trainingtimeInt, (std::vector<std::int64_t>{17, 30}));
    EXPECT_EQ(moved.dayPosition, session.dayPosition);
    // The source is untouched.
    const auto& source = state->curPlanning.athletes[std::size_t(m)].year[0];
    EXPECT_EQ(source.year, 2027);
    EXPECT_EQ(planning::localDateTime(source.micros[10].monday).date(), QDate(2026, 12, 14));
    EXPECT_EQ(source.micros[10].sessions[0].dateinInts, (std::vector<std::int64_t>{2026, 12, 15}));
}

TEST_F(SeasonWindows, SeasonCopyWithATargetThatNamesNoSeasonIsOff) {
    // Cleo has no seasons, so position 0 names nothing: the label stays empty and the button is
    // off instead of the window reading past the list.
    copyyearVC* w = copyWindow(3, 0);
    EXPECT_FALSE(w->findChild<QPushButton*>("acceptB")->isEnabled());
    EXPECT_EQ(w->findChild<QLabel*>("tocopyyearL")->text(), "");
    state->curPlanning.athletes.clear();
    // With the athlete list emptied, the athlete position is out of range as well, and the window
    // must still open.
    copyyearVC* none = copyWindow(0, 0);
    EXPECT_FALSE(none->findChild<QPushButton*>("acceptB")->isEnabled());
}

TEST_F(SeasonWindows, ExportWithCtrlEOnlyBothAthletesOfTheNameAndTheTicks) {
    exportPlanningVC* w = exportWindow(2);
    auto* table = w->findChild<QTableWidget*>("exportTV");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(dialogs->savePanels.size(), 0u);

    const QString path = qdir() + "/ana.planning";
    QTest::keyClick(table, Qt::Key_E);
    // The shortcut needs Ctrl and nothing else: neither plain E nor Ctrl+Shift+E opens a save
    // panel.
    QTest::keyClick(table, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(dialogs->savePanels.empty());
    // Answers are queued before the key press, since the panel is answered while the key is being
    // handled.
    dialogs->cancelSavePanel();
    QTest::keyClick(table, Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].suggestedName, "Ana");
    EXPECT_EQ(dialogs->savePanels[0].extensions, QStringList{"planning"});
    EXPECT_FALSE(QFile::exists(path));

    // Untick Ana's 2026 (athlete 0): the export keeps 2025 and the other Ana's 2023.
    auto* athletes = w->findChild<QComboBox*>("athletePUB");
    athletes->setCurrentIndex(0);
    w->athletePUBA();
    ASSERT_EQ(table->rowCount(), 2);
    // Row 1 is the second season, 2026. The check box sits inside the cell's widget and is not the
    // cell widget itself, hence the findChild.
    table->cellWidget(1, 1)->findChild<QCheckBox*>()->setChecked(false);
    dialogs->answerSavePanel(path);
    QTest::keyClick(table, Qt::Key_E, Qt::ControlModifier);
    auto back = planning::openPlanningFile(path.toStdString());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->coach, "Marta Ruiz");
    // The export goes by name: the second Ana comes along although the table shows the seasons of
    // athlete 0, while Jan and Cleo stay out.
    ASSERT_EQ(back->athletes.size(), 2u);
    ASSERT_EQ(back->athletes[0].year.size(), 1u);
    EXPECT_EQ(back->athletes[0].year[0].year, 2025);
    EXPECT_EQ(back->athletes[1].year[0].year, 2023);
    EXPECT_EQ(back->favintses.size(), 2u);
    ASSERT_FALSE(dialogs->alerts.empty()) << "the export says where it went";
    EXPECT_EQ(dialogs->alerts.back().message,
              QStringLiteral("Planning written to \u2026/") + QFileInfo(qdir()).fileName() + "/ana.planning");
    EXPECT_EQ(dialogs->alerts.back().buttons, (QStringList{"OK", "Show file"}));
}

TEST_F(SeasonWindows, AnExportThatCannotBeWrittenSaysWhy) {
    exportPlanningVC* w = exportWindow(3);
    EXPECT_EQ(w->findChild<QTableWidget*>("exportTV")->rowCount(), 0);
    // The capture has to exist before the export runs, or the message about the file would be
    // missed.
    test::LogCapture log;
    dialogs->answerSavePanel(qdir() + "/missing/folder/x.planning");
    w->exportPlanning();
    EXPECT_TRUE(log.contains("Failed to create file"));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The planning could not be exported.");
    EXPECT_FALSE(dialogs->alerts[0].informativeText.isEmpty());

    // An athlete without seasons goes with an empty season list.
    dialogs->answerSavePanel(qdir() + "/cleo.planning");
    // The same window is used again after the failed attempt, so a failure must not leave it
    // unable to export.
    w->exportPlanning();
    auto back = planning::openPlanningFile((qdir() + "/cleo.planning").toStdString());
    ASSERT_TRUE(back);
    ASSERT_EQ(back->athletes.size(), 1u);
    EXPECT_TRUE(back->athletes[0].year.empty());
}

}  // namespace
}  // namespace gt

namespace gt {
namespace {

TEST_F(SeasonWindows, HeartChartKeepsOneSeriesOnAndRedrawsWithoutAccumulating) {
    auto* w = show(std::make_unique<plangraphVC>());
    auto* rhr = w->findChild<QCheckBox*>("rhrB");
    auto* hrv = w->findChild<QCheckBox*>("hrvB");
    ASSERT_TRUE(rhr && hrv);
    auto lines = [w] {
        int n = 0;
        // Counts line series and skips other types; the comparison adds 0 or 1.
        for (auto* series : w->canvas()->chart()->series())
            n += series->type() == QAbstractSeries::SeriesTypeLine;
        return n;
    };
    EXPECT_EQ(lines(), 1);
    QTest::mouseClick(rhr, Qt::LeftButton);  // the only one on: stays on
    EXPECT_TRUE(rhr->isChecked());
    EXPECT_EQ(lines(), 1);
    QTest::mouseClick(hrv, Qt::LeftButton);
    auto spec = w->heartChartSpec();
    // With both boxes ticked the resting heart line stays first and red, the other second and
    // green, so order and colour are both fixed.
    ASSERT_EQ(spec.lineSets.size(), 2u);
    EXPECT_EQ(spec.lineSets[0].color, QColor(Qt::red));
    EXPECT_EQ(spec.lineSets[1].color, QColor(Qt::green));
    EXPECT_EQ(spec.leftAxis.minimum, 0);
    EXPECT_EQ(spec.leftAxis.maximum, 100);
    EXPECT_EQ(lines(), 2);
    // The same click that was refused above now works, because hrvB is still ticked.
    QTest::mouseClick(rhr, Qt::LeftButton);
    spec = w->heartChartSpec();
    ASSERT_EQ(spec.lineSets.size(), 1u);
    EXPECT_EQ(spec.lineSets[0].color, QColor(Qt::green));
    // drawHeartChart has to clear what it drew before: without that, three more calls would leave
    // four lines instead of one.
    for (int i = 0; i < 3; ++i) w->drawHeartChart();
    EXPECT_EQ(lines(), 1);
}

}  // namespace
}  // namespace gt
