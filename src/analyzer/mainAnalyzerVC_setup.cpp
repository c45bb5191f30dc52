// The screen's views: the scene every outlet lives in, then the one-time set-up that fills the
// pop-ups, hides the optional panes, stacks the bars and builds the sensor displays.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include <map>
#include <utility>

#include "analyzer/analyzer_views.h"
#include "analyzer/gauge2_view.h"
#include "analyzer/mainAnalyzerVC.h"
#include "app/app_state.h"
#include "app/helpers/key_event_views.h"
#include "app/helpers/segmented_control.h"
#include "app/helpers/view_helpers.h"
#include "app/images.h"
#include "app/preferences/preferences.h"
#include "core/colors.h"
#include "core/log.h"
#include "core/values.h"
#include "kit/playback/mode_badge.h"
#include "platform/charts/chart_render.h"
#include "platform/fonts/font_table.h"
#include "platform/map/track_map_view.h"
#include "platform/media/player_view.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

namespace gt {

using namespace analyzer;

namespace {

template <typename T, typename... Args>
T* make(QWidget* parent, const char* name, const Frame& frame, Args&&... args) {
    auto* w = new T(std::forward<Args>(args)..., parent);
    w->setObjectName(QLatin1String(name));
    mainAnalyzerVC::placeWidget(w, frame);
    return w;
}

QPushButton* button(QWidget* parent, const char* name, const QString& title, const Frame& frame) {
    auto* b = make<QPushButton>(parent, name, frame, title);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* label(QWidget* parent, const char* name, const Frame& frame, const QString& text = {}) {
    return make<QLabel>(parent, name, frame, text);
}

QTableView* table(QWidget* parent, const char* name, const Frame& frame) {
    auto* t = make<QTableView>(parent, name, frame);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

// The pane holding the table of the same stem. The table fills it and scrolls both ways itself
// (a Qt table is its own scroll view).
QWidget* tableHost(QWidget* parent, const char* name, const Frame& frame, QTableView*& tableOut,
                   const char* tableName) {
    auto* host = make<QWidget>(parent, name, frame);
    auto* fill = new QVBoxLayout(host);
    fill->setContentsMargins(0, 0, 0, 0);
    tableOut = new QTableView(host);
    tableOut->setObjectName(QLatin1String(tableName));
    tableOut->verticalHeader()->hide();
    tableOut->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fill->addWidget(tableOut);
    return host;
}

// A filled pane; rounded corners need a style sheet, square ones only the palette (much
// cheaper to polish).
void setLayerColour(QWidget* w, const QColor& colour, int cornerRadius = 0) {
    if (cornerRadius == 0) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, colour);
        w->setPalette(p);
        w->setAutoFillBackground(true);
        return;
    }
    w->setAttribute(Qt::WA_StyledBackground, true);
    w->setStyleSheet(QStringLiteral("#%1 { background-color: rgba(%2, %3, %4, %5); border-radius: %6px; }")
                         .arg(w->objectName())
                         .arg(colour.red())
                         .arg(colour.green())
                         .arg(colour.blue())
                         .arg(colour.alphaF())
                         .arg(cornerRadius));
}

QPixmap backgroundPicture(const QString& name, QSize size) {
    // Drawing the picture takes longer than the rest of the set-up: every analysis window of
    // the program shares the last ones drawn.
    static std::map<std::pair<QString, std::pair<int, int>>, QPixmap> cache;
    const auto key = std::make_pair(name, std::make_pair(size.width(), size.height()));
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() >= 4) cache.clear();
    const QPixmap source = productPixmap(name, size);
    if (source.isNull()) return source;
    // The picture lies behind everything at 40 % opacity.
    QPixmap faded(source.size());
    faded.setDevicePixelRatio(source.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter p(&faded);
    p.setOpacity(0.4);
    p.drawPixmap(0, 0, source);
    p.end();
    cache[key] = faded;
    return faded;
}

void clearBackground(charts::ChartCanvas* canvas) {
    canvas->setBackgroundBrush(Qt::NoBrush);
    QPalette p = canvas->palette();
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Window, Qt::transparent);
    canvas->setPalette(p);
    canvas->viewport()->setAutoFillBackground(false);
}

template <typename List>
void fill(QComboBox* combo, const List& items) {
    combo->clear();
    for (const auto& item : items) combo->addItem(item);
}

}  // namespace

// ---- the scene ------------------------------------------------------------------------------

namespace {
constexpr double helpCorner = 40;  // the width of the help button's corner, right of the bottom bar
}  // namespace

