// The race ranking screen offscreen: its set-up, drops of files and folders on the races area,
// the pop-ups ranking again, the header clicks, and the alert for unreadable files.
#include "reports/ranking/racereportVC.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include "app/app_state.h"
#include "app/helpers/drop_target.h"
#include "app/helpers/segmented_control.h"
#include "drag_and_drop.h"
#include "log_capture.h"
#include "ranking_fixture.h"
#include "reports/report_screens.h"
#include "scripted_dialogs.h"

namespace gt::test {
namespace {

// Fixture for the ranking screen. It can hold several open screens at once, each with a tester on
// its ranking model, and all of them share one AppState. Race files are written to the temporary
// directory and reach a screen by a simulated drop or by importRaceFiles().
class RaceReportScreen : public TempDirTest {
protected:
    void SetUp() override {
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        state.setDialogs(std::move(scripted));
        installAppState(&state);
        registerReportScreens();
    }
    void TearDown() override {
        // The testers watch models that belong to the screens, so they go first; the screens
        // follow while the app state is still installed.
        testers.clear();
        screens.clear();
        installAppState(nullptr);
    }

    racereportVC* open() {
        auto controller = instantiateController(QStringLiteral("racereport"));
        auto* vc = qobject_cast<racereportVC*>(controller.get());
        EXPECT_NE(vc, nullptr);
        // The fixture takes ownership, and the returned plain pointer stays valid until TearDown.
        screens.emplace_back(static_cast<racereportVC*>(controller.release()));
        vc->resize(700, 480);
        vc->show();
        // The tester checks the model's signals and indexes during every later import and ranking.
        // Fatal mode aborts the run at the first broken model rule instead of merely logging it.
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            vc->analysisTV->model(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        return vc;
    }
    // An item view receives its drag and drop events on the viewport, not on the view itself.
    DropOutcome drop(racereportVC* vc, const std::vector<std::filesystem::path>& paths) {
        return dragAndDrop(vc->racesTV->viewport(), paths);
    }
    static QStringList column(const racereportVC* vc, int c) {
        QStringList out;
        const auto* model = vc->analysisTV->model();
        for (int r = 0; r < model->rowCount(); ++r) out << model->index(r, c).data().toString();
        return out;
    }
    // Stands in for a user's choice: setCurrentIndex() alone does not send activated(), so it is
    // emitted by hand. The text must be an entry of the box, since findText() returns -1
    // otherwise.
    static void choose(QComboBox* box, const QString& text) {
        box->setCurrentIndex(box->findText(text));
        emit box->activated(box->currentIndex());
    }

    AppState state;
    ScriptedDialogs* dialogs = nullptr;
    std::vector<std::unique_ptr<racereportVC>> screens;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(RaceReportScreen, SetUpBuildsTheRankingColumnsAndStartsEmpty) {
    racereportVC* vc = open();
    EXPECT_EQ(state.screens.curRacereportVC, vc);
    const QAbstractItemModel* model = vc->analysisTV->model();
    const QStringList titles = {"Pos", "Name", "Total", "Races"};
    // The 170 for the name is a lower bound and not the width it ends up with: the other three
    // columns take 40 + 50 + 40 = 130 of the table's 450, and the name gets what is left of the
    // viewport.
    const int widths[] = {40, 170, 50, 40};
    ASSERT_EQ(model->columnCount(), 4);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), titles[c]);
        EXPECT_EQ(model->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
                  Qt::AlignCenter);
        // The name takes the room the numbers leave in the table, so a long name reads on one line.
        if (c == 1)
            EXPECT_EQ(vc->analysisTV->columnWidth(c),
                      vc->analysisTV->viewport()->width() - widths[0] - widths[2] - widths[3]);
        else
            EXPECT_EQ(vc->analysisTV->columnWidth(c), widths[c]) << c;
    }
    EXPECT_GT(vc->analysisTV->columnWidth(1), widths[1]);
    EXPECT_EQ(RaceRankingModel::columnIdentifiers(), (QStringList{"idPos", "idName", "idTotal", "idRaces"}));
    EXPECT_EQ(vc->analysisTV->width(), 450);
    EXPECT_EQ(vc->categoryPUB->count(), 0);
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(vc->racesTV->model()->rowCount(), 0);
    // The entries run from 3 to 7, so index 0 means three counted sections and index 4 means
    // seven.
    ASSERT_EQ(vc->countedSectionsPUB->count(), 5);
    EXPECT_EQ(vc->countedSectionsPUB->itemText(0), "3");
    EXPECT_EQ(vc->countedSectionsPUB->itemText(4), "7");
    EXPECT_EQ(vc->countedSections(), 3);
    EXPECT_EQ(vc->countedRacesSC->selectedSegment(), 0);
    // The widgets are also looked up by object name, so renaming one breaks this test.
    for (const char* name :
         {"categoryPUB", "countedSectionsPUB", "countedRacesSC", "analysisTV", "racesTV", "importRacesIV"})
        EXPECT_NE(vc->findChild<QWidget*>(name), nullptr) << name;
}

TEST_F(RaceReportScreen, DropsOfFilesAndFoldersRankTheCategory) {
    // A folder tree: a current file with samples, a 0.24 file, a broken file, a text file.
    auto cup = rankingRace("Cup", "MK1",
                           {{"Amy", {10, 10, 10, 10}}, {"Bob", {11, 10, 10, 13}}, {"Cid", {10, 13, 10, 10}}});
    cup.athletes[1].bm.push_back(full<boatmotionrawdata_v5>());
    writeRecord(file("season/spring/cup.gkx"), cup);
    writeRecord(file("season/euro.gkx"),
                rankingRace024("Euro", "MK1", {{"Bob", {20, 20}}, {"Amy", {22, 21}}}));
    // Amy appears in this category as well; her MC1 row must stay apart from the MK1 one and not
    // add a race to it.
    writeRecord(file("season/x1.gkx"), rankingRace("Cup", "MC1", {{"Amy", {30, 30}}, {"Dan", {33, 30}}}));
    writeFile(file("season/spring/broken.gkx"), "{\"info\":");
    writeFile(file("season/notes.txt"), "not a race");

    racereportVC* vc = open();
    LogCapture log;
    // Only the top folder is dropped, so cup.gkx and broken.gkx are reached just if the search
    // goes down into spring.
    const DropOutcome out = drop(vc, {dir() / "season"});
    EXPECT_TRUE(out.entered);
    EXPECT_TRUE(out.taken);
    EXPECT_EQ(vc->categoryPUB->count(), 2);
    EXPECT_EQ(vc->selectedCategory(), "MK1");
    // n 3. Cid: 0 in Cup. Bob: 0 in Euro, (0 + 0 + 10) / 3 in Cup. Amy: (10 + 5) / 2 in Euro, 0 in Cup.
    EXPECT_EQ(column(vc, 1), (QStringList{"Cid", "Bob", "Amy"}));
    EXPECT_EQ(column(vc, 2), (QStringList{"0.00", "1.67", "3.75"}));
    EXPECT_EQ(column(vc, 3), (QStringList{"1", "2", "2"}));
    EXPECT_EQ(column(vc, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(vc->analysisTV->model()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignCenter);

    ASSERT_EQ(dialogs->alerts.size(), 1u) << "one alert for the unreadable files of the drop";
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("broken.gkx"));

    // The pop-ups rank again.
    choose(vc->countedSectionsPUB, "7");  // Bob's Cup: (10 + 0 + 0 + 30) / 4; Cid's: 30 / 4
    // Cid led while 30 % in one section was dropped. With n 7 all four Cup sections count, so Cid
    // falls to last, and Amy, whose Cup is 0 everywhere, moves up unchanged.
    EXPECT_EQ(column(vc, 1), (QStringList{"Amy", "Bob", "Cid"}));
    EXPECT_EQ(column(vc, 2), (QStringList{"3.75", "5.00", "7.50"}));
    choose(vc->categoryPUB, "MC1");
    EXPECT_EQ(column(vc, 1), (QStringList{"Amy", "Dan"}));
    // Dan is 3 s behind 30 s in the first section and level in the second: (10 + 0) / 2 = 5.
    EXPECT_EQ(column(vc, 2), (QStringList{"0.00", "5.00"}));

    // The same folder again replaces its races instead of counting them twice.
    drop(vc, {dir() / "season"});
    // Still the two MC1 rows, so the chosen category survives the second drop as well.
    EXPECT_EQ(column(vc, 3), (QStringList{"1", "1"}));
    EXPECT_EQ(vc->categoryPUB->count(), 2);
}

TEST_F(RaceReportScreen, AFolderDropShowsACategoryWithRowsListsItsRacesAndRanksNoLoneRunOnZero) {
    // In byte order the first file is a mixed-category template without a named run.
    writeRecord(file("races/a_mx1.gkx"), rankingRace("Template", "MX1", {{"", {10, 10, 10}}}));
    writeRecord(file("races/h1/splits_MK1_H1.gkx"), rankingRace("Cup", "MK1", {{"Ana Novak", {30, 31, 29}}}));
    // Marko's times are ten times Eva's in each section, which makes 900 % everywhere. He is
    // written first in the file, so listing Eva first is the work of the ranking.
    writeRecord(file("races/h2/splits_MK1_H1.gkx"),
                rankingRace("Cup", "MK1", {{"Marko Kos", {300, 310, 290}}, {"Eva Lin", {30, 31, 29}}}));
    racereportVC* vc = open();
    EXPECT_TRUE(vc->racesHintL->isVisible());
    EXPECT_EQ(vc->racesHintL->text(), "Drop race files or folders of them here");
    EXPECT_TRUE(drop(vc, {dir() / "races"}).taken);

    EXPECT_EQ(vc->selectedCategory(), "MK1");
    EXPECT_EQ(column(vc, 1), (QStringList{"Eva Lin", "Marko Kos", "Ana Novak"}));
    // Ana ran alone in her race, so her position and total stay blank, while the race itself is
    // still counted in the last column.
    EXPECT_EQ(column(vc, 0), (QStringList{"1", "2", ""}));
    EXPECT_EQ(column(vc, 2), (QStringList{"0.00", "900.00", ""}));
    EXPECT_EQ(column(vc, 3), (QStringList{"1", "1", "1"}));

    const QAbstractItemModel* races = vc->racesTV->model();
    QStringList lines;
    for (int r = 0; r < races->rowCount(); ++r) lines << races->index(r, 0).data().toString();
    // The two files named splits_MK1_H1.gkx lie in different folders and get a line each: a file
    // is told apart by its path, not by its name. The template is listed too, although it adds no
    // row to the ranking.
    EXPECT_EQ(lines, (QStringList{"Template, MX1 - a_mx1.gkx", "Cup, MK1 - splits_MK1_H1.gkx",
                                  "Cup, MK1 - splits_MK1_H1.gkx"}));
    EXPECT_FALSE(vc->racesHintL->isVisible());
    // The coach's own choice stays when it has rows.
    writeRecord(file("more/c1.gkx"), rankingRace("Cup", "C1", {{"Ola", {10}}, {"Pia", {11}}}));
    choose(vc->categoryPUB, "MK1");
    drop(vc, {dir() / "more"});
    EXPECT_EQ(vc->selectedCategory(), "MK1");
    // Three files from the first drop and one from the second: a new drop adds to the list and
    // does not start it afresh.
    EXPECT_EQ(races->rowCount(), 4);
}

TEST_F(RaceReportScreen, AnAnalysisFileInCapitalsIsImportedAndOtherFilesRefused) {
    // The extension is matched without regard to case, so .GKX is taken like .gkx.
    writeRecord(file("CUP.GKX"), rankingRace("Cup", "WK1", {{"Eve", {10, 10}}, {"Fay", {12, 10}}}));
    writeFile(file("notes.txt"), "text");
    racereportVC* vc = open();
    const DropOutcome refused = drop(vc, {file("notes.txt")});
    EXPECT_FALSE(refused.taken);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].informativeText, "This box takes analysis files (.gkx) or folders of them.");
    // Cleared so that the last check speaks for the second drop alone.
    dialogs->alerts.clear();
    const DropOutcome out = drop(vc, {file("CUP.GKX")});
    EXPECT_TRUE(out.entered);
    EXPECT_TRUE(out.taken);
    EXPECT_EQ(column(vc, 1), (QStringList{"Eve", "Fay"}));
    EXPECT_TRUE(dialogs->alerts.empty());
}

