// The run tables and the marking on the screen: three runs on clips with numbered frames,
// driven by cell clicks and the operations the keys call; every mark reaches the run's own
// file on disk.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "../screen_fixture.h"
#include "analyzer/analyzer_views.h"
#include "analyzer/sessions/session_loader.h"
#include "analyzer/sessions/session_open.h"
#include "analyzer/tables/colour_scales.h"
#include "analyzer/tables/mark_saves.h"
#include "analyzer/tables/table_models.h"
#include "app/helpers/segmented_control.h"
#include "app/preferences/preferences.h"
#include "formats/analysis/analysis.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "support/video_fixture.h"
#include "support/waits.h"

namespace gt::test {
namespace {

using media::MediaTime;
using media::Player;

// Drives the analyzer screen through cell clicks and the operations behind its controls, then
// reads the session file again, so that a mark counts as kept only once it is on disk. A typical
// case writes a session of short clips, opens it, chooses a run and section, puts the players on
// known frames and marks. Loading, seeking and saving go on after their calls return, so the
// matching wait has to stand between a call and the check of its result. Frames become seconds at
// 20 to the second, which is where the expected times come from.
class TablesScreenTest : public AnalyzerScreenTest {
protected:
    void SetUp() override {
        AnalyzerScreenTest::SetUp();
        // Without ffmpeg no clip can be made. A fatal failure in SetUp keeps the body of the case
        // from running.
        ASSERT_TRUE(ffmpegAvailable());
    }
    void TearDown() override {
        // There may be no screen here, when a case failed before opening one. Otherwise the writes
        // under way end first, and then both views let go of their players while the screen still
        // exists.
        if (vc) {
            vc->analysisFileWriter().waitForDone();
            vc->mainPV->setPlayer(nullptr);
            vc->compPV->setPlayer(nullptr);
        }
        // The testers are attached to the screen's models, so they go before the base class cleans
        // up.
        testers.clear();
        AnalyzerScreenTest::TearDown();
    }

