// The report export panel offscreen: its pop-ups and section lists, the add and remove
// buttons, and each report type exported through a scripted folder panel.
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QThreadPool>

#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "performance/performanceanalysisVC.h"
#include "performance/race_loading.h"
#include "performance/season_report/season_report.h"
#include "platform/charts/pie_chart.h"
#include "race_fixture.h"
#include "scripted_dialogs.h"
#include "support/waits.h"

namespace gt::test {
namespace {

// Shows the whole performance screen with an app state of its own, whose dialogs are answered by
// script. Tests load races, choose an athlete and work the export panel through its real widgets.
class ExportPanelTest : public TempDirTest {
protected:
    void SetUp() override {
        charts::PieChartView::setAnimationsEnabled(false);
        auto scripted = std::make_unique<ScriptedDialogs>();
        // Keeps a plain pointer before ownership moves into the state; it is good for as long as
        // the state holds these dialogs.
        dialogs = scripted.get();
        state.setDialogs(std::move(scripted));
        // Only Ana and Bo are ranked. Other athletes in these tests are unknown to the ranking,
        // which one test depends on.
        state.icfRankingList = {{"Ana RANKED", "ESP", {3}, {"WK1"}, {850.5f}},
                                {"Bo OTHER", "FRA", {9}, {"MK1"}, {300}}};
        state.icfRankingHistory = {{2024, 1, "WK1", {{"Ana RANKED", "ESP", 5, 800}}}};
        // Installed before the screen is built and removed after it is gone.
        installAppState(&state);
        vc = std::make_unique<performanceanalysisVC>();
        vc->resize(1200, 800);
        vc->show();
        // Each table model is watched for breaches of Qt's model rules while the tests change it.
        // In Warning mode a breach is logged and does not fail the test.
        for (auto* model : vc->findChildren<PerformanceTableModel*>())
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::Warning));
    }
    void TearDown() override {
        vc.reset();
        // Lets work still in the shared thread pool end before the app state is taken away.
        QThreadPool::globalInstance()->waitForDone();
        installAppState(nullptr);
    }

