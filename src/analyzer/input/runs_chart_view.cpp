#include "analyzer/input/runs_chart_view.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetrics>
#include <QLegend>
#include <algorithm>

#include "platform/charts/chart_kinds.h"

namespace gt::analyzer {

QChart* makeRunsChart(const std::vector<RunsChartLine>& lines, std::int64_t totalsplits, bool dark,
                      bool smooth) {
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
    // The last section's label stands centred on the right edge, where no axis makes room:
    // half the widest label is kept free there, so "S2" is not cut.
    if (QAbstractAxis* x = chart->axes(Qt::Horizontal).value(0)) {
        const QFontMetrics metrics(x->labelsFont());
        const int widest = std::max(metrics.horizontalAdvance(QStringLiteral("S10")),
                                    metrics.horizontalAdvance(QStringLiteral("?")));
        QMargins margins = chart->margins();
        margins.setRight(std::max(margins.right(), widest / 2 + 4));
        chart->setMargins(margins);
    }
    if (dark)
        for (QAbstractAxis* axis : chart->axes()) axis->setLabelsBrush(Qt::white);
    return chart;
}

}  // namespace gt::analyzer
