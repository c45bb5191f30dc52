// The performance analysis screen offscreen: drops, the athlete and race lists, the sections,
// the export panel's key, and one drop target per screen.
#include "performance/performanceanalysisVC.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QThreadPool>
#include <QUrl>

#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "drag_and_drop.h"
#include "log_capture.h"
#include "platform/charts/chart_selection.h"
#include "platform/charts/pie_chart.h"
#include "race_fixture.h"
#include "records/analysis/older_layouts_fixture.h"
#include "scripted_dialogs.h"
#include "support/waits.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;

// Gives each test a temporary folder of race files, an AppState with a small ranking and a
// one-member team, and scripted dialogs whose alerts can be read back. A test opens one or more
// screens with open(), drops a path with drop(), works the combo boxes with choose(), then reads
// the screen's labels and models directly. A test that needs another team or history changes state
// before open(), so the new screen starts from it.
class PerformanceScreenTest : public TempDirTest {
protected:
    void SetUp() override {
        charts::PieChartView::setAnimationsEnabled(false);
        auto scripted = std::make_unique<ScriptedDialogs>();
        // The raw pointer is taken before the move: state owns the dialogs from then on, and the
        // tests still need to read and clear their alerts.
        dialogs = scripted.get();
        state.setDialogs(std::move(scripted));
        // Positions, categories and points run in parallel: Ana is 3rd with 850.5 in WK1 and 7th
        // with 400 in WC1. Bo has one category only.
        state.icfRankingList = {{"Ana RANKED", "ESP", {3, 7}, {"WK1", "WC1"}, {850.5f, 400}},
                                {"Bo OTHER", "FRA", {9}, {"MK1"}, {300}}};
        // Ana is in the WK1 releases 1 and 3 but not in 2, so her K1 chart has two points. Her
        // newest 850 differs from the 850.5 of the list above, so a test can tell which of the two
        // a label shows.
        state.icfRankingHistory = {{2025, 1, "WK1", {{"Ana RANKED", "ESP", 5, 800}}},
                                   {2025, 1, "WC1", {{"Ana RANKED", "ESP", 9, 300}}},
                                   {2025, 2, "WK1", {{"Bo OTHER", "FRA", 1, 999}}},
                                   {2025, 3, "WK1", {{"Ana RANKED", "ESP", 3, 850}}}};
        // Bea is on the team but in no ranking, so she is listed only once a race file with her in
        // it is loaded.
        state.myTeamList = {{"Bea New", 2001, {}, false}};
        // Only the address is handed over, so state has to outlive the screens that read it;
        // TearDown takes the pointer back.
        installAppState(&state);

        // Ana runs twice in this event, H1 and FL, so one row per race can be told from one row
        // per run.
        auto cup = raceFile("Cup", 2024,
                            {raceRun("Ana RANKED", "H1", {20, 30}, 100, 2, "WK1"),
                             raceRun("Ana RANKED", "FL", {21, 29}, 98, 0, "WK1", 2),
                             raceRun("Bea New", "FL", {19, 31}, 99, 0, "WK1", 1)});
        writeRace(file("races/2024/cup.gkx"), cup);
        writeRace(file("races/2025/euro.gkx"),
                  raceFile("Euros", 2025, {raceRun("Ana RANKED", "SF", {22, 33}, 101, 2, "WC1")}));
        // A race in a folder whose name starts with a dot: it must be found like the others when
        // the parent folder is dropped.
        writeRace(file("races/2025/.hidden/late.gkx"),
                  raceFile("Late", 2025, {raceRun("Ana RANKED", "H2", {22, 33}, 101, 0, "WK1")}));
        writeRace(file("races/2025/training.gkx"),
                  raceFile("Training", 2025, {raceRun("Tom T", "1", {5})}, "Training"));
        // JSON cut off after a key, so the file has the right extension but cannot be decoded.
        writeFile(file("races/2025/broken.gkx"), "{\"info\":");
    }
    void TearDown() override {
        // The order matters: the screens go first, then any task still running in the global pool
        // ends, and only then is the state pointer withdrawn, so neither a screen nor a task meets
        // a null state.
        screens.clear();
        QThreadPool::globalInstance()->waitForDone();
        installAppState(nullptr);
    }

