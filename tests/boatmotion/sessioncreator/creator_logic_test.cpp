// The session creator's logic: its tables, the marks, the interval detection, the conversion
// of marked segments, the cuts, the power-meter merge, the chart's lookups and the report's
// request.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "boatmotion/sessioncreator/creator_chart.h"
#include "boatmotion/sessioncreator/creator_tables.h"
#include "boatmotion/sessioncreator/interval_autodetect.h"
#include "boatmotion/sessioncreator/power_meter_merge.h"
#include "boatmotion/sessioncreator/recording_cut.h"
#include "boatmotion/sessioncreator/segment_conversion.h"
#include "boatmotion/sessioncreator/segment_mark_list.h"
#include "creator_recordings.h"
#include "log_capture.h"
#include "records/sensors/session_record_kinds.h"
#include "temp_dir.h"

namespace {

using namespace gt;
using namespace gt::boatmotion;
using gt::test::kStart;

// ---- tables ------------------------------------------------------------------------------

TEST(CreatorTables, ReportOptionLabelsAreThoseOfTheReport) {
    const auto& o = creatorReportOptions();
    // The size is asserted, not expected, because the rows below index up to 14; with a shorter
    // table the test has to stop here and not read past the end.
    ASSERT_EQ(o.size(), 15u);
    struct Row {
        int i;
        const char *title, *plain, *perKilogram;
    };
    // The rows sample each kind of label: a value without a unit (strokerate, asymmetry), values
    // whose unit gains "/kg" in the normalised name (impulse, STRI, power), and heart rates, whose
    // unit stays the same in both names.
    for (const Row& r : {Row{0, "Average Strokerate", "Average SR", "Average SR"},
                         Row{3, "Average Impulse", "Average Impulse [Ns]", "Average Impulse [Ns/kg]"},
                         Row{7, "Peak STRI", "Peak STRI [Nst]", "Peak STRI [Nst/kg]"},
                         Row{10, "Peak Power", "Peak Power [W]", "Peak Power [W/kg]"},
                         Row{12, "L/R Asymmetry", "L/R Asymmetry", "L/R Asymmetry"},
                         Row{13, "Start HR", "Start HR [BPM]", "Start HR [BPM]"},
                         Row{14, "End HR", "End HR [BPM]", "End HR [BPM]"}}) {
        // Puts the table index into a failure's message, since all rows share the same three
        // expectations.
        SCOPED_TRACE(r.i);
        EXPECT_EQ(o[r.i].title, r.title);
        EXPECT_EQ(o[r.i].toAddName, r.plain);
        EXPECT_EQ(o[r.i].toAddNameN, r.perKilogram);
    }
}

// Name and title are separate strings that may differ in case alone, as in "Lactic Power" and
// "Lactic power". Tidying one to match the other changes a text that this test pins.
TEST(CreatorTables, PrebuiltIntervalsKeepTheirOwnSpellings) {
    const auto& p = creatorPrebuiltIntervals();
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[4].name, "Lactic Power");
    EXPECT_EQ(p[4].title, "Lactic power");
    EXPECT_EQ(p[6].name, "VO2 max 2");
    // The repetitions of this entry stand in its comments ("10 x") while the number itself is 0,
    // so code using repsPerSet has to cope with zero.
    EXPECT_EQ(p[6].repsPerSet, 0);
    EXPECT_EQ(p[6].comments, "10 x (3' / 3')\n6-9 mmol/l\n85-90%");
    EXPECT_EQ(p[5].comments.split('\n').size(), 3);
    EXPECT_EQ(p[0].comments, p[1].comments);
    EXPECT_TRUE(p[0].comments.contains("45''/90''  + 30''/60''"));  // two blanks, as the coaches wrote it
    EXPECT_EQ(p[1].subtitle, "Piramidal, 1:2");
}

TEST(CreatorTables, SeriesColoursAndValues) {
    EXPECT_EQ(creatorValueColors().size(), 15u);
    // Two names can share one colour: the lookup takes the report-like "Gz" as well as the series
    // name "Yaw".
    EXPECT_EQ(creatorValueColor("Yaw"), creatorValueColor("Gz"));
    EXPECT_NE(creatorValueColor("X acce"), creatorValueColor("Y acce"));
    boatmotionrawdata_v5 s{};
    s.acceleration = {0.3, -0.4, 0.5};
    s.rotationRate = {1, 2, 3};
    s.attitude = {0.3, 0.2, 0.1};
    // Series 0 to 2 are the accelerations with their sign turned, 3 to 5 the rotation rates and 6
    // to 8 the attitude, both as recorded. An x acceleration of 0.3 is therefore read as -0.3.
    const double expected[] = {-0.3, 0.4, -0.5, 1, 2, 3, 0.3, 0.2, 0.1};
    for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(creatorSeriesValue(k, s), expected[k]) << k;
    // Roll is the second of the attitude series, hence 6 + 1 = 7. "Gx" is no series name, and the
    // lookup answers -1, which must not be used as an index.
    EXPECT_EQ(creatorSeriesIndex("Roll"), 7);
    EXPECT_EQ(creatorSeriesIndex("Gx"), -1);
}

// ---- marks -------------------------------------------------------------------------------

