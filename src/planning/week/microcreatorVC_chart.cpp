// The week load chart: the shown week and up to two weeks either side.
#include <QChart>

#include "app/helpers/view_helpers.h"
#include "core/colors.h"
#include "planning/week/microcreatorVC.h"
#include "planning/week/week_canvas_views.h"
#include "platform/charts/chart_kinds.h"
#include "platform/charts/chart_render.h"

namespace gt {

void microcreatorVC::drawWeekChart() {
    std::vector<planning::WeekBar> bars = planning::weekChartBars(shownSeason(), selectedMicro);
    // A drop or an edit of the sessions leaves the loads as they were: the chart stays.
    if (chartDrawn_ && bars == chartBars_) return;
    charts::BarChartSpec spec;
    charts::BarDataSet set;
    for (const planning::WeekBar& bar : bars) {
        set.bars.append(QPointF(bar.x, bar.load));
        set.colors.append(planning_ui::toQColor(bar.colour));
    }
    set.drawValues = false;
    spec.dataSets.push_back(std::move(set));
    spec.barWidth = 0.9;
    spec.legend = false;
    spec.xAxis.enabled = false;
    spec.leftAxis.minimum = 30;
    spec.leftAxis.maximum = 110;
    spec.leftAxis.truncateLabels = false;  // a small chart: its few labels are drawn whole
    spec.rightAxis.enabled = false;
    QChart* chart = charts::makeChart(spec);
    // The end labels of the value axis sit on the plot's top and bottom lines, half outside:
    // the margins hold that half in this small chart.
    chart->setMargins(QMargins(2, 9, 2, 9));
    chart->setBackgroundBrush(isDarkAppearance(this) ? darkGrayColor() : QColor(Qt::white));
    QChart* old = chartView->chart();
    chartView->setChart(chart);
    delete old;
    chartBars_ = std::move(bars);
    chartDrawn_ = true;
}

}  // namespace gt
