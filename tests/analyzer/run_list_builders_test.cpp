// Run lists of many files: the search, the runs taken from a file, the percentages the tables
// colour by, and the selection after the list changed.
#include <gtest/gtest.h>

#include <algorithm>

#include "analyzer/sessions/run_list_builders.h"
#include "analyzer/sessions/session_open.h"
#include "formats/analysis/analysis.h"
#include "records/analysis/older_layouts_fixture.h"
#include "records/analysis/run_analysis.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace gt::analyzer {
namespace {

using test::makeAnalysis;
using test::makeRun;

// Builds a run from section times alone, with their sum as its total time. Without penalties it
// gets a zero for each time, so the two lists have the same length; a caller passing its own
// penalties must match the lengths itself.
analyzerdata runWith(std::vector<double> times, std::vector<std::int64_t> pens = {}) {
    analyzerdata a{};
    a.sectioninfo.totaltime = 0;
    for (double t : times) a.sectioninfo.totaltime += t;
    // Has to come before times is moved from below, since the number of zeros is taken from its
    // size.
    if (pens.empty()) pens.assign(times.size(), 0);
    a.sectioninfo.times = std::move(times);
    a.sectioninfo.pens = std::move(pens);
    return a;
}

// The two lists are alternatives: a run is taken if its name or its position is listed, and both
// lists empty means no search at all. An empty list beside a filled one matches nothing by itself,
// so no names with position 3 refuses this run at position 2.
TEST(RunSearch, NamesExactlyOrPositions) {
    auto run = makeRun("Anna", "H1", "K1", {10});
    run.pos = 2;
    struct Case {
        std::vector<std::string> names;
        std::vector<std::int64_t> positions;
        bool taken;
    };
    // The third case fails on both counts: "anna" differs from "Anna" in case, and 3 is not the
    // run's position. The fourth is taken by its position 2 although the name is wrong.
    const std::vector<Case> cases{
        {{}, {}, true},       {{"Anna"}, {}, true}, {{"anna"}, {3}, false},
        {{"Bob"}, {2}, true}, {{}, {3}, false},     {{"Bob"}, {}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(takesRun(run, c.names, c.positions), c.taken) << c.names.size();
    // The search goes by the list of names, so a run whose list is empty is not found by name.
    run.names.clear();
    EXPECT_FALSE(takesRun(run, {"Anna"}, {}));
}

// In a race the run gains one more entry holding its total, in the times and in the penalties
// alike, so the two lists stay equally long. A training run keeps its times as they are.
TEST(MixedRuns, RaceAppendsTotalTrainingDoesNot) {
    auto race = makeAnalysis("Race", 5,
                             {makeRun("A", "H1", "K1", {1, 2, 3, 4, 5}, 2), makeRun("B", "H1", "K1", {5})});
    race.athletes[0].sectioninfo.pens = {0, 0, 2, 0, 0};
    race.athletes[1].sectioninfo.pens = {0};
    // B has one time in a race of five sections. The total follows the times the run has, without
    // padding to five, so {5} becomes {5, 5}.
    const auto runs = mixedSessionRuns(race, "/s/splits.gkx", {"B"}, {}, 42);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].athleteInt, 1);  // its index among every athlete of the file
    EXPECT_EQ(runs[0].sectioninfo.times, (std::vector<double>{5, 5}));
    EXPECT_EQ(runs[0].sbm.info.date, 42);
    // Empty searches take both runs. A's five times become six, and its penalties end with an
    // added 2.
    const auto all = mixedSessionRuns(race, "/s/splits.gkx", {}, {}, 0);
    EXPECT_EQ(all[0].sectioninfo.times.size(), 6u);
    EXPECT_EQ(all[0].sectioninfo.pens, (std::vector<std::int64_t>{0, 0, 2, 0, 0, 2}));

    const auto training = makeAnalysis("Training", 1, {makeRun("A", "1", "K1", {7})});
    EXPECT_EQ(mixedSessionRuns(training, "/s/t.gkx", {}, {}, 0)[0].sectioninfo.times,
              (std::vector<double>{7}));
}

class MixedReadTest : public test::TempDirTest {};

// Four paths are read, one of them broken and one given twice, which leaves three runs in the
// order of the paths. One bad file must cost neither the files after it nor their order.
TEST_F(MixedReadTest, SkipsUnreadableFilesAndKeepsOrder) {
    test::writeFile(file("one/splits.gkx"),
                    *encodeDocument(makeAnalysis("Race", 1, {makeRun("A", "H1", "K1", {10})})));
    test::writeFile(file("two/splits.gkx"), "broken");
    auto mixed = makeAnalysis("Mixed session", 1, {makeRun("C", "H1", "K1", {12})});
    test::writeFile(file("three/splits.gkx"), *encodeDocument(mixed));
    // Must exist before the read starts, or the line about the broken file would not be caught.
    test::LogCapture logs;
    const auto build = readMixedSession(
        {file("one/splits.gkx"), file("two/splits.gkx"), file("three/splits.gkx"), file("one/splits.gkx")},
        {}, {}, 0);
    ASSERT_EQ(build.runs.size(), 3u);
    EXPECT_EQ(build.runs[0].name, "A");
    EXPECT_EQ(build.runs[1].name, "C");
    EXPECT_EQ(build.runs[2].name, "A");  // a file given twice gives its runs twice
    EXPECT_TRUE(build.mixedSession);
    const auto lines = logs.lines();
    // rfind with start position 0 can match at the front of the line and nowhere else, so this
    // counts the lines that begin with the words.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("Import error ", 0) == 0; }),
              1);
    // Reading can rewrite a file of an older layout; a file that cannot be read has to keep its
    // bytes.
    EXPECT_EQ(test::readFile(file("two/splits.gkx")), "broken");
    // A mixed file whose runs are all filtered out does not make the session mixed.
    EXPECT_FALSE(readMixedSession({file("three/splits.gkx")}, {"Nobody"}, {}, 0).mixedSession);
}