QStringList titles(const SegmentMarkList& l) {
    // Titles in list order, so that one comparison checks numbering, spelling and order together.
    QStringList t;
    for (const SegmentMark& m : l.marks()) t << m.title;
    return t;
}
std::vector<int> tags(const SegmentMarkList& l) {
    std::vector<int> t;
    for (const SegmentMark& m : l.marks()) t.push_back(m.tag);
    return t;
}

TEST(SegmentMarks, AMarkOutOfOrderRenumbersTheListInTimeOrder) {
    SegmentMarkList l;
    l.add(kStart + 10);
    l.add(kStart + 20);
    EXPECT_EQ(titles(l), (QStringList{"S 1", "S 2"}));
    // The return value is the position the mark took in time order, not the count of marks: 15
    // falls between 10 and 20 and so gets index 1.
    EXPECT_EQ(l.add(kStart + 15), 1u);
    EXPECT_EQ(l.timestamps(), (std::vector<double>{kStart + 10, kStart + 15, kStart + 20}));
    // Renumbering writes "S1" without a blank, where a mark appended in order gets "S 1". The
    // spelling thus tells whether the list was renumbered.
    EXPECT_EQ(titles(l), (QStringList{"S1", "S2", "S3"}));
    EXPECT_EQ(tags(l), (std::vector<int>{0, 1, 2}));
}

TEST(SegmentMarks, MarksInTimeOrderKeepTheirTitles) {
    SegmentMarkList l;
    for (double t : {10.0, 20.0, 30.0, 30.0}) l.add(kStart + t);  // the last equal in time: placed after
    // The blanks prove where the second mark at 30 went: placed before its equal it would have
    // been out of order, and the whole list would read "S1" to "S4".
    EXPECT_EQ(titles(l), (QStringList{"S 1", "S 2", "S 3", "S 4"}));
    EXPECT_EQ(tags(l), (std::vector<int>{0, 1, 2, 3}));
    // An earlier-titled renumbered list takes an in-order mark with the blank again.
    l.add(kStart + 5);
    // The mark at 5 renumbers all five to "S1" to "S5"; the one at 40 is then appended as "S 6"
    // and leaves the others' titles alone.
    l.add(kStart + 40);
    EXPECT_EQ(titles(l), (QStringList{"S1", "S2", "S3", "S4", "S5", "S 6"}));
}

TEST(SegmentMarks, DeletingTheSelectedRenumbersWithoutTheBlank) {
    SegmentMarkList l;
    for (double t : {10.0, 20.0, 30.0, 40.0}) l.add(kStart + t);
    // Indices 1 and 3 end up selected, the marks at 20 and 40, while index 0 is toggled twice and
    // so stays. Index 4 is one past the last of four marks and is refused with false.
    EXPECT_TRUE(l.toggleSelection(1));
    EXPECT_TRUE(l.toggleSelection(3));
    EXPECT_TRUE(l.toggleSelection(0));
    EXPECT_TRUE(l.toggleSelection(0));  // selected, then not
    EXPECT_FALSE(l.toggleSelection(4));
    l.removeSelected();
    EXPECT_EQ(l.timestamps(), (std::vector<double>{kStart + 10, kStart + 30}));
    EXPECT_EQ(titles(l), (QStringList{"S1", "S2"}));
    EXPECT_EQ(tags(l), (std::vector<int>{0, 1}));
    // Nothing selected: still renumbered.
    SegmentMarkList m;
    m.add(kStart + 1);
    // Removing with an empty selection is not a no-op: the title changes from "S 1" to "S1".
    m.removeSelected();
    EXPECT_EQ(titles(m), (QStringList{"S1"}));
}

TEST(SegmentMarks, TableTexts) {
    SegmentMarkList l;
    l.add(kStart + 10.004);
    l.add(kStart + 12.5);
    l.add(kStart + 20.125);
    // A mark's duration runs to the next mark: 12.5 - 10.004 = 2.496, shown as 2.50. The last mark
    // has no next one, so it gets a dash.
    EXPECT_EQ(l.durationText(0), "2.50");
    EXPECT_EQ(l.durationText(1), "7.63");  // 7.625 rounds away from zero
    EXPECT_EQ(l.durationText(2), "-");
    EXPECT_EQ(l.rangeText(0, kStart), "10.00 - 12.50");
    EXPECT_EQ(l.rangeText(2, kStart), "20.13 - ??");
    EXPECT_EQ(l.rangeText(3, kStart), "-");
    // Halves round away from zero on the negative side too, so -0.005 becomes -0.01 and not 0.00.
    EXPECT_EQ(hundredthsText(-0.005), "-0.01");
}

// ---- interval detection ------------------------------------------------------------------

