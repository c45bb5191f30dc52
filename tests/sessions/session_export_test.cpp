// The session exports without the screen: where files go, which runs and moments are taken, what
// the mixed file says, and what the worker does with files already there, its own sources,
// folders it cannot write and a full disk.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "session_files.h"
#include "sessions/export_job.h"
#include "sessions/mixed_export.h"
#include "sessions/session_export.h"
#include "support/log_capture.h"
#include "support/video_fixture.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;

// Follows an export through its stages without a window. Plain rules decide folders and names; the
// plan functions read the session files and return a list of steps and problems; runExport carries
// a plan out on disk and returns a report. Tests of the first two stages compare values and
// planned steps, while those on ExportRunTest look at the files that result. Sources lie below
// "Sessions" in the test's folder and exports go to "out" beside it, except where a test needs
// another place.
TEST(SessionExportRules, MirroredAndFilesOnlyFoldersRepeatTheSessionsFolders) {
    const fs::path dest = "/dest";
    struct Case {
        fs::path source;
        fs::path mirrored;
    } cases[] = {
        {"/home/coach/Documents/Sessions/2024/Race/splits.gkx", "/dest/Sessions/2024/Race"},
        {"/Users/coach/Documents/Sessions/2024/Race/splits.gkx", "/dest/Sessions/2024/Race"},
        {"/home/coach/Documents/splits.gkx", "/dest"},
        {"/a/splits.gkx", "/dest"},
    };
    // The first three folders of the source are dropped and the rest is repeated: without
    // /home/coach/Documents, Sessions/2024/Race remains. When nothing remains, as for
    // /a/splits.gkx, the file goes straight into the destination.
    for (const Case& c : cases) EXPECT_EQ(mirroredFolder(dest, c.source), c.mirrored) << c.source;

    // Here the cut is made at the folder named as the root, wherever it stands in the path, and
    // the root's own name is not repeated: 2024/Race remains.
    EXPECT_EQ(filesOnlyFolder(dest, "/home/coach/Sessions/2024/Race/splits.gkx", "Sessions"),
              "/dest/2024/Race");
    EXPECT_EQ(filesOnlyFolder(dest, "/home/coach/Sessions/splits.gkx", "Sessions"), "/dest");
    // A file that does not lie below the root still gets a place, the destination itself, and
    // loses its folders.
    EXPECT_EQ(filesOnlyFolder(dest, "/elsewhere/2024/splits.gkx", "Sessions"), "/dest");

    // The root name: the first loaded folder's, else the main folder's, else none.
    EXPECT_EQ(filesOnlyRootName({"/home/coach/Sessions/", "/x/Other"}, fs::path("/m/Main")), "Sessions");
    EXPECT_EQ(filesOnlyRootName({}, fs::path("/home/coach/Main")), "Main");
    // With neither a loaded folder nor a main folder there is no root name, and the caller has to
    // deal with the empty result.
    EXPECT_EQ(filesOnlyRootName({}, std::nullopt), std::nullopt);
}

TEST(SessionExportRules, AthleteRuleAndPlainNames) {
    // An empty search takes each run, also the one without a name further down.
    EXPECT_TRUE(athleteTaken(run("Ana"), {}));
    EXPECT_TRUE(athleteTaken(run("Ana"), {"Bo", "Ana"}));
    // Names are compared whole: "Ana" is only the beginning of "Anab" and does not match.
    EXPECT_FALSE(athleteTaken(run("Anab"), {"Ana"}));
    EXPECT_FALSE(athleteTaken(run(""), {"Ana"}));  // no names: matches no search
    EXPECT_TRUE(athleteTaken(run(""), {}));

    // A leading dot alone does no harm; these are ordinary names within one folder.
    for (const char* ok : {"R1.mov", "a b.MP4", "...x", ".hidden.mov"})
        EXPECT_TRUE(isPlainFileName(ok)) << ok;
    // Refused are the empty name, the two dot entries and whatever contains a slash, since joined
    // to the session's folder they would name the folder itself or a place elsewhere.
    for (const char* bad : {"", ".", "..", "../R1.mov", "sub/R1.mov", "/etc/passwd"})
        EXPECT_FALSE(isPlainFileName(bad)) << bad;
}

TEST(SessionExportRules, ClipNamesKeepTheNameAndAMovieExtension) {
    struct Case {
        std::string source;
        int n;
        std::string clip;
    } cases[] = {
        {"R1.mov", 4, "R1_4.mov"}, {"R1.final.mov", 4, "R1.final_4.mov"},
        {"R1", 4, "R1_4.mov"},     {"R1.MP4", 2, "R1_2.MP4"},
        {"R1.mts", 3, "R1_3.mov"}, {"cam.2.MOV", 10, "cam.2_10.MOV"},
    };
    // The number goes before the last extension only, so R1.final.mov becomes R1.final_4.mov. The
    // extensions .mov and .mp4 are kept in their own spelling; another one, such as .mts, or none
    // at all gives .mov.
    for (const Case& c : cases) EXPECT_EQ(clipFileName(c.source, c.n), c.clip) << c.source;
}