void mainAnalyzerVC::buildStoryboard() {
    const double W = designWidth, H = designHeight;
    backgroundV = new QWidget(this);
    backgroundV->setObjectName(QStringLiteral("backgroundV"));
    backgroundV->setGeometry(0, 0, designWidth, designHeight);
    laidOutSize_[this] = QSize(designWidth, designHeight);
    QWidget* bg = backgroundV;

    fujiV = label(bg, "fujiV", {0, 0, W, H});
    mainPV = make<PPPlayerView>(bg, "mainPV", mainPlayerFrame(H));
    compPV = make<PPPlayerView>(bg, "compPV", {0, 0, 800, 450});
    setResizing(mainPV, minYMargin);
    drawingV = make<drawingTestView>(bg, "drawingV", mainPlayerFrame(H));
    exportV = make<QWidget>(bg, "exportV", {0, 0, 800, 250});
    expovname = make<QLineEdit>(exportV, "expovname", {10, 210, 300, 26});
    mapView = make<map::TrackMapView>(bg, "mapView", {0, 0, 400, 300});
    comparisonSlider = make<QSlider>(bg, "comparisonSlider", {0, 425, 800, 22}, Qt::Horizontal);

    // The right column, from the bottom up: the bottom bar, the comparison or fixed-camera table,
    // the control bar and the splits table; the chart or the comments-and-tags pane at the top.
    // The bottom bar leaves its right end to the help button.
    lowcontrolV = make<QWidget>(bg, "lowcontrolV", {800, 0, 800 - helpCorner, 50});
    comparisonSV = tableHost(bg, "comparisonSV", {800, 50, 800, 160}, comparisonTV, "comparisonTV");
    fixcamerasSV = tableHost(bg, "fixcamerasSV", {800, 50, 800, 160}, fixcamerasTV, "fixcamerasTV");
    controlV = make<QWidget>(bg, "controlV", {800, 50, 800, 40});
    splitsSV = tableHost(bg, "splitsSV", {800, 90, 800, 910}, splitsTV, "splitsTV");
    kayakCrossSV = tableHost(bg, "kayakCrossSV", {1200, 90, 400, 910}, kayakCrossTV, "kayakCrossTV");
    for (QWidget* w : {lowcontrolV, comparisonSV, fixcamerasSV, controlV})
        setResizing(w, widthSizable | maxYMargin);
    setResizing(splitsSV, widthSizable | heightSizable);
    setResizing(kayakCrossSV, minXMargin | heightSizable);
    zoomSources_ = {splitsTV->viewport(), comparisonTV->viewport(), mainPV};
    for (QWidget* w : zoomSources_) w->installEventFilter(this);

    datatypePUB = make<QComboBox>(controlV, "datatypePUB", {10, 6, 190, 28});
    graphchoicePUB = make<QComboBox>(controlV, "graphchoicePUB", {210, 6, 100, 28});
    rateB = button(controlV, "rateB", QStringLiteral("1x"), {320, 6, 50, 28});
    lockB = button(controlV, "lockB", QStringLiteral("Lock"), {375, 6, 50, 28});
    teamradioplayB = button(controlV, "teamradioplayB", QStringLiteral("Radio"), {435, 6, 60, 28});
    teamradioS = make<QSlider>(controlV, "teamradioS", {500, 10, 120, 20}, Qt::Horizontal);
    teamradioL = label(controlV, "teamradioL", {625, 10, 50, 20});
    dateInfoL = label(controlV, "dateInfoL", {680, 10, 115, 20});

    comAndTagV = make<QWidget>(bg, "comAndTagV", {800, 450, 800, 550});
    setResizing(comAndTagV, widthSizable | minYMargin);
    comAndTagSC = make<SegmentedControl>(
        comAndTagV, "comAndTagSC", {10, 512, 330, 30},
        QStringList{QStringLiteral("Tags"), QStringLiteral("Time losses"), QStringLiteral("Comments")});
    comAndTagL = label(comAndTagV, "comAndTagL", {350, 516, 200, 22});
    comAndTagSavedB = button(comAndTagV, "comAndTagSavedB", QStringLiteral("Save"), {560, 512, 80, 30});
    comAndTagSavedStatusB = button(comAndTagV, "comAndTagSavedStatusB", QString(), {645, 512, 150, 30});
    comAndTagSavedStatusB->setToolTip(
        QStringLiteral("Whether the marks, comments and time losses are saved"));
    commentsV = make<QWidget>(comAndTagV, "commentsV", {10, 10, 780, 495});
    commentsTextV = make<QPlainTextEdit>(commentsV, "commentsTextV", {0, 0, 780, 495});
    tagV = make<movableNSView>(comAndTagV, "tagV", {10, 10, 780, 495});
    tagsCB = make<QComboBox>(tagV, "tagsCB", {10, 460, 250, 28});
    tagsCB->setEditable(true);
    tagsCB->setInsertPolicy(QComboBox::NoInsert);
    tagsTV = table(tagV, "tagsTV", {10, 10, 250, 440});
    tagTV = table(tagV, "tagTV", {270, 170, 500, 315});
    tagCommentTextView = make<QPlainTextEdit>(tagV, "tagCommentTextView", {270, 10, 500, 150});
    timelossV = make<QWidget>(comAndTagV, "timelossV", {10, 10, 780, 495});
    timelossGateCombPUB = make<QComboBox>(timelossV, "timelossGateCombPUB", {10, 460, 140, 28});
    timelossGateDetailsPUB = make<QComboBox>(timelossV, "timelossGateDetailsPUB", {155, 460, 120, 28});
    timelossStylePUB = make<QComboBox>(timelossV, "timelossStylePUB", {280, 460, 120, 28});
    timelossWaterFeatPUB = make<QComboBox>(timelossV, "timelossWaterFeatPUB", {405, 460, 120, 28});
    timelossReasonCB = make<QComboBox>(timelossV, "timelossReasonCB", {530, 460, 240, 28});
    timelossReasonCB->setEditable(true);
    timelossReasonCB->setInsertPolicy(QComboBox::NoInsert);
    timelossTV = table(timelossV, "timelossTV", {10, 190, 380, 260});
    // Under the "New time loss" button, not beneath it: the button covered its header.
    timelossmarkTV = table(timelossV, "timelossmarkTV", {400, 190, 370, 222});
    timelossReasonTV = table(timelossV, "timelossReasonTV", {10, 10, 380, 170});
    timelossTextL = label(timelossV, "timelossTextL", {400, 160, 370, 22});
    timelossTextV = make<QPlainTextEdit>(timelossV, "timelossTextV", {400, 10, 370, 145});

    courseV = make<QWidget>(bg, "courseV", {820, 460, 400, 300});
    officialresultsV = make<QWidget>(bg, "officialresultsV", {1180, 960, 170, 32});
    watchedV = make<QWidget>(bg, "watchedV", {1400, 960, 190, 32});
    watchedSC = make<SegmentedControl>(watchedV, "watchedSC", {0, 0, 190, 32},
                                       QStringList{QStringLiteral("Watched"), QStringLiteral("Not watched")});
    helpB = button(controlV, "helpB", QStringLiteral("?"), {770, 6, 26, 28});
    for (QWidget* w : {officialresultsV, watchedV}) setResizing(w, minXMargin | minYMargin);

    syncCorrectionV = make<QWidget>(bg, "syncCorrectionV", {820, 100, 280, 60});
    syncCorrectionS = make<QDoubleSpinBox>(syncCorrectionV, "syncCorrectionS", {10, 15, 120, 30});
    syncCorrectionTF = make<QLineEdit>(syncCorrectionV, "syncCorrectionTF", {140, 15, 130, 30});
    rotationAnalysisV = make<QWidget>(bg, "rotationAnalysisV", {300, 60, 360, 180});
    {
        const char* names[] = {"maxRotTF", "aveRotTF", "maxPushTF", "avePushTF", "timeRotTF", "avePitchTF"};
        QLabel** fields[] = {&maxRotTF, &aveRotTF, &maxPushTF, &avePushTF, &timeRotTF, &avePitchTF};
        for (int k = 0; k < 6; ++k)
            *fields[k] =
                label(rotationAnalysisV, names[k], {10.0 + (k % 2) * 175, 130.0 - (k / 2) * 50, 165, 30});
    }
    smartBMV = make<QWidget>(bg, "smartBMV", {820, 100, 760, 340});
    smartBMrotationsTV = table(smartBMV, "smartBMrotationsTV", {10, 10, 360, 320});
    mapView->setParent(smartBMV);
    setFrame(mapView, {380, 10, 370, 320});

    linesV = make<QWidget>(bg, "linesV", {500, 100, 298, 330});
    linesTV = table(linesV, "linesTV", {10, 90, 278, 230});
    lineOptionPUB = make<QComboBox>(linesV, "lineOptionPUB", {10, 50, 130, 28});
    analyzeLinesB = button(linesV, "analyzeLinesB", QStringLiteral("Analyze"), {150, 50, 80, 28});
    analyzeLinesPI = make<QProgressBar>(linesV, "analyzeLinesPI", {240, 54, 40, 20});
    analyzeLinesPI->setRange(0, 0);
    analyzeLinesL = label(linesV, "analyzeLinesL", {10, 10, 130, 30});
    lineAddB = button(linesV, "lineAddB", QStringLiteral("+"), {145, 10, 30, 30});
    lineLeftHipB = button(linesV, "lineLeftHipB", QStringLiteral("L"), {180, 10, 30, 30});
    lineMiddleB = button(linesV, "lineMiddleB", QStringLiteral("M"), {215, 10, 30, 30});
    lineRightHipB = button(linesV, "lineRightHipB", QStringLiteral("R"), {250, 10, 30, 30});
    // The controls keep to the panel's bottom, the table gives up the height a low screen takes.
    for (QWidget* w : {static_cast<QWidget*>(lineOptionPUB), static_cast<QWidget*>(analyzeLinesB),
                       static_cast<QWidget*>(analyzeLinesPI), static_cast<QWidget*>(analyzeLinesL),
                       static_cast<QWidget*>(lineAddB), static_cast<QWidget*>(lineLeftHipB),
                       static_cast<QWidget*>(lineMiddleB), static_cast<QWidget*>(lineRightHipB)})
        setResizing(w, 0);
    setResizing(linesTV, heightSizable);

    sectionCommentV = make<movableNSView>(bg, "sectionCommentV", {200, 600, 400, 200});
    sectionCommentTextV = make<QPlainTextEdit>(sectionCommentV, "sectionCommentTextV", {20, 20, 360, 160});

    drawingopcionV = make<QWidget>(bg, "drawingopcionV", {-72, 300, 72, 400});
    {
        const char* names[] = {"lineB", "line2B",  "compassB", "arrowB",
                               "boxB",  "circleB", "pasilloB", "planeLineB"};
        const char* titles[] = {"Line", "Lines", "Angle", "Arrow", "Box", "Oval", "Band", "Plane"};
        QPushButton** buttons[] = {&lineB, &line2B,  &compassB, &arrowB,
                                   &boxB,  &circleB, &pasilloB, &planeLineB};
        for (int k = 0; k < 8; ++k)
            *buttons[k] =
                button(drawingopcionV, names[k], QString::fromLatin1(titles[k]), {6, 352.0 - k * 46, 60, 40});
    }

    // The full-screen sensor display.
    fullscreeninfoV = make<QWidget>(bg, "fullscreeninfoV", {1295, 875, 300, 120});
    hrInfoL = label(fullscreeninfoV, "hrInfoL", {10, 10, 280, 100});
    fullscreenbpmchartContainerV = make<QWidget>(bg, "fullscreenbpmchartContainerV", {5, 65, 360, 240});
    fullscreenRollL = label(fullscreenbpmchartContainerV, "fullscreenRollL", {25, 30, 310, 30});
    boatforRollIV = label(fullscreenbpmchartContainerV, "boatforRollIV", {80, 70, 200, 150});
    fullscreenHandV = make<QWidget>(bg, "fullscreenHandV", {200, 65, 320, 240});
    fullscreenHandSceneV = make<HandSceneView>(fullscreenHandV, "fullscreenHandSceneV", {0, 0, 320, 240});
    fullscreenHandL = label(fullscreenHandV, "fullscreenHandL", {10, 205, 300, 30});
    fullscreenPitchV = make<QWidget>(bg, "fullscreenPitchV", {1229, 65, 366, 276});
    fullscreenBoatPitchL = label(fullscreenPitchV, "fullscreenBoatPitchL", {25, 30, 316, 30});
    boatforPitchIV = label(fullscreenPitchV, "boatforPitchIV", {80, 75, 206, 170});
    for (QLabel* l : {fullscreenRollL, fullscreenBoatPitchL, fullscreenHandL})
        l->setAlignment(Qt::AlignCenter);
    fullscreenRollL->setText(QStringLiteral("Roll"));
    fullscreenBoatPitchL->setText(QStringLiteral("Pitch"));
    fullscreenHandL->setText(QStringLiteral("Hand"));
    fullscreenHandSceneV->stackUnder(fullscreenHandL);

    // Files dropped on the splits table are opened; the target lies under the table and hears
    // the drags over it, so the table keeps its clicks.
    importImV = new AnalyzerDropTarget(this, bg);
    importImV->setObjectName(QStringLiteral("importImV"));
    placeWidget(importImV, frameOf(splitsSV));
    importImV->stackUnder(splitsSV);
    importImV->watch(splitsTV);
    importImV->watch(splitsTV->viewport());
    setResizing(importImV, widthSizable | heightSizable);

    // The border between the players and the tables; the screen places it (placeBorder).
    playerBorderV = new PlayerBorderHandle(bg);
    playerBorderV->setObjectName(QStringLiteral("playerBorderV"));
    playerBorderV->placeAt(laidPlayerWidth_);
    connect(playerBorderV, &PlayerBorderHandle::dragged, this, [this](double x) { moveBorderTo(x); });
    connect(playerBorderV, &PlayerBorderHandle::released, this,
            [this] { prefs_.setInt(pref::analyzerPlayerWidth, int(std::lround(chosenPlayerWidth_))); });

    speedV = new ModeBadge(bg);
    speedV->setObjectName(QStringLiteral("speedV"));
    speedV->hide();
    overlayV = new ModeBadge(bg);
    overlayV->setObjectName(QStringLiteral("overlayV"));
    overlayV->hide();
    multi21V = new ModeBadge(bg);
    multi21V->setObjectName(QStringLiteral("multi21V"));
    multi21V->hide();
}

