/*
 * Feeds recordings of the older boat motion layouts to upgradeBoatMotionFile and checks the
 * console lines and the file that results. layoutCases pairs each encoded layout with the values
 * expected after the upgrade, including the fillers for fields it did not have. Sample times move
 * from seconds since 2001 to seconds since 1970 on the way. A recording with location fixes is
 * converted in memory only, and files that are unreadable, too large or of no known layout are
 * reported and left as they are.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "formats/rewrite_in_place.h"
#include "formats/sensors/sensors.h"
#include "log_capture.h"
#include "temp_dir.h"

namespace {

using gt::test::LogCapture;
using gt::test::readFile;
using gt::test::writeFile;

const gt::accelerationCodable kAcc{0.5, -0.25, 1};
const gt::rotationrateCodable kRot{0.1, 0.2, 0.3};
const gt::attitudeCodable kAtt{0.01, -0.02, 1.5};
const gt::gravityCodable kGrav{0, 0.1, -0.99};

// 1 January 2001 00:00:00 UTC, then an eighth of a second later.
const std::vector<gt::boatmotionrawdata> kBoat{{0, kAcc, kRot, kAtt, kGrav},
                                               {0.125, kAcc, kRot, kAtt, kGrav}};
// 1.25 seconds before the start of 2001, so the conversion is also tried on a negative time.
const std::vector<gt::watchmotiondata> kWatch{{-1.25, kAcc, kRot, kAtt, kGrav}};
const std::vector<gt::gpsrawdata> kGps{{736250400, 4.5, 50.0875, 14.4213}};
const std::vector<gt::heartmotiondata> kHeart{{736250400.5, 172}};

// The argument's type picks the layout that is written, so a case chooses its layout by the record
// it builds.
template <class T>
std::string doc(const T& record) {
    return *gt::encodeDocument(record);
}

// One older recording and what the current layout must hold after its upgrade. The fields after
// attempts are expected results, not input: where the old layout has no such field they hold the
// filler.
struct LayoutCase {
    const char* name;
    std::string document;
    int attempts;  // "Trying version 4" down to the layout that decodes
    std::string location, sessionKind, athlete;
    double weight, bladeArea;
    bool keepsGps;
};

// Each step down loses something. Layout 3 has no athlete or session kind, so the name is taken
// from the file name and the kind is "Unknown". Layout 2 also lacks the place and the measures,
// which become "Unknown", 73 and 0.7. Layout 1 has no GPS list either.
std::vector<LayoutCase> layoutCases() {
    return {
        {"layout 4",
         doc(gt::bmrawdata_v4{
             {736250400, "Tacen", "Ana", "Race", 61, 2.1, 0.72, 0.45, 0.35}, kBoat, kWatch, kGps, kHeart}),
         1, "Tacen", "Race", "Ana", 61, 0.72, true},
        {"layout 3",
         doc(gt::bmrawdata_v3{{736250400, "Tacen", 61, 2.1, 0.72, 0.45, 0.35}, kBoat, kWatch, kGps, kHeart}),
         2, "Tacen", "Unknown", "Lake run 3", 61, 0.72, true},
        {"layout 2", doc(gt::bmrawdata_v2{{736250400}, kBoat, kWatch, kGps, kHeart}), 3, "Unknown", "Unknown",
         "Lake run 3", 73, 0.7, true},
        {"layout 1", doc(gt::bmrawdata{{736250400}, kBoat, kWatch, kHeart}), 4, "Unknown", "Unknown",
         "Lake run 3", 73, 0.7, false},
    };
}

class BoatMotionUpgradeTest : public gt::test::TempDirTest {};

TEST_F(BoatMotionUpgradeTest, EveryOlderLayoutIsRewrittenAsTheCurrentOne) {
    for (const LayoutCase& c : layoutCases()) {
        SCOPED_TRACE(c.name);
        // The name matters twice: without its extension it becomes the athlete where the layout
        // has none, and its blanks show that the printed address is percent-encoded.
        const auto path = file("Lake run 3.gkb");
        writeFile(path, c.document);
        LogCapture log;
        gt::upgradeBoatMotionFile(path);

        std::vector<std::string> expected;
        // Layout 3 has attempts = 2, so v runs over 4 and 3 and gives two lines, with the rewrite
        // line following. Nothing is printed between the attempts for a layout that did not fit.
        for (int v = 4; v > 4 - c.attempts; --v) expected.push_back("Trying version " + std::to_string(v));
        expected.push_back("I am wriwriting in " + gt::fileUrlText(path));
        EXPECT_EQ(log.lines(), expected);
        EXPECT_NE(gt::fileUrlText(path).find("file:///"), std::string::npos);
        EXPECT_NE(gt::fileUrlText(path).find("Lake%20run%203.gkb"), std::string::npos);

        // The record is read back from disk rather than taken from the return value, because the
        // rewrite is what this test is about.
        auto r = gt::decodeDocument<gt::bmrawdata_v5>(readFile(path));
        ASSERT_TRUE(r) << r.error().message();
        // The recording's date keeps its stored value; the shift between the two time scales
        // applies to the boat and watch samples below.
        EXPECT_EQ(r->info.date, 736250400);
        EXPECT_EQ(r->info.location, c.location);
        EXPECT_EQ(r->info.sessionKind, c.sessionKind);
        // No older layout passes this value on, so the filler is expected in each case, as is the
        // "Slalom" below.
        EXPECT_EQ(r->info.subSessionKind, "Unknown");
        EXPECT_EQ(r->athleteinfo.name, c.athlete);
        EXPECT_EQ(r->athleteinfo.discipline, "Slalom");
        EXPECT_EQ(r->athleteinfo.weight, c.weight);
        EXPECT_EQ(r->athleteinfo.bladeArea, c.bladeArea);
        EXPECT_EQ(r->gps.size(), c.keepsGps ? 1u : 0u);
        EXPECT_EQ(r->heart.size(), 1u);
        ASSERT_EQ(r->boatmotion.size(), 2u);
        // 978307200 is the number of seconds from 1 January 1970 to 1 January 2001, added to each
        // sample time. Eighths and quarters of a second are exact in binary, so the sums can be
        // compared with plain equality.
        EXPECT_EQ(r->boatmotion[0].timestamp, 978307200.0);
        EXPECT_EQ(r->boatmotion[1].timestamp, 978307200.125);
        ASSERT_EQ(r->watchmotion.size(), 1u);
        // -1.25 + 978307200 gives 978307198.75.
        EXPECT_EQ(r->watchmotion[0].timestamp, 978307198.75);
    }
}

TEST_F(BoatMotionUpgradeTest, EmptySampleListsStayEmpty) {
    const auto path = file("empty.gkb");
    // Layout 1 is the last one tried, so the empty lists pass through the whole chain before they
    // are converted.
    writeFile(path, doc(gt::bmrawdata{{0}, {}, {}, {}}));
    gt::upgradeBoatMotionFile(path);
    auto r = gt::decodeDocument<gt::bmrawdata_v5>(readFile(path));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->boatmotion.empty());
    EXPECT_TRUE(r->watchmotion.empty());
    EXPECT_EQ(r->athleteinfo.name, "empty");
}

TEST_F(BoatMotionUpgradeTest, AFileOfNoKnownLayoutIsLeftAsItIs) {
    for (const std::string& content :
         {std::string("not json"), std::string(R"({"info":{"date":"today"}})")}) {
        SCOPED_TRACE(content);
        const auto path = file("odd.gkb");
        writeFile(path, content);
        LogCapture log;
        gt::upgradeBoatMotionFile(path);
        const auto lines = log.lines();
        // Four attempts, the line naming the file and the reason, in that order. The reason's
        // wording is left open and only has to be there.
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[0], "Trying version 4");
        EXPECT_EQ(lines[3], "Trying version 1");
        EXPECT_EQ(lines[4], "Error in file " + gt::fileUrlText(path));
        EXPECT_FALSE(lines[5].empty());
        EXPECT_EQ(readFile(path), content);
    }
}

// The current layout's samples have no place for a fix, so writing the converted recording back
// would lose the fixes for good. The caller therefore gets the converted record while the file
// stays in its old form.
TEST_F(BoatMotionUpgradeTest, ARecordingWithLocationFixesIsConvertedInMemoryAndKeepsItsBytes) {
    const gt::locationCodable fix{50.0875, 14.4213, 190, 5, 8, 3.5, 90, 0.1};
    const std::string content =
        doc(gt::bmdata{{736250400},
                       {{0, kAcc, kRot, kAtt, kGrav, fix}, {0.125, kAcc, kRot, kAtt, kGrav, fix}},
                       kWatch,
                       kHeart});
    const auto path = file("Lake run 3.gkb");
    writeFile(path, content);
    LogCapture log;
    gt::UpgradeNote note;
    const auto upgraded = gt::upgradeBoatMotionFile(path, &note);
    ASSERT_TRUE(upgraded);
    EXPECT_EQ(readFile(path), content);  // the fixes are still on disk
    // The note reports a rewritten file, so it stays false although a converted recording is
    // returned.
    EXPECT_FALSE(note.upgraded);         // nothing for the coach to be told
    EXPECT_TRUE(log.contains("Recording with location fixes kept as it is: " + gt::fileUrlText(path)));
    ASSERT_EQ(upgraded->boatmotion.size(), 2u);
    // The times are shifted in memory just as for a file that is rewritten: 0.125 becomes
    // 978307200.125.
    EXPECT_EQ(upgraded->boatmotion[1].timestamp, 978307200.125);
    EXPECT_EQ(upgraded->athleteinfo.name, "Lake run 3");

    // The reader gives the same samples from memory and leaves the file alone too.
    const auto read = gt::readBoatMotionFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->boatmotion.size(), 2u);
    EXPECT_EQ(readFile(path), content);
}

TEST_F(BoatMotionUpgradeTest, AMissingFileIsReportedAndNotCreated) {
    const auto path = file("gone.gkb");
    LogCapture log;
    gt::upgradeBoatMotionFile(path);
    EXPECT_TRUE(log.contains("Error in file " + gt::fileUrlText(path)));
    // The path is one that an upgrade would write to, so this checks that the failed attempt
    // leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A recording refused before it is read (larger than any recording) or unreadable has no
// layout to try: the reader prints the refusal, not "Trying version 4" ... "Trying version 1".
TEST_F(BoatMotionUpgradeTest, ARefusedFilePrintsItsRefusalNotTheAttempts) {
    const auto huge = file("huge.gkb");
    // resize_file needs an existing file, hence the empty one first.
    writeFile(huge, "");
    // 1 << 30 is 1,073,741,824 bytes, and one more byte puts the file just over the limit.
    std::filesystem::resize_file(huge, (std::uintmax_t{1} << 30) + 1);  // sparse
    // The second path is never created, so the loop covers a file that is too large and one that
    // cannot be opened.
    for (const auto& path : {huge, file("gone.gkb")}) {
        SCOPED_TRACE(path.filename().string());
        LogCapture log;
        const auto read = gt::readBoatMotionFile(path);
        ASSERT_FALSE(read);
        const auto lines = log.lines();
        // Two lines here against six for a file that was read but fitted no layout: the four
        // attempts must be missing.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "Error in file " + gt::fileUrlText(path));
        // The printed reason and the returned one have to be the same text, so the console and the
        // caller are told the same thing.
        EXPECT_EQ(lines[1], read.error().message);
    }
    // The refused file must be neither shortened nor rewritten.
    EXPECT_EQ(std::filesystem::file_size(huge), (std::uintmax_t{1} << 30) + 1);
}

}  // namespace
