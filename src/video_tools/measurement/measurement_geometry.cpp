/*
 * Holds the boat table, the calibration, distance and angle arithmetic, and the session that turns
 * mouse gestures into strokes and marks. The free functions return nothing for input they cannot
 * use, and the session's draw methods then leave the drawing and the factor as they were. A
 * calibration drag sets factor_, which later distance clicks divide by, so it outlives a change of
 * mode. Each press reduces the marks to one, and the draw methods build on that.
 */
#include "measurement_geometry.h"

#include "core/numbers.h"
#include "core/values.h"
#include "kit/drawing/drawing_geometry.h"

#include <QHash>
#include <cmath>

namespace gt::video_tools {
namespace {

struct Boat {
    const char* discipline;
    const char* label;
    double length;
};
// Labels must be unique across disciplines, since boatLengthForLabel searches by label alone and
// takes the first match. They are compared character for character, double spaces included. Rows
// of one discipline appear in the menu in this order.
constexpr Boat kBoats[] = {
    {"Sprint", "K1/C1 - 5.2m", 5.2},   {"Sprint", "K2/C2 - 6.5m", 6.5}, {"Sprint", "K4 - 11.0m", 11.0},
    {"Sprint", "C4 - 9.0m", 9.0},      {"Slalom", "K1/C1 - 3.5m", 3.5}, {"Slalom", "C2 - 4.1m", 4.1},
    {"Downriver", "K1 -  4.50m", 4.5}, {"Downriver", "C1 - 4.2m", 4.2},
};

double pointDistance(QPointF a, QPointF b) {
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

const QColor kOrange(255, 128, 0);

}  // namespace

QStringList measurementDisciplines() {
    return {QStringLiteral("Sprint"), QStringLiteral("Slalom"), QStringLiteral("Downriver"),
            QStringLiteral("Other")};
}

QStringList boatLabels(const QString& discipline) {
    QStringList labels;
    for (const Boat& boat : kBoats)
        if (discipline == QLatin1String(boat.discipline)) labels << QString::fromUtf8(boat.label);
    return labels;
}

std::optional<double> boatLengthForLabel(const QString& label) {
    for (const Boat& boat : kBoats)
        if (label == QString::fromUtf8(boat.label)) return boat.length;
    return std::nullopt;
}

std::optional<double> typedBoatLength(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const auto value = parseDecimalNumber(std::string_view(bytes.constData(), size_t(bytes.size())));
    if (!value || !(*value > 0)) return std::nullopt;
    return value;
}

QString metresText(double metres) {
    return shortestDecimalString(metres) + QStringLiteral("m");
}

// A drag of 260 points along a 5.2 m boat gives 50 points per metre.
std::optional<double> calibrationFactor(QPointF start, QPointF end, double boatLength) {
    const double d = pointDistance(start, end);
    // The negated comparisons also turn away NaN, which would pass a plain d < 1.
    if (!(d >= 1) || !std::isfinite(d) || !(boatLength > 0)) return std::nullopt;
    return d / boatLength;
}

std::optional<double> measuredMetres(QPointF start, QPointF end, double factor) {
    if (!(factor > 0) || !std::isfinite(factor)) return std::nullopt;
    const double metres = pointDistance(start, end) / factor;
    if (!std::isfinite(metres)) return std::nullopt;
    // At 30 points per metre, 100 points are 3.333 m; times 100 and rounded that is 333, so 3.33
    // is returned.
    return std::round(metres * 100) / 100;
}

std::optional<double> verticalAngleDegrees(QPointF start, QPointF end) {
    if (!(pointDistance(start, end) >= 1)) return std::nullopt;
    // The angle between the downward vertical and the line, which is acos((y1 - y2) / d).
    return analyzer::angleDegrees(start, start + QPointF(0, -1), end);
}

// With s (100, 200) and e (150, 100), dx is -50 and dy is 100: the arc runs from (100, 190) on the
// vertical to (105, 190) on the line, with its control at (110, 180). The braces follow AngleArc's
// order, which puts the control last.
AngleArc verticalAngleArc(QPointF s, QPointF e) {
    const double dx = s.x() - e.x(), dy = s.y() - e.y();
    return {{s.x(), s.y() - dy / 10}, {s.x() - dx / 10, s.y() - dy / 10}, {s.x() - dx / 5, s.y() - dy / 5}};
}

QRectF tickRect(QPointF at) {
    return {at.x() - 2.5, at.y() - 10, 5, 20};
}
QRectF labelRect(QPointF origin) {
    return {origin.x(), origin.y(), 80, 20};
}

// The factor and boat length stay, so a calibration still counts after switching to distance.
// Setting firstClick_ again makes the next press the new start.
void MeasurementSession::setMode(std::optional<MeasurementMode> mode) {
    mode_ = mode;
    strokes_.clear();
    marks_.clear();
    firstClick_ = true;
}

// In distance mode just the first press after setMode sets start_; later ones are measured from
// that same point. Calibration never clears firstClick_, so each of its presses starts a new line.
void MeasurementSession::mouseDown(QPointF point) {
    if (!mode_) return;
    if (*mode_ == MeasurementMode::angle) {
        // The point marker replaces every mark drawn before it; the lines stay until the drag.
        start_ = point;
        marks_.clear();
        marks_.append({MeasurementMark::Kind::pointMarker, point, {}});
        return;
    }
    if (firstClick_) start_ = point;
    marks_.clear();
    marks_.append({MeasurementMark::Kind::tick, point, {}});
}

void MeasurementSession::mouseDragged(QPointF point) {
    if (!mode_ || !start_) return;
    if (*mode_ == MeasurementMode::angle) {
        drawVerticalAngle(*start_, point);
    } else if (*mode_ == MeasurementMode::calibration) {
        drawCalibration(*start_, point);
    }
}

// Distance works by clicks: the first release merely ends the choice of the start, and later
// releases draw the line from it to the release point. An angle is complete from its drag alone.
void MeasurementSession::mouseUp(QPointF point) {
    if (!mode_ || *mode_ == MeasurementMode::angle) return;
    if (*mode_ == MeasurementMode::calibration) {
        marks_.append({MeasurementMark::Kind::tick, point, {}});
        return;
    }
    if (firstClick_) {
        firstClick_ = false;
        return;
    }
    if (start_) drawMeasuredDistance(*start_, point);
    marks_.append({MeasurementMark::Kind::tick, point, {}});
}

// Runs on each drag step, so the previous step's label and lines go before new ones are added. The
// mark kept is the one mouseDown placed at the start.
void MeasurementSession::keepFirstMarkOnly() {
    if (marks_.size() > 1) marks_.resize(1);
    strokes_.clear();
}

void MeasurementSession::drawCalibration(QPointF start, QPointF end) {
    // The qualifier is needed because the member calibrationFactor() hides the free function here.
    const auto factor = video_tools::calibrationFactor(start, end, boatLength_);
    if (!factor) return;
    keepFirstMarkOnly();
    strokes_.append({start, end, kOrange, 5, std::nullopt});
    marks_.append({MeasurementMark::Kind::label, (start + end) / 2, metresText(boatLength_)});
    // Set on each step of the drag, so the last usable one counts. A boat length changed
    // afterwards takes effect at the next calibration drag.
    factor_ = *factor;
    calibrated_ = true;
}

void MeasurementSession::drawVerticalAngle(QPointF start, QPointF end) {
    const auto degrees = verticalAngleDegrees(start, end);
    if (!degrees) return;
    keepFirstMarkOnly();
    strokes_.append({start, end, Qt::red, 5, std::nullopt});
    // The reference line runs vertically from the start to the height of the end, so it points up
    // when the drag does.
    strokes_.append({start, {start.x(), end.y()}, kOrange, 3, std::nullopt});
    const AngleArc arc = verticalAngleArc(start, end);
    strokes_.append({arc.from, arc.to, Qt::blue, 3, arc.control});
    marks_.append({MeasurementMark::Kind::label, start, analyzer::angleText(*degrees)});
}

void MeasurementSession::drawMeasuredDistance(QPointF start, QPointF end) {
    const auto metres = measuredMetres(start, end, factor_);
    if (!metres) return;
    // Marks are left alone: the tick of this press is already there, and mouseUp adds the one at
    // the release after the label.
    strokes_.clear();
    strokes_.append({start, end, kOrange, 5, std::nullopt});
    // Before a calibration the factor is 1 point per metre: the length is the picture's, in
    // points, and says so instead of passing for metres.
    const QString text =
        calibrated_ ? metresText(*metres) : shortestDecimalString(*metres) + QStringLiteral(" px");
    marks_.append({MeasurementMark::Kind::label, (start + end) / 2, text});
}

}  // namespace gt::video_tools
