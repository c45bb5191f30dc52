/*
 * Checks the ranking import in the order its data passes through: a folder is chosen by year, a
 * file by category, the rows of one athlete are cut out of the text, and the rows are appended to
 * the history. Everything runs on literal strings and in-memory records, so no server is needed.
 */
#include <gtest/gtest.h>

#include "log_capture.h"
#include "planning/ranking_read.h"

namespace {

using namespace gt::planning;

TEST(RankingReadTest, FoldersAndFilesAreChosenByYearAndCategory) {
    EXPECT_TRUE(isRankingYearFolder("2025", 2025));
    EXPECT_TRUE(isRankingYearFolder("+2025", 2025));
    for (const char* other : {"2025x", "2025 ", "x2025", "2024", "", "season 2025"})
        EXPECT_FALSE(isRankingYearFolder(other, 2025)) << other;

    gt::athletesplanning_v6 a{};
    EXPECT_FALSE(isRankingFileFor("K1M.csv", a));  // no category
    // Only the first category counts: C1M.csv is refused below although C1M is in the list. The
    // match is case-sensitive and may sit anywhere in the name.
    a.categories = {"K1M", "C1M"};
    EXPECT_TRUE(isRankingFileFor("K1M_release3.txt", a));
    EXPECT_TRUE(isRankingFileFor("ranking K1M", a));
    EXPECT_FALSE(isRankingFileFor("k1m.csv", a));
    EXPECT_FALSE(isRankingFileFor("C1M.csv", a));
}

TEST(RankingReadTest, RecordsNameTheAthleteExactly) {
    const std::string text =
        "1;Ana Novak;512.5\r\n2;ana novak;500\r\n3; Ana Novak;400\r\n4;Ana Novak;380;x\r\n\r\nAna Novak";
    // Rows one and four stay. The others differ in case, carry a space before the name, are empty
    // or have no separators.
    const auto records = rankingRecordsFor(text, "Ana Novak");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (std::vector<std::string>{"1", "Ana Novak", "512.5"}));
    EXPECT_EQ(records[1][3], "x");
    // Bare LF line ends read like CR LF: each line is its own record, its points clean.
    const auto lf = rankingRecordsFor("1;Ana Novak;512.5\n2;Ana Novak;500\n", "Ana Novak");
    ASSERT_EQ(lf.size(), 2u);
    EXPECT_EQ(lf[0][2], "512.5");
}

TEST(RankingReadTest, RecordsAppendNumberedAndShortOnesAreSkipped) {
    gt::icfdataplanning_v1 history{};
    const std::vector<std::vector<std::string>> two{{"1", "Ana", "512.5"}, {"3", "Ana", "498"}};
    EXPECT_EQ(appendRankings(history, two), 2u);
    EXPECT_EQ(appendRankings(history, two), 2u);  // read twice: doubled, numbered from 1 again
    EXPECT_EQ(history.release, (std::vector<std::int64_t>{1, 2, 1, 2}));
    EXPECT_EQ(history.pos, (std::vector<std::int64_t>{1, 3, 1, 3}));
    EXPECT_EQ(history.points[1], 498);

    gt::test::LogCapture log;
    gt::icfdataplanning_v1 other{};
    EXPECT_EQ(
        appendRankings(other, {{"1", "Ana"}, {"x", "Ana", "3"}, {"2", "Ana", "inf"}, {"4", "Ana", "9"}}), 1u);
    // Skipped records still use up their number, so the fourth one gets release 4, not 1.
    EXPECT_EQ(other.release, (std::vector<std::int64_t>{4}));
    EXPECT_EQ(other.points.size(), other.pos.size());
    EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
