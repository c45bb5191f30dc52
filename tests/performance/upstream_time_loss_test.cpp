// The upstream and time-loss analyses on small made-up races.
#include <gtest/gtest.h>

#include <cmath>

#include "performance/time_loss_analysis.h"
#include "performance/upstream_analysis.h"

namespace gt {
namespace {

// Entry and exit are passed on their own and never derived from time. Left at 0, they give a test
// that cares about whole passages nothing to compare in the entry and exit bars.
upstreamdata025 passage(std::int64_t direction, std::int64_t style, double time, double entry = 0,
                        double exit = 0) {
    // Aggregate initialisation goes by member order, so a member added or moved in the struct
    // shifts these values. The first is fixed at 1 and the fourth stays empty.
    return {1, direction, style, {}, time, entry, exit};
}

// The defaults match the category and phase that upstreamRace gives its race, so a run counts as a
// reference unless the test overrides one of them, its position or its passages.
athletedata031 podiumRun(std::int64_t pos, std::vector<upstreamdata025> ups, const std::string& cat = "MK1",
                         const std::string& phase = "H1") {
    // The braces value-initialise the record, so the number fields not set below hold defined
    // values.
    athletedata031 a{};
    a.names = {"Podium " + std::to_string(pos)};
    a.pos = pos;
    a.cat = cat;
    a.phase = phase;
    a.upstreams = std::move(ups);
    return a;
}

performanceracesstatisticStruct upstreamRace(std::vector<upstreamdata025> mine,
                                             std::vector<athletedata031> rest,
                                             const std::string& phase = "H1") {
    performanceracesstatisticStruct r;
    r.phase = phase;
    r.category = "MK1";
    r.upstreamdata = std::move(mine);
    // The list sits behind a shared pointer to const. The initializer lists in the tests copy the
    // race into their vector, and those copies share this one list.
    r.restAthletesData = std::make_shared<const std::vector<athletedata031>>(std::move(rest));
    return r;
}

std::vector<std::pair<double, double>> bars(const UpstreamBars& b) {
    std::vector<std::pair<double, double>> out;
    // Rounding to three decimals lets the tests compare doubles with ==. A loss of 2.0 - 1.6 is
    // not exactly 0.4 in binary, but 400 / 1000 gives the same double as the literal 0.4.
    for (const auto& bar : b.bars) out.emplace_back(bar.x, std::round(bar.value * 1000) / 1000);
    return out;
}

using Bars = std::vector<std::pair<double, double>>;

TEST(UpstreamAnalysisTest, LossAgainstThePodiumOfTheSameRunsPhaseAndCategory) {
    // Two podium runs count. Their mean time is (1.5 + 1.7) / 2 = 1.6, so 2.0 loses 0.4; mean
    // entry is 1.0 and loses 0.2; mean exit is (0.5 + 0.7) / 2 = 0.6 and loses 0.2. The small
    // times of the excluded runs would pull the means down visibly if one of them slipped in.
    const std::vector<performanceracesstatisticStruct> races{upstreamRace(
        {passage(1, 1, 2.0, 1.2, 0.8)},
        {podiumRun(1, {passage(1, 1, 1.5, 1.0, 0.5)}), podiumRun(2, {passage(1, 1, 1.7, 1.0, 0.7)}),
         podiumRun(4, {passage(1, 1, 0.1)}),               // fourth: no part
         podiumRun(3, {passage(1, 1, 0.2)}, "WK1"),        // another category: no part
         podiumRun(3, {passage(1, 1, 0.3)}, "MK1", "FL"),  // another phase: no part
         podiumRun(3, {})})};                              // no passages: no part
    const auto passages = countedPassages({&races[0]}, {});
    EXPECT_EQ(bars(upstreamOverallLoss(passages, UpstreamUnit::seconds, -1)),
              (Bars{{0, 0.4}, {1, 0.2}, {2, 0.2}}));
    // The loss is relative to the reference, not to the run's own time: 0.4 / 1.6 = 25 %, where
    // 0.4 / 2.0 would give 20 %. The last argument picks a style, and -1 takes all of them.
    const auto percent = upstreamOverallLoss(passages, UpstreamUnit::percent, -1);
    EXPECT_NEAR(percent.bars[0].value, 25, 1e-9);
    EXPECT_EQ(percent.labels, (std::vector<std::string>{"All", "Entry", "Exit"}));
    // Segment 0 alone is checked to mean seconds; -1, as with no segment chosen, falls to percent
    // together with 1.
    EXPECT_EQ(upstreamUnitOfSegment(0), UpstreamUnit::seconds);
    EXPECT_EQ(upstreamUnitOfSegment(1), UpstreamUnit::percent);
    EXPECT_EQ(upstreamUnitOfSegment(-1), UpstreamUnit::percent);
}

TEST(UpstreamAnalysisTest, MissingReferencesGiveNoValue) {
    // The second passage: the podium run has only one, so it has no reference there.
    const std::vector<performanceracesstatisticStruct> races{
        upstreamRace({passage(1, 2, 2.0), passage(2, 2, 3.0)}, {podiumRun(1, {passage(1, 2, 1.0)})})};
    // The first passage loses 2.0 - 1.0 = 1 s, which is 100 %. The overall percentage staying at
    // 100 and not 50 shows that the second passage is left out of the divisor too.
    const auto passages = countedPassages({&races[0]}, {});
    // Percent: the second passage has a reference of 0 and adds nothing; entry and exit have none.
    EXPECT_EQ(bars(upstreamOverallLoss(passages, UpstreamUnit::percent, -1)), (Bars{{0, 100}}));
    // In the direction chart x is the direction number itself. Direction 2 has just the passage
    // without a reference, so it gets no bar in percent but a bar of 3 in seconds.
    EXPECT_EQ(bars(upstreamDirectionLoss(passages, UpstreamUnit::percent, -1)), (Bars{{1, 100}}));
    // Seconds: a missing reference is 0, the whole passage counts as lost.
    EXPECT_EQ(bars(upstreamDirectionLoss(passages, UpstreamUnit::seconds, -1)), (Bars{{1, 1}, {2, 3}}));
    // A style with no passage at all: no bars, labels kept for the direction chart.
    const auto none = upstreamDirectionLoss(passages, UpstreamUnit::seconds, 4);
    EXPECT_TRUE(none.bars.empty());
    EXPECT_EQ(none.labels.size(), 3u);
    EXPECT_TRUE(upstreamOverallLoss(passages, UpstreamUnit::seconds, 4).bars.empty());
}

TEST(UpstreamAnalysisTest, TotalsPieAndStyleBars) {
    // No rival runs are given, so each reference is 0 and each passage loses its full 2 seconds.
    // That makes all bar heights equal and leaves the positions, labels and colours as what is
    // tested.
    const std::vector<performanceracesstatisticStruct> races{
        upstreamRace(
            {passage(0, 0, 2), passage(2, 2, 2), passage(2, 5, 2), passage(3, 1, 2), passage(1, 9, 2)}, {}),
        upstreamRace({passage(1, 2, 2)}, {}, "TEAMS")};
    const auto passages = countedPassages({&races[0], &races[1]}, {});
    ASSERT_EQ(passages.size(), 3u);  // direction 3 and style 9 count nowhere; TEAMS never
    // The total also counts the passage with direction 0, so right and left need not add up to it:
    // here 0 + 2 against 3.
    const UpstreamTotals t = upstreamTotals(passages);
    EXPECT_EQ(t.total, "Total upstreams: 3");
    EXPECT_EQ(t.right, "Right: 0");
    EXPECT_EQ(t.left, "Left: 2");

    // Style bars are packed by rank: styles 0, 2 and 5 stand at x 0, 1 and 2. The colour follows
    // that place as well, so style 5 takes palette entry 2.
    const auto styles = upstreamStyleLoss(passages, UpstreamUnit::seconds);
    EXPECT_EQ(bars(styles), (Bars{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(styles.labels, (std::vector<std::string>{"Undetermined", "Sweep", "Crossbow"}));
    EXPECT_EQ(styles.bars[2].rgb, upstreamPalette.bars[2]);

    const auto dir = upstreamDirectionLoss(passages, UpstreamUnit::seconds, -1);
    EXPECT_EQ(bars(dir), (Bars{{0, 2}, {2, 2}}));  // a gap above "Right"
    EXPECT_EQ(dir.labels[1], "Right");

    const auto pie = upstreamStylesPie(passages);
    ASSERT_EQ(pie.size(), 3u);
    EXPECT_EQ(pie[2].label, "Crossbow");
    EXPECT_EQ(pie[2].rgb, (Rgb{255, 102, 5}));
    EXPECT_NEAR(pie[0].value + pie[1].value + pie[2].value, 100, 1e-9);
    EXPECT_TRUE(upstreamStylesPie({}).empty());
}

// Builds a mark with just the fields the selection, the label and the pies are tested on; the rest
// are value-initialised.
timeloss031 mark(std::int64_t combination, std::int64_t detail, double per, std::int64_t water = 0) {
    timeloss031 m{};
    m.gateCombination = combination;
    m.gateDetails = detail;
    m.waterFeature = water;
    m.timelossper = per;
    return m;
}

TEST(TimeLossAnalysisTest, MeanLabelAndPies) {
    performanceracesstatisticStruct race;
    race.phase = "H2";
    // The first three marks are in range: (12.5 + 13.75 + 20) / 3 = 15.4167, shown as 15.42. The
    // other three have combination 3, detail 2 and detail -1. Their 99 is large enough to change
    // the mean if one were let through.
    race.timeloss = {mark(0, 1, 12.5), mark(1, 1, 13.75), mark(2, 0, 20),
                     mark(3, 0, 99),   mark(1, 2, 99),    mark(0, -1, 99)};
    // The selection holds pointers to the marks, so the race must outlive it and its timeloss list
    // must not be resized meanwhile.
    const auto marks = timeLossSelection({&race}, {});
    ASSERT_EQ(marks.size(), 3u);  // outside the ranges: skipped
    EXPECT_EQ(timeLostPerActionText(marks, {}), "Time lost per action: 15.42 %");
    // The mean is exactly 13.125 in binary, so this fixes the rounding: a half goes up to 13.13,
    // where rounding to even would give 13.12.
    EXPECT_EQ(timeLostPerActionText({marks[0], marks[1]}, {}), "Time lost per action: 13.13 %");
    // No mark passes both filter values, and the text shows a dash instead of a division by zero.
    EXPECT_EQ(timeLostPerActionText(marks, {0, 3}), "Time lost per action: -");
    // The second of the four flags governs H2; with it off, this race contributes nothing.
    EXPECT_TRUE(timeLossSelection({&race}, {true, false, true, true}).empty());

    // Downstreams chosen: the label and the detail pie narrow, the combination pie keeps all.
    const TimeLossFilters down{1};
    EXPECT_EQ(timeLostPerActionText(marks, down), "Time lost per action: 13.75 %");
    const auto combos = timeLossGateCombinationPie(marks, down);
    ASSERT_EQ(combos.size(), 3u);
    EXPECT_EQ(combos[1].label, "Downstreams");
    const auto details = timeLossGateDetailPie(marks, down);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0].label, "Spin");  // never "Left"
    EXPECT_EQ(details[0].rgb, timeLossPalette[1]);

    // Details 1, 1 and 0 still make three slices, since a detail number has its meaning within its
    // combination: the same 1 is "Left" for one and "Spin" for another.
    const auto all = timeLossGateDetailPie(marks, {});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].label, "Left");
    EXPECT_EQ(all[2].label, "-");

    const std::vector<const timeloss031*> noGates{marks[2]};
    const auto only = timeLossGateCombinationPie(noGates, {});
    ASSERT_EQ(only.size(), 1u);
    EXPECT_EQ(only[0].label, "No gates");
    EXPECT_EQ(only[0].value, 100);
    EXPECT_EQ(only[0].rgb, (Rgb{120, 120, 120}));
    EXPECT_TRUE(timeLossGateCombinationPie({}, {}).empty());
    EXPECT_TRUE(timeLossGateDetailPie({}, {}).empty());
}

}  // namespace
}  // namespace gt