// The detection as its rule reads, window by window.
std::vector<DetectedMark> detectByWindows(const std::vector<double>& y) {
    // A plain reference for the fast detection: it recounts a window at each candidate sample,
    // which is slow but easy to check against the rule. If the rule in detectIntervals changes,
    // the numbers here must change with it.
    std::vector<DetectedMark> marks;
    const std::size_t n = y.size();
    // The two states alternate, so the marks come out as start, end, start, end, with at most a
    // last start left open. One sample yields at most one mark, as the state changes take effect
    // from the next sample on.
    bool start = true;
    for (std::size_t i = 0; i < n; ++i) {
        if (start) {
            // A start needs a value below -0.1 and a full window of 201 samples, i to i + 200. The
            // negated form also skips NaN, because a comparison with NaN is false.
            if (!(y[i] < -0.1 && i + 200 < n)) continue;
            bool counting = false;
            int count = 0;
            for (std::size_t k = i; k <= i + 200; ++k) {
                // Values below -0.2 count from the first positive sample in the window onwards.
                // The dip that i itself lies in is left out, so one long negative stretch with no
                // rise after it cannot make a start.
                if (y[k] > 0) counting = true;
                if (counting && y[k] < -0.2) ++count;
            }
            // At least six deep samples are needed after the rise.
            if (count > 5) {
                marks.push_back({i, true});
                start = false;
            }
        } else if (y[i] > 0) {
            // Within the last 3200 samples the first positive value ends the interval without a
            // look at the window. This test comes first, and it also keeps the read up to i + 200
            // inside the vector.
            bool end = i + 3200 >= n;
            if (!end) {
                int count = 0;
                for (std::size_t k = i; k <= i + 200; ++k) count += y[k] < -0.2;
                // Up to two deep samples among the 201 still count as calm, so a stray spike does
                // not hold the interval open.
                end = count <= 2;
            }
            if (end) {
                marks.push_back({i, false});
                start = true;
            }
        }
    }
    return marks;
}

std::vector<double> yOf(const bmrawdata_v5& r) {
    std::vector<double> y;
    for (const auto& s : r.boatmotion) y.push_back(s.acceleration.y);
    return y;
}

TEST(IntervalDetection, FindsTheStartAndEndOfEachHardInterval) {
    const auto two = test::twoIntervals();
    const auto marks = detectIntervals(yOf(two.recording));
    // The indices below need four marks, hence the assert.
    ASSERT_EQ(marks.size(), 4u);
    // The first drive sample of each interval; the first easy sample after it.
    const std::size_t drive = 4;  // recovery samples before a cycle's drive
    EXPECT_EQ(marks[0].index, two.firstStart);
    EXPECT_EQ(marks[1].index, two.firstEnd);
    EXPECT_EQ(marks[2].index, two.secondStart);
    EXPECT_EQ(marks[3].index, two.secondEnd);
    EXPECT_TRUE(marks[0].start);
    EXPECT_FALSE(marks[1].start);
    EXPECT_GT(two.firstStart, drive);
    // The same again.
    const auto again = detectIntervals(yOf(two.recording));
    ASSERT_EQ(again.size(), marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) EXPECT_EQ(again[i].index, marks[i].index);
}

TEST(IntervalDetection, EdgeCases) {
    // 200 samples or fewer: no window fits.
    std::vector<double> shortOne(201, -0.5);
    for (std::size_t i = 0; i < shortOne.size(); i += 3) shortOne[i] = 0.3;
    EXPECT_TRUE(detectIntervals(std::vector<double>(shortOne.begin(), shortOne.end() - 1)).empty());
    EXPECT_TRUE(detectIntervals({}).empty());
    // A run that never dies down near the end: the end margin ends it at the first rise.
    std::vector<double> endless(2000);
    // Each group of four has one rise and three deep samples. Index 1 is the first below -0.1 and
    // starts the interval; index 4 is the next rise, and as 4 + 3200 is past 2000 it ends there at
    // once. Then 5 starts again and 8 ends, and so on.
    for (std::size_t i = 0; i < endless.size(); ++i) endless[i] = i % 4 == 0 ? 0.3 : -0.5;
    const auto marks = detectIntervals(endless);
    ASSERT_GE(marks.size(), 2u);
    EXPECT_EQ(marks[0].index, 1u);
    EXPECT_EQ(marks[1].index, 4u);
    // NaN neither starts nor counts.
    std::vector<double> withNan(300, std::nan(""));
    EXPECT_TRUE(detectIntervals(withNan).empty());
}

