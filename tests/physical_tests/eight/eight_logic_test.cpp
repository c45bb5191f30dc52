// The figure-eight logic: turn peaks, table values and bands, sorting, the archive import and
// the analyzer's scores.
#include <gtest/gtest.h>

#include <QTimeZone>
#include <cstdlib>

#include "eight_fixture.h"
#include "log_capture.h"
#include "physical_tests/eight/eight_analyzer.h"
#include "physical_tests/eight/eight_archive.h"
#include "physical_tests/eight/eight_values.h"
#include "physical_tests/eight/turn_peaks.h"
#include "records/sensors/sensor_samples.h"
#include "temp_dir.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;
using namespace gt::eight;
using namespace fig8;
using Peaks = std::vector<double>;

// ---- Turn peaks ---------------------------------------------------------------------------

TEST(EightTurnPeaks, RightTurnsFollowTheWindowRule) {
    // A turn opens at a sample above 1.25 that is strictly higher than both neighbours. Its value
    // is the highest of the 200 samples from there: opened at 10, it covers 10 to 209. The peaks
    // at 210 and 211 neither raise that turn nor open another; 212 is the first that does.
    const struct {
        const char* what;
        std::vector<double> z;
        Peaks right;
    } cases[] = {
        {"second local peak inside the window raises the first", {0, 2, 1, 3, 0}, {3}},
        {"empty series", {}, {}},
        {"first sample above the threshold is no candidate", {2, 1, 0}, {}},
        {"last sample is no candidate", {0, 1, 2}, {}},
        {"at the threshold is not above it", {0, 1.25, 0}, {}},
        {"a plateau is no strict peak", {0, 2, 2, 0}, {}},
        {"199 apart: the second's value", zWithPeaks(400, {{10, 2}, {209, 3}}), {3}},
        {"200 apart: the first's value", zWithPeaks(400, {{10, 2}, {210, 3}}), {2}},
        {"201 apart: the first's value", zWithPeaks(400, {{10, 2}, {211, 3}}), {2}},
        {"202 apart: two turns", zWithPeaks(400, {{10, 2}, {212, 3}}), {2, 3}},
        {"a lower second peak inside the window changes nothing", zWithPeaks(400, {{10, 3}, {100, 2}}), {3}},
        {"negative swings are no right turns", zWithPeaks(50, {{10, -3}}), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rightTurnPeaks(c.z), c.right) << c.what;
        EXPECT_EQ(turnPeaks(c.z, 1), c.right) << c.what;
        // The left detector is the mirror image, its values kept negative.
        std::vector<double> mirrored;
        // Negating the input turns each right-turn case into a left-turn case, so one table covers
        // both detectors.
        for (double v : c.z) mirrored.push_back(-v);
        Peaks left;
        for (double v : c.right) left.push_back(-v);
        EXPECT_EQ(leftTurnPeaks(mirrored), left) << c.what;
        // The same turns with the sign removed: side -1 of turnPeaks yields 3 where leftTurnPeaks
        // yields -3. Code that uses both must not mix their lists.
        EXPECT_EQ(turnPeaks(mirrored, -1), c.right) << c.what << " (analyzer: positive magnitudes)";
    }
}

TEST(EightTurnPeaks, EitherSideUsesMagnitudesAgainstSignedNeighbours) {
    // A swing below -1.25 opens at its first sample beyond it: negative neighbours always lie
    // below its magnitude, so no strict trough is needed, and the window takes the largest
    // magnitude of the 200 samples from there.
    std::vector<double> z(300, 0.0);
    // Sample 10 has magnitude 1.5, above 1.25, and its neighbours 0 and -2.5 are both lower as
    // signed numbers, so the window opens here and finds 2.5 at sample 11.
    z[10] = -1.5;
    z[11] = -2.5;
    z[12] = -2.0;
    EXPECT_EQ(turnPeaks(z, 0), Peaks{2.5});
    EXPECT_EQ(turnPeaks(z, 1), Peaks{});
    // Side -1 reaches the same value by another way: mirrored, the samples are 1.5, 2.5 and 2.0,
    // and the strict peak is at 11.
    EXPECT_EQ(turnPeaks(z, -1), Peaks{2.5});
    // Both sides in one list.
    z[250] = 3.0;
    EXPECT_EQ(turnPeaks(z, 0), (Peaks{2.5, 3.0}));
    // Sides other than -1, 0 and 1 give an empty list, not an error.
    EXPECT_EQ(turnPeaks(z, 2), Peaks{});
    EXPECT_EQ(turnPeaks(z, -2), Peaks{});
}

