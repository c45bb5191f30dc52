// Clicks on line and bar charts answer with the spec's own entries.
#include "platform/charts/chart_selection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gt::charts {
namespace {

TEST(ChartSelectionTest, NearestLineEntryIsAnOriginalPoint) {
    LineChartSpec spec;
    LineDataSet a;
    a.points = {{1, 10}, {2, 20}, {3, 15}};
    // Smoothing bends the drawn line, but the hit must still be one of the given points.
    a.horizontalBezier = true;
    LineDataSet b;
    b.points = {{1, 30}};
    spec.dataSets = {a, b};
    // Positions equal values here: the click at (2.5, 19) is about 1.12 from (2, 20), within the
    // reach of 2, and about 4 from (3, 15).
    auto identity = [](int, QPointF v) { return v; };
    auto hit = nearestLineEntry(spec, {2.5, 19}, 2, identity);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->dataSet, 0);
    EXPECT_EQ(hit->entry, 1);
    EXPECT_EQ(hit->value, QPointF(2, 20));
    hit = nearestLineEntry(spec, {1, 29}, 2, identity);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->dataSet, 1);
    EXPECT_FALSE(nearestLineEntry(spec, {1.5, 25}, 2, identity));  // between points, on the curve: nothing
}

TEST(ChartSelectionTest, BarUnderAValue) {
    BarChartSpec spec;
    spec.barWidth = 0.8;
    BarDataSet s;
    // Bars are 0.8 wide, so the first spans -0.4 to 0.4 and x = 0.5 falls in the gap. The second
    // hangs from 0 down to -2, and the NaN bar can never be hit.
    s.bars = {{0, 5}, {1, -2}, {2, std::nan("")}};
    // The empty first set checks that the answer counts all sets.
    spec.dataSets = {BarDataSet{}, s};
    struct Case {
        QPointF at;
        int entry;
    } cases[] = {{{0.3, 4}, 0}, {{0.3, 6}, -1}, {{1.1, -1}, 1}, {{1.1, 1}, -1}, {{0.5, 1}, -1}, {{2, 0}, -1}};
    for (const Case& c : cases) {
        auto hit = barAt(spec, c.at);
        EXPECT_EQ(hit ? hit->entry : -1, c.entry) << c.at.x() << "," << c.at.y();
        if (hit) {
            EXPECT_EQ(hit->dataSet, 1);
        }
    }
}

}  // namespace
}  // namespace gt::charts
