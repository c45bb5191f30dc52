// What an opened session takes from beside its file: the boat-motion recordings cut to the runs'
// videos, the fixed-camera files matched to the runs, the clip plans of clip-mode files and the
// analysis file made from a fixed-camera file. Videos are described by their facts here; the
// screen test uses real ones.
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "analyzer/analysis_file_writer.h"
#include "analyzer/sessions/boat_motion_merge.h"
#include "analyzer/sessions/fix_camera_conversion.h"
#include "analyzer/sessions/fix_camera_import.h"
#include "analyzer/sessions/fix_clip_extraction.h"
#include "analyzer/sessions/session_open.h"
#include "core/atomic_file.h"
#include "formats/analysis/analysis.h"
#include "records/coding/coding.h"
#include "records/sensors/boat_motion_defaults.h"
#include "reports/analysis_fixture.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace gt::analyzer {
namespace {

namespace fs = std::filesystem;
using test::makeAnalysis;
using test::makeRun;

// Builds small session folders in a temporary directory, opens them with openSessionFile and
// compares three results: the runs in memory, the analysis file read back from disk, and the names
// of the files beside it, where _old marks one that has been used. Times are written as offsets
// from the instant below. Two epochs meet here: video starts, boat and watch samples count from
// 1970, while heart, gps and mark dates count from 2001 and need secondsFrom1970To2001 taken off.
// Other tests call the parts directly: pitch marks, sample windows, clip names and plans, and the
// encoding and writing of large records.
constexpr double ten = 1714557600;  // 2024-05-01 10:00:00 UTC, seconds since 1970

// Gravity starts at 9, which is none of the values the marks use, so a test can tell a stream that
// went through addPitchMarkers (0, 15 or -15) from one left as recorded.
watchmotiondata_v5 watchSample(double pitch) {
    watchmotiondata_v5 s{};
    s.attitude.pitch = pitch;
    s.gravity.x = 9;
    return s;
}

std::vector<double> markers(const std::vector<double>& pitches) {
    std::vector<watchmotiondata_v5> w;
    for (double p : pitches) w.push_back(watchSample(p));
    addPitchMarkers(w);
    std::vector<double> out;
    for (const auto& s : w) out.push_back(s.gravity.x);
    return out;
}

// The peak of 0.4 is at index 3 and the mark lands two samples later, at index 5. What that sample
// holds makes no difference: 0.3 and -0.1 both get 15.
TEST(PitchMarkers, UpperMarkAfterARisingPeakAndNoLowerMarkOnAShortStream) {
    EXPECT_EQ(markers({0.1, 0.2, 0.3, 0.4, 0.36, 0.3}), (std::vector<double>{0, 0, 0, 0, 0, 15}));
    EXPECT_EQ(markers({0.1, 0.2, 0.3, 0.4, 0.36, -0.1, 0.2}), (std::vector<double>{0, 0, 0, 0, 0, 15, 0}));
    // Low and steady, but fewer than 17 samples: never the lower mark.
    const auto low = markers(std::vector<double>(16, -0.7));
    EXPECT_EQ(low, std::vector<double>(16, 0.0));
    // From the 17th sample on it is raised, and marks the sample after.
    const auto longer = markers(std::vector<double>(19, -0.7));
    EXPECT_EQ(longer[16], 0.0);
    EXPECT_EQ(longer[17], -15.0);
}

boatmotionrawdata_v5 boatSample(double t) {
    boatmotionrawdata_v5 s{};
    s.timestamp = t;
    return s;
}

// Puts one boat, heart and gps sample at each offset, so equal counts in the three streams show
// that they were cut alike. No watch sample is added.
bmrawdata_v5 recordingAround(double weight, const std::vector<double>& times) {
    bmrawdata_v5 r = placeholderRecording(0, weight);
    for (double t : times) {
        r.boatmotion.push_back(boatSample(ten + t));
        r.heart.push_back({ten + t - secondsFrom1970To2001, 100});
        r.gps.push_back({ten + t - secondsFrom1970To2001, 3, 43, 0});
    }
    return r;
}

std::vector<double> timestamps(const std::vector<boatmotionrawdata_v5>& bm) {
    std::vector<double> out;
    for (const auto& s : bm) out.push_back(s.timestamp - ten);
    return out;
}

// A window takes the samples from its start to its end, both included, in the recording's
// order, whether or not a stream runs in time order; a window without a proper start and end
// takes nothing.
TEST(RecordingWindows, TheSamplesFromStartToEndInTheRecordingsOrder) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<double> times;  // seconds after 10:00, one sample of each stream at each
        double from, to;            // seconds after 10:00
        std::vector<double> taken;
    };
    // In the out-of-order case the window from 2 to 3 has to look past 1 and 5 and gives 3, 2, 2.5
    // as stored. Stopping at the first sample beyond the end would lose 2.5.
    const std::vector<Case> cases = {
        {"ordered, both ends taken", {0, 1, 2, 2, 3, 4, 5}, 2, 4, {2, 2, 3, 4}},
        {"ordered, between samples", {0, 1, 2, 3}, 0.5, 2.5, {1, 2}},
        {"ordered, before and after all", {5, 6}, 0, 10, {5, 6}},
        {"ordered, outside", {5, 6}, 7, 9, {}},
        {"ordered, one instant", {1, 2, 2, 3}, 2, 2, {2, 2}},
        {"out of order", {3, 1, 2, 5, 2.5}, 2, 3, {3, 2, 2.5}},
        {"an undated sample", {1, nan, 2, 3}, 1, 2, {1, 2}},
        {"a window ending before it starts", {1, 2, 3}, 3, 1, {}},
        {"an undated window", {1, 2, 3}, nan, 3, {}},
        {"no samples", {}, 0, 10, {}},
    };
    for (const Case& c : cases) {
        bmrawdata_v5 held{};
        for (const double t : c.times) {
            boatmotionrawdata_v5 b{};
            b.timestamp = ten + t;
            held.boatmotion.push_back(b);
            watchmotiondata_v5 w{};
            w.timestamp = ten + t;
            held.watchmotion.push_back(w);
            held.heart.push_back({ten + t - secondsFrom1970To2001, 120});
            held.gps.push_back({ten + t - secondsFrom1970To2001, 3, 43, 0});
        }
        RunStreams run;
        EXPECT_EQ(appendWindow(held, ten + c.from, ten + c.to, run), !c.taken.empty()) << c.what;
        std::vector<double> bm, watch, heart, gps;
        for (const auto& s : run.bm) bm.push_back(s.timestamp - ten);
        for (const auto& s : run.watch) watch.push_back(s.timestamp - ten);
        for (const auto& s : run.heart) heart.push_back(s.date + secondsFrom1970To2001 - ten);
        for (const auto& s : run.gps) gps.push_back(s.date + secondsFrom1970To2001 - ten);
        EXPECT_EQ(bm, c.taken) << c.what;
        EXPECT_EQ(watch, c.taken) << c.what;
        // The sizes are asserted first because the loop below indexes both lists by the expected
        // count. The dates have gone through the change of epoch and back, hence the tolerance.
        ASSERT_EQ(heart.size(), c.taken.size()) << c.what;
        ASSERT_EQ(gps.size(), c.taken.size()) << c.what;
        for (std::size_t k = 0; k < c.taken.size(); ++k) {
            EXPECT_NEAR(heart[k], c.taken[k], 1e-6) << c.what;
            EXPECT_NEAR(gps[k], c.taken[k], 1e-6) << c.what;
        }
    }
    // A second window appends after the first.
    bmrawdata_v5 held{};
    for (int t = 0; t < 10; ++t) held.boatmotion.push_back({ten + t, {}, {}, {}, {}});
    RunStreams run;
    // The later window is appended first, giving 6, 7, 1, 2: the run keeps the order of the calls
    // and is not sorted by time.
    appendWindow(held, ten + 6, ten + 7, run);
    appendWindow(held, ten + 1, ten + 2, run);
    ASSERT_EQ(run.bm.size(), 4u);
    EXPECT_EQ(run.bm[0].timestamp, ten + 6);
    EXPECT_EQ(run.bm[2].timestamp, ten + 1);
}