// The side-by-side read makes the list the one-thread read makes: runs in the order of the
// files and of their athletes, each pointing back at its file and athlete, the search applied
// per file, broken files skipped with their line, and no samples carried into a mixed run.
TEST_F(MixedReadTest, SideBySideMakesTheListOfOneThread) {
    std::vector<std::filesystem::path> files;
    // Twelve files with file 4 broken. The position in the list decides how many runs a file has,
    // so the expected count can be worked out again below from the index alone.
    for (int f = 0; f < 12; ++f) {
        const std::string name = "s" + std::to_string(f) + "/splits.gkx";
        files.push_back(file(name));
        if (f == 4) {
            test::writeFile(files.back(), "broken");
            continue;
        }
        std::vector<athletedata031> runs;
        // Three to five runs per file, so a run put under the wrong file would shift the ones
        // after it.
        for (int r = 0; r < 3 + f % 3; ++r) {
            runs.push_back(makeRun("A" + std::to_string(r), "H1", "K1", {10.0 + f, 20.0 + r}));
            // Positions count from 1: position 3 belongs to A2, which the search for A0 or
            // position 3 relies on.
            runs.back().pos = r + 1;
            runs.back().videoname = {"v" + std::to_string(r) + ".mov"};
            // Stored so that there is something to drop: the mixed runs are checked below to have
            // an empty bm.
            runs.back().bm.resize(50);
            runs.back().hr.resize(5);
        }
        // Odd files are races, whose runs gain a total, and even ones are mixed sessions, so both
        // kinds pass through both reads.
        test::writeFile(files.back(),
                        *encodeDocument(makeAnalysis(f % 2 ? "Race" : "Mixed session", 2, runs)));
    }
    files.push_back(files[1]);  // a file given twice gives its runs twice

    struct Search {
        std::vector<std::string> athletes;
        std::vector<std::int64_t> positions;
    };
    // No search gives 48 runs. A0 or position 3 gives two from each of the twelve readable
    // entries, the repeated file included, so 24. Nobody gives none, which also covers an empty
    // list.
    for (const Search& search : {Search{}, Search{{"A0"}, {3}}, Search{{"Nobody"}, {}}}) {
        test::LogCapture oneLogs;
        const MixedBuild one = readMixedSession(files, search.athletes, search.positions, 0, false);
        const auto oneLines = oneLogs.lines();
        test::LogCapture sharedLogs;
        const MixedBuild shared = readMixedSession(files, search.athletes, search.positions, 0, true);
        // The lines must match in order as well as in number, so threads finishing in a different
        // order must not show in the log.
        EXPECT_EQ(sharedLogs.lines(), oneLines);
        EXPECT_EQ(std::count_if(oneLines.begin(), oneLines.end(),
                                [](const std::string& l) { return l.rfind("Import error ", 0) == 0; }),
                  1);
        ASSERT_EQ(shared.runs.size(), one.runs.size());
        EXPECT_EQ(shared.mixedSession, one.mixedSession);
        EXPECT_EQ(shared.lastFolder, one.lastFolder);
        // The count is worked out from how the files were written, not from either read, so a
        // mistake common to both reads would still show.
        std::size_t expected = 0;
        for (int f = 0; f < 13; ++f) {
            // Entry 12 is file 1 given again, so it has the runs of file 1.
            const int k = f == 12 ? 1 : f;
            if (k == 4) continue;
            for (int r = 0; r < 3 + k % 3; ++r)
                if (search.athletes.empty() || "A" + std::to_string(r) == search.athletes[0] || r + 1 == 3)
                    ++expected;
        }
        // The loop above counts position 3 for any search with a name in it, but this search lists
        // no position, so its count of 12 is put back to 0.
        if (search.athletes == std::vector<std::string>{"Nobody"}) expected = 0;
        EXPECT_EQ(one.runs.size(), expected);
        // The build takes each record's runs over: the very runs that copying them out gives.
        std::vector<analyzerdata> copied;
        // Each file is read afresh and its runs copied out one file at a time, in list order. The
        // broken file yields no record and adds nothing, as in the build.
        for (const auto& f : files)
            if (auto record = readAnalysisFile(f))
                for (auto& run : mixedSessionRuns(*record, f, search.athletes, search.positions, 0))
                    copied.push_back(std::move(run));
        ASSERT_EQ(copied.size(), one.runs.size());
        for (std::size_t i = 0; i < one.runs.size(); ++i) {
            const analyzerdata& a = one.runs[i];
            const analyzerdata& b = shared.runs[i];
            EXPECT_TRUE(sameRecord(a, copied[i])) << i;
            EXPECT_TRUE(sameRecord(b, copied[i])) << i;
            EXPECT_EQ(b.name, a.name) << i;
            EXPECT_EQ(b.fileURL, a.fileURL) << i;
            EXPECT_EQ(b.athleteInt, a.athleteInt) << i;
            EXPECT_EQ(b.videoname, a.videoname) << i;
            EXPECT_EQ(b.sectioninfo.times, a.sectioninfo.times) << i;
            EXPECT_TRUE(b.bm.empty() && b.heart.empty() && a.bm.empty()) << i;
        }
    }
}