TEST(SessionExportRules, FlatNamesGiveALaterFileOfTheSameNameItsOwn) {
    // The mixed file's name is taken from the start, so that no video can be copied over it.
    FlatNames names({mixedFileName});
    // Names are remembered by source path. A source asked for again gets its earlier name, and a
    // new source with a used name gets the next free number, starting at 2.
    EXPECT_EQ(names.nameFor("/a/R1.mov", "R1.mov"), "R1.mov");
    EXPECT_EQ(names.nameFor("/a/R1.mov", "R1.mov"), "R1.mov");  // the same file again
    EXPECT_EQ(names.nameFor("/b/R1.mov", "R1.mov"), "R1_2.mov");
    EXPECT_EQ(names.nameFor("/c/R1.mov", "R1.mov"), "R1_3.mov");
    EXPECT_EQ(names.nameFor("/b/R1.mov", "R1.mov"), "R1_2.mov");
    // The reserved name counts as used although no source was given for it, so the first file that
    // asks for it already gets _2.
    EXPECT_EQ(names.nameFor("/d/x", mixedFileName), "mixedDataFile_2.gkx");
}

TEST(SessionExportRules, TheMixedDescription) {
    // The arguments are the date and the last saved date; the rest of the description is fixed.
    const infodata031 i = mixedInfo(100, 101);
    EXPECT_EQ(i.place, "Mixed");
    EXPECT_EQ(i.title, "Mixed session");
    EXPECT_EQ(i.session, "Mixed session");
    EXPECT_EQ(i.event, "Mixed");
    EXPECT_EQ(i.techniquetype, "Mixed");
    EXPECT_EQ(i.category, "Mixed");
    EXPECT_EQ(i.gates, 25);
    // Each section begins where the one before ends, and together the seven run from 0 to 25, the
    // number of gates set above.
    EXPECT_EQ(i.definedsections, (std::vector<std::vector<std::int64_t>>{
                                     {0, 3}, {3, 7}, {7, 11}, {11, 14}, {14, 17}, {17, 20}, {20, 25}}));
    // Ten titles are supplied although the number of splits is 1, so the two values must not be
    // taken for each other.
    ASSERT_EQ(i.splitTitles.size(), 10u);
    EXPECT_EQ(i.splitTitles.front(), "Split 1");
    EXPECT_EQ(i.splitTitles.back(), "Split 10");
    EXPECT_EQ(i.totalsplits, 1);
    EXPECT_EQ(i.watertype, "WW");
    EXPECT_EQ(i.resultsofinterest, (std::vector<double>{0, 0, 0, 0}));
    EXPECT_TRUE(i.upGates.empty() && i.tags.empty() && i.comments.empty() && i.siwicode.empty());
    EXPECT_EQ(i.date, 100);
    EXPECT_EQ(i.lastSavedDate, 101);
    // Without a tag search (second argument false) the mode is whole runs for both choices tried;
    // with one, the choice decides between whole videos, clips of the found tags and clips of all
    // tags.
    EXPECT_EQ(mixedModeFor(0, false), MixedMode::wholeRuns);
    EXPECT_EQ(mixedModeFor(1, false), MixedMode::wholeRuns);
    EXPECT_EQ(mixedModeFor(0, true), MixedMode::tagsWithWholeVideos);
    EXPECT_EQ(mixedModeFor(1, true), MixedMode::tagClips);
    EXPECT_EQ(mixedModeFor(3, true), MixedMode::allTagClips);
}

class SessionExportTest : public TempDirTest {
protected:
    fs::path put(const std::string& relative, const splittakerdata031& s,
                 const std::vector<std::string>& videos = {}) {
        const fs::path file = writeSession(dir() / "Sessions" / relative, s);
        // The content names the session too, so two videos both called R1.mov differ and a copy
        // can be traced to its source.
        for (const std::string& v : videos)
            writeFile(file.parent_path() / v, "video " + v + " of " + relative);
        return file;
    }
    fs::path dest() const { return dir() / "out"; }
    // Keeps the plan's order, so the comparisons with these lists also check the order of the
    // steps.
    static std::vector<fs::path> targetsOf(const ExportPlan& plan, ExportStep::Kind kind) {
        std::vector<fs::path> out;
        for (const ExportStep& s : plan.steps)
            if (s.kind == kind) out.push_back(s.target);
        return out;
    }
};

