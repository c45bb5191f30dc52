#pragma once
// What a chart draws that Qt Charts has no item for: the value texts of bars drawn as their own
// rectangles, and a pie's hole colour and centre text. makeChart leaves them on the chart as a
// child object; ChartCanvas finds it and paints it over the chart, on screen and on a page alike.
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/charts/chart_kinds.h"

class QAbstractSeries;
class QChart;
class QPainter;
class QPieSeries;

namespace gt::charts {

class ChartDecorations : public QObject {
    Q_OBJECT
public:
    explicit ChartDecorations(QChart* chart);

    struct ValueLabel {
        QPointF value;                     // the bar's top (or bottom for a negative bar), chart values
        QPointer<QAbstractSeries> series;  // maps the value to the plot
        QString text;
        QFont font;
    };
    std::vector<ValueLabel> valueLabels;

    QPointer<QPieSeries> pie;
    QColor holeColor = Qt::transparent;
    std::optional<CentreText> centreText;

    // Paints onto a painter in the chart's scene coordinates.
    void paint(QPainter& painter, QChart& chart) const;
    // The pie's hole in scene coordinates (an empty rectangle without a pie).
    QRectF holeRect(const QChart& chart) const;
    // The pie's outer circle in scene coordinates.
    QRectF pieRect(const QChart& chart) const;

    static ChartDecorations* of(const QChart& chart);
};

// Draws the runs of `text` centred in `box`, one line per line break. A text larger than the
// box is drawn smaller, down to half its size; a line still wider than the box is cut at its
// tail with an ellipsis.
void drawCentreText(QPainter& painter, const CentreText& text, const QRectF& box);
// The lines as drawCentreText draws them in `box`.
QStringList centreTextLines(const CentreText& text, const QRectF& box);

}  // namespace gt::charts