// A new list built whole by the load job: its accumulated times, percentages and maxima are
// those computeDerivedFields and largestPercentages give for the list afterwards, though each
// file's part was computed apart. The files differ where the references do: a longer run than
// the twelve slots, untimed sections, penalties, a broken file, a file given twice.
TEST_F(MixedReadTest, AWholeListGetsThePercentagesOfTheListItMakes) {
    // Eleven files, of which file 3 is broken, and file 2 is given again at the end.
    std::vector<std::filesystem::path> files;
    for (int f = 0; f < 11; ++f) {
        files.push_back(file("w" + std::to_string(f) + "/splits.gkx"));
        if (f == 3) {
            test::writeFile(files.back(), "broken");
            continue;
        }
        std::vector<athletedata031> runs;
        for (int r = 0; r < 1 + f % 4; ++r) {
            std::vector<double> times;
            // File 7 has 14 sections, the others three to five, so the runs compared with each
            // other differ in length.
            const int sections = f == 7 ? 14 : 3 + (f + r) % 3;
            // A section where k + r leaves 4 when divided by 5 is untimed and stored as 0: the
            // fifth section of the first run, the fourth of the second. The other times lie
            // between 9.00 and 11.22.
            for (int k = 0; k < sections; ++k)
                times.push_back((k + r) % 5 == 4 ? 0 : 9.0 + 0.37 * ((f * 5 + r * 3 + k) % 7));
            runs.push_back(makeRun("A" + std::to_string(r), "H1", "K1", times, (f + r) % 3 == 0 ? 2 : 0));
            // Sized to the times first, so that the single penalty set next falls inside the list.
            // Odd files get 50 there, even ones 0.
            runs.back().sectioninfo.pens.assign(times.size(), 0);
            runs.back().sectioninfo.pens[r % times.size()] = 50 * (f % 2);
        }
        test::writeFile(files.back(), *encodeDocument(makeAnalysis(f % 2 ? "Race" : "Training", 3, runs)));
    }
    files.push_back(files[2]);

    for (const bool sideBySide : {false, true}) {
        // Both section counts are tried with both ways of reading, since the whole build has to
        // agree with the later computation in all four combinations.
        for (const std::size_t sections : {std::size_t{0}, std::size_t{3}}) {
            MixedBuild plain = readMixedSession(files, {}, {}, 0, sideBySide);
            EXPECT_FALSE(plain.maxima);
            // Fills the derived fields of plain.runs in place. It has to run before
            // largestPercentages, which reads them, and before the runs are compared below.
            computeDerivedFields(plain.runs, sections, true);
            const Maxima expected = largestPercentages(plain.runs, true);
            // Passing a section count is what asks for the maxima. A count of 0 is still a count
            // given: the maxima must be there for it too, while the call above without one leaves
            // them unset.
            const MixedBuild whole = readMixedSession(files, {}, {}, 0, sideBySide, sections);
            ASSERT_TRUE(whole.maxima);
            EXPECT_EQ(whole.maxima->maxredper, expected.maxredper) << sideBySide << sections;
            EXPECT_EQ(whole.maxima->maxredmicroper, expected.maxredmicroper);
            ASSERT_EQ(whole.runs.size(), plain.runs.size());
            for (std::size_t i = 0; i < plain.runs.size(); ++i)
                EXPECT_TRUE(sameRecord(whole.runs[i], plain.runs[i]))
                    << i << " " << sideBySide << " " << sections;
        }
    }
    // With the broken file alone there are no runs to compare, yet the maxima are present at their
    // full length of 13, all zero.
    EXPECT_EQ(readMixedSession({files[3]}, {}, {}, 0, true, 0).maxima->maxredper,
              std::vector<double>(13, 0.0));
}

