/*
 * Checks the two text-to-number parsers, which refuse a text unless all of it is one number in
 * range, and the rounding to two decimals.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(Numbers, WholeNumbersTakeTheWholeText) {
    EXPECT_EQ(gt::parseWholeNumber("23"), 23);
    EXPECT_EQ(gt::parseWholeNumber("+4"), 4);
    EXPECT_EQ(gt::parseWholeNumber("-9223372036854775808"), INT64_MIN);
    // The smallest 64-bit value passes above, while 9223372036854775808 is one past the largest
    // and must be refused, not wrapped.
    for (const char* bad : {"", " 3", "3 ", "3.0", "+", "-", "+-3", "0x1", "9223372036854775808", "2a"})
        EXPECT_FALSE(gt::parseWholeNumber(bad)) << bad;
}

TEST(Numbers, DecimalsAreFiniteCLocaleNumbers) {
    EXPECT_EQ(gt::parseDecimalNumber("52.31"), 52.31);
    EXPECT_EQ(gt::parseDecimalNumber("+2"), 2.0);
    EXPECT_EQ(gt::parseDecimalNumber("-1"), -1.0);
    EXPECT_EQ(gt::parseDecimalNumber("1e3"), 1000.0);
    for (const char* bad : {"", "+", "+-1", "++1", "52,31", " 52.31", "52.31s", "nan", "Nan", "inf", "1e999"})
        EXPECT_FALSE(gt::parseDecimalNumber(bad)) << bad;
    // Rounding goes to the nearest hundredth; the negative case goes away from zero, to -2.32 and
    // not -2.31.
    EXPECT_EQ(gt::roundToHundredths(12.346), 12.35);
    EXPECT_EQ(gt::roundToHundredths(-2.315), -2.32);
}

}  // namespace
