#include <QHeaderView>
#include <QKeyEvent>
#include <QResizeEvent>
#include <algorithm>

#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "app/images.h"
#include "app/preferences/preferences.h"
#include "boatmotion/boatmotion_screens.h"
#include "boatmotion/smartboat/smartBoatMotionVC.h"
#include "boatmotion/smartboat/time_series.h"
#include "core/log.h"

namespace gt::boatmotion {

namespace {

QTableWidget* newTable(QWidget* parent, const char* name, const QString& title) {
    auto* t = named(new QTableWidget(0, 1, parent), name);
    t->setHorizontalHeaderLabels({title});
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

}  // namespace

smartBoatMotionVC::smartBoatMotionVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("boatMotion"));
    setWindowTitle(QStringLiteral("Smart boat motion"));
    resize(1400, 860);
    backgroundIV = named(new QLabel(this), "backgroundIV");
    chartView = new MotionChart(this);
    chartView->setObjectName(QStringLiteral("chartView"));
    chartSubView = named(new QWidget(this), "chartSubView");
    mapView = new map::TrackMapView(this);
    mapView->setObjectName(QStringLiteral("mapView"));
    controlSlider = named(new QSlider(Qt::Horizontal, this), "controlSlider");
    controlSlider->setFocusPolicy(Qt::NoFocus);
    buttonsView = new SeriesButtonBar(this);
    buttonsView->setObjectName(QStringLiteral("buttonsView"));
    xAxisChooseSC = named(new SegmentedControl({QStringLiteral("Time"), QStringLiteral("Distance")}, this),
                          "xAxisChooseSC");
    xAxisSC =
        named(new SegmentedControl(
                  {QStringLiteral("Session"), QStringLiteral("Cursor"), QStringLiteral("Window")}, this),
              "xAxisSC");
    segmentXaxisgapTF = named(new QLineEdit(QStringLiteral("20"), this), "segmentXaxisgapTF");
    segmentXaxisgapTF->setToolTip(QStringLiteral("Seconds shown either side of the cursor"));
    summaryV = named(new QWidget(this), "summaryV");
    athTV = newTable(this, "athTV", QStringLiteral("Sessions"));
    athTV->setSelectionMode(QAbstractItemView::ExtendedSelection);
    athTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    rotTV = newTable(this, "rotTV", QStringLiteral("Turns"));
    rotTV->setSelectionMode(QAbstractItemView::NoSelection);
    analyzeB = named(new QPushButton(QStringLiteral("Analyze"), this), "analyzeB");
    importCSVB = named(new QPushButton(QStringLiteral("Import CSV"), this), "importCSVB");
    clockOffsetTF = named(new QLineEdit(this), "clockOffsetTF");
    clockOffsetTF->setToolTip(QStringLiteral("Power meter clock offset (minutes:seconds)"));
    // Both fields hold a number from the start; a label says what it is.
    gapL = named(new QLabel(QStringLiteral("Span \u00B1"), this), "gapL");
    gapL->setBuddy(segmentXaxisgapTF);
    gapL->setToolTip(QStringLiteral("Half the x axis around the cursor in the Cursor and Window modes"));
    segmentXaxisgapTF->setToolTip(gapL->toolTip());
    clockOffsetL = named(new QLabel(QStringLiteral("Clock offset"), this), "clockOffsetL");
    clockOffsetL->setBuddy(clockOffsetTF);
    clockOffsetL->setToolTip(clockOffsetTF->toolTip());
    hintL =
        named(new QLabel(QStringLiteral("Ctrl+I: open sessions    O: power-meter CSV    Ctrl+N: BM Analyzer"),
                         this),
              "hintL");
    hintL->setStyleSheet(QStringLiteral("color: gray"));
    for (QPushButton* b : {analyzeB, importCSVB}) b->setFocusPolicy(Qt::NoFocus);

    connect(buttonsView, &SeriesButtonBar::stateChanged, this, [this](int i, int) { cycleSeriesButton(i); });
    connect(xAxisSC, &SegmentedControl::activated, this, [this](int) { xAxisSCA(); });
    connect(xAxisChooseSC, &SegmentedControl::activated, this, [this](int) { xAxisChoiceSCA(); });
    connect(controlSlider, &QSlider::valueChanged, this, [this] { controlSliderA(); });
    connect(segmentXaxisgapTF, &QLineEdit::textEdited, this, &smartBoatMotionVC::gapEdited);
    connect(athTV, &QTableWidget::itemSelectionChanged, this, &smartBoatMotionVC::athTVSelectionChanged);
    connect(analyzeB, &QPushButton::clicked, this, [this] {
        buildSummaryTable();
        log(" ");
    });
    connect(importCSVB, &QPushButton::clicked, this, &smartBoatMotionVC::choosePowerMeterCSV);
    connect(clockOffsetTF, &QLineEdit::editingFinished, this, [this] {
        Preferences prefs;
        if (const auto offset = parseClockOffset(clockOffsetTF->text()))
            prefs.setInt(powerMeterClockOffsetKey, *offset);
        else
            clockOffsetTF->setText(clockOffsetText(prefs.contains(powerMeterClockOffsetKey)
                                                       ? prefs.intValue(powerMeterClockOffsetKey)
                                                       : defaultPowerMeterClockOffset));
    });
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleMotionKey(e); });
    setUpMotionScreen();
    layOut();
}

