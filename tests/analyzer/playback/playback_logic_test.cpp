// The playback rules of the run analysis: finding videos, captions, comparison rows, the
// two-player arithmetic, rates, the sync text, gauge scales, the end of play, the sensor clock
// and what a cell click chooses.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>

#include "analyzer/playback/captions.h"
#include "analyzer/playback/cell_choice.h"
#include "analyzer/playback/comparison_rows.h"
#include "analyzer/playback/end_of_play.h"
#include "analyzer/playback/gauge_scales.h"
#include "analyzer/playback/sensor_clock.h"
#include "analyzer/playback/slider_math.h"
#include "analyzer/playback/sync_text.h"
#include "kit/playback/rates.h"
#include "kit/playback/video_files.h"
#include "support/temp_dir.h"

using namespace gt;
using namespace gt::analyzer;

namespace {

analyzerdata raceRun() {
    analyzerdata r{};
    r.name = "Ana";
    r.phase = "Final";
    r.pos = "3";
    r.sectioninfo.realtime = 91.456;
    r.sectioninfo.realpen = 2;
    r.sectioninfo.times = {10.0, 15.004, 20.0};
    return r;
}

class VideoFiles : public test::TempDirTest {
protected:
    // An empty file is enough, since the search goes by name. The path comes back in the spelling
    // given, so a test can tell clip.MP4 from clip.mov.
    QString touch(const QString& name) {
        const QString path = qdir() + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }
};

}  // namespace

TEST_F(VideoFiles, TheStoredNameThenEachExtensionInOrderInAnyCase) {
    const QString mp4 = touch("clip.MP4");
    EXPECT_EQ(findVideoFile(qdir() + "/clip.MTS"), mp4);  // clip.MTS and clip.mov are missing
    EXPECT_EQ(findVideoFile(mp4), mp4);
    const QString mov = touch("clip.mov");
    EXPECT_EQ(findVideoFile(qdir() + "/clip.MTS"), mov);  // "mov" comes first

    // Linux tells the cases apart: "other.MOV" is found for a stored "other.mp4" although no
    // listed spelling matches.
    const QString upper = touch("other.MOV");
    EXPECT_EQ(findVideoFile(qdir() + "/other.mp4"), upper);
    touch("other.Mts");
    EXPECT_EQ(findVideoFile(qdir() + "/other.mp4"), upper);  // "mov" before "mts"

    EXPECT_EQ(findVideoFile(qdir() + "/missing.mov"), std::nullopt);
    // A clip.mov does exist one folder up. The search must stay in the folder that the stored path
    // names.
    EXPECT_EQ(findVideoFile(qdir() + "/nofolder/clip.mov"), std::nullopt);
    EXPECT_EQ(findVideoFile(QString()), std::nullopt);
    touch("clip.mov.txt");
    // The folder holds several videos by now, but none called notes, and a video of another name
    // is no substitute.
    EXPECT_EQ(findVideoFile(qdir() + "/notes.txt"), std::nullopt);
}

// A file URL loses its scheme and has its escapes decoded, so %20 becomes a space. A plain path
// and an empty name pass through unchanged.
TEST(VideoPaths, StoredUrlsAndPaths) {
    EXPECT_EQ(videoPathOf("file:///data/run%201/clip.mov"), "/data/run 1/clip.mov");
    EXPECT_EQ(videoPathOf("/data/clip.mov"), "/data/clip.mov");
    EXPECT_EQ(videoPathOf(""), "");
}

// In these captions the last argument adds one space after the run, ten in place of nine, and
// changes nothing else. The spaces are part of the expected text.
TEST(Captions, RaceTrainingAndOtherSessions) {
    analyzerdata r = raceRun();
    EXPECT_EQ(runCaption(r, "Race", 1, false),
              "Athlete: Ana         Run: Final         Totaltime:  91.46  (+2)          Pos: 3");
    EXPECT_EQ(runCaption(r, "Race", 1, true),
              "Athlete: Ana         Run: Final          Totaltime:  91.46  (+2)          Pos: 3");
    // Position "0" means that there is none to show, so the whole Pos part goes and not just its
    // number.
    r.pos = "0";
    EXPECT_EQ(runCaption(r, "Race", 1, false),
              "Athlete: Ana         Run: Final         Totaltime:  91.46  (+2)");
    r.phase = "4";
    // Sections count from 1 while the times count from 0: section 2 reads times[1], 15.004, shown
    // as 15.00.
    EXPECT_EQ(runCaption(r, "Training", 2, false),
              "Athlete: Ana         Run: 4         Section: 2          Section time: 15.00");
    EXPECT_EQ(runCaption(r, "Training", 2, true),
              "Athlete: Ana         Run: 4          Section: 2          Section time: 15.00");
    EXPECT_EQ(
        runCaption(r, "Training", 9, false),
        "Athlete: Ana         Run: 4         Section: 9          Section time: 0.00");  // no such section
    EXPECT_EQ(runCaption(r, "Test", 1, false), "Athlete: Ana");
    // 12.125 is exact in binary, so this is a true tie. It must go up to 12.13, where printf's
    // usual rounding to even would give 12.12.
    EXPECT_EQ(captionTime(12.125), "12.13");
    EXPECT_EQ(fixCameraCaption(r, 2), "Athlete: Ana    Fix camera 2");
    EXPECT_EQ(commentsTitle(r, 3), "Athlete: Ana \t\t Run: 4 \t\t Section: 3");
}