// ---- Values ---------------------------------------------------------------------------------

TEST(EightValues, NumberAndPercentText) {
    // One decimal is the least shown and two the most. The exact half 0.125 goes away from zero to
    // 0.13, and a value that rounds to zero loses its minus sign.
    const struct {
        double value;
        const char* text;
    } numbers[] = {{12, "12.0"},    {12.5, "12.5"}, {12.344, "12.34"}, {12.345, "12.35"}, {-3.7, "-3.7"},
                   {-0.001, "0.0"}, {-0.0, "0.0"},  {5, "5.0"},        {0.125, "0.13"}};
    for (const auto& c : numbers) EXPECT_EQ(numberText(c.value), QString::fromLatin1(c.text)) << c.value;
    // A missing value is a dash, which keeps it apart from a real 0.
    EXPECT_EQ(numberText(std::optional<double>()), QStringLiteral("-"));

    // The percentage is the distance from 91.22, relative to 91.22: (95 - 91.22) / 91.22 = 4.14 %,
    // and 90 gives -1.22 / 91.22 = -1.34 %. Faster runs are therefore negative.
    const struct {
        double total;
        const char* percent;
        const char* plain;
    } totals[] = {{91.22, "0.0 %", "0.0"},
                  {95.0, "4.14 %", "4.14"},
                  {91.0, "-0.24 %", "-0.24"},
                  {90.0, "-1.34 %", "-1.34"},
                  {100.0, "9.63 %", "9.63"}};
    for (const auto& c : totals) {
        EXPECT_EQ(timePercentText(c.total), QString::fromLatin1(c.percent)) << c.total;
        EXPECT_EQ(numberText(timePercent(c.total)), QString::fromLatin1(c.plain)) << c.total;
    }
}

TEST(EightValues, SpreadNeedsTwoValues) {
    EXPECT_FALSE(sampleSpread({}).has_value());
    EXPECT_FALSE(sampleSpread({2.0}).has_value());
    // The divisor is n - 1: the mean is 3, the squares add up to 2, and 2 / 1 gives the root of 2.
    // Dividing by n would give 1.
    EXPECT_DOUBLE_EQ(*sampleSpread({2.0, 4.0}), std::sqrt(2.0));
    // Equal values have a spread of 0, which is a value, unlike the empty result for fewer than
    // two.
    EXPECT_DOUBLE_EQ(*sampleSpread({20, 20, 20, 20, 20}), 0.0);
}

