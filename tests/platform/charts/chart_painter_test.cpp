// The report pages' charts are drawn by the painter installed at start; a chart asked for with no
// painter installed stops the program with a message instead of leaving a blank space on a page.
#include "platform/charts/chart_painter.h"

#include <gtest/gtest.h>

namespace {

using namespace gt::charts;

TEST(ChartPainterDeathTest, AChartWithNoPainterInstalledStopsTheProgramWithAMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    BarChartSpec bars;
    bars.dataSets.push_back({});
    bars.dataSets[0].bars = {{0, 4}, {1, 8}};
    EXPECT_DEATH(
        {
            setChartPainter(nullptr);
            paintChart(bars, QSize(200, 100), 2.0, Qt::transparent);
        },
        "no chart painter installed");
}

}  // namespace
