#pragma once
// Two small views a layout may name: a red panel with one centred value label, and an empty
// graph area. Nothing updates them after their set-up.
#include <QWidget>

class QLabel;

namespace gt {

class GaugeViewo : public QWidget {
    Q_OBJECT
public:
    // The label takes the middle third of the width, 50 high, its top edge on the centre line
    // (in upward coordinates: (w/3, h/2 - 50, w/3, 50)); it keeps that frame when resized.
    explicit GaugeViewo(const QSize& size, QWidget* parent = nullptr);
    QLabel* txt() const { return txt_; }
    // The label's frame in upward coordinates (origin at the lower left).
    QRectF labelFrame() const;

private:
    QLabel* txt_ = nullptr;
};

class GraphView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

}  // namespace gt
