// Season copy, the planning export, the season goals, the season rules and the data import's
// counts.
#include <gtest/gtest.h>

#include "planning/planning_files.h"
#include "planning/season_tools/data_import_counts.h"
#include "planning/season_tools/planning_export.h"
#include "planning/season_tools/season_copy.h"
#include "planning/season_tools/season_goals.h"
#include "planning/season_tools/season_rules.h"
#include "planning_fixture.h"
#include "records/coding/coding.h"
#include "temp_dir.h"

namespace {

using namespace gt;
using planning::SeasonRef;

// The whole planning as text, so that one comparison covers every encoded field when a test claims
// that nothing changed.
std::string encoded(const planningdatac_v6& p) {
    return *gt::encodeDocument(p);
}

// Ana has two seasons and Ben one, which gives both valid and out-of-range season indexes. The
// place "Pau" marks Ben's season, so a copy of it can be recognised.
planningdatac_v6 twoAthletes() {
    planningdatac_v6 p{};
    p.coach = "Marta Ruiz";
    p.athletes.push_back(gt::test::plannedAthlete("Ana", {2024, 2025}));
    p.athletes.push_back(gt::test::plannedAthlete("Ben", {2023}));
    p.athletes[1].year[0].micros[3].place = "Pau";
    return p;
}

TEST(SeasonCopy, OntoItselfFromAnotherYearAndFromAnotherAthlete) {
    planningdatac_v6 p = twoAthletes();
    const std::string before = encoded(p);
    // The source comes first and the target second, each as athlete index and season index.
    // Copying a season onto itself succeeds and must leave the planning untouched.
    EXPECT_TRUE(planning::copySeason(p, {0, 1}, {0, 1}));
    EXPECT_EQ(encoded(p), before);

    // From another year: the target keeps its year number and calendar, the weeks move by the
    // whole weeks between the first Mondays; the list keeps its length and order.
    const double targetMonday = p.athletes[0].year[0].micros[10].monday;
    EXPECT_TRUE(planning::copySeason(p, {0, 1}, {0, 0}));
    ASSERT_EQ(p.athletes[0].year.size(), 2u);
    EXPECT_EQ(p.athletes[0].year[0].year, 2024);
    EXPECT_EQ(p.athletes[0].year[1].year, 2025);
    EXPECT_EQ(p.athletes[0].year[0].micros[10].monday, targetMonday);
    EXPECT_EQ(p.athletes[0].year[0].micros[10].percentaje, p.athletes[0].year[1].micros[10].percentaje);

    // From another athlete: independent copies afterwards.
    EXPECT_TRUE(planning::copySeason(p, {1, 0}, {0, 1}));
    // The source season is 2023, yet the target still says 2025: the year belongs to the place
    // copied to, not to the content.
    EXPECT_EQ(p.athletes[0].year[1].year, 2025);
    EXPECT_EQ(p.athletes[0].year[1].micros[3].place, "Pau");
    // Edits are made on both sides, first to the copy and then to the source, because shared data
    // could leak in either direction.
    p.athletes[0].year[1].micros[3].place = "Ivrea";
    EXPECT_EQ(p.athletes[1].year[0].micros[3].place, "Pau");
    p.athletes[1].year[0].micros[4].place = "Augsburg";
    EXPECT_EQ(p.athletes[0].year[1].micros[3].place, "Ivrea");
    EXPECT_NE(p.athletes[0].year[1].micros[4].place, "Augsburg");
}

TEST(SeasonCopy, IndexesThatNameNoSeasonCopyNothing) {
    planningdatac_v6 p = twoAthletes();
    // Cleo exists but has no seasons, so {2, 0} names a valid athlete and still no season. The
    // other cases go one past Ana's two seasons or Ben's one, past the last athlete, or below
    // zero.
    p.athletes.push_back(gt::test::plannedAthlete("Cleo", {}));
    const std::string before = encoded(p);
    const struct {
        SeasonRef from, to;
    } cases[] = {{{2, 0}, {0, 0}},  {{0, 0}, {2, 0}}, {{0, 2}, {0, 0}}, {{0, 0}, {1, 1}},
                 {{-1, 0}, {0, 0}}, {{0, 0}, {5, 0}}, {{0, -1}, {0, 0}}};
    for (const auto& c : cases) {
        // The check and the copy must agree, so that a caller who asks first is not refused
        // afterwards.
        EXPECT_FALSE(planning::canCopySeason(p, c.from, c.to));
        EXPECT_FALSE(planning::copySeason(p, c.from, c.to));
    }
    EXPECT_EQ(encoded(p), before);
    planningdatac_v6 empty{};
    // An empty planning has no season 0, so even copying onto itself is refused.
    EXPECT_FALSE(planning::copySeason(empty, {0, 0}, {0, 0}));
}

TEST(PlanningExport, EveryAthleteOfTheNameTheTickedSeasonsTheCoachAndEveryFavourite) {
    planningdatac_v6 p = twoAthletes();
    p.athletes.push_back(gt::test::plannedAthlete("Ana", {2022}));
    p.athletes.push_back(gt::test::plannedAthlete("Ana ", {2021}));  // another name
    // Only the third favourite gets a title; the two blank ones must go along too, or "Sprint"
    // would lose its place at index 2.
    p.favintses.resize(3);
    p.favintses[2].title = "Sprint";

    // Index 2 is the second Ana. The export takes the name found there and collects each athlete
    // with exactly that name, so the first Ana comes along and the one with the trailing space
    // does not.
    const planningdatac_v6 out = planning::exportedPlanning(p, 2);
    EXPECT_EQ(out.coach, "Marta Ruiz");
    ASSERT_EQ(out.athletes.size(), 2u);
    EXPECT_EQ(out.athletes[0].year.size(), 2u);  // planning order
    EXPECT_EQ(out.athletes[1].year[0].year, 2022);
    ASSERT_EQ(out.favintses.size(), 3u);
    EXPECT_EQ(out.favintses[2].title, "Sprint");

    // Ticks restrict; a season without a tick entry goes along.
    const planningdatac_v6 ticked = planning::exportedPlanning(p, 0, {{false, true}});
    // The single tick list belongs to the first Ana: false drops 2024 and true keeps 2025. The
    // second Ana has no list, so her 2022 season stays.
    ASSERT_EQ(ticked.athletes.size(), 2u);
    ASSERT_EQ(ticked.athletes[0].year.size(), 1u);
    EXPECT_EQ(ticked.athletes[0].year[0].year, 2025);
    EXPECT_EQ(ticked.athletes[1].year.size(), 1u);

    // An athlete without seasons still goes, with an empty season list; no athlete, none.
    p.athletes.push_back(gt::test::plannedAthlete("Dan", {}));
    // Dan is at index 4, after Ana, Ben, Ana and the name with the trailing space. Index 9 below
    // names nobody and gives an export without athletes.
    const planningdatac_v6 dan = planning::exportedPlanning(p, 4);
    ASSERT_EQ(dan.athletes.size(), 1u);
    EXPECT_TRUE(dan.athletes[0].year.empty());
    EXPECT_TRUE(planning::exportedPlanning(p, 9).athletes.empty());
}

class PlanningExportFile : public gt::test::TempDirTest {};

TEST_F(PlanningExportFile, WritesAPlanningFileAndSaysWhyAWriteFailed) {
    const planningdatac_v6 p = twoAthletes();
    ASSERT_TRUE(planning::writeExportedPlanning(chosenFile(file("ben.planning")), p, 1));
    // Read back with the program's own opening function, so the test covers what a user could
    // open, not just that some file was written.
    auto back = planning::openPlanningFile(file("ben.planning"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->coach, "Marta Ruiz");
    ASSERT_EQ(back->athletes.size(), 1u);
    EXPECT_EQ(back->athletes[0].name, "Ben");

    // The parent folders do not exist, so the write has to fail, and the error must carry a reason
    // that can be shown.
    auto failed = planning::writeExportedPlanning(chosenFile(file("missing/folder/x.planning")), p, 1);
    ASSERT_FALSE(failed);
    EXPECT_FALSE(failed.error().reason.empty());

    planningdatac_v6 named = p;
    // The stem becomes part of a file name, so a slash in an athlete's name must not survive as a
    // path separator. An empty name, or an index with no athlete, falls back to "planning".
    named.athletes[0].name = "../Ana/B";
    EXPECT_EQ(planning::exportFileStem(named, 0).find('/'), std::string::npos);
    named.athletes[0].name.clear();
    EXPECT_EQ(planning::exportFileStem(named, 0), "planning");
    EXPECT_EQ(planning::exportFileStem(named, 7), "planning");
}

TEST(SeasonGoals, GroupsGoalsAndWritingRowsBack) {
    yearsplannings_v6 s{};
    // The result is the index of the new group, or -1 when the name is empty. Passing that -1 on
    // to addGoal is refused rather than used as an index.
    EXPECT_EQ(planning::addGoalGroup(s, ""), -1);
    EXPECT_FALSE(planning::addGoal(s, -1));
    EXPECT_EQ(planning::addGoalGroup(s, "Technique"), 0);
    EXPECT_EQ(s.seasongoalgroups, std::vector<std::string>{"Technique"});
    EXPECT_EQ(s.seasongoals.size(), 1u);
    EXPECT_EQ(s.seasonsubgoals.size(), 1u);
    EXPECT_EQ(s.seasonsubgoalsstatus.size(), 1u);

    ASSERT_TRUE(planning::addGoal(s, 0));
    ASSERT_TRUE(planning::addGoal(s, 0));
    auto rows = planning::goalRows(s, 0);
    ASSERT_EQ(rows.size(), 2u);
    // Rows are edited outside the season and take effect through writeGoalRows, which spreads them
    // over the three parallel lists again.
    rows[1].title = "Clean upstreams";
    ASSERT_TRUE(planning::writeGoalRows(s, 0, rows));
    EXPECT_EQ(s.seasongoals[0], (std::vector<std::string>{"", "Clean upstreams"}));
    EXPECT_EQ(s.seasonsubgoals[0], (std::vector<std::string>{"", ""}));
    EXPECT_EQ(s.seasonsubgoalsstatus[0], (std::vector<std::string>{"Pending", "Pending"}));

    // A stored status is kept as it is.
    s.seasonsubgoalsstatus[0][0] = "Done";
    ASSERT_TRUE(planning::writeGoalRows(s, 0, planning::goalRows(s, 0)));
    EXPECT_EQ(s.seasonsubgoalsstatus[0][0], "Done");

    // Deleting the middle of three keeps the first and third with their goals.
    planning::addGoalGroup(s, "Physio");
    planning::addGoalGroup(s, "Mental");
    // Only Mental gets a goal. After the deletion the counts 2 and 1 show that each remaining
    // group kept its own goals, as Physio had none.
    planning::addGoal(s, 2);
    ASSERT_TRUE(planning::deleteGoalGroup(s, 1));
    EXPECT_EQ(s.seasongoalgroups, (std::vector<std::string>{"Technique", "Mental"}));
    EXPECT_EQ(s.seasongoals[0].size(), 2u);
    EXPECT_EQ(s.seasongoals[1].size(), 1u);
    // Two groups are left, so index 2 no longer names one and the call changes nothing.
    EXPECT_FALSE(planning::deleteGoalGroup(s, 2));
    // Index 0 is used twice because the remaining group moves down after the first deletion.
    ASSERT_TRUE(planning::deleteGoalGroup(s, 0));
    ASSERT_TRUE(planning::deleteGoalGroup(s, 0));
    EXPECT_TRUE(s.seasongoalgroups.empty() && s.seasongoals.empty() && s.seasonsubgoals.empty() &&
                s.seasonsubgoalsstatus.empty());
}

TEST(SeasonGoals, ListsOutOfStepArePaddedAndNothingIsDropped) {
    yearsplannings_v6 s{};
    s.seasongoalgroups = {"A"};
    // The second goal list has no group name. Padding gives it an empty one instead of dropping
    // "orphan", and fills descriptions with empty text and statuses with "Pending" up to the
    // number of goals.
    s.seasongoals = {{"t0", "t1", "t2"}, {"orphan"}};
    s.seasonsubgoals = {{"d0"}};
    s.seasonsubgoalsstatus = {};
    EXPECT_TRUE(planning::padSeasonGoals(s));
    EXPECT_EQ(s.seasongoalgroups, (std::vector<std::string>{"A", ""}));
    EXPECT_EQ(s.seasonsubgoals[0], (std::vector<std::string>{"d0", "", ""}));
    EXPECT_EQ(s.seasonsubgoalsstatus[0], (std::vector<std::string>{"Pending", "Pending", "Pending"}));
    EXPECT_EQ(s.seasongoals[1], std::vector<std::string>{"orphan"});
    EXPECT_EQ(s.seasonsubgoalsstatus[1], std::vector<std::string>{"Pending"});
    // The result tells whether anything was filled in, so a second pass over lists already in step
    // returns false.
    EXPECT_FALSE(planning::padSeasonGoals(s));

    // Reading unpadded lists never reads past the shorter ones.
    yearsplannings_v6 raw{};
    raw.seasongoalgroups = {"A"};
    raw.seasongoals = {{"t0", "t1"}};
    raw.seasonsubgoals = {{}};
    raw.seasonsubgoalsstatus = {{"Done"}};
    const auto rows = planning::goalRows(raw, 0);
    ASSERT_EQ(rows.size(), 2u);
    // The fields are status, title and description. For goal t1 both other lists are too short, so
    // it reads as "Pending" with an empty description.
    EXPECT_EQ(rows[0], (planning::GoalRow{"Done", "t0", ""}));
    EXPECT_EQ(rows[1], (planning::GoalRow{"Pending", "t1", ""}));
    // Writing fewer rows than stored keeps the rest.
    ASSERT_TRUE(planning::writeGoalRows(raw, 0, {{"Done", "new", "d"}}));
    // Only row 0 is replaced; t1 stays, and the description list grows to two entries to match.
    EXPECT_EQ(raw.seasongoals[0], (std::vector<std::string>{"new", "t1"}));
    EXPECT_EQ(raw.seasonsubgoals[0], (std::vector<std::string>{"d", ""}));
}

// A season starts in the calendar year before its number, so season 2025 gives a day in 2024. 29
// February becomes the 28th when that year has none. Only Mondays are shifted: 1 January 2024 is a
// Monday, 1 January 2027 a Friday, and the nearest Monday is the 4th, three days on rather than
// four back.
TEST(SeasonRules, TheStartDayMovesWithTheSeasonYear) {
    const struct {
        int season;
        QDate chosen, expected;
    } cases[] = {
        {2025, QDate(2023, 10, 1), QDate(2024, 10, 1)},
        {2024, QDate(2024, 10, 1), QDate(2023, 10, 1)},
        {2026, QDate(2024, 2, 29), QDate(2025, 2, 28)},
        {2025, QDate(2023, 2, 28), QDate(2024, 2, 28)},
        {2025, QDate(2023, 12, 31), QDate(2024, 12, 31)},
        // A Monday stays a Monday, the nearest one: Tuesday 5 October 2027 gives the 4th, a
        // Sunday the next day, and stepping back returns to the day it came from.
        {2028, QDate(2026, 10, 5), QDate(2027, 10, 4)},
        {2027, QDate(2027, 10, 4), QDate(2026, 10, 5)},
        {2025, QDate(2023, 10, 2), QDate(2024, 9, 30)},
        {2026, QDate(2024, 10, 7), QDate(2025, 10, 6)},
        {2025, QDate(2025, 10, 6), QDate(2024, 10, 7)},
        {2028, QDate(2024, 1, 1), QDate(2027, 1, 4)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(planning::seasonStartDay(c.season, c.chosen), c.expected)
            << c.season << " " << c.chosen.toString().toStdString();
        // The same day as a date and time, which has to be exactly midnight.
        const QDateTime start = planning::seasonStart(c.season, c.chosen);
        EXPECT_EQ(start.date(), c.expected);
        EXPECT_EQ(start.time(), QTime(0, 0));
    }
    EXPECT_FALSE(planning::seasonStartDay(2025, QDate()).isValid());
}

TEST(SeasonRules, SeasonsHighestYearFirstEqualYearsInOrder) {
    std::vector<yearsplannings_v6> seasons(5);
    const std::int64_t years[] = {2023, 2025, 2024, 2024, 2024};
    for (std::size_t i = 0; i < seasons.size(); ++i) {
        seasons[i].year = years[i];
        // The group name records the original index, which makes the three seasons of 2024
        // distinguishable. They must come out as 2, 3, 4, so the sort has to be stable.
        seasons[i].seasongoalgroups = {std::to_string(i)};
    }
    planning::sortSeasonsByYear(seasons);
    std::vector<std::string> order;
    for (const auto& s : seasons) order.push_back(std::to_string(s.year) + "/" + s.seasongoalgroups[0]);
    EXPECT_EQ(order, (std::vector<std::string>{"2025/1", "2024/2", "2024/3", "2024/4", "2023/0"}));
}

TEST(DataImportCounts, EachRowCountsItsKind) {
    // Each kind gets a different total, 3, 5, 1 and 4, so a row that counted the wrong kind would
    // fail. Kind 0 adds 2 resting and 1 variability records, kind 1 adds 2 races and 3 of the
    // other list.
    yearsplannings_v6 s{};
    s.heartdata.resting.resize(2);
    s.heartdata.variability.resize(1);  // a heart CSV's records count as heart data
    s.statisticsdata.racedata.date = {1, 2};
    s.statisticsdata.pendata.date = {3, 4, 5};
    s.healthdata.resize(1);
    s.icfdata.release = {1, 2, 3, 4};
    EXPECT_EQ(planning::dataImportCount(&s, 0), 3u);
    EXPECT_EQ(planning::dataImportCount(&s, 1), 5u);
    EXPECT_EQ(planning::dataImportCount(&s, 2), 1u);
    EXPECT_EQ(planning::dataImportCount(&s, 3), 4u);
    // Kinds outside 0 to 3 and a missing season give no count.
    EXPECT_FALSE(planning::dataImportCount(&s, 4));
    EXPECT_FALSE(planning::dataImportCount(&s, -1));
    EXPECT_FALSE(planning::dataImportCount(nullptr, 0));
}

}  // namespace
