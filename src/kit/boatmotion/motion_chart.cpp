/*
 * Keeps a chart's data sets, ranges and lines, and reduces each set to the points its x window
 * needs. The setters store state, adjust the axes or ask for a repaint; replace() then runs
 * windowPoints() for each set and fills shown_, which drawForeground() paints. Setting new data
 * sets empties shown_, so their lines appear only after the next replace(). A new x range needs
 * one too, as the points were picked for the old window, while new y ranges do not.
 */
#include "kit/boatmotion/motion_chart.h"

#include <QChart>
#include <QPainter>
#include <QPolygonF>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/charts/chart_kinds.h"
#include "platform/charts/chart_render.h"

namespace gt::boatmotion {

namespace {

constexpr double kBezierGap = 3.0;  // pixels between points before a curve is sampled
// Past a gap of 72 (24 x 3) a curve gets no finer.
constexpr int kMaxBezierSamples = 24;

QChart* newMotionChart() {
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(Qt::NoBrush);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

QValueAxis* newAxis(QChart* chart, Qt::Alignment side) {
    auto* axis = new QValueAxis;
    axis->setTickCount(6);
    charts::labelAtGridlines(axis);
    chart->addAxis(axis, side);
    return axis;
}

}  // namespace

MotionDataSet MotionDataSet::ofPoints(const QList<QPointF>& points, QString label, QColor color, double width,
                                      bool rightAxis) {
    std::vector<double> x, y;
    x.reserve(points.size());
    y.reserve(points.size());
    for (const QPointF& p : points) {
        x.push_back(p.x());
        y.push_back(p.y());
    }
    return {std::make_shared<const std::vector<double>>(std::move(x)),
            std::make_shared<const std::vector<double>>(std::move(y)),
            std::move(label),
            color,
            width,
            rightAxis};
}

MotionChart::MotionChart(QWidget* parent) : charts::ChartCanvas(newMotionChart(), parent) {
    setBackgroundBrush(Qt::NoBrush);
    setStyleSheet(QStringLiteral("background: transparent"));
    // The axes must exist before the range setters below, which write through these pointers.
    xAxis_ = newAxis(chart(), Qt::AlignBottom);
    leftAxis_ = newAxis(chart(), Qt::AlignLeft);
    rightAxis_ = newAxis(chart(), Qt::AlignRight);
    // Two y axes with different ranges would draw grids that do not line up, so only the left one
    // keeps its lines.
    rightAxis_->setGridLineVisible(false);
    setXRange(0, 1);
    setLeftRange({});
    setRightRange({});
}

void MotionChart::setDataSets(std::vector<MotionDataSet> sets) {
    sets_ = std::move(sets);
    syncSeries();
}

void MotionChart::setVerticalLines(std::vector<VerticalLine> lines) {
    lines_ = std::move(lines);
    viewport()->update();
}

void MotionChart::setXRange(double min, double max) {
    // The negated test also catches a NaN max, which max <= min would let through.
    if (!(max > min)) max = min + 1e-9;  // Qt refuses an empty range
    xMin_ = min;
    xMax_ = max;
    xAxis_->setRange(min, max);
}

void MotionChart::setLeftRange(AxisBounds bounds) {
    // Kept as given, even when empty; only the axis gets the widened range, and the painting
    // guards its own span against zero.
    left_ = bounds;
    leftAxis_->setRange(bounds.min, bounds.max > bounds.min ? bounds.max : bounds.min + 1e-9);
}

void MotionChart::setRightRange(AxisBounds bounds) {
    right_ = bounds;
    rightAxis_->setRange(bounds.min, bounds.max > bounds.min ? bounds.max : bounds.min + 1e-9);
}

void MotionChart::setDescription(const QString& text) {
    description_ = text;
    viewport()->update();
}

bool MotionChart::ascendingColumn(const Column& x) {
    if (!x) return true;
    auto it = ascending_.find(x.get());
    if (it != ascending_.end()) return it->second;
    if (ascending_.size() > 64) ascending_.clear();  // columns of earlier data sets
    return ascending_[x.get()] = ascends(*x);
}

void MotionChart::syncSeries() {
    shown_.assign(sets_.size(), {});
    viewport()->update();
}

double MotionChart::plotColumns() const {
    const double w = chart()->plotArea().width();
    // Without a laid-out plot area the widget's width less 80 stands in, but at least 1: a widget
    // 400 wide gives 320.
    return w >= 1 ? w : std::max(1, width() - 80);
}

QList<QPointF> MotionChart::windowPoints(const std::vector<double>& x, const std::vector<double>& y,
                                         bool ascending, double xMin, double xMax, double columns) {
    QList<QPointF> out;
    const std::size_t n = std::min(x.size(), y.size());
    if (n == 0 || !(xMax > xMin)) return out;
    IndexRange r = windowRange(std::span<const double>(x.data(), n), xMin, xMax, ascending);
    if (ascending) {
        // One sample beyond each edge, so the line runs on out of the window.
        if (r.empty()) {
            // A window without samples can still be crossed by a line: x values 0 and 10 with a
            // window of 4 to 6 put r at index 1, and the two steps below widen it to both samples.
            const auto b = std::lower_bound(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n), xMin);
            r.begin = r.end = static_cast<std::size_t>(b - x.begin());
        }
        if (r.begin > 0) --r.begin;
        if (r.end < n) ++r.end;
    } else if (r.empty()) {
        return out;
    }
    const double perColumn = (xMax - xMin) / std::max(1.0, columns);
    const double pxPerUnit = std::max(1.0, columns) / (xMax - xMin);

