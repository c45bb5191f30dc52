/*
 * Builds value axes whose labels match their gridlines, and a view that draws more over its chart:
 * texts above bars, decorations and one marker. When the plot area changes, fitVerticalLabels
 * thins the labels of vertical category axes to the height there is. The setters store state and
 * ask for a repaint; drawForeground reads that state at each paint. Series are held in QPointers,
 * so the texts and the marker of a deleted series are skipped. A flag set in layOut stops the
 * thinning while a picture is laid out.
 */
#include "platform/charts/chart_render.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "platform/charts/chart_decorations.h"

namespace gt::charts {

namespace {

// Where the axis draws its gridlines for its range and tick settings.
std::vector<double> gridlinesOf(const QValueAxis& axis) {
    std::vector<double> values;
    const double min = axis.min(), max = axis.max();
    if (!std::isfinite(min) || !std::isfinite(max) || max < min) return values;
    // Dynamic ticks stand at whole steps from the anchor, which may lie outside the range. With
    // anchor 0, step 0.25 and min 0.3 the quotient 1.2 is rounded up to 2, so the first gridline
    // is 0.5. The 1e-9 keeps a gridline that binary noise puts just beyond either end.
    if (axis.tickType() == QValueAxis::TicksDynamic && axis.tickInterval() > 0) {
        const double step = axis.tickInterval();
        const double anchor = axis.tickAnchor();
        for (double v = anchor + std::ceil((min - anchor) / step - 1e-9) * step; v <= max + step * 1e-9;
             v += step)
            if (values.size() < 1000) values.push_back(v);
        return values;
    }
    // Fixed ticks divide the range evenly, both ends included: 0 to 1 with five ticks gives 0,
    // 0.25, 0.5, 0.75 and 1. The minimum of two keeps the divisor count - 1 above zero.
    const int count = std::max(2, axis.tickCount());
    for (int i = 0; i < count; ++i) values.push_back(min + (max - min) * i / (count - 1));
    return values;
}

}  // namespace

void labelAtGridlines(QValueAxis* axis) {
    if (!axis) return;
    const auto apply = [axis] {
        // The inner %1 takes the digit count, so gridlines that need two decimals give the format
        // "%.2f". A range without usable gridlines gives "%.0f".
        axis->setLabelFormat(QStringLiteral("%.%1f").arg(gridlineDecimals(gridlinesOf(*axis))));
    };
    apply();
    // The axis is also the context object of these connections, so they end with it and the lambda
    // never runs on a deleted axis.
    QObject::connect(axis, &QValueAxis::rangeChanged, axis, apply);
    QObject::connect(axis, &QValueAxis::tickCountChanged, axis, apply);
    QObject::connect(axis, &QValueAxis::tickIntervalChanged, axis, apply);
    QObject::connect(axis, &QValueAxis::tickAnchorChanged, axis, apply);
    QObject::connect(axis, &QValueAxis::tickTypeChanged, axis, apply);
}

QCategoryAxis* makeFormattedAxis(const AxisValueFormatter& formatter, double min, double max, double step) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(min, max);
    axis->setStartValue(min);
    if (step > 0 && std::isfinite(min) && std::isfinite(max)) {
        // The 1e-9 saves the last label from binary noise: 0 to 0.3 in steps of 0.1 divides to
        // just under 3, which floor alone would turn into 2.
        const int count = static_cast<int>(std::floor((max - min) / step + 1e-9));
        std::vector<double> values;
        for (int i = 0; i <= count; ++i) values.push_back(min + i * step);
        // One digit count for the whole axis, so that neighbouring labels are given the same
        // precision.
        const int digits = gridlineDecimals(values);
        for (double value : values) {
            // Category labels must be unique; a repeated text gets an invisible suffix.
            QString label = formatter.stringForGridline(value, digits);
            while (axis->categoriesLabels().contains(label)) label += QChar(0x200B);
            axis->append(label, value);
        }
    }
    return axis;
}

ChartCanvas::ChartCanvas(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
    setRenderHint(QPainter::Antialiasing);
    keepAxisLabelsWhole();
}

void ChartCanvas::keepAxisLabelsWhole() {
    if (QChart* c = chart()) {
        // The connection belongs to the chart shown now, hence the new call after each change of
        // chart. UniqueConnection keeps a repeated call for the same chart from running the slot
        // twice.
        connect(c, &QChart::plotAreaChanged, this, &ChartCanvas::fitVerticalLabels, Qt::UniqueConnection);
        fitVerticalLabels();
    }
}

