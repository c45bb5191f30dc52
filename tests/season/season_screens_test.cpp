/*
 * Drives the season statistics windows as a user would: it opens them by id, presses keys, clicks
 * segments and pies, and imports folders. The fixture installs an AppState with scripted dialogs,
 * so a test queues the answer to a folder panel before it calls importA and can read the alerts
 * afterwards. Planning data has to be in the state before the summary window opens, while the
 * other three windows get their data from legacy files in a temporary directory. Some steps set a
 * pop-up in code and then call the handler by hand, since both are needed for the page to change.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "app/view_controller.h"
#include "platform/charts/pie_chart.h"
#include "season/ui/detailsVC.h"
#include "season/ui/penaltiesracesVC.h"
#include "season/ui/penaltiesyearVC.h"
#include "season/ui/percentageyearVC.h"
#include "season/ui/season_ui_kit.h"
#include "season_fixtures.h"
#include "season_summary_fixtures.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace gt::season {
namespace {

using namespace gt::test;

// Holds one open window at a time. The pointer that open() returns belongs to the fixture and is
// valid until the next open() or the end of the test.
class SeasonScreens : public TempDirTest {
protected:
    void SetUp() override {
        dialogs = installScriptedState(state);
        // The windows are created by id, so they must be registered before the first open(). With
        // animations off, the charts have their final state at once.
        registerSeasonScreens();
        SeasonChartView::setAnimationsEnabled(false);
        charts::PieChartView::setAnimationsEnabled(false);
    }
    // The window goes first, while the state it works with still exists.
    void TearDown() override { screen.reset(); }

    // Creates the window for an id and runs the given step before show(), so that values set there
    // are in place when the view loads. The static_cast is not checked at run time: T must be the
    // class registered under that id.
    template <class T>
    T* open(const char* id, const std::function<void(T*)>& before = {}) {
        auto made = instantiateController(QString::fromLatin1(id));
        EXPECT_NE(made, nullptr);
        T* vc = static_cast<T*>(made.get());
        if (before) before(vc);
        screen = std::move(made);
        screen->show();
        QApplication::processEvents();
        return vc;
    }

    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<ViewControllerBase> screen;
};

// Bars are drawn one area each.
int barSeriesCount(QChart* chart) {
    int n = 0;
    // qobject_cast gives null for a series of another type, so lines in the same chart are not
    // counted.
    for (auto* s : chart->series())
        if (qobject_cast<QAreaSeries*>(s)) ++n;
    return n;
}

// Gives three athletes two seasons each, 2025 at index 0 and 2024 at index 1, but puts data only
// into Cid's 2024. A window that ignored the requested positions and opened at the first entry
// would therefore show no data.
planningdatac_v6 planning() {
    planningdatac_v6 p;
    p.athletes.resize(3);
    const char* names[] = {"Ana", "Ben", "Cid"};
    for (int a = 0; a < 3; ++a) {
        p.athletes[std::size_t(a)].name = names[a];
        p.athletes[std::size_t(a)].year.resize(2);
        p.athletes[std::size_t(a)].year[0].year = 2025;
        p.athletes[std::size_t(a)].year[1].year = 2024;
    }
    yearsplannings_v6& s = p.athletes[2].year[1];
    // The assignment replaces the whole season, including its year, so 2024 has to be set again
    // afterwards.
    s = penaltySeason();
    s.year = 2024;
    s.micros = {week(0, {10, 5, 3, 2}, {session("Loops", 2)}), week(7, {10, 5, 5, 0})};
    s.statisticsdata.racedata.event = {"Cup", "Cup"};
    s.statisticsdata.racedata.location = {"Tacen", "Tacen"};
    s.statisticsdata.racedata.pos = {3, 5};
    s.statisticsdata.racedata.time = {90, 91};
    s.statisticsdata.racedata.timePen = {0, 2};
    s.statisticsdata.racedata.bestTime = {89, 89};
    s.statisticsdata.racedata.bestTimePen = {0, 0};
    return p;
}

TEST_F(SeasonScreens, SummaryOpensAtTheOpenersAthleteAndSeason) {
    state->curPlanning = planning();
    // As the season planning opens it: the two positions set by name before the view loads.
    auto* vc = open<detailsVC>("detailsID", [](detailsVC* d) {
        d->setProperty("selectedAthlete", 2);
        d->setProperty("selectedYear", 1);
    });
    EXPECT_EQ(vc->athletePUB->currentText(), "Cid");
    EXPECT_EQ(vc->yearPUB->currentText(), "2024");
    // Over the two weeks the first value adds up to 20 of 40, which is 50 %.
    EXPECT_DOUBLE_EQ(vc->trainingOverview1V->spec().slices[0].value, 50);
    EXPECT_TRUE(vc->overviewV->isVisible());
    EXPECT_FALSE(vc->selectionPUB->isVisible());

    // The FW slice narrows the overview: eight bars with a 4 pt border; clearing widens it again.
    emit vc->trainingOverview1V->sliceSelected(1);
    EXPECT_EQ(barSeriesCount(vc->trainingOverview2V->chart()), 8);
    EXPECT_EQ(vc->trainingOverview2V->border(), QColor(145, 230, 255));
    EXPECT_EQ(vc->trainingOverview3V->border(), QColor(145, 230, 255));
    emit vc->trainingOverview1V->nothingSelected();
    EXPECT_EQ(barSeriesCount(vc->trainingOverview2V->chart()), 0);
    // With the selection cleared, the border is gone as well as the bars.
    EXPECT_FALSE(vc->trainingOverview2V->border());

    // The keys: T swaps the monthly charts, A redraws the probability chart on its hidden page.
    QTest::keyClick(vc, Qt::Key_T);
    EXPECT_EQ(vc->testInt, 2);
    EXPECT_TRUE(vc->trainingOverview4V->isVisible());
    QTest::keyClick(vc, Qt::Key_T);
    EXPECT_EQ(vc->testInt, 1);
    // A redraw puts a new chart into the view, so the key is checked by comparing pointers. The
    // old pointer is not followed afterwards.
    QChart* before = vc->racesOverview2V->chart();
    QTest::keyClick(vc, Qt::Key_A);
    EXPECT_NE(vc->racesOverview2V->chart(), before);
    // Nothing is checked after this key; it only has to be handled without a failure.
    QTest::keyClick(vc, Qt::Key_I);
}

TEST_F(SeasonScreens, PenaltyPageSubSelectionAndDrillDownThroughThePies) {
    state->curPlanning = planning();
    // Here the positions are set through the members; the test above sets the same two through
    // properties.
    auto* vc = open<detailsVC>("detailsID", [](detailsVC* d) {
        d->selectedAthlete = 2;
        d->selectedYear = 1;
    });
    vc->mainselectionPUB->setCurrentText("Penalty statistics");
    vc->showMainSelection();
    EXPECT_TRUE(vc->racesOverviewV->isVisible());
    ASSERT_EQ(vc->selectionPUB->count(), 2);
    EXPECT_EQ(vc->selectionPUB->itemText(0), "Races");
    // The second entry switches the page from races to training, and the phase buttons take
    // training names such as Technique and Full runs. Going back must restore Semifinals and the
    // rest.
    vc->selectionPUB->setCurrentIndex(1);
    vc->applySubSelection();
    EXPECT_EQ(vc->roH1B->text(), "Technique");
    EXPECT_EQ(vc->roFLB->text(), "Full runs");
    vc->selectionPUB->setCurrentIndex(0);
    vc->applySubSelection();
    EXPECT_EQ(vc->roSFB->text(), "Semifinals");

    const auto& rates = vc->racesOverview1V->spec().slices;
    // The ASSERT guards the index 1 used below and the signal, which refers to the slice by its
    // index.
    ASSERT_EQ(rates.size(), 3u);
    EXPECT_EQ(rates[1].label, "2 Rate");
    emit vc->racesOverview1V->sliceSelected(1);
    // The stored mode is not the slice index: slice 1, "2 Rate", sets pen to 2, and slice 1 of the
    // kinds sets kind to 3.
    EXPECT_EQ(vc->drill.modes.pen, 2);
    const auto& kinds = vc->racesOverview5V->spec().slices;
    ASSERT_EQ(kinds.size(), 2u);
    emit vc->racesOverview5V->sliceSelected(1);  // "Paddle"
    EXPECT_EQ(vc->drill.modes.kind, 3);
    emit vc->racesOverview3V->sliceSelected(1);  // "Downs"
    EXPECT_EQ(vc->drill.modes.gate, 1);
    // Clearing the first pie resets the drill-down from the top, so the pie of kinds that depended
    // on it becomes empty.
    emit vc->racesOverview1V->nothingSelected();
    EXPECT_EQ(vc->drill.modes.pen, 0);
    EXPECT_TRUE(vc->racesOverview5V->spec().slices.empty());

    vc->mainselectionPUB->setCurrentText("Race data");
    vc->showMainSelection();
    // The two races of Cup in Tacen share one row, with the mean position (3 + 5) / 2 = 4.0.
    ASSERT_EQ(vc->mainRacesOverviewTV->rowCount(), 1);
    EXPECT_EQ(vc->mainRacesOverviewTV->item(0, 3)->text(), "4.0");
    vc->mainselectionPUB->setCurrentText("Heart data");
    vc->showMainSelection();
    EXPECT_EQ(vc->selectionPUB->itemText(0), "Resting HR");
    EXPECT_TRUE(vc->mainRacesOverviewV->isVisible());
}

// The planning is left empty, so there is no athlete or season to select, and the window has to
// open without using an index.
TEST_F(SeasonScreens, SummaryWithoutAthletesDrawsNothing) {
    auto* vc = open<detailsVC>("detailsID");
    EXPECT_EQ(vc->athletePUB->count(), 0);
    EXPECT_EQ(vc->yearPUB->count(), 0);
    EXPECT_TRUE(vc->trainingOverview1V->spec().slices.empty());
}

void writeRace(const std::filesystem::path& p, GkwSpec spec) {
    writeFile(p, gkwBytes(spec));
}

TEST_F(SeasonScreens, RacePenaltiesImportThroughTheFolderPanel) {
    GkwSpec a;
    a.pens[0] = {2, 0};
    a.pens[2] = {50, 0};
    // The first athlete has times in three sections and zeros after that, which gives the three
    // splits expected below.
    for (int k = 0; k < 3; ++k) a.times[k] = {40, 41};
    writeRace(file("season/h1.gkw"), a);
    GkwSpec broken;
    broken.cutTo = 12;
    writeRace(file("season/sub/broken.gkw"), broken);
    // The upper-case extension is not matched and broken.gkw cannot be read, so one record of
    // three files remains.
    writeRace(file("season/sub/CAPS.GKW"), a);
    auto* vc = open<penaltiesracesVC>("penaltiesraces");
    EXPECT_FALSE(vc->phaseSC->isVisible());
    // A cancelled panel must leave the data as it was.
    dialogs->cancelOpenPanel();
    vc->importA();
    EXPECT_TRUE(vc->alldata().empty());
    dialogs->answerOpenPanel({QString::fromStdString((dir() / "season").string())});
    vc->importA();
    ASSERT_FALSE(dialogs->openPanels.empty());
    // The window must ask for a folder and not for files.
    EXPECT_TRUE(dialogs->openPanels.back().chooseDirectories);
    EXPECT_FALSE(dialogs->openPanels.back().chooseFiles);
    ASSERT_EQ(vc->alldata().size(), 1u);
    EXPECT_EQ(vc->totalsplits(), 3);
    EXPECT_EQ(vc->athletesCB->count(), 2);
    // The same folder again reads nothing twice.
    dialogs->answerOpenPanel({QString::fromStdString((dir() / "season").string())});
    // The file imported before is recognised, so the record count stays at one.
    vc->importA();
    EXPECT_EQ(vc->alldata().size(), 1u);

    vc->athletesCB->setEditText("");
    vc->updateStatistics();
    // An empty name takes in both athletes: 2 penalties over 2 x 20 gates give 95 %.
    EXPECT_EQ(vc->cleanrateL->text(), "Clean rate: 95.0 %");
    // The only race is an H1 run, so without H1 no gates are left and the rate is a dash.
    vc->h1CB->setChecked(false);
    vc->computeAthleteStatistics();
    EXPECT_EQ(vc->cleanrateL->text(), "Clean rate: -");
    // The second segment switches to events, where the phase is chosen by a segmented control in
    // place of the boxes.
    vc->dataSC->clickSegment(1);
    EXPECT_TRUE(vc->phaseSC->isVisible());
    EXPECT_FALSE(vc->h1CB->isVisible());
    EXPECT_EQ(vc->athletesCB->count(), 1);  // the summary row's empty event
}

// A folder import that adds nothing says why, on each of the three legacy screens: no files of
// the screen's kinds, all of them read before, or none readable; an import that adds says nothing.
TEST_F(SeasonScreens, AFolderImportThatAddsNothingSaysWhy) {
    // importA belongs to each window class and not to the common base, so every entry brings its
    // own cast.
    struct Screen {
        const char* id;
        std::function<void(ViewControllerBase*)> import;
        std::function<void()> write;  // one readable file of the screen's kinds
    };
    const std::vector<Screen> screens = {
        {"penaltiesraces", [](ViewControllerBase* vc) { static_cast<penaltiesracesVC*>(vc)->importA(); },
         [&] { writeRace(file("f/1.gkw"), GkwSpec{}); }},
        {"percentageyear", [](ViewControllerBase* vc) { static_cast<percentageyearVC*>(vc)->importA(); },
         [&] { writeRace(file("f/1.gkw"), GkwSpec{}); }},
        {"penaltiesyear", [](ViewControllerBase* vc) { static_cast<penaltiesyearVC*>(vc)->importA(); },
         [&] {
             GkpSpec p;
             p.names = {"Ana"};
             writeFile(file("f/1.gkp"), gkpBytes(p));
         }},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.id);
        // Each window starts with a folder that has no legacy file in it, whatever the round
        // before has written.
        std::filesystem::remove_all(dir() / "f");
        std::filesystem::create_directories(dir() / "f");
        writeFile(file("f/notes.txt"), "no season here");
        auto made = instantiateController(QString::fromLatin1(s.id));
        ASSERT_NE(made, nullptr);
        made->show();
        const QString folder = QString::fromStdString((dir() / "f").string());
        // Clears the alerts first, so the count afterwards comes from this one import.
        const auto importOnce = [&] {
            dialogs->alerts.clear();
            dialogs->answerOpenPanel({folder});
            s.import(made.get());
        };
        importOnce();
        ASSERT_EQ(dialogs->alerts.size(), 1u) << "a folder without legacy files";
        EXPECT_EQ(dialogs->alerts[0].message, "Nothing imported");
        EXPECT_TRUE(dialogs->alerts[0].informativeText.contains(folder))
            << dialogs->alerts[0].informativeText.toStdString();

        // One broken file for each kind: the race windows look for .gkw and the season penalties
        // for .gkp and .gke. Each window therefore finds exactly one candidate, as the text "None
        // of the 1" requires, and notes.txt is not counted.
        writeFile(file("f/broken.gkw"), "not an archive");
        writeFile(file("f/broken.gkp"), "not an archive");
        importOnce();
        ASSERT_EQ(dialogs->alerts.size(), 1u) << "only unreadable files";
        EXPECT_TRUE(dialogs->alerts[0].informativeText.startsWith("None of the 1 "))
            << dialogs->alerts[0].informativeText.toStdString();

        // The broken files are still in the folder; one readable file is enough for the import to
        // stay silent.
        s.write();
        importOnce();
        EXPECT_TRUE(dialogs->alerts.empty()) << "a readable file was added";
        // Nothing in the folder has changed since, so the reason is now that the files were
        // imported before.
        importOnce();
        ASSERT_EQ(dialogs->alerts.size(), 1u) << "the same folder again";
        EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("imported already"))
            << dialogs->alerts[0].informativeText.toStdString();
    }
}

TEST_F(SeasonScreens, SeasonPenaltiesImportAndChart) {
    GkpSpec p;
    p.names = {"Ana"};
    p.type = "Loops";
    writeFile(file("t/a.gkp"), gkpBytes(p));
    GkeSpec e;
    e.names = {"Ana", "Ben"};
    e.pens = {52, 4};
    e.gates = {40};
    e.date = 700100000;
    // The hidden folder is searched too, and both kinds, .gkp and .gke, end up in the same list.
    writeFile(file("t/.hidden/b.gke"), gkeBytes(e));
    auto* vc = open<penaltiesyearVC>("penaltiesyear");
    dialogs->answerOpenPanel({QString::fromStdString((dir() / "t").string())});
    vc->importA();
    ASSERT_EQ(vc->alldata().size(), 2u);
    // Ana is in both files and appears once, next to Ben.
    EXPECT_EQ(vc->athleteCB->count(), 2);
    vc->athleteCB->setEditText("Ana");
    vc->athleteCBA();
    ASSERT_FALSE(vc->tables().toshow.empty());
    EXPECT_EQ(vc->chartView->chart()->title(), "Penalty analysis");
    // The selector names the view drawn: months after an athlete is chosen, then each one clicked.
    EXPECT_EQ(vc->chartSC->selectedSegment(), 1);
    EXPECT_EQ(vc->shownMode(), "Months");
    vc->chartSC->clickSegment(2);
    EXPECT_EQ(vc->shownMode(), "Places");
    vc->chartSC->clickSegment(0);
    EXPECT_EQ(vc->shownMode(), "Year");
    // Typing a name with an I in it belongs to the field.
    vc->athleteCB->lineEdit()->setFocus();
    const auto before = vc->tables().toshow.size();
    vc->fullrunsB->setChecked(false);
    QTest::keyClicks(vc->athleteCB->lineEdit(), "Ian");
    EXPECT_EQ(vc->tables().toshow.size(), before);
}

TEST_F(SeasonScreens, SeasonPercentagesKeepTwoRacesOfOneEventApart) {
    GkwSpec tacen;
    tacen.event = "World Cup";
    tacen.times[0] = {48, 50};
    writeRace(file("wc/1.gkw"), tacen);
    // The second race differs in place and times but has the same event, phase and category, so
    // the place alone keeps the two rows apart.
    GkwSpec pau = tacen;
    pau.place = "Pau";
    pau.times[0] = {52, 50};
    writeRace(file("wc/2.gkw"), pau);
    auto* vc = open<percentageyearVC>("percentageyear");
    dialogs->answerOpenPanel({QString::fromStdString((dir() / "wc").string())});
    vc->importA();
    vc->athletenameCB->setEditText("Ana");
    vc->renewchart();
    ASSERT_EQ(vc->toplotTV->rowCount(), 2);
    QStringList races{vc->toplotTV->item(0, 0)->text(), vc->toplotTV->item(1, 0)->text()};
    // Sorted because the order of the rows is not what is tested; the Pau row is looked up below
    // for the same reason.
    races.sort();
    EXPECT_EQ(races, (QStringList{"World Cup, Pau", "World Cup, Tacen"}));
    // One race unticked leaves the other's percentage alone.
    const int pauRow = vc->toplotTV->item(0, 0)->text().endsWith("Pau") ? 0 : 1;
    // Box and row share their index. Without Pau, where Ana was 52/50 = 4 % behind, only her 0 %
    // from Tacen remains.
    vc->checkbuttons[std::size_t(pauRow)]->setChecked(false);
    ASSERT_FALSE(vc->toplot().empty());
    EXPECT_NEAR(vc->toplot()[0], 0.0, 1e-9) << "Ana was fastest in Tacen";
}

TEST_F(SeasonScreens, SeasonPercentagesTableAndChart) {
    GkwSpec h1;
    h1.athletes = {"Ana", "Ben"};
    h1.times[0] = {48, 50};
    h1.times[1] = {30, 31};
    h1.positions = std::vector<std::int64_t>{1, 2};
    writeRace(file("p/1.gkw"), h1);
    // Event and place are the same as in the first file, so H1 and H2 share one table row and the
    // position comes from H2.
    GkwSpec h2 = h1;
    h2.phase = "H2";
    h2.times[0] = {50, 48};
    writeRace(file("p/2.gkw"), h2);
    auto* vc = open<percentageyearVC>("percentageyear");
    dialogs->answerOpenPanel({QString::fromStdString((dir() / "p").string())});
    vc->importA();
    EXPECT_EQ(vc->athletenameCB->count(), 2);
    EXPECT_EQ(vc->totalsplits(), 2);
    // The name the pop-up shows after the import has its races and chart at once.
    EXPECT_EQ(vc->athletenameCB->currentText(), "Ana");
    ASSERT_EQ(vc->toplotTV->rowCount(), 1);
    // Position 1 in the H2 run of K1M is shown as 1 + 30 = 31.
    EXPECT_EQ(vc->toplotTV->item(0, 2)->text(), "31");
    EXPECT_EQ(vc->toplot().size(), 2u);
    vc->athletenameCB->setEditText("Ben");
    vc->renewchart();
    ASSERT_EQ(vc->toplotTV->rowCount(), 1);
    EXPECT_EQ(vc->toplotTV->item(0, 2)->text(), "32");  // the H2 position 2, plus 30 in K1M
    ASSERT_EQ(vc->toplot().size(), 2u);
    // Ben was 50/48, or 4.17 %, behind in H1 and fastest in H2, so the mean over the two runs is
    // half of that.
    EXPECT_NEAR(vc->toplot()[0], (50.0 / 48 - 1) * 100 / 2, 1e-9);
    vc->checkbuttons[0]->setChecked(false);
    // With the only row unticked there is nothing to average, and the result is NaN rather than 0.
    EXPECT_TRUE(std::isnan(vc->toplot()[0]));
    // QPointer turns null when its box is deleted, which shows whether the table was rebuilt.
    QPointer<QCheckBox> first = vc->checkbuttons[0];
    vc->athletenameCB->lineEdit()->setFocus();
    QTest::keyClicks(vc->athletenameCB->lineEdit(), "I");
    // Deferred deletes wait for the event loop, which does not run here, so they are carried out
    // by hand. Otherwise a replaced box would still seem alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(vc->checkbuttons[0], first.data());
    // The same key, now with the focus on the table, has to reach the window's shortcut.
    vc->toplotTV->setFocus();
    QTest::keyClick(vc->toplotTV, Qt::Key_I);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());  // the table was reloaded
}

}  // namespace
}  // namespace gt::season
