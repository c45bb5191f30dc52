#include <gtest/gtest.h>
#include <QChart>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "kit/boatmotion/motion_chart.h"

namespace {

using gt::boatmotion::MotionChart;
using gt::boatmotion::MotionDataSet;

std::shared_ptr<const std::vector<double>> column(std::vector<double> v) {
    return std::make_shared<const std::vector<double>>(std::move(v));
}

TEST(MotionChartPoints, DenseSamplesKeepEveryColumnsExtremes) {
    // One hour at 100 Hz, a spike in the middle of the window.
    const std::size_t n = 360000;
    std::vector<double> x(n), y(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = i * 0.01;
        y[i] = std::sin(i * 0.05);
    }
    y[180500] = 7;
    y[180501] = -6;
    const auto points = MotionChart::windowPoints(x, y, true, 1800, 1820, 100);
    EXPECT_LE(points.size(), 2 * 101 + 2);
    const auto [lo, hi] = std::minmax_element(
        points.begin(), points.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    EXPECT_EQ(hi->y(), 7);
    EXPECT_EQ(lo->y(), -6);
    // One sample beyond each edge, and x never runs back.
    EXPECT_LT(points.front().x(), 1800);
    EXPECT_GT(points.back().x(), 1820);
    EXPECT_TRUE(std::is_sorted(points.begin(), points.end(),
                               [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
}

TEST(MotionChartPoints, SparsePointsAreJoinedByHorizontalBeziers) {
    const std::vector<double> x{0, 10, 20};
    const std::vector<double> y{0, 10, 0};
    const auto points = MotionChart::windowPoints(x, y, true, 0, 20, 200);  // 10 px per unit
    // Every given point is among the result; the curve between leaves and reaches them level.
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(points.contains(QPointF(x[k], y[k]))) << k;
    EXPECT_GT(points.size(), 3);
    for (const QPointF& p : points) EXPECT_TRUE(p.y() >= 0 && p.y() <= 10);
    // Points within 3 px of each other are drawn as they are.
    const auto close = MotionChart::windowPoints({0, 0.1, 0.2}, {1, 2, 3}, true, 0, 20, 200);
    EXPECT_EQ(close.size(), 3);
}

TEST(MotionChartPoints, OutOfOrderTimesAreScannedAndShownAsTheyAre) {
    const auto points = MotionChart::windowPoints({0, 2, 1, 3, 50}, {1, 2, 3, 4, 5}, false, 0, 3, 3);
    ASSERT_EQ(points.size(), 4);
    EXPECT_EQ(points[2], QPointF(1, 3));
    EXPECT_TRUE(MotionChart::windowPoints({}, {}, true, 0, 1, 100).isEmpty());
    EXPECT_TRUE(MotionChart::windowPoints({5}, {1}, false, 0, 1, 100).isEmpty());
}

TEST(MotionChart, ReplacePutsOnlyTheWindowIntoTheChart) {
    const std::size_t n = 60000;
    std::vector<double> t(n), v(n);
    for (std::size_t i = 0; i < n; ++i) {
        t[i] = i * 0.01;
        v[i] = double(i % 100);
    }
    auto times = column(t);
    MotionChart chart;
    chart.resize(800, 300);
    chart.setDataSets({{times, column(v), "z acce", Qt::green, 2.5, false},
                       {times, column(v), "roll", Qt::red, 2.5, true},
                       MotionDataSet::ofPoints({{5, 0}, {5.0001, 4}}, "video", Qt::black)});
    chart.setVerticalLines({{12, Qt::black, 4}});
    chart.setXRange(10, 14);
    chart.setLeftRange({-1, 110});
    chart.setRightRange({-2, 200});
    chart.replace();

    for (std::size_t s = 0; s < 2; ++s) {
        const auto shown = chart.shownPoints(s);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_GE(shown.front().x(), 9.98);
        EXPECT_LE(shown.back().x(), 14.02);
        EXPECT_LE(shown.size(), 402 + 2);
    }
    // The position line lies before the window: at most its last point, for a line running in.
    EXPECT_LE(chart.shownPoints(2).size(), 1);
    EXPECT_EQ(chart.xAxis()->min(), 10);
    EXPECT_EQ(chart.leftAxis()->max(), 110);
    EXPECT_EQ(chart.rightAxis()->max(), 200);

    // The lines are painted in their colours over the plot: green on the left axis (values
    // 0 to 99 of 110), red on the right one (0 to 99 of 200), the black cursor at x 12, half way.
    const QImage drawn = chart.renderImage(QSize(800, 300), 1.0);
    const QRectF plot = chart.chart()->plotArea();
    auto columnHas = [&](double x, QColor c) {
        for (int y = int(plot.top()); y < int(plot.bottom()); ++y) {
            const QColor p = drawn.pixelColor(int(x), y);
            if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 &&
                std::abs(p.blue() - c.blue()) < 40)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(columnHas(plot.center().x(), Qt::black));
    EXPECT_TRUE(columnHas(plot.left() + plot.width() * 0.3, QColor(0, 255, 0)));
    EXPECT_TRUE(columnHas(plot.left() + plot.width() * 0.3, QColor(255, 0, 0)));

    // Fewer sets later: only those are drawn.
    chart.setDataSets({{times, column(v), "z acce", Qt::green, 2.5, false}});
    chart.setVerticalLines({});
    chart.replace();
    EXPECT_TRUE(chart.shownPoints(1).isEmpty());
    EXPECT_FALSE(chart.shownPoints(0).isEmpty());

    const QImage picture = chart.renderImage(QSize(400, 200), 1.0);
    EXPECT_EQ(picture.size(), QSize(400, 200));
}

}  // namespace
