#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/rewrite_in_place.h"
#include "formats/sensors/sensors.h"
#include "log_capture.h"
#include "records/sensors/fixed_camera_file.h"
#include "temp_dir.h"

namespace {

using gt::test::LogCapture;
using gt::test::readFile;
using gt::test::writeFile;

const gt::fixgeninfo_v2 kInfo{"Tacen", 736250400};
// 12 May 2023, 10:00 UTC, as seconds since 2001.
constexpr double kMay12 = 705578400;
const std::vector<gt::fixcaminfo_v1> kVideos{{"Ana", "cam1_ana.mov", kMay12},
                                             {"Eva", "cam1_eva.mov", kMay12 + 90}};

template <class T>
std::string doc(const T& record) {
    return *gt::encodeDocument(record);
}

class FixCameraUpgradeTest : public gt::test::TempDirTest {};

TEST_F(FixCameraUpgradeTest, EveryOlderLayoutIsRewrittenAsTheCurrentOne) {
    struct Case {
        const char* name;
        std::string document;
        int previousTries;
        std::string location;
        double date;
        std::int64_t mode;
    };
    const std::vector<Case> cases{
        {"layout 3", doc(gt::fixcamerafile_v3{kInfo, kVideos, 1}), 0, "Tacen", 736250400, 1},
        {"layout 2", doc(gt::fixcamerafile_v2{kInfo, kVideos}), 1, "Tacen", 736250400, 0},
        {"layout 1", doc(gt::fixcamerafile_v1{kVideos}), 2, "Unknown", kMay12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = file("cams.gkf");
        writeFile(path, c.document);
        LogCapture log;
        gt::upgradeFixCameraFile(path);

        std::vector<std::string> expected(static_cast<std::size_t>(c.previousTries),
                                          "trying previous version...");
        expected.push_back("I am wriwriting in " + gt::fileUrlText(path));
        EXPECT_EQ(log.lines(), expected);

        auto r = gt::decodeDocument<gt::fixcamerafile_v4>(readFile(path));
        ASSERT_TRUE(r) << r.error().message();
        EXPECT_EQ(r->info.location, c.location);
        EXPECT_EQ(r->info.date, c.date);
        EXPECT_TRUE(gt::sameRecord(r->videos, kVideos));
        EXPECT_EQ(r->mode, c.mode);
        EXPECT_EQ(r->camnum, 1);
    }
}

TEST_F(FixCameraUpgradeTest, AFileThatCannotBeUpgradedIsLeftAsItIs) {
    // The last case decodes as the first layout but has no video to take the session date from.
    for (const std::string& content : {std::string("[1,2]"), std::string(R"({"videos":[]})")}) {
        SCOPED_TRACE(content);
        const auto path = file("cams.gkf");
        writeFile(path, content);
        LogCapture log;
        gt::upgradeFixCameraFile(path);
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"trying previous version...",
                                                         "trying previous version...", "No chance!!"}));
        EXPECT_EQ(readFile(path), content);
    }
}

}  // namespace
