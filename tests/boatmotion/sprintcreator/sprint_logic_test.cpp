/*
 * Covers the steps around detection: reading a typed setting, cutting a recording at its start and
 * end points, numbering the intervals of fast strokes, and saving the session. The cuts shorten
 * the sample list and the GPS track they are given, and the numbering writes into each record's
 * segment, so the tests look at those lists after a call as well as at what it returns. Cuts and
 * writes that are refused return a value that tests false and carries the reason. Dates are
 * seconds from the start of 2001, while slider values are seconds from an origin passed along with
 * them.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <filesystem>

#include "boatmotion/sprintcreator/sprint_intervals.h"
#include "boatmotion/sprintcreator/sprint_points.h"
#include "boatmotion/sprintcreator/sprint_session.h"
#include "boatmotion/sprintcreator/sprint_settings.h"
#include "core/atomic_file.h"
#include "log_capture.h"
#include "records/coding/coding.h"
#include "sprint_samples.h"
#include "temp_dir.h"

namespace {

using namespace gt;
using namespace gt::boatmotion;
using gt::test::SprintSamples;
using gt::test::strokeAt;
namespace fs = std::filesystem;

// ---- settings

TEST(SprintSettings, TypedTextAgainstTheStepperRange) {
    // Both limits belong to the range. A value outside it becomes the limit, with its text
    // rewritten to two decimals, while a value that is taken keeps the text as typed. Text that is
    // no number gives the value 0 and is left as it stands.
    struct Case {
        QString typed;
        double minimum, maximum;
        TypedSetting outcome;
        double value;
        QString text;
    };
    // NaN compares false with both limits, so a range check alone would let it through. Infinity
    // is refused as well and not cut down to the maximum.
    const std::vector<Case> cases{
        {"3", 0.5, 2.5, TypedSetting::aboveMaximum, 2.5, "2.50"},
        {"29", 30, 120, TypedSetting::belowMinimum, 30, "30.00"},
        {"1.234", 0.5, 2.5, TypedSetting::taken, 1.234, "1.234"},  // unrounded, as typed
        {"0.5", 0.5, 2.5, TypedSetting::taken, 0.5, "0.5"},
        {"2.5", 0.5, 2.5, TypedSetting::taken, 2.5, "2.5"},
        {"-1e1", -20, 0, TypedSetting::taken, -10, "-1e1"},
        {"abc", 0.5, 2.5, TypedSetting::notANumber, 0, "abc"},
        {"nan", 0.5, 2.5, TypedSetting::notANumber, 0, "nan"},
        {" 1", 0.5, 2.5, TypedSetting::notANumber, 0, " 1"},
        {"1,5", 0.5, 2.5, TypedSetting::notANumber, 0, "1,5"},
        {"", 0.5, 2.5, TypedSetting::notANumber, 0, ""},
        {"inf", 0, 500, TypedSetting::notANumber, 0, "inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const auto read = readTypedSetting(c.typed, c.minimum, c.maximum);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.value, c.value);
        EXPECT_EQ(read.text, c.text);
    }
}

TEST(SprintSettings, TheFourStartValuesAndTheirTexts) {
    const auto& s = sprintSettings();
    EXPECT_EQ(settingText(s[0].initial), "1.50");
    EXPECT_EQ(settingText(s[1].initial), "0.10");
    EXPECT_EQ(settingText(s[2].initial), "80.00");
    EXPECT_EQ(settingText(s[3].initial), "500.00");
    // 0.125 is exact in binary and therefore a true half; rounding to even would give 0.12.
    EXPECT_EQ(settingText(0.125), "0.13");  // halves away from zero
    EXPECT_EQ(settingText(-0.125), "-0.13");
}

// ---- start and end points

TEST(SprintPoints, TheSampleAtTheSlidersHundredth) {
    // Sample times are matched after rounding to hundredths: 0 and 0.004 both read 0.00, so slider
    // 0 takes the later one, index 1, while 0.008 reads 0.01.
    SprintSamples s(100, 1);
    for (int i = 0; i < 5; ++i) s.add(0.2);
    // Times 0, 0.004, 0.008, 0.5 and 1 from the first sample.
    const double t[] = {0, 0.004, 0.008, 0.5, 1};
    for (int i = 0; i < 5; ++i) s.list[static_cast<std::size_t>(i)].date = 100 + t[i];
    struct Case {
        const char* name;
        double origin;
        double slider;
        std::size_t index;
    };
    // Slider 0.3 is 0.292 away from the sample at 0.008 and 0.2 from the one at 0.5, so index 3 is
    // taken. With the origin 99, slider 1.5 means the date 100.5, which is the same sample.
    const std::vector<Case> cases{
        {"several on the hundredth: the last", 100, 0, 1}, {"rounded up to it", 100, 0.01, 2},
        {"none on it: the nearest", 100, 0.3, 3},          {"equally near: the earlier", 100, 0.75, 3},
        {"past the end: the last sample", 100, 7, 4},      {"times from a video's start", 99, 1.5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sampleAtSlider(s.list, c.origin, c.slider), c.index);
    }
    EXPECT_EQ(sampleAtSlider({}, 0, 0), std::nullopt);
}

// A start keeps the chosen sample and what follows, an end keeps the chosen sample and what
// precedes it, and the track is cut to the same span. Starting at 101 leaves eight samples up to
// 104.5, hence the duration of 3.5 s.
TEST(SprintPoints, StartAndEndCutTheSamplesAndTheTrack) {
    SprintSamples s(100, 0.5);
    for (int i = 0; i < 10; ++i) s.add(0.2);  // 100 to 104.5
    std::vector<gpsrawdata> gps;
    for (int i = 0; i < 6; ++i) gps.push_back({99.5 + i, 3.0 + i, 0, 0});  // 99.5 to 104.5
    gt::test::LogCapture log;
    auto start = cutAtStart(s.list, gps, 100, 1.0);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->date, 101);
    EXPECT_EQ(start->duration, 3.5);
    EXPECT_EQ(s.list.front().date, 101);
    ASSERT_EQ(gps.size(), 4u);  // 101.5 and on
    EXPECT_EQ(gps.front().date, 101.5);
    // Dates count from midnight UTC on 2001-01-01, so 101 and 100 read 00:01:41 and 00:01:40.
    EXPECT_TRUE(log.contains("2001-01-01 00:01:41 +0000 vs beginnig 2001-01-01 00:01:40 +0000"));

    // A second start at the same slider value measures from the new first sample.
    start = cutAtStart(s.list, gps, 101, 0);
    EXPECT_EQ(start->date, 101);
    EXPECT_EQ(s.list.size(), 8u);

    // The origin is now 101, the new first sample, so slider 2.0 means 103 and not 102.
    const auto end = cutAtEnd(s.list, gps, 101, 2.0);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->date, 103);
    EXPECT_EQ(s.list.back().date, 103);
    EXPECT_EQ(s.list.size(), 5u);
    ASSERT_EQ(gps.size(), 2u);  // 101.5 and 102.5
    EXPECT_EQ(gps.back().date, 102.5);

    // Without samples there is nothing to measure from: both cuts are refused and the track keeps
    // its two samples.
    std::vector<boatmotionrawdata> none;
    EXPECT_FALSE(cutAtStart(none, gps, 0, 0));
    EXPECT_FALSE(cutAtEnd(none, gps, 0, 0));
    EXPECT_EQ(gps.size(), 2u);
}

// A cut needs a span: a start or end point that leaves less than a second (the two points on one
// sample, or the end before the start) is refused and cuts nothing.
TEST(SprintPoints, PointsCloserThanASecondCutNothing) {
    struct Case {
        const char* name;
        bool start;     // Start point, else End point
        double slider;  // from the first sample, 100
        bool cuts;
    };
    // The samples end at 104.5. A start at 103.5 leaves exactly one second and is taken, a start
    // at 104 leaves half a second and is refused, so the minimum itself is long enough.
    const std::vector<Case> cases{
        {"start on the last sample", true, 4.5, false},
        {"start half a second before the end", true, 4.0, false},
        {"start a second before the end", true, 3.5, true},
        {"end on the first sample", false, 0, false},
        {"end before a second has passed", false, 0.5, false},
        {"end a second after the start", false, 1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SprintSamples s(100, 0.5);
        for (int i = 0; i < 10; ++i) s.add(0.2);  // 100 to 104.5
        std::vector<gpsrawdata> gps;
        for (int i = 0; i < 6; ++i) gps.push_back({99.5 + i, 3.0 + i, 0, 0});
        const auto cut =
            c.start ? cutAtStart(s.list, gps, 100, c.slider) : cutAtEnd(s.list, gps, 100, c.slider);
        EXPECT_EQ(bool(cut), c.cuts);
        if (c.cuts) {
            EXPECT_GE(cut->duration, minimumSprintSpan);
            // A cut that was made holds no error to ask for, so the checks below are for refusals
            // alone.
            continue;
        }
        EXPECT_EQ(cut.error(), CutRefusal::tooShort);
        EXPECT_EQ(s.list.size(), 10u) << "nothing cut";
        EXPECT_EQ(gps.size(), 6u);
    }
}

TEST(SprintPoints, ASliderBetweenSparseSamplesCutsAtTheNearestNotTheFirst) {
    SprintSamples s(100, 0.5);
    for (int i = 0; i < 10; ++i) s.add(0.2);
    std::vector<gpsrawdata> gps;
    // 2.26 is 0.26 away from the sample at 2 and 0.24 from the one at 2.5. The empty track does
    // not hinder the cut.
    const auto end = cutAtEnd(s.list, gps, 100, 2.26);  // between 2 and 2.5 s, nearer 2.5
    ASSERT_TRUE(end);
    EXPECT_EQ(end->date, 102.5);
    EXPECT_EQ(s.list.size(), 6u);
}

// ---- interval numbering

class SprintIntervals : public ::testing::Test {
protected:
    // Strokes every `step` seconds from `from`, at `rate`.
    void strokes(int n, double rate, double step = 1) {
        // t moves on after each record, so the next call begins one step after the last record
        // made here.
        for (int i = 0; i < n; ++i) {
            list.push_back(strokeAt(t, rate));
            t += step;
        }
    }
    std::vector<std::int64_t> segments() const {
        std::vector<std::int64_t> s;
        for (const auto& r : list) s.push_back(r.segment);
        return s;
    }
    std::vector<smartBMdata_v3> list;
    double t = 700000000;
};

// The span has to exceed 9 s and includes the wait for the closing slow stroke. For 9.0 the two
// fast strokes lie 4.5 s apart and the slow one follows another 4.5 s later.
TEST_F(SprintIntervals, MoreThanNineSecondsOfFastStrokesBetweenSlowOnes) {
    struct Case {
        const char* name;
        double span;  // from the first fast stroke to the closing slow one
        std::int64_t count;
    };
    // t is not set back between the cases, as only differences between dates matter. Steps of 4.5
    // are exact in a double of this size, so the first case is exactly on the boundary.
    for (const Case& c : {Case{"exactly 9.00 s", 9.0, 0}, Case{"9.01 s", 9.01, 1}}) {
        SCOPED_TRACE(c.name);
        list.clear();
        strokes(1, 40);
        strokes(2, 80, c.span / 2);
        strokes(1, 40);
        EXPECT_EQ(numberSprintIntervals(list), c.count);
        // A numbered run takes its closing slow stroke with it. A run that is too short leaves 0
        // on the fast strokes and -1 on the slow ones, the closing one included.
        const std::vector<std::int64_t> expected =
            c.count ? std::vector<std::int64_t>{-1, 1, 1, 1} : std::vector<std::int64_t>{-1, 0, 0, -1};
        EXPECT_EQ(segments(), expected);
    }
}

// A run opens on a fast record that follows one marked -1. Records 0 to 11 have no such
// predecessor; 12 is slow, 13 to 24 are the run and 25 closes it as interval 1. Since 25 then
// carries 1 and not -1, records 26 to 37 open nothing. 38 and 39 are slow again, and 40 to 51
// never meet a closing record.
TEST_F(SprintIntervals, WhatOpensAndClosesARun) {
    strokes(1, 65);  // the first record never opens a run, fast or not
    strokes(11, 70);
    strokes(1, 64.9);                // slow, and no run is open
    strokes(12, 65.0);               // 65 is fast
    list.push_back(strokeAt(t, 0));  // a turn or marker record counts as slow
    t += 1;
    strokes(12, 80);  // right after the closing record: carries no slow one before it
    strokes(2, 30);
    strokes(12, 80);  // open at the end: not numbered
    EXPECT_EQ(numberSprintIntervals(list), 1);
    const auto s = segments();
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(s[i], 0) << i;
    EXPECT_EQ(s[12], -1);
    for (std::size_t i = 13; i <= 25; ++i) EXPECT_EQ(s[i], 1) << i;  // the slow closing record too
    for (std::size_t i = 26; i < 38; ++i) EXPECT_EQ(s[i], 0) << i;
    EXPECT_EQ(s[38], -1);
    EXPECT_EQ(s[39], -1);
    for (std::size_t i = 40; i < s.size(); ++i) EXPECT_EQ(s[i], 0) << i;
}

// Two slow strokes have to stand between the runs: the first, index 13, closes interval 1 and
// takes its number, and the second, index 14, keeps -1 and lets the next run open at 15.
TEST_F(SprintIntervals, NumberingAgainGivesTheSameNumbersWhateverDetectionLeft) {
    strokes(1, 30);
    strokes(12, 80);
    strokes(2, 30);
    strokes(12, 80);
    strokes(1, 30);
    // Detection's break counter on the strokes: without the reset the second interval could
    // not open, and the report would read 2 as its number.
    for (auto& r : list) r.segment = 2;
    EXPECT_EQ(numberSprintIntervals(list), 2);
    const auto first = segments();
    EXPECT_EQ(first[1], 1);
    EXPECT_EQ(first[13], 1);
    EXPECT_EQ(first[14], -1);
    EXPECT_EQ(first[15], 2);
    EXPECT_EQ(first[27], 2);
    // The second pass starts over from the numbers of the first and must not count on from 2.
    EXPECT_EQ(numberSprintIntervals(list), 2);
    EXPECT_EQ(segments(), first);
}

TEST_F(SprintIntervals, TheConsoleLines) {
    // Built from a local time of day because the log line shows one, so 10:15:03 holds in whatever
    // time zone the test runs. Qt counts milliseconds from 1970, the records seconds from 2001.
    const double start =
        static_cast<double>(QDateTime(QDate(2024, 5, 1), QTime(10, 15, 3)).toMSecsSinceEpoch()) / 1000 -
        secondsFrom1970To2001;
    // The 28.41 s run from the first fast stroke to the closing slow one, and the time in the log
    // is that of the first fast stroke, not of the slow one a second earlier.
    list = {strokeAt(start - 1, 30), strokeAt(start, 80), strokeAt(start + 14, 80),
            strokeAt(start + 28.41, 30)};
    gt::test::LogCapture log;
    numberSprintIntervals(list);
    EXPECT_TRUE(log.contains("segment number 1 duration 28.41s started at 10:15:03"));
    EXPECT_TRUE(log.contains("I calculated 1 segments"));
    std::vector<smartBMdata_v3> empty;
    EXPECT_EQ(numberSprintIntervals(empty), 0);
    EXPECT_TRUE(log.contains("I calculated 0 segments"));
}

// ---- session file

class SprintSessionFile : public gt::test::TempDirTest {};

TEST_F(SprintSessionFile, TheRecordAndItsName) {
    const auto session = sprintTestSession("Ian", 750000000, 72.5, {strokeAt(750000001, 80, 1)},
                                           {{750000000, 150}}, {{750000000, 4.2, 46, 14}});
    EXPECT_EQ(session.info.date, 750000000);
    // Location, paddle length and hand position are not among the arguments, so they are stored as
    // empty and 0.
    EXPECT_EQ(session.info.location, "");
    EXPECT_EQ(session.info.name, "Ian");
    EXPECT_EQ(session.info.sessionKind, "test");
    EXPECT_EQ(session.info.weight, 72.5);
    EXPECT_EQ(session.info.paddleLength, 0);
    EXPECT_EQ(session.info.handPosition, 0);
    ASSERT_EQ(session.strokesData.size(), 1u);
    EXPECT_EQ(session.heart.size(), 1u);
    EXPECT_EQ(session.gps.size(), 1u);

    // The name the test import looks for beside the analysis file.
    EXPECT_EQ(sprintSessionFileName("Ian"), "Ian_Sprint.bms");
    // The slash becomes an underscore, which keeps this name a single part of a path. A leading
    // dot, which would hide the file on Unix systems, is dropped.
    EXPECT_EQ(sprintSessionFileName("Ana/../B"), "Ana_.._B_Sprint.bms");
    EXPECT_EQ(sprintSessionFileName(".hidden"), "hidden_Sprint.bms");
    EXPECT_EQ(sprintReportFileName("Ian"), "Ian_report.pdf");

    const fs::path path = file("Ian_Sprint.bms");
    ASSERT_TRUE(writeSprintTestSession(chosenFile(path), session));
    const auto bytes = readWholeFile(path);
    ASSERT_TRUE(bytes);
    EXPECT_NE(bytes->find("\"location\":\"\""), std::string::npos);  // written, not left out
    auto back = decodeDocument<smartAlldata_v3>(*bytes);
    ASSERT_TRUE(back);
    EXPECT_TRUE(sameRecord(*back, session));
    // Saving again replaces the file.
    ASSERT_TRUE(writeSprintTestSession(chosenFile(path), sprintTestSession("Ian", 1, 80, {}, {}, {})));
    // The second session has no strokes, so an empty list shows that nothing of the first one is
    // left in the file.
    EXPECT_TRUE(decodeDocument<smartAlldata_v3>(*readWholeFile(path))->strokesData.empty());
}

TEST_F(SprintSessionFile, AFailedWriteSaysWhyAndWritesNothing) {
    // A folder that is not there, and a name taken by a folder (whoever runs the test).
    const fs::path taken = file("taken.bms");
    // The folder inside lets the test see afterwards that the refused write did not clear away
    // what stood at the target.
    fs::create_directories(taken / "inside");
    for (const fs::path& path : {file("missing/Ian_Sprint.bms"), taken}) {
        SCOPED_TRACE(path.string());
        const auto refused =
            writeSprintTestSession(chosenFile(path), sprintTestSession("Ana", 1, 80, {}, {}, {}));
        ASSERT_FALSE(refused);
        EXPECT_FALSE(refused.error().empty());
    }
    EXPECT_TRUE(fs::is_directory(taken / "inside"));

    // A value no file can hold writes nothing.
    auto bad = sprintTestSession("Ian", 1, 80, {strokeAt(2, std::nan(""), 0)}, {}, {});
    // The stroke rate is NaN; the write is refused and must not leave even an empty file.
    const auto encodedBad = writeSprintTestSession(chosenFile(file("bad.bms")), bad);
    EXPECT_FALSE(encodedBad);
    EXPECT_FALSE(fs::exists(file("bad.bms")));
}

}  // namespace