    // A file of three runs whose section videos are clips of 60 frames at 20 fps.
    std::filesystem::path writeSession(const std::string& folder, const std::vector<std::string>& names) {
        std::vector<athletedata031> runs;
        std::filesystem::create_directories(dir() / folder);
        for (const auto& n : names) {
            auto r = makeRun(n, "1", "K1", {10, 11});
            for (int s = 1; s <= 2; ++s) {
                const std::string clip = n + "_" + std::to_string(s) + ".mov";
                // The run stores the clip's bare file name; the clip itself lies in the same
                // folder as splits.gkx.
                r.videoname.push_back(clip);
                VideoSpec spec;
                spec.name = clip;
                spec.seconds = 3;
                EXPECT_FALSE(makeVideo(dir() / folder, spec).empty());
            }
            runs.push_back(r);
        }
        auto record = makeAnalysis("Training", 2, runs);
        // Loss percentages are taken of this value, so with 100 a loss of 0.40 s reads 0.40%.
        record.info.perfectRun = 100;
        const auto path = dir() / folder / "splits.gkx";
        writeFile(path, *encodeDocument(record));
        return path;
    }
    static QUrl url(const std::filesystem::path& p) {
        return QUrl::fromLocalFile(QString::fromStdString(p.string()));
    }
    void waitForLoads() {
        // qWaitFor keeps the event loop running while it polls, so queued results can still
        // arrive. A timeout ends this helper but not the case that called it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->sessions().isLoadingSession(); }, gt::test::hangMs));
    }
    void waitForSaves() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->markSaves().isSaving(); }, gt::test::hangMs));
    }
    void openScreenWith(const std::filesystem::path& file) {
        open();
        // Each model gets a tester that checks its indexes and signals as it changes, and Fatal
        // stops the program at the first breach. They are attached before the load, so the changes
        // made by the load are watched too.
        for (QTableView* t : {vc->splitsTV, vc->comparisonTV, vc->fixcamerasTV, vc->tagTV, vc->tagsTV,
                              vc->timelossTV, vc->timelossmarkTV, vc->timelossReasonTV,
                              vc->smartBMrotationsTV, vc->kayakCrossTV, vc->linesTV})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                t->model(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        vc->loadAnalyzerSession(url(file));
        waitForLoads();
    }
    // The section's video in the view, as the playback loads it; the view's player is returned.
    Player* load(media::PlayerView* view, int run, int section) {
        vc->loadVideoPair(view, run, section);
        Player* p = view->player();
        if (p) settle(*p);
        // A view without a player fails here without ending the case, and the caller gets the null
        // pointer to test for itself.
        EXPECT_TRUE(p && p->hasItem());
        return p;
    }
    static void settle(Player& p) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !p.isBusy(); }, gt::test::hangMs));
    }
    static void frame(Player& p, int n) {
        // Frame n lies at n/20 s, so frame 10 is 0.5 s. The wait matters because the mark that
        // follows takes the player's position.
        p.seek(MediaTime{n, 20});
        settle(p);
    }
    // The first run's first section in the main player against the second run's in the other.
    void compareFirstTwoRuns(Player*& mainPlayer, Player*& compPlayer) {
        // Runs count from 0 and sections from 1. The pointers go out through references because an
        // ASSERT needs a function that returns void, and the comparison is switched on only once
        // both players exist.
        mainPlayer = load(vc->mainPV, 0, 1);
        compPlayer = load(vc->compPV, 1, 1);
        ASSERT_TRUE(mainPlayer && compPlayer);
        auto& st = vc->state();
        st.iscomparing = true;
        st.compIndex1 = 0;
        st.compIndex2 = 1;
    }
    athletedata031 onDisk(const std::filesystem::path& file, std::size_t athlete) {
        // Reads the file afresh, apart from what the screen holds in memory. A file that cannot be
        // read is reported and gives an empty athlete, so the checks after it still run.
        auto record = readAnalysisFile(file);
        EXPECT_TRUE(record);
        return record ? record->athletes.at(athlete) : athletedata031{};
    }
    int column(QTableView* t, const QString& id) {
        // Looked up by id, since a column's position changes with the data type. A column that is
        // not shown gives -1.
        auto* m = vc->tableModel(t);
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->columnId(c) == id) return c;
        return -1;
    }
    // A click in the middle of a cell, as the coach gives it.
    void click(QTableView* t, int row, const QString& id) {
        const int c = column(t, id);
        ASSERT_GE(c, 0) << id.toStdString();
        // Scrolled to first, because visualRect is in the viewport's coordinates and a cell
        // outside it would get no click.
        t->scrollTo(t->model()->index(row, c));
        const QRect r = t->visualRect(t->model()->index(row, c));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
    }

    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(TablesScreenTest, ATagMarkedAtFramesTenAndFortyIsInTheFile) {
    const auto file = writeSession("day", {"A", "B", "C"});
    openScreenWith(file);
    ASSERT_EQ(vc->state().alldata.size(), 3u);
    click(vc->splitsTV, 1, "idS1");
    EXPECT_EQ(vc->state().selectedAthlete, 1);
    EXPECT_EQ(vc->state().selectedSection, 1);
    Player* mainPlayer = load(vc->mainPV, 1, 1);
    ASSERT_TRUE(mainPlayer);

    vc->tagsCB->setEditText("turn");
    // The word alone makes a tag but starts no save, so the label says so until the marks are
    // complete.
    vc->addTagsA();
    EXPECT_EQ(vc->comAndTagSavedB->text(), "Not saved");
    frame(*mainPlayer, 10);
    // The first call sets the tag's start and the second its end; the end is what starts the save.
    vc->markTagAtCurrentTime();
    EXPECT_FALSE(vc->markSaves().isSaving());  // a start alone is not saved
    frame(*mainPlayer, 40);
    vc->markTagAtCurrentTime();
    waitForSaves();
    EXPECT_EQ(vc->comAndTagSavedB->text(), "Saved");
    const auto b = onDisk(file, 1);
    ASSERT_EQ(b.customData.size(), 1u);
    EXPECT_EQ(b.customData[0].tags, std::vector<std::string>{"turn"});
    // Frames 10 and 40 at 20 to the second are 0.5 s and 2.0 s.
    EXPECT_DOUBLE_EQ(b.customData[0].cmTimes[0].seconds(), 0.5);
    EXPECT_DOUBLE_EQ(b.customData[0].cmTimes[1].seconds(), 2.0);
    // The save must change the marked run alone, so the first athlete of the same file still has
    // no tag.
    EXPECT_TRUE(onDisk(file, 0).customData.empty());
    // The tag table shows it.
    EXPECT_EQ(vc->tableModel(vc->tagTV)->rowCount(), 1);
    EXPECT_EQ(
        vc->tableModel(vc->tagTV)->data(vc->tableModel(vc->tagTV)->index(0, 1), Qt::DisplayRole).toString(),
        "0.50");

    // Deleting its only word removes the tag, and that is saved too.
    click(vc->tagTV, 0, "tagID");
    // The word has to be selected in its own table, after the click above has chosen the tag it
    // belongs to.
    vc->tagsTV->selectRow(0);
    vc->deleteSelectedTag();
    waitForSaves();
    EXPECT_TRUE(onDisk(file, 1).customData.empty());
}

