/*
 * Opens report files from a temporary folder and checks the state the editor would start from. The
 * file's extension picks the path: race and training archives fill per-run columns and leave the
 * record empty, while other names are decoded as analysis files into the record. Archives come
 * from the builders with known values, whole for the reading tests and damaged at one place for
 * the refusals. A refused file must give an error that says where or why.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "formats/analysis/analysis.h"
#include "log_capture.h"
#include "records/analysis/layouts_013_017.h"
#include "report_editor/report_open.h"
#include "report_fixtures.h"

namespace gt::report {
namespace {

using namespace gt::test;

// Differs from the dates stored in the archives, 700000000 and 710000000, so a date taken from the
// wrong source shows.
constexpr double createdAt = 800000000;

class ReportOpenTest : public TempDirTest {
protected:
    // Goes through a real file, because the name decides how the bytes are read and the folder
    // ends up in the state.
    Expected<OpenedReport, OpenError> open(const std::string& name, const std::string& bytes) {
        writeFile(file(name), bytes);
        return openReportFile(file(name), createdAt);
    }
    // On a failure the check is recorded and an empty state returned, so the caller goes on
    // without reading a result that is not there.
    ReportState openOk(const std::string& name, const std::string& bytes) {
        auto opened = open(name, bytes);
        EXPECT_TRUE(opened) << (opened ? "" : opened.error().reason);
        return opened ? opened->state : ReportState{};
    }
};

// Only the last extension counts and its letter case matters: "a.b.gke" is a training archive,
// "RACE.GKW" is not a race archive. A bare "gkw" has no extension. Whatever is not recognised is
// taken for an analysis file.
TEST(ReportKindTest, TheExactExtensionDecides) {
    struct Case {
        const char* name;
        ReportKind kind;
    } cases[] = {{"race.gkw", ReportKind::Gkw},      {"a.b.gke", ReportKind::Gke},
                 {"loops.gkp", ReportKind::Gkp},     {"RACE.GKW", ReportKind::Analysis},
                 {"race.Gke", ReportKind::Analysis}, {"gkw", ReportKind::Analysis},
                 {"s.gkx", ReportKind::Analysis},    {"s", ReportKind::Analysis}};
    for (const Case& c : cases) EXPECT_EQ(reportKindOf(c.name), c.kind) << c.name;
}

// The generations of race archives: what positions 39 to 41 bring, and what stays as it was.
TEST_F(ReportOpenTest, RaceArchivesOfEachLengthFillTheColumnsAndNoRecord) {
    // Each size ends the root one position later. At 39 the last position is 38, so the session
    // list is absent; 40 adds it, 41 the finishing positions and 42 the comments.
    struct Case {
        std::size_t size;
        bool info;
        std::vector<std::int64_t> realpos;
        bool storedComments;
    } cases[] = {{39, false, {}, false},
                 {40, true, {0, 0, 0}, false},
                 {41, true, {1, 2, 3}, false},
                 {42, true, {1, 2, 3}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        GkwSpec spec;
        spec.rootSize = c.size;
        const ReportState s = openOk("race.gkw", gkwBytes(spec));
        // An archive leaves the record empty and says in isfrom where the columns came from.
        EXPECT_FALSE(s.toexport);
        EXPECT_EQ(s.isfrom, "gkw");
        EXPECT_EQ(s.columns.splits, (std::vector<std::string>{"Ana", "Ben", "Cid"}));
        // Without a session list the column stays empty; with one but no stored positions it gets
        // a 0 for each run.
        EXPECT_EQ(s.columns.realpos, c.realpos);
        // A file without a session list has no date of its own and takes the one passed to the
        // open call.
        EXPECT_EQ(s.datedata, c.info ? 700000000.0 : createdAt);
        EXPECT_EQ(s.comments, c.info ? "Windy\n\nfast water" : "");
        EXPECT_EQ(s.tags, c.info ? std::vector<std::string>{"wet"} : std::vector<std::string>{});
        ASSERT_EQ(s.columns.commentperSection.size(), 3u);
        for (std::size_t r = 0; r < 3; ++r) {
            // Every run has eleven comment slots even when the archive stores none, so code can
            // index them without asking for the archive's age. The ASSERT guards the index in the
            // next check.
            ASSERT_EQ(s.columns.commentperSection[r].size(), 11u);
            EXPECT_EQ(s.columns.commentperSection[r][10],
                      c.storedComments ? "run of " + s.columns.splits[r] : "");
        }
    }
}

TEST_F(ReportOpenTest, EveryRaceColumnHoldsItsRunsInOrder) {
    // Must be created before the file is opened, since the messages checked at the end are written
    // during the open.
    LogCapture console;
    const ReportState s = openOk("race.gkw", gkwBytes({}));
    const ReportColumns& c = s.columns;
    EXPECT_EQ(c.splitTitles, (std::vector<std::string>{"S1", "S2", "S3"}));
    EXPECT_EQ(c.sphase, (std::vector<std::string>{"H1", "H1", "H1"}));
    // A race archive holds no run numbers, so each run gets 0.
    EXPECT_EQ(c.run, (std::vector<std::int64_t>{0, 0, 0}));
    for (std::size_t k = 0; k < 10; ++k)
        for (std::size_t r = 0; r < 3; ++r) {
            // The first index is the split and the second the run, the same nesting as in the
            // archive. Splits 3 to 9 are untimed and read as 0.
            EXPECT_EQ(c.split[k][r], k < 3 ? gkwTime(k, r) : 0.0) << k << " " << r;
            EXPECT_EQ(c.pen[k][r], k == r ? 2 : 0);
            EXPECT_EQ(c.videotimes[k][r], gkwMark(k, r));
        }
    EXPECT_EQ(c.splittot, (std::vector<double>{90, 91, 92}));
    EXPECT_EQ(c.pentot, (std::vector<std::int64_t>{2, 2, 2}));
    EXPECT_EQ(c.realtime, (std::vector<double>{95.5, 96.5, 97.5}));
    EXPECT_EQ(c.realpen, (std::vector<std::int64_t>{0, 2, 4}));
    EXPECT_EQ(c.sprint, (std::vector<double>{4, 5, 6}));
    EXPECT_EQ(c.videoname, (std::vector<std::string>{"vid0.MOV", "vid1.MOV", "vid2.MOV"}));
    // The archive stores bare video names; the addresses come from joining them to the folder of
    // the opened file.
    EXPECT_EQ(c.videourl, (std::vector<std::filesystem::path>{dir() / "vid0.MOV", dir() / "vid1.MOV",
                                                              dir() / "vid2.MOV"}));
    EXPECT_EQ(s.locationplace, "Tacen");
    EXPECT_EQ(s.event, "World Cup");
    EXPECT_EQ(s.gates1, 22);
    EXPECT_EQ(s.cat, "K1M");
    EXPECT_EQ(s.filename, "race.gkw");
    EXPECT_EQ(s.folderpath, dir());
    // Run 0 has times at the indexes 0 to 2 and a 0 at index 3, which gives 3.
    EXPECT_EQ(s.totalsplits, 3);
    EXPECT_TRUE(console.contains("Works"));
    EXPECT_TRUE(console.contains("Totalsplits = 3"));
}

TEST_F(ReportOpenTest, TheSplitCountComesFromTheFirstRunsFirstUntimedSplit) {
    // The count is the index of run 0's first 0. With 31.2, 28.4, 0 it is 2, and the times after
    // the gap do not raise it. A leading 0 gives no splits, ten times without a 0 give 10, and a
    // report without runs gives 0.
    struct Case {
        std::vector<std::string> labels;
        // Left unset for the report without runs, where there is no first run to replace.
        std::optional<std::vector<double>> firstRun;
        std::int64_t splits;
    } cases[] = {
        {{"Ana", "Ben"}, std::vector<double>{31.2, 28.4, 0.0, 5, 5, 5, 5, 5, 5, 5}, 2},
        {{"Ana", "Ben"}, std::vector<double>{0.0, 28.4, 30, 5, 5, 5, 5, 5, 5, 5}, 0},
        {{"Ana", "Ben"}, std::vector<double>(10, 12.5), 10},
        {{}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        LogCapture console;
        GkwSpec spec;
        spec.labels = c.labels;
        spec.firstRunTimes = c.firstRun;
        const ReportState s = openOk("race.gkw", gkwBytes(spec));
        EXPECT_EQ(s.totalsplits, c.splits);
        // The message must carry the same number as the state, also when it is 0.
        EXPECT_TRUE(console.contains("Totalsplits = " + std::to_string(c.splits)));
    }
}

TEST_F(ReportOpenTest, VideoTimesAreTakenInEachAssumedFormAndNothingElse) {
    // The same marks are stored once as objects and once as dictionaries, and both must read as
    // equal times.
    for (bool dictionary : {false, true}) {
        GkwSpec spec;
        spec.dictionaryTimes = dictionary;
        const ReportState s = openOk("race.gkw", gkwBytes(spec));
        for (std::size_t k = 0; k < 10; ++k)
            EXPECT_EQ(s.columns.videotimes[k][1], gkwMark(k, 1)) << dictionary;
    }
    GkwSpec other;
    other.tweak = [](KeyedArchiveBuilder& b, std::vector<Uid>& root) {
        // Position 33 holds the marks of split index 4. An NSValue may wrap other things than a
        // time, so the class alone is not enough: this one holds a rectangle.
        root[33] = b.list({b.object("NSValue", {{"NS.rectval", std::string("{{0, 0}, {1, 1}}")}}),
                           b.mediaTime(gkwMark(0, 0)), b.mediaTime(gkwMark(0, 0))});
    };
    auto refused = open("race.gkw", gkwBytes(other));
    ASSERT_FALSE(refused);
    GkwSpec dictionaryOfOtherKeys;
    dictionaryOfOtherKeys.tweak = [](KeyedArchiveBuilder& b, std::vector<Uid>& root) {
        // A dictionary counts as a time only with the right keys. This one has a "value" but not
        // the rest.
        root[35] = b.list({b.dictionary({{b.text("value"), b.integer(3)}}), b.mediaTime(gkwMark(0, 0)),
                           b.mediaTime(gkwMark(0, 0))});
    };
    refused = open("race.gkw", gkwBytes(dictionaryOfOtherKeys));
    ASSERT_FALSE(refused);
    // The two valid marks after it do not help: the message names the first entry of position 35.
    EXPECT_NE(refused.error().reason.find("position 35 entry 0"), std::string::npos)
        << refused.error().reason;
}

TEST_F(ReportOpenTest, OnlyALocationObjectIsKeptAsTheLocation) {
    GkwSpec located;
    const ReportState a = openOk("race.gkw", gkwBytes(located));
    ASSERT_TRUE(a.locationdata);
    // The object is kept in its archived form with its class name.
    EXPECT_EQ(a.locationdata->className, "CLLocation");
    GkwSpec text;
    // The second session entry is now a text. The file still opens, but without a location, and
    // the place name still comes from the third entry.
    text.locationAtInfo1 = false;
    const ReportState b = openOk("race.gkw", gkwBytes(text));
    EXPECT_FALSE(b.locationdata);
    EXPECT_EQ(b.locationplace, "Tacen");
}

// A file that breaks its layout is refused whole, and the message names the place.
TEST_F(ReportOpenTest, ABrokenArchiveIsRefusedAtTheNamedPosition) {
    using Tweak = std::function<void(KeyedArchiveBuilder&, std::vector<Uid>&)>;
    // The last field is a part of the expected message, so the wording around it may change.
    struct Case {
        const char* what;
        const char* ext;
        std::string bytes;
        const char* place;
    };
    // Takes the damage first and the sizes after it, so a row that only shortens a list passes an
    // empty function, which the builder skips.
    const auto gkw = [](Tweak tweak, std::size_t rootSize = 42, std::size_t infoSize = 9) {
        GkwSpec s;
        s.tweak = std::move(tweak);
        s.rootSize = rootSize;
        s.infoSize = infoSize;
        return gkwBytes(s);
    };
    // The training counterpart, with the number of gate lists as a further size.
    const auto gke = [](Tweak tweak, std::size_t infoSize = 11, std::size_t gateLists = 4) {
        GkeSpec s;
        s.tweak = std::move(tweak);
        s.infoSize = infoSize;
        s.gateLists = gateLists;
        return gkeBytes(s);
    };
    // Positions and entries count from 0, so a root of 38 lacks position 38 and a session list of
    // 8 lacks entry 8. Nested places are chained: the gate lists are entry 3 of position 25, and
    // with three of them the missing one is entry 3 again.
    const Case cases[] = {
        {"a root of 38", "gkw", gkw({}, 38), "position 38: missing"},
        {"a text where a list is wanted", "gkw", gkw([](auto& b, auto& root) { root[25] = b.text("95.5"); }),
         "position 25"},
        {"a per-run list short of a run", "gkw", gkw([](auto& b, auto& root) {
             root[26] = b.integers({0, 2});
         }),
         "position 26: 2 entries for 3 runs"},
        {"an integer list holding a text", "gkw", gkw([](auto& b, auto& root) {
             root[4] = b.texts({"0", "0", "0"});
         }),
         "position 4 entry 0"},
        {"a session list of 8", "gkw", gkw({}, 42, 8), "position 39 entry 8: missing"},
        {"a comment list that is no list of texts", "gkw", gkw([](auto& b, auto& root) {
             root[41] = b.list({b.texts({}), b.integer(4), b.texts({})});
         }),
         "position 41 entry 1"},
        {"a date that is a text", "gkw", gkw([](auto& b, auto& root) {
             root[39] = b.list({b.text("today"), b.text("x"), b.text("p"), b.text("c"), b.text("c"),
                                b.texts({}), b.text("e"), b.integer(1), b.text("k")});
         }),
         "position 39 entry 0"},
        {"a training root of 25", "gke", gke([](auto&, auto& root) { root.resize(25); }),
         "position 25: missing"},
        {"a training session list of 6", "gke", gke({}, 6), "position 25 entry 6: missing"},
        {"three gate lists", "gke", gke({}, 11, 3), "position 25 entry 3 entry 3: missing"},
        {"a run number list short of a run", "gke",
         gke([](auto& b, auto& root) { root[2] = b.integers({1}); }), "position 2: 1 entry for 2 runs"},
    };
    for (const Case& c : cases) {
        // The extension chooses the reader, so each row's bytes must meet the layout they were
        // built for.
        auto opened = open(std::string("broken.") + c.ext, c.bytes);
        // An ASSERT, because the error is read next and exists only for a refused file.
        ASSERT_FALSE(opened) << c.what;
        EXPECT_NE(opened.error().reason.find(c.place), std::string::npos)
            << c.what << ": " << opened.error().reason;
    }
    // Bytes that are no archive, or no bytes at all, have no position to name, so only the refusal
    // is checked.
    EXPECT_FALSE(open("plain.gkw", "not an archive at all"));
    EXPECT_FALSE(open("empty.gke", ""));
}

TEST_F(ReportOpenTest, TrainingArchivesReplaceTheirFieldsAndSetTheCategory) {
    // Seven is the shortest session list accepted. It ends with the integer, before the entries
    // for water, version, folder and technique.
    GkeSpec seven;
    seven.infoSize = 7;
    const ReportState s = openOk("loops.gke", gkeBytes(seven));
    EXPECT_EQ(s.isfrom, "gke");
    // Water falls back to "WW", while the other three absent entries read as empty texts.
    EXPECT_EQ(s.water, "WW");
    // Set for every training archive, as the layout has no category entry.
    EXPECT_EQ(s.cat, "-");
    EXPECT_EQ(s.version, "");
    EXPECT_EQ(s.folder, "");
    EXPECT_EQ(s.techtype, "");
    EXPECT_EQ(s.columns.splits, (std::vector<std::string>{"Ana 1", "Ana 2"}));
    EXPECT_EQ(s.columns.run, (std::vector<std::int64_t>{1, 2}));
    // The outer index is the second split, where only run 1 has a penalty.
    EXPECT_EQ(s.columns.pen[1], (std::vector<std::int64_t>{0, 50}));
    EXPECT_EQ(s.columns.pentot, (std::vector<std::int64_t>{2, 50}));
    // The first gate list holds a name; the number lists after it fill gates, touches and fifties
    // in that order.
    EXPECT_EQ(s.gates, (std::vector<std::int64_t>{20}));
    EXPECT_EQ(s.touches, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(s.fifties, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(s.tags, (std::vector<std::string>{"gates", "v"}));
    EXPECT_EQ(s.comments, "calm");
    // Counted from the times as in a race archive: the first run has 40 and 41, then 0.
    EXPECT_EQ(s.totalsplits, 2);
    EXPECT_EQ(s.locationplace, "Solkan");
    EXPECT_EQ(s.event, "Loops");
    EXPECT_EQ(s.datedata, 710000000);
    // What a training archive does not hold stays as a fresh editor has it.
    EXPECT_TRUE(s.columns.sphase.empty());
    EXPECT_TRUE(s.columns.realtime.empty());
    EXPECT_TRUE(s.columns.commentperSection.empty());

    // The default spec has all eleven entries, so the four fallbacks above give way to stored
    // values.
    const ReportState all = openOk("loops.gke", gkeBytes({}));
    EXPECT_EQ(all.water, "Flat");
    EXPECT_EQ(all.version, "v9");
    EXPECT_EQ(all.folder, "/runs");
    EXPECT_EQ(all.techtype, "Tags");
}

TEST_F(ReportOpenTest, AnAthleteArchiveIsRecognisedAndNothingOfItRead) {
    // The text is no archive, yet the open succeeds: the extension is enough and the contents are
    // not decoded.
    const ReportState s = openOk("loops.gkp", "whatever it holds");
    EXPECT_EQ(s.isfrom, "gkp");
    EXPECT_FALSE(s.toexport);
    EXPECT_TRUE(s.columns.splits.empty());
}

TEST_F(ReportOpenTest, ACurrentAnalysisFileBecomesTheRecord) {
    const splittakerdata031 record = analysisRecord();
    writeAnalysis(file("s.gkx"), record);
    auto opened = openReportFile(file("s.gkx"), createdAt);
    ASSERT_TRUE(opened);
    // An ASSERT, because the record is optional and the next line reads through it.
    ASSERT_TRUE(opened->state.toexport);
    EXPECT_TRUE(sameRecord(*opened->state.toexport, record));
    // Tags are held in the state as well as in the record, and both must start out equal.
    EXPECT_EQ(opened->state.tags, record.info.tags);
    EXPECT_EQ(opened->state.curcommentSec, 1);
    // Stays empty for analysis files, which is how the state tells them from archives.
    EXPECT_EQ(opened->state.isfrom, "");
    // A file already in the current layout is not reported as upgraded.
    EXPECT_FALSE(opened->note.upgraded);
}

// A file of the oldest layout the editor ever wrote is upgraded on disk like everywhere else.
TEST_F(ReportOpenTest, AnOlderAnalysisFileIsUpgradedInPlace) {
    // This layout has one name per athlete where the current one has a list, so the upgrade must
    // wrap it.
    splittakerdata013 old = full<splittakerdata013>();
    old.info.totalsplits = 3;
    old.athletes[0].name = "Boat7";
    // Three penalties and not the usual ten: the check below expects them carried over without
    // padding.
    old.athletes[0].sectioninfo.pens = {0, 2, 50};
    writeFile(file("old.gkx"), encoded(old));
    auto opened = openReportFile(file("old.gkx"), createdAt);
    ASSERT_TRUE(opened) << opened.error().reason;
    EXPECT_TRUE(opened->note.upgraded);
    // Refers into the opened result, which therefore has to stay alive until the last check on the
    // run.
    const athletedata031& run = opened->state.toexport->athletes.at(0);
    EXPECT_EQ(run.names.at(0), "Boat7");
    EXPECT_EQ(run.sectioninfo.pens, (std::vector<std::int64_t>{0, 2, 50}));
    // Reads the file again from disk and decodes it as the current layout, which shows that the
    // upgrade was written and not only made in memory.
    EXPECT_TRUE(decodeDocument<splittakerdata031>(readFile(file("old.gkx"))));
}

TEST_F(ReportOpenTest, AFileThatCannotBeReadSaysWhy) {
    // A folder with a report's extension exists on disk but has no bytes to read, so it needs its
    // own error.
    std::filesystem::create_directory(file("folder.gkx"));
    auto folder = openReportFile(file("folder.gkx"), createdAt);
    ASSERT_FALSE(folder);
    EXPECT_FALSE(folder.error().reason.empty());
    auto missing = openReportFile(file("gone.gkw"), createdAt);
    ASSERT_FALSE(missing);
    // The system's own wording is looked for, so the reason must pass it on and not replace it
    // with a general message.
    EXPECT_NE(missing.error().reason.find("No such file"), std::string::npos) << missing.error().reason;
    // Valid JSON of the wrong shape: a number where the session's object belongs must not open as
    // an empty report.
    writeFile(file("notes.gkx"), "{\"info\": 3}");
    EXPECT_FALSE(openReportFile(file("notes.gkx"), createdAt));
}

}  // namespace
}  // namespace gt::report