    // Thinning keeps at most two points per column, so it starts only above twice the column
    // count: with 500 columns, from 1001 samples on. It needs ascending x, because a column is
    // gathered as one run of neighbouring samples.
    if (ascending && r.size() > 2 * static_cast<std::size_t>(std::max(1.0, columns))) {
        // Denser than the columns: the lowest and the highest sample of each, in their order.
        std::size_t i = r.begin;
        while (i < r.end) {
            const double column = std::floor((x[i] - xMin) / perColumn);
            std::size_t lo = i, hi = i;
            std::size_t j = i + 1;
            for (; j < r.end && std::floor((x[j] - xMin) / perColumn) == column; ++j) {
                if (y[j] < y[lo]) lo = j;
                if (y[j] > y[hi]) hi = j;
            }
            // The lower index goes first, so x keeps ascending. A column with one sample, or with
            // equal values throughout, leaves lo == hi and gives a single point.
            out.append(QPointF(x[std::min(lo, hi)], y[std::min(lo, hi)]));
            if (lo != hi) out.append(QPointF(x[std::max(lo, hi)], y[std::max(lo, hi)]));
            i = j;
        }
        return out;
    }
    out.reserve(static_cast<qsizetype>(r.size()));
    for (std::size_t i = r.begin; i < r.end; ++i) {
        const QPointF p(x[i], y[i]);
        if (!out.isEmpty()) {
            const QPointF q = out.back();
            const double gap = std::abs(p.x() - q.x()) * pxPerUnit;
            // An infinite gap must not reach the cast to int, which would be undefined; such a
            // point is added without a curve.
            if (gap > kBezierGap && std::isfinite(gap)) {
                // A gap of 10 gives ceil(10 / 3) = 4 samples.
                const int samples =
                    std::min(kMaxBezierSamples, static_cast<int>(std::ceil(gap / kBezierGap)));
                const QList<QPointF> curve = charts::sampleHorizontalBezier(QList<QPointF>{q, p}, samples);
                // Starts at 1 because q is already in the list.
                for (qsizetype k = 1; k < curve.size(); ++k) out.append(curve[k]);
                continue;
            }
        }
        out.append(p);
    }
    return out;
}

// The thinning uses the plot width at the time of the call, so a resized chart needs another call
// to match its new width.
void MotionChart::replace() {
    const double columns = plotColumns();
    shown_.resize(sets_.size());
    for (std::size_t i = 0; i < sets_.size(); ++i) {
        const MotionDataSet& set = sets_[i];
        static const std::vector<double> none;
        const auto& x = set.x ? *set.x : none;
        const auto& y = set.y ? *set.y : none;
        // A column as wide as the pen: within it the line's width covers every sample anyway.
        shown_[i] =
            windowPoints(x, y, ascendingColumn(set.x), xMin_, xMax_, columns / std::max(1.0, set.width));
    }
    viewport()->update();
}

void MotionChart::wheelEvent(QWheelEvent* event) {
    // Without a call to the base class the view does not scroll, and Qt offers the ignored event
    // to the parent widget.
    event->ignore();
}

QList<QPointF> MotionChart::shownPoints(std::size_t set) const {
    return set < shown_.size() ? shown_[set] : QList<QPointF>{};
}

}  // namespace gt::boatmotion