// Sets up a session folder named day. A test describes its videos with video(), saves the record
// with write(), puts recordings or camera files beside it and then opens gkx(). No video file
// exists, so whatever the opening learns of one comes from the map below.
class OpenedWithMedia : public test::TempDirTest {
protected:
    // Video facts by file name.
    std::map<std::string, VideoFacts> videos;
    // Looks a video up by its bare file name, whatever folder is asked for, and answers with
    // default facts for a name not in the map. The lambda refers to the fixture, so facts added
    // later are seen as well, and it must not outlive the test.
    VideoFactsCache::Reader reader() {
        return [this](const fs::path& p) {
            auto it = videos.find(p.filename().string());
            return it == videos.end() ? VideoFacts{} : it->second;
        };
    }
    // An empty start stands for a video without a recording date. Registering a name again
    // replaces its facts.
    void video(const std::string& name, std::optional<double> start, double seconds) {
        videos[name] = VideoFacts{true, start, seconds, 600};
    }
    fs::path gkx() { return file("day/splits.gkx"); }
    void write(const splittakerdata031& a) { test::writeFile(gkx(), *encodeDocument(a)); }
    void writeRecording(const std::string& name, const bmrawdata_v5& r) {
        test::writeFile(file("day/" + name), *encodeDocument(r));
    }
    splittakerdata031 onDisk() { return *readAnalysisFile(gkx()); }
};