// Pieces shorter than a stroke cycle are no intervals: a long training that ends in hard
// paddling near its end gives one long interval and then dozens of pieces of a third of a
// second, which go; a last start without an end stays.
TEST(IntervalDetection, PiecesShorterThanAStrokeCycleGo) {
    // Steps of 0.125 s are exact in binary, so the case that lies right on the limit does not
    // depend on rounding.
    std::vector<double> times(400);
    for (std::size_t i = 0; i < times.size(); ++i) times[i] = 0.5 + double(i) * 0.125;  // 8 a second
    struct Case {
        const char* name;
        std::vector<DetectedMark> marks;
        std::vector<std::size_t> kept;
    };
    // Lengths follow from index differences times 0.125 s. Indices 10 to 22 make 1.5 s and stay;
    // 10 to 21 make 1.375 s and go. In the first case 140 steps are 17.5 s, while the pieces of 2
    // and 3 steps last 0.25 and 0.375 s.
    const std::vector<Case> cases{
        {"one long, then pieces",
         {{0, true}, {140, false}, {150, true}, {152, false}, {160, true}, {163, false}},
         {0, 140}},
        {"exactly a stroke cycle stays", {{10, true}, {22, false}}, {10, 22}},
        {"just under it goes", {{10, true}, {21, false}}, {}},
        {"a last start stays", {{10, true}, {12, false}, {30, true}}, {30}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::size_t> kept;
        // A piece goes as a pair, start and end together, so the marks kept still alternate.
        for (const DetectedMark& m : plausibleIntervals(c.marks, times)) kept.push_back(m.index);
        EXPECT_EQ(kept, c.kept);
    }
    // The detection's own pieces near the end of a recording: every one is shorter than a cycle.
    std::vector<double> endless(2000);
    // The same signal as in the edge cases: each detected piece spans three samples, 1 to 4, 5 to
    // 8 and so on, which at eight a second is 0.375 s.
    for (std::size_t i = 0; i < endless.size(); ++i) endless[i] = i % 4 == 0 ? 0.3 : -0.5;
    std::vector<double> eightPerSecond(endless.size());
    for (std::size_t i = 0; i < endless.size(); ++i) eightPerSecond[i] = double(i) * 0.125;
    const auto found = detectIntervals(endless);
    ASSERT_GT(found.size(), 10u);
    const auto plausible = plausibleIntervals(found, eightPerSecond);
    // No end mark may be left, since each end closes a piece that is too short. The check leaves
    // room for an open start, which the filter keeps.
    EXPECT_TRUE(
        std::none_of(plausible.begin(), plausible.end(), [](const DetectedMark& m) { return !m.start; }));
}

TEST(IntervalDetection, MatchesTheWindowRuleOnRandomSignals) {
    // The test compares two computations and no fixed indices, because the standard library's
    // distributions may give other values for the same seed on another platform.
    for (unsigned seed : {1u, 2u, 3u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> value(-0.6, 0.4);
        std::bernoulli_distribution quiet(0.3);
        // Long enough for both ways of ending: up to index 5799 the window decides, from 5800 on
        // the end margin of 3200 samples does.
        std::vector<double> y(9000);
        // Stretches of hard strokes and of calm, at random.
        for (std::size_t i = 0; i < y.size();) {
            const bool calm = quiet(rng);
            const std::size_t len = 100 + rng() % 900;
            for (std::size_t k = 0; k < len && i < y.size(); ++k, ++i)
                y[i] = calm ? value(rng) * 0.25 + 0.05 : value(rng);
        }
        // One seed carries a NaN, which a running count could take in or drop differently from a
        // fresh recount.
        if (seed == 7) y[500] = std::nan("");
        const auto fast = detectIntervals(y), slow = detectByWindows(y);
        ASSERT_EQ(fast.size(), slow.size());
        for (std::size_t i = 0; i < fast.size(); ++i) {
            EXPECT_EQ(fast[i].index, slow[i].index);
            EXPECT_EQ(fast[i].start, slow[i].start);
        }
    }
}

// ---- conversion --------------------------------------------------------------------------

TEST(MarkedConversion, SegmentsNumberedWithEndRecordsAndSharedBoundarySamples) {
    const auto two = test::twoIntervals();
    const bmrawdata_v5& r = two.recording;
    // Four marks make three segments: the first interval from a to b, the rest from b to c, and
    // the second interval from c to d.
    const double a = r.boatmotion[two.firstStart].timestamp, b = r.boatmotion[two.firstEnd].timestamp,
                 c = r.boatmotion[two.secondStart].timestamp, d = r.boatmotion[two.secondEnd].timestamp;
    const auto out = convertMarkedRecording(r, {a, b, c, d}, r.boatmotion.front().timestamp);
    const auto& strokes = out.session.strokesData;
    ASSERT_FALSE(strokes.empty());
    // Segment numbers rise 1, 2, 3, each closed by an all-zero record 0.001 s after its mark.
    std::vector<std::int64_t> ends;
    std::int64_t last = 1;
    for (const smartBMdata_v4& s : strokes) {
        // Segment numbers may repeat but must not fall along the list; the end records are
        // collected on the way, one per segment.
        EXPECT_GE(s.segment, last);
        last = s.segment;
        if (sessionRecordKind(s) == SessionRecordKind::SegmentBoundary) ends.push_back(s.segment);
    }
    EXPECT_EQ(ends, (std::vector<std::int64_t>{1, 2, 3}));
    // Each segment is closed after its own end mark, so the first mark a has no end record.
    const double marks[] = {b, c, d};
    std::size_t k = 0;
    for (const smartBMdata_v4& s : strokes) {
        if (sessionRecordKind(s) == SessionRecordKind::SegmentBoundary) {
            EXPECT_DOUBLE_EQ(s.timestamp, marks[k++] + 0.001);
        }
    }
    // Strokes of the two intervals, none in the rest.
    std::size_t strokes1 = 0, strokes2 = 0, strokes3 = 0;
    for (const smartBMdata_v4& s : strokes) {
        if (sessionRecordKind(s) != SessionRecordKind::Stroke) continue;
        (s.segment == 1 ? strokes1 : s.segment == 2 ? strokes2 : strokes3)++;
        EXPECT_GE(s.timestamp, a);
        EXPECT_LE(s.timestamp, d);
    }
    EXPECT_GT(strokes1, 30u);
    // The rest is a segment of its own, with number and end record, though no stroke is found in
    // it.
    EXPECT_EQ(strokes2, 0u);
    EXPECT_GT(strokes3, 30u);
    // Info, GPS and heart once, from the recording.
    EXPECT_EQ(out.session.info.name, "Ana");
    EXPECT_EQ(out.session.gps.size(), r.gps.size());
    EXPECT_EQ(out.session.heart.size(), r.heart.size());
}

TEST(MarkedConversion, TheBoundarySampleGoesIntoBothSegments) {
    std::vector<boatmotionrawdata_v5> samples(5);
    for (int i = 0; i < 5; ++i) {
        // Samples at 0, 10, 20, 30 and 40 s. Both limits are inclusive, so 10 to 20 takes two
        // samples, and so does 20 to 30, with the one at 20 in both.
        samples[i].timestamp = kStart + 10 * i;
        samples[i].acceleration.x = 0.01;  // not the recorder's own segment mark
    }
    const auto first = samplesBetween(samples, kStart + 10, kStart + 20);
    const auto second = samplesBetween(samples, kStart + 20, kStart + 30);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(first.back().timestamp, second.front().timestamp);
    // Out of order: still every sample within, in list order.
    std::swap(samples[1], samples[3]);
    const auto scanned = samplesBetween(samples, kStart + 10, kStart + 30);
    ASSERT_EQ(scanned.size(), 3u);
    EXPECT_EQ(scanned[0].timestamp, kStart + 30);
    // A segment without strokes still gets its end record.
    bmrawdata_v5 r{};
    r.boatmotion = samples;
    const auto out = convertMarkedRecording(r, {kStart + 10, kStart + 20, kStart + 30}, std::nullopt);
    // Three marks give two segments, and with no strokes found each leaves just its end record;
    // the second is at 30 + 0.001 s.
    ASSERT_EQ(out.session.strokesData.size(), 2u);
    EXPECT_EQ(out.session.strokesData[0].segment, 1);
    EXPECT_DOUBLE_EQ(out.session.strokesData[1].timestamp, kStart + 30.001);
    EXPECT_TRUE(isAllZero(out.session.strokesData[1].stroke));
    // Without a loaded start time there is nothing to align the heart rates to, so no correction
    // is reported. A single mark encloses no segment and gives an empty session.
    EXPECT_FALSE(out.heartCorrection);
    EXPECT_TRUE(convertMarkedRecording(r, {kStart + 10}, std::nullopt).session.strokesData.empty());
}

TEST(MarkedConversion, HeartSamplesStartOnTheFirstSampleAsLoadedAlsoAfterACut) {
    auto two = test::twoIntervals(5);
    // Taken before any cut, because after cutBefore the front sample is a different one and the
    // original start can no longer be read from the recording.
    const double loaded = two.recording.boatmotion.front().timestamp;
    const double a = two.recording.boatmotion[two.firstStart].timestamp;
    const double b = two.recording.boatmotion[two.firstEnd].timestamp;
    test::LogCapture log;
    {
        const auto out = convertMarkedRecording(two.recording, {a, b}, loaded);
        ASSERT_TRUE(out.heartCorrection);
        EXPECT_DOUBLE_EQ(*out.heartCorrection, -5);
        // Heart dates count seconds from 2001, boat samples from 1970, so the offset is added
        // before the two are compared.
        EXPECT_DOUBLE_EQ(out.session.heart.front().date + secondsFrom1970To2001, loaded);
        EXPECT_TRUE(log.contains("Correction -5"));
    }
    // After "Delete before" the first boat sample is the first mark's; the heart rates stay
    // where they were recorded against the boat.
    cutBefore(two.recording, a);
    EXPECT_EQ(two.recording.boatmotion.front().timestamp, a);
    const auto out = convertMarkedRecording(two.recording, {a, b}, loaded);
    EXPECT_DOUBLE_EQ(out.session.heart.front().date + secondsFrom1970To2001, loaded);
    // Aligning to the current front sample would move the heart rates by the length of the part
    // cut off; this rules that out.
    EXPECT_NE(out.session.heart.front().date + secondsFrom1970To2001, a);
}

class SessionFiles : public test::TempDirTest {};

TEST_F(SessionFiles, ASecondNameWhenThePlainOneIsTaken) {
    const auto rec = file("a.gkb");
    EXPECT_EQ(sessionFileFor(rec).path, file("a.bms"));
    EXPECT_FALSE(sessionFileFor(rec).redo);
    // The choice depends on what is on disk: the same call gives the plain name before this line
    // and the second name with redo set after it.
    test::writeFile(file("a.bms"), "{}");
    EXPECT_EQ(sessionFileFor(rec).path, file("a_redo_Converted.bms"));
    EXPECT_TRUE(sessionFileFor(rec).redo);
    EXPECT_EQ(sessionFileFor(file("data.csv")).path, file("data.bms"));
    // Just the last suffix is replaced, so a dot within the name survives.
    EXPECT_EQ(sessionFileFor(file("run.2024.gkb")).path, file("run.2024.bms"));
}

// ---- cuts and the edited recording -------------------------------------------------------

TEST(RecordingCuts, TrimOnlyTheBoatSamplesAndKeepTheMarkSample) {
    auto r = test::twoIntervals().recording;
    const std::size_t n = r.boatmotion.size(), heart = r.heart.size();
    // Both times are read before the first cut, since cutting shifts the indices.
    const double t10 = r.boatmotion[10].timestamp, t20 = r.boatmotion[n - 20].timestamp;
    EXPECT_EQ(cutBefore(r, t10), 10u);
    EXPECT_EQ(r.boatmotion.front().timestamp, t10);
    // The sample at the mark stays, as in cutBefore. Of the last twenty samples, n - 20 to n - 1,
    // the first is the mark's own, so 19 go.
    EXPECT_EQ(cutAfter(r, t20), 19u);
    EXPECT_EQ(r.boatmotion.back().timestamp, t20);
    EXPECT_EQ(r.heart.size(), heart);
    EXPECT_EQ(r.watchmotion.size(), 1u);
}

TEST(RecordingCuts, TheEditedRecordingNeedsExactlyTwoMarks) {
    const auto r = test::twoIntervals().recording;
    const double a = r.boatmotion[100].timestamp, b = r.boatmotion[300].timestamp;
    // The order in which the two marks are given does not matter. Indices 100 to 300 with both
    // ends included are 201 samples.
    for (const auto& marks : {std::vector<double>{a, b}, std::vector<double>{b, a}}) {
        const auto edited = editedRecording(r, marks);
        ASSERT_TRUE(edited);
        ASSERT_EQ(edited->boatmotion.size(), 201u);
        EXPECT_EQ(edited->boatmotion.front().timestamp, a);
        EXPECT_EQ(edited->boatmotion.back().timestamp, b);
        EXPECT_EQ(edited->heart.size(), r.heart.size());
        EXPECT_EQ(edited->gps.size(), r.gps.size());
        EXPECT_EQ(edited->watchmotion.size(), r.watchmotion.size());
    }
    EXPECT_FALSE(editedRecording(r, {a}));
    // Marks are counted, not distinct times: b given twice makes three marks and no recording.
    EXPECT_FALSE(editedRecording(r, {a, b, b}));
    EXPECT_FALSE(editedRecording(r, {}));
}

// ---- power-meter merge -------------------------------------------------------------------

smartBMdata_v4 stroke(double t) {
    smartBMdata_v4 s{};
    s.timestamp = t;
    s.stroke.strokeRate = 60;
    // A power that no row below uses, so a stroke that still shows 111 was not touched by a merge.
    s.stroke.power = 111;
    s.stroke.hand = 1;
    s.segment = 1;
    return s;
}

smartAlldata_v4 sessionWithStrokes() {
    smartAlldata_v4 s{};
    // Stroke i lies at 2i seconds, so a row's second halved gives its index. The end record at
    // 20.5 s follows as index 11.
    for (int i = 0; i <= 10; ++i) s.strokesData.push_back(stroke(kStart + 2.0 * i));  // 0, 2, ..., 20 s
    s.strokesData.push_back(segmentEndRecord(kStart + 20.5, 1));
    return s;
}

PowerMeterRow row(int second, double power, int hr) {
    // The clock time is 10:00 and the given second. Merging uses the distance from the first row,
    // so the hour itself has no effect on the result.
    return {10, 0, second, power, hr};
}

TEST(PowerMeterMerge, RowsOnTheNearestStrokesFromTheFirstSample) {
    smartAlldata_v4 s = sessionWithStrokes();
    PowerMeterMerge merge;
    // The first row at 10:00:00 lands on the recording's first sample (kStart).
    const auto out = merge.merge(s,
                                 {row(0, 200, 120), row(3, 230, 121), row(5, 250, 72), row(20, 300, 150),
                                  row(21, 310, 151), row(40, 999, 160)},
                                 kStart, "a.csv");
    EXPECT_EQ(out.rows, 4u);  // 21 and 40 s lie past the last record (20.5 s)
    EXPECT_EQ(out.matched, 4u);
    EXPECT_EQ(s.strokesData[0].stroke.power, 200);
    EXPECT_EQ(s.strokesData[2].stroke.power, 230);     // 3 s: between 2 and 4, the later
    EXPECT_EQ(s.strokesData[3].stroke.power, 250);     // 5 s: the same tie
    EXPECT_EQ(s.strokesData[10].stroke.power, 300);    // the last stroke
    EXPECT_EQ(s.strokesData[1].stroke.power, 111);     // untouched
    EXPECT_TRUE(isAllZero(s.strokesData[11].stroke));  // the end record takes no power
    // The rows that were dropped for lying past the end leave no heart rate either: four rows,
    // four samples.
    ASSERT_EQ(s.heart.size(), 4u);
    EXPECT_DOUBLE_EQ(s.heart[0].date + secondsFrom1970To2001, kStart);
    EXPECT_DOUBLE_EQ(s.heart[2].date + secondsFrom1970To2001, kStart + 5);
    EXPECT_EQ(s.heart[2].hr, 72);
    EXPECT_EQ(merge.rokpower().size(), 4u);
}

TEST(PowerMeterMerge, AFileMergedAgainIsMergedOnce) {
    smartAlldata_v4 s = sessionWithStrokes();
    s.heart.push_back({kStart - secondsFrom1970To2001, 100});  // the recording's own
    PowerMeterMerge merge;
    const std::vector<PowerMeterRow> rows{row(0, 200, 120), row(4, 240, 130), row(8, 280, 140)};
    merge.merge(s, rows, kStart, "/x/a.csv");
    merge.merge(s, rows, kStart, "/x/a.csv");
    // The recording's own heart rate plus the three rows. The second merge under the same path
    // replaces what the first one added, where appending would give seven.
    EXPECT_EQ(s.heart.size(), 1u + 3u);
    EXPECT_EQ(merge.rokpower().size(), 3u);
    EXPECT_EQ(s.heart.front().hr, 100);
    // Another file adds its own, and matches only its own rows.
    const auto out = merge.merge(s, {row(0, 500, 90)}, kStart, "/x/b.csv");
    EXPECT_EQ(out.matched, 1u);
    // matched counts this file's rows alone, total those of both files: 3 + 1. The stroke at 4 s
    // keeps the 240 it got from the first file.
    EXPECT_EQ(out.total, 4u);
    EXPECT_EQ(s.heart.size(), 5u);
    EXPECT_EQ(s.strokesData[2].stroke.power, 240);
    // A new session: nothing of the earlier merges is taken out of it.
    merge.forgetSession();
    smartAlldata_v4 t = sessionWithStrokes();
    // This sample has the same date and rate as the one row(0, 200, 120) produced before. Had the
    // merge still remembered the earlier session, it could take this one for its own and remove
    // it, leaving three in place of four.
    t.heart.push_back({kStart - secondsFrom1970To2001, 120});
    merge.merge(t, rows, kStart, "/x/a.csv");
    EXPECT_EQ(t.heart.size(), 4u);
    EXPECT_EQ(merge.rokpower().size(), 3u);
}

TEST(PowerMeterMerge, CrlfRowsKeepTheirHeartRateAndAWordIsNoPower) {
    const auto rows =
        parsePowerMeterCsv("time,x,power,y,hr\r\n10:00:00,a,Hello,b,72.9\r\n10:00:02,a,250,b,80\r\n\r\n");
    ASSERT_EQ(rows.size(), 2u);
    smartAlldata_v4 s = sessionWithStrokes();
    PowerMeterMerge merge;
    merge.merge(s, rows, kStart, "c.csv");
    // A word is read as power 0, and the row is still merged: the stroke's 111 is overwritten, and
    // its heart rate is kept, with 72.9 cut to 72.
    EXPECT_EQ(s.strokesData[0].stroke.power, 0);
    EXPECT_EQ(s.strokesData[1].stroke.power, 250);
    ASSERT_EQ(s.heart.size(), 2u);
    EXPECT_EQ(s.heart[0].hr, 72);
    EXPECT_EQ(s.heart[1].hr, 80);
}

TEST(PowerMeterMerge, NearestStrokeRules) {
    smartAlldata_v4 s{};
    for (double t : {10.0, 12.0, 12.0, 14.0}) s.strokesData.push_back(stroke(kStart + t));
    struct Case {
        double at;
        std::size_t record;
    };
    // A tie goes to the later record, and among equal times to the last: 11 is as far from 10 as
    // from 12 and gives index 2, the second of the two at 12. Times outside the list give its
    // first or last record.
    for (const Case& c : {Case{11, 2}, Case{12, 2}, Case{9, 0}, Case{13, 3}, Case{12.9, 2}, Case{30, 3}}) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(nearestStrokeRecord(s, kStart + c.at), c.record);
    }
    // Out of order: the walk, stopping where the distance first grows.
    smartAlldata_v4 u{};
    for (double t : {10.0, 14.0, 11.0}) u.strokesData.push_back(stroke(kStart + t));
    // From 10 the distance is 1, from 14 it is 3, so the walk stops at index 0 and does not reach
    // the exact match at index 2. For 13.5 the distances 3.5, 0.5 and 2.5 lead to index 1.
    EXPECT_EQ(nearestStrokeRecord(u, kStart + 11), 0u);
    EXPECT_EQ(nearestStrokeRecord(u, kStart + 13.5), 1u);
    // No strokes: only turns and end records.
    smartAlldata_v4 none{};
    none.strokesData.push_back(segmentEndRecord(kStart, 1));
    EXPECT_FALSE(hasStrokes(none));
    // An end record is no candidate even when its time matches exactly; the result is then empty,
    // which callers have to check.
    EXPECT_FALSE(nearestStrokeRecord(none, kStart));
    EXPECT_TRUE(hasStrokes(s));
}

// ---- chart -------------------------------------------------------------------------------

TEST(CreatorChart, NearestSampleTieRulesOnBothHalves) {
    std::vector<double> t;
    for (int i = 0; i <= 600; ++i) t.push_back(i);
    struct Case {
        double at;
        std::size_t expected;
    };
    for (bool ascending : {true, false}) {  // the search and the scans agree on ordered samples
        // Ties depend on the half of the recording: 2.5 and 299.5 go to the lower sample, 300.5
        // and 597.5 to the upper one. Times before the first or after the last sample give the end
        // index.
        for (const Case& c :
             {Case{2.4, 2}, Case{599.6, 600}, Case{2.5, 2}, Case{597.5, 598}, Case{0, 0}, Case{300, 300},
              Case{299.5, 299}, Case{300.5, 301}, Case{-5, 0}, Case{1e9, 600}}) {
            SCOPED_TRACE(c.at);
            EXPECT_EQ(nearestSampleIndex(t, c.at, 600, ascending), c.expected);
        }
    }
    // Duplicated timestamps: the first index of the chosen time on both halves.
    const std::vector<double> d{0, 1, 1, 2, 3, 3, 4};
    EXPECT_EQ(nearestSampleIndex(d, 1.2, 4, true), 1u);
    EXPECT_EQ(nearestSampleIndex(d, 3.0, 4, true), 4u);
    EXPECT_EQ(nearestSampleIndex(d, 3.0, 4, false), 4u);
    // Empty input also gives 0, so the caller has to check for samples before using the index.
    EXPECT_EQ(nearestSampleIndex({}, 3.0, 4, true), 0u);
    // Out of order, first half: the scan stops where the distance first grows.
    const std::vector<double> u{0, 5, 1, 2};
    // Distances from the front are 2, then 3, so index 0 is taken although the last sample is
    // exactly 2. For 6 the value 5 at index 1 is the nearest.
    EXPECT_EQ(nearestSampleIndex(u, 2, 10, false), 0u);
    EXPECT_EQ(nearestSampleIndex(u, 6, 10, false), 1u);
}

TEST(CreatorChart, OneStepJumps) {
    struct Case {
        double value;
        int tag;
        double expected;
        const char* text;
    };
    // The tag is the signed step in seconds. Sums are held within 0 and 600: 3 - 5 gives 0 and 595
    // + 10 gives 600. The text drops the fraction without rounding, so 1.5 reads "1" while the
    // value keeps it.
    for (const Case& c : {Case{3, -5, 0, "0"}, Case{12.7, 10, 22.7, "22"}, Case{595, 10, 600, "600"},
                          Case{0.5, 1, 1.5, "1"}}) {
        const auto j = jumpOneStep(c.value, c.tag, 0, 600);
        EXPECT_DOUBLE_EQ(j.value, c.expected);
        EXPECT_EQ(j.text, c.text);
    }
}

TEST(CreatorChart, AxesWidenPointByPointAndTheCacheFollowsTheSeries) {
    bmrawdata_v5 r{};
    for (int i = 0; i < 4; ++i) {
        boatmotionrawdata_v5 s{};
        s.timestamp = kStart + i;
        r.boatmotion.push_back(s);
    }
    r.boatmotion[1].attitude.pitch = -2;
    r.boatmotion[2].attitude.pitch = -2.1;
    r.boatmotion[1].acceleration.x = 0.3;  // drawn at -0.3
    r.boatmotion[2].attitude.roll = 5;
    const MotionSeries series = creatorMotionSeries(r);
    EXPECT_DOUBLE_EQ((*series.column("X acce"))[1], -0.3);
    AxisRangeCache cache;
    // One state per series, in the order of the series indices: 0 is hidden, 1 the left axis, 2
    // the right axis.
    std::vector<int> states(9, 0);
    states[6] = 1;  // Pitch left
    auto plan = planCreatorChart(series, states, 0, 3, {2.5}, cache, 1);
    // The range grows by a tenth past each point that falls outside it: -2 sets -2.2, which
    // already holds -2.1. Taking the overall minimum first would give -2.31, so the order of the
    // samples matters.
    EXPECT_NEAR(plan.left.min, -2.2, 1e-12);  // -2.1 lies above the -2.2 that -2 set
    // An axis without a series keeps the range -1 to 1.
    EXPECT_EQ(plan.right, (AxisBounds{-1, 1}));
    EXPECT_EQ(plan.lineXs, (std::vector<double>{0, 2.5}));
    EXPECT_DOUBLE_EQ(plan.xMin, -10);
    EXPECT_DOUBLE_EQ(plan.xMax, 10);
    states[7] = 2;  // Roll right
    states[1] = 1;  // Y acce left (all zero here)
    plan = planCreatorChart(series, states, 1.2, 3, {}, cache, 1);
    ASSERT_EQ(plan.sets.size(), 3u);
    // Sets come in series order, not in the order they were switched on: Y acce (1), Pitch (6),
    // then Roll (7) on the right axis. Roll's 5 widens that axis to 5.5.
    EXPECT_EQ(plan.sets[0].series, 1);
    EXPECT_TRUE(plan.sets[2].rightAxis);
    EXPECT_NEAR(plan.right.max, 5.5, 1e-12);
    EXPECT_EQ(plan.cursorSample, 1u);
    const std::size_t runs = cache.computations();
    // Moving the cursor alone must not cost another pass over the samples. The last argument
    // identifies the series, so a caller that changes the samples has to pass a new value, or the
    // cached ranges stay in use.
    planCreatorChart(series, states, 2, 3, {}, cache, 1);
    EXPECT_EQ(cache.computations(), runs);  // the same series: no pass over the samples again
    planCreatorChart(series, states, 2, 3, {}, cache, 2);
    EXPECT_GT(cache.computations(), runs);
}

}  // namespace
