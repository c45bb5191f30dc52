#pragma once
// What the measurement tool computes and draws, in the overlay's own coordinates: origin at the
// lower-left corner, y upwards. The screen converts its mouse points once and paints the
// strokes and marks kept here. A number that could not be right (a zero-length calibration or
// angle) is never produced: such a drag changes nothing.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

namespace gt::video_tools {

// The boat table: disciplines in menu order, each one's boat labels, and a label's length.
QStringList measurementDisciplines();
// The labels of a discipline; empty for "Other" and for any title not in the table.
QStringList boatLabels(const QString& discipline);
// The length a label stands for, whatever discipline it was picked under; none for an unknown one.
std::optional<double> boatLengthForLabel(const QString& label);
// A typed boat length: the whole text as a finite decimal number above 0, else none.
std::optional<double> typedBoatLength(const QString& text);

// "5.2m", "1.23m": the shortest decimal form with a fraction digit, then the unit.
QString metresText(double metres);

// Overlay points per metre for a calibration drag; none for a drag under one point.
std::optional<double> calibrationFactor(QPointF start, QPointF end, double boatLength);
// The distance in metres, rounded to hundredths; none when the factor is not finite above 0.
std::optional<double> measuredMetres(QPointF start, QPointF end, double factor);
// The angle of start → end from the downward vertical, in degrees by the run analysis's rule
// (0 straight down, 90 level, 180 straight up); none for a drag under one point.
std::optional<double> verticalAngleDegrees(QPointF start, QPointF end);

// The arc of the angle read-out: a cubic from `from` to `to` with both control points at
// `control`, a tenth and a fifth of the way along the reference and measured lines.
struct AngleArc {
    QPointF from, to, control;
};
AngleArc verticalAngleArc(QPointF start, QPointF end);

// A tick around a point (5 × 20) and a label's area with its lower-left corner at a point.
QRectF tickRect(QPointF at);
QRectF labelRect(QPointF origin);

// Where the calibration panel rests, and how far each calibration choice moves it left.
constexpr double kCalibrationPanelX = 865;
constexpr double kCalibrationPanelStep = 150;
// How far key O shifts the overlay to the left.
constexpr double kOverlayShift = 100;

enum class MeasurementMode { angle = 0, distance = 1, calibration = 2 };

// One line of the drawing: a segment, or a cubic when `arc` is set.
struct MeasurementStroke {
    QPointF from, to;
    QColor color;
    double width = 0;
    std::optional<QPointF> control;  // cubic with both control points here
};
// One mark: a tick, a label, or the run analysis's point marker.
struct MeasurementMark {
    enum class Kind { tick, label, pointMarker } kind = Kind::tick;
    QPointF at;  // tick centre, label's lower-left corner, marker point
    QString text;
};

// The gestures of the three modes and what they leave drawn. Strokes and marks are two lists
// because the drawing removes them separately: a calibration or angle keeps only the first mark
// (the start tick or marker), a distance replaces the strokes and keeps the ticks.
class MeasurementSession {
public:
    // None: no segment chosen, gestures draw nothing.
    void setMode(std::optional<MeasurementMode> mode);
    std::optional<MeasurementMode> mode() const { return mode_; }

    void mouseDown(QPointF point);
    void mouseDragged(QPointF point);
    void mouseUp(QPointF point);

    void setBoatLength(double metres) { boatLength_ = metres; }
    double boatLength() const { return boatLength_; }
    double calibrationFactor() const { return factor_; }
    bool firstClick() const { return firstClick_; }

    const QList<MeasurementStroke>& strokes() const { return strokes_; }
    const QList<MeasurementMark>& marks() const { return marks_; }

private:
    void drawCalibration(QPointF start, QPointF end);
    void drawVerticalAngle(QPointF start, QPointF end);
    void drawMeasuredDistance(QPointF start, QPointF end);
    void keepFirstMarkOnly();

    std::optional<MeasurementMode> mode_;
    std::optional<QPointF> start_;
    double factor_ = 1.0;
    bool calibrated_ = false;  // a calibration drag has set factor_
    double boatLength_ = 5.2;
    bool firstClick_ = true;
    QList<MeasurementStroke> strokes_;
    QList<MeasurementMark> marks_;
};

}  // namespace gt::video_tools