TEST_F(OpenedWithMedia, ARecordingIsCutToTheRunsVideosMovedIntoTheFileAndSetAside) {
    auto a = makeRun("A", "1", "K1", {10, 10});
    a.videoname = {"a1.mov", "a2.mov"};
    auto b = makeRun("B", "2", "K1", {10, 10});
    // This run's samples are already in the record, and there is no B.gkb to cut from.
    b.bm = {boatSample(ten)};
    b.watchmotion = {watchSample(0.1), watchSample(0.2),  watchSample(0.3),
                     watchSample(0.4), watchSample(0.36), watchSample(0.3)};
    auto a2 = makeRun("A", "3", "K1", {10, 10});
    a2.videoname = {"a3.mov"};
    write(makeAnalysis("Training", 2, {a, a2, b}));
    video("a1.mov", ten, 10);
    video("a2.mov", ten + 100, 5);
    video("a3.mov", ten + 200, 5);
    // Against the videos of the first run, 0 to 10 and 100 to 105, the samples at 0, 5, 10 and 103
    // are taken while -5 and 11 fall outside. The one at 201 belongs to a3.mov, which runs from
    // 200 to 205.
    writeRecording("A.gkb", recordingAround(80, {-5, 0, 5, 10, 11, 103, 201}));
    writeRecording("Other.gkb", recordingAround(70, {0}));
    writeRecording("Before_old.gkb", recordingAround(70, {0}));

    const OpenedSession s = openSessionFile(gkx(), reader());
    ASSERT_TRUE(s.record);
    ASSERT_EQ(s.runs.size(), 3u);
    EXPECT_EQ(timestamps(s.runs[0].bm), (std::vector<double>{0, 5, 10, 103}));
    EXPECT_EQ(s.runs[0].heart.size(), 4u);
    EXPECT_EQ(s.runs[0].gps.size(), 4u);
    EXPECT_DOUBLE_EQ(s.runs[0].sbm.info.weight, 80);
    // The next run of the same athlete reuses the recording and keeps its weight.
    EXPECT_EQ(timestamps(s.runs[1].bm), (std::vector<double>{201}));
    EXPECT_DOUBLE_EQ(s.runs[1].sbm.info.weight, 80);
    // A run whose samples are in the file: its watch stream gets the markers, the file does not.
    EXPECT_DOUBLE_EQ(s.runs[2].watch[5].gravity.x, 15);
    // B got no recording and so no weight from one; 73 is what a run shows then, as it does for a
    // recorded weight of 0 in the next test.
    EXPECT_DOUBLE_EQ(s.runs[2].sbm.info.weight, 73);
    EXPECT_TRUE(s.hasSensorData);
    EXPECT_TRUE(s.saveError.empty());

    // The cut samples have to be in the file once the recording is set aside, or the next opening
    // would find them in neither place.
    const auto saved = onDisk();
    EXPECT_EQ(timestamps(saved.athletes[0].bm), (std::vector<double>{0, 5, 10, 103}));
    EXPECT_EQ(timestamps(saved.athletes[1].bm), (std::vector<double>{201}));
    EXPECT_DOUBLE_EQ(saved.athletes[2].watchmotion[5].gravity.x, 9);
    // Only the recording that gave samples is set aside.
    EXPECT_TRUE(fs::exists(file("day/A_old.gkb")));
    EXPECT_FALSE(fs::exists(file("day/A.gkb")));
    EXPECT_TRUE(fs::exists(file("day/Other.gkb")));
    EXPECT_TRUE(fs::exists(file("day/Before_old.gkb")));

    // Opened again: the samples come from the file, nothing is read or written.
    const auto before = test::readFile(gkx());
    // This opening has B's pitch marks to set again, and the unchanged bytes show that they stay
    // in memory.
    const OpenedSession again = openSessionFile(gkx(), reader());
    EXPECT_EQ(timestamps(again.runs[0].bm), (std::vector<double>{0, 5, 10, 103}));
    EXPECT_EQ(test::readFile(gkx()), before);
}

