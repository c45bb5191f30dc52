// The ranking read against a local FTP server.
#include <gtest/gtest.h>
#include <QDir>

#include "ftp_server.h"
#include "planning/online/planning_server.h"
#include "planning/online/ranking_ftp.h"
#include "planning/ranking_read.h"
#include "temp_dir.h"

namespace {

// Each test starts its own server in a fresh directory, so the files one test writes cannot turn
// up in another test's listing.
class RankingFtpTest : public gt::test::TempDirTest {
protected:
    void SetUp() override {
        QDir().mkpath(qdir() + "/root/ranking");
        server = std::make_unique<gt::test::LocalFtpServer>(qdir() + "/root", "coach", "pa55");
        ASSERT_TRUE(server->running()) << server->output().toStdString();
    }
    // Built on demand because the address is known only once the server runs. User and password
    // must match those given to the server in SetUp.
    gt::net::FtpAccount account() const { return {server->address(), "coach", "pa55", false, 5, 20}; }
    std::unique_ptr<gt::test::LocalFtpServer> server;
};

TEST_F(RankingFtpTest, ReadsTheSeasonsFilesOfTheCategory) {
    gt::test::writeFile(file("root/ranking/2025/MK1_spring.gkc"), "1;Ana;900.5\r\n2;Other;800\r\n");
    gt::test::writeFile(file("root/ranking/2025/xMK1-autumn.txt"), "4;Ana;512.5\r\n4;ana;1\r\n");
    // This file and the next two also hold a row for Ana. They are ruled out by category, folder
    // name or year alone, so reading any of them would push the record count above two.
    gt::test::writeFile(file("root/ranking/2025/WK1.gkc"), "1;Ana;1\r\n");
    gt::test::writeFile(file("root/ranking/2025x/MK1.gkc"), "1;Ana;1\r\n");
    gt::test::writeFile(file("root/ranking/2024/MK1.gkc"), "1;Ana;1\r\n");

    gt::PlanningServer client(account());
    const auto result = gt::planning::readRankingRecords(client, 2025, "Ana", "MK1");
    EXPECT_TRUE(result.problems.isEmpty()) << result.problems.join(";").toStdString();
    ASSERT_EQ(result.folders.size(), 1u);
    EXPECT_EQ(result.folders[0].folder, "ranking/2025");
    ASSERT_EQ(result.folders[0].records.size(), 2u);

    gt::icfdataplanning_v1 history{};
    for (int read = 0; read < 2; ++read)
        for (const auto& folder : result.folders) gt::planning::appendRankings(history, folder.records);
    // Two files give releases 1 and 2; reading twice doubles them.
    EXPECT_EQ(history.release, (std::vector<std::int64_t>{1, 2, 1, 2}));
    // Sorted before comparing, so the test does not depend on the order in which the server lists
    // the two files.
    std::vector<double> points = history.points;
    std::sort(points.begin(), points.end());
    EXPECT_EQ(points, (std::vector<double>{512.5, 512.5, 900.5, 900.5}));

    // No category reads no file.
    EXPECT_TRUE(gt::planning::readRankingRecords(client, 2025, "Ana", "").folders.front().records.empty());
}

TEST_F(RankingFtpTest, AServerThatRefusesGivesNoRecordsAndAReason) {
    auto wrong = account();
    wrong.password = "nope";
    gt::PlanningServer client(wrong);
    const auto result = gt::planning::readRankingRecords(client, 2025, "Ana", "MK1");
    // A refused login reports no folder at all, unlike the empty category above, which still
    // reports the folder with an empty record list.
    EXPECT_TRUE(result.folders.empty());
    ASSERT_FALSE(result.problems.isEmpty());
    // The reason must not repeat the password that was tried.
    EXPECT_FALSE(result.problems.join(" ").contains("nope"));
}

}  // namespace
