#include "platform/charts/pie_chart.h"

#include <QChart>
#include <QMouseEvent>
#include <QPieSeries>
#include <QPieSlice>
#include <atomic>
#include <cmath>
#include <numbers>

#include "platform/charts/chart_decorations.h"

namespace gt::charts {
namespace {

std::atomic<bool> animationsEnabled{true};

}  // namespace

void PieChartView::setAnimationsEnabled(bool enabled) {
    animationsEnabled = enabled;
}

PieChartView::PieChartView(QWidget* parent) : ChartCanvas(new QChart, parent) {
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("background: transparent"));
    viewport()->setAutoFillBackground(false);
    appear_.setStartValue(0.0);
    appear_.setEndValue(360.0);
    appear_.setDuration(appearMilliseconds);
    appear_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&appear_, &QVariantAnimation::valueChanged, this, [this](const QVariant& angle) {
        if (QPieSeries* s = series()) s->setPieEndAngle(angle.toDouble());
    });
}

PieChartView::~PieChartView() = default;

QPieSeries* PieChartView::series() const {
    QChart* c = chart();
    return c ? qobject_cast<QPieSeries*>(c->series().value(0)) : nullptr;
}

void PieChartView::setSpec(const PieChartSpec& spec) {
    appear_.stop();
    spec_ = spec;
    highlighted_ = -1;
    QChart* old = chart();
    setChart(makeChart(spec_));
    delete old;
    if (animationsEnabled && series()) {
        series()->setPieEndAngle(0);
        appear_.start();
    }
    viewport()->update();
}

void PieChartView::setHighlighted(int index) {
    QPieSeries* s = series();
    if (!s) return;
    if (index < 0 || index >= s->count()) index = -1;
    highlighted_ = index;
    const QList<QPieSlice*> slices = s->slices();
    for (qsizetype i = 0; i < slices.size(); ++i) {
        slices[i]->setExplodeDistanceFactor(0.07);
        slices[i]->setExploded(i == index);
    }
    viewport()->update();
}

int PieChartView::sliceAt(QPointF viewPoint) const {
    QPieSeries* s = series();
    QChart* c = chart();
    if (!s || !c) return -1;
    const ChartDecorations* d = ChartDecorations::of(*c);
    if (!d) return -1;
    const QRectF outer = d->pieRect(*c);
    const QRectF hole = d->holeRect(*c);
    const QPointF p = mapToScene(viewPoint.toPoint());
    const QPointF centre = outer.center();
    const double dx = p.x() - centre.x();
    const double dy = p.y() - centre.y();
    const double r = std::hypot(dx, dy);
    if (r > outer.width() / 2 || r < hole.width() / 2) return -1;
    // Qt's pie angles: degrees clockwise from twelve o'clock.
    double angle = std::atan2(dx, -dy) * 180 / std::numbers::pi;
    if (angle < 0) angle += 360;
    const QList<QPieSlice*> slices = s->slices();
    for (qsizetype i = 0; i < slices.size(); ++i) {
        const double start = slices[i]->startAngle();
        const double span = slices[i]->angleSpan();
        if (span > 0 && angle >= start && angle < start + span) return static_cast<int>(i);
    }
    return -1;
}

void PieChartView::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->position();
    ChartCanvas::mousePressEvent(event);
}

void PieChartView::mouseReleaseEvent(QMouseEvent* event) {
    ChartCanvas::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // A drag is no click.
    if ((event->position() - pressedAt_).manhattanLength() > 6) return;
    const int index = sliceAt(event->position());
    setHighlighted(index);
    if (index >= 0)
        emit sliceSelected(index);
    else
        emit nothingSelected();
}

}  // namespace gt::charts
