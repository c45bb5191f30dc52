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
    const auto written = gt::writeUpgradedFile(path, gt::hashOfBytes("old bytes"), failed);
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

// The upgrade replaces only the bytes it read: a file written (or removed) by someone else since
// keeps what they wrote.
TEST_F(RewriteInPlaceTest, AFileChangedOrGoneSinceItWasReadIsLeftAlone) {
    const std::string read = "old bytes";
    struct Case {
        const char* name;
        std::optional<std::string> now;  // none: removed
    } cases[] = {{"rewritten", std::string("another program's bytes")}, {"removed", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = file(std::string(c.name) + ".gkb");
        if (c.now) gt::test::writeFile(path, *c.now);
        LogCapture log;
        const auto written = gt::writeUpgradedFile(path, gt::hashOfBytes(read), std::string("{}"));
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error(), "it changed while it was converted");
        EXPECT_EQ(log.lines().back(), "Could not update " + gt::fileUrlText(path) +
                                          " in place (it changed while it was converted): it is read from "
                                          "memory and keeps its older layout until it can be rewritten");
        if (c.now) {
            EXPECT_EQ(gt::test::readFile(path), *c.now);
        } else {
            EXPECT_FALSE(std::filesystem::exists(path));
        }
    }
    // Unchanged: replaced.
    const auto path = file("same.gkb");
    gt::test::writeFile(path, read);
    ASSERT_TRUE(gt::writeUpgradedFile(path, gt::hashOfBytes(read), std::string("{}")));
    EXPECT_EQ(gt::test::readFile(path), "{}");
}

}  // namespace
