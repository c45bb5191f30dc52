// The scene: every outlet made, named, placed and given its resizing rule, pane by pane.
#include "analyzer/setup/screen_scene.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTableView>

#include "analyzer/analyzer_views.h"
#include "analyzer/layout/player_border.h"
#include "analyzer/layout/screen_layout.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/setup/scene_parts.h"
#include "app/helpers/key_event_views.h"
#include "app/helpers/segmented_control.h"
#include "kit/playback/mode_badge.h"
#include "platform/map/track_map_view.h"

namespace gt::analyzer {

// Builds the widgets of the run-analysis screen and stores each in its outlet on the screen
// object. The steps share that object and depend on one another: background() makes the parent of
// the panes, runTables() makes the control bar that controlBar() and sidePanels() put controls on,
// and players() makes the map that sidePanels() moves. dropTargetAndBorder() needs the finished
// splits table. Frames count from the parent's bottom-left corner, and several are only starting
// places that ScreenSetUp changes afterwards.
void ScreenScene::build() {
    background();
    players();
    runTables();
    controlBar();
    markingPane();
    sidePanels();
    linesPanel();
    commentAndDrawingTools();
    sensorDisplay();
    dropTargetAndBorder();
    badges();
}

void ScreenScene::background() {
    constexpr double W = mainAnalyzerVC::designWidth, H = mainAnalyzerVC::designHeight;
    s.backgroundV = new QWidget(&s);
    s.backgroundV->setObjectName(QStringLiteral("backgroundV"));
    // The pane gets its full design size before it has children, because a frame measured from the
    // bottom can only be turned into Qt's top-left position with the parent's height.
    s.backgroundV->setGeometry(0, 0, mainAnalyzerVC::designWidth, mainAnalyzerVC::designHeight);
    s.layout().laidOutFor(&s, QSize(mainAnalyzerVC::designWidth, mainAnalyzerVC::designHeight));
    s.fujiV = label(s.backgroundV, "fujiV", {0, 0, W, H});
}

void ScreenScene::players() {
    QWidget* bg = s.backgroundV;
    const double H = mainAnalyzerVC::designHeight;
    s.mainPV = make<PPPlayerView>(bg, "mainPV", mainPlayerFrame(H));
    // A starting size only: ScreenSetUp::captionsAndPlayers() gives this player the size of the
    // main one.
    s.compPV = make<PPPlayerView>(bg, "compPV", {0, 0, 800, 450});
    // The mask names what may give way on a resize. Here it is the gap below the player, so the
    // player keeps its size and its distance from the top.
    s.setResizing(s.mainPV, minYMargin);
    s.drawingV = make<drawingTestView>(bg, "drawingV", mainPlayerFrame(H));
    s.exportV = make<QWidget>(bg, "exportV", {0, 0, 800, 250});
    s.expovname = make<QLineEdit>(s.exportV, "expovname", {10, 210, 300, 26});
    // The map starts on the background pane; sidePanels() moves it into smartBMV and gives it its
    // real frame.
    s.mapView = make<map::TrackMapView>(bg, "mapView", {0, 0, 400, 300});
    s.comparisonSlider = make<QSlider>(bg, "comparisonSlider", {0, 425, 800, 22}, Qt::Horizontal);
}

void ScreenScene::runTables() {
    QWidget* bg = s.backgroundV;
    // The right column, from the bottom up: the bottom bar, the comparison or fixed-camera table,
    // the control bar and the splits table; the chart or the comments-and-tags pane at the top.
    // The bottom bar leaves its right end to the help button.
    s.lowcontrolV = make<QWidget>(bg, "lowcontrolV", {800, 0, 800 - helpCorner, 50});
    // The comparison and fixed-camera tables share one frame, and the control bar below starts at
    // the same height of 50. They overlap until the set-up hides both tables. The splits table
    // starts at 90, which is 50 plus the bar's 40, and reaches 1000.
    s.comparisonSV = tableHost(bg, "comparisonSV", {800, 50, 800, 160}, s.comparisonTV, "comparisonTV");
    s.fixcamerasSV = tableHost(bg, "fixcamerasSV", {800, 50, 800, 160}, s.fixcamerasTV, "fixcamerasTV");
    s.controlV = make<QWidget>(bg, "controlV", {800, 50, 800, 40});
    s.splitsSV = tableHost(bg, "splitsSV", {800, 90, 800, 910}, s.splitsTV, "splitsTV");
    // Covers the right half of the splits table, from 1200 to 1600. With minXMargin it keeps its
    // width and stays at the right edge while the splits table stretches.
    s.kayakCrossSV = tableHost(bg, "kayakCrossSV", {1200, 90, 400, 910}, s.kayakCrossTV, "kayakCrossTV");
    for (QWidget* w : {s.lowcontrolV, s.comparisonSV, s.fixcamerasSV, s.controlV})
        s.setResizing(w, widthSizable | maxYMargin);
    s.setResizing(s.splitsSV, widthSizable | heightSizable);
    s.setResizing(s.kayakCrossSV, minXMargin | heightSizable);
    // The viewports are passed for the tables because a Qt scroll area receives its mouse and
    // wheel events there. The main player must already exist, so players() has to run before this
    // step.
    s.layout().setZoomSources({s.splitsTV->viewport(), s.comparisonTV->viewport(), s.mainPV});
}

void ScreenScene::controlBar() {
    // The controls run from left to right in one row, the last one ending at 680 + 115 = 795 of
    // the bar's 800.
    s.datatypePUB = make<QComboBox>(s.controlV, "datatypePUB", {10, 6, 190, 28});
    s.graphchoicePUB = make<QComboBox>(s.controlV, "graphchoicePUB", {210, 6, 100, 28});
    s.rateB = button(s.controlV, "rateB", QStringLiteral("1x"), {320, 6, 50, 28});
    s.lockB = button(s.controlV, "lockB", QStringLiteral("Lock"), {375, 6, 50, 28});
    s.teamradioplayB = button(s.controlV, "teamradioplayB", QStringLiteral("Radio"), {435, 6, 60, 28});
    s.teamradioS = make<QSlider>(s.controlV, "teamradioS", {500, 10, 120, 20}, Qt::Horizontal);
    s.teamradioL = label(s.controlV, "teamradioL", {625, 10, 50, 20});
    s.dateInfoL = label(s.controlV, "dateInfoL", {680, 10, 115, 20});
}

void ScreenScene::markingPane() {
    QWidget* bg = s.backgroundV;
    s.comAndTagV = make<QWidget>(bg, "comAndTagV", {800, 450, 800, 550});
    s.setResizing(s.comAndTagV, widthSizable | minYMargin);
    // The order of the titles fixes the segment numbers. ScreenSetUp::markingPane() restores the
    // selection from a stored number, so a title moved to another place would make an existing
    // setting select a different segment.
    s.comAndTagSC = make<SegmentedControl>(
        s.comAndTagV, "comAndTagSC", {10, 512, 330, 30},
        QStringList{QStringLiteral("Tags"), QStringLiteral("Time losses"), QStringLiteral("Comments")});
    s.comAndTagL = label(s.comAndTagV, "comAndTagL", {350, 516, 200, 22});
    s.comAndTagSavedB = button(s.comAndTagV, "comAndTagSavedB", QStringLiteral("Save"), {560, 512, 80, 30});
    s.comAndTagSavedStatusB = button(s.comAndTagV, "comAndTagSavedStatusB", QString(), {645, 512, 150, 30});
    // The button starts without a title, so the tooltip is what tells its purpose until a text is
    // set.
    s.comAndTagSavedStatusB->setToolTip(
        QStringLiteral("Whether the marks, comments and time losses are saved"));
    // The comments, tags and time-loss pages have the same frame, from 10 up to 505, just below
    // the row of controls at 512. The time-loss page is made last and covers the other two unless
    // it is hidden.
    s.commentsV = make<QWidget>(s.comAndTagV, "commentsV", {10, 10, 780, 495});
    s.commentsTextV = make<QPlainTextEdit>(s.commentsV, "commentsTextV", {0, 0, 780, 495});
    s.tagV = make<movableNSView>(s.comAndTagV, "tagV", {10, 10, 780, 495});
    // The input lies above its list: the table ends at 10 + 440 = 450 and the combo box starts at
    // 460.
    s.tagsCB = editableCombo(s.tagV, "tagsCB", {10, 460, 250, 28});
    s.tagsTV = table(s.tagV, "tagsTV", {10, 10, 250, 440});
    s.tagTV = table(s.tagV, "tagTV", {270, 170, 500, 315});
    s.tagCommentTextView = make<QPlainTextEdit>(s.tagV, "tagCommentTextView", {270, 10, 500, 150});
    s.timelossV = make<QWidget>(s.comAndTagV, "timelossV", {10, 10, 780, 495});
    s.timelossGateCombPUB = make<QComboBox>(s.timelossV, "timelossGateCombPUB", {10, 460, 140, 28});
    s.timelossGateDetailsPUB = make<QComboBox>(s.timelossV, "timelossGateDetailsPUB", {155, 460, 120, 28});
    s.timelossStylePUB = make<QComboBox>(s.timelossV, "timelossStylePUB", {280, 460, 120, 28});
    s.timelossWaterFeatPUB = make<QComboBox>(s.timelossV, "timelossWaterFeatPUB", {405, 460, 120, 28});
    s.timelossReasonCB = editableCombo(s.timelossV, "timelossReasonCB", {530, 460, 240, 28});
    s.timelossTV = table(s.timelossV, "timelossTV", {10, 190, 380, 260});
    // Under the "New time loss" button, not beneath it: the button covered its header.
    s.timelossmarkTV = table(s.timelossV, "timelossmarkTV", {400, 190, 370, 222});
    s.timelossReasonTV = table(s.timelossV, "timelossReasonTV", {10, 10, 380, 170});
    s.timelossTextL = label(s.timelossV, "timelossTextL", {400, 160, 370, 22});
    s.timelossTextV = make<QPlainTextEdit>(s.timelossV, "timelossTextV", {400, 10, 370, 145});
}

void ScreenScene::sidePanels() {
    QWidget* bg = s.backgroundV;
    s.courseV = make<QWidget>(bg, "courseV", {820, 460, 400, 300});
    s.officialresultsV = make<QWidget>(bg, "officialresultsV", {1180, 960, 170, 32});
    s.watchedV = make<QWidget>(bg, "watchedV", {1400, 960, 190, 32});
    s.watchedSC =
        make<SegmentedControl>(s.watchedV, "watchedSC", {0, 0, 190, 32},
                               QStringList{QStringLiteral("Watched"), QStringLiteral("Not watched")});
    // Only a starting place, on top of the date label. ScreenSetUp::drawingAndHelp() moves the
    // button to the background pane.
    s.helpB = button(s.controlV, "helpB", QStringLiteral("?"), {770, 6, 26, 28});
    // Both margins that give way are on the left and below, so these two panes stay in the top
    // right corner at their own size.
    for (QWidget* w : {s.officialresultsV, s.watchedV}) s.setResizing(w, minXMargin | minYMargin);

    s.syncCorrectionV = make<QWidget>(bg, "syncCorrectionV", {820, 100, 280, 60});
    s.syncCorrectionS = make<QDoubleSpinBox>(s.syncCorrectionV, "syncCorrectionS", {10, 15, 120, 30});
    s.syncCorrectionTF = make<QLineEdit>(s.syncCorrectionV, "syncCorrectionTF", {140, 15, 130, 30});
    s.rotationAnalysisV = make<QWidget>(bg, "rotationAnalysisV", {300, 60, 360, 180});
    {
        const char* names[] = {"maxRotTF", "aveRotTF", "maxPushTF", "avePushTF", "timeRotTF", "avePitchTF"};
        QLabel** fields[] = {&s.maxRotTF,  &s.aveRotTF,  &s.maxPushTF,
                             &s.avePushTF, &s.timeRotTF, &s.avePitchTF};
        // Names and outlets are paired by index, so both arrays must keep the same order and
        // length. The six labels fill two columns and three rows, the first row at the top: k = 3
        // gives column 1 and row 1, so x = 10 + 175 = 185 and y = 130 - 50 = 80. The integer
        // division in k / 2 is what keeps a pair on one row.
        for (int k = 0; k < 6; ++k)
            *fields[k] =
                label(s.rotationAnalysisV, names[k], {10.0 + (k % 2) * 175, 130.0 - (k / 2) * 50, 165, 30});
    }
    s.smartBMV = make<QWidget>(bg, "smartBMV", {820, 100, 760, 340});
    s.smartBMrotationsTV = table(s.smartBMV, "smartBMrotationsTV", {10, 10, 360, 320});
    // The frame is relative to the parent, so the map must change its parent first. It then fills
    // the space right of the rotations table, from 380 to 750 of the panel's 760.
    s.mapView->setParent(s.smartBMV);
    s.setFrame(s.mapView, {380, 10, 370, 320});
}

void ScreenScene::linesPanel() {
    QWidget* bg = s.backgroundV;
    s.linesV = make<QWidget>(bg, "linesV", {500, 100, 298, 330});
    s.linesTV = table(s.linesV, "linesTV", {10, 90, 278, 230});
    s.lineOptionPUB = make<QComboBox>(s.linesV, "lineOptionPUB", {10, 50, 130, 28});
    s.analyzeLinesB = button(s.linesV, "analyzeLinesB", QStringLiteral("Analyze"), {150, 50, 80, 28});
    s.analyzeLinesPI = make<QProgressBar>(s.linesV, "analyzeLinesPI", {240, 54, 40, 20});
    // An empty range turns the bar into a busy indicator that shows no percentage.
    s.analyzeLinesPI->setRange(0, 0);
    s.analyzeLinesL = label(s.linesV, "analyzeLinesL", {10, 10, 130, 30});
    s.lineAddB = button(s.linesV, "lineAddB", QStringLiteral("+"), {145, 10, 30, 30});
    s.lineLeftHipB = button(s.linesV, "lineLeftHipB", QStringLiteral("L"), {180, 10, 30, 30});
    s.lineMiddleB = button(s.linesV, "lineMiddleB", QStringLiteral("M"), {215, 10, 30, 30});
    s.lineRightHipB = button(s.linesV, "lineRightHipB", QStringLiteral("R"), {250, 10, 30, 30});
    // The controls keep to the panel's bottom, the table gives up the height a low screen takes.
    for (QWidget* w : {static_cast<QWidget*>(s.lineOptionPUB), static_cast<QWidget*>(s.analyzeLinesB),
                       static_cast<QWidget*>(s.analyzeLinesPI), static_cast<QWidget*>(s.analyzeLinesL),
                       static_cast<QWidget*>(s.lineAddB), static_cast<QWidget*>(s.lineLeftHipB),
                       static_cast<QWidget*>(s.lineMiddleB), static_cast<QWidget*>(s.lineRightHipB)})
        s.setResizing(w, 0);
    // Only the height may change, so the table grows upwards or shrinks from the top and its lower
    // edge stays beside the panel's bottom.
    s.setResizing(s.linesTV, heightSizable);
}

void ScreenScene::commentAndDrawingTools() {
    QWidget* bg = s.backgroundV;
    s.sectionCommentV = make<movableNSView>(bg, "sectionCommentV", {200, 600, 400, 200});
    s.sectionCommentTextV =
        make<QPlainTextEdit>(s.sectionCommentV, "sectionCommentTextV", {20, 20, 360, 160});

    // The pane is 72 wide and starts at -72, so it ends exactly at the left edge and is out of
    // sight until it is given another frame.
    s.drawingopcionV = make<QWidget>(bg, "drawingopcionV", {-72, 300, 72, 400});
    {
        const char* names[] = {"lineB", "line2B",  "compassB", "arrowB",
                               "boxB",  "circleB", "pasilloB", "planeLineB"};
        const char* titles[] = {"Line", "Lines", "Angle", "Arrow", "Box", "Oval", "Band", "Plane"};
        QPushButton** buttons[] = {&s.lineB, &s.line2B,  &s.compassB, &s.arrowB,
                                   &s.boxB,  &s.circleB, &s.pasilloB, &s.planeLineB};
        // The three arrays are paired by index and must change together, with the 8 as their
        // length. The buttons go downwards in steps of 46, a height of 40 and a gap of 6: the
        // first is at 352 and the last at 352 - 7 * 46 = 30.
        for (int k = 0; k < 8; ++k)
            *buttons[k] = button(s.drawingopcionV, names[k], QString::fromLatin1(titles[k]),
                                 {6, 352.0 - k * 46, 60, 40});
    }
}

void ScreenScene::sensorDisplay() {
    QWidget* bg = s.backgroundV;
    // The full-screen sensor display.
    s.fullscreeninfoV = make<QWidget>(bg, "fullscreeninfoV", {1295, 875, 300, 120});
    s.hrInfoL = label(s.fullscreeninfoV, "hrInfoL", {10, 10, 280, 100});
    s.fullscreenbpmchartContainerV = make<QWidget>(bg, "fullscreenbpmchartContainerV", {5, 65, 360, 240});
    s.fullscreenRollL = label(s.fullscreenbpmchartContainerV, "fullscreenRollL", {25, 30, 310, 30});
    s.boatforRollIV = label(s.fullscreenbpmchartContainerV, "boatforRollIV", {80, 70, 200, 150});
    s.fullscreenHandV = make<QWidget>(bg, "fullscreenHandV", {200, 65, 320, 240});
    s.fullscreenHandSceneV = make<HandSceneView>(s.fullscreenHandV, "fullscreenHandSceneV", {0, 0, 320, 240});
    s.fullscreenHandL = label(s.fullscreenHandV, "fullscreenHandL", {10, 205, 300, 30});
    s.fullscreenPitchV = make<QWidget>(bg, "fullscreenPitchV", {1229, 65, 366, 276});
    s.fullscreenBoatPitchL = label(s.fullscreenPitchV, "fullscreenBoatPitchL", {25, 30, 316, 30});
    s.boatforPitchIV = label(s.fullscreenPitchV, "boatforPitchIV", {80, 75, 206, 170});
    for (QLabel* l : {s.fullscreenRollL, s.fullscreenBoatPitchL, s.fullscreenHandL})
        l->setAlignment(Qt::AlignCenter);
    s.fullscreenRollL->setText(QStringLiteral("Roll"));
    s.fullscreenBoatPitchL->setText(QStringLiteral("Pitch"));
    s.fullscreenHandL->setText(QStringLiteral("Hand"));
    // The caption lies inside the scene's area, from 205 to 235 of 240, so the scene has to stay
    // beneath it to leave it readable.
    s.fullscreenHandSceneV->stackUnder(s.fullscreenHandL);
}

void ScreenScene::dropTargetAndBorder() {
    QWidget* bg = s.backgroundV;
    // Files dropped on the splits table are opened; the target lies under the table and hears
    // the drags over it, so the table keeps its clicks.
    s.importImV = new AnalyzerDropTarget(&s, bg);
    s.importImV->setObjectName(QStringLiteral("importImV"));
    // This copies the table's frame as it is now. When the set-up moves the table,
    // ScreenSetUp::panels() has to copy the frame again. The resizing rule below is the table's
    // own, so the two stay aligned after that.
    placeWidget(s.importImV, frameOf(s.splitsSV));
    s.importImV->stackUnder(s.splitsSV);
    // Both are watched because drags over the cells reach the viewport, while the header and edges
    // belong to the table around it.
    s.importImV->watch(s.splitsTV);
    s.importImV->watch(s.splitsTV->viewport());
    s.setResizing(s.importImV, widthSizable | heightSizable);

    // The border between the players and the tables; the border object places it.
    s.playerBorderV = new PlayerBorderHandle(bg);
    s.playerBorderV->setObjectName(QStringLiteral("playerBorderV"));
    s.playerBorderV->placeAt(s.border().laidWidth());
    // The lambdas capture the border object itself, not this local name, so it must live as long
    // as the connections. With the screen as context, Qt drops them when the screen is destroyed.
    PlayerBorder& border = s.border();
    QObject::connect(s.playerBorderV, &PlayerBorderHandle::dragged, &s,
                     [&border](double x) { border.moveTo(x); });
    // Dragging moves the border continuously; the chosen width is kept once, when the handle is
    // let go.
    QObject::connect(s.playerBorderV, &PlayerBorderHandle::released, &s,
                     [&border] { border.keepChosenWidth(); });
}

void ScreenScene::badges() {
    QWidget* bg = s.backgroundV;
    // The badges are made last so that they lie over the panes built before. They get no frame
    // here and start hidden, so whoever shows one must place it first.
    s.speedV = new ModeBadge(bg);
    s.speedV->setObjectName(QStringLiteral("speedV"));
    s.speedV->hide();
    s.overlayV = new ModeBadge(bg);
    s.overlayV->setObjectName(QStringLiteral("overlayV"));
    s.overlayV->hide();
    s.multi21V = new ModeBadge(bg);
    s.multi21V->setObjectName(QStringLiteral("multi21V"));
    s.multi21V->hide();
}

}  // namespace gt::analyzer
