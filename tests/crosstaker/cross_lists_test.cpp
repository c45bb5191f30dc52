// The boxes' lists: athletes by the first category of their ranking row, the gate-order names,
// and the venues read by the split taker's rule.
#include <gtest/gtest.h>

#include "crosstaker/cross_lists.h"

namespace gt::crosstaker {
namespace {

// The two number lists get one value per category, so the three lists of a row stay the same
// length. With no categories all three are empty.
rankingCodable rankRow(const char* name, std::vector<std::string> categories) {
    return {name, "CZE", std::vector<std::int64_t>(categories.size(), 1), categories,
            std::vector<float>(categories.size(), 1.0f)};
}

TEST(CrossLists, AthletesByTheFirstCategoryInRankingOrder) {
    // Men's rows are asked for as MX1 and women's as WX1, with MK1 and WK1 counted in. Dan (MK1,
    // then WX1) therefore comes under MX1, and Cyril's second category MX1 does not put him there.
    // Nobody has no category and stays out, even when the category asked for is empty.
    const std::vector<rankingCodable> ranking = {
        rankRow("Zeta", {"WX1", "MK1"}),  rankRow("Adam", {"MX1"}), rankRow("Bea", {"WK1"}),
        rankRow("Cyril", {"WK1", "MX1"}), rankRow("Nobody", {}),    rankRow("Dan", {"MK1", "WX1"}),
    };
    struct Case {
        const char* category;
        QStringList names;
    } cases[] = {
        {"MX1", {"Adam", "Dan"}},
        {"WX1", {"Zeta", "Bea", "Cyril"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        EXPECT_EQ(athleteNamesFor(ranking, QString::fromLatin1(c.category)), c.names);
    }
    EXPECT_TRUE(athleteNamesFor({}, QStringLiteral("MX1")).isEmpty());
}

TEST(CrossLists, GateOrderTakesTheFilledBoxesInOrder) {
    // A blank box leaves no gap in the result: Eva stands in the third box but comes out at index
    // 1.
    EXPECT_EQ(gateOrderNames({"Ana", "", "Eva", ""}), (QStringList{"Ana", "Eva"}));
    EXPECT_TRUE(gateOrderNames({"", "", "", ""}).isEmpty());
}

TEST(CrossLists, VenuesLoseCarriageReturnsAndTheEmptyLastLine) {
    struct Case {
        const char* name;
        QString text;
        QStringList venues;
    } cases[] = {
        {"CRLF lines", QStringLiteral("Augsburg\r\nPrague\r\n"), {"Augsburg", "Prague"}},
        {"LF lines, no final newline", QStringLiteral("Augsburg\nPrague"), {"Augsburg", "Prague"}},
        {"an empty line inside stays", QStringLiteral("Augsburg\n\nPrague\n"), {"Augsburg", "", "Prague"}},
        {"empty text", QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(crossVenuesFrom(c.text), c.venues);
    }
    // The shipped list goes through the same check, because a name with a carriage return left on
    // it looks right but equals no typed name.
    const QStringList shipped = crossVenues();
    EXPECT_FALSE(shipped.isEmpty());
    for (const QString& v : shipped) EXPECT_FALSE(v.contains(QLatin1Char('\r')));
}

}  // namespace
}  // namespace gt::crosstaker
