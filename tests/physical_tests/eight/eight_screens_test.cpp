// The figure-eight screens offscreen, driven by their keys as a coach would: the test screen
// with its video, chart and tables, the results and chart windows, and the analyzer.
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTest>

#include "app/app_state.h"
#include "app/helpers/highlight_header.h"
#include "eight_fixture.h"
#include "eight_recordings.h"
#include "kit/boatmotion/video_follower.h"
#include "log_capture.h"
#include "physical_tests/eight/eight_chart_view.h"
#include "physical_tests/eight/eight_models.h"
#include "physical_tests/eight/eight_screens.h"
#include "physical_tests/eight/eighttestVC.h"
#include "physical_tests/eight/eighttestanalyzerVC.h"
#include "physical_tests/eight/eighttestresultsVC.h"
#include "physical_tests/eight/graphVC.h"
#include "platform/media/player.h"
#include "records/analysis/splittakerdata031.h"
#include "records/sensors/sensor_samples.h"
#include "scripted_app_state.h"
#include "scripted_dialogs.h"
#include "support/waits.h"
#include "temp_dir.h"
#include "video_fixture.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;
using namespace gt::eight;
using namespace fig8;

// 2024-05-01T10:00:00Z in seconds since 2001.
constexpr double videoStart2001 = 1714557600.0 - secondsFrom1970To2001;

// Finds a window that a screen opened by itself, by object name and type. A closed window is
// hidden at once but may still be listed until Qt deletes it, so the visibility check keeps it
// from being taken for a new one. It returns the first match, or nullptr when there is none.
template <class W>
W* topLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            if (auto* typed = qobject_cast<W*>(w)) return typed;
    return nullptr;
}

// Closes the windows that delete themselves on closing, such as those a test left open after a
// failed assertion. topLevelWidgets() returns its own list, so closing windows does not disturb
// the loop. Windows without the attribute are left to their owners.
void closeTopLevels() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->testAttribute(Qt::WA_DeleteOnClose)) w->close();
    QApplication::processEvents();
}

// Gives each test a fresh application state with scripted dialogs, a temporary folder, and places
// for the two screens. A test queues the answer to a file panel, sends a key, and then reads the
// alerts and panels that the dialogs recorded. The helpers for keys, videos and split columns work
// on vc, so openTestScreen() has to come before them; the analyzer test makes its own screen and
// sends keys to it.
class EightScreens : public TempDirTest {
protected:
    void SetUp() override {
        dialogs = installScriptedState(state);
        registerEightTestScreens();
    }
    // The order matters: windows and screens go first, while the state they were made under is
    // still installed. The global pointer is then cleared before the state is freed, so that it
    // does not point at a dead object.
    void TearDown() override {
        closeTopLevels();
        vc.reset();
        analyzer.reset();
        installAppState(nullptr);
        state.reset();
    }
    // The factory returns an owning pointer to a base type, so release() moves the ownership into
    // the typed pointer. The static_cast checks nothing: the name given must be that of an
    // eighttestVC.
    void openTestScreen() {
        vc.reset(static_cast<eighttestVC*>(instantiateController("eighttest").release()));
        vc->show();
        QApplication::processEvents();
    }
    // Two runs, Anna with a video and a recording, Ben with a video and no recording.
    fs::path writeTest() {
        // An empty path tells the caller to skip the test. It is returned without ffmpeg and also
        // when either video could not be made.
        if (!ffmpegAvailable()) return {};
        for (const char* name : {"anna.mov", "ben.mov"}) {
            VideoSpec spec;
            spec.name = name;
            // Seven seconds reach past the mark of split 5, which the tests expect at 5.0 s.
            spec.seconds = 7;
            spec.creationTime = QStringLiteral("2024-05-01T10:00:00Z");
            if (makeVideo(dir(), spec).empty()) return {};
        }
        fig8::Run anna("Anna", "anna.mov");
        fig8::Run ben("Ben", "ben.mov");
        // The five splits add up to the total set below: 19 + 19.5 + 19.2 + 19.4 + 19.1 = 96.2.
        ben.splits = {19, 19.5, 19.2, 19.4, 19.1};
        ben.total = 96.2;
        writeBytes(file("test.gkw"), splitArchive({anna, ben}));
        // The recording takes its name from the video, anna.mov giving anna.gkb. Positive peaks
        // are right turns and negative ones left, so these four give 2 and 3 to the right and -2
        // and -2.5 to the left. It starts at the video's creation time, which puts sample 100 at
        // 1.0 s of the video.
        writeBytes(
            file("anna.gkb"),
            boatMotionArchive(zWithPeaks(600, {{50, 2}, {100, -2}, {300, 3}, {400, -2.5}}), videoStart2001));
        return file("test.gkw");
    }
    void key(Qt::Key k, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keyClick(vc.get(), k);
    }
    // The chosen run's video is read off the screen's thread: true once the follower answered.
    bool waitForVideo() {
        // A failed open also ends the opening, so true does not mean that there is a video;
        // callers check hasVideo() separately. False means that the wait ran into its time limit.
        return QTest::qWaitFor([&] { return !vc->eightplayer->isOpening(); }, gt::test::hangMs);
    }
    // Looks the column up by its identifier, split 5 being "idenS5", so that the tests do not
    // depend on the order of the columns.
    int splitColumn(int split) const {
        return vc->splitsModel->columnOf(QStringLiteral("idenS%1").arg(split));
    }

