#pragma once
// One chart, three places: ChartCanvas is the on-screen view of a Qt chart, and the same view
// renders into an image (PNG) or into any painter's rectangle (a PDF page). Axis labels come from
// an AxisValueFormatter, bar labels from a ValueFormatter, and a highlighted value can carry the
// balloon marker.
#include <QChartView>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/expected.h"
#include "platform/charts/chart_formatters.h"
#include "platform/charts/chart_marker.h"

class QAbstractSeries;
class QBarSeries;
class QCategoryAxis;
class QChart;
class QPainter;
class QValueAxis;

namespace gt::charts {

// A value axis whose labels name their gridlines, whatever range it is given: as many fraction
// digits as its gridlines need ("0.36", not "0.4"), set again whenever its range or ticks change.
void labelAtGridlines(QValueAxis* axis);

// An axis labelled by the formatter at every step from min to max (both included).
QCategoryAxis* makeFormattedAxis(const AxisValueFormatter& formatter, double min, double max, double step);

class ChartCanvas : public QChartView {
    Q_OBJECT
public:
    explicit ChartCanvas(QChart* chart, QWidget* parent = nullptr);
    ~ChartCanvas() override;

    // Draws the formatter's text over every bar of the series.
    void setBarValueFormatter(QBarSeries* series, std::shared_ptr<const ValueFormatter> formatter);
    // Shows the marker at the value (chart coordinates of the series); nothing to clear it.
    void highlight(std::shared_ptr<Marker> marker, QPointF value, QAbstractSeries* series);
    void clearHighlight();

    // The chart laid out at `size` and drawn at `scale` device pixels per point over
    // `background` (transparent for a chart that lies on a page).
    QImage renderImage(QSize size, qreal scale = 2.0, const QColor& background = Qt::white);
    Expected<void, QString> writePNG(const QString& path, QSize size, qreal scale = 2.0);
    // The chart laid out at `layoutSize` and drawn scaled into `target` of the painter.
    void renderInto(QPainter& painter, const QRectF& target, QSize layoutSize);
    // A one-page PDF holding the chart, the page as large as the chart in points.
    Expected<void, QString> writePDF(const QString& path, QSize size);

    // Keeps the labels of the chart now shown readable at every height of its plot: Qt cuts
    // every label of a vertical axis to "..." once they stand closer than their font's line,
    // so such an axis shows every second (third, ...) label instead, all again when it grows.
    // Called by whoever sets a new chart.
    void keepAxisLabelsWhole();

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    // True while the view lays its chart out for a picture, which shows what the caller planned.
    bool layingOutPicture() const { return layingOutPicture_; }

private:
    void layOut(QSize size);
    void fitVerticalLabels();

    struct BarLabels {
        QPointer<QBarSeries> series;
        std::shared_ptr<const ValueFormatter> formatter;
    };
    std::vector<BarLabels> barLabels_;
    std::shared_ptr<Marker> marker_;
    QPointF markerValue_;
    QPointer<QAbstractSeries> markerSeries_;
    bool layingOutPicture_ = false;
};

}  // namespace gt::charts
