/*
 * Checks how analysis records become table rows, how the percentages behind them are derived and
 * which columns are laid out. Most tests append fixture records to a TableAnalyzerState with
 * appendFileRuns and read the results from alldata, maxredper and layout; the column tests call
 * buildSplitColumns directly. Appending recomputes the runs already present, so values read after
 * one load can differ after the next, while the columns stay those of the first file that had
 * runs.
 */
#include <gtest/gtest.h>
#include <QStringList>

#include "table_fixture.h"
#include "video_tools/tableanalyzer/split_columns.h"
#include "video_tools/tableanalyzer/table_derived.h"
#include "video_tools/tableanalyzer/table_runs.h"

namespace gt::video_tools {
namespace {
using namespace gt::video_tools::test;
namespace fs = std::filesystem;

const fs::path fileA = "/data/cup/race.gkx";
const fs::path fileB = "/data/cup/more/second.gkx";

// Returns a reference into the state, so read it again after another append instead of keeping it.
// A row that does not exist throws through at().
const sectionmaindata& sectionsOf(const TableAnalyzerState& st, std::size_t row) {
    return st.alldata.at(row).sectioninfo;
}

// --- runs by session kind ---------------------------------------------------------------------

struct KindCase {
    std::string session;
    RunSpec run;
    // The expected lists after loading. Where the session appends a total, both lists grow by one:
    // times {20, 25} with total 45 become {20, 25, 45}, and the penalties get the penalty total in
    // the same place.
    std::vector<double> times;
    std::vector<std::int64_t> pens;
    bool fromApp;
};

TEST(TableRuns, SessionKindShapesTheSectionAndPenaltyLists) {
    const std::vector<KindCase> cases = {
        {"Race", {"A", {20, 25, 30}, {0, 2, 0}, 75, 2}, {20, 25, 30, 75}, {0, 2, 0, 2}, false},
        {"Heat", {"A", {20, 25}, {0, 0}, 45, 0}, {20, 25, 45}, {0, 0, 0}, false},
        {"Training", {"A", {20, 25, 30}, {0, 2, 0}, 75, 2}, {20, 25, 30}, {0, 2, 0}, true},
        // A test's leading 0 moves to the end; its total is appended.
        {"Test", {"A", {0, 10, 11}, {0, 0, 0}, 21, 0}, {10, 11, 0, 21}, {0, 0, 0, 0}, true},
        // Eleven entries: the last goes before the total is appended.
        {"Test",
         {"A", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}, 55, 0},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 55},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         true},
        // A test without any time only gets its total.
        {"Test", {"A", {}, {}, 0, 0}, {0}, {0}, true},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.session + " " + std::to_string(c.run.times.size()));
        TableAnalyzerState st;
        // The section count is 3 for each case although the runs hold from 0 to 11 times: the
        // expected lists follow from the session and the times, not from that count.
        appendFileRuns(st, fileA, fileOf(c.session, 3, {c.run}));
        ASSERT_EQ(st.alldata.size(), 1u);
        EXPECT_EQ(sectionsOf(st, 0).times, c.times);
        EXPECT_EQ(sectionsOf(st, 0).pens, c.pens);
        EXPECT_EQ(st.isFromApp, c.fromApp);
    }
}