void ChartCanvas::fitVerticalLabels() {
    static const char* const allLabels = "gtAllLabels";
    static const char* const allValues = "gtAllValues";
    QChart* c = chart();
    // A picture of the chart shows the labels its caller planned.
    if (!c || layingOutPicture_) return;
    const double height = c->plotArea().height();
    if (height <= 0) return;
    for (QAbstractAxis* a : c->axes(Qt::Vertical)) {
        auto* axis = qobject_cast<QCategoryAxis*>(a);
        if (!axis || !axis->truncateLabels()) continue;
        // The first pass saves the full set of labels and positions on the axis itself. Later
        // passes must start from that copy, because the axis may by then hold only a part of them
        // and could not grow back.
        if (!axis->property(allLabels).isValid()) {
            QVariantList values;
            for (const QString& label : axis->categoriesLabels()) values << axis->endValue(label);
            axis->setProperty(allLabels, axis->categoriesLabels());
            axis->setProperty(allValues, values);
        }
        const QStringList labels = axis->property(allLabels).toStringList();
        const QVariantList values = axis->property(allValues).toList();
        if (labels.size() < 2 || values.size() != labels.size()) continue;
        // Qt gives each label the plot's height shared among the labels, less a padding above
        // and below.
        const double line = QFontMetricsF(axis->labelsFont()).height() + 10;
        // Number of labels left when every n-th is kept, rounded up because the first one stays.
        // With 11 labels, a height of 200 and a line of 24, all 11 would get 200 / 12 = 16.7 each;
        // every second leaves 6 with 200 / 7 = 28.6, which fits. The search stops at two labels
        // even if those are too tight.
        auto shown = [&](int every) { return int((labels.size() + every - 1) / every); };
        int every = 1;
        while (shown(every) > 2 && height / (shown(every) + 1) < line) ++every;
        // An equal count means the same selection, since the search takes the smallest stride that
        // fits. Leaving here also keeps a plot area change caused by new labels from rebuilding
        // them again and again.
        if (axis->count() == shown(every)) continue;
        for (const QString& label : axis->categoriesLabels()) axis->remove(label);
        for (qsizetype i = 0; i < labels.size(); i += every) axis->append(labels[i], values[i].toDouble());
    }
}

ChartCanvas::~ChartCanvas() = default;

void ChartCanvas::setBarValueFormatter(QBarSeries* series, std::shared_ptr<const ValueFormatter> formatter) {
    barLabels_.push_back({series, std::move(formatter)});
    viewport()->update();
}

void ChartCanvas::highlight(std::shared_ptr<Marker> marker, QPointF value, QAbstractSeries* series) {
    marker_ = std::move(marker);
    markerValue_ = value;
    markerSeries_ = series;
    // The marker's content is set once, here; painting only positions and draws it.
    if (marker_) marker_->refreshContent(value.y());
    viewport()->update();
}

void ChartCanvas::clearHighlight() {
    marker_.reset();
    viewport()->update();
}

void ChartCanvas::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    QChart* c = chart();
    if (!c) return;
    // mapToPosition answers in the chart's coordinates while the foreground is painted in scene
    // coordinates, so the chart's position is added to each point.
    const QPointF chartOrigin = c->scenePos();
    for (const BarLabels& labels : barLabels_) {
        if (!labels.series || !labels.formatter) continue;
        const QList<QBarSet*> sets = labels.series->barSets();
        const double width = labels.series->barWidth();
        painter->save();
        if (!sets.isEmpty()) painter->setFont(sets.front()->labelFont());
        // Above the bar, in the chart's text colour (a bar set's own label colour is meant for
        // text inside the bar).
        painter->setPen(c->titleBrush().color());
        for (int s = 0; s < sets.size(); ++s) {
            QBarSet* set = sets[s];
            for (int i = 0; i < set->count(); ++i) {
                // Bars of one category share its width side by side, centred on the index. For
                // category 3, width 0.8 and two sets, the centres are 2.8 and 3.2.
                const double x = i - width / 2 + (s + 0.5) * width / sets.size();
                const QPointF top = c->mapToPosition(QPointF(x, set->at(i)), labels.series) + chartOrigin;
                const QString text = labels.formatter->stringForValue(set->at(i), s);
                // The box ends 2 units above the bar's top and is 120 wide, so the text is centred
                // on the bar however narrow the bar is.
                const QRectF box(top.x() - 60, top.y() - 18, 120, 16);
                painter->drawText(box, Qt::AlignHCenter | Qt::AlignBottom, text);
            }
        }
        painter->restore();
    }
    // Painted after the bar texts and before the marker, so the marker lies on top.
    if (const ChartDecorations* decorations = ChartDecorations::of(*c)) decorations->paint(*painter, *c);
    if (marker_ && markerSeries_)
        marker_->draw(*painter, c->mapToPosition(markerValue_, markerSeries_) + chartOrigin);
}

void ChartCanvas::layOut(QSize size) {
    resize(size);
    // A hidden view gets its size only when drawn; lay the chart out now so the first picture
    // is already complete.
    layingOutPicture_ = true;
    // Sent directly rather than left to the widget system, because a hidden widget's own resize
    // event is held back until it is shown.
    QResizeEvent event(size, size);
    QCoreApplication::sendEvent(this, &event);
    if (chart() && chart()->layout()) chart()->layout()->activate();
    layingOutPicture_ = false;
}

}  // namespace gt::charts