// ---- viewDidLoad ----------------------------------------------------------------------------

void mainAnalyzerVC::viewDidLoad() {
    buildStoryboard();
    setUpTables();
    AppState& app = appState();
    app.screens.curMainAnalyzerVC = this;
    app.refreshAnalysisAfterSettings = [](QObject* screen) {
        if (auto* vc = qobject_cast<mainAnalyzerVC*>(screen)) {
            vc->resetNormalizedBMMaxima();
            vc->reloadRunTables();
        }
    };
    setResizing(backgroundV, backgroundMask(machineModel(dmiFolder)));
    // Full-screen changes and appearance changes reach the screen as its own window's events
    // (changeEvent), so they end with the screen.
    setAutoFillBackground(true);
    applyRootColour();

    setUpAnalyzerViews();

    smartBMV->hide();
    kayakCrossSV->hide();
    setUpInput();
    // The scene is made while the window is being shown, after Qt showed the children it had:
    // showing the background shows every pane the set-up left visible.
    backgroundV->show();
    // The size the window has now, if not the one the scene was drawn for, and the border where
    // the coach left it.
    if (const int chosen = prefs_.intValue(pref::analyzerPlayerWidth); chosen > 0)
        chosenPlayerWidth_ = chosen;
    resizeChildren(this);
    placeBorder();
}

