/*
 * Draws the ground, grid and overlays for shown_, the region on screen, while region_ holds the
 * one asked for. An animation blends shown_ from animationStart_ towards region_. Wheel and drag
 * start from shown_, stop the animation and write both regions, so the two agree again. A change
 * to overlays, renderer or region ends in update(), and painting reads the state afresh.
 */
#include "platform/map/track_map_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace gt::map {

namespace {

// A round step of the grid: 1, 2 or 5 times a power of ten metres, about `target` long.
double roundMeters(double target) {
    if (!(target > 0) || !std::isfinite(target)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(target)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * power >= target) return f * power;
    // Reached only if rounding in log10 or pow leaves even ten times the power short of the
    // target.
    return 10 * power;
}

}  // namespace

QString scaleText(double m) {
    // 'g' with few digits wrote a whole-world scale as "5e+03 km".
    if (m >= 1000) return QString::number(m / 1000, 'g', 12) + QStringLiteral(" km");
    return QString::number(m, 'g', 12) + QStringLiteral(" m");
}

// hasRegion_ stays false here, so a caller can tell this default view from a region set through
// setRegion.
TrackMapView::TrackMapView(QWidget* parent) : QWidget(parent), renderer_(trackOverlayRenderer) {
    // Before any region is set the whole world shows.
    shown_ = region_ = {{0, 0}, 170, 360};
    animation_.setDuration(250);
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    // Connected after the start and end values are set, so setting them can't move the shown
    // region. Both ends of the blend are read at each step: halfway from longitude 10 to 20 the
    // centre is at 15.
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        const double t = v.toDouble();
        auto mix = [t](double a, double b) { return a + (b - a) * t; };
        shown_ = {{mix(animationStart_.center.latitude, region_.center.latitude),
                   mix(animationStart_.center.longitude, region_.center.longitude)},
                  mix(animationStart_.latitudeDelta, region_.latitudeDelta),
                  mix(animationStart_.longitudeDelta, region_.longitudeDelta)};
        update();
    });
    // At t = 1 the blend can miss the target by a rounding error; this sets shown_ to exactly
    // region_. Stopping the animation midway doesn't emit finished, so an interrupted move doesn't
    // jump to its end.
    connect(&animation_, &QVariantAnimation::finished, this, [this] { showRegion(region_); });
}

// An empty function restores the shared rule, so renderer_ can be called without a check; calling
// an empty std::function throws.
void TrackMapView::setRendererForOverlay(RendererFor renderer) {
    renderer_ = renderer ? std::move(renderer) : RendererFor(trackOverlayRenderer);
    update();
}

OverlayRenderer TrackMapView::rendererFor(const MapOverlay& overlay) const {
    return renderer_(overlay);
}

void TrackMapView::addOverlay(MapOverlay overlay) {
    overlays_.push_back(std::move(overlay));
    update();
}

// An index past the end is ignored. Overlays behind the removed one move down by one, so indices
// held by a caller shift.
void TrackMapView::removeOverlay(std::size_t index) {
    if (index >= overlays_.size()) return;
    overlays_.erase(overlays_.begin() + static_cast<std::ptrdiff_t>(index));
    update();
}

void TrackMapView::removeLastOverlay() {
    if (!overlays_.empty()) removeOverlay(overlays_.size() - 1);
}

void TrackMapView::removeAllOverlays() {
    overlays_.clear();
    update();
}

void TrackMapView::setRegion(const CoordinateRegion& region, bool animated) {
    animation_.stop();
    // Starts from what is on screen, so a new region set during an animation continues without a
    // jump. This and region_ must be set before start(), since the animation's handler reads both.
    animationStart_ = shown_;
    region_ = region;
    hasRegion_ = true;
    // A hidden view takes the new region at once.
    if (animated && isVisible()) {
        animation_.start();
        return;
    }
    showRegion(region);
}

// Leaves region_ alone; callers set it first.
void TrackMapView::showRegion(const CoordinateRegion& region) {
    shown_ = region;
    update();
}

