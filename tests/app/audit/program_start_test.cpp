// What the program's start sets up besides the screens (this binary's main registers them as the
// program's does): the painter the report pages draw their charts with.
#include <gtest/gtest.h>

#include "reports/report_charts.h"

namespace {

TEST(ProgramStart, InstallsThePainterOfTheReportPagesCharts) {
    const QColor bar(124, 24, 238);
    gt::charts::BarChartSpec spec;
    spec.dataSets.push_back({});
    spec.dataSets[0].bars = {{0, 4}, {1, 8}};
    spec.dataSets[0].colors = {bar};
    const QImage picture = gt::reports::chartImage(spec, QSizeF(200, 100));
    ASSERT_EQ(picture.size(), QSize(400, 200));
    int barPixels = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) barPixels += picture.pixelColor(x, y).rgb() == bar.rgb();
    EXPECT_GT(barPixels, 1000);
}

}  // namespace
