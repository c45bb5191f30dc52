// The one-time set-up of the screen's views, step by step.
#include "analyzer/setup/screen_setup.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QVBoxLayout>

#include "analyzer/analyzer_views.h"
#include "analyzer/layout/screen_layout.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/setup/scene_parts.h"
#include "analyzer/setup/sensor_display_setup.h"
#include "app/helpers/key_event_views.h"
#include "app/helpers/segmented_control.h"
#include "core/colors.h"
#include "core/values.h"

namespace gt::analyzer {

// Brings the built scene to its starting state: it fills the lists, restores stored choices,
// connects controls to the screen's handlers and hides what is not needed yet. The steps work on
// the screen object and read frames that other steps set, so their order matters.
// dataTypeAndBars() must settle the splits table before panels() and markingPane() copy its frame,
// and drawingAndHelp() must place the drawing view before emptyScreen() lays a label over it.
void ScreenSetUp::captionsAndPlayers() {
    // Each caption lies on its own player, at the top left of the main one and the bottom left of
    // the compared one, and moves and resizes with it.
    s.name1L = new QLabel(s.mainPV);
    s.name1L->setObjectName(QStringLiteral("name1L"));
    // The caption is a child of the player, so the rectangle passed in starts at 0, 0 instead of
    // at the player's own place on the screen.
    s.setFrame(s.name1L, name1Frame({0, 0, double(s.mainPV->width()), double(s.mainPV->height())}));
    s.setResizing(s.name1L, minYMargin);
    s.name2L = new QLabel(s.compPV);
    s.name2L->setObjectName(QStringLiteral("name2L"));
    s.setFrame(s.name2L, {0, 0, 80, 22});
    s.setResizing(s.name2L, maxYMargin);
    for (QLabel* l : {s.name1L, s.name2L}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        // A label does not paint its Window colour by itself; without this the black behind the
        // white text would be missing.
        l->setAutoFillBackground(true);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        l->hide();
    }

    const Frame main = frameOf(s.mainPV);
    s.setFrame(s.compPV, {0, 0, main.w, main.h});
    s.compPV->hide();
}

void ScreenSetUp::dataTypeAndBars() {
    const double H = s.backgroundV->height();
    fill(s.datatypePUB, dataTypes());
    // The list must be filled first, since fill() clears the selection along with the entries.
    // Setting the index does not emit activated, which Qt keeps for choices by the user, so
    // restoring it does not run the handler.
    s.datatypePUB->setCurrentIndex(prefs_.intValue(pref::lastdatatype));
    QObject::connect(s.datatypePUB, &QComboBox::activated, &s, [&screen = s] { screen.datatypePUBA(); });

    for (QTableView* t : {s.splitsTV, s.comparisonTV}) {
        // Only Base, the colour behind the cells, becomes transparent; the rest of the palette
        // stays, so text and selection keep their colours.
        QPalette clear = t->palette();
        clear.setColor(QPalette::Base, Qt::transparent);
        t->setPalette(clear);
        t->horizontalHeader()->setSectionsMovable(false);
    }
    s.splitsTV->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    s.state().ischartvisible = false;
    s.comparisonSV->hide();

    // The bars are stacked without the comparison table, which was hidden just above. The new
    // frames are worked out together from the old ones and only then applied, so neither is
    // computed from a half-moved column.
    const StackedBars bars =
        stackControlBars(H, frameOf(s.lowcontrolV), frameOf(s.controlV), frameOf(s.splitsSV));
    s.setFrame(s.controlV, bars.control);
    s.setFrame(s.splitsSV, bars.splits);
    ScreenLayout& layout = s.layout();
    layout.placeControlBar();
    // From here on the layout sees the events of both bars before the bars do.
    s.controlV->installEventFilter(&layout);
    s.lowcontrolV->installEventFilter(&layout);
}

void ScreenSetUp::drawingAndHelp() {
    const double H = s.backgroundV->height();
    s.exportV->hide();
    s.setFrame(s.drawingV, frameOf(s.mainPV));
    s.drawingV->hide();
    // Only direct children are listed because deleting one also deletes its own children. A full
    // search would list those too, and they would be deleted twice.
    qDeleteAll(s.drawingV->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));

    s.setFrame(s.drawingopcionV, drawingOptionsFrame(H, frameOf(s.drawingopcionV)));
    setLayerColour(s.drawingopcionV, QColor(224, 224, 224, 128), 5);

    // The same order as the buttons have in the pane, from top to bottom.
    s.drawingbuttons = {s.lineB, s.line2B, s.compassB, s.arrowB, s.boxB, s.circleB, s.pasilloB, s.planeLineB};

