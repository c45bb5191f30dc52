// The run-analysis screen opened offscreen: its set-up, layout, chart choice, zoom, watched mark,
// columns and what stops when it closes.
#include <QAction>
#include <QChart>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTableView>
#include <QWheelEvent>

#include "analyzer/analyzer_views.h"
#include "analyzer/gauge2_view.h"
#include "analyzer/layout/screen_layout.h"
#include "app/app_delegate.h"
#include "app/helpers/key_event_views.h"
#include "app/helpers/segmented_control.h"
#include "app/menu/main_menu_bar.h"
#include "app/preferences/preferences.h"
#include "core/colors.h"
#include "platform/charts/chart_render.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"
#include "screen_fixture.h"
#include "support/log_capture.h"
#include "support/video_fixture.h"

using namespace gt;
using gt::analyzer::Frame;

namespace {

// Opens the analyzer screen offscreen for each test and drives it as a user would, through menu
// items, clicks, gestures and window states, or by calling its actions directly. Checks read the
// widgets, vc->state() and the stored preferences. Preferences that shape the set-up have to be
// written before open(), and tests that open several screens reset vc between them. Frames are
// compared on a screen 1600 wide and 1000 high, with y counted from the bottom edge.
class AnalyzerScreen : public gt::test::AnalyzerScreenTest {
protected:
    // Keeps the event loop turning for at least ms milliseconds, so timers can fire meanwhile; a
    // plain sleep would hold them back.
    static void wait(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Delivers a two-finger zoom at the centre of the target, handled before the call returns. The
    // value is the change in scale: negative zooms out, positive in.
    void pinch(QWidget* target, double value) {
        const QPointF at = QRectF(target->rect()).center();
        QNativeGestureEvent e(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, at, at,
                              target->mapToGlobal(at), value, QPointF());
        QApplication::sendEvent(target, &e);
    }
    // Buttons waiting for a deferred delete are still children and would be counted, so callers
    // flush those events first.
    std::vector<QPushButton*> channelButtons() const {
        std::vector<QPushButton*> out;
        for (auto* b : vc->lowcontrolV->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
            if (b->objectName().startsWith("bmcontrolB")) out.push_back(b);
        return out;
    }
};

TEST_F(AnalyzerScreen, TheMenuOpensAnEmptyScreenInANewWindowEachTime) {
    // Comes before the menu is built and the item triggered, so that the item has a screen to
    // open.
    registerAnalyzerScreens();
    AppDelegate delegate(*state);
    QMenuBar bar;
    buildMainMenu(&bar, delegate);
    QAction* item = nullptr;
    for (QMenu* menu : bar.findChildren<QMenu*>())
        if (menu->title() == "Analyzer")
            for (QAction* a : menu->actions())
                if (a->text() == "Analyzer") item = a;
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    item->trigger();
    QApplication::processEvents();
    std::vector<mainAnalyzerVC*> screens;
    // Asks the application for its windows, since the menu action hands none back; other top-level
    // widgets fail the cast.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<mainAnalyzerVC*>(w); s && s->isVisible()) screens.push_back(s);
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_NE(screens[0], screens[1]);
    for (auto* s : screens) {
        EXPECT_TRUE(s->state().alldata.empty());
        EXPECT_EQ(s->state().selectedAthlete, -1);
        s->close();  // deleted on close
    }
    QApplication::processEvents();
    // Deferred deletes are flushed by hand, as processEvents alone need not carry them out here.
    // The screens are then gone before the delegate and the menu bar are.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(AnalyzerScreen, SetUpFollowsThePreferences) {
    // The data type is a position in the pop-up, and comtagIndex picks one of three panes: 0 tags,
    // 1 time loss, 2 comments.
    struct Case {
        int lastdatatype, comtagIndex;
        QStringList tags, reasons;
        const char* dataType;
        const char* pane;
    } cases[] = {
        {7, 2, {}, {}, "Fix cameras", "commentsV"},
        {0, 0, {"Start", "Gate 5"}, {"Late"}, "Race info", "tagV"},
        {3, 1, {}, {"A", "B"}, "Accumulated Times", "timelossV"},
    };
    for (const auto& c : cases) {
        Preferences prefs;
        prefs.setInt(pref::lastdatatype, c.lastdatatype);
        prefs.setInt(pref::comtagIndex, c.comtagIndex);
        prefs.setTextList(pref::savedtags, c.tags);
        prefs.setTextList(pref::savedTLreasons, c.reasons);
        prefs.sync();
        open();
        EXPECT_EQ(vc->datatypePUB->currentText(), c.dataType);
        // The pop-up shows the stored choice, but the state keeps its default until datatypePUBA
        // runs, and opening must not write the preference back.
        EXPECT_EQ(vc->state().datatype, 0);  // no data-type action has run
        EXPECT_EQ(Preferences().intValue(pref::lastdatatype), c.lastdatatype);
        // Exactly one of the three panes may be shown. Comparing with the expected name checks the
        // two hidden ones as well.
        for (QWidget* pane : std::vector<QWidget*>{vc->tagV, vc->timelossV, vc->commentsV})
            EXPECT_EQ(!pane->isHidden(), pane->objectName() == c.pane) << pane->objectName().toStdString();
        EXPECT_EQ(vc->tagsCB->count(), c.tags.size());
        EXPECT_EQ(vc->timelossReasonCB->count(), c.reasons.size());
        if (!c.tags.isEmpty()) {
            EXPECT_EQ(vc->tagsCB->itemText(1), c.tags[1]);
        }
        // The screen goes before the next case writes its preferences, so each case starts from a
        // fresh set-up.
        vc.reset();
    }
}

TEST_F(AnalyzerScreen, AnEmptyScreenAfterSetUp) {
    open();
    const auto& s = vc->state();
    ASSERT_EQ(s.sectiontitles.size(), 10u);
    EXPECT_EQ(s.sectiontitles.front(), "Split 1");
    EXPECT_EQ(s.sectiontitles.back(), "Split 10");
    // Both mark lists have one zero entry per section title, ten of each, before anything is
    // loaded.
    for (const auto* marks : {&s.markCMTimes, &s.markCompCMTimes}) {
        ASSERT_EQ(marks->size(), 10u);
        for (const auto& m : *marks) EXPECT_EQ(m.value, 0);
    }
    EXPECT_EQ(vc->drawingbuttons.size(), 8u);
    EXPECT_EQ(vc->drawingbuttons.front(), vc->lineB);
    EXPECT_EQ(vc->lineHipBs,
              (std::vector<QPushButton*>{vc->lineMiddleB, vc->lineRightHipB, vc->lineLeftHipB}));
    ASSERT_TRUE(s.currentGKXdata.has_value());
    // The placeholder session. TheDetailsViewNeedsSectionsWithRanges relies on it being there and
    // renames it to leave the placeholder state.
    EXPECT_EQ(s.currentGKXdata->info.session, "??");
    EXPECT_EQ(s.maxNormalizedBMvalues.size(), 9u);
    EXPECT_EQ(state->screens.curMainAnalyzerVC.data(), vc.get());
    EXPECT_FALSE(vc->graphchoicePUB->isEnabled());
    EXPECT_EQ(vc->graphchoicePUB->count(), 4);
    EXPECT_EQ(vc->datatypePUB->count(), 8);
    EXPECT_EQ(vc->lineOptionPUB->itemText(0), "1 point");
    EXPECT_EQ(vc->timelossGateDetailsPUB->count(), 4);
    EXPECT_EQ(vc->timelossWaterFeatPUB->itemText(3), "Wave");
    EXPECT_EQ(vc->compchartView->chart()->title(), "Boat motion analysis");
    EXPECT_TRUE(vc->fullscreenbmchartView1->chart()->title().isEmpty());
    EXPECT_EQ(vc->gaugeImpulseHV->title(), "Impulse [NS]");
    EXPECT_EQ(vc->gaugeRotationHV->title(), QString::fromUtf8("Rotation speed [º/s]"));

    for (QWidget* w : std::vector<QWidget*>{vc->name1L,
                                            vc->name2L,
                                            vc->compPV,
                                            vc->comparisonSV,
                                            vc->exportV,
                                            vc->drawingV,
                                            vc->fixcamerasSV,
                                            vc->courseV,
                                            vc->officialresultsV,
                                            vc->watchedV,
                                            vc->syncCorrectionV,
                                            vc->smartBMV,
                                            vc->kayakCrossSV,
                                            vc->analyzeLinesPI,
                                            vc->lockB,
                                            vc->comparisonSlider,
                                            vc->sectionCommentV,
                                            vc->comAndTagV,
                                            vc->rotationAnalysisV,
                                            vc->linesV,
                                            vc->fakedrawing,
                                            vc->chartView,
                                            vc->compchartView,
                                            vc->fullscreeninfoV,
                                            vc->fullscreenbmchartView1,
                                            vc->fullscreenbpmchartContainerV,
                                            vc->fullscreenHandV,
                                            vc->fullscreenPitchV,
                                            vc->gaugeImpulseHV,
                                            vc->gaugeRotationHV,
                                            vc->exportProgressI})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    // isHidden reads a widget's own flag and ignores its parents, so these pass even where a
    // hidden parent keeps them off the screen.
    for (QWidget* w : std::vector<QWidget*>{vc->fullscreenRollL, vc->fullscreenBoatPitchL,
                                            vc->fullscreenHandSceneV, vc->splitsSV, vc->mainPV})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    // The empty screen says how to open its first session.
    auto* hint = vc->findChild<QLabel*>("emptyHintL");
    ASSERT_NE(hint, nullptr);
    // isVisible, unlike isHidden, also needs the parents to be shown, so the hint really is on the
    // screen.
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), "Drop a session or press Ctrl+I");
}

TEST_F(AnalyzerScreen, SensorDisplaysArePlacedByTheScreenWidth) {
    Preferences().setBool(pref::gaugeImpulse, true);
    Preferences().setBool(pref::gaugeStrokerate, false);
    open();
    using Screen = mainAnalyzerVC;
    // Set against the right edge: 1300 + 300 = 1600.
    EXPECT_EQ(Screen::frameOf(vc->fullscreenbmchartView1), (Frame{1300, 200, 300, 300}));
    // The starting places lie evenly around the middle at 800, with centres at 600 and 1000. With
    // one gauge switched on both move to x 700, which puts their centres at 800.
    EXPECT_EQ(vc->initialGaugeFrames.first, (Frame{500, 50, 200, 200}));
    EXPECT_EQ(vc->initialGaugeFrames.second, (Frame{900, 50, 200, 200}));
    // One preference on: layoutGauges puts both in the middle.
    EXPECT_EQ(vc->gaugeImpulseHV->hostFrame(), (Frame{700, 50, 200, 200}));
    EXPECT_EQ(vc->gaugeRotationHV->hostFrame(), (Frame{700, 50, 200, 200}));
    EXPECT_EQ(vc->gaugeImpulseHV->size(), QSize(260, 260));
    EXPECT_EQ(Screen::frameOf(vc->fullscreenbpmchartContainerV), (Frame{20, 20, 320, 213}));
    // Ends at 1260 + 320 = 1580, 20 short of the right edge, just as the panel above starts 20
    // from the left.
    EXPECT_EQ(Screen::frameOf(vc->fullscreenPitchV), (Frame{1260, 20, 320, 237}));
    // The title strips follow their panel.
    auto* bar = vc->fullscreenPitchV->findChild<QWidget*>("titleBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_LT(bar->width(), 320);
    EXPECT_GT(bar->width(), 260);
    EXPECT_EQ(Screen::frameOf(vc->fullscreeninfoV).maxX(), 1595);
}

TEST_F(AnalyzerScreen, DarkAppearanceAndItsChange) {
    const QPalette original = QApplication::palette();
    // The dark window colour is set before opening, so the first half tests the set-up and the
    // second the change on an open screen.
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    QApplication::setPalette(dark);
    open();
    EXPECT_EQ(vc->fujiV->property("gtImageName").toString(), "background_dark");
    EXPECT_EQ(vc->palette().color(QPalette::Window), darkGrayColor());
    EXPECT_FALSE(vc->fujiV->pixmap().isNull());
    // Does two jobs: it is the change under test, and it gives the palette, which belongs to the
    // whole application, back to the tests that follow.
    QApplication::setPalette(original);
    QApplication::processEvents();
    EXPECT_EQ(vc->fujiV->property("gtImageName").toString(), "background_light");
    EXPECT_EQ(vc->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(AnalyzerScreen, TheBackgroundFollowsTheWindowExceptOnTwoLaptops) {
    // A null model writes no product_name file, and the result is the same as for an unlisted
    // model. When the window grows to 1900 by 1100, the background with mask 33 stays at 1600 by
    // 1000, while with 51 it grows along.
    struct Case {
        const char* model;
        unsigned mask;
        QSize background;
    } cases[] = {
        {"MacBookAir1,1", 33, {1600, 1000}}, {"ThinkPad X1", 51, {1900, 1100}}, {nullptr, 51, {1900, 1100}}};
    for (const auto& c : cases) {
        // The folder name differs per case, so the file of one case is not found by the next.
        const QString dmi = qdir() + "/dmi" + QString::number(c.mask) + (c.model ? "m" : "n");
        if (c.model) gt::test::writeFile((dmi + "/product_name").toStdString(), c.model);
        vc = openScreen([&](mainAnalyzerVC& s) { s.dmiFolder = dmi; });
        EXPECT_EQ(vc->layout().resizingOf(vc->backgroundV), c.mask);
        vc->resize(1900, 1100);
        QApplication::processEvents();
        EXPECT_EQ(vc->backgroundV->size(), c.background) << (c.model ? c.model : "none");
        vc.reset();
    }
}

TEST_F(AnalyzerScreen, FullScreenOnAndOffPlaceTheGaugesOnceEach) {
    open();
    // Opening already lays out the gauges, so the count is compared with this value and not with
    // zero.
    const int before = vc->layout().gaugeLayouts();
    vc->setWindowState(Qt::WindowFullScreen);
    QApplication::processEvents();
    // Exactly one more: a window change handled twice would place the gauges twice and fail here.
    EXPECT_EQ(vc->layout().gaugeLayouts(), before + 1);
    vc->setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    EXPECT_EQ(vc->layout().gaugeLayouts(), before + 2);
}

TEST_F(AnalyzerScreen, TheFullScreenSensorDisplay) {
    Preferences().setBool(pref::gaugeImpulse, true);
    Preferences().setBool(pref::gaugeStrokerate, true);
    // These preferences and the two gauge ones above are stored before opening; the toggle then
    // finds every display switched on.
    for (const char* key :
         {pref::fullscreenBMRoll, pref::fullscreenHR, pref::fullscreenBMPitch, pref::fullscreenBMScatter})
        Preferences().setBool(key, true);
    open();
    // The displays show the selected run's boat-motion samples.
    analyzerdata run{};
    run.name = "Ana";
    run.bm.resize(3);
    vc->state().alldata = {run};
    vc->state().selectedAthlete = 0;
    vc->toggleFullScreenSensorMode();
    EXPECT_TRUE(vc->state().isfullview);
    for (QWidget* w :
         std::vector<QWidget*>{vc->fullscreeninfoV, vc->fullscreenbpmchartContainerV, vc->fullscreenPitchV,
                               vc->fullscreenbmchartView1, vc->gaugeImpulseHV, vc->gaugeRotationHV})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_TRUE(vc->bmtimerFull.isActive());
    // Comparing switches it off again.
    vc->state().iscomparing = true;
    // Setting the flag does nothing by itself; layoutPanes is what acts on it and leaves the
    // full-screen display.
    vc->layoutPanes();
    EXPECT_FALSE(vc->state().isfullview);
    EXPECT_TRUE(vc->gaugeImpulseHV->isHidden());
    // With isMulti21 set the toggle answers with an alert and the display stays off.
    vc->state().isMulti21 = true;
    vc->toggleFullScreenSensorMode();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Hello there!");
    EXPECT_FALSE(vc->state().isfullview);
}

TEST_F(AnalyzerScreen, PanesStackFromTheBottomUp) {
    open();
    using Screen = mainAnalyzerVC;
    // Heights are read from the widgets, so the sums hold whatever the sizes are. If L were 100, C
    // 50 and K 200, the table would start at 150 with height 850, and shrink to 650 while
    // comparing.
    const double L = vc->lowcontrolV->height(), C = vc->controlV->height(), K = vc->comparisonSV->height();
    vc->layoutPanes();
    EXPECT_EQ(Screen::frameOf(vc->splitsSV).y, L + C);
    EXPECT_EQ(Screen::frameOf(vc->splitsSV).h, 1000 - (L + C));
    EXPECT_TRUE(vc->comparisonSV->isHidden());
    vc->state().iscomparing = true;
    vc->layoutPanes();
    EXPECT_FALSE(vc->comparisonSV->isHidden());
    EXPECT_FALSE(vc->compPV->isHidden());
    // The comparison pane goes between the low controls and the control bar, which moves up by K;
    // the table above gives up the same height.
    EXPECT_EQ(Screen::frameOf(vc->controlV).y, L + K);
    EXPECT_EQ(Screen::frameOf(vc->splitsSV).h, 1000 - (L + C + K));
}

TEST_F(AnalyzerScreen, KayakCrossAthletesChooseTheListedRuns) {
    open();
    vc->showKayakCrossTable();
    using Screen = mainAnalyzerVC;
    // The athlete list takes the strip from x 1200 on, and the runs table is narrowed to 400.
    EXPECT_EQ(Screen::frameOf(vc->splitsSV).w, 400);
    EXPECT_FALSE(vc->kayakCrossSV->isHidden());
    EXPECT_EQ(Screen::frameOf(vc->kayakCrossSV).x, 1200);
    EXPECT_EQ(vc->layout().resizingOf(vc->splitsSV), 27u);

    auto heat = [](std::vector<std::string> names) {
        analyzerdata r{};
        r.names = std::move(names);
        r.name = r.names.front();
        return r;
    };
    // savalldata keeps the full set of heats; alldata is the shown list, drawn from it after each
    // press.
    vc->state().savalldata = {heat({"Ana", "Bo"}), heat({"Cy"}), heat({"Bo", "Cy"})};
    QPushButton ana("Ana"), bo("Bo"), bo2("Bo");
    // A press switches the athlete named on the button. Ana is in one heat, so one row is listed.
    vc->crosstableaction(&ana);
    EXPECT_EQ(vc->state().alldata.size(), 1u);
    vc->crosstableaction(&bo);
    EXPECT_EQ(vc->state().alldata.size(), 3u);  // the first heat holds both, so it is listed twice
    EXPECT_EQ(mainAnalyzerVC::buttonTag(&bo), 1);
    vc->crosstableaction(&bo2);  // a second button of a listed athlete adds no second entry
    EXPECT_EQ(vc->state().crossAthletestoshowintable.size(), 2u);
    EXPECT_EQ(mainAnalyzerVC::buttonTag(&bo2), 1);
    // A second press takes Ana out again. Her row goes and Bo's two heats remain, the shared one
    // now listed once.
    vc->crosstableaction(&ana);
    EXPECT_EQ(mainAnalyzerVC::buttonTag(&ana), 0);
    EXPECT_EQ(vc->state().alldata.size(), 2u);
}

TEST_F(AnalyzerScreen, WatchedTwiceKeepsOneEntry) {
    open();
    vc->setCurfiledate(800000000.0);
    // A second click on the same segment must not add the date again, either in the shared list or
    // in the stored preference.
    vc->watchedSC->clickSegment(0);
    vc->watchedSC->clickSegment(0);
    EXPECT_EQ(state->watchedFilesList, (std::vector<double>{800000000.0}));
    EXPECT_EQ(Preferences().dateList(pref::watchedfiles).size(), 1u);
    // Moves the control without a click, so the list keeps its entry; showWatchedState then has to
    // bring the control back in line with the list.
    vc->watchedSC->setSelectedSegment(1);
    vc->showWatchedState();
    EXPECT_EQ(vc->watchedSC->selectedSegment(), 0);
    // Segment 1 means not watched and removes the date from both places.
    vc->watchedSC->clickSegment(1);
    EXPECT_TRUE(state->watchedFilesList.empty());
    EXPECT_TRUE(Preferences().dateList(pref::watchedfiles).empty());
}

TEST_F(AnalyzerScreen, PinchAndCtrlWheelZoomTheTables) {
    open();
    // A hundred steps go far past either end, so the results are the limits themselves: 0.5 at the
    // bottom and 3 at the top.
    for (int k = 0; k < 100; ++k) pinch(vc->splitsTV->viewport(), -0.1);
    EXPECT_DOUBLE_EQ(vc->state().zoomFactor, 0.5);
    for (int k = 0; k < 100; ++k) pinch(vc->splitsTV->viewport(), 0.2);
    EXPECT_DOUBLE_EQ(vc->state().zoomFactor, 3.0);
    vc->state().zoomFactor = 1.0;
    // Away from the tables the gesture counts for a thousandth of its value: 1 + 0.5 / 1000 =
    // 1.0005.
    pinch(vc->mainPV, 0.5);  // elsewhere only the small step
    EXPECT_NEAR(vc->state().zoomFactor, 1.0005, 1e-9);
    vc->state().zoomFactor = 1.0;
    const QPointF at = QRectF(vc->splitsTV->viewport()->rect()).center();
    // One wheel notch down, as 120 units are one step in Qt, with Ctrl held.
    QWheelEvent wheel(at, vc->splitsTV->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vc->splitsTV->viewport(), &wheel);
    // Two changes add up here, a small step of 0.0001 down and then the table's factor of 0.9,
    // giving 0.89991.
    EXPECT_NEAR(vc->state().zoomFactor, (1.0 - 0.0001) * 0.9, 1e-9);
}

TEST_F(AnalyzerScreen, ChartChoiceBuildsOneRowOfChannelButtons) {
    open();
    // Set before the buttons exist, to show that they are built from the stored state and do not
    // start over.
    vc->state().bmcontrolBsState[3] = 2;
    vc->graphchoicePUB->setCurrentIndex(1);
    vc->graphchoicePUBA();
    vc->graphchoicePUBA();  // applied again, as on selecting another run
    // Any button given up by the second call is deleted now; otherwise it would still be found and
    // the count would exceed 13.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(channelButtons().size(), 13u);
    EXPECT_EQ(vc->bmcontrolBs.size(), 13u);
    EXPECT_TRUE(vc->datatypePUB->isHidden());
    QPushButton* rot = vc->lowcontrolV->findChild<QPushButton*>("bmcontrolB3");
    EXPECT_EQ(rot->property("gtColour").value<QColor>(), QColor(220, 102, 102));  // built in state 2
    EXPECT_EQ(rot->text(), " X rot  ");
    EXPECT_EQ(mainAnalyzerVC::frameOf(vc->lowcontrolV->findChild<QPushButton*>("bmcontrolB0")).x, 100);

    QPushButton* sbm = vc->lowcontrolV->findChild<QPushButton*>("bmcontrolB9");
    // Three clicks leave the channel in state 0, and the colour has to follow the state.
    for (int k = 0; k < 3; ++k) sbm->click();
    EXPECT_EQ(vc->state().bmcontrolBsState[9], 0);
    EXPECT_EQ(sbm->property("gtColour").value<QColor>(), QColor(233, 147, 147));

    vc->graphchoicePUB->setCurrentIndex(3);
    vc->graphchoicePUBA();
    EXPECT_FALSE(vc->compchartView->isHidden());
    // With this choice the comparison chart starts at the left edge and takes the full width of
    // the main player view.
    EXPECT_EQ(mainAnalyzerVC::frameOf(vc->compchartView).x, 0);
    EXPECT_EQ(vc->compchartView->width(), vc->mainPV->width());

    // Going back to the first entry has to undo the others: the button row, the chart and the
    // timer go, and the data-type pop-up returns.
    vc->graphchoicePUB->setCurrentIndex(0);
    vc->graphchoicePUBA();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(channelButtons().empty());
    EXPECT_FALSE(vc->datatypePUB->isHidden());
    EXPECT_TRUE(vc->compchartView->isHidden());
    EXPECT_FALSE(vc->bmtimer.isActive());
}

TEST_F(AnalyzerScreen, TheDetailsViewNeedsSectionsWithRanges) {
    open();
    vc->datatypePUB->setCurrentIndex(5);
    vc->datatypePUBA();  // the empty screen's placeholder accepts every type
    EXPECT_TRUE(dialogs->alerts.empty());
    // The preference stores the position in the pop-up, 5, while the state holds a value one
    // lower, 4. The refusal below shows the same step: position 1, state 0.
    EXPECT_EQ(Preferences().intValue(pref::lastdatatype), 5);
    EXPECT_EQ(vc->state().datatype, 4);

    vc->state().currentGKXdata->info.session = "Race";
    // "6-10" names a range of gates but "S1" does not, and one such title is enough for the
    // refusal.
    vc->state().currentGKXdata->info.splitTitles = {"S1", "6-10"};
    vc->datatypePUB->setCurrentIndex(5);
    vc->datatypePUBA();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Sorry");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "Detail view is not available for this session.");
    // The refusal falls back to the second entry, and the preference follows, so the next start
    // does not open on the refused view.
    EXPECT_EQ(vc->datatypePUB->currentIndex(), 1);
    EXPECT_EQ(Preferences().intValue(pref::lastdatatype), 1);
    EXPECT_EQ(vc->state().datatype, 0);
}

TEST_F(AnalyzerScreen, FixedColumnSetsAndFixedCameraColumns) {
    open();
    vc->addFolderColumns();
    const QAbstractItemModel* splits = vc->splitsTV->model();
    ASSERT_EQ(splits->columnCount(), 6);
    // The user role of a header carries the column id, which stays comparable whatever title is
    // displayed.
    EXPECT_EQ(splits->headerData(1, Qt::Horizontal, Qt::UserRole).toString(), "idFolderEvent");
    EXPECT_EQ(splits->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(vc->splitsTV->columnWidth(0), 180);
    EXPECT_EQ(vc->comparisonTV->model()->columnCount(), 6);
    EXPECT_GE(vc->splitsTV->width(), 475);

    analyzerdata a{}, b{};
    // Unequal counts on purpose: the columns must cover the longer of the two compared runs, four
    // cameras, although the selected run has two.
    a.fixcameras.resize(2);
    b.fixcameras.resize(4);
    vc->state().alldata = {a, b};
    vc->state().selectedAthlete = 0;
    vc->rebuildFixCameraColumns();  // pane hidden: nothing changes
    EXPECT_EQ(vc->fixcamerasTV->model()->columnCount(), 0);
    vc->fixcamerasSV->show();
    vc->state().iscomparing = true;
    vc->state().compIndex1 = 0;
    vc->state().compIndex2 = 1;
    vc->rebuildFixCameraColumns();
    QStringList titles;
    const QAbstractItemModel* cams = vc->fixcamerasTV->model();
    for (int c = 0; c < cams->columnCount(); ++c)
        titles << cams->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titles.join(','), "Name,Cam 1,Cam 2,Cam 3,Cam 4");
}

TEST_F(AnalyzerScreen, TheSettingsScreenRefreshesTheOpenScreen) {
    open();
    // Emptied first, so the nine values found afterwards can only come from the refresh.
    vc->state().maxNormalizedBMvalues.clear();
    ASSERT_TRUE(state->refreshAnalysisAfterSettings);
    // Called with the current screen, which open() registered in the shared state.
    state->refreshAnalysisAfterSettings(state->screens.curMainAnalyzerVC.data());
    EXPECT_EQ(vc->state().maxNormalizedBMvalues.size(), 9u);
}

TEST_F(AnalyzerScreen, AClosedScreenRunsNothingOn) {
    gt::test::VideoSpec spec;
    spec.name = "clip.mp4";
    spec.seconds = 3.0;
    const auto clip = gt::test::makeVideo(dir(), spec);
    // A local that ends before the fixture's vc does, so the test must detach it from the view and
    // drop the screen before returning.
    media::Player player;
    ASSERT_TRUE(player.open(QString::fromStdString(clip.string())).has_value());
    open();
    vc->mainPV->setPlayer(&player);
    player.play();
    int fired = 0;
    // Each timer gets an extra counter and a short interval, so one that keeps running after the
    // close shows up within a few milliseconds.
    for (QTimer* t : {&vc->teamradioTimer, &vc->chronotimer, &vc->drawingTimer, &vc->compTimer, &vc->bmtimer,
                      &vc->bmtimerFull}) {
        QObject::connect(t, &QTimer::timeout, [&fired] { ++fired; });
        t->start(5);
    }
    // Proves that the timers do fire while the screen is open; without it the unchanged count
    // after closing would mean nothing.
    wait(30);
    EXPECT_GT(fired, 0);
    vc->close();
    const int atClose = fired;
    wait(60);
    EXPECT_EQ(fired, atClose);
    EXPECT_FALSE(player.isPlaying());
    vc->mainPV->setPlayer(nullptr);
    // Destroys the timers, whose lambdas refer to the local counter, while that counter still
    // exists.
    vc.reset();
}

TEST_F(AnalyzerScreen, WithoutTheHandModelTheRestIsSetUp) {
    struct Case {
        const char* file;
        const char* content;
        std::size_t lines;
    } cases[] = {{"missing.obj", nullptr, 1}, {"broken.obj", "v 1 2\n", 2}};
    for (const auto& c : cases) {
        const QString path = qdir() + "/" + c.file;
        if (c.content) gt::test::writeFile(path.toStdString(), c.content);
        // Starts before the screen opens, as the scene is loaded during set-up.
        gt::test::LogCapture log;
        vc = openScreen([&](mainAnalyzerVC& s) { s.handScenePath = path; });
        std::vector<std::string> sceneLines;
        const auto lines = log.lines();
        const auto at = std::find(lines.begin(), lines.end(), "Scene error");
        ASSERT_NE(at, lines.end()) << c.file;
        if (c.lines == 2) {
            // Checked before reading the next entry, which would otherwise lie past the end of the
            // list.
            ASSERT_NE(at + 1, lines.end());
            EXPECT_NE((at + 1)->find("Line 1"), std::string::npos);
        }
        EXPECT_FALSE(vc->fullscreenHandSceneV->scene().has_value());
        // The section titles and the gauge layout show that set-up went on to its other parts
        // without a scene.
        EXPECT_EQ(vc->state().sectiontitles.size(), 10u);
        EXPECT_GE(vc->layout().gaugeLayouts(), 1);
        vc.reset();
    }
}

}  // namespace
