/*
 * Builds the analyzer window, lays it out and answers its keys, buttons and slider. The
 * constructor creates the children and their connections, then calls setUpAnalyzerScreen, which
 * sets the starting ranges, places everything with layOut and draws the chart; later resizes go
 * through layOut again. Whether a recording is drawn is held twice, in its button's "tag" property
 * and in the recording's shows flag, and toggleRecordingShown changes both before it redraws.
 * athleteBs and bmdata therefore run in parallel: one index means the same recording in both.
 */
#include <QGraphicsOpacityEffect>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QResizeEvent>
#include <algorithm>

#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "app/images.h"
#include "boatmotion/analyzer/bmAnalyzerVC.h"
#include "boatmotion/analyzer/sample_search.h"
#include "boatmotion/boatmotion_screens.h"
#include "core/log.h"

namespace gt::boatmotion {

bmAnalyzerVC::bmAnalyzerVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("bmAnalyzer"));
    setWindowTitle(QStringLiteral("BM Analyzer"));
    // The widget is still hidden here, so Qt holds the resize event back until it is shown. An
    // immediate event would reach layOut before the children it places exist.
    resize(1280, 760);
    backgroundIV = named(new QLabel(this), "backgroundIV");
    backgroundIV->setScaledContents(true);
    auto* fade = new QGraphicsOpacityEffect(backgroundIV);
    fade->setOpacity(0.4);
    backgroundIV->setGraphicsEffect(fade);
    // Must be created before dataTV: Qt stacks later siblings on top, and the transparent list has
    // to lie over this area for the hint to show through.
    importBMIV = new importBMAnalyzerDragImageView(this, this);
    importBMIV->setObjectName(QStringLiteral("importBMIV"));
    importBMIV->setText(QStringLiteral("Drop recordings\nor folders here"));
    importBMIV->setStyleSheet(QStringLiteral("color: gray; background: white; border: 1px solid #c8c8c8"));
    dataTV = named(new QTableWidget(0, 1, this), "dataTV");
    dataTV->verticalHeader()->hide();
    dataTV->setSelectionMode(QAbstractItemView::NoSelection);
    dataTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dataTV->setFocusPolicy(Qt::NoFocus);
    // The list lets the drop area's hint show through while it is empty.
    dataTV->setStyleSheet(QStringLiteral("QTableWidget { background: transparent; }"));
    importBMIV->watch(dataTV);
    // A table's viewport is a widget of its own and receives the drag events over the rows, so it
    // is watched as well as the table.
    importBMIV->watch(dataTV->viewport());
    chartView = new MotionChart(this);
    chartView->setObjectName(QStringLiteral("chartView"));
    buttonsView = new SeriesButtonBar(this);
    buttonsView->setObjectName(QStringLiteral("buttonsView"));
    graphSlider = named(new QSlider(Qt::Horizontal, this), "graphSlider");
    graphSlider->setFocusPolicy(Qt::NoFocus);
    xAxisMinS = new StepperField(this);
    xAxisMinS->setObjectName(QStringLiteral("xAxisMinS"));
    xAxisMinS->field()->setObjectName(QStringLiteral("xAxisMinTF"));
    xAxisMaxS = new StepperField(this);
    xAxisMaxS->setObjectName(QStringLiteral("xAxisMaxS"));
    xAxisMaxS->field()->setObjectName(QStringLiteral("xAxisMaxTF"));
    exporttestB = named(new QPushButton(QStringLiteral("Export sessions"), this), "exporttestB");
    exporttestB->setFocusPolicy(Qt::NoFocus);
    legendL = named(new QLabel(this), "legendL");
    legendL->setTextFormat(Qt::RichText);
    hintL = named(
        new QLabel(QStringLiteral("Ctrl+I: import a recording    Ctrl+V: velocity    Ctrl+N: new analyzer"),
                   this),
        "hintL");
    hintL->setStyleSheet(QStringLiteral("color: gray"));

    connect(buttonsView, &SeriesButtonBar::stateChanged, this,
            [this](int index, int) { cycleAnalyzerSeries(index); });
    connect(graphSlider, &QSlider::valueChanged, this, [this] { redrawAnalyzerChart(); });
    // A typed value is taken and redrawn; a step only shows the new value.
    for (StepperField* s : {xAxisMinS, xAxisMaxS})
        connect(s->field(), &QLineEdit::editingFinished, this, [this] { applyAxisFields(); });
    connect(exporttestB, &QPushButton::clicked, this, &bmAnalyzerVC::exportExtraSessions);
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
    // Has to come after the widgets are created, since it reaches layOut, which uses their
    // pointers.
    setUpAnalyzerScreen();
}

void bmAnalyzerVC::viewDidLoad() {
    backgroundIV->setPixmap(productPixmap(isDarkAppearance(this) ? QStringLiteral("background_dark")
                                                                 : QStringLiteral("background_light")));
    // The picture fills the whole window, so it has to be at the bottom of the stack or it would
    // cover the other children.
    backgroundIV->lower();
}

