// The penalty statistics on small made-up races: counted races and penalties, the filters
// each chart applies, and every chart's entries.
#include <gtest/gtest.h>

#include "performance/penalty_statistics.h"

namespace gt {
namespace {

// A penalty as (gatekind, penkind, polekind, penway, moment, direction, style).
using P = Penalty;

performanceracesstatisticStruct raceWith(std::vector<std::vector<P>> sections,
                                         const std::string& phase = "H1") {
    performanceracesstatisticStruct r;
    r.phase = phase;
    r.category = "MK1";
    r.locationplace = "Pau";
    r.gates = 22;
    r.upGates = 6;
    r.downGates = 16;
    for (const auto& s : sections) {
        pendata030 d;
        for (const P& p : s) {
            d.gate.push_back(1);
            d.gatekind.push_back(p.gatekind);
            d.penkind.push_back(p.penkind);
            d.polekind.push_back(p.polekind);
            d.penway.push_back(p.penway);
            d.moment.push_back(p.moment);
            d.direction.push_back(p.direction);
            d.style.push_back(p.style);
            d.eye.push_back(0);
        }
        r.pendetail.push_back(d);
    }
    return r;
}

std::vector<const performanceracesstatisticStruct*> ptrs(
    const std::vector<performanceracesstatisticStruct>& v) {
    std::vector<const performanceracesstatisticStruct*> out;
    for (const auto& r : v) out.push_back(&r);
    return out;
}

std::vector<std::pair<std::string, double>> slices(const PenaltyPie& pie) {
    std::vector<std::pair<std::string, double>> out;
    for (const auto& e : pie.entries) out.emplace_back(e.label, std::round(e.value * 10) / 10);
    return out;
}

const PhaseFilter allPhases{};

TEST(PenaltyStatisticsTest, ProbabilityPerSectionStopsAtTotalsplitsAndSizesByTheLargestRace) {
    const P touch{2, 1, 1, 1, 1, 1, 1};
    std::vector<performanceracesstatisticStruct> races{raceWith({{touch, touch}, {}, {touch}})};
    PenaltyProbability p = penaltyProbability(ptrs(races), allPhases, {}, 3);
    ASSERT_EQ(p.points.size(), 3u);
    EXPECT_NEAR(p.points[0].second, 66.67, 0.01);
    EXPECT_EQ(p.points[1].second, 0);
    EXPECT_NEAR(p.points[2].second, 33.33, 0.01);
    EXPECT_EQ(p.points[2].first, 3);
    EXPECT_EQ(p.total, 3);

    // A later race with more sections than the first one: counted, not written past the counters.
    races.push_back(raceWith({{}, {}, {}, {}, {touch}}));
    p = penaltyProbability(ptrs(races), allPhases, {}, 2);
    ASSERT_EQ(p.points.size(), 2u);
    EXPECT_EQ(p.total, 4);
    EXPECT_EQ(p.points[0].second, 50);

    p = penaltyProbability(ptrs(races), allPhases, {50}, 10);
    EXPECT_EQ(p.total, 0);
    ASSERT_EQ(p.points.size(), 5u);
    for (const auto& [x, y] : p.points) EXPECT_EQ(y, 0);
}

TEST(PenaltyStatisticsTest, TotalsByGateKindAndModes) {
    const std::vector<performanceracesstatisticStruct> races{
        raceWith(
            {{{2, 1, 1, 1, 0, 0, 0}, {2, 2, 0, 1, 0, 0, 0}, {1, 1, 2, 3, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}}}),
        raceWith({}),  // no penalties: its gates still count
        raceWith({{{2, 1, 1, 1, 0, 0, 0}}}, "TEAMS")};
    PenaltyTotals t = penaltyTotals(ptrs(races), allPhases, {});
    EXPECT_EQ(t.gates, 44);
    EXPECT_EQ(t.upGates, 12);
    EXPECT_EQ(t.downGates, 32);
    EXPECT_EQ(t.penaltiesUp, 2);
    EXPECT_EQ(t.penaltiesDown, 2);  // the penkind 0 one too
    EXPECT_EQ(t.touches(), 2);
    EXPECT_EQ(t.fifties(), 1);

    t = penaltyTotals(ptrs(races), allPhases, {0, 1});
    EXPECT_EQ(t.penaltiesUp, 0);
    EXPECT_EQ(t.penalties(), 2);
    t = penaltyTotals(ptrs(races), allPhases, {2, 0, 2, 3});  // pole and part filters do not apply here
    EXPECT_EQ(t.touches(), 2);
    EXPECT_EQ(t.fifties(), 0);

    const PhaseFilter none{false, false, false, false};
    t = penaltyTotals(ptrs(races), none, {});
    EXPECT_EQ(t.gates, 0);
    EXPECT_EQ(t.penalties(), 0);
}

TEST(PenaltyStatisticsTest, GateKindAndPenaltyKindPies) {
    const std::vector<performanceracesstatisticStruct> races{raceWith({{{2, 1, 1, 4, 1, 1, 1},
                                                                        {2, 1, 1, 1, 1, 1, 1},
                                                                        {2, 2, 0, 1, 0, 0, 0},
                                                                        {1, 2, 0, 1, 0, 0, 0},
                                                                        {1, 2, 0, 0, 0, 0, 0},
                                                                        {1, 2, 0, 7, 0, 0, 0}}})};
    using S = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(slices(gateKindPie(ptrs(races), allPhases, {2})), (S{{"Ups", 100}, {"Downs", 0}}));
    EXPECT_EQ(slices(gateKindPie(ptrs(races), allPhases, {50})), (S{{"Ups", 25}, {"Downs", 75}}));
    EXPECT_EQ(gateKindPie(ptrs(races), allPhases, {0, 0, 0, 0, 3}).entries.size(), 0u);  // nothing: no 0 / 0

    // Fifties: reasons only, every other mode ignored; undetermined and unknown reasons not counted.
    EXPECT_EQ(slices(*penaltyKindPie(ptrs(races), allPhases, {50, 2, 1, 4, 1, 1, 1})), (S{{"Give up", 100}}));
    // Touches: every part, its own filter left out; the gate filter applies.
    EXPECT_EQ(slices(*penaltyKindPie(ptrs(races), allPhases, {2, 0, 0, 4})),
              (S{{"Front boat", 50}, {"Head", 50}}));
    EXPECT_EQ(penaltyKindPie(ptrs(races), allPhases, {2, 1})->entries.size(), 0u);
    EXPECT_FALSE(penaltyKindPie(ptrs(races), allPhases, {0}).has_value());
    // The touched-part filter compares the code whatever the kind: "Front boat" lets "Give up" through.
    EXPECT_EQ(slices(gateKindPie(ptrs(races), allPhases, {0, 0, 0, 1})), (S{{"Ups", 66.7}, {"Downs", 33.3}}));
    const auto touch = penaltyKindPie(ptrs(races), allPhases, {2});
    EXPECT_EQ(touch->entries[1].rgb, (Rgb{178, 102, 255}));
}

TEST(PenaltyStatisticsTest, DetailPies) {
    const std::vector<performanceracesstatisticStruct> races{raceWith(
        {{{2, 1, 1, 1, 2, 0, 5}, {2, 1, 1, 1, 2, 2, 5}, {1, 1, 2, 1, 4, 5, 0}, {1, 1, 0, 1, 1, 2, 4}}})};
    using S = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(slices(detailPie(PenaltyDetail::pole, ptrs(races), allPhases, {2})),
              (S{{"Inner pole", 66.7}, {"Outer pole", 33.3}}));
    EXPECT_EQ(slices(detailPie(PenaltyDetail::moment, ptrs(races), allPhases, {0, 1})), (S{{"Entry", 100}}));
    EXPECT_EQ(detailPieKind(PenaltyDetail::moment, 1).codes[2].word, std::string("Crossing"));
    EXPECT_EQ(detailPieKind(PenaltyDetail::moment, 0).codes[2].word, std::string("Rotation"));
    EXPECT_EQ(detailPieKind(PenaltyDetail::moment, 2).codes[2].word, std::string("Rotation"));
    // Moment 4 and direction 5 count nowhere and lower no share.
    EXPECT_EQ(slices(detailPie(PenaltyDetail::moment, ptrs(races), allPhases, {})),
              (S{{"Entry", 33.3}, {"Rotation", 66.7}}));
    const PenaltyPie dir = detailPie(PenaltyDetail::direction, ptrs(races), allPhases, {});
    EXPECT_EQ(slices(dir), (S{{"Undetermined", 33.3}, {"Left", 66.7}}));
    EXPECT_EQ(dir.console, (std::vector<std::string>{"This one:", "Pau H1"}));
    // Crossbow is a slice of its own, in the colour of Punt; the style pie leaves out its own filter.
    const PenaltyPie style = detailPie(PenaltyDetail::style, ptrs(races), allPhases, {0, 0, 0, 0, 0, 0, 4});
    EXPECT_EQ(slices(style), (S{{"Undetermined", 25}, {"Punt", 25}, {"Crossbow", 50}}));
    EXPECT_EQ(style.entries[1].rgb, style.entries[2].rgb);
    // A click on "Left": the other pies count direction 2 only.
    EXPECT_EQ(slices(detailPie(PenaltyDetail::style, ptrs(races), allPhases, {0, 0, 0, 0, 0, 2})),
              (S{{"Punt", 50}, {"Crossbow", 50}}));
    // Nothing counted: no entries, also for the pole pie.
    for (PenaltyDetail d :
         {PenaltyDetail::pole, PenaltyDetail::moment, PenaltyDetail::direction, PenaltyDetail::style})
        EXPECT_TRUE(detailPie(d, ptrs(races), {false, false, false, false}, {}).entries.empty());
}

TEST(PenaltyStatisticsTest, ModesAndMarker) {
    EXPECT_EQ(penModeOfSegment(0), 0);
    EXPECT_EQ(penModeOfSegment(1), 2);
    EXPECT_EQ(penModeOfSegment(2), 50);
    EXPECT_FALSE(penModeOfSegment(3).has_value());
    const P fiftyGiveUp{1, 2, 0, 1, 0, 0, 0}, fiftyNoHead{1, 2, 0, 2, 0, 0, 0}, none{1, 0, 0, 0, 0, 0, 0};
    const unsigned f = penaltyChartFilters(PenaltyChart::probability);
    EXPECT_TRUE(passes(fiftyGiveUp, {0, 0, 0, 1}, f));
    EXPECT_FALSE(passes(fiftyNoHead, {0, 0, 0, 1}, f));
    EXPECT_TRUE(passes(none, {0}, f));
    EXPECT_FALSE(passes(none, {7}, f));  // an unknown pen mode passes none
    EXPECT_EQ(gateMarkerFor(1).label, 2);
    EXPECT_EQ(gateMarkerFor(1).rgb, (Rgb{49, 151, 18}));
    EXPECT_EQ(gateMarkerFor(2).label, 1);
    EXPECT_EQ(gateMarkerFor(0).rgb, (Rgb{213, 213, 213}));
    EXPECT_EQ(gateMarkerFor(0).alpha, 0.6);
}

}  // namespace
}  // namespace gt
