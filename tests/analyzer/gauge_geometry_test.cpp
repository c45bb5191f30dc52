// The dial gauge's scale and needle.
#include <gtest/gtest.h>

#include <limits>

#include "analyzer/screen/gauge_geometry.h"

using namespace gt::analyzer;

// The angle is counted from straight up and grows linearly: value / 200 * 220 - 110. So 300 gives
// 330 - 110 = 220, which also shows that values outside the scale are not clamped.
TEST(GaugeNeedle, ValueToAngle) {
    struct Case {
        double value, angle;
    } cases[] = {{0, -110}, {100, 0}, {200, 110}, {300, 220}, {-100, -220}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(needleAngleFromUp(c.value, 200, 220), c.angle) << c.value;
}

// A maximum of zero, infinity or NaN, like a NaN value, must still yield a finite angle, -110,
// half the sweep left of up.
TEST(GaugeNeedle, NoScaleOrNoValuePointsAtTheFirstMark) {
    const double inf = std::numeric_limits<double>::infinity(),
                 nan = std::numeric_limits<double>::quiet_NaN();
    for (double max : {0.0, inf, -inf, nan}) EXPECT_DOUBLE_EQ(needleAngleFromUp(50, max, 220), -110) << max;
    EXPECT_DOUBLE_EQ(needleAngleFromUp(nan, 200, 220), -110);
}

TEST(GaugeScale, MarksAndNumbers) {
    EXPECT_DOUBLE_EQ(markAngleFromUp(0, 220), -110);
    EXPECT_DOUBLE_EQ(markAngleFromUp(10, 220), 0);
    EXPECT_DOUBLE_EQ(markAngleFromUp(20, 220), 110);
    // Marks lie 11 degrees apart and numbers 22, so 5 * 22 - 110 = 0.
    EXPECT_DOUBLE_EQ(numberAngleFromUp(5, 220), 0);  // number 5 over mark 10
    EXPECT_TRUE(isLongMark(0));
    EXPECT_FALSE(isLongMark(1));
    EXPECT_EQ(markColor(0), QColor(0, 255, 0));
    EXPECT_EQ(markColor(20), QColor(255, 0, 0));
    const QColor half = markColor(10);
    EXPECT_NEAR(half.redF(), 0.5, 0.01);
    EXPECT_NEAR(half.greenF(), 0.5, 0.01);
    EXPECT_EQ(numberColor(10), QColor(255, 0, 0));
    QStringList labels;
    // Each label is its index times the step, hence 10 * 23 = 230 at the end.
    for (int k = 0; k < gaugeNumberCount; ++k) labels << numberLabel(k, 23);
    EXPECT_EQ(labels.join(' '), "0 23 46 69 92 115 138 161 184 207 230");
    EXPECT_EQ(numberLabel(7, 0), "0");
    EXPECT_EQ(numberLabel(2, -5), "-10");
}

TEST(GaugeValue, WholeNumber) {
    // Rounded to the nearest whole, not cut.
    EXPECT_EQ(gaugeValueText(24.4), "24");
    EXPECT_EQ(gaugeValueText(24.6), "25");
    EXPECT_EQ(gaugeValueText(0), "0");
}
