#pragma once
// The run-analysis screen's outlets: its widgets, named as the controls are named, pane by pane.
// The controller inherits them, so every concern and test reaches them by name on the screen;
// the scene (analyzer/setup/screen_scene.h) and the concerns that make a pane's own views set
// them.
#include <QPointer>
#include <QTimer>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QTableView;
class QWidget;

namespace gt {
class SegmentedControl;
class drawingTestView;
namespace charts {
class ChartCanvas;
}
namespace map {
class TrackMapView;
}
}  // namespace gt

namespace gt::analyzer {

class AnalyzerDropTarget;
class Gauge2View;
class HandSceneView;
class ModeBadge;
class PPPlayerView;
class PlayerBorderHandle;
class movableNSView;

struct ScreenOutlets {
    // The background and its picture.
    QWidget* backgroundV = nullptr;
    QLabel* fujiV = nullptr;

    // The players (the playback gives them their players) and what lies over them.
    PPPlayerView* mainPV = nullptr;
    PPPlayerView* compPV = nullptr;
    QLabel* name1L = nullptr;
    QLabel* name2L = nullptr;
    drawingTestView* drawingV = nullptr;
    QLabel* fakedrawing = nullptr;
    std::vector<QWidget*> drawingSubVs;
    QSlider* comparisonSlider = nullptr;
    ModeBadge* speedV = nullptr;
    ModeBadge* overlayV = nullptr;
    ModeBadge* multi21V = nullptr;
    std::vector<QLabel*> timerTFs;
    PlayerBorderHandle* playerBorderV = nullptr;

    // The export panel (the exports build it into exportV).
    QWidget* exportV = nullptr;
    QLineEdit* expovname = nullptr;
    QComboBox* exportPUB = nullptr;  // the layout choice of the open form
    QProgressBar* exportProgressI = nullptr;
    std::vector<QCheckBox*> exportBMcheckBs;

    // The run tables, each pane holding the table of the same stem, and the drop target under them.
    QWidget* lowcontrolV = nullptr;
    QWidget* splitsSV = nullptr;
    QTableView* splitsTV = nullptr;
    QWidget* comparisonSV = nullptr;
    QTableView* comparisonTV = nullptr;
    QWidget* fixcamerasSV = nullptr;
    QTableView* fixcamerasTV = nullptr;
    QWidget* kayakCrossSV = nullptr;
    QTableView* kayakCrossTV = nullptr;
    AnalyzerDropTarget* importImV = nullptr;

    // The control bar over the tables, with the team radio and the help.
    QWidget* controlV = nullptr;
    QComboBox* datatypePUB = nullptr;
    QComboBox* graphchoicePUB = nullptr;
    QPushButton* rateB = nullptr;
    QPushButton* lockB = nullptr;
    QPushButton* teamradioplayB = nullptr;
    QSlider* teamradioS = nullptr;
    QLabel* teamradioL = nullptr;
    QLabel* dateInfoL = nullptr;
    QPushButton* helpB = nullptr;
    QPointer<QWidget> helpView;

    // The comments-and-tags pane: its control, the comments and the tags.
    QWidget* comAndTagV = nullptr;
    SegmentedControl* comAndTagSC = nullptr;
    QLabel* comAndTagL = nullptr;
    QPushButton* comAndTagSavedB = nullptr;
    QPushButton* comAndTagSavedStatusB = nullptr;
    QWidget* commentsV = nullptr;
    QPlainTextEdit* commentsTextV = nullptr;
    movableNSView* tagV = nullptr;
    QComboBox* tagsCB = nullptr;
    QTableView* tagsTV = nullptr;
    QTableView* tagTV = nullptr;
    QPlainTextEdit* tagCommentTextView = nullptr;

    // The time-loss pane of the same control.
    QWidget* timelossV = nullptr;
    QComboBox* timelossGateCombPUB = nullptr;
    QComboBox* timelossGateDetailsPUB = nullptr;
    QComboBox* timelossStylePUB = nullptr;
    QComboBox* timelossWaterFeatPUB = nullptr;
    QComboBox* timelossReasonCB = nullptr;
    QTableView* timelossTV = nullptr;
    QTableView* timelossmarkTV = nullptr;
    QTableView* timelossReasonTV = nullptr;
    QLabel* timelossTextL = nullptr;
    QPlainTextEdit* timelossTextV = nullptr;
    QPushButton* newTimeLossB = nullptr;  // made by the time losses in their pane