void smartBoatMotionVC::viewDidLoad() {
    backgroundIV->setPixmap(productPixmap(isDarkAppearance(this) ? QStringLiteral("background_dark")
                                                                 : QStringLiteral("background_light")));
    backgroundIV->setScaledContents(true);
    backgroundIV->lower();
}

void smartBoatMotionVC::setUpMotionScreen() {
    mapView->setRendererForOverlay(map::trackOverlayRenderer);
    buttonsView->setFrameRule([count = int(smartBoatSeriesTitles().size())](int index, QSize bar) {
        // 160 x 25 in rows: 165 apart, a new row 40 lower when the next would not fit. Where the
        // rows the bar holds cannot take every button so, the buttons narrow until they do.
        const int rows = std::max(1, (bar.height() + 15) / 40);
        int perRow = std::max(1, (bar.width() + 5) / 165), w = 160;
        if (perRow * rows < count) {
            perRow = (count + rows - 1) / rows;
            w = std::max(40, (bar.width() + 5) / perRow - 5);
        }
        return QRect(index % perRow * (w + 5), bar.height() - 25 - 40 * (index / perRow), w, 25);
    });
    std::vector<int> states(static_cast<std::size_t>(smartBoatSeriesTitles().size()), 0);
    states[0] = 1;  // "Strokerate"
    buttonsView->build(smartBoatSeriesTitles(), states);
    xAxisSC->setSelectedSegment(0);
    xAxisChooseSC->setSelectedSegment(0);
    controlSlider->hide();
    controlSlider->setRange(0, 2000);
    controlSlider->setValue(0);
    Preferences prefs;
    clockOffsetTF->setText(clockOffsetText(prefs.contains(powerMeterClockOffsetKey)
                                               ? prefs.intValue(powerMeterClockOffsetKey)
                                               : defaultPowerMeterClockOffset));
}

void smartBoatMotionVC::resizeEvent(QResizeEvent* event) {
    ViewControllerBase::resizeEvent(event);
    layOut();
}

void smartBoatMotionVC::layOut() {
    const int w = width(), h = height();
    backgroundIV->setGeometry(rect());
    const int side = 300;
    athTV->setGeometry(10, 10, side, h / 2 - 60);
    rotTV->setGeometry(10, h / 2 - 40, side, h / 2 - 200);
    summaryV->setGeometry(10, h - 230, side, 220);  // beside the Analyze buttons, not under them
    const int cx = side + 20, cw = w - cx - 10;
    buttonsView->setGeometry(cx, 10, cw * 2 / 3, 65);
    xAxisChooseSC->setGeometry(cx + cw * 2 / 3 + 10, 10, 160, 26);
    xAxisSC->setGeometry(cx + cw * 2 / 3 + 10, 42, 240, 26);
    segmentXaxisgapTF->setGeometry(cx + cw * 2 / 3 + 180, 10, 60, 26);
    gapL->setGeometry(cx + cw * 2 / 3 + 246, 10, std::max(0, cw / 3 - 246), 26);
    // The legend strip over the chart: one row of items, more where they need them, the chart
    // below it down to the same bottom.
    const int legendH = 44 + 22 * (legendRows_ - 1);
    chartSubView->setGeometry(cx, 80, cw, legendH);
    chartView->setGeometry(cx, 80 + legendH, cw, h / 2 + 4 - legendH);
    controlSlider->setGeometry(cx + 10, h / 2 + 90, cw - 20, 22);
    mapView->setGeometry(cx + 100, h / 2 + 120, cw - 100, h / 2 - 156);  // ends above the help line
    analyzeB->setGeometry(cx, h / 2 + 120, 90, 26);
    importCSVB->setGeometry(cx, h / 2 + 152, 90, 26);
    clockOffsetL->setGeometry(cx, h / 2 + 184, 90, 20);
    clockOffsetTF->setGeometry(cx, h / 2 + 206, 90, 26);
    hintL->setGeometry(cx, h - 30, cw, 22);
}

void smartBoatMotionVC::cycleSeriesButton(int) {
    if (xAxisChooseSC->selectedSegment() == 0)
        drawTimeCharts();
    else
        drawDistanceCharts();
}

void registerSmartBoatScreens() {
    registerController(QStringLiteral("boatMotion"), [] { return std::make_unique<smartBoatMotionVC>(); });
}

}  // namespace gt::boatmotion
