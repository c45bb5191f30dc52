#pragma once
// The line chart of every boat-motion screen: data sets over shared columns (a recording's
// columns are built once, motion_series.h), a left and a right y axis, vertical lines (cursors,
// marks) and an x window. replace() puts into the chart only what the window shows: the
// window's samples found by binary search, only the minimum and the maximum of each column as
// wide as the pen where samples lie denser than that, and horizontal Bézier samples between
// points that lie over 3 px apart. The picture is that of all points drawn as horizontal
// Béziers with the set's pen (a pen's width covers what lies within it), at a cost
// set by the window and the chart's width, not by the recording's length. The chart provides
// the axes; the lines are painted over its plot area.
//
// A screen sets its data sets, ranges and lines, then calls replace() once per redraw.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <map>
#include <vector>

#include "kit/boatmotion/axis_ranges.h"
#include "kit/boatmotion/motion_series.h"
#include "platform/charts/chart_render.h"

class QValueAxis;

namespace gt::boatmotion {

struct MotionDataSet {
    Column x;  // shared with other sets and with the screen's columns
    Column y;
    QString label;
    QColor color = Qt::blue;
    double width = 2.5;
    bool rightAxis = false;

    // A small set of its own points (a position line, a speed curve).
    static MotionDataSet ofPoints(const QList<QPointF>& points, QString label, QColor color,
                                  double width = 2.5, bool rightAxis = false);
};

struct VerticalLine {
    double x = 0;
    QColor color = Qt::black;
    double width = 2.5;
};

class MotionChart : public charts::ChartCanvas {
    Q_OBJECT
public:
    explicit MotionChart(QWidget* parent = nullptr);

    void setDataSets(std::vector<MotionDataSet> sets);
    const std::vector<MotionDataSet>& dataSets() const { return sets_; }
    void setVerticalLines(std::vector<VerticalLine> lines);
    const std::vector<VerticalLine>& verticalLines() const { return lines_; }

    void setXRange(double min, double max);
    void setLeftRange(AxisBounds bounds);
    void setRightRange(AxisBounds bounds);
    double xMin() const { return xMin_; }
    double xMax() const { return xMax_; }
    AxisBounds leftRange() const { return left_; }
    AxisBounds rightRange() const { return right_; }

    void setDescription(const QString& text);
    QString description() const { return description_; }

    // Puts the window's points of every set into the chart.
    void replace();

    // What replace() gave a set, in data coordinates (for tests and benchmarks).
    QList<QPointF> shownPoints(std::size_t set) const;
    QValueAxis* xAxis() const { return xAxis_; }
    QValueAxis* leftAxis() const { return leftAxis_; }
    QValueAxis* rightAxis() const { return rightAxis_; }

    // The points shown for one set in a window `columns` pixels wide (the rule of replace()).
    static QList<QPointF> windowPoints(const std::vector<double>& x, const std::vector<double>& y,
                                       bool ascending, double xMin, double xMax, double columns);

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    // The wheel belongs to the screen (it moves the cursor), never to the chart's scrolling.
    void wheelEvent(QWheelEvent* event) override;

private:
    bool ascendingColumn(const Column& x);
    void syncSeries();
    double plotColumns() const;

    std::vector<MotionDataSet> sets_;
    std::vector<VerticalLine> lines_;
    std::vector<QList<QPointF>> shown_;      // per set: the window's points, drawn by drawForeground
    std::map<const void*, bool> ascending_;  // by column, computed once
    QValueAxis* xAxis_ = nullptr;
    QValueAxis* leftAxis_ = nullptr;
    QValueAxis* rightAxis_ = nullptr;
    double xMin_ = 0;
    double xMax_ = 1;
    AxisBounds left_;
    AxisBounds right_;
    QString description_;
};

}  // namespace gt::boatmotion