TEST_F(OpenedWithMedia, WhatARunTakesWhenItsRecordingOrVideosFallShort) {
    auto a = makeRun("A", "1", "K1", {10});
    a.videoname = {"a1.mov"};  // fewer videos than the session's three sections
    auto x = makeRun("X", "2", "K1", {10});
    x.videoname = {"x1.mov"};
    auto z = makeRun("Z", "3", "K1", {10});
    z.videoname = {"z1.mov"};  // a video without a recording date
    auto zero = makeRun("W", "4", "K1", {10});
    zero.videoname = {"w1.mov"};
    // The order matters: X directly follows A, whose recording has just been read when X.gkb turns
    // out to be unreadable.
    write(makeAnalysis("Training", 3, {a, x, z, zero}));
    video("a1.mov", ten, 10);
    video("x1.mov", ten, 10);
    video("z1.mov", std::nullopt, 10);
    video("w1.mov", ten, 10);
    writeRecording("A.gkb", recordingAround(0, {1, 2}));
    test::writeFile(file("day/X.gkb"), "not a recording");
    // Samples at 1 and 2 would lie inside a ten-second video, so the missing date of z1.mov is
    // what keeps them out. Having given nothing, Z.gkb keeps its name.
    writeRecording("Z.gkb", recordingAround(75, {1, 2}));
    writeRecording("W.gkb", recordingAround(0, {3}));

    test::LogCapture logs;
    const OpenedSession s = openSessionFile(gkx(), reader());
    ASSERT_EQ(s.runs.size(), 4u);
    EXPECT_EQ(timestamps(s.runs[0].bm), (std::vector<double>{1, 2}));
    EXPECT_DOUBLE_EQ(s.runs[0].sbm.info.weight, 73);  // a weight of 0 is no weight
    // A recording that cannot be read gives nothing, not the samples held from the run before.
    EXPECT_TRUE(s.runs[1].bm.empty());
    EXPECT_TRUE(logs.contains("Error converting!"));
    EXPECT_TRUE(s.runs[2].bm.empty());  // no recording date: no window
    EXPECT_EQ(timestamps(s.runs[3].bm), (std::vector<double>{3}));
    EXPECT_TRUE(onDisk().athletes[1].bm.empty());
    EXPECT_TRUE(fs::exists(file("day/X.gkb")));
    EXPECT_TRUE(fs::exists(file("day/Z.gkb")));
    EXPECT_TRUE(fs::exists(file("day/W_old.gkb")));
}

TEST_F(OpenedWithMedia, FullRunsAndRacesTakeSamplesOfTheFirstVideoAtMost) {
    auto a = makeRun("A", "H1", "K1", {10, 10});
    a.videoname = {"a1.mov", "a2.mov"};
    video("a1.mov", ten, 10);
    video("a2.mov", ten + 100, 10);
    // One sample lies in each video: 5 in the first, from 0 to 10, and 105 in the second, from 100
    // to 110. The full run takes neither, the race just the first.
    writeRecording("A.gkb", recordingAround(80, {5, 105}));
    write(makeAnalysis("Full runs", 2, {a}));
    const auto full = openSessionFile(gkx(), reader());
    EXPECT_TRUE(full.runs[0].bm.empty());
    EXPECT_TRUE(fs::exists(file("day/A.gkb")));

    // Written over the same file. The race can still find A.gkb because the opening before took
    // nothing and left its name alone, which the check above confirms.
    write(makeAnalysis("Race", 2, {a}));
    const auto race = openSessionFile(gkx(), reader());
    EXPECT_EQ(timestamps(race.runs[0].bm), (std::vector<double>{5}));
}

TEST_F(OpenedWithMedia, AFileThatCannotBeSavedKeepsItsRecordingsAndFixedCameraFiles) {
    auto a = makeRun("A", "1", "K1", {10});
    a.videoname = {"a1.mov"};
    write(makeAnalysis("Training", 1, {a}));
    video("a1.mov", ten, 10);
    writeRecording("A.gkb", recordingAround(80, {5}));
    // A readable camera file with an empty list. In these tests the third field is 0 for whole
    // videos and 1 for clip mode.
    test::writeFile(file("day/cams.gkf"), *encodeDocument(fixcamerafile_v4{{"Pau", 0}, {}, 0, 1}));
    const auto before = test::readFile(gkx());
    // The write's temporary file vanishes before its rename: the save fails as on a full disk.
    test_hooks::setBeforeAtomicRename([](const fs::path& temporary) { fs::remove(temporary); });
    const OpenedSession s = openSessionFile(gkx(), reader());
    // The hook is set without reference to a file or session, so it is taken out at once, before a
    // failed check can end the test and leave it in place for later writes.
    test_hooks::setBeforeAtomicRename(nullptr);
    EXPECT_FALSE(s.saveError.empty());
    EXPECT_EQ(timestamps(s.runs[0].bm), (std::vector<double>{5}));  // the run still shows them
    // With the old bytes still on disk, A.gkb is the one file that holds the samples, so setting
    // it aside has to wait for a save that succeeded.
    EXPECT_EQ(test::readFile(gkx()), before);
    EXPECT_TRUE(fs::exists(file("day/A.gkb")));
    EXPECT_TRUE(fs::exists(file("day/cams.gkf")));
}

