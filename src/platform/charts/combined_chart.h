#pragma once
// Bars and lines in one chart: the season's load bars under a heart-rate line, a penalty rate
// under its target line. Bars are drawn as a bar chart draws them, lines as a line chart does;
// each data set names the value axis it is read against, left or right, and each side has its
// own range (the spec: combined_chart_spec.h). makeCombinedChart gives a QChart for a
// ChartCanvas, on screen or as a picture.
#include "platform/charts/chart_kinds.h"
#include "platform/charts/combined_chart_spec.h"

class QChart;

namespace gt::charts {

// A new chart, owned by the caller (usually handed to a ChartCanvas at once).
QChart* makeCombinedChart(const CombinedChartSpec& spec);

}  // namespace gt::charts