TEST(ComparisonRows, DifferenceIsMainMinusComparedInEveryField) {
    analyzerdata main = raceRun(), other = raceRun();
    main.sectioninfo.totaltime = 92.40;
    other.sectioninfo.totaltime = 90.15;
    other.name = "Bea";
    other.sectioninfo.times = {11.0, 15.0, 19.5};
    // The last three numbers are times. The first and second of them are checked below: 10.0 -
    // 11.5 = -1.5 and 4.0 - 5.0 = -1.0.
    main.upstreams = {upstreamdata025{6, 0, 0, {}, 10.0, 4.0, 6.0}};
    other.upstreams = {upstreamdata025{6, 0, 0, {}, 11.5, 5.0, 6.5}};
    // The list starts with the main run in both places. replaceComparedRun() keeps the first row
    // and puts the compared run and the difference after it, which makes three.
    std::vector<compStruct> rows{comparisonRowOf(main), comparisonRowOf(main)};
    replaceComparedRun(rows, other);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Ana");
    EXPECT_EQ(rows[1].name, "Bea");
    const compStruct& d = rows[2];
    EXPECT_EQ(d.name, "Difference");
    EXPECT_EQ(d.run, "");
    // 92.40 - 90.15 is not exact in binary, hence the tolerance here and below.
    EXPECT_NEAR(d.totaltime, 2.25, 1e-9);
    ASSERT_EQ(d.splits.size(), 3u);
    // 10.0 - 11.0 = -1.0: a negative split means that the main run was faster there. The third
    // one, 20.0 - 19.5, reads +0.5.
    EXPECT_NEAR(d.splits[0], -1.0, 1e-9);
    EXPECT_NEAR(d.splits[2], 0.5, 1e-9);
    ASSERT_EQ(d.ups.size(), 1u);
    EXPECT_NEAR(d.ups[0].time, -1.5, 1e-9);  // the faster main run reads negative here too
    EXPECT_NEAR(d.ups[0].timeEntrace, -1.0, 1e-9);

    // Another compared run replaces the second and third rows.
    other.name = "Cai";
    // The compared run now has two upstreams against one. They cannot be paired, so the difference
    // has none at all, and does not pair up the first ones.
    other.upstreams.push_back(other.upstreams.front());
    replaceComparedRun(rows, other);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].name, "Cai");
    EXPECT_TRUE(rows[2].ups.empty());  // different numbers of upstreams
    // A compared run with more sections than the main one: only the common sections.
    other.sectioninfo.times = {1, 2, 3, 4, 5};
    replaceComparedRun(rows, other);
    EXPECT_EQ(rows[2].splits.size(), 3u);
}

TEST(SliderMath, MovesFromTheReferenceAndFollowsTheClipSpan) {
    // A reference of 0 counts as not set, so the main player's time 2 takes its place: 5 - 2 = 3.
    EXPECT_DOUBLE_EQ(sliderDelta(5, 0, 2), 3);     // first move: from the main player's time
    EXPECT_DOUBLE_EQ(sliderDelta(11, 10, 10), 1);  // after locking at 10 s the reference is 10
    // Both players move by the same 1.5 s from where each one stands: 10 to 11.5 and 4 to 5.5.
    const SliderMove both = sliderMove(11.5, 1.5, 10, 4, false, false, 0, 0, 0);
    EXPECT_DOUBLE_EQ(both.mainTarget, 11.5);
    EXPECT_DOUBLE_EQ(both.secondTarget, 5.5);
    EXPECT_TRUE(both.moveSecond);

    // The clip starts 1003 - 1000 = 3 s into the main video and lasts 20 s, so it follows for
    // slider values from 3 to 23, both ends included. Outside that span it stays put.
    struct Case {
        double slider;
        bool second;
    } cases[] = {{2, false}, {3, true}, {5, true}, {23, true}, {23.01, false}};
    for (const Case& c : cases) {
        const SliderMove m = sliderMove(c.slider, 1, 1, 1, true, true, 1000, 1003, 20);
        EXPECT_EQ(m.moveSecond, c.second) << c.slider;
    }
    // Without a known clip start the clip always follows.
    EXPECT_TRUE(sliderMove(2, 1, 1, 1, true, false, 1000, 1003, 20).moveSecond);

    // 120 wheel units make one second, so -60 is half a second back.
    EXPECT_DOUBLE_EQ(wheelSeconds({-60, 0}), -0.5);
    EXPECT_DOUBLE_EQ(wheelSeconds({0, 120}), 0);  // a vertical scroll moves nothing
}

