/*
 * Feeds semicolon-separated ranking text to the two parsers, and then whole folders to the loader.
 * The parser for the current ranking gathers lines by athlete, while the one for a release takes
 * year, number and category from the name and returns nothing when it cannot read them.
 * loadRankingLists() yields both: an optional current list and the sorted history.
 */
#include "app/rankings/ranking_lists.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFileInfo>

#include "app/preferences/preferences.h"
#include "log_capture.h"
#include "temp_dir.h"

namespace {

TEST(CurrentRanking, OneRecordPerAthleteWithParallelEntries) {
    const auto list = gt::parseCurrentRanking(
        "1;Aron Velt;NOR;MK1;245.5\n"
        "2;Bram Oskarsson;ISL;MK1;231\n"
        "3;Aron Velt;SWE;MC1;198\n"
        ";Cato Lind;SWE;MK1;\n"
        "x;Dana Morel;FRA;WK1;12,5\n"
        "short;line\n"
        "\n");
    // Five full lines make four athletes, as Aron Velt stands on two. Entry i of pos, category and
    // points comes from the same line. A place that is no number becomes 0 and unreadable points
    // become -1, but the line is kept.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, "Aron Velt");
    EXPECT_EQ(list[0].country, "NOR");  // the first line's country holds
    EXPECT_EQ(list[0].pos, (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(list[0].category, (std::vector<std::string>{"MK1", "MC1"}));
    EXPECT_EQ(list[0].points, (std::vector<float>{245.5f, 198.0f}));
    EXPECT_EQ(list[2].pos, std::vector<std::int64_t>{0});
    EXPECT_EQ(list[2].points, std::vector<float>{-1.0f});
    EXPECT_EQ(list[3].pos, std::vector<std::int64_t>{0});
    EXPECT_EQ(list[3].points, std::vector<float>{-1.0f});  // a decimal comma is no number here
}

TEST(CurrentRanking, CarriageReturnLineEndsKeepThePoints) {
    const auto list =
        gt::parseCurrentRanking("1;Aron Velt;NOR;MK1;245.5\r\n2;Bram Oskarsson;ISL;MK1;231\r\n");
    // Points are last on the line, so a carriage return left there would spoil the number.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].points, std::vector<float>{245.5f});
    EXPECT_EQ(list[1].points, std::vector<float>{231.0f});
}

TEST(RankingRelease, NameGivesYearReleaseCategoryAndLineEndingsLoseNoDigit) {
    const auto release = gt::parseRankingRelease(
        "2023_3_WK1", "1;Dana Morel;FRA;250.75\r\n2;Eva Kastner;AUT;238\r\nx;Bad;AUT;1\n3;No points;AUT;\n");
    ASSERT_TRUE(release);
    EXPECT_EQ(release->year, 2023);
    EXPECT_EQ(release->release, 3);
    EXPECT_EQ(release->category, "WK1");
    // Here, unlike in the current ranking, a line without a readable place or points is dropped.
    ASSERT_EQ(release->ranking.size(), 2u);
    EXPECT_FLOAT_EQ(release->ranking[0].points, 250.75f);
    EXPECT_FLOAT_EQ(release->ranking[1].points, 238.0f);
    EXPECT_FALSE(gt::parseRankingRelease("ranking", "1;A;B;2\n"));
    EXPECT_FALSE(gt::parseRankingRelease("x_3_MK1", "1;A;B;2\n"));
}

TEST(RankingRelease, ExceptionNameKeepsOnlyPlacesAbove140) {
    const auto release = gt::parseRankingRelease(
        "2024_1_MK1", "139;Odd One;GBR;10\n140;Odd One;GBR;9\n150;Other;GBR;8\n", "Odd One");
    ASSERT_TRUE(release);
    // The named athlete loses the lines from place 140 on: 139 stays and 140 goes, while the other
    // athlete keeps 150.
    ASSERT_EQ(release->ranking.size(), 2u);
    EXPECT_EQ(release->ranking[0].pos, 139);
    EXPECT_EQ(release->ranking[1].name, "Other");
}

class RankingFolder : public gt::test::TempDirTest {};

TEST_F(RankingFolder, ReleasesSortedByYearThenReleaseAndMissingCurrentIsReported) {
    gt::test::writeFile(file("rankings/2023_3_MK1.csv"), "1;A;B;3\n");
    gt::test::writeFile(file("rankings/2022_7_MK1.csv"), "1;A;B;2\n");
    gt::test::writeFile(file("rankings/2023_1_MK1.csv"), "1;A;B;1\n");
    gt::test::writeFile(file("rankings/notes.csv"), "1;A;B;1\n");
    gt::test::LogCapture capture;
    const auto lists = gt::loadRankingLists(qdir());
    EXPECT_TRUE(capture.contains("not good new"));
    EXPECT_FALSE(lists.current);
    // notes.csv is left out, its name giving no year. Year outranks release: 2022_7 comes before
    // 2023_1.
    ASSERT_EQ(lists.history.size(), 3u);
    EXPECT_EQ(lists.history[0].year, 2022);
    EXPECT_EQ(lists.history[1].release, 1);
    EXPECT_EQ(lists.history[2].release, 3);
}

TEST(ShippedRankings, AreBesideTheExecutableAndRead) {
    const auto lists = gt::loadRankingLists(QStringLiteral(GT_BINARY_DIR));
    ASSERT_TRUE(lists.current) << "ranking_all.csv is copied to the build folder";
    EXPECT_FALSE(lists.current->empty());
    EXPECT_FALSE(lists.history.empty());
    // Points that could not be read are stored as -1, so this check finds a shipped line whose
    // points the parser failed on.
    for (const auto& r : *lists.current)
        for (float p : r.points) EXPECT_GT(p, 0.0f) << r.name;
}

}  // namespace
