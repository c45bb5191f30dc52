#include "formats/rewrite_in_place.h"

#include <gtest/gtest.h>

#include "log_capture.h"
#include "temp_dir.h"

namespace {

using gt::test::LogCapture;

class RewriteInPlaceTest : public gt::test::TempDirTest {};

TEST_F(RewriteInPlaceTest, AFailedEncodeIsReportedAndLeavesTheFileAlone) {
    const auto path = file("run.gkb");
    gt::test::writeFile(path, "old bytes");
    LogCapture log;
    const gt::Expected<std::string, gt::EncodeError> failed =
        gt::Unexpected(gt::EncodeError{"strokesData[3].stroke.force", "not a finite number"});
    const auto written = gt::writeUpgradedFile(path, failed);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error(), "strokesData[3].stroke.force: not a finite number");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "I am wriwriting in " + gt::fileUrlText(path), "Failed to create file",
                               "strokesData[3].stroke.force: not a finite number",
                               "Could not update " + gt::fileUrlText(path) +
                                   " in place (strokesData[3].stroke.force: not a finite number): it is "
                                   "read from memory and keeps its older layout until it can be rewritten"}));
    EXPECT_EQ(gt::test::readFile(path), "old bytes");
}

TEST_F(RewriteInPlaceTest, AWriteIntoAMissingFolderIsReported) {
    const auto path = file("gone/run.gkb");
    LogCapture log;
    const auto written = gt::writeUpgradedFile(path, std::string("{}"));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error(), "No such file or directory");  // the system's own words
    ASSERT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.lines()[1], "Failed to create file");
    EXPECT_EQ(log.lines()[2], path.string() + ": No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
