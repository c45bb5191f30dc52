/*
 * Builds a window with a chart and two check buttons, and redraws the chart whenever one is
 * clicked. viewDidLoad() makes the controls; after that each click goes through checkA(), which
 * settles the button states, to drawHeartChart(). Both the first chart and the redraws get their
 * content from heartChartSpec(), which reads the buttons directly, so no separate copy of their
 * state has to be kept in step.
 */
#include "planning/season_tools/plangraphVC.h"

#include <QChart>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/helpers/segmented_control.h"
#include "app/helpers/view_helpers.h"
#include "platform/charts/chart_render.h"

namespace gt {

plangraphVC::plangraphVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("plangraphID"));
    setWindowTitle(QStringLiteral("Heart rate"));
}

void plangraphVC::viewDidLoad() {
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    rhrB = named(new QCheckBox(QStringLiteral("Resting heart rate"), this), "rhrB");
    hrvB = named(new QCheckBox(QStringLiteral("Heart rate variability"), this), "hrvB");
    rhrB->setChecked(true);
    mainSC = named(new SegmentedControl({QStringLiteral("Season")}, this), "mainSC");
    top->addWidget(rhrB);
    top->addWidget(hrvB);
    top->addStretch(1);
    top->addWidget(mainSC);
    root->addLayout(top);
    // Filled before the chart is built, because heartChartSpec() walks this list; while it is
    // empty the spec has no lines.
    checkbuttons = {rhrB, hrvB};
    chartView =
        named(new charts::ChartCanvas(charts::makeCombinedChart(heartChartSpec()), this), "chartView");
    root->addWidget(chartView, 1);
    resize(800, 420);
    for (QCheckBox* button : checkbuttons)
        connect(button, &QCheckBox::clicked, this, [this, button] { checkA(button); });
    drawHeartChart();
}

void plangraphVC::checkA(QCheckBox* sender) {
    // clicked arrives after the button has changed, so both being off means the sender was the
    // last one on. Setting it back does not emit clicked, so this does not call itself again.
    if (!rhrB->isChecked() && !hrvB->isChecked()) sender->setChecked(true);
    drawHeartChart();
}

charts::CombinedChartSpec plangraphVC::heartChartSpec() const {
    charts::CombinedChartSpec spec;
    charts::CombinedBarSet bars;
    bars.width = 0.9;
    spec.barSets.push_back(bars);
    for (QCheckBox* button : checkbuttons) {
        if (!button->isChecked()) continue;
        charts::LineDataSet line;
        line.label = QStringLiteral("Line Data");
        line.color = button == rhrB ? QColor(Qt::red) : QColor(Qt::green);
        spec.lineSets.push_back(line);
    }
    spec.leftAxis.minimum = 0;
    spec.leftAxis.maximum = 100;
    spec.rightAxis.enabled = false;
    spec.xAxis.minimum = 0;
    spec.xAxis.maximum = 52;
    return spec;
}

void plangraphVC::drawHeartChart() {
    // Each redraw replaces the chart, so nothing accumulates.
    QChart* old = chartView->chart();
    QChart* chart = charts::makeCombinedChart(heartChartSpec());
    // The top label of the value axis sits on the plot's top line, half above it.
    chart->setMargins(QMargins(2, 9, 2, 2));
    chartView->setChart(chart);
    // Deleted only after the view has taken the new chart, so the view does not point at a freed
    // one.
    delete old;
}

}  // namespace gt