TEST_F(SessionExportTest, CopyExportMirrorsFoldersAndKeepsOnlyTheSearchedRuns) {
    const fs::path a =
        put("2024/Race/a.gkx",
            session("Tacen", "Race", "K1W", {run("Ana", {"R1.mov", "R1.mov"}), run("Bo", {"R2.mov"})}),
            {"R1.mov", "R2.mov"});
    writeFile(dir() / "old.gkx", R"({"info":{"date":1}})");
    const fs::path older = dir() / "old.gkx";

    // R1.mov is listed twice in Ana's run but planned once; the session file follows its videos.
    const ExportPlan all = planCopyExport({a, older}, {}, dest());
    const fs::path folder = mirroredFolder(dest(), a);
    EXPECT_EQ(targetsOf(all, ExportStep::Kind::copy),
              (std::vector<fs::path>{folder / "R1.mov", folder / "R2.mov", folder / "a.gkx"}));
    ASSERT_EQ(all.problems.size(), 1u);  // the older file, named
    EXPECT_NE(all.problems[0].indexOf("old.gkx"), -1);
    EXPECT_NE(all.problems[0].indexOf("not in the current analysis-file layout"), -1);

    // A search changes what the session file must contain, so it is no longer copied but written
    // from bytes held in the plan. Only Bo's video goes with it.
    const ExportPlan searched = planCopyExport({a}, {"Bo"}, dest());
    EXPECT_EQ(targetsOf(searched, ExportStep::Kind::copy), (std::vector<fs::path>{folder / "R2.mov"}));
    ASSERT_EQ(targetsOf(searched, ExportStep::Kind::write), (std::vector<fs::path>{folder / "a.gkx"}));
    // The last step is the session file, as its videos are planned before it.
    const auto written = decodeDocument<splittakerdata031>(searched.steps.back().bytes);
    ASSERT_TRUE(written);
    ASSERT_EQ(written->athletes.size(), 1u);
    EXPECT_EQ(written->athletes[0].names[0], "Bo");

    // A search that matches nobody still writes the session, with no runs and no videos.
    const ExportPlan nobody = planCopyExport({a}, {"Cy"}, dest());
    EXPECT_TRUE(targetsOf(nobody, ExportStep::Kind::copy).empty());
    // The single step is the session file itself; an empty result is not treated as a problem.
    ASSERT_EQ(nobody.steps.size(), 1u);
    EXPECT_TRUE(decodeDocument<splittakerdata031>(nobody.steps[0].bytes)->athletes.empty());
}

TEST_F(SessionExportTest, VideoNamesThatLeaveTheSessionFolderAreRefused) {
    // From Sessions/2024 the name ../../secret.txt leads exactly to this file. It exists, so a
    // refusal is due to the name and not to a missing file.
    writeFile(dir() / "secret.txt", "not a video");
    const fs::path a =
        put("2024/a.gkx", session("Tacen", "Race", "K1W", {run("Ana", {"../../secret.txt", ".", "R1.mov"})}),
            {"R1.mov"});
    // With and without a search the session file takes different ways, written anew or copied, and
    // the names must be checked on both.
    for (const QStringList& search : {QStringList{}, QStringList{"Ana"}}) {
        const ExportPlan plan = planCopyExport({a}, search, dest());
        for (const ExportStep& s : plan.steps) EXPECT_NE(s.source.filename(), "secret.txt");
        // One problem each for ../../secret.txt and for "."; R1.mov is accepted.
        ASSERT_EQ(plan.problems.size(), 2u);
        EXPECT_NE(plan.problems[0].indexOf("../../secret.txt"), -1);
    }
    // In order: the files, the athlete search, the tag search, the mode, the destination, the date
    // and the last saved date.
    MixedExportRequest rq{{a}, {}, {}, MixedMode::wholeRuns, dest(), 1, 2};
    const MixedExport mixed = planMixedExport(rq);
    for (const ExportStep& s : mixed.plan.steps) EXPECT_NE(s.source.filename(), "secret.txt");
    EXPECT_EQ(mixed.plan.problems.size(), 2u);
}