TEST(TableRuns, ARunTakesItsIdentityAndFilesFromTheAthleteAndTheFolder) {
    RunSpec r{"Eva", {20, 25}, {}, 45, 0};
    // The second name tries to climb out of the folder with "../".
    r.videos = {"Eva_R1_S1.mov", "../escape/Eva_R1_S2.mov"};
    auto file = fileOf("Race", 2, {r, RunSpec{"", {21, 26}, {}, 47, 0}});
    file.athletes[0].fixcameras = {"Eva_Fix_1.MOV"};
    TableAnalyzerState st;
    appendFileRuns(st, fileA, file);
    ASSERT_EQ(st.alldata.size(), 2u);
    const analyzerdata& run = st.alldata[0];
    EXPECT_EQ(run.name, "Eva");
    EXPECT_EQ(run.pos, "3");
    EXPECT_EQ(run.event, "Cup");
    EXPECT_EQ(run.location, "Augsburg");
    EXPECT_EQ(run.fileURL.text, "file:///data/cup/race.gkx");
    ASSERT_EQ(run.videoname.size(), 2u);
    EXPECT_EQ(run.videoname[0].text, "file:///data/cup/Eva_R1_S1.mov");
    // A stored name never leaves the file's folder.
    EXPECT_EQ(run.videoname[1].text.rfind("file:///data/cup/", 0), 0u);
    EXPECT_EQ(run.videoname[1].text.find('/', 17), std::string::npos);
    EXPECT_EQ(run.fixcameras.at(0).text, "file:///data/cup/Eva_Fix_1.MOV");
    EXPECT_EQ(run.athleteInt, -1);
    EXPECT_NEAR(run.sbm.info.date, 700000000, 1e-9);
    // The fixture sets neither weight nor paddle length; a loaded run shows these two values
    // without them.
    EXPECT_NEAR(run.sbm.info.weight, 73.0, 1e-9);
    EXPECT_NEAR(run.sbm.info.paddleLength, 2.0, 1e-9);
    EXPECT_TRUE(run.bm.empty());
    // A run without a name is still listed.
    EXPECT_EQ(st.alldata[1].name, "??");
    EXPECT_EQ(*st.folderpath, fs::path("/data/cup"));
}

// --- derived values ---------------------------------------------------------------------------

TEST(TableDerived, RunningSumsAndPercentagesBehindEachColumnsBest) {
    TableAnalyzerState st;
    // Each percentage is (value / best - 1) * 100, where best is the smallest value above 0 in the
    // column. In section 1 the times are 20, 22 and 0: best is 20, B is 22 / 20, thus 10 % behind,
    // and C's 0 comes out as -100.
    appendFileRuns(st, fileA,
                   fileOf("Race", 3,
                          {RunSpec{"A", {20, 25, 30}, {0, 2, 0}, 75, 2, 5, 80},
                           RunSpec{"B", {22, 24, 33}, {2, 0, 0}, 79, 2, 6, 85},
                           RunSpec{"C", {0, 26, 31}, {0, 0, 0}, 57, 0, 4, 0}}));
    const auto& a = sectionsOf(st, 0);
    const auto& b = sectionsOf(st, 1);
    const auto& c = sectionsOf(st, 2);
    // The slot after the sections holds the run's total once, not the sum plus the total again.
    EXPECT_EQ(a.accutimes, (std::vector<double>{20, 45, 75, 75}));
    EXPECT_NEAR(a.pertimes[0], 0.0, 1e-9);
    EXPECT_NEAR(b.pertimes[0], 10.0, 1e-9);
    EXPECT_NEAR(c.pertimes[0], -100.0, 1e-9);  // a time of 0 is no best and is -100 behind
    EXPECT_NEAR(b.pertimes[1], 0.0, 1e-9);
    // With penalties: 22 + 2 against 20 + 0; 25 + 2 against 24 + 0.
    EXPECT_NEAR(b.pertimesandpen[0], 20.0, 1e-9);
    EXPECT_NEAR(a.pertimesandpen[1], (27.0 / 24.0 - 1) * 100, 1e-9);
    // Totals: C's 57 is the best total; with penalties 57 + 0 too.
    EXPECT_NEAR(c.totalpertime, 0.0, 1e-9);
    // A's 75 s and 2 penalty seconds make 77, measured against C's 57 + 0.
    EXPECT_NEAR(a.totalpertimeandpen, (77.0 / 57.0 - 1) * 100, 1e-9);
    // The sprints are 5, 6 and 4, so B is 6 / 4 and thus 50 % behind.
    EXPECT_NEAR(b.sprintpertime, 50.0, 1e-9);
    EXPECT_NEAR(c.realpertime, -100.0, 1e-9);
    EXPECT_NEAR(b.realpertime, (85.0 / 80.0 - 1) * 100, 1e-9);
    // Running sums: C's 0 is no best at section 1; at section 2 its 0 + 26 is.
    EXPECT_NEAR(b.peraccutimes[0], 10.0, 1e-9);
    EXPECT_NEAR(b.peraccutimes[1], (46.0 / 26.0 - 1) * 100, 1e-9);
    // The scale ends: the largest percentage of each column.
    EXPECT_NEAR(st.maxredper.sections[0], 10.0, 1e-9);
    // B has the slowest total, 79 against 57, so its percentage ends the scale.
    EXPECT_NEAR(st.maxredper.total, (79.0 / 57.0 - 1) * 100, 1e-9);
    EXPECT_NEAR(st.maxredper.sprint, 50.0, 1e-9);
    // The scale has 12 places even though these runs have four entries each; longer runs make it
    // grow.
    EXPECT_EQ(st.maxredper.sections.size(), 12u);
}