void mainAnalyzerVC::setUpAnalyzerViews() {
    Preferences& prefs = prefs_;
    const double H = backgroundV->height();

    // Each caption lies on its own player, at the top left of the main one and the bottom left of
    // the compared one, and moves and resizes with it.
    name1L = new QLabel(mainPV);
    name1L->setObjectName(QStringLiteral("name1L"));
    setFrame(name1L, name1Frame({0, 0, double(mainPV->width()), double(mainPV->height())}));
    setResizing(name1L, minYMargin);
    name2L = new QLabel(compPV);
    name2L->setObjectName(QStringLiteral("name2L"));
    setFrame(name2L, {0, 0, 80, 22});
    setResizing(name2L, maxYMargin);
    for (QLabel* l : {name1L, name2L}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        l->setAutoFillBackground(true);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        l->hide();
    }

    const Frame main = frameOf(mainPV);
    setFrame(compPV, {0, 0, main.w, main.h});
    compPV->hide();

    fill(datatypePUB, dataTypes());
    datatypePUB->setCurrentIndex(prefs.intValue(pref::lastdatatype));
    connect(datatypePUB, &QComboBox::activated, this, [this] { datatypePUBA(); });

    for (QTableView* t : {splitsTV, comparisonTV}) {
        QPalette clear = t->palette();
        clear.setColor(QPalette::Base, Qt::transparent);
        t->setPalette(clear);
        t->horizontalHeader()->setSectionsMovable(false);
    }
    splitsTV->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    state_.ischartvisible = false;
    comparisonSV->hide();

    const StackedBars bars = stackControlBars(H, frameOf(lowcontrolV), frameOf(controlV), frameOf(splitsSV));
    setFrame(controlV, bars.control);
    setFrame(splitsSV, bars.splits);
    placeControlBar();
    controlV->installEventFilter(this);
    lowcontrolV->installEventFilter(this);

    exportV->hide();
    setFrame(drawingV, frameOf(mainPV));
    drawingV->hide();
    qDeleteAll(drawingV->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));

    setFrame(drawingopcionV, drawingOptionsFrame(H, frameOf(drawingopcionV)));
    setLayerColour(drawingopcionV, QColor(224, 224, 224, 128), 5);

    drawingbuttons = {lineB, line2B, compassB, arrowB, boxB, circleB, pasilloB, planeLineB};

    helpB->setParent(backgroundV);
    // In the bottom-right corner beside the bottom bar, where it covers no header or cell.
    setFrame(helpB, {designWidth - helpCorner + 5.0, 11, 30, 28});
    setResizing(helpB, minXMargin | maxYMargin);
    helpB->show();
    helpB->stackUnder(watchedV);

    fixcamerasSV->hide();
    {
        Frame f = frameOf(fixcamerasSV);
        const Frame c = frameOf(comparisonSV);
        f.x = c.x;
        f.y = c.y;
        setFrame(fixcamerasSV, f);
    }

    fill(graphchoicePUB, graphChoices());
    graphchoicePUB->setEnabled(false);
    connect(graphchoicePUB, &QComboBox::activated, this, [this] { graphchoicePUBA(); });

    setUpCharts();

    lockB->hide();
    comparisonSlider->hide();
    comparisonSlider->setStyleSheet(
        QStringLiteral("QSlider::sub-page:horizontal { background: %1; }").arg(goldColor().name()));

    setUpSensorDisplays();
    setUpPlayback();

    fujiV->setParent(backgroundV);
    setFrame(fujiV,
             {0, 0, static_cast<double>(backgroundV->width()), static_cast<double>(backgroundV->height())});
    fujiV->setScaledContents(true);
    setResizing(fujiV, widthSizable | heightSizable);
    fujiV->show();
    updateBackgroundForAppearance();
    fujiV->lower();

    courseV->hide();

    sectionCommentV->hide();
    setLayerColour(sectionCommentV, goldColor(), 20);
    sectionCommentTextV->setReadOnly(true);
    sectionCommentTextV->setTextInteractionFlags(Qt::NoTextInteraction);
    {
        QPalette p = sectionCommentTextV->palette();
        p.setColor(QPalette::Text, Qt::black);
        p.setColor(QPalette::Base, paleGoldColor());
        sectionCommentTextV->setPalette(p);
    }

    teamradioplayB->setEnabled(false);
    teamradioS->setEnabled(false);
    officialresultsV->hide();

    setFrame(importImV, frameOf(splitsSV));

    state_.sectiontitles.clear();
    for (int k = 1; k <= 10; ++k) state_.sectiontitles.push_back(QStringLiteral("Split %1").arg(k));

    {
        Frame f = frameOf(exportV);
        f.h = 250;
        setFrame(exportV, f);
        setLayerColour(exportV, QColor(200, 200, 200));
    }

    {
        const Frame s = frameOf(splitsSV), m = frameOf(mainPV);
        setFrame(comAndTagV, {s.x, m.y, s.w, m.h});
        comAndTagV->installEventFilter(this);
        placeComAndTagBar();
        // The comments and tags at the pane's left edge, the time losses inset; every control
        // placed for the pane's size.
        placeMarkingPages();
        comAndTagV->hide();
        comAndTagV->setAttribute(Qt::WA_StyledBackground, true);
        const QColor c = analyzerPaleGoldColor();
        comAndTagV->setStyleSheet(
            QStringLiteral("#comAndTagV { background-color: rgb(%1, %2, %3); border: 2px solid "
                           "black; border-radius: 5px; }")
                .arg(c.red())
                .arg(c.green())
                .arg(c.blue()));
    }

    comAndTagSC->setSelectedSegment(prefs.intValue(pref::comtagIndex));
    connect(comAndTagSC, &SegmentedControl::activated, this, [this] { comAndTagSCA(); });
    comAndTagSCA();

    fill(tagsCB, prefs.textList(pref::savedtags));
    fill(timelossGateDetailsPUB, timelossGateDetUps());
    fill(timelossReasonCB, prefs.textList(pref::savedTLreasons));
    fill(timelossWaterFeatPUB, timelossWaterFeatures());
    fill(timelossStylePUB, timelossStyles());

    syncCorrectionV->hide();
    syncCorrectionS->setRange(-10, 10);
    syncCorrectionS->setSingleStep(0.02);
    syncCorrectionS->setDecimals(2);

    {
        Frame r = frameOf(rotationAnalysisV);
        setFrame(rotationAnalysisV, {300, 60, r.w, r.h});
        rotationAnalysisV->hide();
        setLayerColour(rotationAnalysisV, QColor(150, 150, 150, 102), 5);
    }

    watchedV->hide();
    connect(watchedSC, &SegmentedControl::activated, this, [this] { watchedSCA(); });
    state_.currentGKXdata = placeholderAnalysis(nowSince2001());

    {
        // An empty screen says how to open its first session; the hint leaves with the first run.
        auto* hint = new QLabel(QStringLiteral("Drop a session or press Ctrl+I"), splitsTV->viewport());
        hint->setObjectName(QStringLiteral("emptyHintL"));
        hint->setAlignment(Qt::AlignCenter);
        hint->setStyleSheet(QStringLiteral("color: gray; font-size: 16px;"));
        auto* place = new QVBoxLayout(splitsTV->viewport());
        place->setContentsMargins(0, 60, 0, 0);
        place->addWidget(hint, 0, Qt::AlignTop | Qt::AlignHCenter);
    }

    fakedrawing = new QLabel(backgroundV);
    fakedrawing->setObjectName(QStringLiteral("fakedrawing"));
    setFrame(fakedrawing, frameOf(drawingV));
    fakedrawing->stackUnder(drawingopcionV);
    fakedrawing->setTextInteractionFlags(Qt::NoTextInteraction);
    fakedrawing->hide();

    state_.markCMTimes = zeroMarks();
    state_.markCompCMTimes = zeroMarks();

    resetNormalizedBMMaxima();
    dateInfoL->clear();

    exportProgressI = new QProgressBar(this);
    exportProgressI->setObjectName(QStringLiteral("exportProgressI"));
    exportProgressI->setRange(0, 0);
    exportProgressI->setGeometry(4, 0, 20, 20);
    exportProgressI->hide();

    {
        placeLinesPanel();
        linesV->hide();
        linesV->setAttribute(Qt::WA_StyledBackground, true);
        linesV->setStyleSheet(
            QStringLiteral("#linesV { background-color: %1; border: 2px solid black; border-radius: "
                           "5px; }")
                .arg(goldColor().name()));
    }

    fill(lineOptionPUB, lineOptions());
    lineHipBs = {lineMiddleB, lineRightHipB, lineLeftHipB};
    applyLineOption();

    analyzeLinesPI->hide();
    layoutGauges();
    setUpOverlays();
}