TEST_F(SessionExportTest, FilesOnlyExportPlacesFilesBelowTheRootAndCopiesOlderFilesAsTheyAre) {
    const fs::path a = put("2024/Race/a.gkx", session("Tacen", "Race", "K1W", {run("Ana"), run("Bo")}));
    writeFile(dir() / "Sessions/2023/old.gkx", R"({"info":{"date":1}})");
    const fs::path older = dir() / "Sessions/2023/old.gkx";
    // Without a search nothing inside the files has to change, so an older file can be copied byte
    // for byte and is no problem here.
    const ExportPlan plain = planFilesOnlyExport({a, older}, {}, dest(), "Sessions");
    EXPECT_EQ(targetsOf(plain, ExportStep::Kind::copy),
              (std::vector<fs::path>{dest() / "2024/Race/a.gkx", dest() / "2023/old.gkx"}));
    EXPECT_TRUE(plain.problems.empty());
    // With a search the runs must be picked out, which the older layout does not allow: that file
    // becomes a problem and gets no write step.
    const ExportPlan searched = planFilesOnlyExport({a, older}, {"Ana"}, dest(), "Sessions");
    EXPECT_EQ(targetsOf(searched, ExportStep::Kind::write),
              (std::vector<fs::path>{dest() / "2024/Race/a.gkx"}));
    EXPECT_EQ(searched.problems.size(), 1u);
}

TEST_F(SessionExportTest, WholeRunsTakeTheSessionsCategoryAndSameNamedVideosGetNamesOfTheirOwn) {
    const fs::path a =
        put("A/a.gkx", session("Tacen", "Training", "K1W", {run("Ana", {"R1.mov"})}), {"R1.mov"});
    splittakerdata031 sb = session("Ivrea", "Training", "C1M", {run("Bo", {"R1.mov"})});
    sb.info.category = "C1M";
    const fs::path b = put("B/b.gkx", sb, {"R1.mov"});
    // Both sessions own an R1.mov, and a mixed export puts its videos into one folder, so the
    // second has to be renamed.
    const MixedExport m = planMixedExport({{a, b}, {}, {}, MixedMode::wholeRuns, dest(), 10, 11});
    ASSERT_EQ(m.record.athletes.size(), 2u);
    EXPECT_EQ(m.record.athletes[0].cat, "K1W");
    EXPECT_EQ(m.record.athletes[1].cat, "C1M");
    EXPECT_EQ(m.record.athletes[0].videoname, (std::vector<std::string>{"R1.mov"}));
    // The record has to carry the new name as well; with the old one, Bo's run would show Ana's
    // video.
    EXPECT_EQ(m.record.athletes[1].videoname, (std::vector<std::string>{"R1_2.mov"}));
    EXPECT_EQ(targetsOf(m.plan, ExportStep::Kind::copy),
              (std::vector<fs::path>{dest() / "R1.mov", dest() / "R1_2.mov"}));
    // Only the target is renamed; the step still reads R1.mov from the second session's folder.
    EXPECT_EQ(m.plan.steps[1].source, b.parent_path() / "R1.mov");
    EXPECT_EQ(targetsOf(m.plan, ExportStep::Kind::write),
              (std::vector<fs::path>{dest() / "mixedDataFile.gkx"}));
    // Two sessions: the description is the made-up one.
    EXPECT_EQ(m.record.info.place, "Mixed");
    EXPECT_EQ(m.record.info.techniquetype, "Mixed");
    EXPECT_EQ(m.record.info.date, 10);

    // One session lends its place, session, event, category and technique type.
    const MixedExport one = planMixedExport({{b}, {}, {}, MixedMode::wholeRuns, dest(), 10, 11});
    EXPECT_EQ(one.record.info.place, "Ivrea");
    EXPECT_EQ(one.record.info.session, "Training");
    EXPECT_EQ(one.record.info.event, "C1M");
    EXPECT_EQ(one.record.info.category, "C1M");
    EXPECT_EQ(one.record.info.techniquetype, "Slalom");
    EXPECT_EQ(one.record.info.title, "Mixed session");
}