void bmAnalyzerVC::setUpAnalyzerScreen() {
    dataTV->setHorizontalHeaderLabels({QStringLiteral("Name")});
    dataTV->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    dataTV->horizontalHeader()->setStretchLastSection(true);
    buildSeriesButtons();
    for (StepperField* s : {xAxisMinS, xAxisMaxS}) {
        s->setBounds(0, 3600);
        s->setStep(0.5);
    }
    xAxisMinS->setValue(0);
    xAxisMaxS->setValue(10);
    // Nothing is drawn yet, so the slider starts disabled with an empty range;
    // toggleRecordingShown enables it when a recording with samples is turned on.
    graphSlider->setMinimum(0);
    graphSlider->setMaximum(0);
    graphSlider->setEnabled(false);
    layOut();
    redrawAnalyzerChart();
}

void bmAnalyzerVC::resizeEvent(QResizeEvent* event) {
    ViewControllerBase::resizeEvent(event);
    layOut();
}

void bmAnalyzerVC::layOut() {
    const int w = width(), h = height();
    backgroundIV->setGeometry(rect());
    const int side = 240;
    // The drop area lies exactly under the list, which hands it its drags.
    dataTV->setGeometry(10, 10, side, h - 20);
    importBMIV->setGeometry(dataTV->geometry());
    const int cx = side + 20, cw = w - cx - 10;
    buttonsView->setGeometry(cx, 10, std::min(cw, 5 * 65), 55);
    exporttestB->setGeometry(w - 150, 10, 140, 26);
    // The legend ends above the slider and grows upwards with its lines; the chart keeps at
    // least 200 points of height.
    const int legendW = cw - 20;
    // The inner max keeps the upper limit from falling below 40, which std::clamp does not allow;
    // it takes effect at heights under 437. At h = 760 the limit is 363, and a legend needing 30
    // gets 40, so legendTop is 598 and the chart is 520 high.
    const int legendH = std::clamp(fillLegend(legendW) + 4, 40, std::max(40, h - 122 - 75 - 200));
    const int legendTop = h - 122 - legendH;
    chartView->setGeometry(cx, 75, cw, legendTop - 3 - 75);
    legendL->setGeometry(cx + 10, legendTop, legendW, legendH);
    graphSlider->setGeometry(cx + 10, h - 116, cw - 20, 22);
    xAxisMinS->setGeometry(cx + 10, h - 86, 90, 24);
    xAxisMaxS->setGeometry(cx + 110, h - 86, 90, 24);
    hintL->setGeometry(cx + 10, h - 50, cw - 20, 22);
    dataTV->setColumnWidth(0, side - 4);
}

bool bmAnalyzerVC::handleKey(QKeyEvent* event) {
    if (event->modifiers() != Qt::ControlModifier) return false;
    switch (event->key()) {
        case Qt::Key_I:
            chooseRecordingToImport();
            return true;
        case Qt::Key_N:
            openNewAnalyzer();
            return true;
        case Qt::Key_V:
            drawVelocityChart();
            return true;
        // The matches go to the log only; nothing on the screen changes.
        case Qt::Key_S:
            searchSamples();
            return true;
        default:
            return false;
    }
}

// Picks the colour from the button's tag alone, so the tag has to be updated before this is
// called. The caller must pass an index inside athleteBs.
void bmAnalyzerVC::paintRecordingButton(std::size_t index) {
    QPushButton* b = athleteBs[index];
    const bool drawn = b->property("tag").toInt() == 1;
    b->setStyleSheet(drawn
                         ? QStringLiteral("QPushButton { background: rgba(20, 20, 255, 64); border: none; }")
                         : QStringLiteral("QPushButton { background: transparent; border: none; }"));
}

void bmAnalyzerVC::toggleRecordingShown(std::size_t index) {
    if (index >= athleteBs.size() || index >= bmdata.size()) return;
    QPushButton* b = athleteBs[index];
    // A button whose tag was never set reads as 0, because an invalid QVariant converts to 0, and
    // so counts as not drawn.
    const int tag = b->property("tag").toInt();
    log(std::to_string(tag));
    AnalyzerRecording& r = bmdata[index];
    // A recording without samples is turned away before its tag or shows flag changes, so it
    // cannot enable the slider.
    if (r.sampleCount() == 0) {
        log("I have nothing bro");
        return;
    }
    if (tag == 0) {
        b->setProperty("tag", 1);
        r.shows = true;
        graphSlider->setEnabled(true);
        setSliderMaximum(r.duration());
    } else if (tag == 1) {
        b->setProperty("tag", 0);
        r.shows = false;
    }
    paintRecordingButton(index);
    // Hiding one recording leaves the slider usable as long as another is still drawn.
    if (std::none_of(bmdata.begin(), bmdata.end(), [](const AnalyzerRecording& x) { return x.shows; }))
        graphSlider->setEnabled(false);
    redrawAnalyzerChart();
}

void bmAnalyzerVC::searchSamples() {
    for (const std::string& line : sampleSearchLines(bmdata)) log(line);
}

bmAnalyzerVC* bmAnalyzerVC::openNewAnalyzer() {
    auto made = instantiateController(QStringLiteral("bmAnalyzer"));
    auto* analyzer = qobject_cast<bmAnalyzerVC*>(made.get());
    // If the cast fails, made still owns whatever was created and destroys it on return. On
    // success release() gives up that ownership, and opened_ is set to the newest window.
    if (!analyzer) return nullptr;
    made.release()->presentInNewWindow();
    opened_ = analyzer;
    return analyzer;
}

void registerAnalyzerScreens() {
    // The name has to match the one openNewAnalyzer asks for.
    registerController(QStringLiteral("bmAnalyzer"), [] { return std::make_unique<bmAnalyzerVC>(); });
}

}  // namespace gt::boatmotion