TEST(EightValues, BandsFromBestToWorst) {
    using C = BandColors;
    // The band edges are the column's own quantiles. In the column 0 to 100 in steps of 10 they
    // are 20, 40, 60 and 80, and a value on an edge belongs to the band above it. The smallest
    // value is tested before the largest, which is why a single row or an all-equal column comes
    // out best and not worst.
    const struct {
        const char* what;
        std::vector<double> column;
        double value;
        std::optional<QColor> band;
    } cases[] = {
        {"one row: smallest first, strong green", {5}, 5, C::best()},
        {"all equal: strong green", {3, 3, 3}, 3, C::best()},
        {"two equal bests both green", {1, 1, 2, 3, 4, 5}, 1, C::best()},
        {"largest strong red", {1, 2, 3, 4, 5, 6}, 6, C::worst()},
        {"between 0 and 0.2", {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 10, C::band1()},
        {"equal to p(0.2) takes the band starting there",
         {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
         20,
         C::band2()},
        {"equal to p(0.4)", {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 40, C::middle()},
        {"equal to p(0.6)", {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 60, C::band4()},
        {"equal to p(0.8)", {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 80, C::band5()},
        {"between 0.8 and 1", {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 90, C::band5()},
        {"the middle", {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 50, C::middle()},
        {"no value takes no band", {1, 2}, NAN, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto bands = columnBands(c.column);
        // NAN is just the table's way to write "no value"; the function itself is handed an empty
        // optional.
        const auto got = bandColor(bands, std::isnan(c.value) ? std::optional<double>() : c.value);
        ASSERT_EQ(got.has_value(), c.band.has_value()) << c.what;
        if (got) {
            // Comparing rgb() checks the 8-bit colour and not how the QColor was specified.
            EXPECT_EQ(got->rgb(), c.band->rgb()) << c.what;
        }
    }
    EXPECT_FALSE(bandColor(columnBands({}), 1.0).has_value()) << "an empty column bands nothing";
}

// Left peaks are passed negative, as leftTurnPeaks returns them. Of the splits just the first is
// set, to a fifth of the total.
Datafor8Ref run(const std::string& name, double sdv, double total, Peaks right = {}, Peaks left = {}) {
    auto r = std::make_shared<datafor8>();
    r->athlete = name;
    r->sdv = sdv;
    r->totalsplit = total;
    r->sp1 = total / 5;
    r->zrotsubmaxR = std::move(right);
    r->zrotsubmaxL = std::move(left);
    return r;
}

// Reduces the rows to their athletes, so an expected order reads as a list of names.
std::vector<std::string> names(const std::vector<Datafor8Ref>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r->athlete);
    return out;
}

TEST(EightValues, RunValuesWithoutTwoPeaksHaveNone) {
    // Right peaks 2 and 3 spread by the root of 0.5, left peaks -2 and -4 by the root of 2; the
    // sign makes no difference to a spread. Column 5 adds both to the sdv of 0.5.
    const auto full = run("a", 0.5, 95, {2, 3}, {-2, -4});
    EXPECT_DOUBLE_EQ(*runValue(*full, 2), std::sqrt(0.5));
    EXPECT_DOUBLE_EQ(*runValue(*full, 3), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(*runValue(*full, 5), 0.5 + std::sqrt(0.5) + std::sqrt(2.0));
    // One right peak has no spread, so column 2 is empty, and columns 4 and 5 with it. Column 3
    // uses the left peaks alone and column 1 the sdv, so both keep their values.
    const auto oneRight = run("b", 0.5, 95, {2}, {-2, -4});
    EXPECT_FALSE(runValue(*oneRight, 2));
    EXPECT_TRUE(runValue(*oneRight, 3));
    EXPECT_FALSE(runValue(*oneRight, 4));
    EXPECT_FALSE(runValue(*oneRight, 5));
    EXPECT_DOUBLE_EQ(*runValue(*oneRight, 1), 0.5);
    // Rows without a value stay out of the column the bands come from.
    EXPECT_EQ(columnValues({full, oneRight}, 2).size(), 1u);
    EXPECT_EQ(columnValues({full, oneRight}, 1).size(), 2u);
}

TEST(EightSorting, OneFlagAlternatesOverEveryColumn) {
    // The call returns the flag as it stands and flips it for the next one. With a single flag for
    // all columns, sorting by a different column continues the alternation and does not start
    // anew.
    bool minfirst = false;
    EXPECT_FALSE(takeSortDirection(minfirst)) << "the first sort is descending";
    EXPECT_TRUE(takeSortDirection(minfirst));
    EXPECT_FALSE(takeSortDirection(minfirst));
}

TEST(EightSorting, SplitAndResultColumns) {
    // Bob and carl share the sdv 0.3 and the names mix upper and lower case, so one set of rows
    // tests both ties and letter case.
    std::vector<Datafor8Ref> rows{run("bob", 0.3, 92), run("Anna", 0.1, 95), run("carl", 0.3, 90),
                                  run("Ben", 0.2, 91)};
    // Names: code points, upper case before lower case; stable on equal keys.
    ASSERT_TRUE(sortSplitRows(rows, 0, true));
    EXPECT_EQ(names(rows), (std::vector<std::string>{"Anna", "Ben", "bob", "carl"}));
    // This order is the starting point of the next sort: carl now stands before bob, and the tie
    // at 0.3 has to leave them so.
    ASSERT_TRUE(sortSplitRows(rows, 0, false));
    EXPECT_EQ(names(rows), (std::vector<std::string>{"carl", "bob", "Ben", "Anna"}));
    ASSERT_TRUE(sortSplitRows(rows, 8, true));  // sdv, carl and bob tie: they keep their order
    EXPECT_EQ(names(rows), (std::vector<std::string>{"Anna", "Ben", "carl", "bob"}));
    // Column 7 is the total, descending: 95, 92, 91, 90.
    ASSERT_TRUE(sortSplitRows(rows, 7, false));
    EXPECT_EQ(names(rows), (std::vector<std::string>{"Anna", "bob", "Ben", "carl"}));
    const auto before = names(rows);
    // Columns run from 0 to 8. For another number the sort returns false and leaves the rows as
    // they were.
    EXPECT_FALSE(sortSplitRows(rows, -1, true));
    EXPECT_FALSE(sortSplitRows(rows, 9, true));
    EXPECT_EQ(names(rows), before);

    // Results: the position column sorts nothing; rows without a spread come last both ways.
    std::vector<Datafor8Ref> results{run("a", 0.1, 90, {2, 3}), run("b", 0.1, 90, {}),
                                     run("c", 0.1, 90, {2, 2.2}), run("d", 0.1, 90, {5})};
    EXPECT_FALSE(sortResultRows(results, 0, true));
    // The spread of a's right peaks is about 0.71 and c's about 0.14. Rows b and d have none and
    // keep their mutual order at the end; a plain reversal for the descending sort would bring
    // them to the front.
    ASSERT_TRUE(sortResultRows(results, 3, true));
    EXPECT_EQ(names(results), (std::vector<std::string>{"c", "a", "b", "d"}));
    ASSERT_TRUE(sortResultRows(results, 3, false));
    EXPECT_EQ(names(results), (std::vector<std::string>{"a", "c", "b", "d"}));
    ASSERT_TRUE(sortResultRows(results, 7, true));  // equal totals keep their order
    EXPECT_EQ(names(results), (std::vector<std::string>{"a", "c", "b", "d"}));
    // Canonically equal names compare equal: composed and decomposed "é".
    EXPECT_EQ(compareNames("\xC3\xA9", "e\xCC\x81"), 0);
    // By code point "Z" (0x5A) comes before "a" (0x61), so this is not a dictionary order.
    EXPECT_LT(compareNames("Zoe", "anna"), 0);
}

// ---- Archives -------------------------------------------------------------------------------

class EightArchive : public TempDirTest {};

TEST_F(EightArchive, ImportsEveryRunWithItsBoatMotion) {
    fig8::Run a{"Anna"};
    a.video = "anna.mov";
    fig8::Run b{"Ben"};
    b.video = "ben.mov";
    // The total is set along with the splits, since the fixture does not add them up.
    b.splits = {20, 20, 20, 20, 20};
    b.total = 100;
    const fs::path file = dir() / "test.gkw";
    writeBytes(file, splitArchive({a, b}, "WK1"));
    // The recording is found by the video's name, anna.mov to anna.gkb. The right peaks at 50 and
    // 300 are 250 samples apart and stay two turns. The left one at 450 is just 150 after the
    // second, which is no matter because each side is scanned by itself.
    writeBytes(dir() / "anna.gkb", boatMotionArchive(zWithPeaks(600, {{50, 2}, {300, 3}, {450, -2}})));

    // Set up before the import so that the line it logs is caught.
    LogCapture log;
    auto rows = readEightTestArchive(file);
    ASSERT_TRUE(rows) << rows.error();
    ASSERT_EQ(rows->size(), 2u);
    // A reference into the shared row, not a copy: the peaks that computeTurnPeaks stores later
    // are seen through it.
    const datafor8& anna = *(*rows)[0];
    EXPECT_EQ(anna.athlete, "Anna");
    EXPECT_EQ(anna.cat, "WK1");
    EXPECT_EQ(anna.phase, "Test");
    EXPECT_DOUBLE_EQ(anna.sp3, 18.2);
    EXPECT_DOUBLE_EQ(anna.totalsplit, 91.2);
    EXPECT_NEAR(anna.sdv, *sampleSpread({18.0, 18.5, 18.2, 18.4, 18.1}), 1e-12);
    EXPECT_EQ(anna.videourl, dir() / "anna.mov");
    // The fourth mark is at 4.0 seconds, and 4.0 * 600 = 2400.
    EXPECT_EQ(anna.videotimes4.value, 2400);
    EXPECT_EQ(anna.videotimes4.timescale, 600);
    ASSERT_EQ(anna.date.size(), 600u);
    EXPECT_DOUBLE_EQ(anna.date[1], 756000000.01);
    EXPECT_EQ(anna.zrotation.size(), 600u);
    // Gravity z is the last of the 13 lists, number 12, so sample 2 holds 12 * 0.001 * 2. A shift
    // by one list would give another number.
    EXPECT_DOUBLE_EQ(anna.zgravity[2], 12 * 0.002);
    EXPECT_TRUE(log.contains("Works"));
    EXPECT_TRUE(anna.zrotsubmaxR.empty()) << "peaks are worked out over all rows afterwards";
    // A separate step after the import, working in place on all rows. Until it runs, the peak
    // lists are empty even for a run with samples.
    computeTurnPeaks(*rows);
    EXPECT_EQ(anna.zrotsubmaxR, (Peaks{2, 3}));
    EXPECT_EQ(anna.zrotsubmaxL, (Peaks{-2}));

    // The run without a boat-motion file keeps its splits.
    const datafor8& ben = *(*rows)[1];
    EXPECT_TRUE(ben.date.empty());
    EXPECT_TRUE(ben.zrotation.empty());
    EXPECT_TRUE(ben.zrotsubmaxR.empty());
    EXPECT_DOUBLE_EQ(ben.sdv, 0.0) << "five equal splits";
    EXPECT_DOUBLE_EQ(ben.totalsplit, 100);
}

TEST_F(EightArchive, ExtraPositionsAndNoRunsAndUnsafeVideoNames) {
    fig8::Run a{"Anna"};
    // The stored name climbs out of the folder. The path built from it must not, while videoname
    // keeps the text as it was stored.
    a.video = "../../etc/passwd.mov";
    // Three more lists follow position 39; the reader accepts a longer root and takes what it
    // needs.
    writeBytes(dir() / "more.str", splitArchive({a}, "MK1", Fault::none, 3));
    auto rows = readEightTestArchive(dir() / "more.str");
    ASSERT_TRUE(rows) << rows.error();
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0]->videourl.parent_path(), dir()) << "a video name never leaves the folder";
    EXPECT_EQ((*rows)[0]->videoname, a.video);

    // No runs means empty columns throughout, a valid archive with zero rows and not a failure.
    writeBytes(dir() / "none.gke", splitArchive({}));
    auto none = readEightTestArchive(dir() / "none.gke");
    ASSERT_TRUE(none) << none.error();
    EXPECT_TRUE(none->empty());
}

TEST_F(EightArchive, AVideoNamedWithAnotherComputersFoldersIsTheOneBesideTheArchive) {
    fig8::Run a{"Anna"};
    a.video = "/Users/coach/Movies/anna.mov";
    fig8::Run b{"Ben"};
    // A backslash must count as a folder separator on whatever system the test runs, or the whole
    // text would be taken as one file name.
    b.video = "C:\\Tests\\ben.mov";
    fig8::Run c{"Cid"};
    c.video = "/Users/coach/Movies/gone.mov";  // not beside the archive: the name made safe, as before
    // What the files contain does not matter here; being beside the archive is what makes the last
    // part of the stored path win.
    writeBytes(dir() / "anna.mov", "video");
    writeBytes(dir() / "ben.mov", "video");
    writeBytes(dir() / "anna.gkb", boatMotionArchive(zWithPeaks(300, {{100, 2}})));
    writeBytes(dir() / "test.gkw", splitArchive({a, b, c}));
    auto rows = readEightTestArchive(dir() / "test.gkw");
    ASSERT_TRUE(rows) << rows.error();
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0]->videourl, dir() / "anna.mov");
    // The recording follows the resolved video, not the stored path, whose folder need not exist
    // on this computer.
    EXPECT_EQ((*rows)[0]->zrotation.size(), 300u) << "its recording beside it is read too";
    EXPECT_EQ((*rows)[1]->videourl, dir() / "ben.mov");
    EXPECT_EQ((*rows)[2]->videourl.parent_path(), dir());
    EXPECT_EQ((*rows)[0]->videoname, a.video);
}

TEST_F(EightArchive, MalformedArchivesGiveTheReason) {
    fig8::Run a{"Anna"};
    a.video = "a.mov";
    // Each reason names the place that broke: position 10 comes from 4 + 2 * 3 in the fixture,
    // position 31 from 29 + 2. The messages are thus tied to the layout that splitArchive writes,
    // and a change there has to be made here too.
    const struct {
        Fault fault;
        const char* reason;
    } cases[] = {
        {Fault::rootNotList, "the root is not a list"},
        {Fault::only39Positions, "position 39: missing"},
        {Fault::wrongKind, "position 10"},
        {Fault::info8Entries, "position 39 entry 8: missing"},
        {Fault::uidLoop, "reached again while it is being decoded"},
        {Fault::shortPosition, "position 31: 0 entries for 1 run"},
    };
    for (const auto& c : cases) {
        const fs::path file = dir() / "bad.gkw";
        // The same file is overwritten on each pass, so a case cannot read what an earlier one
        // left.
        writeBytes(file, splitArchive({a}, "MK1", c.fault));
        auto rows = readEightTestArchive(file);
        ASSERT_FALSE(rows) << c.reason;
        // The reason is searched for inside the message, which leaves the reader free to put more
        // text around it.
        EXPECT_NE(rows.error().find(c.reason), std::string::npos) << rows.error();
    }
    // Bytes that are no archive and a file that does not exist both come back as an error result.
    writeBytes(dir() / "plain.gkw", "this is no property list");
    EXPECT_FALSE(readEightTestArchive(dir() / "plain.gkw"));
    EXPECT_FALSE(readEightTestArchive(dir() / "missing.gkw"));
}

TEST_F(EightArchive, BadBoatMotionArchivesGiveThirteenEmptyLists) {
    writeBytes(dir() / "plain.gkb", "no archive");
    KeyedArchiveBuilder shortOne;
    // The nesting is right, but there is one series where 13 are expected. It must not be returned
    // as a partly filled result.
    shortOne.setRoot(shortOne.list({shortOne.list({shortOne.reals({1.0})})}));
    writeBytes(dir() / "short.gkb", shortOne.binary());
    KeyedArchiveBuilder notList;
    notList.setRoot(notList.text("x"));
    writeBytes(dir() / "text.gkb", notList.binary());
    // missing.gkb is not written above, so the list also covers a file that does not exist.
    for (const char* name : {"plain.gkb", "short.gkb", "text.gkb", "missing.gkb"}) {
        const BoatMotionLists lists = readBoatMotionArchive(dir() / name);
        // The result always has its 13 lists, so callers can index it without checking whether the
        // read succeeded.
        for (const auto& l : lists) EXPECT_TRUE(l.empty()) << name;
    }
    // An empty time-stamp list: the others are returned as they are.
    KeyedArchiveBuilder b;
    // The nesting and the number of lists are right here and just the dates are empty, so the
    // lists come back with different lengths. A caller cannot take the length of one for the
    // others.
    std::vector<KeyedArchiveBuilder::Uid> lists{b.list({})};
    for (int k = 1; k <= 12; ++k) lists.push_back(b.reals({1.0, 2.0}));
    b.setRoot(b.list({b.list(lists)}));
    writeBytes(dir() / "nodates.gkb", b.binary());
    const BoatMotionLists got = readBoatMotionArchive(dir() / "nodates.gkb");
    EXPECT_TRUE(got[0].empty());
    EXPECT_EQ(got[12], (std::vector<double>{1.0, 2.0}));
}

// ---- Analyzer -------------------------------------------------------------------------------

TEST(EightAnalyzer, SeasonsAndSplits) {
    // The dates are built at noon in the system's zone, well away from midnight, so an hour's
    // shift cannot move one into a neighbouring day and across a season boundary.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const auto since2001 = [&](int y, int m, int d) {
        return double(QDateTime(QDate(y, m, d), QTime(12, 0), zone).toSecsSinceEpoch()) -
               secondsFrom1970To2001;
    };
    // The season is named after the year it ends in: November and December count to the following
    // year, while the last day of October still belongs to its own.
    EXPECT_EQ(seasonOf(since2001(2024, 11, 15)), 2025);
    EXPECT_EQ(seasonOf(since2001(2024, 10, 31)), 2024);
    EXPECT_EQ(seasonOf(since2001(2024, 12, 31)), 2025);
    EXPECT_EQ(seasonOf(since2001(2025, 1, 1)), 2025);

    // A first value of exactly 0.0 is a start mark and is dropped, then at most four splits are
    // kept, so 24 falls away. A first value of 0.1 is a split like the others and pushes out the
    // 23.
    EXPECT_EQ(lapSplits({0.0, 20, 21, 22, 23, 24}), (std::vector<double>{20, 21, 22, 23}));
    EXPECT_EQ(lapSplits({0.1, 20, 21, 22, 23}), (std::vector<double>{0.1, 20, 21, 22}));
    EXPECT_EQ(lapSplits({0.0, 20, 21}), (std::vector<double>{20, 21})) << "the splits there are";
    EXPECT_EQ(lapSplits({}), std::vector<double>{});
}

TEST(EightAnalyzer, ScoresWithAndWithoutTurns) {
    // With no samples the largest turn and both turn spreads fall back to 5.0. The score rises by
    // 10.0 and not 15.0, so the largest turn is not part of it.
    const auto plain = scoreRun("A", 2025, {20, 21, 22, 23}, {});
    EXPECT_DOUBLE_EQ(plain.time, 86);
    EXPECT_DOUBLE_EQ(plain.maxturn, 5.0);
    EXPECT_DOUBLE_EQ(plain.lturnsd, 5.0);
    EXPECT_DOUBLE_EQ(plain.rturnsd, 5.0);
    EXPECT_DOUBLE_EQ(plain.score, plain.splitsd + 10.0);

    // One split and one peak on each side: every spread here lacks a second value and takes the
    // fallback of 5.0, while the largest turn is real and comes from the left side.
    const auto single = scoreRun("B", 2025, {20}, zWithPeaks(600, {{10, 2}, {300, -3}}));
    EXPECT_DOUBLE_EQ(single.splitsd, 5.0) << "a spread of one value";
    EXPECT_EQ(single.rightturns, Peaks{2});
    EXPECT_EQ(single.leftturns, Peaks{3});
    // Both sides in the order of their samples, as magnitudes.
    EXPECT_EQ(single.allturns, (Peaks{2, 3}));
    EXPECT_DOUBLE_EQ(single.maxturn, 3);
    EXPECT_DOUBLE_EQ(single.rturnsd, 5.0);

    const auto json = encodeDocument(single);
    ASSERT_TRUE(json);
    // Each search starts where the previous key was found, so a key written too early is not found
    // and the test fails. The closing quote in the pattern keeps "splits" from matching "splitsd".
    std::size_t at = 0;
    for (const char* key : {"athlete", "season", "time", "splits", "splitsd", "leftturns", "rightturns",
                            "allturns", "maxturn", "lturnsd", "rturnsd", "score"}) {
        const auto found = json->find("\"" + std::string(key) + "\":", at);
        ASSERT_NE(found, std::string::npos) << key << " in order in " << *json;
        at = found;
    }
    // Reading the text back must restore the record, fallback values included, so a stored score
    // does not need its samples again.
    auto back = decodeDocument<eighttestcodable>(*json);
    ASSERT_TRUE(back);
    EXPECT_TRUE(sameRecord(*back, single));
}

}  // namespace
}  // namespace gt::test
