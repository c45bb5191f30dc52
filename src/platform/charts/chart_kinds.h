#pragma once
// The program's three kinds of chart made into Qt Charts from their plain specs: makeChart's
// chart is shown on screen by a ChartCanvas or drawn onto a page.
#include "platform/charts/chart_specs.h"

class QChart;

namespace gt::charts {

// A new chart, owned by the caller (usually handed to a ChartCanvas at once).
QChart* makeChart(const LineChartSpec& spec);
QChart* makeChart(const BarChartSpec& spec);
QChart* makeChart(const PieChartSpec& spec);

}  // namespace gt::charts