// The clip's place is startdate + mainSeconds - startfixdate. If that is zero or more the clip
// goes there: 1000 + 12.5 - 1010 = 2.5. If it is negative the clip had not begun, so the main
// player moves to the clip's start instead: 1020 - 1000 = 20.
TEST(SliderMath, Multi21AlignmentPutsTheClipAtTheMomentShown) {
    struct Case {
        double startdate, mainSeconds, startfixdate;
        Alignment::Moves moves;
        double seconds;
    } cases[] = {
        {1000, 0, 990, Alignment::Moves::clip, 10},  // clip began 10 s before
        {1000, 0, 1004.5, Alignment::Moves::main, 4.5},  {1000, 0, 1000, Alignment::Moves::clip, 0},
        {1000, 12.5, 999.5, Alignment::Moves::clip, 13},  // the main player stands at 12.5 s
        {1000, 12.5, 1010, Alignment::Moves::clip, 2.5}, {1000, 12.5, 1020, Alignment::Moves::main, 20},
    };
    for (const Case& c : cases) {
        const Alignment a = multi21Alignment(c.startdate, c.mainSeconds, c.startfixdate);
        EXPECT_EQ(a.moves, c.moves) << c.startfixdate << " " << c.mainSeconds;
        EXPECT_DOUBLE_EQ(a.seconds, c.seconds) << c.startfixdate << " " << c.mainSeconds;
    }
}

TEST(Rates, FourStepsComeBackToTheFirst) {
    QString title = firstRateTitle();
    // Quarters are exact as floats, so the rates can be compared with plain equality.
    const float expected[] = {0.75f, 0.5f, 0.25f, 1.0f};
    for (float rate : expected) {
        // The button's title is the whole state: each step looks up the current title and returns
        // the next one, and a title outside the cycle, such as "1x", has no next step.
        auto next = nextPlaybackRate(title);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->rate, rate);
        title = next->title;
    }
    EXPECT_EQ(title, "1/1");
    EXPECT_EQ(nextPlaybackRate("1x"), std::nullopt);
}

TEST(SyncText, ShownRoundedAndTypedStrictly) {
    EXPECT_EQ(syncCorrectionText(0.02), "0.02 (s)");
    EXPECT_EQ(syncCorrectionText(1.5), "1.50 (s)");
    EXPECT_EQ(syncCorrectionText(0.4), "0.40 (s)");
    // Ties go away from zero on the negative side too: -0.125 shows as -0.13.
    EXPECT_EQ(syncCorrectionText(-0.125), "-0.13 (s)");
    EXPECT_EQ(parseSyncCorrection("1.5"), 1.5);
    EXPECT_EQ(parseSyncCorrection("25"), 25.0);  // beyond the stepper, kept
    // The field's own display text does not parse because of its unit. The caller must therefore
    // put the old text back when it gets no value.
    EXPECT_EQ(parseSyncCorrection("1.23 (s)"), std::nullopt);
    EXPECT_EQ(parseSyncCorrection(" 1.2"), std::nullopt);
    EXPECT_EQ(parseSyncCorrection(""), std::nullopt);
}

TEST(GaugeScales, LargestImpulseAndFastestTurn) {
    std::vector<boatmotionrawdata_v5> samples(3);
    // The fastest turn is the one with the largest size whatever its sign: 4 rad/s beats 3, and 4
    // * 180 / pi = 229.18 degrees per second.
    samples[0].rotationRate.z = -4.0;
    samples[1].rotationRate.z = 3.0;
    samples[2].rotationRate.z = 0.5;
    const auto rot = rotationGaugeScale(samples);
    ASSERT_TRUE(rot);
    EXPECT_NEAR(rot->maxValue, 229.18, 0.005);
    // The split agrees with a tenth of the maximum cut to a whole number: 22.9 gives 22 here, and
    // 13.14 gives 13 for the impulse below.
    EXPECT_EQ(rot->steperSplit, 22);
    // Without samples there is no maximum to scale by, so no scale comes back, in place of one
    // that ends at 0.
    EXPECT_EQ(rotationGaugeScale({}), std::nullopt);

    std::vector<smartBMdata_v4> strokes(2);
    strokes[0].stroke.impulse = 57.9;
    strokes[1].stroke.impulse = 131.4;
    EXPECT_EQ(impulseGaugeScale(strokes), (GaugeScale{131.4, 13}));
    EXPECT_EQ(impulseGaugeScale({}), std::nullopt);
}

