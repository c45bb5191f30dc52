/*
 * Pins down the exact text of the CSV export, the medal counts with their summary lines, and the
 * saving of a roster to settings. The export and medal tests build their input with oneRace, which
 * wraps phases in a roster of one athlete, one WK1 category and one 2024 season. The saving tests
 * work on settings files in a temporary folder and read the key "mt" back to see what was stored
 * or left alone.
 */
#include "team/team_csv.h"

#include <gtest/gtest.h>
#include <QSettings>

#include "team_fixtures.h"
#include "temp_dir.h"

namespace gt {
namespace {
using namespace gt::test;

// The final position is given, not derived from the phases, so a test can pair any place with any
// phases, even with none.
std::vector<myTeamStruct> oneRace(std::vector<mtPhaseStruct> phases, const std::string& event = "WC2",
                                  std::int64_t finalPos = 5) {
    return {athleteOf("Anna Berg",
                      {categoryOf("WK1", {seasonOf(2024, {mtRaceStruct{"Pau", event, finalPos, phases}})})})};
}

TEST(TeamCSV, WritesSeasonsRacesAndPhases) {
    const double june = localDate(2024, 6, 14);
    // The time written is running time plus penalty, 95.0 + 2 = 97.0, followed by the place.
    // Phases of one day share a line.
    EXPECT_EQ(teamCSVText(oneRace({phaseOf("H1", 12, 95.0, 2, june), phaseOf("H2", 4, 93.5, 0, june)}),
                          "Anna Berg"),
              "\nSeason;2024\n14/06/2024;WC2;5;H1;97.0;12;H2;93.5;4;\n\n");
    const double sf = localDate(2024, 6, 16);
    // SF lies two days after H1, so it opens a new line that repeats event and final position
    // under its own date. Its time is 92.25 + 4 = 96.25.
    EXPECT_EQ(teamCSVText(oneRace({phaseOf("H1", 12, 95.0, 2, june), phaseOf("SF", 6, 92.25, 4, sf),
                                   phaseOf("FL", 5, 91.0, 0, sf)}),
                          "Anna Berg"),
              "\nSeason;2024\n14/06/2024;WC2;5;H1;97.0;12;\n16/06/2024;WC2;5;SF;96.25;6;FL;91.0;5;\n\n");
}

TEST(TeamCSV, UsesTheCalendarYearAndCopesWithoutPhases) {
    // 30 December 2024 belongs to the first ISO week of 2025, so a date printed with the
    // week-based year would read 2025 here.
    EXPECT_EQ(teamCSVText(oneRace({phaseOf("H1", 1, 90.0, 0, localDate(2024, 12, 30))}), "Anna Berg"),
              "\nSeason;2024\n30/12/2024;WC2;5;H1;90.0;1;\n\n");
    // Without a phase there is no date to print, but its field stays so that the columns keep
    // their places. An unknown name yields just the leading line break.
    EXPECT_EQ(teamCSVText(oneRace({}), "Anna Berg"), "\nSeason;2024\n;WC2;5;\n\n");
    EXPECT_EQ(teamCSVText(oneRace({}), "Nobody"), "\n");
}

TEST(TeamCSV, SecondsKeepTheirShortestExactForm) {
    EXPECT_EQ(csvSecondsText(95.0), "95.0");
    EXPECT_EQ(csvSecondsText(97.1), "97.1");
    // The sum is not the double nearest to 0.3, and all its digits are needed to read the same
    // value back; whole seconds still keep one decimal.
    EXPECT_EQ(csvSecondsText(0.1 + 0.2), "0.30000000000000004");
}

TEST(MedalSummary, CountsByFinalPosition) {
    struct Case {
        const char* event;
        std::int64_t finalPos;
        MedalCounts expected;
    };
    // The counts nest: second place at WCH is a championship medal, a medal, a top 6 and a top 15.
    // EUROS counts as a championship, WC1 does not. Place 16 is just outside, and 0 means no known
    // place, not a very good one.
    const std::vector<Case> cases = {{"WCH", 2, {1, 1, 1, 1}},  {"EUROS", 3, {1, 1, 1, 1}},
                                     {"WC1", 1, {0, 1, 1, 1}},  {"WC1", 6, {0, 0, 1, 1}},
                                     {"WCH", 15, {0, 0, 0, 1}}, {"WCH", 16, {0, 0, 0, 0}},
                                     {"WCH", 0, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        const MedalCounts got = medalCounts(oneRace({}, c.event, c.finalPos)[0].cats[0]);
        EXPECT_EQ(got.championshipMedals, c.expected.championshipMedals) << c.event << c.finalPos;
        EXPECT_EQ(got.medals, c.expected.medals) << c.event << c.finalPos;
        EXPECT_EQ(got.top6, c.expected.top6) << c.event << c.finalPos;
        EXPECT_EQ(got.top15, c.expected.top15) << c.event << c.finalPos;
    }
    EXPECT_EQ(medalSummaryLines("Anna Berg", {1, 2, 3, 4}),
              (std::vector<std::string>{" ", "Anna Berg", "Medals in SP or EP: 1", "Medals: 2", "Top 6s: 3",
                                        "Top 15s: 4", " "}));
}

class TeamSave : public TempDirTest {};

TEST_F(TeamSave, StoresTheRosterThatDecodesAgain) {
    QSettings settings(qdir() + "/team.conf", QSettings::IniFormat);
    auto roster = oneRace({phaseOf("H1", 12, 95.0, 2, localDate(2024, 6, 14))});
    // phaseOf leaves the splits empty, so they are filled here to take a nested list through the
    // round trip as well.
    roster[0].cats[0].seasons[0].races[0].phases[0].splits = {10.5, 20.0};
    const TeamSaveOutcome outcome = saveTeamRoster(settings, roster, false, false);
    ASSERT_TRUE(outcome.saved) << outcome.message;
    QSettings again(qdir() + "/team.conf", QSettings::IniFormat);
    auto decoded = decodeTeamRoster(again.value("mt").toByteArray().toStdString());
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 1u);
    EXPECT_TRUE(sameRecord((*decoded)[0], roster[0]));
}

TEST_F(TeamSave, KeepsAnUnreadableStoredRosterAndReportsAFailedWrite) {
    {
        // The inner scope ends this object, and its destructor writes the value out before the
        // next one opens the same path.
        QSettings settings(qdir() + "/team.conf", QSettings::IniFormat);
        settings.setValue("mt", QByteArray("not json"));
    }
    QSettings settings(qdir() + "/team.conf", QSettings::IniFormat);
    // With the third argument true and the last false, the save is refused and the stored bytes
    // stay; with both true, the same call goes through.
    const TeamSaveOutcome kept = saveTeamRoster(settings, {}, true, false);
    EXPECT_FALSE(kept.saved);
    EXPECT_FALSE(kept.message.empty());
    EXPECT_EQ(settings.value("mt").toByteArray(), QByteArray("not json"));
    EXPECT_TRUE(saveTeamRoster(settings, {}, true, true).saved) << "a changed team replaces it";

    // A folder already has the name of the settings file, so the write must fail whatever rights
    // the user running the test has.
    std::filesystem::create_directories(dir() / "folder.conf");
    QSettings unwritable(qdir() + "/folder.conf", QSettings::IniFormat);
    const TeamSaveOutcome failed = saveTeamRoster(unwritable, oneRace({}), false, true);
    EXPECT_FALSE(failed.saved);
    EXPECT_FALSE(failed.message.empty());

    // A time that is not a number must be refused at saving, even though the roster is passed as
    // changed.
    auto nan = oneRace({phaseOf("H1", 1, std::numeric_limits<double>::quiet_NaN())});
    EXPECT_FALSE(saveTeamRoster(settings, nan, false, true).saved);
}

}  // namespace
}  // namespace gt
