/*
 * Runs importPlanning on files in a temporary folder and checks three results together: the
 * planning returned, the console lines printed and the bytes left on disk. Helpers build a small
 * planning in memory; a test encodes it into a file, starts a LogCapture and then imports, so the
 * captured lines come from the import alone. A file in the current layout has its goal texts
 * corrected in the returned record, while an older one is handed to the upgrade and gets its
 * correction from a later import.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/planning/planning.h"
#include "formats/rewrite_in_place.h"
#include "log_capture.h"
#include "records/planning/planning.h"
#include "temp_dir.h"

namespace {

using gt::test::LogCapture;
using gt::test::readFile;
using gt::test::writeFile;

// The wrong spelling is intended: it is the stored text the import looks for, so correcting it
// here would leave the tests with nothing to correct.
const std::string kMisspelt = "Maximum Strenght Capacity";
const std::string kCorrect = "Maximum Strength Capacity";

gt::sessioninmicro_v5 session(std::vector<std::string> texts) {
    return {{2024, 3, 4}, {7, 0}, "Europe/Ljubljana", 731246400, "Gym", std::move(texts), {}, 0};
}

// One athlete, one season, one week holding the given sessions.
gt::planningdatac_v6 planningWith(std::vector<gt::sessioninmicro_v5> sessions) {
    // 731203200 counts seconds from 1 January 2001 UTC: 8463 days of 86400 seconds, which is
    // midnight on Monday 4 March 2024, twelve hours before the sessions' own time.
    gt::microsplanning_v5 week = gt::newWeek(1, 731203200);
    week.sessions = std::move(sessions);
    gt::yearsplannings_v6 season{};
    season.year = 2024;
    season.micros = {week};
    return {"Coach", {gt::athletesplanning_v6{"Ana", "", "", {}, {}, {season}}}, {}};
}

std::vector<std::vector<std::string>> textsOf(const gt::planningdatac_v6& p) {
    std::vector<std::vector<std::string>> out;
    for (const auto& s : p.athletes.at(0).year.at(0).micros.at(0).sessions) out.push_back(s.titleanddes);
    return out;
}

class PlanningImportTest : public gt::test::TempDirTest {};

TEST_F(PlanningImportTest, TheMisspeltGoalIsCorrectedInMemoryOnly) {
    const std::vector<gt::sessioninmicro_v5> sessions{
        session({kMisspelt, "heavy", "Weights"}),
        session({kMisspelt, "heavy", kMisspelt}),
        // Other letter cases, extra blanks and the description are not corrected.
        session({"maximum strenght capacity", kMisspelt, kMisspelt + " "}),
        // Fewer than three texts: only those present are looked at.
        session({kMisspelt}),
        session({}),
    };
    const auto path = file("team.planning");
    const std::string stored = *gt::encodeDocument(planningWith(sessions));
    writeFile(path, stored);
    LogCapture log;
    const auto imported = gt::importPlanning(path);
    ASSERT_TRUE(imported);

    // After the heading comes one line per corrected text, numbered 1 for the first text and 2 for
    // the third. The first session gives 1, the second 1 and 2, the third none, the fourth 1 and
    // the empty one none.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"correcting streght", "yes yes yes 1 correcting streght",
                                                     "yes yes yes 1 correcting streght",
                                                     "yes yes yes 2 correcting streght",
                                                     "yes yes yes 1 correcting streght"}));
    EXPECT_EQ(textsOf(*imported), (std::vector<std::vector<std::string>>{
                                      {kCorrect, "heavy", "Weights"},
                                      {kCorrect, "heavy", kCorrect},
                                      {"maximum strenght capacity", kMisspelt, kMisspelt + " "},
                                      {kCorrect},
                                      {},
                                  }));
    EXPECT_EQ(readFile(path), stored);
}

TEST_F(PlanningImportTest, APlanningWithoutAthletesOnlyAnnouncesTheCorrection) {
    const auto path = file("team.planning");
    writeFile(path, R"({"coach":"","athletes":[],"favintses":[]})");
    LogCapture log;
    const auto imported = gt::importPlanning(path);
    ASSERT_TRUE(imported);
    EXPECT_TRUE(imported->athletes.empty());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"correcting streght"});
}

TEST_F(PlanningImportTest, AnOlderFileIsUpgradedAndCorrectedOnlyByTheNextImport) {
    gt::microsplanning_v1 week{};
    week.number = 1;
    week.titleanddes = {{kMisspelt, "", ""}};
    week.data = {{}};
    week.trainingtime = {731246400};
    week.dateinInts = {{2024, 3, 4}};
    week.trainingtimeInt = {{7, 0}};
    week.trainingtimezones = {"Europe/Ljubljana"};
    week.trainingplace = {"Gym"};
    gt::yearsplannings_v3 season{};
    season.year = 2024;
    season.micros = {week};
    const gt::planningdatac_v3 old{"Coach", {gt::athletesplanning_v3{"Ana", "", "", {}, {}, {season}}}, {}};
    const auto path = file("team.planning");
    writeFile(path, *gt::encodeDocument(old));

    LogCapture log;
    const auto first = gt::importPlanning(path);
    ASSERT_TRUE(first);
    const auto lines = log.lines();
    // A layout 3 file gives two lines from the import and three from the upgrade: an error, "try
    // old version 3" and the rewrite line.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_FALSE(lines[0].empty());  // why the file is not current
    EXPECT_EQ(lines[1], "try convertPlanningtoNewVersion");
    EXPECT_EQ(lines.back(), "I am wriwriting in " + gt::fileUrlText(path));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "correcting streght"), 0);
    EXPECT_EQ(textsOf(*first)[0][0], kMisspelt);

    // The first import rewrote the file in the current layout, so this one decodes it directly and
    // takes the path on which the correction runs.
    const auto second = gt::importPlanning(path);
    ASSERT_TRUE(second);
    EXPECT_EQ(textsOf(*second)[0][0], kCorrect);
}

TEST_F(PlanningImportTest, AMissingFileFailsAfterTheUpgradeFailsToo) {
    const auto path = file("gone.planning");
    LogCapture log;
    EXPECT_FALSE(gt::importPlanning(path));
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 9u);  // the read error, the hand-over, then the upgrade's seven lines
    EXPECT_EQ(lines[1], "try convertPlanningtoNewVersion");
    // The upgrade's lines start at index 2 with an error, then progress and error alternate:
    // progress at 3, 5 and 7, the last error at 8.
    EXPECT_EQ(lines[3], "try old version 3");
    EXPECT_EQ(lines[7], "try version 1");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PlanningImportTest, NoFileChosenReadsNothing) {
    LogCapture log;
    // An empty path means that no file was picked; the import must return before the heading or a
    // read error is printed.
    EXPECT_FALSE(gt::importPlanning({}));
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
