#include "analyzer/input/runs_chart_view.h"

#include <QAbstractAxis>
#include <QChart>
#include <QLegend>

#include "platform/charts/chart_kinds.h"

namespace gt::analyzer {

QChart* makeRunsChart(const std::vector<RunsChartLine>& lines, std::int64_t totalsplits, bool dark, bool smooth) {
    charts::LineChartSpec spec;
    for (const RunsChartLine& line : lines) {
        charts::LineDataSet set;
        set.points = line.points;
        set.label = line.label;
        set.color = line.colour;
        set.width = 2.5;
        set.horizontalBezier = smooth;
        spec.dataSets.push_back(std::move(set));
    }
    spec.bezierSamples = 8;  // a section is a short, gentle curve
    spec.xAxis.formatter = std::make_shared<stringToAxis>();
    spec.xAxis.minimum = 1;
    spec.xAxis.maximum = double(std::max<std::int64_t>(totalsplits, 1));
    spec.xAxis.granularity = 1;
    spec.xAxis.labelCount = int(std::min<std::int64_t>(totalsplits, 12));
    spec.leftAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    spec.rightAxis.enabled = false;
    spec.legend = false;
    QChart* chart = charts::makeChart(spec);
    chart->setBackgroundVisible(false);
    chart->setBackgroundBrush(Qt::transparent);
    chart->legend()->setVisible(false);
    if (dark)
        for (QAbstractAxis* axis : chart->axes()) axis->setLabelsBrush(Qt::white);
    return chart;
}

}  // namespace gt::analyzer
