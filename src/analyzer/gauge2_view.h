#pragma once
// The circular dial gauge: a black dial with 21 marks and 11 numbers from green to red, a red
// needle at the value, the value as a large number and the caption on a dark-gold band. The
// host places its 200 x 200 frame; the dial is 260 across about the frame's centre, so the
// widget is 260 x 260 (Qt clips a widget to its rectangle). Only the needle moves smoothly.
#include <QString>
#include <QVariantAnimation>
#include <QWidget>
#include <cstdint>

#include "analyzer/screen/pane_layout.h"

namespace gt::analyzer {

class Gauge2View : public QWidget {
    Q_OBJECT
public:
    Gauge2View(double coveredRadius, double maxValue, std::int64_t steperSplit, double value,
               const QString& title, QWidget* parent = nullptr);

    double coveredRadius() const { return coveredRadius_; }
    double maxValue() const { return maxValue_; }
    std::int64_t steperSplit() const { return steperSplit_; }
    double value() const { return value_; }
    const QString& title() const { return title_; }

    void setCoveredRadius(double degrees);
    void setMaxValue(double maxValue);
    void setSteperSplit(std::int64_t step);
    void setValue(double value);
    void setTitle(const QString& title);

    // The needle's direction as drawn now, in degrees clockwise from up (moving while it turns).
    double shownNeedleAngle() const { return shownAngle_; }
    bool isNeedleTurning() const { return animation_.state() == QAbstractAnimation::Running; }
    double targetNeedleAngle() const;
    QVariantAnimation& needleAnimation() { return animation_; }

    // The host's 200 x 200 frame (bottom-left coordinates of the parent) and back.
    void placeFrame(const Frame& frame);
    Frame hostFrame() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void turnNeedle();

    double coveredRadius_;
    double maxValue_;
    std::int64_t steperSplit_;
    double value_;
    QString title_;
    double shownAngle_;
    QVariantAnimation animation_;
};

}  // namespace gt::analyzer