TEST_F(SessionExportTest, TagSelectionTakesWhatTheBrowserShows) {
    // Plain A, must contain B and C: marks (A), (B, C), (B) -> selected, selected, not.
    const fs::path a =
        put("A/a.gkx",
            session("Tacen", "Training", "K1W",
                    {run("Ana", {"R1.mov"},
                         {tagMark({"A"}, 1, 2), tagMark({"B", "C"}, 3, 4), tagMark({"B"}, 5, 6)})}),
            {"R1.mov"});
    // The plain tags and the must-contain tags are two ways in: (A) is taken by its plain tag
    // though it lacks B and C, (B, C) has both required tags, and (B) alone has neither A nor C.
    const std::vector<tagStruct> search{{"A", false, false}, {"B", true, false}, {"C", true, false}};
    const MixedExport clips = planMixedExport({{a}, {}, search, MixedMode::tagClips, dest(), 1, 2});
    ASSERT_EQ(clips.record.athletes.size(), 2u);
    EXPECT_EQ(clips.record.athletes[0].customData[0].tags, (std::vector<std::string>{"A"}));
    EXPECT_EQ(clips.record.athletes[1].customData[0].tags, (std::vector<std::string>{"B", "C"}));
    // Numbered one apart, both cut from the same video, timed from zero, the run named by the place.
    EXPECT_EQ(clips.record.athletes[0].videoname, (std::vector<std::string>{"R1_1.mov"}));
    EXPECT_EQ(clips.record.athletes[1].videoname, (std::vector<std::string>{"R1_2.mov"}));
    EXPECT_EQ(clips.record.athletes[1].hand, "K1W.Tacen");
    // The clip starts at the moment itself, so the mark from 3 to 4 in the source becomes 0 to 1
    // in the record.
    const auto& times = clips.record.athletes[1].customData[0].cmTimes;
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(times[0].seconds(), 0);
    EXPECT_DOUBLE_EQ(times[1].seconds(), 1);
    EXPECT_EQ(clips.record.info.techniquetype, "extractedTags");
    ASSERT_EQ(clips.plan.clipCount(), 2u);
    // The clips stand at the end of the plan. Unlike the record, a clip step keeps the source's
    // times, 3 to 4, because they say where to cut.
    EXPECT_EQ(clips.plan.steps.back().kind, ExportStep::Kind::clip);
    EXPECT_DOUBLE_EQ(clips.plan.steps.back().start.seconds(), 3);
    EXPECT_DOUBLE_EQ(clips.plan.steps.back().end.seconds(), 4);

    // A must-exclude tag drops a moment that carries any of them.
    const MixedExport excl =
        planMixedExport({{a}, {}, {{"C", false, true}}, MixedMode::tagClips, dest(), 1, 2});
    // With only an excluded tag in the search, whatever lacks it is taken: (B, C) falls out, (A)
    // and (B) stay.
    ASSERT_EQ(excl.record.athletes.size(), 2u);
    EXPECT_EQ(excl.record.athletes[1].customData[0].tags, (std::vector<std::string>{"B"}));

    // Every moment in the all-tags mode, the search not applied.
    EXPECT_EQ(planMixedExport({{a}, {}, search, MixedMode::allTagClips, dest(), 1, 2}).plan.clipCount(), 3u);
}

TEST_F(SessionExportTest, TagsWithWholeVideosKeepTheSourceNameAndTimes) {
    // The mark's last number is its video's index in the run's list, so 1 means R1.mov and R0.mov
    // carries no mark.
    const fs::path a = put(
        "A/a.gkx",
        session("Tacen", "Training", "K1W", {run("Ana", {"R0.mov", "R1.mov"}, {tagMark({"A"}, 3, 5, 1)})}),
        {"R0.mov", "R1.mov"});
    const MixedExport m = planMixedExport(
        {{a}, {}, {{"A", false, false}, {"X", false, true}}, MixedMode::tagsWithWholeVideos, dest(), 1, 2});
    ASSERT_EQ(m.record.athletes.size(), 1u);
    const athletedata031& r = m.record.athletes[0];
    // The run's list shrinks to the one video the mark uses, so the mark's index must change from
    // 1 to 0 or it would point past the end.
    EXPECT_EQ(r.videoname, (std::vector<std::string>{"R1.mov"}));
    EXPECT_EQ(r.customData[0].videoInt, 0);
    // The video is copied whole, so the times stay 3 and 5; only cut clips are timed from zero.
    EXPECT_DOUBLE_EQ(r.customData[0].cmTimes[0].seconds(), 3);
    EXPECT_DOUBLE_EQ(r.customData[0].cmTimes[1].seconds(), 5);
    EXPECT_EQ(m.record.info.techniquetype, "Tags");
    // The description records the tags of the search, the excluded X included, not just those
    // found on the moments.
    EXPECT_EQ(m.record.info.tags, (std::vector<std::string>{"A", "X"}));
    EXPECT_EQ(targetsOf(m.plan, ExportStep::Kind::copy), (std::vector<fs::path>{dest() / "R1.mov"}));
    EXPECT_EQ(m.plan.clipCount(), 0u);
}