TEST_F(TablesScreenTest, ATwoRunTimeLossMeasuresTheMarkedFrames) {
    const auto file = writeSession("day", {"A", "B", "C"});
    openScreenWith(file);
    click(vc->splitsTV, 0, "idS1");
    Player* mainPlayer = nullptr;
    Player* compPlayer = nullptr;
    compareFirstTwoRuns(mainPlayer, compPlayer);
    // A failed ASSERT in the helper returns only from the helper. Without this check the case
    // would go on with null players.
    ASSERT_FALSE(HasFatalFailure());
    auto& st = vc->state();
    // Both players are placed before the loss is created, as their frames at that moment are its
    // start. The main one then goes from 5 to 30, 25 frames or 1.25 s, and the other from 8 to 25,
    // 17 frames or 0.85 s. The loss is the difference, 0.40 s.
    frame(*mainPlayer, 5);
    frame(*compPlayer, 8);
    vc->createTimeLoss();
    ASSERT_EQ(st.curtimelosses.size(), 1u);
    EXPECT_EQ(st.curtimelosses[0].versus, "B");
    frame(*mainPlayer, 30);
    frame(*compPlayer, 25);
    vc->markTimeLoss();
    waitForSaves();
    EXPECT_EQ(vc->timelossTextL->text(), "Time loss: 0.40   -   Percentage: 0.40%");
    const auto a = onDisk(file, 0);
    ASSERT_EQ(a.timeslosses.size(), 1u);
    EXPECT_NEAR(a.timeslosses[0].timeloss, 0.4, 1e-9);
    // The main player's clip comes first and the compared run's second.
    EXPECT_EQ(a.timeslosses[0].videos, (std::vector<std::string>{"A_1.mov", "B_1.mov"}));
    EXPECT_EQ(vc->tableModel(vc->timelossTV)
                  ->data(vc->tableModel(vc->timelossTV)->index(0, 1), Qt::DisplayRole)
                  .toString(),
              "0.40%");

    // A reason and a pop-up choice are completed changes: saved.
    EXPECT_EQ(st.selectedTimeLoss, 0);  // the new loss stays selected
    click(vc->timelossTV, 0, "numID");
    EXPECT_EQ(st.selectedTimeLoss, -1);  // a second click lets it go
    // With no loss selected there is nothing for a choice to change, so the pop-up is disabled.
    EXPECT_FALSE(vc->timelossGateCombPUB->isEnabled());
    // Selected again, because a reason is added to the selected loss.
    click(vc->timelossTV, 0, "numID");
    ASSERT_EQ(st.selectedTimeLoss, 0);
    vc->timelossReasonCB->setEditText("Late");
    vc->addTimeLossReason();
    waitForSaves();
    EXPECT_EQ(onDisk(file, 0).timeslosses[0].reasons, std::vector<std::string>{"Late"});
    // The chosen combination decides what the details pop-up offers: two entries here, the first
    // of them Forward. The index itself is what the file keeps.
    vc->timelossGateCombPUB->setCurrentIndex(1);
    vc->timeLossPopUpChanged(vc->timelossGateCombPUB, true);
    EXPECT_EQ(vc->timelossGateDetailsPUB->count(), 2);
    EXPECT_EQ(vc->timelossGateDetailsPUB->itemText(0), "Forward");
    waitForSaves();
    EXPECT_EQ(onDisk(file, 0).timeslosses[0].gateCombination, 1);
}

