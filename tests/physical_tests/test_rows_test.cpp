// The test rows' one ordering: by total time, either way, stable.
#include "physical_tests/test_rows.h"

#include <gtest/gtest.h>

namespace {

std::vector<gt::testStruct> rows(std::initializer_list<std::pair<const char*, double>> totals) {
    std::vector<gt::testStruct> out;
    for (const auto& [athlete, total] : totals) {
        gt::testStruct r;
        r.athlete = athlete;
        r.totalTime = total;
        // Two equal laps that add up to the total, so the splits agree with the time sorted on.
        r.splits = {total / 2, total / 2};
        out.push_back(r);
    }
    return out;
}

// Reduces the rows to their names, so one comparison checks the whole order and a failure prints
// it.
std::vector<std::string> order(const std::vector<gt::testStruct>& rows) {
    std::vector<std::string> names;
    for (const auto& r : rows) names.push_back(r.athlete);
    return names;
}

TEST(TestRows, SortByTotalTimeEitherWayKeepsEqualTotalsInOrder) {
    // With ties, descending expects A, C, B, D. The ascending result reversed would be C, A, D, B,
    // so sorting one way and then reversing fails here.
    const struct {
        std::vector<gt::testStruct> rows;
        bool ascending;
        std::vector<std::string> expected;
    } cases[] = {
        {rows({{"A", 95.2}, {"B", 93.1}, {"C", 97.4}}), true, {"B", "A", "C"}},
        {rows({{"A", 95.2}, {"B", 93.1}, {"C", 97.4}}), false, {"C", "A", "B"}},
        {rows({{"A", 95.2}, {"B", 93.1}, {"C", 95.2}, {"D", 93.1}}), true, {"B", "D", "A", "C"}},
        {rows({{"A", 95.2}, {"B", 93.1}, {"C", 95.2}, {"D", 93.1}}), false, {"A", "C", "B", "D"}},
        {rows({}), true, {}},
        {rows({{"A", 95.2}}), false, {"A"}},
    };
    // A copy, because the table is const and the sort reorders the rows it is given.
    for (auto c : cases) {
        const auto before = c.rows;
        gt::sortTestRowsByTotalTime(c.rows, c.ascending);
        EXPECT_EQ(order(c.rows), c.expected) << (c.ascending ? "ascending" : "descending");
        // Whole rows move: each keeps its own fields.
        for (const auto& r : c.rows) {
            const auto same = std::find_if(before.begin(), before.end(),
                                           [&](const auto& b) { return b.athlete == r.athlete; });
            // Stops before the dereference below if a name was lost. Names are unique within a
            // case, so the match is the row's own earlier state.
            ASSERT_NE(same, before.end());
            EXPECT_EQ(*same, r);
        }
    }
}

}  // namespace