void TrackMapView::paintGrid(QPainter& p, const MapProjection& proj) const {
    const double ppm = proj.pointsPerMeter();
    // Rounding up makes the real spacing 60 to 150 points.
    const double step = roundMeters(60 / ppm);  // a line about every 60 points
    const double stepPts = step * ppm;
    // The loops below advance by stepPts, so a zero or tiny step would hang or flood the painting.
    if (!(stepPts > 4) || !std::isfinite(stepPts)) return;
    // Grid lines through the centre's metres, so they stay put while the track moves.
    const QPointF c(width() / 2.0, height() / 2.0);
    p.setPen(QPen(QColor(208, 214, 200), 1));
    // The remainder puts one line on the centre: at width 370 and 60 points a step, 185 leaves 5,
    // giving lines at 5, 65, 125, 185 and on.
    for (double x = std::fmod(c.x(), stepPts); x < width(); x += stepPts)
        p.drawLine(QPointF(x, 0), QPointF(x, height()));
    for (double y = std::fmod(c.y(), stepPts); y < height(); y += stepPts)
        p.drawLine(QPointF(0, y), QPointF(width(), y));
    // The scale bar in the lower-left corner.
    const QPointF a(10, height() - 12), b(10 + stepPts, height() - 12);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.drawLine(a, b);
    p.drawLine(a, a - QPointF(0, 5));
    p.drawLine(b, b - QPointF(0, 5));
    p.setPen(QColor(60, 60, 60));
    p.drawText(QPointF(14 + stepPts, height() - 9), scaleText(step));
}

void TrackMapView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(238, 241, 232));
    // One projection for the whole paint keeps grid, scale bar and overlays at the same scale.
    const MapProjection proj = projection();
    paintGrid(p, proj);
    for (const MapOverlay& o : overlays_) {
        const OverlayRenderer r = renderer_(o);
        if (!r.strokeColor.isValid() && !r.fillColor.isValid()) continue;
        QPainterPath path;
        if (o.kind == MapOverlay::Kind::circle && !o.coordinates.empty()) {
            // At least a few points across, so the position shows at any zoom.
            const double radius = std::max(3.0, o.radiusMeters * proj.pointsPerMeter());
            path.addEllipse(proj.toView(o.coordinates.front()), radius, radius);
        } else if (o.coordinates.size() >= 2) {
            path.moveTo(proj.toView(o.coordinates.front()));
            for (std::size_t k = 1; k < o.coordinates.size(); ++k) path.lineTo(proj.toView(o.coordinates[k]));
        } else {
            continue;
        }
        QPen pen(r.strokeColor.isValid() ? r.strokeColor : Qt::transparent, std::max(0.0, r.lineWidth));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        // Qt draws a pen of width 0 as a one-pixel line, so a zero width has to choose NoPen to
        // draw none.
        p.setPen(r.strokeColor.isValid() && r.lineWidth > 0 ? pen : Qt::NoPen);
        p.setBrush(r.fillColor.isValid() ? QBrush(r.fillColor) : Qt::NoBrush);
        p.drawPath(path);
    }
}

void TrackMapView::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 for one notch of a common wheel; finer devices give fractions.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) {
        // Left to the parent, such as a purely horizontal scroll.
        event->ignore();
        return;
    }
    // Zoom about the pointer: the coordinate under it stays under it.
    const MapProjection before = projection();
    const QPointF at = event->position();
    const GeoCoordinate under = before.toCoordinate(at);
    // One notch forward shrinks the spans to 0.8, two to 0.64, and one back widens them to 1.25.
    const double factor = std::pow(0.8, steps);
    CoordinateRegion r = shown_;
    r.latitudeDelta = std::clamp(r.latitudeDelta * factor, 1e-6, 170.0);
    r.longitudeDelta = std::clamp(r.longitudeDelta * factor, 1e-6, 360.0);
    const MapProjection after(r, size());
    const GeoCoordinate moved = after.toCoordinate(at);
    // Shifts the centre by what the zoom moved under the pointer. With 10 degrees over 320 points,
    // a pointer 80 points above the centre is 2.5 degrees north of it; after one notch it would be
    // 2.0, so the centre goes 0.5 north.
    r.center.latitude += under.latitude - moved.latitude;
    r.center.longitude += under.longitude - moved.longitude;
    // A running animation would overwrite shown_ at its next step.
    animation_.stop();
    region_ = r;
    showRegion(r);
    event->accept();
}

void TrackMapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    dragFrom_ = event->position();
    event->accept();
}

void TrackMapView::mouseMoveEvent(QMouseEvent* event) {
    // Without a left press before it, the move isn't a drag.
    if (!dragFrom_) return QWidget::mouseMoveEvent(event);
    const MapProjection proj = projection();
    const GeoCoordinate a = proj.toCoordinate(*dragFrom_), b = proj.toCoordinate(event->position());
    CoordinateRegion r = shown_;
    // The centre moves against the pointer, so the ground follows the hand: dragging right goes
    // west.
    r.center.latitude -= b.latitude - a.latitude;
    r.center.longitude -= b.longitude - a.longitude;
    // Each move is measured from the last one, because the projection changes with the centre.
    dragFrom_ = event->position();
    animation_.stop();
    region_ = r;
    showRegion(r);
    event->accept();
}

void TrackMapView::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing whichever button ends the drag.
    dragFrom_.reset();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace gt::map
