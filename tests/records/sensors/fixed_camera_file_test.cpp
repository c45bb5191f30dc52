/*
 * Checks the four layouts of the fixed camera file, their upgrade to the current one, and the
 * choice of what is done with its videos. The documents are built from the same info and videos,
 * and fixCameraLayout reports the first type that accepts one. Older files are decoded with their
 * own type, passed to toCurrentFixCameraFile and compared as written text. The last test needs no
 * file, only a session kind and a mode.
 */
#include "records/sensors/fixed_camera_file.h"

#include <gtest/gtest.h>

#include <string>

#include "layout_detection.h"
#include "records/sensors/fixed_camera_defaults.h"

namespace {

using gt::test::firstDecodingLayout;

const std::string kInfo = R"("info":{"location":"Troja","date":736250400})";
// The two athlete names differ only in case and the file names in a space or underscore, so any
// tidying of names would show in the round trip.
const std::string kVideos =
    R"("videos":[{"athleteName":"Jan Novak","filename":"cam1 run1.MOV","date":736250460.5},)"
    R"({"athleteName":"jan novak","filename":"cam2_run1.MOV","date":736250460.5}])";
// Going down the layouts, each document loses one member: camnum, then mode, then info.
const std::string kLayout4 = "{" + kInfo + "," + kVideos + R"(,"mode":1,"camnum":2})";
const std::string kLayout3 = "{" + kInfo + "," + kVideos + R"(,"mode":1})";
const std::string kLayout2 = "{" + kInfo + "," + kVideos + "}";
const std::string kLayout1 = "{" + kVideos + "}";

int fixCameraLayout(const std::string& json) {
    // A newer document satisfies the older types too, since extra members are ignored, so the
    // newest must come first.
    return firstDecodingLayout<gt::fixcamerafile_v4, gt::fixcamerafile_v3, gt::fixcamerafile_v2,
                               gt::fixcamerafile_v1>(json);
}

// A bad member does not stop the search; it only rules out the types that need it. A fractional
// camnum falls back to layout 3, and an info without date falls through to layout 1, which needs
// videos alone.
TEST(FixedCameraFile, EveryLayoutIsToldByTheNewestLayoutThatDecodesIt) {
    struct Row {
        const char* what;
        std::string json;
        int layout;
    } rows[] = {
        {"layout 4", kLayout4, 0},
        {"layout 3", kLayout3, 1},
        {"layout 2", kLayout2, 2},
        {"layout 1", kLayout1, 3},
        {"mode 2", "{" + kInfo + "," + kVideos + R"(,"mode":2,"camnum":1})", 0},
        {"fractional camnum", "{" + kInfo + "," + kVideos + R"(,"mode":1,"camnum":1.5})", 1},
        {"info without date", R"({"info":{"location":"Troja"},)" + kVideos + R"(,"mode":0,"camnum":1})", 3},
        {"video without date", R"({"videos":[{"athleteName":"A","filename":"a.MOV"}]})", -1},
        {"nothing", "{}", -1},
    };
    for (const Row& r : rows) EXPECT_EQ(fixCameraLayout(r.json), r.layout) << r.what;
}

TEST(FixedCameraFile, CurrentLayoutRoundTrips) {
    const auto f = gt::decodeDocument<gt::fixcamerafile_v4>(kLayout4);
    ASSERT_TRUE(f) << f.error().message();
    EXPECT_EQ(f->camnum, 2);
    ASSERT_EQ(f->videos.size(), 2u);
    EXPECT_EQ(f->videos[0].filename, "cam1 run1.MOV");
    gt::test::expectRoundTrip(*f, kLayout4);
    gt::test::expectRoundTrip(gt::fixcamerafile_v4{{"", 0}, {}, 0, 1},
                              R"({"info":{"location":"","date":0},"videos":[],"mode":0,"camnum":1})");
}

// Each older layout takes one more default: camnum 1, then mode 0, then the place Unknown. The
// date of a layout 1 file comes from its first video, 736250460.5, so this upgrade can fail and
// its result is tested before use.
TEST(FixedCameraFile, OlderLayoutsComeUpWithTheirDefaults) {
    const auto v3 = gt::decodeDocument<gt::fixcamerafile_v3>(kLayout3);
    ASSERT_TRUE(v3);
    const auto from3 = gt::toCurrentFixCameraFile(*v3);
    EXPECT_EQ(*gt::encodeDocument(from3), "{" + kInfo + "," + kVideos + R"(,"mode":1,"camnum":1})");

    const auto v2 = gt::decodeDocument<gt::fixcamerafile_v2>(kLayout2);
    ASSERT_TRUE(v2);
    EXPECT_EQ(*gt::encodeDocument(gt::toCurrentFixCameraFile(*v2)),
              "{" + kInfo + "," + kVideos + R"(,"mode":0,"camnum":1})");

    const auto v1 = gt::decodeDocument<gt::fixcamerafile_v1>(kLayout1);
    ASSERT_TRUE(v1);
    const auto from1 = gt::toCurrentFixCameraFile(*v1);
    ASSERT_TRUE(from1);
    EXPECT_EQ(*gt::encodeDocument(*from1),
              R"({"info":{"location":"Unknown","date":736250460.5},)" + kVideos + R"(,"mode":0,"camnum":1})");

    // No first video, no session date: the file is left as it is rather than given one.
    EXPECT_FALSE(gt::toCurrentFixCameraFile(gt::fixcamerafile_v1{}));
}

// For Race the modes 0 to 2 all attach by name. For other kinds, 0 attaches by start and 1 cuts,
// while 2 and -1 do nothing. The kind is compared with case, so race is treated like Training.
TEST(FixedCameraFile, ModeAndSessionKindDecideTheUse) {
    using Use = gt::FixCameraUse;
    struct Row {
        const char* kind;
        std::int64_t mode;
        Use use;
    } rows[] = {
        {"Race", 0, Use::AttachByName},  {"Race", 1, Use::AttachByName},
        {"Race", 2, Use::AttachByName},  {"Training", 0, Use::AttachByStart},
        {"Training", 1, Use::Cut},       {"Training", 2, Use::Nothing},
        {"", -1, Use::Nothing},          {"race", 2, Use::Nothing},
        {"race", 0, Use::AttachByStart},
    };
    for (const Row& r : rows) EXPECT_EQ(gt::fixCameraUse(r.kind, r.mode), r.use) << r.kind << " " << r.mode;
}

}  // namespace
