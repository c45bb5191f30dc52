/*
 * Checks the helpers that print numbers, test ranges, read the machine's model and give the
 * palette colours. The number tests walk a table of inputs and exact texts, and name the input
 * when one fails. The model test works on files it writes in a temporary folder; the others are
 * plain calls that share no state.
 */
#include "core/values.h"

#include <gtest/gtest.h>

#include "core/colors.h"
#include "temp_dir.h"

namespace {

// 0.125 is an exact half in binary, so it shows the rule: rounding to even would give 0.12, away
// from zero gives 0.13, and -0.125 mirrors it.
TEST(TwoDecimalString, RoundsHalvesAwayFromZero) {
    const std::pair<double, const char*> cases[] = {{2.5, "2.50"},  {0.125, "0.13"}, {-0.125, "-0.13"},
                                                    {0, "0.00"},    {12, "12.00"},   {-0.25, "-0.25"},
                                                    {3.499, "3.50"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(gt::twoDecimalString(value), text) << value;
}

// Plain digits keep at least one decimal. The exponent form starts between 0.0001 and 0.00001 at
// the small end and by 1e16 at the large.
TEST(ShortestDecimalString, ReadsBackTheSameNumberInPlainDigitsUnlessTinyOrHuge) {
    const std::pair<double, const char*> cases[] = {{20, "20.0"},
                                                    {12.5, "12.5"},
                                                    {0.1 + 0.2, "0.30000000000000004"},
                                                    {100000.0, "100000.0"},
                                                    {-100000.0, "-100000.0"},
                                                    {1234567.0, "1234567.0"},
                                                    {0.0001, "0.0001"},
                                                    {0.00001, "1e-05"},
                                                    {1e16, "1e+16"},
                                                    {0.0, "0.0"},
                                                    {-2.5, "-2.5"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(gt::shortestDecimalString(value), text) << value;
}

TEST(ClosedRanges, BoundsInEitherOrderBothEndsInside) {
    for (auto [a, b] : {std::pair{5.0, 1.0}, std::pair{1.0, 5.0}}) {
        EXPECT_TRUE(gt::isBetweenValues(1, a, b));
        EXPECT_TRUE(gt::isBetweenValues(3, a, b));
        EXPECT_TRUE(gt::isBetweenValues(5, a, b));
        EXPECT_FALSE(gt::isBetweenValues(0.999, a, b));
        EXPECT_FALSE(gt::isBetweenValues(5.001, a, b));
    }
    const QDateTime d(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
    // A range of a single instant still contains that instant, and one millisecond later is
    // outside.
    EXPECT_TRUE(gt::isBetweenDates(d, d, d));
    EXPECT_FALSE(gt::isBetweenDates(d.addMSecs(1), d, d));
    EXPECT_TRUE(gt::isBetweenDates(d, d.addDays(1), d.addDays(-1)));
}

class MachineModel : public gt::test::TempDirTest {};

TEST_F(MachineModel, ReadsTheProductNameOrNothing) {
    EXPECT_FALSE(gt::machineModel(qdir()));
    gt::test::writeFile(file("product_name"), "MacBookAir1,1\n");
    EXPECT_EQ(gt::machineModel(qdir()), QString("MacBookAir1,1"));
    // These two bytes are not valid UTF-8, and the result is nothing rather than a garbled name.
    gt::test::writeFile(file("product_name"), "\xff\xfe");
    EXPECT_FALSE(gt::machineModel(qdir()));
}

TEST(Palette, ComponentsOn255Scale) {
    EXPECT_DOUBLE_EQ(gt::lightGrayColor().redF(), 220 / 255.0f);
    EXPECT_EQ(gt::oliveColor().rgb(), qRgb(76, 70, 48));
    EXPECT_EQ(gt::goldColor().rgb(), qRgb(214, 194, 120));
}

}  // namespace
