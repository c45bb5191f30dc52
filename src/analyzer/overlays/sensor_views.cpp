/*
 * Keeps one line series per key on a chart canvas, with read-out rows as child widgets over it,
 * and turns a picture inside a label by animation. Series and rows are made the first time a key
 * needs them and then reused, so later updates only change points, text, place and visibility.
 * Axes are not made here: they are looked up on the chart by side, and steps whose axis is absent
 * are skipped. The picture is redrawn from its original at each animation step, so repeated turns
 * do not blur it.
 */
#include "analyzer/overlays/sensor_views.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>

#include "analyzer/analyzer_state.h"
#include "core/colors.h"
#include "platform/charts/chart_kinds.h"
#include "platform/charts/chart_render.h"

namespace gt::analyzer {

SensorChartView::SensorChartView(charts::ChartCanvas* canvas) : canvas_(canvas) {}

// Bottom searches the horizontal axes, any other side the vertical ones. The result is null when
// no axis lies on that side or the one found is not a value axis, so callers test it.
QValueAxis* SensorChartView::axis(Qt::Alignment side) const {
    const auto axes = canvas_->chart()->axes(side == Qt::AlignBottom ? Qt::Horizontal : Qt::Vertical);
    for (QAbstractAxis* a : axes)
        if (a->alignment() == side) return qobject_cast<QValueAxis*>(a);
    return nullptr;
}

QLineSeries* SensorChartView::series(int k) const {
    return k >= 0 && k < sensorKeyCount ? series_[std::size_t(k)] : nullptr;
}

// Needs k within 0 to sensorKeyCount − 1, which setSeries checks first. The bottom axis is
// attached only when the series is made, so the chart's axes must exist before a key is first
// drawn.
QLineSeries* SensorChartView::seriesFor(int k, bool right) {
    QLineSeries*& s = series_[std::size_t(k)];
    QValueAxis* x = axis(Qt::AlignBottom);
    if (!s) {
        s = new QLineSeries;
        const QString key = sensorValueNames()[std::size_t(k)];
        s->setName(key);
        QPen pen(valueColor().at(key), k == 0 ? 4.0 : 2.5);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        s->setPen(pen);
        s->setPointsVisible(false);
        // The series joins the chart before its axes are attached, because attachAxis needs a
        // series that already belongs to a chart. The chart owns it from here on; series_ only
        // points to it.
        canvas_->chart()->addSeries(s);
        if (x) s->attachAxis(x);
        if (QValueAxis* y = axis(right ? Qt::AlignRight : Qt::AlignLeft)) s->attachAxis(y);
        onRight_[std::size_t(k)] = right;
        return s;
    }
    // A key can change sides between calls. The old vertical axis is detached first, otherwise the
    // line would stay bound to both scales; onRight_ remembers which one that is.
    if (onRight_[std::size_t(k)] != right) {
        if (QValueAxis* old = axis(onRight_[std::size_t(k)] ? Qt::AlignRight : Qt::AlignLeft))
            s->detachAxis(old);
        if (QValueAxis* y = axis(right ? Qt::AlignRight : Qt::AlignLeft)) s->attachAxis(y);
        onRight_[std::size_t(k)] = right;
    }
    return s;
}

// If a key comes twice in the list, the later entry's points and side win. Entries with a position
// out of range are skipped.
void SensorChartView::setSeries(const std::vector<SensorSeries>& list) {
    std::array<bool, sensorKeyCount> given{};
    for (const SensorSeries& s : list) {
        if (s.k < 0 || s.k >= sensorKeyCount) continue;
        given[std::size_t(s.k)] = true;
        QLineSeries* line = seriesFor(s.k, s.rightAxis);
        // Dense streams are nearly straight between samples: fewer steps keep a tick cheap.
        const int steps = std::clamp(int(800 / std::max<qsizetype>(1, s.points.size())), 1, 8);
        line->replace(charts::sampleHorizontalBezier(s.points, steps));
        line->setVisible(true);
    }
    // Keys left out are emptied and hidden, not deleted, so their pen and axes are ready when they
    // return.
    for (int k = 0; k < sensorKeyCount; ++k)
        if (!given[std::size_t(k)] && series_[std::size_t(k)]) {
            series_[std::size_t(k)]->clear();
            series_[std::size_t(k)]->setVisible(false);
        }
}

void SensorChartView::setXRange(double from, double to) {
    if (QValueAxis* x = axis(Qt::AlignBottom)) x->setRange(from, to);
}

void SensorChartView::setYLimits(double left, double right) {
    if (QValueAxis* a = axis(Qt::AlignLeft)) a->setRange(-left, left);
    if (QValueAxis* a = axis(Qt::AlignRight)) a->setRange(-right, right);
}

// The maximum alone gives each limit, since setYLimits makes the ranges symmetric about zero. A
// missing axis reads as 1.
std::pair<double, double> SensorChartView::yLimits() const {
    const QValueAxis* l = axis(Qt::AlignLeft);
    const QValueAxis* r = axis(Qt::AlignRight);
    return {l ? l->max() : 1.0, r ? r->max() : 1.0};
}

void SensorChartView::setYAxesShown(bool shown) {
    for (Qt::Alignment side : {Qt::AlignLeft, Qt::AlignRight})
        if (QValueAxis* a = axis(side)) a->setVisible(shown);
}

QLabel* SensorChartView::rowLabel(int k) const {
    return k > 0 && k < sensorKeyCount ? rows_[std::size_t(k)] : nullptr;
}
QWidget* SensorChartView::rowSwatch(int k) const {
    return k > 0 && k < sensorKeyCount ? swatches_[std::size_t(k)] : nullptr;
}

// Row k takes its text from index k − 1, as position 0, the cursor, has no row. A null list, or
// one too short for k, hides that row but keeps its widgets.
void SensorChartView::setRows(const std::vector<QString>* rows) {
    const int H = canvas_->height();
    for (int k = 1; k < sensorKeyCount; ++k) {
        QPointer<QLabel>& label = rows_[std::size_t(k)];
        QPointer<QWidget>& swatch = swatches_[std::size_t(k)];
        if (!rows || std::size_t(k - 1) >= rows->size()) {
            if (label) label->hide();
            if (swatch) swatch->hide();
            continue;
        }
        if (!label) {
            label = new QLabel(canvas_);
            label->setObjectName(QStringLiteral("sensorRow%1").arg(k));
            // The label lies over the chart, so mouse events pass through it to what is beneath.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            // Readable over the curves and the axis labels beneath.
            label->setAutoFillBackground(true);
            QPalette lp = label->palette();
            lp.setColor(QPalette::Window, QColor(255, 255, 255, 170));
            lp.setColor(QPalette::WindowText, Qt::black);
            label->setPalette(lp);
            swatch = new QWidget(canvas_);
            swatch->setObjectName(QStringLiteral("sensorSwatch%1").arg(k));
            swatch->setAutoFillBackground(true);
            QPalette p = swatch->palette();
            p.setColor(QPalette::Window, valueColor().at(sensorValueNames()[std::size_t(k)]));
            swatch->setPalette(p);
        }
        const QString& text = (*rows)[std::size_t(k - 1)];
        if (label->text() != text) {
            label->setText(text);
            label->adjustSize();
        }
        // Rows stack upwards from the canvas's bottom edge: at a height of 400, row 1 is at 378
        // and row 13 at 114. The height is read on each call, so after a resize the rows move at
        // the next setRows.
        label->move(34, H - 22 * k);
        swatch->setGeometry(30, H - 22 * k - 1, 4, 20);
        label->show();
        swatch->show();
    }
}

void SensorChartView::setLook(const QString& title, bool dark) {
    QChart* chart = canvas_->chart();
    if (chart->title() != title) chart->setTitle(title);
    chart->legend()->setVisible(false);
    chart->setBackgroundVisible(true);
    chart->setBackgroundBrush(dark ? QBrush(darkGrayColor()) : QBrush(Qt::white));
    const QColor text = dark ? QColor(Qt::white) : QColor(Qt::black);
    chart->setTitleBrush(text);
    for (Qt::Alignment side : {Qt::AlignBottom, Qt::AlignLeft})
        if (QValueAxis* a = axis(side)) a->setLabelsColor(text);
    chart->legend()->setLabelColor(text);
}

// As a child of the label this object is deleted with it, so label_ stays valid for as long as the
// animation can call draw.
TurnedPicture::TurnedPicture(QLabel* label, QPixmap picture)
    : QObject(label), label_(label), picture_(std::move(picture)) {
    animation_.setDuration(250);
    connect(&animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { draw(v.toDouble()); });
    draw(0);
}

// A turn begins at the angle now on screen, so a new target in mid-turn causes no jump: on the way
// from 0 to 30, a call at 20 with target 5 turns back from 20. A call for the angle already shown
// does nothing unless a turn is running, which must still be redirected.
void TurnedPicture::turnTo(double degrees) {
    target_ = degrees;
    if (degrees == shown_ && animation_.state() != QAbstractAnimation::Running) return;
    animation_.stop();
    animation_.setStartValue(shown_);
    animation_.setEndValue(degrees);
    animation_.start();
}

void TurnedPicture::draw(double degrees) {
    // Recorded even when nothing can be drawn yet, so the next turn starts from the right angle.
    shown_ = degrees;
    if (picture_.isNull() || label_->size().isEmpty()) return;
    // The picture fits the label at any angle, turned about the label's centre.
    const QSize area = label_->size();
    QPixmap canvas(area);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    // The picture keeps its proportions within 80% of the label: a 400 × 400 picture in a 200 ×
    // 100 label gets a 160 × 80 box and is drawn 80 × 80.
    const QSizeF fit = QSizeF(picture_.size()).scaled(QSizeF(area) * 0.8, Qt::KeepAspectRatio);
    // The origin moves to the label's centre before the rotation, and the picture is drawn centred
    // on that origin; in another order it would swing around a corner.
    p.translate(area.width() / 2.0, area.height() / 2.0);
    p.rotate(degrees);
    p.drawPixmap(QRectF(-fit.width() / 2, -fit.height() / 2, fit.width(), fit.height()), picture_,
                 QRectF(picture_.rect()));
    p.end();
    label_->setPixmap(canvas);
}

}  // namespace gt::analyzer
