#pragma once
// The views the season planning screen is made of: the model of one week table, the painter
// of the upright week labels, and the load chart that outlines the selected week's bar.
#include <QAbstractTableModel>
#include <QIcon>
#include <QStyledItemDelegate>
#include <vector>

class QChart;

#include "planning/season_view.h"
#include "platform/charts/chart_selection.h"

namespace gt {
class planningVC;
}

namespace gt::planning_ui {

inline constexpr int weekColumnWidth = 26;
inline constexpr int titleColumnWidth = 110;  // the titles left of the tables; the cycle rows start here

// Identifier of a column: "idenM<n>", and "extraID" after the weeks of the upper table.
inline constexpr int columnIdentifierRole = Qt::UserRole + 1;
// The "x" button's tag of a test cell: row * 100 + week number; 0 for none.
inline constexpr int testTagRole = Qt::UserRole + 2;

QColor toColor(const planning::Rgba& colour);
// The save status's dot: green when saved, amber when not.
QIcon saveStatusIcon(bool saved);

class WeekTableModel final : public QAbstractTableModel {
public:
    WeekTableModel(planningVC* screen, planning::WeekTable table, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    planning::WeekTable table() const { return table_; }
    // Every cell asks again.
    void reload();

private:
    struct Cell {
        QString text;
        QVariant background;
        QVariant foreground;
        int testTag = 0;
    };
    const Cell* cellAt(const QModelIndex& index) const;

    planningVC* screen_;
    planning::WeekTable table_;
    // The cells as of the last reload: a paint asks each cell for many roles.
    mutable std::vector<Cell> cells_;
    mutable bool stale_ = true;
};

// A week cell: its background and its text, centred; nothing else (a season change repaints
// every cell of the five tables).
class WeekCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// Draws a week label turned by -90 degrees so its text runs upwards, on its own background.
class WeekLabelDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The room the turned text of a cell drawn in `cell` has: its width runs along the cell's
    // height, its height across the cell's width.
    static QSize textRoom(const QRect& cell);
};

// The chart's plot area under the tables' week columns (the chart view starts where the tables'
// titles do).
void alignPlotWithWeekColumns(QChart* chart, int height);

// Moves the bars of a chart made by makeChart or makeCombinedChart from one bar set (its
// series from `firstSeries` on, one per bar) to new heights and colours, when the chart has
// exactly that many bars at the same places: a season change then costs no new chart. False
// when the chart has another shape; the caller builds a new one.
bool moveBarsInPlace(QChart* chart, int firstSeries, const QList<QPointF>& bars, const QList<QColor>& colours,
                     double barWidth);

// The load chart; the bar of the selected week is outlined. A new season's bars move in place.
class LoadChartView final : public charts::SelectableChartView {
public:
    using charts::SelectableChartView::SelectableChartView;
    void showBars(const charts::BarChartSpec& spec);
    void setOutlinedBar(std::optional<QPointF> bar);  // x and height of the bar, none for no outline

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<charts::BarChartSpec> spec_;  // what the bars show now, for clicks
    std::optional<QPointF> outlined_;
    QPointF pressedAt_;
};

}  // namespace gt::planning_ui
