// The run-analysis screen at the window sizes coaches have, from a 1280 x 800 laptop to a full
// HD screen: every control of its bars whole inside its bar, the panes stacked edge to edge, the
// two players of a comparison side by side in height, the lines panel inside the window.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QUrl>

#include "analyzer/input/video_views.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/overlays/line_detection.h"
#include "analyzer/sessions/session_loader.h"
#include "analyzer/tables/table_models.h"
#include "app/helpers/key_event_views.h"
#include "formats/analysis/analysis.h"
#include "kit/playback/mode_badge.h"
#include "platform/charts/chart_render.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "screen_fixture.h"
#include "support/waits.h"

using namespace gt;
using gt::analyzer::Frame;
using Screen = gt::mainAnalyzerVC;

using gt::test::inWindow;

namespace {

// Each TEST_P below runs once for every size listed at the end of the file, and GetParam() is the
// size of the current run. Two coordinate systems are in use: inWindow gives Qt rectangles with y
// growing downwards, while Screen::frameOf gives frames whose y grows upwards.
class ScreenFit : public gt::test::AnalyzerScreenTest, public ::testing::WithParamInterface<QSize> {
protected:
    // The screen at the window size of the case, with a three-run race open and its first run shown.
    void openRace(std::vector<athletedata031> runs = {}, std::int64_t sections = 3) {
        // The screen is shown and brought to the size of the case before the race is loaded, so
        // the run is laid out at that size. The processEvents call lets the pending resize and
        // layout events take effect first.
        vc = std::make_unique<mainAnalyzerVC>();
        vc->show();
        vc->resize(GetParam());
        QApplication::processEvents();
        // The default runs have three times each, to match the default of three sections. A caller
        // that passes runs with another number of times has to pass the section count as well.
        if (runs.empty())
            runs = {
                test::makeRun("Sasha Dimitrova-Ease", "Semifinal", "WK1",
                              test::tenSlots({18.31, 21.07, 19.55}), 2),
                test::makeRun("Ana Lopez", "Final", "WK1", test::tenSlots({18.02, 20.88, 19.61})),
                test::makeRun("Bo Lind", "Final", "WK1", test::tenSlots({19.2, 21.5, 20.1}), 50),
            };
        // Taken now because the runs are moved into the document two lines further down, after
        // which the vector's size can no longer be relied on.
        const std::size_t count = runs.size();
        const auto path = dir() / "race.gkx";
        test::writeFile(path, *encodeDocument(test::makeAnalysis("Race", sections, std::move(runs))));
        vc->loadAnalyzerSession(QUrl::fromLocalFile(QString::fromStdString(path.string())));
        // Loading may finish after the call returns, so the run count is read only once the loader
        // reports that it is done.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->sessions().isLoadingSession(); }, gt::test::hangMs));
        ASSERT_EQ(vc->state().alldata.size(), count);
        vc->state().selectedAthlete = 0;
        vc->showSelectedRun(0);
        QApplication::processEvents();
    }
    // The window is the screen's; what lies outside it cannot be seen or clicked.
    void expectInsideWindow(const QWidget* w) const {
        // The whole rectangle has to lie inside, so a widget cut off at one edge fails too. The
        // live window size is used, which keeps the check valid after a test has resized the
        // window.
        EXPECT_TRUE(vc->rect().contains(inWindow(w)))
            << w->objectName().toStdString() << " lies outside the window at " << GetParam().width() << "x"
            << GetParam().height();
    }
};

TEST_P(ScreenFit, TheControlBarKeepsEveryControlWholeAndTheSplitsTableOnIt) {
    openRace();
    vc->state().iscomparing = false;
    // geometry() is relative to a widget's parent and rect() to the widget itself, so the
    // comparison below works for controls that sit directly in controlV.
    const QList<QWidget*> controls = {vc->datatypePUB,    vc->graphchoicePUB, vc->rateB,      vc->lockB,
                                      vc->teamradioplayB, vc->teamradioS,     vc->teamradioL, vc->dateInfoL};
    // An empty label needs hardly any width and would pass the width check below without proving
    // anything.
    ASSERT_FALSE(vc->dateInfoL->text().isEmpty());
    for (int i = 0; i < controls.size(); ++i) {
        const QWidget* c = controls[i];
        EXPECT_TRUE(vc->controlV->rect().contains(c->geometry())) << c->objectName().toStdString();
        // Starting at i + 1 visits each pair once, which makes 28 pairs for the 8 controls, and
        // never compares a control with itself.
        for (int j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(c->geometry().intersects(controls[j]->geometry()))
                << c->objectName().toStdString() << " over " << controls[j]->objectName().toStdString();
    }
    // A label narrower than its size hint would cut its text, even though it may lie inside the
    // bar and touch nothing.
    for (const QLabel* l : {vc->dateInfoL, vc->teamradioL})
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
    expectInsideWindow(vc->controlV);
    // The splits table stands on the bar and reaches the top of the screen.
    EXPECT_EQ(Screen::frameOf(vc->splitsSV).y, Screen::frameOf(vc->controlV).maxY());
    // Frames count upwards from the bottom, so a maxY equal to the height of the background is the
    // top edge of the screen.
    EXPECT_EQ(Screen::frameOf(vc->splitsSV).maxY(), vc->backgroundV->height());
}

TEST_P(ScreenFit, TheSensorChannelButtonsLieWholeAndApartInTheBottomBar) {
    openRace();
    // The index has to be set before the handler is called: the same handler builds the buttons
    // for index 1 and removes them for index 0 at the end of the test.
    vc->graphchoicePUB->setCurrentIndex(1);
    vc->graphchoicePUBA();
    QApplication::processEvents();
    // Run three times with the same demands, at the starting width, narrower and back again; the
    // text passed in tells in a failure message which pass it was.
    const auto expectWholeAndApart = [&](const char* when) {
        // Direct children only, so that every geometry is measured in the coordinates of the bar
        // itself.
        const auto buttons = vc->lowcontrolV->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(buttons.size(), 13) << when;
        for (int i = 0; i < buttons.size(); ++i) {
            const QPushButton* b = buttons[i];
            EXPECT_TRUE(vc->lowcontrolV->rect().contains(b->geometry()))
                << b->text().toStdString() << " " << when;
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString() << " " << when;
            for (int j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(b->geometry().intersects(buttons[j]->geometry()))
                    << b->text().toStdString() << " over " << buttons[j]->text().toStdString() << " " << when;
        }
        expectInsideWindow(vc->lowcontrolV);
        // The bars are stacked edge to edge under the splits table.
        EXPECT_EQ(Screen::frameOf(vc->controlV).y, Screen::frameOf(vc->lowcontrolV).maxY()) << when;
        EXPECT_EQ(Screen::frameOf(vc->splitsSV).y, Screen::frameOf(vc->controlV).maxY()) << when;
    };
    expectWholeAndApart("as built");
    // The window made narrower and wider again: the rows follow the bar.
    vc->resize(1100, GetParam().height());
    // 1100 is narrower than the smallest case, 1280, so every case really shrinks. The new
    // positions are read only after the resize events have been handled.
    QApplication::processEvents();
    expectWholeAndApart("narrower");
    vc->resize(GetParam());
    QApplication::processEvents();
    expectWholeAndApart("back");
    // The times chart takes the buttons away and gives the bar its height back.
    vc->graphchoicePUB->setCurrentIndex(0);
    vc->graphchoicePUBA();
    EXPECT_EQ(vc->lowcontrolV->height(), 50);
}

TEST_P(ScreenFit, ComparingUnderTheCommentsPaneKeepsRowsOfTheSplitsTableInSight) {
    openRace();
    // With the comparison on, the pane opened next has to share the window with a second player
    // and its bar, which is the tightest layout for the table.
    vc->toggleComparison();
    vc->toggleTimeLossView();
    QApplication::processEvents();
    ASSERT_TRUE(vc->comAndTagV->isVisible());
    ASSERT_TRUE(vc->comparisonSV->isVisible());
    // Header and two rows, nothing of the pane or the bars over them.
    EXPECT_GE(vc->splitsSV->height(), vc->splitsTV->horizontalHeader()->height() + 2 * 22);
    // These widgets need not share a parent, so their rectangles are compared in window
    // coordinates.
    for (const QWidget* w : {vc->comAndTagV, vc->controlV, vc->comparisonSV, vc->lowcontrolV}) {
        expectInsideWindow(w);
        EXPECT_FALSE(inWindow(w).intersects(inWindow(vc->splitsSV))) << w->objectName().toStdString();
    }
    EXPECT_FALSE(inWindow(vc->comAndTagV).intersects(inWindow(vc->controlV)));
    EXPECT_EQ(inWindow(vc->comAndTagV).top(), 0);
    // Alone again, the pane has its drawn height back.
    vc->toggleComparison();
    QApplication::processEvents();
    // The pane must return to 550 at every window size; the height it was squeezed to while
    // comparing must not stick.
    EXPECT_EQ(vc->comAndTagV->height(), 550);
}

TEST_P(ScreenFit, ComparingWithTheChartKeepsRowsOfTheSplitsTableInSight) {
    openRace();
    vc->toggleComparison();
    vc->toggleSensorChart();
    QApplication::processEvents();
    ASSERT_TRUE(vc->chartView->isVisible());
    // With 22 pixels counted for a row, the table needs its header plus 44 pixels to show two
    // rows.
    EXPECT_GE(vc->splitsSV->height(), vc->splitsTV->horizontalHeader()->height() + 2 * 22);
    // The type is written out because the list mixes pointers to different widget classes, from
    // which a bare braced list could not deduce one type.
    for (const QWidget* w : std::initializer_list<const QWidget*>{vc->chartView, vc->controlV,
                                                                  vc->comparisonSV, vc->lowcontrolV}) {
        expectInsideWindow(w);
        EXPECT_FALSE(inWindow(w).intersects(inWindow(vc->splitsSV))) << w->objectName().toStdString();
    }
    EXPECT_EQ(inWindow(vc->chartView).top(), 0);
    // Alone again, the chart has its drawn height back.
    vc->toggleComparison();
    QApplication::processEvents();
    EXPECT_EQ(vc->chartView->height(), 550);
}

TEST_P(ScreenFit, TheComparisonExportPanelLiesBesideThePlayersWithEveryControlInside) {
    openRace();
    vc->toggleComparison();
    // Remembered with the comparison already on and the panel still closed, so that the state at
    // the end of the test is comparable: only the panel is opened and closed in between.
    const QRect helpAtRest = inWindow(vc->helpB);
    // The same call opens the panel when it is closed and closes it when it is open, as its second
    // use below shows.
    vc->updateExportPanel();
    QApplication::processEvents();
    ASSERT_TRUE(vc->exportV->isVisible());
    expectInsideWindow(vc->exportV);
    for (const QWidget* player : {static_cast<QWidget*>(vc->mainPV), static_cast<QWidget*>(vc->compPV)})
        EXPECT_FALSE(inWindow(vc->exportV).intersects(inWindow(player)))
            << player->objectName().toStdString();
    EXPECT_FALSE(inWindow(vc->exportV).intersects(inWindow(vc->helpB)));
    // An upper limit for the wide windows: at 1920 the panel must not simply stretch over the free
    // space.
    EXPECT_LE(vc->exportV->width(), 800);
    const auto controls = vc->exportV->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(controls.isEmpty());
    for (const QWidget* c : controls) {
        // Controls hidden in the current state of the panel are not seen, so their position does
        // not matter.
        if (c->isHidden()) continue;
        EXPECT_TRUE(vc->exportV->rect().contains(c->geometry())) << c->objectName().toStdString();
    }
    // Closed, the help button is back in its corner.
    vc->updateExportPanel();
    QApplication::processEvents();
    EXPECT_EQ(inWindow(vc->helpB), helpAtRest);
}

TEST_P(ScreenFit, TheLinesPanelLiesInTheWindowUnderThePlayerAndNamesItsRunsWhole) {
    openRace();
    vc->selectFixCamerasSection();
    // Set before the line is added, because the line belongs to the selected run. Run 1 of the
    // default race is Ana Lopez in the Final, and that is the text expected in the first row
    // below.
    vc->state().selectedAthlete = 1;
    vc->lines().addDetectedLine(nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(vc->linesV->isVisible());
    expectInsideWindow(vc->linesV);
    EXPECT_FALSE(inWindow(vc->linesV).intersects(inWindow(vc->mainPV)));
    // The panel ends two pixels to the left of the splits table, so it fills the width beside it
    // without touching it.
    EXPECT_EQ(Screen::frameOf(vc->linesV).maxX(), Screen::frameOf(vc->splitsSV).x - 2);
    for (QWidget* c : vc->linesV->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!c->isVisibleTo(vc->linesV)) continue;
        EXPECT_TRUE(vc->linesV->rect().contains(c->geometry())) << c->objectName().toStdString();
    }
    // Rows to read: the table keeps its header and a few rows on the lowest screen.
    EXPECT_GE(vc->linesTV->height(), 90);
    const QModelIndex athlete = vc->linesTV->model()->index(0, 1);
    const QString text = athlete.data().toString();
    // The exact text is checked before its width is measured; for an empty cell the column would
    // need only the 6 pixels of margin and the next check would mean nothing.
    EXPECT_EQ(text, "Ana Lopez, Final");
    EXPECT_GE(vc->linesTV->columnWidth(1), vc->linesTV->fontMetrics().horizontalAdvance(text) + 6);
}

TEST_P(ScreenFit, TheComparedPlayersShareTheHeightAndShowTheirCaptionsWhole) {
    openRace();
    vc->toggleComparison();
    QApplication::processEvents();
    ASSERT_TRUE(vc->compPV->isVisible());
    const auto expectSideBySideInHeight = [&](const char* when) {
        for (const QWidget* w : {static_cast<QWidget*>(vc->mainPV), static_cast<QWidget*>(vc->compPV),
                                 static_cast<QWidget*>(vc->name1L), static_cast<QWidget*>(vc->name2L)}) {
            // expectInsideWindow does not know which pass it runs in, so the trace adds that to
            // its failure messages.
            SCOPED_TRACE(when);
            expectInsideWindow(w);
        }
        EXPECT_FALSE(inWindow(vc->mainPV).intersects(inWindow(vc->compPV))) << when;
        EXPECT_TRUE(inWindow(vc->compPV).contains(inWindow(vc->name2L))) << when;
        // The caption's top edge must lie below the middle of the second player. The first
        // player's caption is at its top edge instead, so the two captions sit at opposite ends.
        EXPECT_GT(inWindow(vc->name2L).top(), inWindow(vc->compPV).center().y()) << when;  // at its bottom
        EXPECT_TRUE(inWindow(vc->mainPV).contains(inWindow(vc->name1L))) << when;
        EXPECT_EQ(inWindow(vc->name1L).top(), inWindow(vc->mainPV).top()) << when;
        // The drawing area covers both players.
        EXPECT_TRUE(inWindow(vc->drawingV).contains(inWindow(vc->mainPV).united(inWindow(vc->compPV))))
            << when;
    };
    expectSideBySideInHeight("comparing");
    // The full-screen sensor display and back, then a resize of the window, keep them so.
    vc->videoViews().fullScreenAnimationMs = 0;
    // The animation time was set to zero above so that the checks do not measure players still on
    // their way. The first call enters the full view and the second one leaves it.
    vc->toggleFullScreenSensorMode();
    vc->toggleFullScreenSensorMode();
    QApplication::processEvents();
    expectSideBySideInHeight("after the full view");
    // The 1280 x 800 case becomes 1380 x 860 here, so the layout has to follow the window while
    // two players are open.
    vc->resize(GetParam() + QSize(100, 60));
    QApplication::processEvents();
    expectSideBySideInHeight("after a resize");
    // Alone again, the main player has its own height back.
    vc->toggleComparison();
    QApplication::processEvents();
    EXPECT_EQ(vc->mainPV->height(), 550);
    EXPECT_EQ(inWindow(vc->mainPV).top(), 0);
}

// The race's accumulated times end in the run's total, read once; the total and the phase show
// whole, the total without scrolling.
TEST_P(ScreenFit, AccumulatedTimesEndInTheTotalShownWhole) {
    // Two times per run, hence two sections. Accumulated, the second time must equal the total:
    // 4.21 + 6.55 = 10.76 and 3.90 + 4.78 = 8.68.
    openRace({test::makeRun("Sasha Dimitrova-Ease", "Semifinal", "WK1", test::tenSlots({4.21, 6.55})),
              test::makeRun("Ana Lopez", "Semifinal", "WK1", test::tenSlots({3.90, 4.78}))},
             2);
    vc->datatypePUB->setCurrentText(QStringLiteral("Accumulated Times"));
    vc->datatypePUBA();
    QApplication::processEvents();
    auto* model = vc->tableModel(vc->splitsTV);
    ASSERT_TRUE(model);
    // Columns are found by their id, not by a fixed position. The result is -1 if there is no such
    // column, which is why total and phase are checked before they are used.
    const auto columnOf = [&](const char* id) {
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->columnId(c) == QLatin1String(id)) return c;
        return -1;
    };
    const int total = columnOf("idTotal"), phase = columnOf("idPhase");
    ASSERT_GE(total, 0);
    ASSERT_GE(phase, 0);
    QStringList shown;
    for (int r = 0; r < model->rowCount(); ++r)
        shown << model->data(model->index(r, columnOf("idS2")), Qt::DisplayRole).toString() + "/" +
                     model->data(model->index(r, total), Qt::DisplayRole).toString();
    // The order of the rows is not under test. Sorting compares text, not numbers, so "10.76"
    // comes before "8.68" because 1 sorts before 8.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"10.76/10.76", "8.68/8.68"}));
    QHeaderView* header = vc->splitsTV->horizontalHeader();
    for (int c : {total, phase})
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, c);
            // The text is measured in the size and weight its cell is drawn with. Bold text is
            // usually wider, so the table's plain font could pass a column that still cuts its
            // text.
            QFont font = vc->splitsTV->font();
            font.setPointSizeF(model->cellAt(index).fontSize * 0.75);
            font.setBold(model->cellAt(index).bold);
            const QString text = index.data(Qt::DisplayRole).toString();
            EXPECT_GE(header->sectionSize(c), QFontMetrics(font).horizontalAdvance(text) + 6)
                << text.toStdString() << " cut at " << GetParam().width();
        }
    // Position plus width is the right edge of the column, counted from the left of the visible
    // area; beyond the viewport's width it would be reached only by scrolling.
    EXPECT_LE(header->sectionViewportPosition(total) + header->sectionSize(total),
              vc->splitsTV->viewport()->width())
        << "the total needs scrolling at " << GetParam().width();
}

// The mode badges tell of the video: they stand over the player, not over the table.
TEST_P(ScreenFit, TheOverlayBadgeStandsOverThePlayer) {
    openRace();
    // The order matters: the first pass looks at the single player, and the second switches the
    // comparison on and keeps it on.
    for (bool comparing : {false, true}) {
        if (comparing) vc->toggleComparison();
        QApplication::processEvents();
        vc->toggleOverlayMode();
        const QPoint badge = inWindow(vc->overlayV).center();
        QRect players = inWindow(vc->mainPV);
        // The united rectangle spans both players, so during a comparison the badge may stand over
        // either of them.
        if (comparing) players |= inWindow(vc->compPV);
        EXPECT_TRUE(players.contains(badge)) << (comparing ? "comparing" : "alone") << " at " << badge.x();
        EXPECT_FALSE(inWindow(vc->splitsSV).contains(badge));
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ScreenFit,
                         ::testing::Values(QSize(1280, 800), QSize(1600, 1000), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             // The size becomes the end of the test's name, for example 1280x800.
                             // GoogleTest accepts only letters, digits and underscores there, so
                             // no spaces can be put around the x.
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

}  // namespace
