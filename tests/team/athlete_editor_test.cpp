/*
 * Checks the roster functions behind the athlete editor without opening a window: adding
 * categories and seasons, ordering the roster, and saving an edited copy back. Names and years are
 * compared in order, because a save can move both athletes and seasons. The last argument of
 * saveEditedAthlete decides the case: a position replaces that entry, while nullopt adds an entry
 * or merges into the one with the same name.
 */
#include "team/athlete_editor.h"

#include <gtest/gtest.h>

#include "log_capture.h"
#include "team_fixtures.h"

namespace gt {
namespace {
using namespace gt::test;

// Joins the names in roster order, so one comparison covers order, count and duplicates.
std::string names(const std::vector<myTeamStruct>& roster) {
    std::string text;
    for (const auto& a : roster) text += (text.empty() ? "" : ",") + a.name;
    return text;
}

std::vector<std::int64_t> years(const mtCatsStruct& category) {
    std::vector<std::int64_t> out;
    for (const auto& s : category.seasons) out.push_back(s.year);
    return out;
}

TEST(AthleteEditor, AddsEachCategoryAndSeasonOnce) {
    LogCapture log;
    myTeamStruct athlete = newEditedAthlete();
    EXPECT_EQ(athlete.birthYear, 1991);
    EXPECT_TRUE(addCategoryToAthlete(athlete, "MK1"));
    // A repeated category is refused with a log line, and the list keeps its single entry.
    EXPECT_FALSE(addCategoryToAthlete(athlete, "MK1"));
    EXPECT_TRUE(log.contains("It has!!!"));
    ASSERT_EQ(athlete.cats.size(), 1u);
    EXPECT_EQ(athlete.cats[0].aves.size(), 4u);
    EXPECT_TRUE(addSeasonToCategory(athlete.cats[0], 2019));
    EXPECT_TRUE(addSeasonToCategory(athlete.cats[0], 2022));
    EXPECT_FALSE(addSeasonToCategory(athlete.cats[0], 2019));
    // 2022 was added after 2019 but stands first.
    EXPECT_EQ(years(athlete.cats[0]), (std::vector<std::int64_t>{2022, 2019}));
    EXPECT_DOUBLE_EQ(athlete.cats[0].seasons[0].icfrankingpoints, 99.99);

    // The offer starts one year after the given year and runs down to 2005.
    const auto offered = offeredSeasonYears(2027);
    EXPECT_EQ(offered.front(), 2028);
    EXPECT_EQ(offered.back(), 2005);
}

TEST(AthleteEditor, OrdersTheRosterByEarliestCodeWithoutDroppingAnyone) {
    std::vector<myTeamStruct> roster = {
        athleteOf("C", {categoryOf("WC1")}), athleteOf("M", {categoryOf("MC1"), categoryOf("MK1")}),
        athleteOf("None"), athleteOf("W", {categoryOf("WK1")}), athleteOf("M", {categoryOf("MK1")})};
    // MC1 and MK1 come before WK1, then WC1, and an entry without categories goes last. Two
    // entries share a name, so the expected text does not fix their order between themselves.
    orderRosterByCategory(roster);
    EXPECT_EQ(names(roster), "M,M,W,C,None");
}

TEST(AthleteEditor, SavingAnEditedEntryReplacesItsCategoriesAndBirthYear) {
    LogCapture log;
    std::vector<myTeamStruct> roster = {athleteOf("Anna", {categoryOf("WK1", {seasonOf(2023)})}, 1999),
                                        athleteOf("Jon", {categoryOf("MK1")})};
    myTeamStruct copy = roster[0];
    copy.name = "Anna Berg";
    copy.birthYear = 1991;
    copy.isretired = true;
    addCategoryToAthlete(copy, "MC1");
    addCategoryToAthlete(copy, "WC1");
    // Given oldest first, so the save has to turn the list round; that is the one reordering
    // counted below.
    copy.cats[0].seasons = {seasonOf(2021), seasonOf(2023)};
    const AthleteSaveResult result = saveEditedAthlete(roster, copy, 0);
    EXPECT_EQ(names(roster), "Jon,Anna Berg") << "renamed, not duplicated";
    // The entry was saved at position 0 but sorts behind the MK1 athlete, so a caller has to go on
    // with the returned index.
    EXPECT_EQ(result.index, 1);
    const myTeamStruct& anna = roster[1];
    EXPECT_EQ(anna.birthYear, 1991) << "the year picked in the editor";
    EXPECT_TRUE(anna.isretired);
    ASSERT_EQ(anna.cats.size(), 3u);
    EXPECT_EQ(anna.cats[2].cat, "WC1");
    EXPECT_EQ(years(anna.cats[0]), (std::vector<std::int64_t>{2023, 2021}));
    EXPECT_EQ(result.seasonListsReordered, 1);
    EXPECT_TRUE(log.contains("I need to change this!"));

    myTeamStruct removed = roster[0];
    removed.cats.clear();
    saveEditedAthlete(roster, removed, 0);
    EXPECT_EQ(names(roster), "Anna Berg,Jon") << "an athlete without categories stays, last";
}

TEST(AthleteEditor, AddingUnderAnExistingNameAddsWhatItLacks) {
    std::vector<myTeamStruct> roster = {athleteOf(
        "Anna", {categoryOf("WK1", {seasonOf(2023, {mtRaceStruct{"", "WC1", 3, {}}}), seasonOf(2021)})})};
    myTeamStruct added = newEditedAthlete();
    added.name = "Anna";
    addCategoryToAthlete(added, "WK1");
    addSeasonToCategory(added.cats[0], 2022);
    addSeasonToCategory(added.cats[0], 2023);
    addCategoryToAthlete(added, "WC1");
    // Without an index the equal name leads to a merge: 2022 is slotted in, WC1 is appended, and
    // 2023, present on both sides, stays the stored one.
    const AthleteSaveResult result = saveEditedAthlete(roster, added, std::nullopt);
    ASSERT_EQ(roster.size(), 1u);
    EXPECT_EQ(result.index, 0);
    EXPECT_EQ(roster[0].birthYear, 2000) << "the new entry's default year does not replace the stored one";
    ASSERT_EQ(roster[0].cats.size(), 2u);
    EXPECT_EQ(years(roster[0].cats[0]), (std::vector<std::int64_t>{2023, 2022, 2021}));
    EXPECT_EQ(roster[0].cats[0].seasons[0].races.size(), 1u) << "the stored season keeps its races";

    myTeamStruct other = newEditedAthlete();
    other.name = "Ben";
    addCategoryToAthlete(other, "MK1");
    // MK1 sorts before WK1, so the newcomer takes position 0.
    EXPECT_EQ(saveEditedAthlete(roster, other, std::nullopt).index, 0);
    EXPECT_EQ(names(roster), "Ben,Anna");
}

}  // namespace
}  // namespace gt