// What lies outside one of its panels cannot be seen or clicked.
bool wholeInWindow(const QWidget* w) {
    // Both rectangles are in window coordinates, so they can be compared directly. Each parent up
    // to the window is tried, since a widget within the window can still be cut by a panel in
    // between.
    const QRect own(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    for (const QWidget* at = w->parentWidget(); at; at = at->parentWidget())
        if (!QRect(at->mapTo(w->window(), QPoint(0, 0)), at->size()).contains(own)) return false;
    return true;
}

TEST_F(TablesScreenTest, OnALaptopScreenTheCoachAddsATimeLossWithItsReason) {
    {
        Preferences prefs;
        prefs.setTextList(pref::savedTLreasons, {"Late on the gate", "Missed stroke"});
        // Written out before the screen opens, so that the reasons box already lists both.
        prefs.sync();
    }
    const auto file = writeSession("day", {"A", "B", "C"});
    openScreenWith(file);
    vc->resize(1280, 800);
    // The new size reaches the inner widgets through events; measured without them, the layout
    // could still be the old one.
    QApplication::processEvents();
    click(vc->splitsTV, 0, "idS1");
    // Two runs compared, as a loss is measured against another run.
    Player* mainPlayer = nullptr;
    Player* compPlayer = nullptr;
    compareFirstTwoRuns(mainPlayer, compPlayer);
    ASSERT_FALSE(HasFatalFailure());
    auto& st = vc->state();
    vc->toggleTimeLossView();
    vc->comAndTagSC->setSelectedSegment(1);
    // The segment is set before its handler runs, and the events after it lay the pane out before
    // it is measured.
    vc->comAndTagSCA();
    QApplication::processEvents();
    ASSERT_TRUE(vc->timelossV->isVisible());
    ASSERT_LT(vc->comAndTagV->width(), 500);  // the pane right of the 800-wide player

    // Hidden children are skipped, as a control that is not shown has no place that could be cut.
    // The visible ones are all tried, and a failure names the widget.
    for (QWidget* w : vc->timelossV->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(vc->timelossV)) continue;
        EXPECT_TRUE(wholeInWindow(w)) << w->objectName().toStdString();
    }
    QPushButton* add = vc->newTimeLossB;
    // The caption's own width and 12 more for the button's edges, so that the text is not cut.
    EXPECT_GE(add->width(), add->fontMetrics().horizontalAdvance(add->text()) + 12);

    frame(*mainPlayer, 5);
    frame(*compPlayer, 8);
    // A mouse event on the button, not a direct call, so the button's connection is tried as well.
    // The new loss is selected at once, and that is what enables the reasons box.
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_EQ(st.curtimelosses.size(), 1u);
    ASSERT_EQ(st.selectedTimeLoss, 0);
    ASSERT_TRUE(vc->timelossReasonCB->isEnabled());

    // A saved reason picked from the box's list, then a new one typed.
    QComboBox* reasons = vc->timelossReasonCB;
    reasons->showPopup();
    // The list keeps the order of the saved reasons, so row 1 is the second one, "Missed stroke".
    QAbstractItemView* list = reasons->view();
    const QModelIndex second = reasons->model()->index(1, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(second).center());
    QTest::mouseClick(reasons->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(reasons->lineEdit(), "Wide line");
    // Return alone has to add the typed reason and start the save; no handler is called by hand
    // here.
    QTest::keyClick(reasons->lineEdit(), Qt::Key_Return);
    waitForSaves();
    // Reasons keep the order in which they were added, the picked one before the typed one.
    EXPECT_EQ(st.curtimelosses[0].reasons, (std::vector<std::string>{"Missed stroke", "Wide line"}));
    EXPECT_EQ(onDisk(file, 0).timeslosses.at(0).reasons,
              (std::vector<std::string>{"Missed stroke", "Wide line"}));

    // The measured loss reads whole in the narrow column.
    frame(*mainPlayer, 30);
    frame(*compPlayer, 25);
    vc->markTimeLoss();
    waitForSaves();
    const QLabel* measured = vc->timelossTextL;
    ASSERT_TRUE(measured->text().startsWith("Time loss: "));
    EXPECT_TRUE(wholeInWindow(measured));
    // A wrapped label needs the height that its width calls for, a single line just the height of
    // the font. Text too wide for a single line would not show in the height, so its width is
    // checked separately below.
    const int needed =
        measured->wordWrap() ? measured->heightForWidth(measured->width()) : measured->fontMetrics().height();
    EXPECT_LE(needed, measured->height());
    if (!measured->wordWrap()) {
        EXPECT_LE(measured->sizeHint().width(), measured->width());
    }
}

TEST_F(TablesScreenTest, ASectionCommentSurvivesReopening) {
    const auto file = writeSession("day", {"A", "B", "C"});
    openScreenWith(file);
    // Row 2 is the third run, and idS2 belongs to comment slot 1; these are the two indexes read
    // back at the end.
    click(vc->splitsTV, 2, "idS2");
    vc->commentsTextV->setPlainText("wide at 4");
    // Start and end of editing are called by hand: the start marks the text as not saved, the end
    // sends it to the file.
    vc->textDidBeginEditing();
    EXPECT_EQ(vc->comAndTagSavedB->text(), "Not saved");
    vc->textDidEndEditing(vc->commentsTextV);
    waitForSaves();
    // Destroying the screen drops what it held in memory, so the text found after opening again
    // came from the file. The save has to be over by then.
    vc.reset();
    openScreenWith(file);
    EXPECT_EQ(vc->state().alldata[2].sectioninfo.comments[1], "wide at 4");
    EXPECT_EQ(onDisk(file, 2).sectioninfo.comments[1], "wide at 4");
}

TEST_F(TablesScreenTest, AMixedSessionChangesOnlyTheRunsOwnFile) {
    const auto a = writeSession("a", {"A1", "A2"});
    const auto b = writeSession("b", {"B1"});
    const auto c = writeSession("c", {"C1", "C2"});
    openScreenWith(a);
    vc->loadMixedSession({url(b), url(c)}, {}, {}, false);
    waitForLoads();
    // Taken after the loads and before the mark. Whole contents are compared, so even a rewrite
    // that changes no run but alters a byte would show.
    const std::string aBefore = readFile(a), bBefore = readFile(b);
    auto& st = vc->state();
    // Looked up by name, so the case does not depend on how the mixed list is ordered.
    int row = -1;
    for (std::size_t k = 0; k < st.alldata.size(); ++k)
        if (st.alldata[k].name == "C2") row = int(k);
    ASSERT_GE(row, 0);
    vc->butfunc(row, "idS1");
    vc->tagsCB->setEditText("mixed");
    vc->addTagsA();
    // The tag has a word but no marked frames, so the save is asked for here.
    vc->autosaveMarks();
    waitForSaves();
    EXPECT_EQ(vc->comAndTagSavedB->text(), "Saved");
    // The run is athlete 1 of its own file, whatever its row in the mixed list. The save has to
    // find its way back to that file and that place.
    EXPECT_EQ(onDisk(c, 1).customData.size(), 1u);
    EXPECT_TRUE(onDisk(c, 0).customData.empty());
    EXPECT_EQ(readFile(a), aBefore);
    EXPECT_EQ(readFile(b), bBefore);
}

TEST_F(TablesScreenTest, AFileThatCannotBeReplacedGivesOneAlertAndNotSaved) {
    // A name of 255 bytes leaves no room for the temporary file beside it.
    const std::string longName = std::string(251, 'x') + ".gkx";
    // Written under a short name and renamed afterwards, so the long name is met first by the
    // screen and its saves.
    const auto plain = writeSession("day", {"A"});
    const auto file = plain.parent_path() / longName;
    std::filesystem::rename(plain, file);
    openScreenWith(file);
    ASSERT_EQ(vc->state().alldata.size(), 1u);
    vc->butfunc(0, "idS1");
    // Two saves fail in turn, and the single alert expected below shows that the second failure
    // stays quiet.
    for (int k = 0; k < 2; ++k) {
        vc->tagsCB->setEditText(QStringLiteral("t%1").arg(k));
        vc->addTagsA();
        vc->autosaveMarks();
        waitForSaves();
    }
    EXPECT_EQ(vc->comAndTagSavedB->text(), "Not saved");
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    // A failed save leaves the old file whole: it can still be read and holds no tag.
    EXPECT_TRUE(onDisk(file, 0).customData.empty());
}

TEST_F(TablesScreenTest, QuickSavesFromTwoRunsOfOneFileKeepBothLastLists) {
    const auto file = writeSession("day", {"A", "B"});
    openScreenWith(file);
    // There is no wait inside the loop, so new saves are asked for while earlier ones may still be
    // running. Even numbers go to the first run and odd ones to the second, 100 each.
    for (int k = 0; k < 200; ++k) {
        vc->butfunc(k % 2, "idS1");
        vc->tagsCB->setEditText(QStringLiteral("w%1").arg(k));
        vc->addTagsA();
        vc->autosaveMarks();
    }
    waitForSaves();
    const auto a = onDisk(file, 0), b = onDisk(file, 1);
    // Each choice of a run lets its tag go, so every word made a tag of its own.
    ASSERT_EQ(a.customData.size(), 100u);
    ASSERT_EQ(b.customData.size(), 100u);
    // The last words are 198 and 199. A write based on an older state of the file and finished
    // last would lose the newest tag of one run.
    EXPECT_EQ(a.customData.back().tags, std::vector<std::string>{"w198"});
    EXPECT_EQ(b.customData.back().tags, std::vector<std::string>{"w199"});
}

TEST_F(TablesScreenTest, SortingSummaryRowsAndTheFixedCameraToggle) {
    const auto file = writeSession("day", {"A", "B", "C"});
    openScreenWith(file);
    auto& st = vc->state();
    // A run without a total must still take part in the sort by name and in the potentials.
    st.alldata[1].sectioninfo.totaltime = 0;
    // The click lands 5 points inside the left edge of the name column, wherever the header has
    // placed it. It sorts ascending and flips the direction, so minfirst is false and the next
    // sort by name is descending.
    QTest::mouseClick(
        vc->splitsTV->horizontalHeader()->viewport(), Qt::LeftButton, {},
        QPoint(vc->splitsTV->horizontalHeader()->sectionViewportPosition(column(vc->splitsTV, "idName")) + 5,
               5));
    EXPECT_FALSE(st.minfirst);
    vc->sortRunsByColumn("idName");  // descending
    EXPECT_EQ(st.alldata.front().name, "C");
    vc->showhidenopotential();
    // Three athletes with one run each get one summary row each, 3 + 3 = 6, and the first of them
    // stands directly after C.
    EXPECT_EQ(st.alldata.size(), 6u);
    EXPECT_EQ(st.alldata[1].name, "Potential");
    // Choosing the fixed cameras changes three things together: the data type, the lines table and
    // the columns, where idMain appears. The toggle below has to take the first two back.
    vc->selectFixCamerasSection();
    EXPECT_EQ(vc->datatypePUB->currentText(), "Fix cameras");
    EXPECT_TRUE(vc->linesV->isVisible());
    EXPECT_GE(column(vc->splitsTV, "idMain"), 0);
    vc->toggleFixCamerasView();
    EXPECT_EQ(vc->datatypePUB->currentText(), "Splits");
    EXPECT_FALSE(vc->linesV->isVisible());
}

// A run timed in the split taker without an official time shows what was timed in "Race info"
// and in its caption; a run with neither shows the empty text, never 0.00.
TEST_F(TablesScreenTest, RaceInfoShowsTheTimedValuesOfARunWithoutAnOfficialTime) {
    const auto file = writeSession("race", {"Ana Novak", "Marko Kos", "Nobody"});
    auto record = *readAnalysisFile(file);
    record.info.session = "Race";
    auto& timed = record.athletes[0].sectioninfo;  // 10.00 + 13.10 with a touch in each section
    timed.times = {10.0, 13.10};
    timed.pens = {2, 2};
    timed.totaltime = 23.10;
    timed.totalpen = 4;
    auto& official = record.athletes[1].sectioninfo;
    official.realtime = 95.13;
    official.realpen = 2;
    // The sections written by writeSession are 10 and 11, so they have to be cleared for a run
    // with no time at all.
    auto& none = record.athletes[2].sectioninfo;
    none.times = {0, 0};
    none.totaltime = 0;
    writeFile(file, *encodeDocument(record));
    openScreenWith(file);
    vc->datatypePUB->setCurrentIndex(0);  // "Race info"
    vc->datatypePUBA();
    auto& st = vc->state();
    auto* m = vc->tableModel(vc->splitsTV);
    // Finds the row by the run's name, since a table row is an index into alldata and changes with
    // each sort. An unknown name gives a text that none of the expected values equals.
    const auto text = [&](const std::string& name, const char* id) {
        for (std::size_t r = 0; r < st.alldata.size(); ++r)
            if (st.alldata[r].name == name)
                return m->data(m->index(int(r), column(vc->splitsTV, QLatin1String(id))), Qt::DisplayRole)
                    .toString();
        return QStringLiteral("<no row>");
    };
    // Penalties are added as seconds: 23.10 + 4 = 27.10 and 95.13 + 2 = 97.13. The second run also
    // has timed sections, but its official time goes before them.
    const struct {
        std::string name;
        QString time, pen, total;
    } rows[] = {
        {"Ana Novak", "23.10", "4", "27.10"}, {"Marko Kos", "95.13", "2", "97.13"}, {"Nobody", "", "", ""}};
    for (const auto& row : rows) {
        EXPECT_EQ(text(row.name, "idTime"), row.time) << row.name;
        EXPECT_EQ(text(row.name, "idPen"), row.pen) << row.name;
        EXPECT_EQ(text(row.name, "idTotal Time"), row.total) << row.name;
    }
    // Sorted by the time shown: the timed run before the slower official one, the untimed last.
    vc->sortRunsByColumn("idTime");
    std::vector<std::string> order;
    for (const auto& r : st.alldata) order.push_back(r.name);
    EXPECT_EQ(order, (std::vector<std::string>{"Ana Novak", "Marko Kos", "Nobody"}));
    // Searched for again after the sort, because a row number from before it could belong to
    // another run.
    int ana = -1;
    for (std::size_t r = 0; r < st.alldata.size(); ++r)
        if (st.alldata[r].name == "Ana Novak") ana = int(r);
    ASSERT_GE(ana, 0);
    click(vc->splitsTV, ana, "idTime");
    // The caption gives the time without the penalty and shows the 4 beside it. Only the beginning
    // is compared, so what follows is left open.
    EXPECT_TRUE(vc->name1L->text().startsWith(
        QStringLiteral("Athlete: Ana Novak         Run: 1         Totaltime:  23.10  (+4)")))
        << vc->name1L->text().toStdString();
}

TEST_F(TablesScreenTest, DroppedVideosShowTheirLengthsOnceReadAndTheCoachsPlaceStays) {
    // No session file is opened here; the rows come from the dropped clips alone.
    open();
    std::vector<QUrl> videos;
    for (const auto& [name, seconds] : std::vector<std::pair<std::string, int>>{{"a.mov", 3}, {"b.mov", 2}}) {
        VideoSpec recipe;
        recipe.name = name;
        recipe.seconds = seconds;
        const auto clip = makeVideo(dir(), recipe);
        ASSERT_FALSE(clip.empty());
        videos.push_back(url(clip));
    }
    vc->addDroppedVideos(videos);
    const int time = column(vc->splitsTV, "idFolderTime");
    ASSERT_GE(time, 0);
    const auto text = [&](int row) { return vc->splitsTV->model()->index(row, time).data().toString(); };
    // The lengths are read off the window's thread: empty until then, never a 0.0 standing in.
    EXPECT_EQ(text(0), "");
    EXPECT_EQ(text(1), "");
    // The coach's place in the table stays as they arrive: no reset of the table.
    vc->splitsTV->setCurrentIndex(vc->splitsTV->model()->index(1, 0));
    // Made after the current cell is set, so it counts just the resets that happen while the
    // lengths arrive. A reset would also clear the view's current cell.
    QSignalSpy resets(vc->splitsTV->model(), &QAbstractItemModel::modelReset);
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(0) == "3.0" && text(1) == "2.0"; }, gt::test::hangMs))
        << text(0).toStdString() << " " << text(1).toStdString();
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(vc->splitsTV->currentIndex().row(), 1);
}