// An older file on a stick that cannot be written opens from memory; every way of opening it
// says so, so the screen can tell the coach once.
TEST_F(MixedReadTest, AnOlderFileThatCannotBeRewrittenIsReadAndNamedByEveryBuilder) {
    // A name at the length limit leaves no room for the rewrite's temporary name.
    const std::filesystem::path stuck = file(std::string(246, 'x') + ".gkx");
    // Kept to compare at the end: after every way of opening it, the file must hold exactly these
    // bytes.
    const std::string oldBytes = test::encoded(test::full<splittakerdata025>());
    test::writeFile(stuck, oldBytes);
    const std::filesystem::path current = file("current.gkx");
    test::writeFile(current, *encodeDocument(makeAnalysis("Race", 1, {makeRun("A", "H1", "K1", {10})})));
    test::LogCapture logs;

    // A failed rewrite must not fail the opening: the record is there, and the note says the file
    // kept its older layout.
    const OpenedSession opened = openSessionFile(stuck);
    ASSERT_TRUE(opened.record) << opened.error;
    EXPECT_TRUE(opened.upgradeNote.keptOlderLayout());
    EXPECT_FALSE(openSessionFile(current).upgradeNote.upgraded);

    for (const bool sideBySide : {false, true}) {
        std::vector<std::filesystem::path> files{current, stuck};
        // The shared read gets a list of minFilesSideBySide entries, filled up with the current
        // file. That file adds no note, so one entry is expected however long the list is.
        files.resize(sideBySide ? minFilesSideBySide : 2, current);
        const MixedBuild mixed = readMixedSession(files, {}, {}, 0, sideBySide);
        ASSERT_EQ(mixed.upgraded.size(), 1u) << sideBySide;
        EXPECT_EQ(mixed.upgraded[0].first, stuck);
        EXPECT_TRUE(mixed.upgraded[0].second.keptOlderLayout());
    }
    // No tags are asked for, which selects no moments, and still the older file is named: the note
    // comes from reading the file, not from a row it gave.
    const TaggedBuild tagged = readTaggedSession({current, stuck}, {}, {}, 0);
    ASSERT_EQ(tagged.upgraded.size(), 1u);
    EXPECT_EQ(tagged.upgraded[0].first, stuck);
    EXPECT_EQ(test::readFile(stuck), oldBytes);  // never half rewritten
}