TEST_F(RaceReportScreen, OnlyTheTotalHeaderSorts) {
    racereportVC* vc = open();
    // Totals 0, 10 and 5 in that order of creation.
    writeRecord(file("a.gkx"),
                rankingRace("Cup", "MK1",
                            {{"Amy", {10, 10, 10}}, {"Bob", {11, 11, 11}}, {"Cid", {10.5, 10.5, 10.5}}}));
    // Goes straight to the screen's import, without a drop. Bob is 10 % behind and Cid 5 %, so the
    // ranked order already differs from the order of creation before any header is clicked.
    vc->importRaceFiles({file("a.gkx")});
    EXPECT_EQ(column(vc, 1), (QStringList{"Amy", "Cid", "Bob"}));
    for (int c : {0, 1, 3}) {
        // Calling the signal is the same as emitting it, so this acts as a click on the header
        // without mouse events.
        vc->analysisTV->horizontalHeader()->sectionClicked(c);
        EXPECT_EQ(column(vc, 1), (QStringList{"Amy", "Cid", "Bob"})) << c;
    }
    vc->analysisTV->horizontalHeader()->sectionClicked(2);
    // A click on the total keeps the smallest first; it does not turn the order round.
    EXPECT_EQ(column(vc, 1), (QStringList{"Amy", "Cid", "Bob"}));
    EXPECT_EQ(column(vc, 2), (QStringList{"0.00", "5.00", "10.00"}));
}

TEST_F(RaceReportScreen, ADropActsOnItsOwnScreen) {
    writeRecord(file("a.gkx"), rankingRace("Cup", "MK1", {{"Amy", {10}}}));
    racereportVC* first = open();
    racereportVC* second = open();
    EXPECT_EQ(state.screens.curRacereportVC, second);
    // The app state now points at the second screen, but the drop lands on the first. An import
    // that went through curRacereportVC would fill the wrong table, which the two checks below
    // would show.
    drop(first, {file("a.gkx")});
    EXPECT_EQ(column(first, 1), QStringList{"Amy"});
    EXPECT_EQ(second->analysisTV->model()->rowCount(), 0);
}

}  // namespace
}  // namespace gt::test
