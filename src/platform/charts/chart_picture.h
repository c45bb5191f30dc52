#pragma once
// A chart drawn straight into a picture, without a view: for pictures nobody sees on screen (a
// report page). It looks as the view's picture (ChartCanvas::renderImage) of the same chart,
// decorations included, at a fraction of the cost.
#include <QColor>
#include <QImage>
#include <QSize>
#include <memory>
#include <optional>

#include "platform/charts/chart_painter.h"

class QChart;

namespace gt::charts {

// The chart laid out at `size` and drawn at `scale` device pixels per unit over `background`.
// The chart is used up: it is laid out in a scene of its own, which deletes it.
QImage renderChartImage(std::unique_ptr<QChart> chart, QSize size, qreal scale = 2.0,
                        const QColor& background = Qt::transparent);

// The line chart as renderChartImage draws makeChart's chart of the spec, painted directly:
// the same layout, axes, grid, labels and lines, without building a chart. Nothing for what
// it does not draw itself (a legend, turned labels, labels that need more room than the chart
// gives them); such a chart goes through renderChartImage.
std::optional<QImage> renderLineChartImage(const LineChartSpec& spec, QSize size, qreal scale = 2.0,
                                           const QColor& background = Qt::transparent);

// The chart painter of the report pages (see chart_painter.h): a line chart painted directly
// where renderLineChartImage can, every other chart built and drawn by renderChartImage.
QImage renderChartSpecImage(const ChartSpec& spec, QSize size, qreal scale, const QColor& background);

// Installs renderChartSpecImage as the chart painter; once, at start.
void installChartPainter();

}  // namespace gt::charts
