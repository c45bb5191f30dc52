#pragma once
// A chart's picture for libraries that say what a chart shows without linking Qt Charts (the
// report pages): they ask paintChart, and the painter that draws it, which lives with the charts
// (gt_charts, charts::installChartPainter), is installed once at start, before any picture is
// asked for.
#include <QColor>
#include <QImage>
#include <QSize>
#include <variant>

#include "platform/charts/chart_specs.h"

namespace gt::charts {

using ChartSpec = std::variant<LineChartSpec, BarChartSpec, PieChartSpec>;

// Draws the chart laid out at `size` at `scale` device pixels per unit over `background`. It is
// called from any thread that lays out pages.
using ChartPainter = QImage (*)(const ChartSpec& spec, QSize size, qreal scale, const QColor& background);

// Installs the painter every later paintChart uses (nullptr takes it out).
void setChartPainter(ChartPainter painter);

// The installed painter's picture of the chart. With no painter installed the program stops with
// a message: a chart is never left silently blank.
QImage paintChart(const ChartSpec& spec, QSize size, qreal scale, const QColor& background);

}  // namespace gt::charts
