/*
 * Scores small series with computeStandings and checks the values written back: best totals per
 * race and category, percentages behind the best, the athlete's score and the order of the
 * athletes. The function works on the series it is given, so tests that compare options score a
 * copy or a new series. Percentages come from time plus penalty against the best total, the worst
 * is dropped from the score, and the order follows from the rest. worstRace is checked separately,
 * from percentages set by hand.
 */
#include "selection/scoring.h"

#include <gtest/gtest.h>

#include "series_fixture.h"

namespace gt::selection {
namespace {

using test::addAthlete;
using test::names;
using test::seriesWithRaces;
using test::setTimes;

TEST(SelectionScoring, PercentagesBehindTheBestTotal) {
    auto s = seriesWithRaces({"A"});
    auto& a = addAthlete(s, 0, "A");
    auto& b = addAthlete(s, 0, "B");
    setTimes(a, {98.0});
    a.racedata[0].pen = 2;  // total 100.00
    setTimes(b, {102.5});
    computeStandings(s, {});
    EXPECT_EQ(s.races[0].bestTimes[0], 100.0);
    const auto& c = s.categories[0].athletes;
    EXPECT_DOUBLE_EQ(c[0].racedata[0].resultPer, 0.0);
    // 102.5 against a best total of 100 is 2.5 % behind; the penalty of 2 made the 98.0 into that
    // 100.
    EXPECT_NEAR(c[1].racedata[0].resultPer, 2.5, 1e-9);
    // One race: its only value is dropped.
    EXPECT_EQ(c[0].result, 0.0);
    EXPECT_EQ(c[1].result, 0.0);
}

TEST(SelectionScoring, MissingTimesAndZero) {
    struct Case {
        const char* name;
        std::vector<double> times;
        double best;
        std::vector<double> percentages;
    };
    // Three markers meet here: 999.9 for a missing time, 999.0 where no best exists and 999.99 for
    // a percentage that cannot be given.
    const std::vector<Case> cases{
        {"all 999.9", {999.9, 999.9}, 999.0, {999.99, 999.99}},
        // A time of 0 never becomes the best and counts as no result: not -100 %.
        {"a time of 0", {0.0, 100.0}, 100.0, {999.99, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = seriesWithRaces({"A"});
        for (std::size_t i = 0; i < c.times.size(); ++i)
            setTimes(addAthlete(s, 0, std::to_string(i)), {c.times[i]});
        computeStandings(s, {.overview = false});
        EXPECT_EQ(s.races[0].bestTimes[0], c.best);
        EXPECT_EQ(s.races[0].bestxTimes[0], 999.0);
        for (std::size_t i = 0; i < c.times.size(); ++i) {
            EXPECT_DOUBLE_EQ(s.categories[0].athletes[i].racedata[0].resultPer, c.percentages[i]);
            EXPECT_DOUBLE_EQ(s.categories[0].athletes[i].racedata[0].resultxPer, 999.99);
        }
    }
}

// Four races against a reference athlete with 100 s everywhere: percentages p give 100 + p.
TEST(SelectionScoring, ScoreDropsTheWorstAndCountsBonuses) {
    struct Case {
        const char* name;
        double bonus;
        bool countBonuses;
        double score;
    };
    // Against 100 s the percentages are 1, 5, 3 and 2. Without a bonus the 5 is dropped: (1 + 3 +
    // 2) / 3 = 2. A bonus of 0.5 joins as a further value and the three smallest stay: (0.5 + 1 +
    // 2) / 3 = 3.5 / 3. With -0.5 the sum is 2.5; exactly -1 means no bonus.
    const std::vector<Case> cases{
        {"no bonus", -1.0, true, 2.0},
        {"bonus 0.5 counted", 0.5, true, 3.5 / 3.0},
        {"bonus 0.5 not counted", 0.5, false, 2.0},
        {"bonus -1 never counts", -1.0, true, 2.0},
        {"bonus -0.5 counts", -0.5, true, 2.5 / 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = seriesWithRaces({"A", "B", "C", "D"});
        setTimes(addAthlete(s, 0, "REF"), {100, 100, 100, 100});
        auto& a = addAthlete(s, 0, "X");
        setTimes(a, {101, 105, 103, 102});
        a.bonuses = {c.bonus, -1, -1};
        computeStandings(s, {.countBonuses = c.countBonuses, .overview = false});
        EXPECT_NEAR(s.categories[0].athletes[1].result, c.score, 1e-9);
    }
}

TEST(SelectionScoring, PreselectedAthletesAndTheBestFirstTime) {
    for (bool countPreselected : {false, true}) {
        SCOPED_TRACE(countPreselected);
        auto s = seriesWithRaces({"A"});
        auto& fast = addAthlete(s, 0, "FAST");
        setTimes(fast, {90});
        fast.racedata[0].xTime = 80;
        fast.preselected = {true, false, false};
        auto& other = addAthlete(s, 0, "OTHER");
        setTimes(other, {100});
        other.racedata[0].xTime = 85;
        computeStandings(s, {.countPreselected = countPreselected});
        // When preselected athletes do not count, the best total is OTHER's 100, although FAST
        // needed 90.
        EXPECT_EQ(s.races[0].bestTimes[0], countPreselected ? 90.0 : 100.0);
        EXPECT_EQ(s.races[0].bestxTimes[0], 80.0);            // preselection plays no part
        EXPECT_EQ(s.categories[0].athletes[0].name, "FAST");  // listed first whatever the score
    }
}

TEST(SelectionScoring, OrderOfTheStandings) {
    auto s = seriesWithRaces({"A", "B"});
    // The scores are E 0, A 1, Q 2, C 3, D 4 and P 10. Both races of an athlete have the same
    // percentage, so dropping one does not change the score. P is the slowest and preselected,
    // which shows that preselection beats the score.
    const std::vector<std::tuple<std::string, std::string, std::vector<double>, bool>> athletes{
        {"D", "b", {104, 104}, false}, {"C", "B", {103, 103}, false}, {"E", "\u00c9", {100, 100}, false},
        {"A", "B", {101, 101}, false}, {"P", "b", {110, 110}, true},  {"Q", "E\u0301", {102, 102}, false},
    };
    for (const auto& [name, club, times, pre] : athletes) {
        auto& a = addAthlete(s, 0, name, 1990, club);
        setTimes(a, times);
        a.preselected = {pre, false, false};
    }
    // The three runs start from copies of the unscored series, because scoring reorders the
    // athletes and the last check depends on the order of entry.
    auto overview = s;
    computeStandings(overview, {});
    EXPECT_EQ(names(overview.categories[0]), (std::vector<std::string>{"P", "E", "A", "Q", "C", "D"}));
    // By club (code points after NFC: "B" < "b" < "É", and É written two ways is one club),
    // within a club preselected first, then by score.
    auto byClub = s;
    computeStandings(byClub, {.sortByClub = true});
    EXPECT_EQ(names(byClub.categories[0]), (std::vector<std::string>{"A", "C", "P", "D", "E", "Q"}));
    // One race: no ranking by score, clubs only, equal clubs keep their order.
    auto single = s;
    computeStandings(single, {.overview = false, .sortByClub = true});
    EXPECT_EQ(names(single.categories[0]), (std::vector<std::string>{"C", "A", "D", "P", "E", "Q"}));
}

TEST(SelectionScoring, HiddenJuniorsStillSetTheU23Best) {
    auto s = seriesWithRaces({"A"});
    setTimes(addAthlete(s, 0, "JUN", 2007), {95});
    setTimes(addAthlete(s, 0, "U23", 2003), {100});
    computeStandings(s, {.group = 1, .hideJuniors = true});
    // The junior is removed from the series itself, yet the best stays 95: 100 / 95 puts the U23
    // about 5.26 % behind.
    ASSERT_EQ(names(s.categories[0]), (std::vector<std::string>{"U23"}));
    EXPECT_NEAR(s.categories[0].athletes[0].racedata[0].resultPer, 100.0 / 95.0 * 100 - 100, 1e-9);
}

TEST(SelectionScoring, HandWrittenSeriesWithMissingEntries) {
    auto s = seriesWithRaces({"A", "B"});
    auto& shortOne = addAthlete(s, 0, "SHORT");
    shortOne.racedata.resize(1);
    shortOne.preselected.clear();
    shortOne.bonuses.clear();
    setTimes(shortOne, {100});
    setTimes(addAthlete(s, 1, "W"), {100, 100});
    // Too few best values for the categories: scoring has to bring the list back to four entries
    // to hold W's best at index 1. The athlete's own list of results is not lengthened.
    s.races[0].bestTimes.resize(1);
    s.races[1].bestxTimes.clear();
    computeStandings(s, {.countBonuses = true});
    EXPECT_EQ(s.races[0].bestTimes.size(), 4u);
    EXPECT_EQ(s.races[0].bestTimes[1], 100.0);
    EXPECT_EQ(s.categories[0].athletes[0].racedata.size(), 1u);
    EXPECT_EQ(s.categories[0].athletes[0].result, 0.0);  // 0 and a missing 999.99: the latter dropped
}

TEST(SelectionScoring, WorstRaceIsStruckThrough) {
    // With equal worst values the first race counts, as with 7.9 at indexes 1 and 3; an athlete
    // without races gives -1.
    const std::vector<std::pair<std::vector<double>, int>> cases{
        {{4.1, 7.9, 2.0, 7.9}, 1}, {{1.5, 3.25, 3.25}, 1}, {{0.0, -1.0}, 0}, {{}, -1}};
    for (const auto& [percentages, worst] : cases) {
        srAthleteStruct_v3 a = newAthlete("A", 1990, "", percentages.size());
        for (std::size_t r = 0; r < percentages.size(); ++r) a.racedata[r].resultPer = percentages[r];
        EXPECT_EQ(worstRace(a), worst);
    }
}

}  // namespace
}  // namespace gt::selection