// The date is the camera file's own entry. The tests give it small numbers such as 1 or 2, and the
// matching of whole videos goes by the recording start in the video's facts instead.
fixcaminfo_v1 cam(const std::string& athlete, const std::string& file, double date) {
    return {athlete, file, date};
}

TEST_F(OpenedWithMedia, WholeVideoCamerasGoToTheRunRecordingWhenTheyStartedAndStrangersBecomeRuns) {
    auto a = makeRun("A", "1", "K1", {10});
    a.videoname = {"a1.mov"};
    auto b = makeRun("B", "2", "K1", {10});
    b.videoname = {"b1.mov"};
    write(makeAnalysis("Training", 1, {a, b}));
    video("a1.mov", ten, 7.9);  // 10:00:00.00, 7.9 s: the window ends at 10:00:07
    video("b1.mov", ten + 60, 5);
    video("c5.mov", ten + 5, 20);
    video("c7.mov", ten + 7, 20);
    video("c75.mov", ten + 7.5, 20);
    video("s.mov", ten + 3, 20);
    video("nodate.mov", std::nullopt, 20);
    // Of the three cameras for A, c5 and c7 start within the window from 0 to 7, its end included,
    // while c75 starts at 7.5 and misses it although a1.mov runs to 7.9. S has no run and
    // nodate.mov no start. With c75 that leaves three entries, each of which becomes a run: 2 + 3
    // = 5.
    fixcamerafile_v4 f{{"Pau", 0},
                       {cam("A", "c5.mov", 1), cam("A", "c7.mov", 2), cam("A", "c75.mov", 3),
                        cam("S", "s.mov", 4), cam("B", "nodate.mov", 5)},
                       0,
                       1};
    test::writeFile(file("day/cams.gkf"), *encodeDocument(f));
    test::writeFile(file("day/broken.gkf"), "not a camera file");
    test::writeFile(file("day/done_old.gkf"), *encodeDocument(f));

    const OpenedSession s = openSessionFile(gkx(), reader());
    ASSERT_EQ(s.runs.size(), 5u);
    ASSERT_EQ(s.runs[0].fixcameras.size(), 2u);
    EXPECT_EQ(pathOf(s.runs[0].fixcameras[0]).filename(), "c5.mov");
    EXPECT_EQ(pathOf(s.runs[0].fixcameras[1]).filename(), "c7.mov");
    EXPECT_TRUE(s.runs[1].fixcameras.empty());  // a camera without a date matches nothing
    EXPECT_EQ(s.runs[2].name, "A");
    EXPECT_EQ(s.runs[3].name, "S");
    EXPECT_EQ(s.runs[4].name, "B");
    EXPECT_EQ(s.runs[3].hand, "ND");
    EXPECT_EQ(s.runs[3].phase, "F");
    EXPECT_EQ(s.runs[3].pos, "0");
    EXPECT_EQ(s.runs[3].athleteInt, 3);  // its own place in the file
    // Eleven entries, although the session has one section; in the saved file each of them holds
    // the same video name.
    EXPECT_EQ(s.runs[3].videoname.size(), 11u);
    EXPECT_EQ(s.runs[3].sectioninfo.times, std::vector<double>(11, 0.0));

    const auto saved = onDisk();
    ASSERT_EQ(saved.athletes.size(), 5u);
    EXPECT_EQ(saved.athletes[0].fixcameras, (std::vector<std::string>{"c5.mov", "c7.mov"}));
    EXPECT_EQ(saved.athletes[3].names, (std::vector<std::string>{"S"}));
    EXPECT_EQ(saved.athletes[3].videoname, std::vector<std::string>(11, "s.mov"));
    EXPECT_TRUE(fs::exists(file("day/cams_old.gkf")));
    EXPECT_TRUE(fs::exists(file("day/broken.gkf")));  // never read: left for a later version
    EXPECT_TRUE(fs::exists(file("day/done_old.gkf")));
    EXPECT_FALSE(fs::exists(file("day/done_old_old.gkf")));
}

