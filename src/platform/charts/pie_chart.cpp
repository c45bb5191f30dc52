/*
 * Shows a pie or ring chart whose slices can be clicked. setSpec swaps in a new chart, fits its
 * labels and starts the sweep; each later change of the plot area fits the labels again. A press
 * stores its position, and the release turns a short movement into a slice index through sliceAt,
 * lifts that slice and emits a signal. Label fitting and hit testing share one geometry: radii
 * from the ChartDecorations rectangles, angles from the slices.
 */
#include "platform/charts/pie_chart.h"

#include <QChart>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPieSeries>
#include <QPieSlice>
#include <atomic>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/charts/chart_decorations.h"

namespace gt::charts {
namespace {

// Shared by all views and read when setSpec runs, so a change leaves a sweep already running
// alone.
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
    // Looks the series up at each tick, because setSpec replaces the chart while this connection
    // stays.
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
    // A sweep still running would go on changing the end angle of the new chart's series.
    appear_.stop();
    spec_ = spec;
    highlighted_ = -1;
    QChart* old = chart();
    setChart(makeChart(spec_));
    // The view gives up the previous chart when it gets a new one, so it is deleted here, after
    // the swap. Its connection to fitSliceLabels goes with it.
    delete old;
    connect(chart(), &QChart::plotAreaChanged, this, &PieChartView::fitSliceLabels);
    // Must come before the end angle drops to 0: the fit reads the slices' angles, and these are
    // the full ones only until then.
    fitSliceLabels();
    if (animationsEnabled && series()) {
        series()->setPieEndAngle(0);
        appear_.start();
    }
    viewport()->update();
}

namespace {

// Whether the rectangle lies inside the ring between the radii and, for a slice short of the
// whole circle, between its angles (Qt's degrees, clockwise from twelve o'clock).
bool onRing(const QRectF& r, QPointF centre, double inner, double outer, double start, double span) {
    for (const QPointF corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        const double dx = corner.x() - centre.x();
        const double dy = corner.y() - centre.y();
        const double distance = std::hypot(dx, dy);
        if (distance < inner - 1 || distance > outer + 1) return false;
        if (span >= 359.9) continue;
        // Measured from the slice's start, so a slice may be tested without regard to where it
        // lies. With a start of 300, a corner at 10 degrees gives -290, then 70, which is inside a
        // span of 90.
        double angle = std::atan2(dx, -dy) * 180 / std::numbers::pi - start;
        while (angle < 0) angle += 360;
        if (angle > span) return false;
    }
    return true;
}

}  // namespace

void PieChartView::fitSliceLabels() {
    QPieSeries* s = series();
    QChart* c = chart();
    if (!s || !c || layingOutPicture()) return;
    const ChartDecorations* d = ChartDecorations::of(*c);
    if (!d) return;
    const QRectF pie = d->pieRect(*c);
    const QRectF hole = d->holeRect(*c);
    if (pie.width() <= 0) return;
    const QPointF centre = pie.center();
    const double outer = pie.width() / 2;
    const double inner = hole.isValid() ? hole.width() / 2 : 0;
    // With radii 60 and 100 the label centres at 80; without a hole and with radius 100, at 50.
    const double middle = inner > 0 ? inner + (outer - inner) / 2 : outer / 2;  // where Qt centres it
    for (QPieSlice* slice : s->slices()) {
        // The label as the chart was made, kept for every later size.
        if (!slice->property("gtLabel").isValid()) {
            // Read on the first fit alone, since this method later overwrites label, font and
            // visibility. A label hidden at that time is kept as empty text, so its slice is
            // skipped from then on.
            slice->setProperty("gtLabel", slice->isLabelVisible() ? slice->label() : QString());
            slice->setProperty("gtLabelFont", slice->labelFont());
        }
        const QStringList lines = slice->property("gtLabel").toString().split(QStringLiteral("<br>"));
        if (lines.join(QString()).isEmpty()) continue;
        const QFont made = slice->property("gtLabelFont").value<QFont>();
        const double mid = (slice->startAngle() + slice->angleSpan() / 2) * std::numbers::pi / 180;
        // Scene y grows downwards, hence the minus: a slice from 0 to 90 degrees has its middle at
        // 45, up and to the right of the centre.
        const QPointF at = centre + QPointF(std::sin(mid), -std::cos(mid)) * middle;
        bool shown = false;
        std::vector<QFont> fonts{made};
        // A label made at 8 points is tried at 8, 7.5, 7, 6.5 and 6. A font sized in pixels
        // reports -1 here and is tried just as made.
        for (double size = made.pointSizeF() - 0.5; size >= 6; size -= 0.5) {
            fonts.push_back(made);
            fonts.back().setPointSizeF(size);
        }
        // The whole label is tried at every size before its first line alone starts again at the
        // largest, so text shrinks before it is dropped.
        for (const QStringList& variant : {lines, lines.mid(0, 1)}) {
            for (const QFont& font : fonts) {
                const QFontMetricsF fm(font);
                double width = 0;
                for (const QString& line : variant) width = std::max(width, fm.horizontalAdvance(line));
                QRectF box(0, 0, width, fm.lineSpacing() * double(variant.size()));
                box.moveCenter(at);
                if (!onRing(box, centre, inner, outer, slice->startAngle(), slice->angleSpan())) continue;
                slice->setLabel(variant.join(QStringLiteral("<br>")));
                slice->setLabelFont(font);
                shown = true;
                break;
            }
            if (shown) break;
        }
        slice->setLabelVisible(shown);
    }
}

void PieChartView::setHighlighted(int index) {
    QPieSeries* s = series();
    if (!s) return;
    // An index outside the series counts as none, which lowers every slice.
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
    // Without a hole its width is 0, so the second test lets the centre through.
    if (r > outer.width() / 2 || r < hole.width() / 2) return -1;
    // Qt's pie angles: degrees clockwise from twelve o'clock.
    double angle = std::atan2(dx, -dy) * 180 / std::numbers::pi;
    if (angle < 0) angle += 360;
    const QList<QPieSlice*> slices = s->slices();
    for (qsizetype i = 0; i < slices.size(); ++i) {
        const double start = slices[i]->startAngle();
        const double span = slices[i]->angleSpan();
        // The end is exclusive: at exactly 90 degrees, slices 0 to 90 and 90 to 180 give the
        // second. Slices without a span cannot be hit.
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
    // Done before the signals, so their receivers already see the new highlighted().
    setHighlighted(index);
    if (index >= 0)
        emit sliceSelected(index);
    else
        emit nothingSelected();
}

}  // namespace gt::charts