    // Races of 2024 and 2025 filed as the screen's drop would file them.
    void load() {
        // The first two files share the name Cup and the year 2024, one with heats and one with
        // finals, so the panel has to offer them as one race. Ana has no race in 2025; only Bo
        // does.
        writeRace(file("races/cup.gkx"), raceFile("Cup", 2024,
                                                  {raceRun("Ana RANKED", "H1", {20, 30}, 100, 2, "WK1", 3),
                                                   raceRun("Bea New", "H1", {19, 31}, 99, 0, "WK1", 1)}));
        writeRace(file("races/cupfinal.gkx"),
                  raceFile("Cup", 2024,
                           {raceRun("Ana RANKED", "FL", {21, 29}, 98, 0, "WK1", 2),
                            raceRun("Bea New", "FL", {19, 31}, 99, 0, "WK1", 1)}));
        writeRace(file("races/late.gkx"),
                  raceFile("Late", 2025, {raceRun("Bo OTHER", "H2", {22, 33}, 101, 0, "MK1")}));
        loadRaceFilesNow({file("races/cup.gkx"), file("races/cupfinal.gkx"), file("races/late.gkx")});
        vc->mainFolder = dir() / "races";
    }
    // Loading ends with a signal from the event loop, and the spy has to exist before loading
    // starts. A failed ASSERT here leaves only this helper, so the calling test goes on and fails
    // at its own checks.
    void loadRaceFilesNow(const std::vector<std::filesystem::path>& files) {
        QSignalSpy loaded(vc.get(), &performanceanalysisVC::racesLoaded);
        vc->loadRaceFiles(files);
        ASSERT_TRUE(loaded.wait(gt::test::hangMs));
    }
    void selectAthlete(const std::string& name) {
        // Relies on table row i showing athletes[i]. An unknown name leaves the selection as it
        // was.
        for (std::size_t i = 0; i < vc->athletes.size(); ++i)
            if (vc->athletes[i].athlete == name) vc->athletesTV->selectRow(static_cast<int>(i));
    }
    static QStringList items(QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
        return out;
    }
    static void choose(QComboBox* box, const QString& text) {
        box->setCurrentIndex(box->findText(text));
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex(), so it
        // is emitted by hand to reach the screen's handler.
        emit box->activated(box->currentIndex());
    }
    static void selectRows(QTableView* table, std::initializer_list<int> rows) {
        table->clearSelection();
        // Select adds to the selection, so the rows build up; the clearing before it drops what an
        // earlier step left selected.
        for (int r : rows)
            table->selectionModel()->select(table->model()->index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Finds the button by its object name. A name that does not exist gives a null pointer and a
    // crash, not a failed check.
    void click(const char* button) { vc->exportV->findChild<QPushButton*>(QLatin1String(button))->click(); }
    QString downloads() {
        const QString path = qdir() + QStringLiteral("/Downloads");
        QDir().mkpath(path);
        return path;
    }

    AppState state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<performanceanalysisVC> vc;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(ExportPanelTest, SeasonsTypesAndTheSectionsOffered) {
    load();
    selectAthlete("Ana RANKED");
    vc->toggleExportPanel();
    EXPECT_FALSE(vc->exportV->isHidden());
    EXPECT_TRUE(vc->icfRankingV->isHidden());
    ASSERT_EQ(items(vc->exportSeasonPUB), (QStringList{"All", "2025", "2024"}));
    // The panel opens on the newest season, not on "All".
    EXPECT_EQ(vc->exportSeasonPUB->currentIndex(), 1);
    EXPECT_EQ(items(vc->exportTypePUB), (QStringList{"Race", "Season review"}));
    EXPECT_EQ(vc->toIncludeModel->rowCount(), 1);  // "Split Analysis"
    // 2025 holds no race of this athlete: an empty race pop-up, no crash.
    EXPECT_TRUE(items(vc->exportSubTypePUB).isEmpty());
    // -1 stands for a chosen season in which the athlete has no entry; code that indexes the
    // athlete's years must check for it.
    EXPECT_EQ(vc->selectedExportYear, -1);

    choose(vc->exportSeasonPUB, "2024");
    EXPECT_EQ(items(vc->exportSubTypePUB), (QStringList{"Cup"}));
    EXPECT_FALSE(vc->exportSubTypePUB->isHidden());
    EXPECT_FALSE(vc->exportMidSeasonB->isEnabled());
    // The index counts within this athlete's own years, not within the seasons of the pop-up.
    EXPECT_EQ(vc->athletes[static_cast<std::size_t>(vc->selectedAthlete)]
                  .years[static_cast<std::size_t>(vc->selectedExportYear)]
                  .year,
              2024);
    choose(vc->exportTypePUB, "Season review");
    EXPECT_TRUE(vc->exportSubTypePUB->isHidden());
    EXPECT_TRUE(vc->exportMidSeasonB->isEnabled());
    // The sections depend on the report type: one for a race, seven for a season review.
    EXPECT_EQ(vc->toIncludeModel->rowCount(), 7);
    EXPECT_EQ(vc->toIncludeModel->index(1, 0).data().toString(), QStringLiteral("Split Analysis"));

    choose(vc->exportSeasonPUB, "All");
    EXPECT_EQ(items(vc->exportTypePUB), (QStringList{"Career summary"}));
    EXPECT_EQ(vc->toIncludeModel->rowCount(), 7);
}

TEST_F(ExportPanelTest, AddingKeepsOneRemovingTakesTheSelectedRowsReopeningEmpties) {
    load();
    selectAthlete("Ana RANKED");
    vc->toggleExportPanel();
    choose(vc->exportTypePUB, "Season review");
    selectRows(vc->exportToIncludeTV, {0, 1, 3});
    click("addtoExportB");
    // Row 1 is Split Analysis, which is already included, so this second adding must change
    // nothing.
    selectRows(vc->exportToIncludeTV, {1});
    click("addtoExportB");
    EXPECT_EQ(vc->includedToReport, (QStringList{"Overview", "Split Analysis", "Penalty Analysis"}));
    EXPECT_EQ(vc->includedModel->rowCount(), 3);
    // Removing rows 0 and 2 together must leave the middle one. Taking row 0 out first would shift
    // the others up, and index 2 would then point past the end.
    selectRows(vc->exportIncludedTV, {0, 2});
    click("removefromExportB");
    EXPECT_EQ(vc->includedToReport, (QStringList{"Split Analysis"}));
    // The first call closes the panel, the second opens it again with an empty list.
    vc->toggleExportPanel();
    vc->toggleExportPanel();
    EXPECT_TRUE(vc->includedToReport.isEmpty());
    EXPECT_EQ(vc->includedModel->rowCount(), 0);
}

TEST_F(ExportPanelTest, EachTypeExportsIntoTheChosenFolderAndCancelWritesNothing) {
    load();
    selectAthlete("Ana RANKED");
    vc->toggleExportPanel();
    choose(vc->exportSeasonPUB, "2024");
    const QString folder = downloads();

    // The answer must be in place before the click, because the panel is opened and answered
    // within it.
    dialogs->cancelOpenPanel();
    click("exportPDFB");
    ASSERT_EQ(dialogs->openPanels.size(), 1u);
    EXPECT_EQ(dialogs->openPanels[0].title, QStringLiteral("Select a folder to save the reports"));
    EXPECT_TRUE(dialogs->openPanels[0].message.startsWith(
        QStringLiteral("Select the folder where your videos are.")));
    // The folder panel starts in the folder of the loaded races.
    EXPECT_EQ(dialogs->openPanels[0].directory, qdir() + QStringLiteral("/races"));
    EXPECT_TRUE(dialogs->openPanels[0].chooseDirectories);
    EXPECT_FALSE(dialogs->openPanels[0].chooseFiles);
    EXPECT_TRUE(QDir(folder).isEmpty());

    // A race report leaves the coach's section list alone.
    vc->includedToReport = {"Overview"};
    dialogs->answerOpenPanel({folder});
    click("exportPDFB");
    // The export is done by the time the click returns, so the file can be checked at once. Its
    // name joins race, athlete and category.
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Cup_report_Ana RANKED_WK1.pdf")));
    EXPECT_EQ(vc->includedToReport, (QStringList{"Overview"}));

    choose(vc->exportTypePUB, "Season review");
    // The mid season box changes the file name to "Mid season report", while the career summary
    // below is written as "Season report". A test that expects one by the other's name would look
    // for the wrong file.
    vc->exportMidSeasonB->setChecked(true);
    dialogs->answerOpenPanel({folder});
    click("exportPDFB");
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Mid season report_Ana RANKED_WK1.pdf")));

    choose(vc->exportSeasonPUB, "All");
    dialogs->answerOpenPanel({folder});
    click("exportPDFB");
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Season report_Ana RANKED_WK1.pdf")));
    // Each report says what it wrote and where.
    QStringList said;
    // Three messages for three reports: the cancelled export said nothing. The path is shortened
    // to its last folder and the file name.
    for (const AlertRequest& a : dialogs->alerts) said << a.message;
    EXPECT_EQ(said, (QStringList{"Race report written to \u2026/Downloads/Cup_report_Ana RANKED_WK1.pdf",
                                 "Season review report written to \u2026/Downloads/Mid season report_Ana "
                                 "RANKED_WK1.pdf",
                                 "Career summary report written to \u2026/Downloads/Season report_Ana "
                                 "RANKED_WK1.pdf"}));
}

// One dropped analysis file of an athlete the ranking does not know (so of no known category):
// the season review's Overview lists the race and its progression as the other pages count it.
TEST_F(ExportPanelTest, TheOverviewOfADroppedRaceListsItAndItsProgression) {
    writeRace(file("seu/splits.gkx"),
              raceFile("World Cup", 2026, {raceRun("Cleo UNRANKED", "FL", {20, 30}, 95, 0, "WK1", 1)}, "Race",
                       "Seu"));
    loadRaceFilesNow({file("seu/splits.gkx")});
    selectAthlete("Cleo UNRANKED");
    vc->toggleExportPanel();
    choose(vc->exportSeasonPUB, "2026");
    choose(vc->exportTypePUB, "Season review");
    vc->includedToReport = {"Overview", "Penalty Analysis"};
    const QString folder = downloads();
    dialogs->answerOpenPanel({folder});
    click("exportPDFB");
    // Exactly one file, whatever its name, since the athlete's category is not known from the
    // ranking.
    EXPECT_EQ(QDir(folder).entryList({"*.pdf"}, QDir::Files).size(), 1);

    // The pages Export wrote, built again from what Export read off the screen.
    const auto pages = season_reports::seasonReviewPages(seasonReportInput(*vc), vc->includedToReport);
    // The Overview is the second page, so at least two are needed before indexing.
    ASSERT_GE(pages.size(), 2u);
    const pdf::Page& overview = pages[1].page;
    ASSERT_TRUE(overview.findText(QStringLiteral("Race Results")));
    const pdf::TextItem* race = overview.findText(QStringLiteral("World Cup"));
    ASSERT_TRUE(race);
    EXPECT_EQ(race->frame.y, 300);  // the first row under the headers
    // Finds a cell by its exact left edge in the row at y = 300. An empty answer makes the
    // comparison fail readably when the layout has moved.
    const auto cellAt = [&](double x) -> QString {
        for (const pdf::TextItem* t : overview.texts())
            if (t->frame.x == x && t->frame.y == 300) return t->text;
        return {};
    };
    EXPECT_EQ(cellAt(155), QStringLiteral("1"));
    EXPECT_EQ(cellAt(195), QStringLiteral("FL"));
    // The progression: a medal in every race.
    const charts::PieChartSpec* pie = nullptr;
    for (const auto& chart : pages[1].charts)
        if (const auto* p = std::get_if<charts::PieChartSpec>(&chart.spec)) pie = p;
    ASSERT_TRUE(pie);
    // One race with one medal leaves a single slice of 100; results that did not occur get no
    // slice of their own.
    ASSERT_EQ(pie->slices.size(), 1u);
    EXPECT_EQ(pie->slices[0].label, QStringLiteral("Medal"));
    EXPECT_DOUBLE_EQ(pie->slices[0].value, 100);
    // With a single race and no ranking, averages and shares can easily divide by zero, which
    // would print as nan or inf. The search is for plain substrings, so names and headings used
    // here must not contain those letters in lower case.
    for (const auto& page : pages)
        for (const pdf::TextItem* t : page.page.texts()) {
            EXPECT_FALSE(t->text.contains(QStringLiteral("nan"))) << t->text.toStdString();
            EXPECT_FALSE(t->text.contains(QStringLiteral("inf"))) << t->text.toStdString();
        }
}

TEST_F(ExportPanelTest, NoFolderStartsAtHomeAndNoAthleteDoesNothing) {
    load();
    // Without a main folder the panel has to start in the home directory.
    vc->mainFolder.reset();
    vc->toggleExportPanel();
    click("exportPDFB");  // no athlete
    // With no athlete selected, the export must stop before it asks for a folder.
    EXPECT_TRUE(dialogs->openPanels.empty());
    selectAthlete("Ana RANKED");
    dialogs->cancelOpenPanel();
    click("exportPDFB");
    ASSERT_EQ(dialogs->openPanels.size(), 1u);
    EXPECT_EQ(dialogs->openPanels[0].directory, QDir::homePath());
}

}  // namespace
}  // namespace gt::test