TEST_F(OpenedWithMedia, RaceCamerasGoToEveryRunOfTheirAthlete) {
    auto a1 = makeRun("A", "H1", "K1", {10});
    auto a2 = makeRun("A", "H2", "K1", {10});
    auto c = makeRun("C", "H1", "K1", {10});
    write(makeAnalysis("Race", 1, {a1, a2, c}));
    // Clip mode is set here and no facts are given for either video: in a race the athlete's name
    // decides, not the time. B has no run and, unlike in training, gets none, so the count stays
    // at three.
    fixcamerafile_v4 f{{"Pau", 0}, {cam("A", "ca.mov", 1), cam("B", "cb.mov", 2)}, 1, 1};
    test::writeFile(file("day/cams.gkf"), *encodeDocument(f));
    const OpenedSession s = openSessionFile(gkx(), reader());
    ASSERT_EQ(s.runs.size(), 3u);
    EXPECT_EQ(s.runs[0].fixcameras.size(), 1u);
    EXPECT_EQ(s.runs[1].fixcameras.size(), 1u);
    EXPECT_TRUE(s.runs[2].fixcameras.empty());
    EXPECT_TRUE(s.clipPlans.empty());  // clip mode counts for nothing in a race
    EXPECT_EQ(onDisk().athletes[1].fixcameras, (std::vector<std::string>{"ca.mov"}));
}

TEST(FixClipNames, PhaseNumbersAndRecordings) {
    struct Case {
        std::string phase;
        std::int64_t number;
    };
    // The whole text has to be a number with at most one sign. A leading blank, a trailing letter
    // or a second sign gives 0, as does a number too large for 64 bits.
    for (const auto& c : std::vector<Case>{{"3", 3},
                                           {"+3", 3},
                                           {"-2", -2},
                                           {"H1", 0},
                                           {"", 0},
                                           {" 3", 0},
                                           {"3a", 0},
                                           {"++3", 0},
                                           {"99999999999999999999", 0}})
        EXPECT_EQ(phaseNumber(c.phase), c.number) << c.phase;
    // The last two arguments are the recording's index and the number of recordings. Index 0 of 1
    // adds nothing to the name, while index 1 of 2 adds _2, counted from 1.
    EXPECT_EQ(fixClipName("Ana", 3, 0, 1), "Ana_Fix_3.MOV");
    EXPECT_EQ(fixClipName("Ana", 3, 1, 2), "Ana_Fix_3_2.MOV");
    EXPECT_EQ(fixClipName("../Ana", 0, 0, 1), "_Ana_Fix_0.MOV");  // stays in the folder
}