    // The parent changes before the frame is set, as the frame counts from the new parent's
    // corner. A new parent also hides the button and puts it on top of its siblings, hence the
    // show() and stackUnder() below.
    s.helpB->setParent(s.backgroundV);
    // In the bottom-right corner beside the bottom bar, where it covers no header or cell.
    s.setFrame(s.helpB, {mainAnalyzerVC::designWidth - helpCorner + 5.0, 11, 30, 28});
    s.setResizing(s.helpB, minXMargin | maxYMargin);
    s.helpB->show();
    s.helpB->stackUnder(s.watchedV);

    s.fixcamerasSV->hide();
    {
        // The fixed-camera table takes over the place of the comparison table but keeps its own
        // width and height.
        Frame f = frameOf(s.fixcamerasSV);
        const Frame c = frameOf(s.comparisonSV);
        f.x = c.x;
        f.y = c.y;
        s.setFrame(s.fixcamerasSV, f);
    }
}

void ScreenSetUp::chartsAndComparison() {
    fill(s.graphchoicePUB, graphChoices());
    s.graphchoicePUB->setEnabled(false);
    QObject::connect(s.graphchoicePUB, &QComboBox::activated, &s,
                     [&screen = s] { screen.graphchoicePUBA(); });

    SensorDisplaySetUp(s).charts();

    s.lockB->hide();
    s.comparisonSlider->hide();
    // The sub-page is the part of the groove left of the handle, so the gold shows how far the
    // slider has come.
    s.comparisonSlider->setStyleSheet(
        QStringLiteral("QSlider::sub-page:horizontal { background: %1; }").arg(goldColor().name()));
}

void ScreenSetUp::sensorDisplays() {
    SensorDisplaySetUp(s).displays();
}

void ScreenSetUp::background() {
    s.fujiV->setParent(s.backgroundV);
    s.setFrame(s.fujiV, {0, 0, static_cast<double>(s.backgroundV->width()),
                         static_cast<double>(s.backgroundV->height())});
    // The label stretches its picture to its own size, so a resize leaves no uncovered strip.
    s.fujiV->setScaledContents(true);
    s.setResizing(s.fujiV, widthSizable | heightSizable);
    s.fujiV->show();
    s.updateBackgroundForAppearance();
    // Lowered beneath its siblings, or the picture would cover the panes.
    s.fujiV->lower();
}

void ScreenSetUp::panels() {
    s.courseV->hide();

    s.sectionCommentV->hide();
    setLayerColour(s.sectionCommentV, goldColor(), 20);
    s.sectionCommentTextV->setReadOnly(true);
    s.sectionCommentTextV->setTextInteractionFlags(Qt::NoTextInteraction);
    {
        QPalette p = s.sectionCommentTextV->palette();
        p.setColor(QPalette::Text, Qt::black);
        p.setColor(QPalette::Base, paleGoldColor());
        s.sectionCommentTextV->setPalette(p);
    }

    s.teamradioplayB->setEnabled(false);
    s.teamradioS->setEnabled(false);
    s.officialresultsV->hide();

    // The scene put the drop target under the table's first frame; dataTypeAndBars() has moved the
    // table since.
    s.setFrame(s.importImV, frameOf(s.splitsSV));

    // Cleared first, so that running the step again still gives the ten titles "Split 1" to "Split
    // 10".
    s.state().sectiontitles.clear();
    for (int k = 1; k <= 10; ++k) s.state().sectiontitles.push_back(QStringLiteral("Split %1").arg(k));

    {
        Frame f = frameOf(s.exportV);
        f.h = 250;
        s.setFrame(s.exportV, f);
        setLayerColour(s.exportV, QColor(200, 200, 200));
    }
}

void ScreenSetUp::markingPane() {
    {
        const Frame splits = frameOf(s.splitsSV), m = frameOf(s.mainPV);
        // The pane takes its column from the splits table and its height from the main player, so
        // both must have their final frames by now.
        s.setFrame(s.comAndTagV, {splits.x, m.y, splits.w, m.h});
        ScreenLayout& layout = s.layout();
        s.comAndTagV->installEventFilter(&layout);
        layout.placeComAndTagBar();
        // The comments and tags at the pane's left edge, the time losses inset; every control
        // placed for the pane's size.
        layout.placeMarkingPages();
        s.comAndTagV->hide();
        s.comAndTagV->setAttribute(Qt::WA_StyledBackground, true);
        const QColor c = analyzerPaleGoldColor();
        s.comAndTagV->setStyleSheet(
            QStringLiteral("#comAndTagV { background-color: rgb(%1, %2, %3); border: 2px solid "
                           "black; border-radius: 5px; }")
                .arg(c.red())
                .arg(c.green())
                .arg(c.blue()));
    }

    s.comAndTagSC->setSelectedSegment(prefs_.intValue(pref::comtagIndex));
    QObject::connect(s.comAndTagSC, &SegmentedControl::activated, &s,
                     [&screen = s] { screen.comAndTagSCA(); });
    // Called once directly to bring the pane in line with the restored segment; the connection
    // above serves later choices.
    s.comAndTagSCA();

    fill(s.tagsCB, prefs_.textList(pref::savedtags));
    fill(s.timelossGateDetailsPUB, timelossGateDetUps());
    fill(s.timelossReasonCB, prefs_.textList(pref::savedTLreasons));
    fill(s.timelossWaterFeatPUB, timelossWaterFeatures());
    fill(s.timelossStylePUB, timelossStyles());
}