// With 0 in every row a column has no best. The percentages then stay at -100 and the scale end at
// 0, so no division by a missing reference reaches the table.
TEST(TableDerived, ColumnsWithoutAnyTimeKeepTheirReferences) {
    TableAnalyzerState st;
    appendFileRuns(st, fileA,
                   fileOf("Training", 2,
                          {RunSpec{"A", {0, 10}, {}, 10, 0, 0, 0}, RunSpec{"B", {0, 11}, {}, 11, 0, 0, 0}}));
    for (std::size_t row : {0u, 1u}) {
        EXPECT_NEAR(sectionsOf(st, row).sprintpertime, -100.0, 1e-9);
        EXPECT_NEAR(sectionsOf(st, row).pertimes[0], -100.0, 1e-9);
    }
    EXPECT_NEAR(st.maxredper.sprint, 0.0, 1e-9);
    EXPECT_NEAR(st.maxredper.sections[0], 0.0, 1e-9);
}

TEST(TableDerived, NeitherASprintBelowZeroNorATimeAboveTheReferenceIsMisread) {
    // A race without an official time has a negative sprint time: it is no best. A long test
    // piece above 999.9 s is the best of its column all the same.
    TableAnalyzerState st;
    // Section 1 has 1200 as its best, so 1260 is 5 % behind. Among the sprints -1, 6 and 9 the
    // best is 6: B gets 0 % and C 9 / 6, thus 50 %.
    appendFileRuns(st, fileA,
                   fileOf("Training", 1,
                          {RunSpec{"A", {1200}, {}, 1200, 0, -1, 0}, RunSpec{"B", {1260}, {}, 1260, 0, 6, 0},
                           RunSpec{"C", {1320}, {}, 1320, 0, 9, 0}}));
    EXPECT_NEAR(sectionsOf(st, 0).pertimes[0], 0.0, 1e-9);
    EXPECT_NEAR(sectionsOf(st, 1).pertimes[0], 5.0, 1e-9);
    EXPECT_NEAR(sectionsOf(st, 0).totalpertime, 0.0, 1e-9);
    EXPECT_NEAR(sectionsOf(st, 1).sprintpertime, 0.0, 1e-9);
    EXPECT_NEAR(sectionsOf(st, 2).sprintpertime, 50.0, 1e-9);
}

TEST(TableDerived, RunsOfManySectionsGetAPlaceAndAScaleEndPerEntry) {
    // Times are 10, 20 ... 140 against 11, 22 ... 154, so the slow run is 10 % behind in each
    // section and also in total: 1155 against 1050.
    std::vector<double> fast, slow;
    for (int k = 1; k <= 14; ++k) {
        fast.push_back(10.0 * k);
        slow.push_back(11.0 * k);
    }
    TableAnalyzerState st;
    appendFileRuns(st, fileA,
                   fileOf("Race", 14, {RunSpec{"A", fast, {}, 1050, 0}, RunSpec{"B", slow, {}, 1155, 0}}));
    // Fourteen sections and the appended total make 15 entries. Index 13 is the last section and
    // index 14 the total, both past the 12 places the scale has at least.
    ASSERT_EQ(sectionsOf(st, 1).times.size(), 15u);
    ASSERT_EQ(sectionsOf(st, 1).pertimes.size(), 15u);
    EXPECT_NEAR(sectionsOf(st, 1).pertimes[13], 10.0, 1e-9);
    EXPECT_NEAR(sectionsOf(st, 1).pertimes[14], 10.0, 1e-9);
    EXPECT_NEAR(sectionsOf(st, 0).pertimes[14], 0.0, 1e-9);
    EXPECT_EQ(st.maxredper.sections.size(), 15u);
    EXPECT_NEAR(st.maxredper.sections[13], 10.0, 1e-9);
    EXPECT_NEAR(st.maxredper.total, 10.0, 1e-9);
}

// --- loading several files --------------------------------------------------------------------

