/*
 * Fixes the text forms of times and numbers, what the strict number parsers accept and refuse, and
 * how the lists of places and countries are read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "splittaker/split_resources.h"
#include "splittaker/split_values.h"

using namespace gt::splittaker;

TEST(SplitValues, TimesShowTwoDecimalsRoundedHalfAwayFromZero) {
    // 1.125 is an exact tie in binary, so it shows the rule: rounding half to even would give
    // 1.12.
    const std::pair<double, const char*> cases[] = {{12.346, "12.35"}, {21.126, "21.13"}, {95.0, "95.00"},
                                                    {1.125, "1.13"},   {-2.315, "-2.32"}, {0.0, "0.00"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(twoDecimals(value), text) << value;
}

TEST(SplitValues, ShortestDecimalAlwaysHasAFraction) {
    const std::pair<double, const char*> cases[] = {{95.0, "95.0"}, {12.34, "12.34"}, {0.00001, "1e-05"},
                                                    {2.31, "2.31"}, {0.0, "0.0"},     {-50.004, "-50.004"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(shortestDecimal(value), text) << value;
    // Rounds to hundredths first and then drops needless zeros, so 12.5 does not become 12.50.
    EXPECT_EQ(hundredthsShortest(83.456), "83.46");
    EXPECT_EQ(hundredthsShortest(12.0), "12.0");
    EXPECT_EQ(hundredthsShortest(12.5), "12.5");
}

TEST(SplitValues, WholeNumbersAreStrict) {
    EXPECT_EQ(parseWholeNumber("23"), 23);
    EXPECT_EQ(parseWholeNumber("+4"), 4);
    // The smallest 64-bit value still reads, while one above the largest, in the list below, is
    // refused instead of wrapping round.
    EXPECT_EQ(parseWholeNumber("-9223372036854775808"), INT64_MIN);
    for (const char* bad : {"", " 3", "3 ", "3.0", "+", "0x1", "9223372036854775808", "2a"})
        EXPECT_FALSE(parseWholeNumber(bad)) << bad;
}

TEST(SplitValues, DecimalNumbersNeedADotAndNoBlank) {
    EXPECT_EQ(parseDecimalNumber("52.31"), 52.31);
    EXPECT_EQ(parseDecimalNumber("85"), 85.0);
    // "1e999" has the form of a number but is too large for a double.
    for (const char* bad : {"", "52,31", " 52.31", "52.31s", "nan", "inf", "1e999"})
        EXPECT_FALSE(parseDecimalNumber(bad)) << bad;
}

TEST(SplitResources, PlacesAndCountries) {
    // The blank line between two places stays as an empty entry; the line end after the last place
    // adds none.
    EXPECT_EQ(gt::parsePlaces("Pau\r\nTacen\r\n\r\nAugsburg\n"),
              (QStringList{"Pau", "Tacen", "", "Augsburg"}));
    // An entry without an "alpha-3" code is skipped, and JSON that is no array gives an empty
    // list.
    EXPECT_EQ(parseCountries(R"([{"alpha-3":"GER"},{"name":"x"},{"alpha-3":"SUI"}])"),
              (QStringList{"GER", "SUI"}));
    EXPECT_TRUE(parseCountries("{}").isEmpty());
    const QStringList shipped = shippedCountries();
    for (const char* code : {"GER", "SUI", "NED", "SLO", "CRO", "GBR", "ESP"})
        EXPECT_TRUE(shipped.contains(code)) << code;
    EXPECT_FALSE(shipped.contains("DEU"));  // ISO codes are not what result lists print
    EXPECT_FALSE(gt::shippedPlaces().isEmpty());
}
