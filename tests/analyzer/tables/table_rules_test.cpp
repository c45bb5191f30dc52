// Columns, clicks, sorting and the summary rows of the run tables.
#include <gtest/gtest.h>

#include "analyzer/tables/cell_values.h"
#include "analyzer/tables/run_sort.h"
#include "analyzer/tables/summary_rows.h"
#include "analyzer/tables/table_columns.h"
#include "table_fixture.h"

namespace gt::analyzer {
namespace {

using test::run;

// Checks the rules of the run tables without opening a window. Runs built in memory go through
// column layout, click decoding, sorting and the summary rows, and two small helpers reduce the
// results to ids or names, so that one comparison covers both content and order. The sorting and
// summary functions change their list in place and keep a direction or a switch between calls, so
// the order of the calls within a case matters.
QStringList ids(const std::vector<ColumnSpec>& columns) {
    QStringList out;
    for (const auto& c : columns) out << c.id;
    return out;
}

TEST(TableColumns, LayoutsByDataType) {
    splittakerdata031 race{};
    race.info.session = "Race";
    race.athletes.resize(2);
    std::vector<analyzerdata> runs{run("A", {1, 2})};
    runs[0].upstreams.resize(2);
    runs[0].upstreams[1].num = 7;
    runs[0].fixcameras.resize(3);
    const std::vector<QString> noTitles;
    struct Case {
        QString type;
        std::optional<splittakerdata031> file;
        QStringList after;
    };
    const QStringList lead{"idLogo", "idName", "idPhase"};
    // Both athletes get a real time and a sprint time before the copies below are taken, so each
    // copy differs from the full race in its second athlete alone.
    for (auto& a : race.athletes) {
        a.sectioninfo.realtime = 95;
        a.sectioninfo.sprinttime = 3;
    }
    // One athlete without a sprint time is enough to replace idSprint and idRealTime with idTotal
    // for the whole table.
    auto raceNoSprint = race;
    raceNoSprint.athletes[1].sectioninfo.sprinttime = -1;  // as older files hold it
    auto raceNoRealTime = race;
    raceNoRealTime.athletes[1].sectioninfo.realtime = 0;  // as it is stored now
    raceNoRealTime.athletes[1].sectioninfo.sprinttime = 0;
    // The race layouts end with two columns that share the id idFake; the one without a file ends
    // at idTotal.
    const std::vector<Case> cases{
        {"Race info", race, {"idTime", "idPen", "idTotal Time", "idxTime", "idFake", "idFake"}},
        {"Upstreams", race, {"idUp0", "idUp1", "idFake", "idFake"}},
        {"Details", race, {"idS1", "idS2", "idFake", "idFake"}},
        {"Fix cameras", race, {"idMain", "idC1", "idC2", "idC3", "idFake", "idFake"}},
        {"Splits", race, {"idS1", "idS2", "idSprint", "idRealTime", "idFake", "idFake"}},
        {"Splits", raceNoSprint, {"idS1", "idS2", "idTotal", "idFake", "idFake"}},
        {"Splits", raceNoRealTime, {"idS1", "idS2", "idTotal", "idFake", "idFake"}},
        {"Percentages", std::nullopt, {"idS1", "idS2", "idTotal"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type.toStdString());
        const auto layout = splitsTableColumns(k.type, 2, noTitles, runs, 0, k.file);
        EXPECT_EQ(ids(layout.columns), lead + k.after);
    }
    const auto up = splitsTableColumns("Upstreams", 2, noTitles, runs, 0, race);
    // Index 4 is the second upstream, after the three lead columns and idUp0. Its num of 7 goes
    // into the title, while its id keeps the position counted from 0, idUp1.
    EXPECT_EQ(up.columns[4].title, "Gate 7");
    EXPECT_FALSE(splitsTableColumns("Upstreams", 2, noTitles, {}, 0, race).reload);
}

TEST(TableColumns, WidthsTitlesAndShownWidths) {
    const auto training = splitsTableColumns("Splits", 2, {}, {}, 0, std::nullopt);
    std::vector<double> widths;
    for (const auto& c : training.columns) widths.push_back(c.width);
    EXPECT_EQ(widths, (std::vector<double>{20, 170, 40, 45, 45, 45}));
    // Titles count from a list of ten: ten of them name the first section column, index 3, T0,
    // while nine are passed over and it stays S1.
    std::vector<QString> ten;
    for (int k = 0; k < 10; ++k) ten.push_back(QStringLiteral("T%1").arg(k));
    EXPECT_EQ(splitsTableColumns("Splits", 2, ten, {}, 0, std::nullopt).columns[3].title, "T0");
    EXPECT_EQ(
        splitsTableColumns("Splits", 2, std::vector<QString>(9, "x"), {}, 0, std::nullopt).columns[3].title,
        "S1");
    const ColumnSpec s1{"idS1", "S1", 45};
    // The last argument scales the width, so idLogo at 20 shows at 30 under 1.5. The two flags
    // change a section column as well: the same 45 shows at 70 or at 110 with a scale of 1.
    EXPECT_DOUBLE_EQ(shownColumnWidth(s1, "Splits", true, false, 1), 70);
    EXPECT_DOUBLE_EQ(shownColumnWidth(s1, "Splits", false, false, 2), 110);
    EXPECT_DOUBLE_EQ(shownColumnWidth(s1, "Splits", false, true, 1), 110);
    EXPECT_DOUBLE_EQ(shownColumnWidth({"idS1", "S1", 90}, "Details", true, false, 1), 90);
    EXPECT_DOUBLE_EQ(shownColumnWidth({"idLogo", "", 20}, "Splits", true, false, 1.5), 30);
}

TEST(TableClicks, AColumnChoosesItsSectionCommentAndClip) {
    struct Case {
        QString id;
        int section, comment, clip;
    };
    // Sections count from 1 and slots from 0, so idS10 gives section 10 and slot 9. Ids that name
    // no section give section 1; the total, sprint and real-time ones take comment slot 10, the
    // last of eleven.
    const std::vector<Case> cases{
        {"idS1", 1, 0, 0},      {"idS10", 10, 9, 9},      {"idS11", 11, 10, 10}, {"idTotal", 1, 10, 0},
        {"idSprint", 1, 10, 0}, {"idRealTime", 1, 10, 0}, {"idName", 1, 0, 0},   {"idUp3", 1, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id.toStdString());
        const RunClick c = runClickOf(k.id);
        EXPECT_EQ(c.section, k.section);
        EXPECT_EQ(c.commentSlot, k.comment);
        EXPECT_EQ(c.clipSlot, k.clip);
    }
    // The number and the id differ here: column 11 gives clip slot 0, while idS11 gives clip slot
    // 10.
    const RunClick opened = runClickOfColumn(11);  // the code 1011 after a session opens
    EXPECT_EQ(opened.commentSlot, 10);
    EXPECT_EQ(opened.clipSlot, 0);
}

std::vector<std::string> names(const std::vector<analyzerdata>& runs) {
    std::vector<std::string> out;
    for (const auto& r : runs) out.push_back(r.name);
    return out;
}

TEST(RunSort, TotalAscendingZerosLastThenNameDescending) {
    std::vector<analyzerdata> runs{run("b", {0}), run("A", {30}), run("c", {20}), run("a", {0})};
    bool minfirst = true;
    // The direction is passed by reference: the sort uses its present value and then flips it, so
    // the next sort runs the other way.
    ASSERT_TRUE(sortRunsByColumn(runs, minfirst, "idTotal"));
    EXPECT_EQ(names(runs), (std::vector<std::string>{"c", "A", "b", "a"}));
    EXPECT_FALSE(minfirst);
    ASSERT_TRUE(sortRunsByColumn(runs, minfirst, "idName"));
    // Upper case sorts before lower case, so A comes last when descending.
    EXPECT_EQ(names(runs), (std::vector<std::string>{"c", "b", "a", "A"}));
    EXPECT_TRUE(minfirst);
    // An id that cannot be sorted returns false and must leave the direction alone, or the next
    // real sort would run the wrong way.
    EXPECT_FALSE(sortRunsByColumn(runs, minfirst, "idHand"));
    EXPECT_TRUE(minfirst);
}

TEST(RunSort, PositionsAsTextPhasesAsNumbersAndEveryShownColumn) {
    std::vector<analyzerdata> runs{run("x", {1}), run("y", {2})};
    runs[0].pos = "2";
    runs[1].pos = "10";
    bool minfirst = true;
    // As text, 10 comes before 2, because only the first characters decide.
    sortRunsByColumn(runs, minfirst, "idPos");
    EXPECT_EQ(runs[0].pos, "10");

    std::vector<analyzerdata> phases{run("a", {1}), run("b", {1}), run("c", {1})};
    phases[0].phase = "12";
    phases[1].phase = "3";
    phases[2].phase = "7";
    minfirst = true;
    sortRunsByColumn(phases, minfirst, "idPhase");
    EXPECT_EQ(names(phases), (std::vector<std::string>{"b", "c", "a"}));
    // The first sort left minfirst false, so the same call now gives 12, 7, 3. Compared as text,
    // 12 would have come before 3 when ascending.
    sortRunsByColumn(phases, minfirst, "idPhase");
    EXPECT_EQ(names(phases), (std::vector<std::string>{"a", "c", "b"}));

    // Sections past the seventh and upstreams past the eighth sort too; runs without the value go last.
    std::vector<analyzerdata> long_{run("p", std::vector<double>(11, 5)),
                                    run("q", std::vector<double>(9, 5))};
    long_[0].sectioninfo.times[10] = 3;
    long_[1].upstreams.resize(9);
    long_[1].upstreams[8].time = 4;
    // Each direction is tried once, and the run without the value has to be last in both. Taken as
    // 0, p would lead the ascending sort by idUp8.
    minfirst = false;
    ASSERT_TRUE(sortRunsByColumn(long_, minfirst, "idS11"));
    EXPECT_EQ(long_.front().name, "p");
    minfirst = true;
    ASSERT_TRUE(sortRunsByColumn(long_, minfirst, "idUp8"));
    EXPECT_EQ(long_.front().name, "q");
    EXPECT_TRUE(textBefore("Zed", "abc"));
    // Canonically equal texts are equal.
    EXPECT_FALSE(textBefore(QString::fromUtf8("e\xCC\x81"), QString::fromUtf8("\xC3\xA9")));
    // Tried both ways round, since two texts are equal in an ordering when neither comes before
    // the other.
    EXPECT_FALSE(textBefore(QString::fromUtf8("\xC3\xA9"), QString::fromUtf8("e\xCC\x81")));
}

TEST(SummaryRows, PotentialRunsAfterEachAthlete) {
    AnalyzerState st;
    st.totalsplits = 2;
    st.alldata = {run("A", {0, 30}), run("A", {100, 30}), run("B", {12, 0})};
    st.alldata[0].videoname = {Url{"file:///a1.mov"}, Url{"file:///a1b.mov"}};
    st.alldata[1].videoname = {Url{"file:///a2.mov"}, Url{"file:///a2b.mov"}};
    // The call is a switch: the first one adds a row after each athlete's runs, the second one
    // below takes them out again.
    showhidenopotential(st);
    EXPECT_EQ(names(st.alldata), (std::vector<std::string>{"A", "A", "Potential", "B", "Potential"}));
    const auto& p = st.alldata[2];
    EXPECT_EQ(p.athleteInt, -1);
    EXPECT_DOUBLE_EQ(p.sectioninfo.times[0], 100);  // zeros are no best
    EXPECT_DOUBLE_EQ(p.sectioninfo.times[1], 30);
    // Videos follow the best time section by section: 100 is the second run's, while 30 was
    // reached by both.
    EXPECT_EQ(p.videoname[0].text, "file:///a2.mov");
    EXPECT_EQ(p.videoname[1].text, "file:///a1b.mov");  // the first on ties
    EXPECT_DOUBLE_EQ(p.sectioninfo.totaltime, 130);
    // B has no video for its best section: the slot stays empty, and a section nobody timed is 0.
    EXPECT_TRUE(st.alldata[4].videoname[0].text.empty());
    EXPECT_DOUBLE_EQ(st.alldata[4].sectioninfo.times[1], 0);
    showhidenopotential(st);
    EXPECT_EQ(names(st.alldata), (std::vector<std::string>{"A", "A", "B"}));
}

TEST(SummaryRows, DeviationsNeedTwoCountedTimes) {
    AnalyzerState st;
    st.totalsplits = 2;
    // 99.99 is not counted as a time, which leaves 20 alone in A's second section and one complete
    // run.
    st.alldata = {run("A", {10, 99.99}), run("A", {12, 20}), run("B", {5, 5})};
    // The deviations are switched on first, yet the potential still stands before them in each
    // group.
    showhideSD(st);
    showhidenopotential(st);
    EXPECT_EQ(names(st.alldata), (std::vector<std::string>{"A", "A", "Potential", "Standard deviation", "B",
                                                           "Potential", "Standard deviation"}));
    const auto& sd = st.alldata[3];
    // The mean of 10 and 12 is 11, the squares add up to 2, and dividing by n - 1 = 1 gives the
    // root of 2. Dividing by n would give 1.
    EXPECT_NEAR(sd.sectioninfo.times[0], 1.41421, 1e-4);
    EXPECT_EQ(sd.sectioninfo.times[1], noDeviation);   // one counted time: no spread
    EXPECT_EQ(sd.sectioninfo.totaltime, noDeviation);  // one complete run
    // B has a single run, where dividing by n - 1 = 0 would give NaN; no row may hold one.
    for (const auto& r : st.alldata) {
        EXPECT_FALSE(std::isnan(r.sectioninfo.totaltime));
        for (double t : r.sectioninfo.times) EXPECT_FALSE(std::isnan(t));
    }
}

TEST(SummaryRows, HidingRunsWithoutTime) {
    AnalyzerState st;
    // One timed section is enough to stay, as with C; only B has none. The second call has to
    // bring all three back.
    st.savalldata = {run("A", {10, 0}), run("B", {0, 0}), run("C", {0, 3})};
    st.alldata = st.savalldata;
    showhidenotimers(st);
    EXPECT_EQ(names(st.alldata), (std::vector<std::string>{"A", "C"}));
    showhidenotimers(st);
    EXPECT_EQ(st.alldata.size(), 3u);
    EXPECT_FALSE(st.hasHiddedNoTimers);
}

}  // namespace
}  // namespace gt::analyzer