TEST(TableRuns, ASecondFileIsAppendedAndEveryRunRecomputedInTheFirstFilesColumns) {
    TableAnalyzerState st;
    // The return value tells whether this call laid out the columns: true for the first file with
    // runs, false for a later one and for a file without athletes.
    EXPECT_TRUE(appendFileRuns(st, fileA, fileOf("Training", 3, {RunSpec{"A", {22, 25, 30}, {}, 77, 0}})));
    EXPECT_TRUE(st.hasimported);
    // The run is alone in the table, so it is its own best.
    EXPECT_NEAR(sectionsOf(st, 0).pertimes[0], 0.0, 1e-9);
    // A copy, taken before the second load, to compare the layout with afterwards.
    const SplitLayout first = st.layout;
    EXPECT_EQ(st.sectiontitles.front(), "Split 1");
    // Ten titles are there although the file has three sections.
    EXPECT_EQ(st.sectiontitles.size(), 10u);

    // The second file differs in session, section count and titles, so a layout rebuilt from it
    // would show in the checks below.
    auto second = fileOf("Race", 5, {RunSpec{"B", {20, 25, 30, 10, 10}, {}, 95, 0}}, {"a", "b"});
    second.info.officialresults = Bytes::fromString("%PDF");
    EXPECT_FALSE(appendFileRuns(st, fileB, second));
    ASSERT_EQ(st.alldata.size(), 2u);
    EXPECT_EQ(st.alldata[1].name, "B");
    // A's 22 now stands against B's 20: 22 / 20 is 10 % behind, where it was 0 before.
    EXPECT_NEAR(sectionsOf(st, 0).pertimes[0], 10.0, 1e-9);  // against the new best
    EXPECT_EQ(st.layout.columns, first.columns);
    EXPECT_EQ(st.layout.width, first.width);
    EXPECT_EQ(st.sectiontitles.front(), "Split 1");
    // The file loaded last describes the folder, the section count and the record kept.
    EXPECT_EQ(st.totalsplits, 5);
    EXPECT_EQ(*st.folderpath, fileB.parent_path());
    EXPECT_EQ(st.currentGKXdata->info.session, "Race");
    EXPECT_EQ(st.pdfdato, Bytes::fromString("%PDF"));
    EXPECT_TRUE(st.isFromApp);  // set by the first file, never cleared

    // A file without athletes adds nothing and lays out nothing.
    TableAnalyzerState empty;
    EXPECT_FALSE(appendFileRuns(empty, fileA, fileOf("Race", 3, {})));
    EXPECT_FALSE(empty.hasimported);
    EXPECT_TRUE(empty.alldata.empty());
}

// --- columns ----------------------------------------------------------------------------------

QStringList idsOf(const SplitLayout& l) {
    QStringList ids;
    for (const SplitColumn& c : l.columns) ids << c.id;
    return ids;
}

TEST(SplitColumns, TrainingLayout) {
    // Without a record there is no session to ask for, and the layout ends with the total. Of the
    // width of 790 the seven splits take 7 * 60 and the total 80, leaving 290 for name and phase;
    // the hidden hand column adds nothing.
    const SplitLayout l = buildSplitColumns(7, {}, false, nullptr);
    EXPECT_EQ(idsOf(l), (QStringList{"idName", "idHand", "idPhase", "idS1", "idS2", "idS3", "idS4", "idS5",
                                     "idS6", "idS7", "idTotal"}));
    EXPECT_TRUE(l.columns[1].hidden);
    EXPECT_EQ(l.columns[3].title, "S1");
    EXPECT_EQ(l.columns.back().width, 80);
    EXPECT_EQ(l.width, 790);
    EXPECT_EQ(l.sections, 7);
}

