#include "performance/race_report/race_charts.h"

#include "platform/charts/chart_formatters.h"
#include "platform/fonts/font_table.h"

namespace gt::race_reports {

charts::LineChartSpec percentLineChart() {
    charts::LineChartSpec spec;
    spec.bezierSamples = 12;  // a page picture needs fewer samples than a zoomable screen chart
    spec.xAxis.formatter = std::make_shared<stringToAxis>();
    spec.xAxis.granularity = 1;
    spec.leftAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    spec.rightAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    spec.xAxis.font = spec.leftAxis.font = spec.rightAxis.font = fonts::systemFont(8);
    spec.leftAxis.labelCount = spec.rightAxis.labelCount = 3;  // more labels crowd a chart of this height
    spec.legend = false;
    return spec;
}

}  // namespace gt::race_reports
