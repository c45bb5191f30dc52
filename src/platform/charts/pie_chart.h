#pragma once
// The on-screen pie: a ChartCanvas showing a PieChartSpec that answers clicks. A click on a
// slice emits sliceSelected with the slice's index in the spec and lifts that slice; a click
// anywhere else (the hole, the legend, outside the pie) emits nothingSelected and lowers it.
#include <QVariantAnimation>

#include "platform/charts/chart_kinds.h"
#include "platform/charts/chart_render.h"

class QPieSeries;

namespace gt::charts {

class PieChartView : public ChartCanvas {
    Q_OBJECT
public:
    explicit PieChartView(QWidget* parent = nullptr);
    ~PieChartView() override;

    // Shows the spec in a new chart: no slice lifted, and the appear animation runs when on.
    void setSpec(const PieChartSpec& spec);
    const PieChartSpec& spec() const { return spec_; }

    // Lifts slice `index` (-1: none) without emitting anything.
    void setHighlighted(int index);
    int highlighted() const { return highlighted_; }

    // The slice under a point of the view, -1 where there is none.
    int sliceAt(QPointF viewPoint) const;

    // The half-second appear animation; tests switch it off for the whole program.
    static void setAnimationsEnabled(bool enabled);
    static constexpr int appearMilliseconds = 500;

signals:
    void sliceSelected(int index);
    void nothingSelected();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPieSeries* series() const;
    // A slice's label lies whole on its part of the ring, or it shows less: its value alone,
    // then smaller, down to 6 points, and nothing on a slice too thin for that. Else a label
    // wider than the ring would run white over the white hole and past the pie.
    void fitSliceLabels();

    PieChartSpec spec_;
    int highlighted_ = -1;
    QPointF pressedAt_;
    QVariantAnimation appear_;
};

}  // namespace gt::charts