TEST(FixClipPlan, OneClipPerRecordingAndMarkWithItsStartAndSkippedMarksSaySo) {
    splittakerdata031 r = makeAnalysis(
        "Training", 1,
        {makeRun("Ana", "3", "K1", {10}), makeRun("Bo", "H1", "K1", {10}), makeRun("Cy", "1", "K1", {10})});
    const double mark0 = ten + 5.25 - secondsFrom1970To2001, mark1 = ten + 12.75 - secondsFrom1970To2001;
    // A complete mark holds a start and an end. Ana has two of them; Bo has one, then one with a
    // start alone and one reversed; Cy has none. That makes 2 + 1 = 3 jobs and 2 skipped.
    r.athletes[0].fixMarkDates = {{1, {mark0, mark1}}, {1, {mark0 + 20, mark1 + 20}}};
    r.athletes[1].fixMarkDates = {{1, {mark0, mark1}}, {1, {mark0}}, {1, {mark1, mark0}}};
    fixcamerafile_v4 one{{"Pau", 0}, {cam("", "long.mov", 0)}, 1, 1};
    std::map<std::string, VideoFacts> facts{{"long.mov", {true, ten, 600, 600}},
                                            {"other.mov", {true, {}, 600, 600}}};
    VideoFactsCache videos([&](const fs::path& p) { return facts[p.filename().string()]; });

    const auto plan = buildFixClipJobs(r, one, "/s", videos);
    ASSERT_EQ(plan.jobs.size(), 3u);
    // The clip number is the phase number plus the mark's place counted from 0, so phase 3 gives 3
    // and 4. H1 is no number and counts as 0.
    EXPECT_EQ(plan.jobs[0].name, "Ana_Fix_3.MOV");
    EXPECT_EQ(plan.jobs[1].name, "Ana_Fix_4.MOV");
    EXPECT_EQ(plan.jobs[2].name, "Bo_Fix_0.MOV");
    EXPECT_NEAR(plan.jobs[0].startSeconds, 5.25, 1e-6);
    EXPECT_NEAR(plan.jobs[0].endSeconds, 12.75, 1e-6);
    // The clip's recording time is cut to the whole second, 5.25 to 5, while startSeconds keeps
    // the fraction.
    EXPECT_DOUBLE_EQ(plan.jobs[0].clipStart1970, ten + 5);
    EXPECT_TRUE(plan.jobs[0].description.contains("10:00:05.00") ||
                plan.jobs[0].description.contains(":00:05.00"));
    EXPECT_EQ(plan.jobs[0].copyrights, "2024-05-01 10:00:05 +0000");
    EXPECT_EQ(plan.jobs[0].saveTo, fs::path("/s/Ana_Fix_3.MOV"));
    EXPECT_EQ(plan.jobs[2].athlete.index, 1);
    EXPECT_EQ(plan.jobs[2].athlete.phase, "H1");
    EXPECT_EQ(plan.skipped.size(), 2u);  // Bo's mark without an end, and the one ending before it starts

    fixcamerafile_v4 two{{"Pau", 0}, {cam("", "long.mov", 0), cam("", "other.mov", 0)}, 1, 1};
    const auto both = buildFixClipJobs(r, two, "/s", videos);
    ASSERT_EQ(both.jobs.size(), 3u);  // the second recording has no start
    EXPECT_EQ(both.jobs[0].name, "Ana_Fix_3_1.MOV");
    // The two skipped before, plus all five marks of Ana and Bo for other.mov: without the
    // recording's start, a mark's date cannot be turned into a position in it. The names carry _1
    // now because two recordings are listed.
    EXPECT_EQ(both.skipped.size(), 2u + 5u);
}

TEST_F(OpenedWithMedia, ClipModeFilesArePlannedFromTheOpenedRecord) {
    auto a = makeRun("A", "2", "K1", {10});
    // The mark runs from 1 to 3 seconds into long.mov, and phase 2 gives the clip its number.
    // Opening the session yields a plan, and the camera file is set aside at that point already.
    a.fixMarkDates = {{1, {ten + 1 - secondsFrom1970To2001, ten + 3 - secondsFrom1970To2001}}};
    write(makeAnalysis("Training", 1, {a}));
    video("long.mov", ten, 60);
    test::writeFile(file("day/cams.gkf"),
                    *encodeDocument(fixcamerafile_v4{{"Pau", 0}, {cam("", "long.mov", 0)}, 1, 1}));
    const OpenedSession s = openSessionFile(gkx(), reader());
    ASSERT_EQ(s.clipPlans.size(), 1u);
    ASSERT_EQ(s.clipPlans[0].jobs.size(), 1u);
    EXPECT_EQ(s.clipPlans[0].jobs[0].name, "A_Fix_2.MOV");
    EXPECT_TRUE(s.runs[0].fixcameras.empty());  // named only once cut
    EXPECT_TRUE(fs::exists(file("day/cams_old.gkf")));
}

TEST_F(OpenedWithMedia, AnAnalysisFileFromAFixedCameraFile) {
    // One run is made per camera, so A appears twice instead of being merged. The phase is the
    // camera's place counted from 1, and place and date come from the file's header.
    fixcamerafile_v4 f{
        {"Pau", 1000}, {cam("A", "1.mov", 1), cam("B", "2.mov", 2), cam("A", "3.mov", 3)}, 0, 2};
    test::writeFile(file("cams/c.gkf"), *encodeDocument(f));
    auto made = createSplitsFileFromFixCameraFile(file("cams/c.gkf"));
    ASSERT_TRUE(made);
    EXPECT_EQ(*made, file("cams/splits.gkx"));
    auto r = readAnalysisFile(*made);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->info.session, "Trainig");
    EXPECT_EQ(r->info.totalsplits, 1);
    EXPECT_DOUBLE_EQ(r->info.date, 1000);
    EXPECT_EQ(r->info.place, "Pau");
    ASSERT_EQ(r->athletes.size(), 3u);
    EXPECT_EQ(r->athletes[2].names, (std::vector<std::string>{"A"}));
    EXPECT_EQ(r->athletes[1].phase, "2");
    EXPECT_EQ(r->athletes[2].videoname, (std::vector<std::string>{"3.mov"}));
    EXPECT_EQ(r->athletes[0].sectioninfo.times.size(), 11u);
    EXPECT_TRUE(r->athletes[0].sectioninfo.isfullrun);
    EXPECT_TRUE(fs::exists(file("cams/c.gkf")));

    // The two messages show that an unreadable camera file is also tried as a previous version
    // before the conversion gives up. No analysis file is left behind in that case.
    test::writeFile(file("bad/c.gkf"), "nothing");
    test::LogCapture logs;
    EXPECT_FALSE(createSplitsFileFromFixCameraFile(file("bad/c.gkf")));
    EXPECT_TRUE(logs.contains("trying previous version..."));
    EXPECT_TRUE(logs.contains("No chance!!"));
    EXPECT_FALSE(fs::exists(file("bad/splits.gkx")));
}