    // The side panels: course, official results, watched mark and synchronisation.
    QWidget* courseV = nullptr;
    QWidget* officialresultsV = nullptr;
    QWidget* watchedV = nullptr;
    SegmentedControl* watchedSC = nullptr;
    QWidget* syncCorrectionV = nullptr;
    QDoubleSpinBox* syncCorrectionS = nullptr;
    QLineEdit* syncCorrectionTF = nullptr;

    // The turn analysis panel.
    QWidget* rotationAnalysisV = nullptr;
    QLabel* maxRotTF = nullptr;
    QLabel* aveRotTF = nullptr;
    QLabel* maxPushTF = nullptr;
    QLabel* avePushTF = nullptr;
    QLabel* timeRotTF = nullptr;
    QLabel* avePitchTF = nullptr;
    QPushButton* copyRotationB = nullptr;  // made by the input with the panel's wiring

    // The boat-motion panel: the strokes' table and the GPS map.
    QWidget* smartBMV = nullptr;
    QTableView* smartBMrotationsTV = nullptr;
    map::TrackMapView* mapView = nullptr;

    // The hip-lines panel and the line detection's views.
    QWidget* linesV = nullptr;
    QTableView* linesTV = nullptr;
    QComboBox* lineOptionPUB = nullptr;
    QPushButton* analyzeLinesB = nullptr;
    QProgressBar* analyzeLinesPI = nullptr;
    QLabel* analyzeLinesL = nullptr;
    QPushButton* lineAddB = nullptr;
    QPushButton* lineLeftHipB = nullptr;
    QPushButton* lineMiddleB = nullptr;
    QPushButton* lineRightHipB = nullptr;
    std::vector<QPushButton*> lineHipBs;
    QPointer<QWidget> smallLineView;
    QPointer<QWidget> pathView;

    // The section comment and the drawing tools.
    movableNSView* sectionCommentV = nullptr;
    QPlainTextEdit* sectionCommentTextV = nullptr;
    QWidget* drawingopcionV = nullptr;
    QPushButton* lineB = nullptr;
    QPushButton* line2B = nullptr;
    QPushButton* compassB = nullptr;
    QPushButton* arrowB = nullptr;
    QPushButton* boxB = nullptr;
    QPushButton* circleB = nullptr;
    QPushButton* pasilloB = nullptr;
    QPushButton* planeLineB = nullptr;
    std::vector<QPushButton*> drawingbuttons;

    // The sensor displays: the charts, the channel buttons, the full-screen panels and gauges.
    charts::ChartCanvas* chartView = nullptr;
    charts::ChartCanvas* compchartView = nullptr;
    charts::ChartCanvas* fullscreenbmchartView1 = nullptr;
    std::vector<QPointer<QPushButton>> bmcontrolBs;
    QWidget* fullscreeninfoV = nullptr;
    QLabel* hrInfoL = nullptr;
    QWidget* fullscreenbpmchartContainerV = nullptr;
    QLabel* fullscreenRollL = nullptr;
    QLabel* boatforRollIV = nullptr;
    QWidget* fullscreenHandV = nullptr;
    HandSceneView* fullscreenHandSceneV = nullptr;
    QLabel* fullscreenHandL = nullptr;
    QWidget* fullscreenPitchV = nullptr;
    QLabel* fullscreenBoatPitchL = nullptr;
    QLabel* boatforPitchIV = nullptr;
    Gauge2View* gaugeImpulseHV = nullptr;
    Gauge2View* gaugeRotationHV = nullptr;

    // Timers, made unstarted; each concern starts its own. All stop with the screen.
    QTimer teamradioTimer;
    QTimer chronotimer;
    QTimer drawingTimer;
    QTimer compTimer;
    QTimer bmtimer;
    QTimer bmtimerFull;
};

}  // namespace gt::analyzer