TEST(SplitColumns, RaceLayoutsBySprintTimesTitlesAndHand) {
    std::vector<std::string> ten;
    for (int k = 1; k <= 10; ++k) ten.push_back("Gate " + std::to_string(k));
    // B's sprint of 0 counts as complete because it has a real time of 90. What spoils the sprint
    // column is a negative sprint or a real time of 0, as the two changed copies below show.
    auto complete =
        fileOf("Race", 10, {RunSpec{"A", {}, {}, 0, 0, 2, 92}, RunSpec{"B", {}, {}, 0, 0, 0, 90}});
    const SplitLayout race = buildSplitColumns(10, ten, false, &complete);
    const QStringList ids = idsOf(race);
    // Name, hand and phase and ten splits come first, so position 13 is where the layouts begin to
    // differ.
    EXPECT_EQ(ids.mid(13), (QStringList{"idSprint", "idRealTime", "idFake", "idFake"}));
    EXPECT_EQ(race.columns[3].title, "Gate 1");
    EXPECT_EQ(race.columns[12].title, "Gate 10");
    EXPECT_EQ(race.columns[13].title, "Sprint");
    EXPECT_EQ(race.columns[14].title, "Real time");
    EXPECT_EQ(race.columns[15].title, "");
    EXPECT_TRUE(race.columns[15].hidden && race.columns[16].hidden) << "the spacers show no empty column";
    // 290 for name and phase, 10 * 60 for the splits, 60 for the sprint and 80 for the real time;
    // the hidden spacers count for nothing.
    EXPECT_EQ(race.width, 1030);

    auto missing = complete;
    // One run without a valid sprint is enough: sprint and real time both give way to the total
    // for the whole table.
    missing.athletes[1].sectioninfo.sprinttime = -1;  // as older files hold a run without a real time
    const SplitLayout total = buildSplitColumns(10, ten, false, &missing);
    EXPECT_EQ(idsOf(total).mid(13), (QStringList{"idTotal", "idFake", "idFake"}));
    auto noRealTime = complete;
    noRealTime.athletes[1].sectioninfo.realtime = 0;  // and as it is stored now, sprint 0
    EXPECT_EQ(idsOf(buildSplitColumns(10, ten, false, &noRealTime)).mid(13),
              (QStringList{"idTotal", "idFake", "idFake"}));
    EXPECT_EQ(total.columns[13].width, 80);
    // Sprint (60) and real time (80) go and the total (80) comes, which makes 970.
    EXPECT_EQ(total.width, 1030 - 60 - 80 + 80);

    const SplitLayout hand = buildSplitColumns(10, ten, true, &complete);
    EXPECT_FALSE(hand.columns[1].hidden);
    EXPECT_EQ(hand.columns[1].title, "H");
    // The hand column adds its 25 once it is shown.
    EXPECT_EQ(hand.width, 1030 + 25);

    // Titles that are not ten, and sections past the tenth, are numbered.
    const SplitLayout three = buildSplitColumns(4, {"a", "b", "c"}, false, &complete);
    EXPECT_EQ(three.columns[3].title, "S1");
    EXPECT_EQ(three.columns[6].title, "S4");
    const SplitLayout twelve = buildSplitColumns(12, ten, false, &complete);
    EXPECT_EQ(twelve.columns[12].title, "Gate 10");
    EXPECT_EQ(twelve.columns[13].title, "S11");
    EXPECT_EQ(twelve.columns[14].id, "idS12");
    // A kind other than exactly "Race" has neither sprint nor spacers.
    auto heat = complete;
    heat.info.session = "race";
    // Three leading columns and two splits, so position 5 is the end of the layout. The lower-case
    // "race" does not count as "Race".
    EXPECT_EQ(idsOf(buildSplitColumns(2, {}, false, &heat)).mid(5), (QStringList{"idTotal"}));
}

TEST(SplitColumns, ColumnKeys) {
    EXPECT_EQ(columnKeyOf("idS1"), (ColumnKey{ColumnKey::split, 1}));
    EXPECT_EQ(columnKeyOf("idS10"), (ColumnKey{ColumnKey::split, 10}));
    EXPECT_EQ(columnKeyOf("idS13"), (ColumnKey{ColumnKey::split, 13}));
    EXPECT_EQ(columnKeyOf("idTotal").kind, ColumnKey::total);
    // This id begins with "idS" as well, so the prefix alone does not make a split column.
    EXPECT_EQ(columnKeyOf("idSprint").kind, ColumnKey::sprint);
    EXPECT_EQ(columnKeyOf("idRealTime").kind, ColumnKey::real);
    EXPECT_EQ(columnKeyOf("idName").kind, ColumnKey::name);
    // A split needs plain digits after "idS" and a number of at least 1. "idS+2" and "idS 3" are
    // here because number parsers such as strtol accept a sign or a leading space.
    for (const char* other : {"idFake", "idS", "idS0", "idS-1", "idS+2", "idS 3", ""})
        EXPECT_EQ(columnKeyOf(other).kind, ColumnKey::other) << other;
}

}  // namespace
}  // namespace gt::video_tools