// ---- sensor displays ------------------------------------------------------------------------

void mainAnalyzerVC::setUpCharts() {
    const Frame s = frameOf(splitsSV), m = frameOf(mainPV);
    auto lineChart = [this](const char* name) {
        auto* chart = new QChart;
        auto* x = new QValueAxis;
        auto* left = new QValueAxis;
        auto* right = new QValueAxis;
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(left, Qt::AlignLeft);
        chart->addAxis(right, Qt::AlignRight);
        x->setLabelsVisible(true);
        x->setTickType(QValueAxis::TicksDynamic);
        x->setTickInterval(1.0);
        for (QValueAxis* a : {x, left, right}) charts::labelAtGridlines(a);
        chart->legend()->setVisible(true);
        auto* canvas = new charts::ChartCanvas(chart, backgroundV);
        canvas->setObjectName(QLatin1String(name));
        return canvas;
    };
    chartView = lineChart("chartView");
    setFrame(chartView, {s.x, m.y, s.w, m.h});
    chartView->hide();
    chartView->chart()->setBackgroundBrush(Qt::white);
    setResizing(chartView, widthSizable | minYMargin);

    compchartView = lineChart("compchartView");
    setFrame(compchartView, {s.x, 0, s.w, m.h});
    compchartView->hide();
    compchartView->chart()->setTitle(QStringLiteral("Boat motion analysis"));
    compchartView->chart()->setBackgroundVisible(false);
    clearBackground(compchartView);
    compchartView->chart()->axes(Qt::Horizontal).front()->setGridLineVisible(false);
}

