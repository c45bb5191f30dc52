// The estimate of perfect run and expected times for files that stored neither.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "formats/analysis/expected_time_estimate.h"

namespace gt {
namespace {

struct TimedRun {
    // Split time i competes for slot min(i, 10), and a time of 0 is left out altogether.
    std::vector<double> times;
    // Competes for the slot after the run's last split time, at most slot 11. A 0 fills no slot
    // but still gives a ratio: 0/4 = 0, or 0/0 = NaN.
    double sprint;
};

struct EstimateCase {
    const char* name;
    std::vector<TimedRun> runs;
    // Each slot holds the smallest nonzero time any run offers it.
    std::vector<double> slots;  // the first slots; the rest 0
    double perfectRun;
    // Mean of time over slot once the lowest and highest ratio are dropped, 0 if none remain or
    // the sum is infinite.
    std::vector<double> xPer;  // per run
};

std::vector<EstimateCase> cases() {
    // Folding case: the ratios are twelve 1s, 4/2 = 2 and 3/2 = 1.5. Dropping a 1 and the 2 leaves
    // 12.5 over 12 ratios.
    return {
        {"no runs", {}, {}, 0, {}},
        {"no split times: the sprint offered to slot 0, its one ratio dropped", {{{}, 40}}, {40}, 40, {0}},
        {"one split time: both ratios dropped", {{{10}, 5}}, {10, 5}, 15, {0}},
        {"two split times: the middle ratio of three",
         {{{10, 20}, 5}, {{20, 10}, 10}},
         {10, 10, 5},
         25,
         {1, 2}},
        {"a sprint of 0 over an empty slot: NaN, placed last and dropped",
         {{{10, 12, 11}, 0}},
         {10, 12, 11},
         33,
         {1}},
        {"a sprint of 0 over a filled slot: ratio 0",
         {{{10, 10}, 0}, {{10, 10}, 4}},
         {10, 10, 4},
         24,
         {1, 1}},
        {"a split time of 0 neither fills a slot nor gives a ratio",
         {{{0, 10, 12}, 6}, {{8, 10, 10}, 8}},
         {8, 10, 10, 6},
         34,
         {1, 1}},
        {"athletes of different lengths share slots", {{{10}, 9}, {{11, 8}, 3}}, {10, 8, 3}, 21, {0, 1}},
        {"eleven split times: the sprint in slot 11",
         {{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 2}},
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2},
         13,
         {1}},
        {"later split times fold into slot 10, the sprint into slot 11",
         {{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 3, 2}, 2}},
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2},
         14,
         {12.5 / 12}},
        {"an infinite sum gives 0",
         {{{1e-300, 1e-300, 5, 5}, 0}, {{1e300, 1e300, 5, 5}, 0}},
         {1e-300, 1e-300, 5, 5},
         10 + 2e-300,
         {1, 0}},
    };
}

TEST(ExpectedTimeEstimate, FollowsTheOldRuleAtItsEdges) {
    for (const EstimateCase& c : cases()) {
        SCOPED_TRACE(c.name);
        std::vector<RunTimes> runs;
        // Bound by reference because RunTimes takes the address of times; a loop copy would leave
        // that pointer dangling.
        for (const TimedRun& r : c.runs) runs.push_back({&r.times, r.sprint});
        const ExpectedTimeEstimate e(runs);
        std::vector<double> slots = c.slots;
        // Vector equality also compares lengths, so the shortened row is padded with empty slots.
        slots.resize(ExpectedTimeEstimate::slotCount, 0);
        EXPECT_EQ(std::vector<double>(e.bestSectionTimes().begin(), e.bestSectionTimes().end()), slots);
        EXPECT_DOUBLE_EQ(e.perfectRun(), c.perfectRun);
        // Fatal, since the loop below indexes c.xPer by run.
        ASSERT_EQ(runs.size(), c.xPer.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const ExpectedTime x = e.of(runs[i]);
            EXPECT_DOUBLE_EQ(x.xPer, c.xPer[i]) << "run " << i;
            EXPECT_DOUBLE_EQ(x.xTime, c.xPer[i] * c.perfectRun) << "run " << i;
        }
    }
}

}  // namespace
}  // namespace gt
