/*
 * Checks how penalty seconds are split and counted, and how race files become records, a table and
 * clean-rate figures. The helper record() sends its input through a real .gkw archive, so these
 * tests also depend on the reader and on makeRaceRecord. computeRaceStatistics then filters the
 * records and adds a summary row at the end of the table, which is why a filter that matches
 * nothing still leaves one row.
 */
#include <gtest/gtest.h>

#include "season/penalty_seconds.h"
#include "season/race_penalties.h"
#include "season_fixtures.h"

namespace gt::season {
namespace {

TEST(PenaltySeconds, SplitsEveryTotalIntoFiftiesAndTouches) {
    struct Case {
        std::int64_t v, fifties, touches;
    };
    // The expected values follow v / 50 and (v % 50) / 2 with integer division: 549 gives 10
    // fifties and 49 / 2 = 24 touches, while 550 gives 11 and 0. Odd rests round toward zero, so 7
    // gives 3 and -3 gives -1.
    const Case cases[] = {{0, 0, 0},   {4, 0, 2},    {7, 0, 3},     {-3, 0, -1}, {50, 1, 0},
                          {52, 1, 1},  {54, 1, 2},   {100, 2, 0},   {104, 2, 2}, {154, 3, 2},
                          {200, 4, 0}, {500, 10, 0}, {549, 10, 24}, {550, 11, 0}};
    for (const Case& c : cases) EXPECT_EQ(penalty_seconds(c.v), (PenaltySplit{c.fifties, c.touches})) << c.v;
    // The race statistics count bands by the same rule: 200 s are four fifties, not 28 penalties.
    const std::int64_t bands[][2] = {{0, 0}, {4, 2}, {50, 1}, {52, 2}, {104, 4}, {154, 5}, {200, 4}};
    // The count is fifties plus touches: 154 is 3 + 2 = 5.
    for (auto [v, n] : bands) EXPECT_EQ(penalty_seconds(v).count(), n) << v;
}

penaltiesracedata record(std::vector<std::string> athletes, std::string phase, std::string event,
                         std::vector<std::vector<std::int64_t>> sections, std::int64_t gates) {
    test::GkwSpec spec;
    spec.athletes = athletes;
    spec.phase = phase;
    spec.event = event;
    spec.gates = gates;
    // Sections not given stay empty and are written as zeros for every athlete. The spec has room
    // for ten, so no more may be passed.
    for (std::size_t k = 0; k < sections.size(); ++k) spec.pens[k] = sections[k];
    auto file = readLegacyBytes("r.gkw", test::gkwBytes(spec));
    EXPECT_TRUE(file.ok()) << file.error;
    return makeRaceRecord("r.gkw", *file.race);
}

TEST(RacePenalties, RecordsAndTableFromTheFiles) {
    const auto r = record({"Ana", "Ben"}, "SF", "Cup", {{2, 0}}, 18);
    EXPECT_EQ(r.session, "Race");
    EXPECT_FALSE(r.hastags);
    EXPECT_FALSE(r.hascomments);
    EXPECT_EQ(r.realpos, (std::vector<std::int64_t>{0, 0}));
    EXPECT_EQ(r.penalties.size(), 10u);
    // The same record given twice is not merged: 2 + 2 + 1 athletes make five rows.
    const auto t = buildPenaltyTable({r, r, record({"Ana"}, "FL", "Cup", {}, 18)});
    EXPECT_EQ(t.rows(), 5u);
    EXPECT_EQ(t.athletes, (std::vector<std::string>{"Ana", "Ben", "Ana", "Ben", "Ana"}));
    EXPECT_EQ(t.sp[0][0], 2);
}

TEST(RacePenalties, CleanRateAndDistribution) {
    const std::vector<penaltiesracedata> all{
        record({"Ana", "Ben"}, "H1", "Cup", {{2, 0}, {0, 0}, {50, 0}}, 20)};
    RaceFilter f;
    // Ana has a touch in section 1 and a fifty in section 3. That is 2 penalties over 2 x 20
    // gates, so 1 - 2/40 = 95 %. Each of the two sections holds half of the penalties, and the x
    // values start at 1.
    RaceStatistics st = computeRaceStatistics(all, f, 7);
    EXPECT_EQ(st.penaltyTotal, 2);
    EXPECT_EQ(st.gateTotal, 40);
    EXPECT_EQ(st.cleanRateText, "Clean rate: 95.0 %");
    ASSERT_EQ(st.distribution.size(), 7);
    EXPECT_EQ(st.distribution[0], QPointF(1, 0.5));
    EXPECT_EQ(st.distribution[2], QPointF(3, 0.5));
    EXPECT_EQ(st.distribution[1].y(), 0);
    EXPECT_EQ(st.table.athletes.back(), "Distribution");
    EXPECT_EQ(st.table.gates.back(), 40);

    const std::vector<penaltiesracedata> one{record({"Ana"}, "H1", "Cup", {{2}}, 8)};
    // 1 - 1/8 is 87.5 %, and the expected text shows it rounded to a whole percent with a fixed
    // decimal.
    EXPECT_EQ(computeRaceStatistics(one, f, 3).cleanRateText, "Clean rate: 88.0 %");

    // The first flag stands for H1, the phase of the only race, so no gates remain. The rate then
    // shows a dash, since there is nothing to divide by.
    f.phases = {false, true, true, true};
    st = computeRaceStatistics(all, f, 7);
    EXPECT_EQ(st.cleanRateText, "Clean rate: -");
    EXPECT_TRUE(st.distribution.empty());
    EXPECT_EQ(st.table.rows(), 1u);
}

TEST(RacePenalties, TextAndPhaseFilters) {
    const std::vector<penaltiesracedata> all{
        record({"Ana Lu", "Luka", "Ben"}, "H1", "World Cup", {{2, 2, 2}}, 10),
        record({"Ana Lu"}, "FL", "Euro", {{4}}, 10)};
    RaceFilter f;
    f.text = "Lu";
    EXPECT_EQ(computeRaceStatistics(all, f, 1).table.rows(), 4u);  // both files of Ana Lu, Luka, summary
    f.text = "lu";
    // The match respects case: "lu" occurs in none of the names, and the summary row alone
    // remains.
    EXPECT_EQ(computeRaceStatistics(all, f, 1).table.rows(), 1u);
    f.dataMode = 1;
    f.text = "Cup";
    f.phaseSegment = 1;
    // "Cup" fits the World Cup, but that race is an H1 run and phase segment 1 keeps the final, so
    // both filters together leave the summary.
    EXPECT_EQ(computeRaceStatistics(all, f, 1).table.rows(), 1u);
    f.text = "";
    const auto st = computeRaceStatistics(all, f, 1);
    // An empty text lets every event through; the phase still drops the H1 race. That leaves Euro
    // and the summary, whose event is empty.
    EXPECT_EQ(st.table.rows(), 2u);
    EXPECT_EQ(comboItems(st.table, 1), (std::vector<std::string>{"Euro", ""}));
    // The same settings twice give the same result: the table is rebuilt from the records.
    EXPECT_EQ(computeRaceStatistics(all, f, 1).penaltyTotal, st.penaltyTotal);
}

}  // namespace
}  // namespace gt::season