TEST_F(TablesScreenTest, TeamRadioLabelOfASectionWithAndWithoutAClip) {
    const auto file = writeSession("day", {"A"});
    // A 75.4 s clip in section 1.
    const auto wav = dir() / "clip.wav";
    // The path is put in quotes, so a folder with a space in its name stays one argument.
    const std::string cmd =
        "ffmpeg -loglevel error -y -f lavfi -i sine=frequency=440:duration=75.4 -ar 8000 -ac 1 '" +
        wav.string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    auto record = *readAnalysisFile(file);
    const std::string bytes = readFile(wav);
    // Ten slots with only the first one filled, so section 2 has an empty clip and not an absent
    // slot.
    record.athletes[0].sectioninfo.teamradio.assign(10, Bytes{});
    record.athletes[0].sectioninfo.teamradio[0] = Bytes(bytes.begin(), bytes.end());
    writeFile(file, *encodeDocument(record));
    openScreenWith(file);
    // The code is 1000 plus the section. 75.4 s shows as 01:15, as 75 is one minute and 15 seconds
    // and the fraction is dropped.
    vc->updateTeamRadioPanel(1001);
    EXPECT_EQ(vc->teamradioL->text(), "0:00/01:15");
    EXPECT_TRUE(vc->teamradioplayB->isEnabled());
    // An empty clip has no length to show, and the play button must not stay enabled from section
    // 1.
    vc->updateTeamRadioPanel(1002);
    EXPECT_EQ(vc->teamradioL->text(), "- / -");
    EXPECT_FALSE(vc->teamradioplayB->isEnabled());
}

}  // namespace
}  // namespace gt::test

