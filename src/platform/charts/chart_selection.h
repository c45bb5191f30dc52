#pragma once
// Clicks on line and bar charts: a click near an entry selects that entry, a click elsewhere
// clears the selection. A Bézier line answers with its own entries, never with the points
// sampled to draw the curve. The pies have their own view (PieChartView).
#include <QPointF>
#include <functional>
#include <optional>

#include "platform/charts/chart_kinds.h"
#include "platform/charts/chart_render.h"

namespace gt::charts {

struct SelectedEntry {
    int dataSet = -1;
    int entry = -1;
    QPointF value;  // the entry as the spec holds it
};

// The entry of a line spec nearest to `viewPoint` within `tolerance` pixels, mapped through
// `toView` (chart value of data set n to view position).
std::optional<SelectedEntry> nearestLineEntry(
    const LineChartSpec& spec, QPointF viewPoint, double tolerance,
    const std::function<QPointF(int dataSet, QPointF value)>& toView);
// The bar of a bar spec under a chart value, its width taken from the spec.
std::optional<SelectedEntry> barAt(const BarChartSpec& spec, QPointF chartValue);

class SelectableChartView : public ChartCanvas {
    Q_OBJECT
public:
    explicit SelectableChartView(QWidget* parent = nullptr);
    ~SelectableChartView() override;

    // Shows the spec in a new chart (the old one is deleted); nothing selected.
    void setSpec(const LineChartSpec& spec);
    void setSpec(const BarChartSpec& spec);
    // What the view shows now.
    const std::optional<LineChartSpec>& lineSpec() const { return line_; }
    const std::optional<BarChartSpec>& barSpec() const { return bar_; }
    // What a click at a point of the view would select.
    std::optional<SelectedEntry> entryAt(QPointF viewPoint) const;

    static constexpr double clickTolerance = 12;  // pixels

signals:
    void valueSelected(const gt::charts::SelectedEntry& entry);
    void nothingSelected();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void replaceChart(QChart* chart);

    std::optional<LineChartSpec> line_;
    std::optional<BarChartSpec> bar_;
    QPointF pressedAt_;
};

}  // namespace gt::charts