void mainAnalyzerVC::addTitleStrips(QWidget* panel, QLabel* title) {
    auto strip = [&](const char* name, const Frame& f, const QColor& colour) {
        auto* v = make<QWidget>(panel, name, f);
        setLayerColour(v, colour);
        setResizing(v, widthSizable | maxXMargin | maxYMargin);
        v->stackUnder(title);
        v->show();
    };
    strip("titleBar", {20, 27, 320, 30}, darkGoldColor());
    strip("titleLine", {20, 55, 320, 5}, goldColor());
}

void mainAnalyzerVC::setUpSensorDisplays() {
    const double W = backgroundV->width(), H = backgroundV->height();

    fullscreeninfoV->hide();
    setFrame(fullscreeninfoV, fullscreenInfoFrame(W, H, fullscreeninfoV->size()));

    {
        auto* chart = new QChart;
        auto* x = new QValueAxis;
        auto* left = new QValueAxis;
        auto* right = new QValueAxis;
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(left, Qt::AlignLeft);
        chart->addAxis(right, Qt::AlignRight);
        x->setRange(-5.5, 5.5);
        left->setRange(-2.5, 2.5);
        right->setRange(-2.5, 2.5);
        for (QValueAxis* a : {x, left, right}) {
            a->setLabelsVisible(false);
            a->setGridLineVisible(false);
            a->setLineVisible(false);
            a->setMinorGridLineVisible(false);
        }
        left->setShadesVisible(false);
        right->setShadesVisible(false);
        chart->setBackgroundVisible(false);
        chart->setTitle(QString());
        chart->legend()->setVisible(false);
        fullscreenbmchartView1 = new charts::ChartCanvas(chart, backgroundV);
        fullscreenbmchartView1->setObjectName(QStringLiteral("fullscreenbmchartView1"));
        clearBackground(fullscreenbmchartView1);
        setFrame(fullscreenbmchartView1, scatterChartFrame(W));
        fullscreenbmchartView1->hide();
    }

    const QFont copperplate = fonts::productFont(QStringLiteral("Copperplate"), 24);
    fullscreenbpmchartContainerV->hide();
    setFrame(fullscreenbpmchartContainerV, rollPanelFrame());
    addTitleStrips(fullscreenbpmchartContainerV, fullscreenRollL);
    fullscreenRollL->setFont(copperplate);
    setResizing(fullscreenRollL, widthSizable | maxXMargin | maxYMargin);  // stays on its strips
    {
        Frame f = frameOf(fullscreenRollL);
        f.y = 30;
        setFrame(fullscreenRollL, f);
    }

    fullscreenHandV->hide();
    setFrame(fullscreenHandV, handPanelFrame(fullscreenHandV->size()));
    setLayerColour(fullscreenHandV, QColor(150, 150, 150, 102), 5);

    gaugeImpulseHV = new Gauge2View(220, 200, 20, 25, QStringLiteral("Test"), this);
    gaugeImpulseHV->setObjectName(QStringLiteral("gaugeImpulseHV"));
    gaugeImpulseHV->placeFrame(initialImpulseGaugeFrame(W));
    gaugeImpulseHV->hide();
    gaugeImpulseHV->setTitle(QStringLiteral("Impulse [NS]"));
    gaugeRotationHV = new Gauge2View(220, 200, 20, 25, QStringLiteral("Test"), this);
    gaugeRotationHV->setObjectName(QStringLiteral("gaugeRotationHV"));
    gaugeRotationHV->placeFrame(initialRotationGaugeFrame(W));
    gaugeRotationHV->hide();
    gaugeRotationHV->setTitle(QStringLiteral("Rotation speed [º/s]"));
    initialGaugeFrames = {gaugeImpulseHV->hostFrame(), gaugeRotationHV->hostFrame()};

    setUpHandScene();

    fullscreenPitchV->hide();
    setFrame(fullscreenPitchV, pitchPanelFrame(W));
    addTitleStrips(fullscreenPitchV, fullscreenBoatPitchL);
    fullscreenBoatPitchL->setFont(copperplate);
    setResizing(fullscreenBoatPitchL, widthSizable | maxXMargin | maxYMargin);
    {
        Frame f = frameOf(fullscreenBoatPitchL);
        f.y = 30;
        setFrame(fullscreenBoatPitchL, f);
    }
}