void ScreenSetUp::sidePanels() {
    s.syncCorrectionV->hide();
    s.syncCorrectionS->setRange(-10, 10);
    s.syncCorrectionS->setSingleStep(0.02);
    // Two decimals are needed for the step of 0.02: with one decimal it would be rounded to 0.0
    // and the arrows would do nothing.
    s.syncCorrectionS->setDecimals(2);

    {
        Frame r = frameOf(s.rotationAnalysisV);
        s.setFrame(s.rotationAnalysisV, {300, 60, r.w, r.h});
        s.rotationAnalysisV->hide();
        setLayerColour(s.rotationAnalysisV, QColor(150, 150, 150, 102), 5);
    }

    s.watchedV->hide();
    QObject::connect(s.watchedSC, &SegmentedControl::activated, &s, [&screen = s] { screen.watchedSCA(); });
    // Gives the state an analysis to read before a session is opened.
    s.state().currentGKXdata = placeholderAnalysis(nowSince2001());
}

void ScreenSetUp::emptyScreen() {
    {
        // An empty screen says how to open its first session; the hint leaves with the first run.
        auto* hint = new QLabel(QStringLiteral("Drop a session or press Ctrl+I"), s.splitsTV->viewport());
        hint->setObjectName(QStringLiteral("emptyHintL"));
        hint->setAlignment(Qt::AlignCenter);
        hint->setStyleSheet(QStringLiteral("color: gray; font-size: 16px;"));
        // The layout belongs to the viewport, so the hint stays centred, 60 below the top, when
        // the table is resized.
        auto* place = new QVBoxLayout(s.splitsTV->viewport());
        place->setContentsMargins(0, 60, 0, 0);
        place->addWidget(hint, 0, Qt::AlignTop | Qt::AlignHCenter);
    }

    s.fakedrawing = new QLabel(s.backgroundV);
    s.fakedrawing->setObjectName(QStringLiteral("fakedrawing"));
    s.setFrame(s.fakedrawing, frameOf(s.drawingV));
    // Made after the tools pane, the label would otherwise lie over the drawing buttons.
    s.fakedrawing->stackUnder(s.drawingopcionV);
    s.fakedrawing->setTextInteractionFlags(Qt::NoTextInteraction);
    s.fakedrawing->hide();

    s.state().markCMTimes = zeroMarks();
    s.state().markCompCMTimes = zeroMarks();

    s.resetNormalizedBMMaxima();
    s.dateInfoL->clear();
}

void ScreenSetUp::linesPanel() {
    s.exportProgressI = new QProgressBar(&s);
    s.exportProgressI->setObjectName(QStringLiteral("exportProgressI"));
    s.exportProgressI->setRange(0, 0);
    // The bar is a child of the screen itself and uses Qt's own coordinates, so it sits at the top
    // left, not the bottom left.
    s.exportProgressI->setGeometry(4, 0, 20, 20);
    s.exportProgressI->hide();

    {
        s.layout().placeLinesPanel();
        s.linesV->hide();
        s.linesV->setAttribute(Qt::WA_StyledBackground, true);
        s.linesV->setStyleSheet(
            QStringLiteral("#linesV { background-color: %1; border: 2px solid black; border-radius: "
                           "5px; }")
                .arg(goldColor().name()));
    }

    fill(s.lineOptionPUB, lineOptions());
    // The list runs middle, right, left, while the buttons stand as L, M, R. An index into it is
    // therefore not a position in the row.
    s.lineHipBs = {s.lineMiddleB, s.lineRightHipB, s.lineLeftHipB};
    // Comes after the list is filled, which makes its first entry current, and after the buttons
    // are collected.
    s.applyLineOption();
    s.analyzeLinesPI->hide();
}

}  // namespace gt::analyzer