// Percentages are measured against the best time of each section, and an untimed section, stored
// as 0, is never that best. In the first section 12 against 10 gives 20; in the second the best is
// 11, not 0.
TEST(RunListPercentages, MixedExample) {
    std::vector<analyzerdata> runs{runWith({10, 0}), runWith({12, 11})};
    computeDerivedFields(runs, 0, true);
    // The untimed section shows -100, which is 0 against the best 11.
    EXPECT_EQ(runs[0].sectioninfo.pertimes, (std::vector<double>{0, -100}));
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.pertimes[0], 20);
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.pertimes[1], 0);
    // An untimed section adds nothing, so the accumulated time stays at 10.
    EXPECT_EQ(runs[0].sectioninfo.accutimes, (std::vector<double>{10, 10}));
    EXPECT_EQ(runs[1].sectioninfo.accutimes, (std::vector<double>{12, 23}));
    const auto m = largestPercentages(runs, true);
    ASSERT_EQ(m.maxredper.size(), 13u);
    EXPECT_DOUBLE_EQ(m.maxredper[0], 20);
    // The larger of -100 and 0: the untimed run does not pull the maximum below zero.
    EXPECT_DOUBLE_EQ(m.maxredper[1], 0);
    EXPECT_EQ(m.maxredper[11], 0);  // a mixed session has no sprint percentages
}

// The best times must be found anew after a run is removed. With the middle run present, the best
// second section is 9 and the first run stands about 11 percent behind it; once that run is gone
// the best is 10 and its percentage is 0.
TEST(RunListPercentages, RebuildAfterDelete) {
    std::vector<analyzerdata> runs{runWith({10, 10}), runWith({11, 9}), runWith({12, 12})};
    computeDerivedFields(runs, 2);
    runs.erase(runs.begin() + 1);
    // Without this second call the runs would keep percentages measured against the deleted one.
    computeDerivedFields(runs, 2);
    EXPECT_EQ(runs[0].sectioninfo.pertimes, (std::vector<double>{0, 0}));
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.pertimes[0], 20);
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.pertimes[1], 20);
    const auto m = largestPercentages(runs, false);
    EXPECT_DOUBLE_EQ(m.maxredper[0], 20);
    EXPECT_DOUBLE_EQ(m.maxredper[1], 20);
    EXPECT_DOUBLE_EQ(m.maxredper[10], 20);  // the total 24 against 20
}

// The maxima hold percentages behind the best micro split at the same index, not times, and runs
// may have different numbers of splits.
TEST(RunListPercentages, MicroMaximaArePercentages) {
    auto a = runWith({10});
    auto b = runWith({10});
    a.microsplits.resize(3);
    b.microsplits.resize(5);
    for (std::size_t k = 0; k < 3; ++k) a.microsplits[k].time = 2;
    for (std::size_t k = 0; k < 5; ++k) b.microsplits[k].time = 3;
    std::vector<analyzerdata> runs{a, b};
    computeDerivedFields(runs, 1);
    const auto m = largestPercentages(runs, false);
    // As long as the longest list of splits. Indexes 3 and 4 exist in the second run alone, which
    // is then its own best.
    ASSERT_EQ(m.maxredmicroper.size(), 5u);
    EXPECT_DOUBLE_EQ(m.maxredmicroper[0], 50);  // 3 s against the best 2 s
    EXPECT_DOUBLE_EQ(m.maxredmicroper[4], 0);   // the second run alone
}

// An index past the end falls back to the last run, 3 of 2 giving 1, and a negative one to the
// first. An empty list has nothing to select and gives -1, so a caller must check for that before
// using the result as an index.
TEST(RunListSelection, EmptyListSelectsNothing) {
    EXPECT_EQ(selectableRun(0, 0), -1);
    EXPECT_EQ(selectableRun(3, 2), 1);
    EXPECT_EQ(selectableRun(-1, 2), 0);
    EXPECT_EQ(selectableRun(1, 3), 1);
}

// The two pairs of marks differ on purpose, 1 and 2 for the video, 7 and 8 for the camera, so a
// test can tell from a value which pair a row took. By default the moment points at the run's
// first video and at no camera.
customData020 moment(std::vector<std::string> tags, std::int64_t videoInt = 0, std::int64_t fixInt = -1) {
    customData020 c{};
    c.videoInt = videoInt;
    c.tags = std::move(tags);
    c.cmTimes = {CMTime{1, 1, CMTime::Valid, 0}, CMTime{2, 1, CMTime::Valid, 0}};
    c.fixInt = fixInt;
    c.fixCMTimes = {CMTime{7, 1, CMTime::Valid, 0}, CMTime{8, 1, CMTime::Valid, 0}};
    return c;
}