TEST_F(SessionExportTest, MomentsWithoutASourceOrTimesAreSkippedAndNamed) {
    athletedata031 r = run("Ana", {"R1.mov"});
    r.fixcameras = {"Ana_Fix_1.MOV"};
    // A moment on fixed camera 0, with video index -1. It has times of its own for that camera, 10
    // to 14.5, beside the first pair, 1 to 2.
    customData020 fix{-1, {"A"}, {seconds(1), seconds(2)}, "", 0, {seconds(10), seconds(14.5)}};
    r.customData = {
        tagMark({"A"}, 1, 2, 3),                                                              // no video 3
        customData020{-1, {"A"}, {seconds(1), seconds(2)}, "", 4, {seconds(1), seconds(2)}},  // no camera 4
        customData020{0, {"A"}, {seconds(1)}, "", -1, {}},                                    // one time
        fix};
    const fs::path a = put("A/a.gkx", session("Tacen", "Training", "K1W", {r}), {"R1.mov", "Ana_Fix_1.MOV"});
    const MixedExport m =
        planMixedExport({{a}, {}, {{"A", false, false}}, MixedMode::tagClips, dest(), 1, 2});
    // One problem for each of the first three moments; none of them stops the fourth.
    EXPECT_EQ(m.plan.problems.size(), 3u);
    ASSERT_EQ(m.record.athletes.size(), 1u);
    // The fixed-camera moment: cut from the camera's video and its times, named after it, its
    // length from those times; the camera list kept.
    const athletedata031& mixed = m.record.athletes[0];
    EXPECT_EQ(mixed.videoname, (std::vector<std::string>{"Ana_Fix_1_1.MOV"}));
    EXPECT_EQ(mixed.fixcameras, (std::vector<std::string>{"Ana_Fix_1.MOV"}));
    // 14.5 less 10 gives 4.5. The first pair would have given 1, so the length shows which times
    // were used.
    EXPECT_DOUBLE_EQ(mixed.customData[0].cmTimes[1].seconds(), 4.5);
    EXPECT_EQ(m.plan.steps.back().source, a.parent_path() / "Ana_Fix_1.MOV");
    EXPECT_DOUBLE_EQ(m.plan.steps.back().start.seconds(), 10);
}

// Shares the helpers above; the separate name groups the tests that carry plans out.
class ExportRunTest : public SessionExportTest {};