void mainAnalyzerVC::setUpHandScene() {
    if (!QFile::exists(handScenePath)) {
        log("Scene error");
        return;
    }
    auto scene = HandScene::load(handScenePath);
    if (!scene) {
        log("Scene error");
        log(scene.error());
        return;
    }
    fullscreenHandSceneV->setScene(std::move(*scene));
}

// ---- appearance and the comments-and-tags pane ----------------------------------------------

void mainAnalyzerVC::updateBackgroundForAppearance() {
    if (!fujiV) return;
    const QString name = isDark() ? QStringLiteral("background_dark") : QStringLiteral("background_light");
    fujiV->setProperty("gtImageName", name);
    fujiV->setPixmap(backgroundPicture(name, backgroundV->size()));
    applyRootColour();
}

// The screen paints its own background, so the appearance is read from the application's
// palette, not from the screen's.
bool mainAnalyzerVC::isDark() const {
    return isDarkAppearance(QApplication::palette());
}

void mainAnalyzerVC::applyRootColour() {
    const QColor wanted = isDark() ? darkGrayColor() : QColor(Qt::white);
    if (palette().color(QPalette::Window) == wanted && testAttribute(Qt::WA_SetPalette)) return;
    QPalette root = palette();
    root.setColor(QPalette::Window, wanted);
    setPalette(root);
}

void mainAnalyzerVC::comAndTagSCA() {
    const int segment = comAndTagSC->selectedSegment();
    tagV->setVisible(segment == 0);
    timelossV->setVisible(segment == 1);
    commentsV->setVisible(segment != 0 && segment != 1);
    if (prefs_.intValue(pref::comtagIndex) != segment) prefs_.setInt(pref::comtagIndex, segment);
    focusTagBox();
}

}  // namespace gt
