// The combined chart: every setting of a spec reaches the QChart (sides, ranges, hidden axes,
// legend, background), and bars and lines read against their own sides meet where their values
// say. Also the legend switch of the line chart.
#include "platform/charts/combined_chart.h"

#include <gtest/gtest.h>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <functional>
#include <memory>

#include "platform/charts/chart_render.h"

namespace {

using namespace gt::charts;

QCategoryAxis* axisNamed(QChart& chart, const char* name) {
    for (QAbstractAxis* axis : chart.axes())
        if (axis->objectName() == QLatin1String(name)) return qobject_cast<QCategoryAxis*>(axis);
    return nullptr;
}

// The value axis a series is read against.
QString sideOf(QAbstractSeries* series) {
    for (QAbstractAxis* axis : series->attachedAxes())
        if (axis->orientation() == Qt::Vertical) return axis->objectName();
    return {};
}

QList<QAreaSeries*> barsOf(QChart& chart) {
    QList<QAreaSeries*> out;
    for (QAbstractSeries* s : chart.series())
        if (auto* a = qobject_cast<QAreaSeries*>(s)) out << a;
    return out;
}

QLineSeries* lineNamed(QChart& chart, const QString& name) {
    for (QAbstractSeries* s : chart.series())
        if (auto* l = qobject_cast<QLineSeries*>(s); l && l->name() == name) return l;
    return nullptr;
}

// Weekly load bars coloured by event, and a heart line over them.
CombinedChartSpec seasonHeart() {
    CombinedChartSpec spec;
    CombinedBarSet bars;
    bars.label = "Bar Data";
    bars.bars = {{1, 60}, {2, 85}, {3, 100}};
    bars.colors = {QColor(173, 216, 230), QColor(253, 145, 145), QColor(173, 216, 230)};
    bars.drawValues = false;
    bars.width = 0.9;
    spec.barSets.push_back(bars);
    LineDataSet target;
    target.label = "Target";
    target.color = Qt::red;
    target.rightAxis = true;
    LineDataSet resting;
    resting.label = "Resting";
    resting.points = {{1.0 / 7, 52}, {2.0 / 7, 50}, {1, 49}};
    resting.color = QColor(255, 149, 0);
    resting.width = 2;
    resting.rightAxis = true;
    spec.lineSets = {target, resting};
    spec.leftAxis.minimum = 30;
    spec.leftAxis.maximum = 110;
    spec.rightAxis.minimum = 40;
    spec.rightAxis.maximum = 85;
    spec.xAxis.enabled = false;
    spec.background = Qt::white;
    return spec;
}

// The planning export: the line against the left axis, grey bars against the right.
CombinedChartSpec planningExport() {
    CombinedChartSpec spec;
    CombinedBarSet bars;
    bars.label = "Bar Data";
    for (int week = 1; week <= 47; ++week) bars.bars.append(QPointF(week, 40 + week));
    bars.colors = {QColor(192, 192, 192)};
    bars.drawValues = false;
    bars.width = 0.9;
    bars.rightAxis = true;
    spec.barSets.push_back(bars);
    LineDataSet hrv;
    hrv.label = "Resting";
    hrv.points = {{1, 60}, {2, 72}, {3, 66}};
    hrv.color = QColor(70, 109, 255);
    hrv.width = 3;
    spec.lineSets.push_back(hrv);
    spec.xAxis.minimum = 0.5;
    spec.xAxis.maximum = 47.5;
    spec.xAxis.enabled = false;
    spec.rightAxis.minimum = 30;
    spec.rightAxis.maximum = 110;
    spec.leftAxis.maximum = 110;
    spec.background = Qt::white;
    return spec;
}

struct SpecCase {
    const char* name;
    std::function<CombinedChartSpec()> make;
    std::function<void(QChart&)> check;
};

const SpecCase specCases[] = {
    {"heart data: bars left 30-110, heart line right 40-85", seasonHeart,
     [](QChart& c) {
         EXPECT_DOUBLE_EQ(axisNamed(c, "leftAxis")->min(), 30);
         EXPECT_DOUBLE_EQ(axisNamed(c, "leftAxis")->max(), 110);
         EXPECT_DOUBLE_EQ(axisNamed(c, "rightAxis")->min(), 40);
         EXPECT_DOUBLE_EQ(axisNamed(c, "rightAxis")->max(), 85);
         const QList<QAreaSeries*> bars = barsOf(c);
         ASSERT_EQ(bars.size(), 3);
         for (QAreaSeries* b : bars) EXPECT_EQ(sideOf(b), "leftAxis");
         EXPECT_EQ(bars[1]->color(), QColor(253, 145, 145));
         EXPECT_DOUBLE_EQ(bars[0]->upperSeries()->at(0).x(), 1 - 0.45);
         EXPECT_DOUBLE_EQ(bars[0]->upperSeries()->at(1).x(), 1 + 0.45);
         ASSERT_TRUE(lineNamed(c, "Resting"));
         EXPECT_EQ(sideOf(lineNamed(c, "Resting")), "rightAxis");
         EXPECT_EQ(sideOf(lineNamed(c, "Target")), "rightAxis");
         EXPECT_EQ(lineNamed(c, "Resting")->pen().color(), QColor(255, 149, 0));
         EXPECT_FALSE(axisNamed(c, "xAxis")->isVisible());
         EXPECT_TRUE(axisNamed(c, "leftAxis")->isVisible());
         EXPECT_FALSE(c.legend()->isVisible());
         EXPECT_TRUE(c.isBackgroundVisible());
         EXPECT_EQ(c.backgroundBrush().color(), QColor(Qt::white));
         // The lines lie over the bars.
         EXPECT_GT(c.series().indexOf(lineNamed(c, "Resting")), c.series().indexOf(bars.back()));
     }},
    {"planning export: bars right 30-110, line left up to 110, x 0.5-47.5", planningExport,
     [](QChart& c) {
         for (QAreaSeries* b : barsOf(c)) EXPECT_EQ(sideOf(b), "rightAxis");
         EXPECT_EQ(barsOf(c).size(), 47);
         EXPECT_EQ(sideOf(lineNamed(c, "Resting")), "leftAxis");
         EXPECT_DOUBLE_EQ(axisNamed(c, "rightAxis")->min(), 30);
         EXPECT_DOUBLE_EQ(axisNamed(c, "rightAxis")->max(), 110);
         EXPECT_DOUBLE_EQ(axisNamed(c, "leftAxis")->max(), 110);
         EXPECT_DOUBLE_EQ(axisNamed(c, "leftAxis")->min(), 60 - 1.2);  // a tenth of the line's span below it
         EXPECT_DOUBLE_EQ(axisNamed(c, "xAxis")->min(), 0.5);
         EXPECT_DOUBLE_EQ(axisNamed(c, "xAxis")->max(), 47.5);
         EXPECT_EQ(lineNamed(c, "Resting")->pen().widthF(), 3);
     }},
    {"hidden value axes keep their ranges",
     [] {
         CombinedChartSpec spec = seasonHeart();
         spec.leftAxis.enabled = false;
         spec.rightAxis.enabled = false;
         return spec;
     },
     [](QChart& c) {
         EXPECT_FALSE(axisNamed(c, "leftAxis")->isVisible());
         EXPECT_FALSE(axisNamed(c, "rightAxis")->isVisible());
         EXPECT_DOUBLE_EQ(axisNamed(c, "rightAxis")->max(), 85);
     }},
    {"bars alone: the unused side reads like the bars' side, from 0",
     [] {
         CombinedChartSpec spec;
         CombinedBarSet bars;
         bars.bars = {{0, 90}, {1, 95}};
         spec.barSets.push_back(bars);
         return spec;
     },
     [](QChart& c) {
         EXPECT_DOUBLE_EQ(axisNamed(c, "leftAxis")->min(), 0);
         EXPECT_DOUBLE_EQ(axisNamed(c, "rightAxis")->min(), 0);
         EXPECT_DOUBLE_EQ(axisNamed(c, "leftAxis")->max(), axisNamed(c, "rightAxis")->max());
         EXPECT_FALSE(c.isBackgroundVisible());
     }},
};

class CombinedSpecToChart : public ::testing::TestWithParam<SpecCase> {};

TEST_P(CombinedSpecToChart, SettingReachesTheChart) {
    std::unique_ptr<QChart> chart(makeCombinedChart(GetParam().make()));
    GetParam().check(*chart);
}

void PrintTo(const SpecCase& c, std::ostream* out) {
    *out << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, CombinedSpecToChart, ::testing::ValuesIn(specCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Markers take their visibility once the chart is laid out.
QStringList shownLegend(QChart* chart) {
    ChartCanvas canvas(chart);
    canvas.renderImage({400, 300});
    QStringList shown;
    if (chart->legend()->isVisible())
        for (QLegendMarker* m : chart->legend()->markers())
            if (m->isVisible()) shown << m->label();
    return shown;
}

TEST(CombinedChartLegend, OneEntryPerDataSetWhenOn) {
    EXPECT_TRUE(shownLegend(makeCombinedChart(seasonHeart())).isEmpty());
    CombinedChartSpec spec = seasonHeart();
    spec.legend = true;
    EXPECT_EQ(shownLegend(makeCombinedChart(spec)), (QStringList{"Bar Data", "Target", "Resting"}));
}

TEST(LineChartLegend, OffUnlessAskedForThenOneEntryPerSet) {
    LineChartSpec spec;
    LineDataSet a, b;
    a.label = "Clean rate";
    a.points = {{0, 80}, {1, 85}};
    b.label = "Touch rate";
    b.points = {{0, 10}, {1, 12}};
    spec.dataSets = {a, b};
    EXPECT_TRUE(shownLegend(makeChart(spec)).isEmpty());  // earlier charts stay as they were
    spec.legend = true;
    EXPECT_EQ(shownLegend(makeChart(spec)), (QStringList{"Clean rate", "Touch rate"}));
}

// A fixed value axis stays fixed whatever the data: a load of 120 % reaches the top of 30-110.
TEST(ValueAxisMaximum, HoldsInTheBarChartToo) {
    BarChartSpec spec;
    spec.dataSets.push_back({{{1, 20}, {2, 120}}, "Bar Data", {}, false, nullptr, std::nullopt});
    spec.leftAxis.minimum = 30;
    spec.leftAxis.maximum = 110;
    std::unique_ptr<QChart> chart(makeChart(spec));
    EXPECT_DOUBLE_EQ(axisNamed(*chart, "leftAxis")->min(), 30);
    EXPECT_DOUBLE_EQ(axisNamed(*chart, "leftAxis")->max(), 110);
}

// A bar of 50 on a left axis of 0 to 100 and a line point of 100 on a right axis of 0 to 200
// stand at one height on the drawn chart.
TEST(CombinedChartPicture, BarAndLineOnTheirOwnSidesMeetAtOneHeight) {
    CombinedChartSpec spec;
    CombinedBarSet bar;
    bar.bars = {{1, 50}};
    bar.colors = {QColor(0, 160, 0)};
    bar.drawValues = false;
    bar.width = 0.5;
    spec.barSets.push_back(bar);
    LineDataSet line;
    line.points = {{1.5, 100}, {3, 100}};  // beside the bar, not over it
    line.color = QColor(200, 0, 0);
    line.width = 2;
    line.rightAxis = true;
    spec.lineSets.push_back(line);
    spec.xAxis.minimum = 0;
    spec.xAxis.maximum = 3;
    spec.leftAxis.minimum = 0;
    spec.leftAxis.maximum = 100;
    spec.rightAxis.minimum = 0;
    spec.rightAxis.maximum = 200;
    QChart* chart = makeCombinedChart(spec);
    ChartCanvas canvas(chart);
    const QImage image = canvas.renderImage({300, 200}, 2.0, Qt::transparent);

    // Where the bar's top and the line lie in the picture (device pixels, two per point).
    const QPointF barTop = chart->mapToPosition({1, 50}, barsOf(*chart).front()) + chart->scenePos();
    const int barColumn = int(barTop.x() * 2);
    const int lineColumn =
        int((chart->mapToPosition({2.5, 100}, chart->series().back()) + chart->scenePos()).x() * 2);
    int barEdge = -1, lineRow = -1;
    for (int y = 0; y < image.height() && barEdge < 0; ++y)
        if (image.pixelColor(barColumn, y).rgb() == QColor(0, 160, 0).rgb()) barEdge = y;
    for (int y = 0; y < image.height() && lineRow < 0; ++y) {
        const QColor c = image.pixelColor(lineColumn, y);
        if (c.alpha() > 200 && c.red() > 150 && c.green() < 60) lineRow = y;
    }
    ASSERT_GE(barEdge, 0);
    ASSERT_GE(lineRow, 0);
    // The line is 2 points (4 pixels) thick, centred on its value; the bar's edge is one
    // antialiased row.
    EXPECT_NEAR(lineRow + 2, barEdge, 1);
    EXPECT_NEAR(barEdge, barTop.y() * 2, 1);
    // Half-way up both axes: the middle of the plot.
    const QRectF plot = chart->plotArea();
    EXPECT_NEAR(chart->mapToPosition({1, 50}, barsOf(*chart).front()).y(), plot.center().y(), 0.5);
}

}  // namespace