// Runs count from 0 and sections from 1. The third flag chooses the step: set, play goes section
// by section and then on to the next run; clear, it goes from run to run.
TEST(EndOfPlay, NextRunNextSectionAndTheEndOfTheList) {
    struct Case {
        EndOfPlayInput in;
        EndOfPlayStep out;
    } cases[] = {
        {{true, false, false, 1, 1, 3, 4}, {true, 2, 1}},   // end of run 2 of 4 shows run 3
        {{true, false, false, 3, 1, 3, 4}, {false, 3, 1}},  // run 4 stays
        {{true, false, true, 0, 5, 5, 3}, {true, 1, 1}},    // section 5 of run 1: section 1 of run 2
        {{true, false, true, 0, 2, 5, 3}, {true, 0, 3}},
        {{true, false, true, 2, 5, 5, 3}, {false, 2, 1}},    // last run: the section goes to 1
        {{false, false, false, 1, 1, 3, 4}, {false, 1, 1}},  // "autoplaynext" off
        {{true, true, false, 1, 1, 3, 4}, {false, 1, 1}},    // comparing
    };
    // The next selection is checked even when nothing is to be shown, because it can still change:
    // the last section of the last run gives section 1 with show false.
    for (const Case& c : cases) {
        const EndOfPlayStep s = stepAtEndOfPlay(c.in);
        EXPECT_EQ(s.show, c.out.show) << c.in.selectedAthlete << "/" << c.in.selectedSection;
        EXPECT_EQ(s.selectedAthlete, c.out.selectedAthlete) << c.in.selectedAthlete;
        EXPECT_EQ(s.selectedSection, c.out.selectedSection) << c.in.selectedSection;
    }
}

TEST(SensorClock, OneRuleForEverySensorStream) {
    // Video time is the sample's date less the start, plus the correction, plus the stretch
    // offset: 1001.5 - 1000 + 0.25 + 0 = 1.75. sampleDateAt() is the exact reverse.
    SensorClock clock{1000.0, true, 0.25, 0};
    EXPECT_DOUBLE_EQ(*clock.videoTimeOf(1001.5), 1.75);
    EXPECT_DOUBLE_EQ(*clock.sampleDateAt(1.75), 1001.5);
    // A stretch cut from 1 s on has its own zero there, so the same sample moves from 1.75 to
    // 0.75.
    clock.videoTagTimeDiff = -1.0;  // only a stretch from 1 s on is loaded
    EXPECT_DOUBLE_EQ(*clock.videoTimeOf(1001.5), 0.75);
    EXPECT_DOUBLE_EQ(*clock.sampleDateAt(0.75), 1001.5);
    // The start value itself is still 1000. The flag alone decides, and an unknown start gives no
    // time in either direction.
    clock.startKnown = false;
    EXPECT_EQ(clock.videoTimeOf(1001.5), std::nullopt);
    EXPECT_EQ(clock.sampleDateAt(0), std::nullopt);
}

// A number must follow its prefix to the end of the identifier, so idS10 is section 10 and idS1x
// is nothing. Sections count from 1, which rules out idS0. Camera columns also count from 1 but
// the choice counts from 0, so idC2 gives camera 1. idSprint starts with idS too, yet it belongs
// to the whole run.
TEST(CellChoice, ColumnIdentifiersKeepEveryDigitAndWholeRunCellsChooseTheRun) {
    using K = CellChoice::Kind;
    struct Case {
        const char* id;
        CellChoice choice;
    } cases[] = {
        {"idS3", {K::section, 3}},
        {"idS10", {K::section, 10}},
        {"idUp0", {K::upstream, 0}},
        {"idUp12", {K::upstream, 12}},
        {"idMain", {K::mainVideo, 1}},
        {"idC2", {K::fixCamera, 1}},
        {"idS0", {}},
        {"idS", {}},
        {"idS1x", {}},
        {"idFake", {}},
        {"idReal", {}},
        {"idxTime", {}},
        {"idNames", {}},
        {"", {}},
        // The cells of the whole run choose it at its first section, its results included.
        {"idName", {K::section, 1}},
        {"idPhase", {K::section, 1}},
        {"idHand", {K::section, 1}},
        {"idPos", {K::section, 1}},
        {"idTotal Time", {K::section, 1}},
        {"idMultiTags", {K::section, 1}},
        {"idFolderName", {K::section, 1}},
        {"idTotal", {K::section, 1}},
        {"idSprint", {K::section, 1}},
        {"idRealTime", {K::section, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(cellChoiceOf(c.id), c.choice) << c.id;
    // The result agrees with (1 + 1) * 1000 + 10: a section of two digits stays clear of the run's
    // part.
    EXPECT_EQ(runSectionCode(1, 10), 2010);
}