TEST(AnalysisFileBytes, ALargeRecordEncodedSideBySideGivesTheSameBytes) {
    splittakerdata031 r = makeAnalysis(
        "Training", 1,
        {makeRun("A", "1", "K1", {10}), makeRun("B", "2", "K1", {11}), makeRun("C", "3", "K1", {12})});
    // Adding k shifts each athlete's times, so parts joined in the wrong order would change the
    // bytes.
    for (std::size_t k = 0; k < r.athletes.size(); ++k)
        for (int i = 0; i < 40000; ++i) r.athletes[k].bm.push_back(boatSample(ten + i * 0.01 + k));
    r.athletes[1].customData = {{0, {"tag \"quoted\""}, {CMTime::zero(), CMTime::zero()}, "é", -1, {}}};
    const auto whole = encodeDocument(r);
    const auto sideBySide = encodeAnalysisFile(r);
    ASSERT_TRUE(whole && sideBySide);
    // Compared inside EXPECT_TRUE so that a mismatch does not print two huge texts, as EXPECT_EQ
    // would.
    EXPECT_TRUE(*whole == *sideBySide);
}

// Written while its athletes are still being encoded, the file holds encodeDocument's bytes, for
// a large record and a small one; a value that cannot be encoded writes nothing, keeps the old
// file and names the value.
class AnalysisFileWrite : public test::TempDirTest {
protected:
    // The whole record written over whatever the file holds.
    Expected<RewriteDone, std::string> writeOver(const fs::path& target, const splittakerdata031& record) {
        // rewriteGuarded is given two steps: one that decides, here to write in any case without
        // looking at the pass, and one that writes the record to the guarded target.
        return rewriteGuarded(target,
                              {[](const RewritePass&) -> Expected<RewriteDecision, std::string> {
                                   return RewriteDecision::write;
                               },
                               [&](const GuardedTarget& to) { return writeAnalysisFile(to, record); }});
    }
};
TEST_F(AnalysisFileWrite, TheFileHoldsTheRecordsBytesOrStaysAsItWas) {
    splittakerdata031 large = makeAnalysis("Training", 1, {});
    for (int k = 0; k < 9; ++k) {
        large.athletes.push_back(makeRun("A" + std::to_string(k), std::to_string(k + 1), "K1", {10.0 + k}));
        for (int i = 0; i < 15000; ++i) large.athletes[k].bm.push_back(boatSample(ten + i * 0.01 + k));
    }
    const splittakerdata031 small = makeAnalysis("Race", 1, {makeRun("A", "H1", "K1", {10})});
    // The cast gives both pointers one type, which the braced list needs. The large record goes
    // first, so the small one is written over a longer file and leftover bytes would show. From
    // here on s.gkx holds the small record, which the failing writes below must leave in place.
    for (const splittakerdata031* record : {static_cast<const splittakerdata031*>(&large), &small}) {
        ASSERT_TRUE(writeOver(file("s.gkx"), *record));
        EXPECT_TRUE(test::readFile(file("s.gkx")) == *encodeDocument(*record)) << record->athletes.size();
    }

    // The bad value sits first in athlete 0 and then in athlete 8, the last, where earlier
    // athletes may already have been encoded or written when the failure comes to light.
    for (const std::size_t broken : {std::size_t{0}, std::size_t{8}}) {
        splittakerdata031 bad = large;
        bad.athletes[broken].bm[7].acceleration.x = std::numeric_limits<double>::infinity();
        const auto written = writeOver(file("s.gkx"), bad);
        ASSERT_FALSE(written) << broken;
        EXPECT_NE(written.error().find("not a finite number"), std::string::npos) << written.error();
        EXPECT_TRUE(test::readFile(file("s.gkx")) == *encodeDocument(small)) << broken;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir()), {}), 1) << broken;  // no temporary left
    }
}

}  // namespace
}  // namespace gt::analyzer
