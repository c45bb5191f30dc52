/*
 * Draws the dial gauge and turns its needle. The setters store what they are given and ask for a
 * repaint, a needle turn or both. A turn runs the animation from the angle now shown to the one
 * computed from the value, maximum and covered angle, and each animation step stores the angle and
 * repaints. Painting reads the shown angle for the needle but the stored value for the large
 * number, so the two can differ during a turn. Placement converts between the host's frame and the
 * larger widget around it.
 */
#include "analyzer/gauge2_view.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "analyzer/screen/gauge_geometry.h"
#include "core/colors.h"

namespace gt::analyzer {

namespace {

// How far the dial reaches past the host's frame on each side: (260 - 200) / 2 = 30.
constexpr double overflow = (gaugeDialSize - gaugeFrameSize) / 2;

// Qt's y grows downwards, so the cosine is subtracted: 0 degrees lies straight above the centre,
// 90 to its right.
QPointF fromUp(QPointF centre, double degrees, double distance) {
    const double r = degrees * M_PI / 180;
    return {centre.x() + distance * std::sin(r), centre.y() - distance * std::cos(r)};
}

void drawCentredText(QPainter& p, QPointF centre, const QString& text, const QFont& font,
                     const QColor& colour) {
    p.setFont(font);
    p.setPen(colour);
    const QFontMetricsF m(font);
    QRectF box(0, 0, m.horizontalAdvance(text) + 4, m.height());
    box.moveCenter(centre);
    p.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

Gauge2View::Gauge2View(double coveredRadius, double maxValue, std::int64_t steperSplit, double value,
                       const QString& title, QWidget* parent)
    : QWidget(parent),
      coveredRadius_(coveredRadius),
      maxValue_(maxValue),
      steperSplit_(steperSplit),
      value_(value),
      title_(title),
      shownAngle_(needleAngleFromUp(value, maxValue, coveredRadius)) {
    setAttribute(Qt::WA_TranslucentBackground);
    // The widget reaches past its frame on each side, so clicks there must pass to what lies
    // beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(static_cast<int>(gaugeDialSize), static_cast<int>(gaugeDialSize));
    animation_.setDuration(gaugeNeedleMillis);
    animation_.setEasingCurve(QEasingCurve::Linear);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        shownAngle_ = v.toDouble();
        update();
    });
}

double Gauge2View::targetNeedleAngle() const {
    return needleAngleFromUp(value_, maxValue_, coveredRadius_);
}

// Starts from the angle on screen, not the previous target, so a change during a turn carries on
// without a jump. If the needle already stands at the new target, stopping is enough.
void Gauge2View::turnNeedle() {
    const double target = targetNeedleAngle();
    animation_.stop();
    if (target == shownAngle_) return;
    animation_.setStartValue(shownAngle_);
    animation_.setEndValue(target);
    animation_.start();
}

// Marks and numbers are placed by this angle too, so the repaint is needed even when the needle
// stays put.
void Gauge2View::setCoveredRadius(double degrees) {
    coveredRadius_ = degrees;
    update();
    turnNeedle();
}
// Only the needle depends on the maximum (the numbers come from the split step), so the
// animation's own repaints are enough.
void Gauge2View::setMaxValue(double maxValue) {
    maxValue_ = maxValue;
    turnNeedle();
}
void Gauge2View::setSteperSplit(std::int64_t step) {
    steperSplit_ = step;
    update();
}
void Gauge2View::setValue(double value) {
    value_ = value;
    update();
    turnNeedle();
}
void Gauge2View::setTitle(const QString& title) {
    title_ = title;
    update();
}

// A host frame at (10, 10) sized 200 x 200 becomes (-20, -20) sized 260 x 260 before the change to
// Qt coordinates.
void Gauge2View::placeFrame(const Frame& frame) {
    const QWidget* parent = parentWidget();
    const double parentHeight = parent ? parent->height() : frame.maxY();
    setGeometry(toQt({frame.x - overflow, frame.y - overflow, frame.w + 2 * overflow, frame.h + 2 * overflow},
                     parentHeight));
}

// Undoes placeFrame using the parent's present height, so the result shifts if the parent was
// resized since the placement.
Frame Gauge2View::hostFrame() const {
    const QWidget* parent = parentWidget();
    const Frame outer = fromQt(geometry(), parent ? parent->height() : height());
    return {outer.x + overflow, outer.y + overflow, outer.w - 2 * overflow, outer.h - 2 * overflow};
}

QSize Gauge2View::sizeHint() const {
    return {static_cast<int>(gaugeDialSize), static_cast<int>(gaugeDialSize)};
}

void Gauge2View::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(width() / 2.0, height() / 2.0);
    const double radius = gaugeDialSize / 2;

    // The dial: the circle from 143 to 395 degrees clockwise from its rightmost point, closed
    // by the chord across the bottom.
    QPainterPath dial;
    // One-degree steps stand in for the arc. Its ends lie about 78 and 75 below the centre, so the
    // closing chord is nearly level.
    for (int d = 143; d <= 395; ++d) {
        const double r = d * M_PI / 180;
        const QPointF at(c.x() + radius * std::cos(r), c.y() + radius * std::sin(r));
        if (d == 143)
            dial.moveTo(at);
        else
            dial.lineTo(at);
    }
    dial.closeSubpath();
    p.fillPath(dial, Qt::black);

    // The line covers 62.5 to 67.5 below the centre and the band 67.5 to 102.5, so they meet
    // without a gap.
    p.fillRect(QRectF(c.x() - 114, c.y() + 65 - 2.5, 228, 5), goldColor());
    p.fillRect(QRectF(c.x() - 114, c.y() + 85 - 17.5, 228, 35), darkGoldColor());

    for (int i = 0; i < gaugeMarkCount; ++i) {
        const bool longMark = isLongMark(i);
        const double w = longMark ? 5 : 3, len = longMark ? 20 : 10;
        // Each mark is drawn upright in turned coordinates, from 100 out towards the centre: long
        // ones end at 80, short ones at 90. Restoring keeps the rotations from adding up.
        p.save();
        p.translate(c);
        p.rotate(markAngleFromUp(i, coveredRadius_));
        p.fillRect(QRectF(-w / 2, -100, w, len), markColor(i));
        p.restore();
    }

    QFont numbers = font();
    numbers.setPixelSize(13);
    for (int k = 0; k < gaugeNumberCount; ++k)
        drawCentredText(p, fromUp(c, numberAngleFromUp(k, coveredRadius_), 90), numberLabel(k, steperSplit_),
                        numbers, numberColor(k));

    QFont big = font();
    big.setPixelSize(40);
    big.setBold(true);
    drawCentredText(p, QPointF(c.x(), c.y() + 40), gaugeValueText(value_), big, goldColor());
    QFont caption = font();
    caption.setPixelSize(20);
    caption.setBold(true);
    drawCentredText(p, QPointF(c.x(), c.y() + 85), title_, caption, Qt::black);

    // The needle: its 6-point base on the centre, its point 120 out.
    const double a = shownAngle_;
    const QPointF tip = fromUp(c, a, 120);
    const QPointF side1 = fromUp(c, a - 90, 3), side2 = fromUp(c, a + 90, 3);
    QPainterPath needle;
    needle.moveTo(tip);
    needle.lineTo(side1);
    needle.lineTo(side2);
    needle.closeSubpath();
    p.fillPath(needle, Qt::red);
    // The caption left a black pen set, which would otherwise outline the hub.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::red);
    p.drawEllipse(c, 10, 10);
}

}  // namespace gt::analyzer