    // The fixture keeps the screen until TearDown, so the returned pointer holds for the whole
    // test. Each table model gets a tester that checks its signals and indexes as rows change; in
    // Warning mode a violation is logged and does not fail the test.
    performanceanalysisVC* open() {
        screens.push_back(std::make_unique<performanceanalysisVC>());
        auto* vc = screens.back().get();
        vc->resize(1200, 800);
        vc->show();
        for (auto* model : vc->findChildren<PerformanceTableModel*>())
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::Warning));
        return vc;
    }
    // A real drag and drop over the race list.
    static bool drop(performanceanalysisVC* vc, const fs::path& path) {
        // Lives on the stack for both events, which only point to it.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path.string()))});
        QWidget* target = vc->racesTV->viewport();
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A target that refuses the drag gets no drop event, as in a real drag; the caller sees
        // false at once, without waiting.
        if (!enter.isAccepted()) return false;
        // Set up before the drop is sent, so that the signal cannot arrive unobserved.
        QSignalSpy loaded(vc, &performanceanalysisVC::racesLoaded);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        // wait() counts only signals that arrive after it starts, so this relies on the load
        // reporting back through the event loop and not inside sendEvent. False here means that no
        // load ended within hangMs.
        return loaded.wait(gt::test::hangMs);
    }
    static QStringList items(QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
        return out;
    }
    // Searches the screen's athletes vector, and callers pass the index to selectRow(), so it
    // holds only while the table shows that vector in the same order. Gives -1 for a name that is
    // not there.
    static int rowOf(performanceanalysisVC* vc, const std::string& name) {
        for (std::size_t i = 0; i < vc->athletes.size(); ++i)
            if (vc->athletes[i].athlete == name) return static_cast<int>(i);
        return -1;
    }
    // Qt sends activated only for a choice by the user, not for setCurrentIndex(), so it is
    // emitted by hand. This also makes choosing the entry that is already current count as a new
    // choice. The text must exist: otherwise the index is -1.
    static void choose(QComboBox* box, const QString& text) {
        box->setCurrentIndex(box->findText(text));
        emit box->activated(box->currentIndex());
    }

    AppState state;
    // Not owned; valid as long as state holds the dialogs.
    ScriptedDialogs* dialogs = nullptr;
    // Declared after state, so that even without TearDown the screens would be destroyed before
    // it.
    std::vector<std::unique_ptr<performanceanalysisVC>> screens;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(PerformanceScreenTest, DropChooseAnAthleteAndReadTheSections) {
    LogCapture log;
    auto* vc = open();
    EXPECT_EQ(vc->latestReleaseL->text(), "Latest release: 2025-3");
    EXPECT_EQ(items(vc->customCountryPUB), (QStringList{"All", "ESP", "FRA"}));
    // Before any drop the list holds just the two ranked athletes.
    EXPECT_EQ(vc->athletes.size(), 2u);

    ASSERT_TRUE(drop(vc, dir() / "races"));
    EXPECT_EQ(vc->mainFolder, dir() / "races");
    // One line for the training session left out, one alert naming the broken file.
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[0].message, "3 race files loaded; 1 left out: not a race session");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "training.gkx: not a race session");
    EXPECT_TRUE(dialogs->alerts[1].informativeText.contains("broken.gkx"));
    EXPECT_TRUE(vc->racesHintL->isHidden());
    EXPECT_EQ(vc->racesModel->rowCount(), 3);  // Cup 2024, Euros and Late (a hidden folder) 2025
    EXPECT_EQ(vc->racesModel->index(0, 1).data().toString(), "Cup");
    EXPECT_EQ(items(vc->raceYearPUB), (QStringList{"All", "2025", "2024"}));
    // Tom appears only in the training file, so a file that is left out must add no athlete
    // either.
    EXPECT_EQ(rowOf(vc, "Tom T"), -1);

    // The ranked athlete of two kinds: her silhouette, the kind control, her K1 ranking.
    vc->athletesTV->selectRow(rowOf(vc, "Ana RANKED"));
    EXPECT_EQ(vc->athleteNameL->text(), "Ana RANKED");
    EXPECT_EQ(vc->perfilIV->property("imageName").toString(), "perfil_W");
    EXPECT_FALSE(vc->athleteCategorySC->isHidden());
    EXPECT_EQ(vc->currentRankingL->text(), "Current ranking: 3");
    EXPECT_EQ(vc->currentPointsL->text(), "Current points: 850.0");
    // Releases 1 and 3 only: the WC1 entry belongs to her other kind and release 2 does not hold
    // her.
    ASSERT_EQ(vc->rankingShown.points.size(), 2u);
    EXPECT_EQ(vc->rankingShown.points[1].release, "2025-3");
    // Stands in for a click on the second ranking point, index 1, whose value is 850.
    vc->applyChartSelection(vc->icfrankingPointsChartView, {}, {2, 850}, 1);
    EXPECT_EQ(vc->icfrankingPointsL->text(), "Points: 850.0");
    EXPECT_EQ(vc->icfrankingPointsReleaseL->text(), "Release: 2025-3");

    choose(vc->previewPUB, "Races");
    EXPECT_FALSE(vc->racesV->isHidden());
    EXPECT_TRUE(vc->icfRankingV->isHidden());
    EXPECT_TRUE(vc->avePerL->text().startsWith("Average: "));
    ASSERT_EQ(vc->raceResultsModel->rowCount(), 2);  // K1, newest season first: Late, then Cup
    EXPECT_EQ(vc->raceResultsModel->index(0, 0).data().toString(), "Late");
    EXPECT_EQ(vc->raceResultsModel->index(0, 3).data().toString(), "29.47");  // 20 + 150 x (101 / 95 - 1)
    EXPECT_EQ(vc->raceResultsModel->index(1, 0).data().toString(), "Cup");
    // The Cup holds her H1 and her FL, yet gives one row, and that row shows the final.
    EXPECT_EQ(vc->raceResultsModel->index(1, 2).data().toString(), "FL");
    EXPECT_EQ(vc->raceResultsModel->index(1, 3).data().toString(), "4.74");  // 150 x (98 / 95 - 1)

    // Her only WC1 run is the semifinal in Euros, so the other kind leaves a single row.
    vc->athleteCategorySC->clickSegment(1);  // C1
    ASSERT_EQ(vc->raceResultsModel->rowCount(), 1);
    EXPECT_EQ(vc->raceResultsModel->index(0, 0).data().toString(), "Euros");
    vc->athleteCategorySC->clickSegment(0);

    // Untick the 2024 Cup: it leaves the results.
    ASSERT_TRUE(vc->racesModel->setData(vc->racesModel->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
    ASSERT_EQ(vc->raceResultsModel->rowCount(), 1);
    EXPECT_EQ(vc->raceResultsModel->index(0, 0).data().toString(), "Late");
    choose(vc->raceYearPUB, "All");  // ticks every race again
    EXPECT_EQ(vc->raceResultsModel->rowCount(), 2);

    choose(vc->previewPUB, "xTimes");
    // raceRun() sets xTime to 1.02 times realtime, so the H1 of 100 has an xTime of 102, which is
    // 2% more.
    EXPECT_EQ(vc->h1AvexTsL->text(), "+2.00%");
    EXPECT_EQ(vc->sfAvexTsL->text(), " - ");  // the semifinal is C1

    // Dropping the same folder again replaces its records instead of doubling them.
    dialogs->alerts.clear();
    ASSERT_TRUE(drop(vc, dir() / "races"));
    // Ana is first because the ranking list seeds the athletes before any file is read. The
    // reference is taken after the second drop, as a load may grow the vector and move its
    // elements.
    const auto& ana = vc->data.savathletes[0];
    ASSERT_EQ(ana.years.size(), 2u);
    // The season at index 1 is 2024, with the Cup's H1 and FL. Doubled records would make it 4.
    EXPECT_EQ(ana.years[1].races.size(), 2u);

    // "My team" lists the team, whatever the hidden custom filter holds; "Custom" filters again
    // from every athlete.
    vc->customAthletesCB->setEditText("nobody");
    choose(vc->selectionOptionPUB, "My team");
    EXPECT_TRUE(vc->customAthletesV->isHidden());
    ASSERT_EQ(vc->athletesModel->rowCount(), 1);
    EXPECT_EQ(vc->athletesModel->index(0, 0).data().toString(), "Bea New");
    // Emptied before going back to "Custom", where the text counts again and "nobody" would match
    // no athlete.
    vc->customAthletesCB->setEditText("");
    choose(vc->selectionOptionPUB, "Custom");
    EXPECT_FALSE(vc->customAthletesV->isHidden());
    choose(vc->customCountryPUB, "FRA");
    EXPECT_EQ(vc->athletesModel->rowCount(), 1);
    choose(vc->customCountryPUB, "All");
    vc->customAthletesCB->setEditText("NEW");
    EXPECT_EQ(vc->athletesModel->rowCount(), 0);  // case-sensitive: "Bea New" does not hold "NEW"
    vc->customAthletesCB->setEditText("New");
    EXPECT_EQ(vc->athletesModel->rowCount(), 1);

    // Ctrl+E toggles the export panel; E alone and Ctrl+Shift+E do not.
    vc->activateWindow();
    // The shortcut is tried from the table, so it has to work while a child widget holds the
    // focus.
    vc->athletesTV->setFocus();
    QTest::keyClick(vc->athletesTV, Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(vc->exportV->isHidden());
    QTest::keyClick(vc->athletesTV, Qt::Key_E);
    EXPECT_TRUE(vc->exportV->isHidden());
    QTest::keyClick(vc->athletesTV, Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(vc->exportV->isHidden());
    EXPECT_EQ(items(vc->exportSeasonPUB), (QStringList{"All", "2025", "2024"}));
    // The newest season is preselected although "All" stands first.
    EXPECT_EQ(vc->exportSeasonPUB->currentText(), "2025");
}

// An older race file that cannot be rewritten loads from memory and the coach is told once.
TEST_F(PerformanceScreenTest, AnOlderRaceFileThatCannotBeRewrittenIsLoadedAndToldOnce) {
    auto old = full<splittakerdata030>();
    // Without this session the file would be left out as no race, and its older layout would never
    // come into play.
    old.info.session = "Race";
    // A name at the length limit leaves no room for the rewrite's temporary name.
    writeFile(file("stick/" + std::string(246, 'x') + ".gkx"), encoded(old));
    writeRace(file("stick/cup.gkx"),
              raceFile("Cup", 2024, {raceRun("Ana RANKED", "H1", {20, 30}, 100, 2, "WK1")}));
    LogCapture log;
    auto* vc = open();
    ASSERT_TRUE(drop(vc, dir() / "stick"));
    // Both files are races, so the older layout is the only thing to tell: no line about files
    // left out.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Opened from an older file");
    EXPECT_EQ(vc->racesModel->rowCount(), 2);
    ASSERT_TRUE(drop(vc, dir() / "stick"));
    // The alerts were not cleared between the drops, so a count still at 1 means that the second
    // drop added none.
    EXPECT_EQ(dialogs->alerts.size(), 1u);  // told once per file
}

TEST_F(PerformanceScreenTest, AnEmptyHistoryAndAnUnrankedAthlete) {
    // Cleared before open(), since the label is checked right after it with no step in between.
    state.icfRankingHistory.clear();
    auto* vc = open();
    EXPECT_EQ(vc->latestReleaseL->text(), "Latest release: -");
    ASSERT_TRUE(drop(vc, dir() / "races/2024/cup.gkx"));
    EXPECT_FALSE(vc->mainFolder.has_value());  // a file sets no folder
    vc->athletesTV->selectRow(rowOf(vc, "Bea New"));
    EXPECT_EQ(vc->perfilIV->property("imageName").toString(), "perfil_M");
    EXPECT_TRUE(vc->athleteCategorySC->isHidden());
    // An athlete without a ranking shows 0 and 0.0, unlike the "-" shown when no athlete is
    // selected.
    EXPECT_EQ(vc->currentRankingL->text(), "Current ranking: 0");
    EXPECT_EQ(vc->currentPointsL->text(), "Current points: 0.0");
    vc->athletesTV->clearSelection();
    EXPECT_EQ(vc->athleteNameL->text(), "-");
}

TEST_F(PerformanceScreenTest, MyTeamSaysWhyMembersAreMissingAndTheGoneAthletesSectionsClear) {
    // Ana Novak shares only a first name with the ranked Ana, so neither member is known before a
    // file is dropped.
    state.myTeamList = {{"Ana Novak", 2001, {}, false}, {"Marko Kos", 1999, {}, false}};
    auto* vc = open();
    vc->athletesTV->selectRow(rowOf(vc, "Ana RANKED"));
    // These checks make sure there is something to clear; without them the empty charts further
    // down would prove nothing.
    ASSERT_EQ(vc->currentRankingL->text(), "Current ranking: 3");
    ASSERT_TRUE(vc->icfrankingPointsChartView->lineSpec().has_value());
    ASSERT_FALSE(vc->icfrankingPointsChartView->lineSpec()->dataSets.empty());
    EXPECT_TRUE(vc->teamNoteL->isHidden());

    choose(vc->selectionOptionPUB, "My team");
    EXPECT_EQ(vc->athletesModel->rowCount(), 0);
    EXPECT_FALSE(vc->teamNoteL->isHidden());
    EXPECT_EQ(vc->teamNoteL->text(), "No race files or ranking entries for your team's athletes yet");
    // Nothing of the athlete who went stays under "-".
    EXPECT_EQ(vc->athleteNameL->text(), "-");
    EXPECT_EQ(vc->currentRankingL->text(), "Current ranking: -");
    EXPECT_EQ(vc->currentPointsL->text(), "Current points: -");
    // Goes through every selectable chart of the screen, so a chart added later is covered too. A
    // chart counts as empty when it has no spec or its spec has no data sets, for lines and bars
    // alike.
    for (auto* chart : vc->findChildren<charts::SelectableChartView*>()) {
        SCOPED_TRACE(chart->objectName().toStdString());
        const bool empty = (!chart->lineSpec() || chart->lineSpec()->dataSets.empty()) &&
                           (!chart->barSpec() || chart->barSpec()->dataSets.empty());
        EXPECT_TRUE(empty);
    }
    EXPECT_TRUE(vc->perfilIV->property("imageName").toString().isEmpty());

    // A race file with one member: the other is named as left out.
    writeRace(file("team/cup.gkx"),
              raceFile("Cup", 2025, {raceRun("Ana Novak", "H1", {20, 30}, 100, 2, "WK1")}));
    ASSERT_TRUE(drop(vc, dir() / "team/cup.gkx"));
    // "My team" is already current; choosing it again lists the team anew after the drop.
    choose(vc->selectionOptionPUB, "My team");
    ASSERT_EQ(vc->athletesModel->rowCount(), 1);
    EXPECT_EQ(vc->teamNoteL->text(), "No race files or ranking entries yet for Marko Kos");
    choose(vc->selectionOptionPUB, "Custom");
    EXPECT_TRUE(vc->teamNoteL->isHidden());
    // Changed while the screen is open: the next choice of "My team" must read the current list,
    // not one kept from before.
    state.myTeamList.clear();
    choose(vc->selectionOptionPUB, "My team");
    EXPECT_EQ(vc->teamNoteL->text(), "Your team has no athletes yet: add them in My team");
}

// "My team" chosen, then a folder of two races with ten athletes dropped: the list stays the
// team's, and the note still names the member the races do not hold.
TEST_F(PerformanceScreenTest, MyTeamStaysTheTeamAfterAFolderDrop) {
    state.myTeamList = {
        {"Ana Novak", 2001, {}, false}, {"Marko Kos", 1999, {}, false}, {"Zoe Lind", 2003, {}, false}};
    std::vector<athletedata031> heats, finals;
    const char* names[] = {"Ana Novak", "Marko Kos",  "Eva Lah", "Ivo Zor",    "Lea Vidmar",
                           "Nik Bor",   "Tina Kralj", "Urh Pav", "Vid Mlakar", "Jure Sok"};
    // All ten run the heats and the first five also the final, so the two files together hold ten
    // athletes, not fifteen.
    for (int k = 0; k < 10; ++k) {
        heats.push_back(raceRun(names[k], "H1", {20, 30}, 100 + k, 2, "WK1", k + 1));
        if (k < 5) finals.push_back(raceRun(names[k], "FL", {20, 30}, 98 + k, 0, "WK1", k + 1));
    }
    writeRace(file("drop/cup.gkx"), raceFile("Cup", 2025, heats));
    writeRace(file("drop/final.gkx"), raceFile("Final cup", 2025, finals));
    auto* vc = open();
    // Chosen before the drop and not touched again, so the load itself has to keep the team
    // filter.
    choose(vc->selectionOptionPUB, "My team");
    ASSERT_EQ(vc->athletesModel->rowCount(), 0);

    ASSERT_TRUE(drop(vc, dir() / "drop"));
    EXPECT_EQ(vc->selectionOptionPUB->currentText(), "My team");
    QStringList listed;
    for (int r = 0; r < vc->athletesModel->rowCount(); ++r)
        listed << vc->athletesModel->data(vc->athletesModel->index(r, 0), Qt::DisplayRole).toString();
    EXPECT_EQ(listed.join(", ").toStdString(), "Ana Novak, Marko Kos");
    EXPECT_FALSE(vc->teamNoteL->isHidden());
    EXPECT_EQ(vc->teamNoteL->text(), "No race files or ranking entries yet for Zoe Lind");
    EXPECT_TRUE(vc->customAthletesV->isHidden());

    // "Custom" lists everyone the files and the ranking hold.
    choose(vc->selectionOptionPUB, "Custom");
    // Ten from the files plus Ana RANKED and Bo OTHER from the ranking. Zoe Lind is in neither and
    // is not listed.
    EXPECT_EQ(vc->athletesModel->rowCount(), 12);
}

TEST_F(PerformanceScreenTest, ATrainingSessionSeveralFilesAndAWrongFileAreEachSaid) {
    writeRace(file("taker/splits_MK1_FL.gkx"),
              raceFile("Training", 2025, {raceRun("Ana Novak", "FL", {20, 30})}, "Training"));
    writeFile(file("taker/notes.txt"), "x");
    auto* vc = open();
    EXPECT_FALSE(vc->racesHintL->isHidden());
    EXPECT_EQ(vc->racesHintL->text(), "Drop race files or folders of them here");
    // The same outcome is expected for the file alone and for its folder: notes.txt lies there
    // too, but is not counted among the files left out.
    for (const fs::path& dropped : {file("taker/splits_MK1_FL.gkx"), dir() / "taker"}) {
        SCOPED_TRACE(dropped.filename().string());
        dialogs->alerts.clear();
        // True although no race was loaded: racesLoaded is sent for such a load as well, and the
        // drop itself was accepted.
        ASSERT_TRUE(drop(vc, dropped));
        ASSERT_EQ(dialogs->alerts.size(), 1u);
        EXPECT_EQ(dialogs->alerts[0].message, "No race file loaded; 1 left out: not a race session");
        EXPECT_EQ(dialogs->alerts[0].informativeText, "splits_MK1_FL.gkx: not a race session");
        EXPECT_FALSE(vc->racesHintL->isHidden());
    }

    // Several files: the first is read, as the screen always has, and the rest are named.
    dialogs->alerts.clear();
    QSignalSpy loaded(vc, &performanceanalysisVC::racesLoaded);
    const DropOutcome both =
        dragAndDrop(vc->racesTV->viewport(),
                    std::vector<fs::path>{file("races/2024/cup.gkx"), file("races/2025/euro.gkx")});
    EXPECT_TRUE(both.taken);
    ASSERT_TRUE(loaded.wait(gt::test::hangMs));
    // One row, the Cup: euro.gkx would have added a second.
    EXPECT_EQ(vc->racesModel->rowCount(), 1);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Only the first file is read here: cup.gkx");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "Not read: euro.gkx");

    // A wrong file is refused with what the list takes.
    dialogs->alerts.clear();
    const DropOutcome wrong =
        dragAndDrop(vc->racesTV->viewport(), std::vector<fs::path>{file("taker/notes.txt")});
    // The refusal and its alert come without a load, so there is no signal to wait for.
    EXPECT_FALSE(wrong.taken);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "\u201Cnotes.txt\u201D was not taken here");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "This box takes analysis files (.gkx) or folders of them.");
}

TEST_F(PerformanceScreenTest, EachScreenTakesItsOwnDrops) {
    auto* first = open();
    auto* second = open();
    // The shared state points to the screen opened last. The next drop goes to the first one, so a
    // load that followed this pointer would fill the wrong list.
    EXPECT_EQ(state.screens.curPerformanceanalysisVC, second);
    writeRace(file("upper/RACE.GKX"), raceFile("Upper", 2025, {raceRun("Ana RANKED", "H1", {20})}));
    ASSERT_TRUE(drop(first, dir() / "upper/RACE.GKX"));  // an analysis file in capitals is a file
    EXPECT_EQ(first->racesModel->rowCount(), 1);
    EXPECT_EQ(second->racesModel->rowCount(), 0);
    ASSERT_TRUE(drop(second, dir() / "races/2025/euro.gkx"));
    EXPECT_EQ(second->racesModel->rowCount(), 1);
    // Still its own single race after the other screen's load.
    EXPECT_EQ(first->racesModel->rowCount(), 1);
    EXPECT_FALSE(drop(first, dir() / "missing.gkx"));  // a missing path is refused
}

}  // namespace
}  // namespace gt::test