TEST_F(ExportRunTest, EveryMixedModeWritesTheVideosItsFileNames) {
    if (!ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is not installed";
    fs::create_directories(dir() / "Sessions/A");
    VideoSpec v;
    v.name = "R1.mov";
    v.seconds = 2;
    // A real video is needed because two of the modes cut clips from it; the text that put writes
    // would do only for copying.
    ASSERT_FALSE(makeVideo(dir() / "Sessions/A", v).empty());
    const fs::path a = put(
        "A/a.gkx", session("Tacen", "Training", "K1W",
                           {run("Ana", {"R1.mov"}, {tagMark({"A"}, 0.5, 1.0), tagMark({"B"}, 1.0, 1.5)})}));
    struct Case {
        MixedMode mode;
        const char* technique;
        std::vector<std::string> files;
    } cases[] = {
        {MixedMode::wholeRuns, "Slalom", {"R1.mov", "mixedDataFile.gkx"}},
        {MixedMode::tagsWithWholeVideos, "Tags", {"R1.mov", "mixedDataFile.gkx"}},
        {MixedMode::tagClips, "extractedTags", {"R1_1.mov", "mixedDataFile.gkx"}},
        {MixedMode::allTagClips, "extractedTags", {"R1_1.mov", "R1_2.mov", "mixedDataFile.gkx"}},
    };
    for (const Case& c : cases) {
        // Each mode gets a folder of its own, so that the listing below holds nothing from the
        // mode before.
        const fs::path out = dir() / ("out" + std::to_string(static_cast<int>(c.mode)));
        const MixedExport m = planMixedExport({{a}, {}, {{"A", false, false}}, c.mode, out, 1, 2});
        const ExportReport r = runExport(m.plan, false);
        EXPECT_TRUE(r.complete()) << r.text().toStdString();
        std::vector<std::string> files;
        for (const auto& e : fs::directory_iterator(out)) files.push_back(e.path().filename().string());
        // A directory is listed in no fixed order. Sorted by bytes, the capital R comes before the
        // small m, which is the order used in the table.
        std::sort(files.begin(), files.end());
        // The search for A gives one clip, while the all-tags mode ignores it and also cuts the
        // moment tagged B.
        EXPECT_EQ(files, c.files) << static_cast<int>(c.mode);
        const splittakerdata031 mixed = readSession(out / "mixedDataFile.gkx");
        EXPECT_EQ(mixed.info.techniquetype, c.technique);
        // The other direction: a video named in the record must exist in the export, or the run
        // could not be played.
        for (const athletedata031& r2 : mixed.athletes)
            for (const std::string& name : r2.videoname) EXPECT_TRUE(fs::exists(out / name)) << name;
    }
}

TEST_F(ExportRunTest, ASecondExportAsksAndKeepOrReplaceDecides) {
    const fs::path a =
        put("2024/Race/a.gkx", session("Tacen", "Race", "K1W", {run("Ana", {"R1.mov"})}), {"R1.mov"});
    // The same plan is used for all three runs. What already exists is looked up when asked or
    // run, not stored in the plan, so its answer changes from 0 to 2 below.
    const ExportPlan plan = planCopyExport({a}, {}, dest());
    EXPECT_TRUE(existingTargets(plan).empty());
    // The second argument says whether files already in the destination are replaced; false keeps
    // them and lists them in the report.
    const ExportReport first = runExport(plan, false);
    EXPECT_EQ(first.copied, 2u);
    EXPECT_TRUE(first.complete()) << first.text().toStdString();
    const fs::path copied = mirroredFolder(dest(), a) / "R1.mov";
    EXPECT_EQ(readFile(copied), readFile(a.parent_path() / "R1.mov"));

    writeFile(copied, "the coach's own edit");
    // Both R1.mov and a.gkx count, also the unedited one: a target exists by its path, whatever it
    // contains.
    EXPECT_EQ(existingTargets(plan).size(), 2u);
    const ExportReport kept = runExport(plan, false);
    EXPECT_EQ(kept.copied, 0u);
    EXPECT_EQ(kept.kept.size(), 2u);
    EXPECT_EQ(readFile(copied), "the coach's own edit");
    EXPECT_NE(kept.text().indexOf("Kept as they were"), -1);

    // With true, both files are written again and the edit is gone.
    const ExportReport replaced = runExport(plan, true);
    EXPECT_EQ(replaced.copied, 2u);
    EXPECT_EQ(readFile(copied), readFile(a.parent_path() / "R1.mov"));
    // No temporary is left beside the targets.
    for (const auto& e : fs::directory_iterator(copied.parent_path()))
        EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
}

TEST_F(ExportRunTest, FileNamesThatAreNotUtf8AreCopiedByteForByte) {
    // A folder named in Latin-1 ("Tac\xe9n") and a video with a space and an accent.
    const fs::path folder = dir() / "Sessions" / "2024" / std::string("Tac\xe9n");
    // The byte \xe9 alone is not valid UTF-8, so a path passed through a QString on its way would
    // come out with that byte replaced and no longer name this folder.
    const fs::path a =
        writeSession(folder / "a.gkx", session("Tacen", "Race", "K1W", {run("Ana", {"R 1 \xc3\xa9.mov"})}));
    writeFile(folder / "R 1 \xc3\xa9.mov", "video");
    const ExportReport r = runExport(planCopyExport({a}, {}, dest()), false);
    EXPECT_TRUE(r.complete()) << r.text().toStdString();
    const fs::path mirrored = mirroredFolder(dest(), a);
    // Compared as bytes, so a replaced or re-encoded letter would show.
    EXPECT_EQ(mirrored.filename().string(), std::string("Tac\xe9n"));
    EXPECT_EQ(readFile(mirrored / "R 1 \xc3\xa9.mov"), "video");
    EXPECT_EQ(readFile(mirrored / "a.gkx"), readFile(a));
}

TEST_F(ExportRunTest, ADestinationAboveTheSessionsChangesNoSource) {
    // The mirrored folder of dir()/Sessions/... below dir()'s fourth component can be the
    // session's own folder: the export must not write the searched runs over it.
    const fs::path a = put("2024/Race/a.gkx",
                           session("Tacen", "Race", "K1W", {run("Ana", {"R1.mov"}), run("Bo")}), {"R1.mov"});
    // The first part is "/" and the next three are the folders that mirroring drops. With the test
    // folder at /tmp/t, the destination becomes /tmp/t/Sessions, and 2024/Race below it is the
    // session's own folder.
    std::vector<fs::path> parts(a.begin(), a.end());
    fs::path above = "/";
    for (std::size_t i = 1; i < 4; ++i) above /= parts[i];
    // The test means something only if the two folders really coincide, so this is made sure of
    // first.
    ASSERT_EQ(mirroredFolder(above, a), a.parent_path());
    const std::string before = readFile(a);
    for (const QStringList& search : {QStringList{}, QStringList{"Bo"}}) {
        // An empty search plans a copy of the file onto itself, and the search for Bo a shortened
        // file over the full one; both have to be refused.
        const ExportPlan plan = planCopyExport({a}, search, above);
        EXPECT_TRUE(existingTargets(plan).empty());  // never asked about: never written
        // Run with replacing allowed, because even that answer must not reach a file the export
        // reads.
        const ExportReport report = runExport(plan, true);
        EXPECT_EQ(report.copied + report.written, 0u);
        EXPECT_FALSE(report.failures.empty());
        EXPECT_NE(report.failures.front().indexOf("one of the files the export reads"), -1);
        EXPECT_EQ(readFile(a), before);
    }
}

TEST_F(ExportRunTest, FailuresAreReportedAndTheRestGoesOn) {
    const fs::path a =
        put("2024/Race/a.gkx", session("Tacen", "Race", "K1W", {run("Ana", {"R1.mov", "missing.mov"})}),
            {"R1.mov"});
    // A file where the destination's folder would have to be.
    const fs::path block = mirroredFolder(dest(), a).parent_path();
    // The blocking file must lie below the destination; in the destination's own place it would
    // test something else.
    ASSERT_NE(block, dest());
    writeFile(block, "in the way");
    const ExportPlan blocked = planCopyExport({a}, {}, dest());
    const ExportReport r = runExport(blocked, false);
    EXPECT_EQ(r.copied, 0u);
    // R1.mov, missing.mov and a.gkx each fail by the same folder, and each is reported rather than
    // the run ending at the first.
    EXPECT_EQ(r.failures.size(), 3u);
    EXPECT_NE(r.failures[0].indexOf("the folder could not be made"), -1);
    EXPECT_EQ(r.title(), "Export finished with files left out");

    fs::remove(block);
    // The plan is unchanged and holds no trace of the failed run, so it works as soon as the way
    // is free.
    const ExportReport partly = runExport(blocked, false);
    EXPECT_EQ(partly.copied, 2u);  // the file and R1.mov
    // The absent video was planned like the others and fails only when it is to be copied.
    ASSERT_EQ(partly.failures.size(), 1u);
    EXPECT_NE(partly.failures[0].indexOf("missing.mov"), -1);
}

TEST_F(ExportRunTest, AReadOnlyDestinationIsReported) {
    const fs::path a = put("2024/a.gkx", session("Tacen", "Race", "K1W", {run("Ana")}));
    fs::create_directories(dest());
    // Without the right to write (or, for root, a file system mounted read-only).
    ::chmod(dest().c_str(), 0555);
    bool mounted = false;
    // Permission bits do not hold back root, so a folder still writable here calls for the other
    // method; its mode is put back before the mount.
    if (::access(dest().c_str(), W_OK) == 0) {
        ::chmod(dest().c_str(), 0755);
        mounted = ::mount("tmpfs", dest().c_str(), "tmpfs", MS_RDONLY, "size=64k") == 0;
        if (!mounted) GTEST_SKIP() << "this user writes into read-only folders and cannot mount one";
    }
    const ExportReport r = runExport(planFilesOnlyExport({a}, {}, dest(), "Sessions"), false);
    // Undone before the checks, because a failing ASSERT leaves the test at once and would leave
    // the folder mounted and read-only for the clean-up.
    if (mounted) ::umount(dest().c_str());
    ::chmod(dest().c_str(), 0755);
    EXPECT_EQ(r.copied, 0u);
    ASSERT_EQ(r.failures.size(), 1u);
    // The first text belongs to the missing permission, the second to the read-only mount; which
    // one appears depends on the way taken above.
    EXPECT_TRUE(r.failures[0].contains("Permission denied") ||
                r.failures[0].contains("Read-only file system"))
        << r.failures[0].toStdString();
}

TEST_F(ExportRunTest, AFullDiskLeavesNoPartOfAFile) {
    const fs::path a = put("2024/a.gkx", session("Tacen", "Race", "K1W", {run("Ana", {"big.mov"})}));
    // 256 KiB cannot fit into the 64 KiB file system mounted below, while the small session file
    // can.
    writeFile(a.parent_path() / "big.mov", std::string(256 * 1024, 'x'));
    fs::create_directories(dest());
    if (::mount("tmpfs", dest().c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a small file system is not allowed here";
    // The files-only export takes just a.gkx, which fits; the copy export after it also tries
    // big.mov and meets the full disk.
    const ExportReport r = runExport(planFilesOnlyExport({a}, {}, dest(), "Sessions"), false);
    const ExportReport v = runExport(planCopyExport({a}, {}, dest()), false);
    // The names are gathered while the file system is mounted, since its content disappears with
    // the unmount.
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(dest()))
        if (e.is_regular_file()) left.push_back(e.path().filename().string());
    ::umount(dest().c_str());
    EXPECT_EQ(r.copied, 1u);
    // Only the video fails; the session file of the same export is not counted among the failures.
    ASSERT_EQ(v.failures.size(), 1u);
    EXPECT_NE(v.failures[0].indexOf("the disk is full"), -1) << v.failures[0].toStdString();
    EXPECT_EQ(std::count(left.begin(), left.end(), "big.mov"), 0);
    // A leading dot marks the temporary under which a file is written, so none may be left after
    // the failure.
    for (const std::string& name : left) EXPECT_NE(name.front(), '.') << name;
}

}  // namespace
}  // namespace gt::test
