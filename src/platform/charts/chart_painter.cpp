#include "platform/charts/chart_painter.h"

#include <QtGlobal>
#include <atomic>

namespace gt::charts {
namespace {

// Atomic so pages laid out on other threads read it safely; it is set once at start.
std::atomic<ChartPainter> installedPainter{nullptr};

}  // namespace

void setChartPainter(ChartPainter painter) {
    installedPainter.store(painter, std::memory_order_release);
}

QImage paintChart(const ChartSpec& spec, QSize size, qreal scale, const QColor& background) {
    const ChartPainter painter = installedPainter.load(std::memory_order_acquire);
    if (!painter)
        qFatal("A chart was drawn with no chart painter installed (charts::installChartPainter at start).");
    return painter(spec, size, scale, background);
}

}  // namespace gt::charts