namespace gt::analyzer {
namespace {

// The race scale gives no colour for a run without a value: every kind of cell painted with it
// shows the white it is painted on, never black.
TEST(CellPainting, NoRaceColourLeavesTheCellUnpainted) {
    for (CellKind kind : {CellKind::text, CellKind::button, CellKind::colourWell}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The first function gives the number of rows, the second builds the cell for a row and
        // column id, so one cell can be painted without a screen or a session.
        RunTableModel model([] { return 1; },
                            [kind](int, const QString&) {
                                CellSpec c;
                                c.kind = kind;
                                // A value of -1 is a run without one. The colour that comes back
                                // is not valid, and a QColor that is not valid reads as black if
                                // it is painted without a check.
                                c.background = raceScaleColour(-1, 5);
                                return c;
                            });
        model.setColumns({{QStringLiteral("a"), QStringLiteral("A"), 60}});
        CellDelegate delegate;
        QImage image(60, 24, QImage::Format_ARGB32);
        // A new QImage holds whatever was in memory, so it is filled before the cell is painted on
        // it.
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        delegate.paint(&painter, option, model.index(0, 0));
        // Painting ends before the pixels are read, and before the image that the painter draws on
        // goes away.
        painter.end();
        EXPECT_EQ(image.pixelColor(30, 12), QColor(Qt::white));
    }
}

// A phase too long for its 40-point column is drawn inside the cell, its start kept, never cut
// at both edges ("emifin"); a text that fits is drawn whole and centred.
TEST(CellPainting, ATextWiderThanItsCellStaysInsideIt) {
    struct Case {
        const char* text;
        int width;
    };
    for (const Case& k :
         {Case{"Semifinal", 40}, Case{"Semifinal", 30}, Case{"Multiple atheltes", 60}, Case{"Final", 120}}) {
        SCOPED_TRACE(k.text);
        RunTableModel model([] { return 1; },
                            [&k](int, const QString&) {
                                // The case is captured by reference, which holds because the model
                                // lives no longer than one turn of the loop.
                                CellSpec c;
                                c.kind = CellKind::text;
                                c.text = QString::fromUtf8(k.text);
                                c.textColour = QColor(Qt::black);
                                return c;
                            });
        model.setColumns({{QStringLiteral("idPhase"), QStringLiteral("Phase"), double(k.width)}});
        CellDelegate delegate;
        QImage image(k.width, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        delegate.paint(&painter, option, model.index(0, 0));
        painter.end();
        // The limits start crossed over, so an image without a dark pixel leaves right at -1 and
        // fails the check below instead of passing as text that fits.
        int left = k.width, right = -1;
        for (int x = 0; x < k.width; ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(right, 0) << "no text drawn";
        // Text cut by the cell would have dark pixels in the first or last column, so both have to
        // stay free. For a width of 40 the strokes lie between 1 and 38.
        EXPECT_GT(left, 0);
        EXPECT_LT(right, k.width - 1);
    }
}

}  // namespace
}  // namespace gt::analyzer