    // Members are destroyed in reverse order of declaration, so with the state declared first the
    // screens would still go before it, even without TearDown.
    std::unique_ptr<AppState> state;
    // Not owned here: it is the pointer that installScriptedState hands back, and is good while
    // the state lives.
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<eighttestVC> vc;
    std::unique_ptr<eighttestanalyzerVC> analyzer;
};

TEST_F(EightScreens, PlayingBeforeAnImportWarns) {
    openTestScreen();
    key(Qt::Key_Return);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Be careful!");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "Import splits first");
    key(Qt::Key_Right);
    EXPECT_EQ(vc->si, 1) << "no split moves before an athlete is chosen";
    EXPECT_FALSE(vc->eightplayer->hasVideo());
    // The first name belongs to the video cursor, not to a sensor series. The buttons start after
    // it, so button i drives chart set i + 1: button 1 is set 2, the y acceleration.
    EXPECT_EQ(vc->values.size(), 16);
    EXPECT_EQ(vc->values.front(), "video");
    EXPECT_EQ(vc->values.back(), "zdis");
    EXPECT_TRUE(vc->seriesButtons[1]->isChecked()) << "y acceleration alone at first";
    EXPECT_FALSE(vc->seriesButtons[0]->isChecked());
}

// Follows one session from import to closing, each step starting from where the last one left the
// screen. The expected athlete, split and chart therefore depend on the order of the steps; a step
// put in between must restore the selection or the later numbers change.
TEST_F(EightScreens, ImportChooseAthletesAndSplitsWithTheChartInStep) {
    const fs::path archive = writeTest();
    if (archive.empty()) GTEST_SKIP() << "ffmpeg is needed for the videos";
    openTestScreen();
    // The testers are attached before the import so that they see each change the models announce.
    // In Fatal mode a model that breaks Qt's rules ends the test program at once.
    QAbstractItemModelTester splitsTester(vc->splitsModel,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester dataTester(vc->dataModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The answer is queued before the key, because the panel is opened while the key press is
    // being handled.
    dialogs->answerOpenPanel({QString::fromStdString(archive.string())});
    key(Qt::Key_I);
    ASSERT_EQ(dialogs->openPanels.size(), 1u);
    EXPECT_EQ(dialogs->openPanels[0].extensions, (QStringList{"gkw", "str", "gke"}));
    // Asserted rather than expected, because the next lines index into the list and would read
    // past its end.
    ASSERT_EQ(vc->alldata.size(), 2u);
    EXPECT_TRUE(vc->isimported);
    EXPECT_EQ(vc->alldata[0]->zrotsubmaxR, (std::vector<double>{2, 3}));
    EXPECT_EQ(vc->alldata[0]->zrotsubmaxL, (std::vector<double>{-2, -2.5}));
    EXPECT_TRUE(vc->alldata[1]->zrotsubmaxR.empty()) << "no recording beside Ben's video";
    EXPECT_EQ(vc->splitsModel->rowCount(), 2);
    EXPECT_EQ(vc->dataModel->rowCount(), 0) << "no run chosen yet";

    key(Qt::Key_Down);
    EXPECT_EQ(vc->n, 0);
    EXPECT_EQ(vc->selectedRow(), 0);
    // Checked straight after the key, before events run again: the video must still be opening,
    // which shows that the key press did not wait for it.
    EXPECT_TRUE(vc->eightplayer->isOpening()) << "the open held the screen's thread";
    ASSERT_TRUE(waitForVideo());
    // currentSeconds() is dereferenced below, so the test has to stop here if there is no video.
    ASSERT_TRUE(vc->eightplayer->hasVideo());
    EXPECT_NEAR(*vc->eightplayer->currentSeconds(), 1.0, 1e-9) << "split 1's mark";
    EXPECT_NEAR(vc->startdate, videoStart2001, 1e-3) << "the video's recording start";
    EXPECT_TRUE(vc->splitsHeader->isMarked(splitColumn(1)));
    // Together with the line above this proves that split 1 is marked and that no other column is.
    EXPECT_EQ(vc->splitsHeader->markedSections().size(), 1);
    EXPECT_EQ(vc->dataModel->rowCount(), 1);
    EXPECT_EQ(vc->dataModel->data(vc->dataModel->index(0, 0), Qt::DisplayRole).toString(), "Anna");
    EXPECT_TRUE(vc->eightplayer->isFollowing());
    EXPECT_TRUE(vc->statusL->text().isEmpty()) << vc->statusL->text().toStdString();

    // Six steps from split 1 would lead to 7; the selection stops at the last split, 5.
    key(Qt::Key_Right, 6);
    EXPECT_EQ(vc->si, 5);
    EXPECT_NEAR(*vc->eightplayer->currentSeconds(), 5.0, 1e-9);
    EXPECT_TRUE(vc->splitsHeader->isMarked(splitColumn(5)));
    EXPECT_EQ(vc->splitsHeader->markedSections().size(), 1);
    EXPECT_EQ(vc->eightplayer->timersStarted(), 1) << "one timer, however many videos";

    // The chart: sixteen sets in order, the cursor from -1 to 1, x at t +- 5.
    vc->updateSensorChart();
    // Index 0 is the cursor and the series follow in the order of vc->values. A series that is
    // switched off keeps its place as an empty set, so the indexes used below hold whichever
    // buttons are on.
    const auto& sets = vc->chartView->dataSets();
    ASSERT_EQ(sets.size(), 16u);
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(sets[i].label, vc->values[int(i)]) << i;
    const double t = 5.0;
    // The cursor is a line between two points with almost the same x: at t = 5 it runs from (5.0,
    // -1) to (5.0001, 1), which looks upright on the chart.
    EXPECT_EQ(*sets[0].x, (std::vector<double>{t, t + 0.0001}));
    EXPECT_EQ(*sets[0].y, (std::vector<double>{-1.0, 1.0}));
    EXPECT_EQ(sets[0].width, 4.0);
    EXPECT_EQ(sets[0].color, QColor(0, 0, 0));
    EXPECT_EQ(sets[2].color, QColor(153, 102, 51)) << "brown";
    EXPECT_EQ(sets[6].color, QColor(0, 255, 255)) << "cyan";
    EXPECT_EQ(sets[2].width, 2.5);
    ASSERT_EQ(sets[2].x->size(), 600u);
    // Sample 100 was taken 1.00 s after the start. Dates near 7.4e8 s are held in a double to
    // about 1e-7 s, so the difference is compared with a tolerance of 1e-6.
    EXPECT_NEAR((*sets[2].x)[100], 1.0, 1e-6) << "sample time minus the video's start";
    for (std::size_t i : {1u, 3u, 6u, 10u, 15u}) EXPECT_TRUE(sets[i].x->empty()) << i;
    // With t = 5 the chart shows 0 to 10 s.
    EXPECT_DOUBLE_EQ(vc->chartView->xMin(), t - 5);
    EXPECT_DOUBLE_EQ(vc->chartView->xMax(), t + 5);
    EXPECT_EQ(vc->chartView->description(), "Boat motion analysis");
    EXPECT_FALSE(vc->chartView->shownPoints(2).isEmpty());

    // A button off: an empty set at the next redraw; another on: its series.
    vc->seriesButtons[1]->setChecked(false);
    vc->seriesButtons[5]->setChecked(true);
    // Called directly so that the redraw happens now and the test need not wait for a tick.
    vc->timerAction();
    EXPECT_TRUE(vc->chartView->dataSets()[2].x->empty());
    EXPECT_EQ(vc->chartView->dataSets()[6].y->size(), 600u);

    // Play and pause.
    key(Qt::Key_Return);
    EXPECT_EQ(vc->eightplayer->player()->rate(), 1.0);
    key(Qt::Key_Space);
    EXPECT_EQ(vc->eightplayer->player()->rate(), 0.0);

    // The next athlete keeps the split.
    key(Qt::Key_Down, 3);
    // With two runs, three steps down stop at the last one instead of going round to the first.
    // The four steps up below stop at the first in the same way.
    EXPECT_EQ(vc->n, 1);
    EXPECT_EQ(vc->si, 5);
    EXPECT_EQ(vc->selectedRun()->athlete, "Ben");
    ASSERT_TRUE(waitForVideo());
    EXPECT_NEAR(*vc->eightplayer->currentSeconds(), 5.0, 1e-9) << "Ben's video at split 5";
    // Ben has no recording: his empty chart is explained, and Anna's line is clear again.
    EXPECT_EQ(vc->statusL->text(), "No boat-motion recording was found beside the archive (ben.gkb).");
    EXPECT_TRUE(vc->statusL->isVisible());
    key(Qt::Key_Up, 4);
    EXPECT_EQ(vc->n, 0);
    ASSERT_TRUE(waitForVideo());
    EXPECT_TRUE(vc->statusL->text().isEmpty());

    // Escape: full screen and back.
    key(Qt::Key_Escape);
    // The state is a set of flags, so the full-screen bit is tested alone and other flags do not
    // matter.
    EXPECT_TRUE(vc->windowState() & Qt::WindowFullScreen);
    key(Qt::Key_Escape);
    EXPECT_FALSE(vc->windowState() & Qt::WindowFullScreen);

    // Importing the same archive again gives every run twice.
    dialogs->answerOpenPanel({QString::fromStdString(archive.string())});
    key(Qt::Key_I);
    // An import appends and does not look for duplicates: two runs and the same two again make
    // four.
    EXPECT_EQ(vc->alldata.size(), 4u);
    EXPECT_EQ(vc->selectedRow(), 0) << "the import keeps the chosen row";

    // The timer stops with the window.
    vc->close();
    EXPECT_FALSE(vc->eightplayer->isFollowing());
}

// Covers the way in by mouse, which must leave the screen as the Down key does: row, athlete
// index, video, split mark and chart all in step.
TEST_F(EightScreens, ARowClickedWithTheMouseLoadsItsVideoAndChart) {
    const fs::path archive = writeTest();
    if (archive.empty()) GTEST_SKIP() << "ffmpeg is needed for the videos";
    openTestScreen();
    dialogs->answerOpenPanel({QString::fromStdString(archive.string())});
    key(Qt::Key_I);
    ASSERT_EQ(vc->alldata.size(), 2u);
    const QRect annaRow = vc->splitsTV->visualRect(vc->splitsModel->index(0, 1));
    // visualRect() gives viewport coordinates, so the click goes to the viewport and not to the
    // table itself.
    QTest::mouseClick(vc->splitsTV->viewport(), Qt::LeftButton, Qt::NoModifier, annaRow.center());
    QApplication::processEvents();
    EXPECT_EQ(vc->selectedRow(), 0);
    EXPECT_EQ(vc->n, 0);
    ASSERT_TRUE(waitForVideo());
    ASSERT_TRUE(vc->eightplayer->hasVideo()) << vc->statusL->text().toStdString();
    EXPECT_NEAR(*vc->eightplayer->currentSeconds(), 1.0, 1e-9) << "split 1's mark";
    EXPECT_TRUE(vc->eightplayer->isFollowing());
    EXPECT_TRUE(vc->seriesButtons[1]->isChecked());
    const auto& sets = vc->chartView->dataSets();
    ASSERT_EQ(sets.size(), 16u);
    EXPECT_EQ(sets[2].label, "yacce");
    EXPECT_EQ(sets[2].x->size(), 600u) << "y acceleration drawn";
    EXPECT_FALSE(vc->chartView->shownPoints(2).isEmpty());
    // Down from there goes on to the next athlete, as after the keys.
    key(Qt::Key_Down);
    // The click must have set the athlete index as well as the table's row; if it had not, this
    // step would land on Anna instead of Ben.
    EXPECT_EQ(vc->n, 1);
    EXPECT_EQ(vc->selectedRun()->athlete, "Ben");
}

// The column whose header is clicked decides which chart window opens. Each window is closed
// before the next click, because topLevel() returns the first match and could otherwise find the
// earlier one.
TEST_F(EightScreens, ChartAndResultsWindows) {
    const fs::path archive = writeTest();
    if (archive.empty()) GTEST_SKIP() << "ffmpeg is needed for the videos";
    openTestScreen();
    vc->importEightTestFile(QString::fromStdString(archive.string()));
    // No run chosen: a header click opens nothing.
    vc->singleClickOnTableDos(vc->dataModel->columnOf("idenSdv"));
    EXPECT_EQ(topLevel<graphVC>("chart"), nullptr);
    key(Qt::Key_Down);

    vc->singleClickOnTableDos(vc->dataModel->columnOf("idenRTurnSdv"));
    graphVC* right = topLevel<graphVC>("chart");
    ASSERT_NE(right, nullptr);
    ASSERT_EQ(right->chartView->spec().dataSets.size(), 1u);
    // The x values count the turns from 1, and the y values are the right-hand peaks 2 and 3 of
    // Anna's recording.
    EXPECT_EQ(right->chartView->spec().dataSets[0].points, (QList<QPointF>{{1, 2}, {2, 3}}))
        << "the peaks there are, no more";
    EXPECT_EQ(right->chartView->spec().dataSets[0].label, "Anna");
    EXPECT_EQ(right->chartView->spec().dataSets[0].color, QColor(255, 0, 0));
    EXPECT_EQ(right->chartView->description(), "Right turn");
    right->close();
    QApplication::processEvents();

    vc->singleClickOnTableDos(vc->dataModel->columnOf("idenLTurnSdv"));
    graphVC* left = topLevel<graphVC>("chart");
    ASSERT_NE(left, nullptr);
    // Left turns are stored as -2 and -2.5 and drawn as sizes, so that both sides rise upwards on
    // their charts.
    EXPECT_EQ(left->chartView->spec().dataSets[0].points, (QList<QPointF>{{1, 2}, {2, 2.5}})) << "negated";
    left->close();
    QApplication::processEvents();

    vc->singleClickOnTableDos(vc->dataModel->columnOf("idenSdv"));
    graphVC* splits = topLevel<graphVC>("chart");
    ASSERT_NE(splits, nullptr);
    EXPECT_EQ(splits->chartView->spec().dataSets[0].points.size(), 5);
    EXPECT_EQ(splits->chartView->description(), "Splits");
    splits->close();
    QApplication::processEvents();
    vc->singleClickOnTableDos(vc->dataModel->columnOf("idenTimeP"));
    // The time percentage is one number for a run, with no series behind it, and its header opens
    // no window.
    EXPECT_EQ(topLevel<graphVC>("chart"), nullptr);

    vc->fullresultsA();
    eighttestresultsVC* results = topLevel<eighttestresultsVC>("results8");
    ASSERT_NE(results, nullptr);
    QAbstractItemModelTester tester(results->resultsModel,
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(results->alldata.size(), 2u);
    // Compares the pointers, not the contents. The results window shares the records with the test
    // screen but keeps a list of its own, which is why it can sort without changing the order
    // there.
    EXPECT_EQ(results->alldata[0], vc->alldata[0]) << "the same records";
    const auto text = [&](int row, const char* id) {
        return results->resultsModel
            ->data(results->resultsModel->index(row, results->resultsModel->columnOf(id)), Qt::DisplayRole)
            .toString();
    };
    EXPECT_EQ(text(0, "idenPos"), "1");
    EXPECT_EQ(text(1, "idenRTurnSdv"), "-") << "Ben has no turns";
    EXPECT_EQ(text(1, "idenTotal"), "-");
    // The expected text comes from the same functions, so this checks that the cell shows Ben's
    // total of 96.2; the formula itself is checked with a fixed number in the short-series test.
    EXPECT_EQ(text(1, "idenTimeP"), numberText(timePercent(96.2)));
    // Sorting here leaves the test screen's order alone.
    results->singleClickOnTable(results->resultsModel->columnOf("idenTimeP"));
    EXPECT_EQ(results->alldata[0]->athlete, "Ben") << "first sort descending";
    // The position is that of the row and not of the athlete: Ben was second before the sort and
    // now shows 1.
    EXPECT_EQ(text(0, "idenPos"), "1");
    EXPECT_EQ(vc->alldata[0]->athlete, "Anna");
    results->singleClickOnTable(0);
    EXPECT_EQ(results->alldata[0]->athlete, "Ben") << "position sorts nothing";
    // The sort above left this flag set for the next one; a click on the position column must not
    // turn it over.
    EXPECT_TRUE(results->minfirst);
}

// Uses splits with ties and a clear order, and no videos or recordings at all, so it runs without
// ffmpeg. Anna keeps the default first split, 18.0, against 17.5 for the other two, which makes
// hers the worst and theirs a shared best.
TEST_F(EightScreens, SplitsTableBandsAndSorts) {
    openTestScreen();
    fig8::Run a("Anna", "a.mov"), b("Ben", "b.mov"), c("carl", "c.mov");
    b.splits = {17.5, 18.5, 18.2, 18.4, 18.1};
    c.splits = {17.5, 19, 19, 19, 19};
    a.total = 92;
    b.total = 91;
    c.total = 93;
    writeBytes(file("three.gke"), splitArchive({a, b, c}));
    vc->importEightTestFile(QString::fromStdString(file("three.gke").string()));
    ASSERT_EQ(vc->alldata.size(), 3u);
    const auto bg = [&](int row, const char* id) {
        return vc->splitsModel
            ->data(vc->splitsModel->index(row, vc->splitsModel->columnOf(id)), Qt::BackgroundRole)
            .value<QColor>();
    };
    EXPECT_EQ(bg(1, "idenS1"), BandColors::best()) << "two equal bests";
    EXPECT_EQ(bg(2, "idenS1"), BandColors::best());
    EXPECT_EQ(bg(0, "idenS1"), BandColors::worst());
    EXPECT_EQ(bg(2, "idenTot"), BandColors::worst());
    // The first column holds no time to compare, so it has no band colour and returns an invalid
    // value.
    EXPECT_FALSE(vc->splitsModel->data(vc->splitsModel->index(0, 0), Qt::BackgroundRole).isValid());
    EXPECT_EQ(vc->splitsModel->data(vc->splitsModel->index(0, 2), Qt::DisplayRole).toString(), "18.0");

    const auto order = [&] {
        std::vector<std::string> out;
        for (const auto& r : vc->alldata) out.push_back(r->athlete);
        return out;
    };
    // Emits the header's signal directly, which runs the same handlers as a click without needing
    // the place of the column on the screen.
    vc->splitsHeader->sectionClicked(vc->splitsModel->columnOf("idenName"));
    EXPECT_EQ(order(), (std::vector<std::string>{"carl", "Ben", "Anna"})) << "first descending";
    vc->splitsHeader->sectionClicked(vc->splitsModel->columnOf("idenTot"));
    // The direction turns over with each sort and is not kept for each column. The second sort is
    // therefore ascending though it is the first on totals: 91, 92, 93.
    EXPECT_EQ(order(), (std::vector<std::string>{"Ben", "Anna", "carl"}))
        << "then ascending, whatever column";
    // Sorting must not leave the clicked column selected, since the table's selection stands for
    // the chosen run.
    EXPECT_EQ(vc->splitsTV->selectionModel()->selectedColumns().size(), 0);

    // A run whose video is missing: the coach is told, the split still marked.
    key(Qt::Key_Down);
    // The wait succeeds here because the attempt to open has ended, though with no video.
    ASSERT_TRUE(waitForVideo());
    EXPECT_FALSE(vc->eightplayer->hasVideo());
    EXPECT_TRUE(vc->statusL->text().contains(QString::fromStdString(vc->selectedRun()->videoname)))
        << vc->statusL->text().toStdString();
    EXPECT_TRUE(vc->splitsHeader->isMarked(splitColumn(1)));
}

// Builds a record by hand to reach cases that a regular recording does not give: series of unequal
// length and a single turn.
TEST_F(EightScreens, ShortSeriesAndMissingTurnsInTheSummaryAndChart) {
    openTestScreen();
    QAbstractItemModelTester tester(vc->dataModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A recording whose series are not parallel to its dates: every column is cut to the samples
    // all of them have, never read past.
    auto run = std::make_shared<datafor8>();
    run->athlete = "Anna";
    run->totalsplit = 95.0;
    for (int i = 0; i < 100; ++i) run->date.push_back(videoStart2001 + 0.01 * i);
    for (auto* list : {&run->xacceleration, &run->yacceleration, &run->zacceleration, &run->xrotation,
                       &run->yrotation, &run->zrotation, &run->pitch, &run->roll, &run->yaw})
        list->assign(100, 0.5);
    // The dates keep 100 entries while this series has 40, so the chart must draw 40 points, with
    // as many x values as y values.
    run->yacceleration.resize(40);
    run->zrotsubmaxR = {2.0};
    // Putting the record straight into the list goes round the import, so the start date and the
    // tables, which are otherwise filled on the way, have to be set here.
    vc->alldata.push_back(run);
    vc->startdate = videoStart2001;
    vc->reloadTables();
    vc->splitsTV->selectRow(0);
    vc->drawSensorChart(0.2);
    ASSERT_EQ(vc->chartView->dataSets().size(), 16u);
    EXPECT_EQ(vc->chartView->dataSets()[2].x->size(), 40u);
    EXPECT_EQ(vc->chartView->dataSets()[2].y->size(), 40u);

    ASSERT_EQ(vc->dataModel->rowCount(), 1);
    const auto text = [&](const char* id) {
        return vc->dataModel->data(vc->dataModel->index(0, vc->dataModel->columnOf(id)), Qt::DisplayRole)
            .toString();
    };
    // A spread needs two values or more. With one right turn and no left one, the columns for each
    // side, for both together and for the total all show a dash and not a number.
    EXPECT_EQ(text("idenRTurnSdv"), "-") << "one peak has no spread";
    EXPECT_EQ(text("idenLTurnSdv"), "-");
    EXPECT_EQ(text("idenTurnSdv"), "-");
    EXPECT_EQ(text("idenTotal"), "-");
    // A fixed number for the formula: a total of 95.0 s gives 4.14 %.
    EXPECT_EQ(text("idenTimeP"), "4.14 %");
    EXPECT_EQ(text("idenSdv"), "0.0");
}

// Three ways to fail, each of which must give one alert and no runs: a keyed archive with a fault
// in its contents, a file that is no archive, and a path with nothing there.
TEST_F(EightScreens, MalformedArchivesAlertAndAddNothing) {
    openTestScreen();
    fig8::Run a("Anna", "a.mov");
    writeBytes(file("bad.gkw"), splitArchive({a}, "MK1", Fault::info8Entries));
    writeBytes(file("plain.gkw"), "not a keyed archive");
    for (const char* name : {"bad.gkw", "plain.gkw", "missing.gkw"}) {
        // Cleared on each round so that the count below is for this file alone.
        dialogs->alerts.clear();
        dialogs->answerOpenPanel({QString::fromStdString(file(name).string())});
        key(Qt::Key_I);
        ASSERT_EQ(dialogs->alerts.size(), 1u) << name;
        EXPECT_EQ(dialogs->alerts[0].message, "The file could not be read as a figure-eight test.");
        EXPECT_TRUE(dialogs->alerts[0].informativeText.startsWith(QString::fromLatin1(name) + ": "))
            << dialogs->alerts[0].informativeText.toStdString();
    }
    EXPECT_TRUE(vc->alldata.empty());
    // True after failed imports too, so this flag does not say that there are runs; alldata does.
    EXPECT_TRUE(vc->isimported);
    dialogs->cancelOpenPanel();
    key(Qt::Key_I);
    // The one alert is still that of missing.gkw, as the list was last cleared at the start of its
    // round.
    EXPECT_EQ(dialogs->alerts.size(), 1u) << "cancelling says nothing";
}

TEST_F(EightScreens, ChartWindowSavesPictures) {
    auto controller = instantiateController("chart");
    auto* graph = qobject_cast<graphVC*>(controller.get());
    ASSERT_NE(graph, nullptr);
    graph->show();
    graph->showGraph({}, {}, "Anna", "Splits");
    ASSERT_EQ(graph->chartView->spec().dataSets.size(), 1u);
    EXPECT_TRUE(graph->chartView->spec().dataSets[0].points.isEmpty());
    EXPECT_EQ(graph->chartView->spec().dataSets[0].label, "Anna");
    // Five x values against six y values: points are made in pairs, so the sixth y, 7, is left
    // out.
    graph->showGraph({1, 2, 3, 4, 5}, {20.1, 19.8, 20.5, 20.0, 19.9, 7}, "Anna", "Splits");
    EXPECT_EQ(graph->chartView->spec().dataSets[0].points.size(), 5);

    EXPECT_EQ(graph->showChartMenu(QPoint(2, 2), false), nullptr) << "outside the chart";
    // The menu is returned to the test, which triggers its actions itself. Its two entries are
    // told apart by position below: 0 saves to the given folder, 1 asks for a place.
    QMenu* menu = graph->showChartMenu(graph->chartView->geometry().center(), false);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), "Save graph");
    EXPECT_FALSE(menu->actions()[0]->isEnabled()) << "no folder given";
    EXPECT_EQ(menu->actions()[1]->text(), "Save graph to...");

    dialogs->cancelSavePanel();
    menu->actions()[1]->trigger();
    // Nothing has been written to the folder before this, so an empty folder proves that a
    // cancelled panel saves nothing.
    EXPECT_TRUE(fs::is_empty(dir()));
    dialogs->answerSavePanel(QString::fromStdString(file("graph.png").string()));
    menu->actions()[1]->trigger();
    QImage saved(QString::fromStdString(file("graph.png").string()));
    EXPECT_FALSE(saved.isNull());
    // The cancelled panel is recorded as well as the answered one.
    ASSERT_EQ(dialogs->savePanels.size(), 2u);
    EXPECT_EQ(dialogs->savePanels[0].extensions, QStringList{"png"});

    graph->folderpath = dir();
    graph->datatype = 2;
    // Whether the first entry is enabled is settled when the menu is made, so it has to be made
    // again after the folder is set.
    menu = graph->showChartMenu(graph->chartView->geometry().center(), false);
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
    menu->actions()[0]->trigger();
    EXPECT_TRUE(fs::exists(file("data_per_graph.png")));
    // One alert is from graph.png and one from this picture; the cancelled panel gave none.
    ASSERT_EQ(dialogs->alerts.size(), 2u) << "each picture says where it went";
    // The message shows the last folder and the file name after an ellipsis, not the whole path.
    EXPECT_EQ(dialogs->alerts[1].message,
              QString::fromStdString("Graph picture written to \u2026/" + dir().filename().string() +
                                     "/data_per_graph.png"));
    EXPECT_EQ(dialogs->alerts[1].buttons, (QStringList{"OK", "Show file"}));
    dialogs->alerts.clear();

    // A folder that cannot be written: the coach is told, not only the console.
    graph->folderpath = dir() / "missing" / "folder";
    LogCapture log;
    graph->savegraph();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The picture could not be saved.");
    bool logged = false;
    // rfind with position 0 looks at the beginning of the line alone, so this asks whether a line
    // starts with the prefix.
    for (const auto& line : log.lines()) logged = logged || line.rfind("save file error: ", 0) == 0;
    EXPECT_TRUE(logged);
}

// Loads an older file with one good, one broken and one missing recording, then steps through
// athletes, data columns and comparison, and at last adds a current file. The steps build on each
// other: the selected column decides what is charted, so the number of key presses matters.
TEST_F(EightScreens, AnalyzerLoadsComparesAndCharts) {
    const std::vector<TestRun> runs{
        {"Anna", {0.0, 20, 21, 22, 23}}, {"Ben", {19, 20, 21, 22}}, {"Carl", {20, 20, 20, 20}}};
    writeBytes(file("old.gkx"), analysisFile<splittakerdata028>(runs, 7.5e8, "Training"));
    // The analyzer looks for a recording named after the athlete, not after a video as on the test
    // screen. The peaks lie at 1, 4, 7 and 9 s.
    writeBytes(file("Anna.gkb"),
               bmdataRecording(zWithPeaks(1000, {{100, 2}, {400, -3}, {700, 2.5}, {900, -2}})));
    writeBytes(file("Ben.gkb"), "{broken");
    analyzer.reset(static_cast<eighttestanalyzerVC*>(instantiateController("eighttestanalyzer").release()));
    analyzer->show();
    QAbstractItemModelTester resultsTester(analyzer->resultsModel,
                                           QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester compareTester(analyzer->compareModel,
                                           QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Hides the fixture's key(), which sends to vc, and vc is null in this test.
    const auto key = [&](Qt::Key k, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keyClick(analyzer.get(), k);
    };

    dialogs->answerOpenPanel({QString::fromStdString(file("old.gkx").string())});
    key(Qt::Key_I);
    // Two separate alerts in this order: the session is "Training" and not "Test", and the
    // unreadable and missing recordings are gathered into one message.
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[0].message, "Careful!");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "This is not a test!");
    EXPECT_EQ(dialogs->alerts[1].message, "Some boat-motion recordings could not be read.");
    EXPECT_TRUE(dialogs->alerts[1].informativeText.contains("Ben.gkb: "))
        << dialogs->alerts[1].informativeText.toStdString();
    ASSERT_EQ(analyzer->alldata.size(), 3u) << "the load goes on after the unreadable recording";
    EXPECT_EQ(analyzer->alldata[0].splits, (std::vector<double>{20, 21, 22, 23}));
    EXPECT_DOUBLE_EQ(analyzer->alldata[2].score, 10.0) << "equal splits, no recording";
    const auto cell = [&](int row, int column) {
        return analyzer->resultsModel->data(analyzer->resultsModel->index(row, column), Qt::DisplayRole)
            .toString();
    };
    EXPECT_EQ(cell(0, 0), "Anna");
    // The sum of Anna's splits without the leading zero: 20 + 21 + 22 + 23 = 86.
    EXPECT_EQ(cell(0, 1), "86.0");
    // Carl has no recording: he is named, and his turn cells are empty rather than the stand-in 5.0.
    EXPECT_TRUE(dialogs->alerts[1].informativeText.contains("Carl.gkb: no such recording"))
        << dialogs->alerts[1].informativeText.toStdString();
    for (int column : {3, 4, 5}) EXPECT_EQ(cell(2, column), "") << column;
    EXPECT_EQ(cell(2, 6), "10.0") << "the score still counts the stand-ins";
    EXPECT_EQ(cell(0, 3), "3.0");

    key(Qt::Key_Down);
    EXPECT_EQ(analyzer->selectedAthlete, 0);
    key(Qt::Key_Right);
    EXPECT_EQ(analyzer->selectedData, 1);
    // Taken again from the view after each later key, because this reference is only used for the
    // first chart.
    const auto& spec = analyzer->chartView->spec();
    ASSERT_EQ(spec.dataSets.size(), 1u);
    EXPECT_EQ(spec.dataSets[0].points, (QList<QPointF>{{1, 20}, {2, 21}, {3, 22}, {4, 23}}));
    EXPECT_EQ(spec.dataSets[0].color, QColor(0, 255, 0));
    ASSERT_TRUE(analyzer->chartView->circles()[0]);
    EXPECT_EQ(analyzer->chartView->circles()[0]->circle, QColor(0, 0, 0));
    EXPECT_EQ(analyzer->chartView->description(), "Splits");
    key(Qt::Key_Right, 2);
    EXPECT_EQ(analyzer->chartView->spec().dataSets[0].label, "All rotations");
    // Turns 300 samples apart count separately, but the one at 900 comes 200 after that at 700 and
    // is left out. Taken over left turns alone, as below, it has no right turn before it and
    // counts, giving 3 and 2.
    EXPECT_EQ(analyzer->chartView->spec().dataSets[0].points, (QList<QPointF>{{1, 2}, {2, 3}, {3, 2.5}}))
        << "the last left turn lies in the window of the right one before it";
    key(Qt::Key_Right);
    EXPECT_EQ(analyzer->chartView->spec().dataSets[0].label, "Left rotations");
    EXPECT_EQ(analyzer->chartView->spec().dataSets[0].points, (QList<QPointF>{{1, 3}, {2, 2}}));

    // C three times: the athlete twice, then nobody.
    key(Qt::Key_C);
    key(Qt::Key_C);
    EXPECT_EQ(analyzer->compareModel->rowCount(), 2);
    ASSERT_EQ(analyzer->chartView->spec().dataSets.size(), 2u);
    EXPECT_EQ(analyzer->chartView->spec().dataSets[1].color, QColor(0, 0, 255));
    // The season joins the name in the label when athletes are compared, so that records of one
    // athlete can be told apart.
    EXPECT_EQ(analyzer->chartView->spec().dataSets[0].label,
              QStringLiteral("Anna %1").arg(analyzer->alldata[0].season));
    EXPECT_TRUE(analyzer->chartView->description().isEmpty());
    key(Qt::Key_C);
    EXPECT_EQ(analyzer->compareModel->rowCount(), 0);

    key(Qt::Key_Right, 10);
    // Ten more steps stop at the last column, 6, which has no series to draw.
    EXPECT_EQ(analyzer->selectedData, 6);
    EXPECT_TRUE(analyzer->chartView->spec().dataSets[0].points.isEmpty());
    auto* header = qobject_cast<HighlightHeaderView*>(analyzer->resultsTV->horizontalHeader());
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->isMarked(6));
    EXPECT_EQ(header->markedSections().size(), 1);

    // A current file appends after the records there.
    writeBytes(file("now.gkx"), analysisFile<splittakerdata031>({{"Dan", {20, 21, 22, 23}}}, 7.6e8));
    writeBytes(file("Dan.gkb"), bmdataRecording(zWithPeaks(1000, {{100, 2}, {400, -3}})));
    // Clears the two alerts of the first load, so that an empty list speaks for this load alone.
    dialogs->alerts.clear();
    dialogs->answerOpenPanel({QString::fromStdString(file("now.gkx").string())});
    key(Qt::Key_I);
    EXPECT_TRUE(dialogs->alerts.empty()) << "a test, every recording fine";
    // The three earlier records stay in front, so Dan is at index 3.
    ASSERT_EQ(analyzer->alldata.size(), 4u);
    EXPECT_EQ(analyzer->alldata[3].athlete, "Dan");

    // The chart's menu saves a picture.
    QMenu* menu = analyzer->showChartMenu(analyzer->chartView->geometry().center(), false);
    ASSERT_NE(menu, nullptr);
    // One entry here against two in the chart window: it asks for a place through the save panel,
    // whose answer is queued before it is triggered.
    EXPECT_EQ(menu->actions().size(), 1);
    dialogs->answerSavePanel(QString::fromStdString(file("chart.png").string()));
    menu->actions()[0]->trigger();
    EXPECT_FALSE(QImage(QString::fromStdString(file("chart.png").string())).isNull());
    EXPECT_EQ(analyzer->showChartMenu(QPoint(1, 1), false), nullptr);
}

}  // namespace
}  // namespace gt::test
