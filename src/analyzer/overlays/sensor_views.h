#pragma once
// The screen's half of the sensor displays: one sensor chart (a line series per key on the two
// value axes, the read-out rows as child labels) and a picture turned about its centre.
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>
#include <array>
#include <optional>
#include <vector>

#include "analyzer/overlays/sensor_readout.h"

class QLineSeries;
class QValueAxis;

namespace gt::charts {
class ChartCanvas;
}

namespace gt::analyzer {

class SensorChartView {
public:
    explicit SensorChartView(charts::ChartCanvas* canvas);

    // Each key's series replaced by its points (each series sampled as a level-ended Bézier);
    // keys not given are emptied.
    void setSeries(const std::vector<SensorSeries>& series);
    void setXRange(double from, double to);
    void setYLimits(double left, double right);
    std::pair<double, double> yLimits() const;
    void setYAxesShown(bool shown);
    // The rows of positions 1 to 13 at (34, H − 22k) with their colour swatches; none hides them.
    void setRows(const std::vector<QString>* rows);
    void setLook(const QString& title, bool dark);

    QLabel* rowLabel(int k) const;
    QWidget* rowSwatch(int k) const;
    QLineSeries* series(int k) const;
    QValueAxis* axis(Qt::Alignment side) const;

private:
    QLineSeries* seriesFor(int k, bool right);
    charts::ChartCanvas* canvas_;
    std::array<QLineSeries*, sensorKeyCount> series_{};
    std::array<bool, sensorKeyCount> onRight_{};
    std::array<QPointer<QLabel>, sensorKeyCount> rows_{};
    std::array<QPointer<QWidget>, sensorKeyCount> swatches_{};
};

// A picture label whose picture turns about its centre to an angle, over 0.25 s; a positive
// angle turns clockwise.
class TurnedPicture : public QObject {
    Q_OBJECT
public:
    TurnedPicture(QLabel* label, QPixmap picture);
    void turnTo(double degrees);
    double shownAngle() const { return shown_; }
    double targetAngle() const { return target_; }

private:
    void draw(double degrees);
    QLabel* label_;
    QPixmap picture_;
    double shown_ = 0;
    double target_ = 0;
    QVariantAnimation animation_;
};

}  // namespace gt::analyzer