// The flags are required, then excluded. With neither set, the tag is enough by itself to take a
// moment.
tagStruct plain(const char* t) {
    return {t, false, false};
}
// A moment needs all the required tags together, unless a plain tag already takes it.
tagStruct required(const char* t) {
    return {t, true, false};
}
// One excluded tag on a moment is enough to drop it, even where a plain tag matches.
tagStruct excluded(const char* t) {
    return {t, false, true};
}

// Tags choose the moments first and the athlete search then narrows the rows. Rows come in the
// order of the athletes and of their moments.
TEST(TaggedRows, TheSharedTagRuleThenTheAthleteSearch) {
    auto ana = makeRun("Ana", "1", "K1", {10, 11});
    ana.videoname = {"a.mov"};
    ana.fixcameras = {"f0.mov", "f1.mov"};
    ana.customData = {moment({"A"}), moment({"B", "C"}), moment({"B"}),
                      moment({"X"}), moment({"a"}),      moment({"X", "Y"})};
    auto bo = makeRun("Bo", "1", "K1", {10, 11});
    bo.videoname = {"b.mov"};
    bo.customData = {moment({"A"}), moment({"Z"})};
    const auto record = makeAnalysis("Training", 2, {ana, bo});
    struct Case {
        std::vector<std::string> athletes;
        std::vector<tagStruct> tags;
        std::vector<std::string> want;  // "<name>:<first tag>"
    };
    // In the first case {A} is taken by its plain tag and {B, C} by having both required ones,
    // while {B} lacks C and "a" is not "A". In the fifth, {X} is taken but {X, Y} is dropped for
    // its Y. No tags at all select nothing, unlike an empty athlete search.
    const std::vector<Case> cases{
        {{}, {plain("A"), required("B"), required("C")}, {"Ana:A", "Ana:B", "Bo:A"}},
        {{}, {excluded("X")}, {"Ana:A", "Ana:B", "Ana:B", "Ana:a", "Bo:A", "Bo:Z"}},
        {{}, {excluded("X"), excluded("Y")}, {"Ana:A", "Ana:B", "Ana:B", "Ana:a", "Bo:A", "Bo:Z"}},
        // Excluded tags alone with an athlete search: as without one, then the athlete.
        {{"Bo"}, {excluded("X"), excluded("Y")}, {"Bo:A", "Bo:Z"}},
        {{"Ana"}, {plain("X"), excluded("Y")}, {"Ana:X"}},
        {{}, {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<QString> lines;
        std::vector<std::string> got;
        // Each row must carry its own moment as the first entry; at() throws if it has none.
        for (const auto& row : taggedRows(record, "/s/splits.gkx", c.athletes, c.tags, 5, lines))
            got.push_back(row.name + ":" + row.customData.at(0).tags.at(0));
        EXPECT_EQ(got, c.want) << c.tags.size();
    }
}

// Of the four moments, the first is on the run's video and the second, with video -1, on camera 1.
// The third names video 3 and the fourth camera 5, neither of which the run has: they give a line
// each instead of a row.
TEST(TaggedRows, TheMomentsOwnVideoAndCamerasAndARaceAddsItsTotal) {
    auto ana = makeRun("Ana", "H1", "K1", {10, 11}, 2);
    ana.videoname = {"a.mov"};
    ana.fixcameras = {"f0.mov", "f1.mov"};
    ana.customData = {moment({"T"}, 0, 1), moment({"T"}, -1, 1), moment({"T"}, 3), moment({"T"}, -1, 5)};
    const auto record = makeAnalysis("Race", 2, {ana});
    std::vector<QString> lines;
    const auto rows = taggedRows(record, "/s/splits.gkx", {}, {plain("T")}, 5, lines);
    ASSERT_EQ(rows.size(), 2u);
    // The run holds the bare name a.mov, which is resolved against the folder of the session file.
    EXPECT_EQ(pathOf(rows[0].videoname.at(0)), std::filesystem::path("/s/a.mov"));
    EXPECT_EQ(rows[0].fixcameras.size(), 2u);  // marked on the run's video, naming a camera: all cameras
    EXPECT_EQ(pathOf(rows[1].videoname.at(0)), std::filesystem::path("/s/f1.mov"));
    EXPECT_EQ(rows[1].customData[0].cmTimes[0].value, 7);  // the camera's own marks
    EXPECT_TRUE(rows[1].fixcameras.empty());
    // The total 10 + 11 is appended as for a race in a mixed session, and the penalties get their
    // last entry too.
    EXPECT_EQ(rows[0].sectioninfo.times, (std::vector<double>{10, 11, 21}));
    EXPECT_EQ(rows[0].sectioninfo.pens.back(), 2);
    // Unlike the runs of a mixed session, these rows do not carry the athlete's index in the file.
    EXPECT_EQ(rows[0].athleteInt, -1);
    EXPECT_EQ(lines.size(), 2u);  // the video and the camera the run does not have

    const auto searched = taggedRows(record, "/s/splits.gkx", {"Ana"}, {plain("T")}, 5, lines);
    ASSERT_EQ(searched.size(), 2u);
    ASSERT_EQ(searched[0].fixcameras.size(), 1u);  // with an athlete search: the named camera only
    EXPECT_EQ(pathOf(searched[0].fixcameras[0]).filename(), "f1.mov");
    // The row of the camera's own moment has no cameras without a search, but one with it.
    EXPECT_EQ(searched[1].fixcameras.size(), 1u);
}

// Rows that stand for videos instead of timed runs: the files found in a folder, one row made by
// hand, and the runs of a session turned into video rows.
TEST(VideoRows, AFolderAndTheSwitchOfASession) {
    QTemporaryDir tmp;
    const std::filesystem::path dir = tmp.path().toStdString();
    // Upper-case .MOV and lower-case .mp4 are taken. The mixed-case d.Mov is not, so the ending is
    // compared with its case, and neither are .mts and .txt.
    for (const char* name : {"b.MOV", "a.mp4", "c.mts", "notes.txt", "._clip.MOV", "d.Mov"})
        test::writeFile(dir / name, "x");
    const auto videos = videosInFolder(dir);
    ASSERT_EQ(videos.size(), 3u);
    // The list is sorted by name, and a dot sorts before the letters.
    EXPECT_EQ(videos[0].filename(), "._clip.MOV");
    EXPECT_EQ(videos[1].filename(), "a.mp4");
    EXPECT_EQ(videos[2].filename(), "b.MOV");
    std::string error;
    // A folder that cannot be listed gives an empty list and fills the error, which tells it from
    // a folder without videos.
    EXPECT_TRUE(videosInFolder(dir / "missing", &error).empty());
    EXPECT_FALSE(error.empty());

    const auto row = videoRow({fileUrl(videos[1])}, "a", "clips", fileUrl(videos[1]), 5);
    EXPECT_EQ(row.event, "-");
    EXPECT_EQ(row.pos, "-");
    EXPECT_EQ(row.names, (std::vector<std::string>{"clips"}));
    // Eleven zeros stand in for the times, so the row has entries though nothing was timed.
    EXPECT_EQ(row.sectioninfo.times, std::vector<double>(11, 0.0));
    EXPECT_DOUBLE_EQ(row.sbm.info.date, 5);

    analyzerdata r1{}, none{}, r2{};
    r1.name = "Ana";
    r1.videoname = {fileUrl("/s/r1.MOV"), fileUrl("/s/r1b.MOV")};
    r1.sectioninfo.times = {10, 11};
    none.name = "Nobody";
    r2.videoname = {fileUrl("/s/r2.MOV")};
    std::vector<QString> lines;
    // A run without a video is left out and adds a line, so the rows do not line up by index with
    // the runs: r2 is run 2 but row 1.
    const auto rows = videoRowsOfRuns({r1, none, r2}, 5, lines);
    ASSERT_EQ(rows.size(), 2u);
    // Named after its first video without the ending, not after the athlete Ana. Both videos stay
    // on the one row.
    EXPECT_EQ(rows[0].name, "r1");
    EXPECT_EQ(rows[0].videoname.size(), 2u);
    EXPECT_TRUE(rows[0].fileURL.text.empty());
    // The run's own times 10 and 11 are not carried over.
    EXPECT_EQ(rows[0].sectioninfo.times, std::vector<double>(11, 0.0));
    EXPECT_EQ(rows[1].names, (std::vector<std::string>{"r2"}));
    EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace gt::analyzer
