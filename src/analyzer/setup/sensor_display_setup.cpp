// The sensor displays' set-up: charts, panels, gauges and the hand scene.
#include "analyzer/setup/sensor_display_setup.h"

#include <QChart>
#include <QFile>
#include <QLabel>
#include <QLegend>
#include <QValueAxis>

#include "analyzer/analyzer_views.h"
#include "analyzer/gauge2_view.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/screen/hand_scene.h"
#include "analyzer/setup/scene_parts.h"
#include "core/colors.h"
#include "core/log.h"
#include "platform/charts/chart_render.h"
#include "platform/fonts/font_table.h"

namespace gt::analyzer {

namespace {

// A chart with a horizontal axis and a vertical one on each side.
struct ThreeAxisChart {
    QChart* chart = new QChart;
    QValueAxis* x = new QValueAxis;
    QValueAxis* left = new QValueAxis;
    QValueAxis* right = new QValueAxis;
    ThreeAxisChart() {
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(left, Qt::AlignLeft);
        chart->addAxis(right, Qt::AlignRight);
    }
};

}  // namespace

void SensorDisplaySetUp::charts() {
    // Both line charts take their x and width from the splits list and their height from the main
    // player, read once here, so those two views need their frames before this runs.
    const Frame splits = frameOf(s.splitsSV), m = frameOf(s.mainPV);
    auto lineChart = [this](const char* name) {
        // The binding follows the order in which ThreeAxisChart declares its members. The three
        // axes share one type, so reordering the fields would swap them without a compile error.
        const auto [chart, x, left, right] = ThreeAxisChart();
        x->setLabelsVisible(true);
        // Dynamic ticks fall on multiples of the interval, one per unit here, however wide the
        // range becomes. The interval has no effect in Qt's fixed-tick mode, so the two calls
        // belong together.
        x->setTickType(QValueAxis::TicksDynamic);
        x->setTickInterval(1.0);
        for (QValueAxis* a : {x, left, right}) charts::labelAtGridlines(a);
        chart->legend()->setVisible(true);
        auto* canvas = new charts::ChartCanvas(chart, s.backgroundV);
        canvas->setObjectName(QLatin1String(name));
        return canvas;
    };
    s.chartView = lineChart("chartView");
    s.setFrame(s.chartView, {splits.x, m.y, splits.w, m.h});
    s.chartView->hide();
    s.chartView->chart()->setBackgroundBrush(Qt::white);
    s.setResizing(s.chartView, widthSizable | minYMargin);

    s.compchartView = lineChart("compchartView");
    s.setFrame(s.compchartView, {splits.x, 0, splits.w, m.h});
    s.compchartView->hide();
    s.compchartView->chart()->setTitle(QStringLiteral("Boat motion analysis"));
    s.compchartView->chart()->setBackgroundVisible(false);
    clearBackground(s.compchartView);
    // front() relies on the horizontal axis ThreeAxisChart has attached; on a chart without one it
    // would read an empty list.
    s.compchartView->chart()->axes(Qt::Horizontal).front()->setGridLineVisible(false);
}

void SensorDisplaySetUp::addTitleStrips(mainAnalyzerVC& screen, QWidget* panel, QLabel* title) {
    auto strip = [&](const char* name, const Frame& f, const QColor& colour) {
        auto* v = make<QWidget>(panel, name, f);
        setLayerColour(v, colour);
        screen.setResizing(v, widthSizable | maxXMargin | maxYMargin);
        // A new child lies above its older siblings, so without this the strip would hide the
        // title. Showing it does not reveal a hidden panel; it appears when the panel does.
        v->stackUnder(title);
        v->show();
    };
    strip("titleBar", {20, 27, 320, 30}, darkGoldColor());
    strip("titleLine", {20, 55, 320, 5}, goldColor());
}

void SensorDisplaySetUp::displays() {
    // The frames computed from W and H below use the background's size at this moment, so it must
    // have its size before the call.
    const double W = s.backgroundV->width(), H = s.backgroundV->height();

    s.fullscreeninfoV->hide();
    s.setFrame(s.fullscreeninfoV, fullscreenInfoFrame(W, H, s.fullscreeninfoV->size()));

    {
        const auto [chart, x, left, right] = ThreeAxisChart();
        // Fixed ranges centred on zero put the origin in the middle of the plot, and equal
        // vertical ranges place a value at the same height whichever side axis its series uses.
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
        s.fullscreenbmchartView1 = new charts::ChartCanvas(chart, s.backgroundV);
        s.fullscreenbmchartView1->setObjectName(QStringLiteral("fullscreenbmchartView1"));
        clearBackground(s.fullscreenbmchartView1);
        s.setFrame(s.fullscreenbmchartView1, scatterChartFrame(W));
        s.fullscreenbmchartView1->hide();
    }

    const QFont copperplate = fonts::productFont(QStringLiteral("Copperplate"), 24);
    s.fullscreenbpmchartContainerV->hide();
    s.setFrame(s.fullscreenbpmchartContainerV, rollPanelFrame());
    addTitleStrips(s, s.fullscreenbpmchartContainerV, s.fullscreenRollL);
    s.fullscreenRollL->setFont(copperplate);
    s.setResizing(s.fullscreenRollL, widthSizable | maxXMargin | maxYMargin);  // stays on its strips
    {
        Frame f = frameOf(s.fullscreenRollL);
        // Moves only the top edge; the scene's x, width and height stay. At 30 the title starts 3
        // points below the top of its gold bar, which starts at 27.
        f.y = 30;
        s.setFrame(s.fullscreenRollL, f);
    }

    s.fullscreenHandV->hide();
    s.setFrame(s.fullscreenHandV, handPanelFrame(s.fullscreenHandV->size()));
    setLayerColour(s.fullscreenHandV, QColor(150, 150, 150, 102), 5);

    s.gaugeImpulseHV = new Gauge2View(220, 200, 20, 25, QStringLiteral("Test"), &s);
    s.gaugeImpulseHV->setObjectName(QStringLiteral("gaugeImpulseHV"));
    s.gaugeImpulseHV->placeFrame(initialImpulseGaugeFrame(W));
    s.gaugeImpulseHV->hide();
    s.gaugeImpulseHV->setTitle(QStringLiteral("Impulse [NS]"));
    s.gaugeRotationHV = new Gauge2View(220, 200, 20, 25, QStringLiteral("Test"), &s);
    s.gaugeRotationHV->setObjectName(QStringLiteral("gaugeRotationHV"));
    s.gaugeRotationHV->placeFrame(initialRotationGaugeFrame(W));
    s.gaugeRotationHV->hide();
    s.gaugeRotationHV->setTitle(QStringLiteral("Rotation speed [º/s]"));
    // Read back from the gauges, impulse first, so this has to follow both placeFrame calls.
    s.initialGaugeFrames = {s.gaugeImpulseHV->hostFrame(), s.gaugeRotationHV->hostFrame()};

    handScene();

    s.fullscreenPitchV->hide();
    s.setFrame(s.fullscreenPitchV, pitchPanelFrame(W));
    addTitleStrips(s, s.fullscreenPitchV, s.fullscreenBoatPitchL);
    s.fullscreenBoatPitchL->setFont(copperplate);
    s.setResizing(s.fullscreenBoatPitchL, widthSizable | maxXMargin | maxYMargin);
    {
        Frame f = frameOf(s.fullscreenBoatPitchL);
        f.y = 30;
        s.setFrame(s.fullscreenBoatPitchL, f);
    }
}

void SensorDisplaySetUp::handScene() {
    // A missing file logs one line; a file that exists but does not load also logs the loader's
    // reason. Both paths return before setScene, and displays() carries on with the pitch panel.
    if (!QFile::exists(s.handScenePath)) {
        log("Scene error");
        return;
    }
    auto scene = HandScene::load(s.handScenePath);
    if (!scene) {
        log("Scene error");
        log(scene.error());
        return;
    }
    s.fullscreenHandSceneV->setScene(std::move(*scene));
}

}  // namespace gt::analyzer
