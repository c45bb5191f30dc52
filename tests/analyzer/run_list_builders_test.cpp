// Run lists of many files: the search, the runs taken from a file, the percentages the tables
// colour by, and the selection after the list changed.
#include <gtest/gtest.h>

#include <algorithm>

#include "analyzer/sessions/run_list_builders.h"
#include "analyzer/sessions/session_open.h"
#include "records/analysis/run_analysis.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace gt::analyzer {
namespace {

using test::makeAnalysis;
using test::makeRun;

analyzerdata runWith(std::vector<double> times, std::vector<std::int64_t> pens = {}) {
    analyzerdata a{};
    a.sectioninfo.totaltime = 0;
    for (double t : times) a.sectioninfo.totaltime += t;
    if (pens.empty()) pens.assign(times.size(), 0);
    a.sectioninfo.times = std::move(times);
    a.sectioninfo.pens = std::move(pens);
    return a;
}

TEST(RunSearch, NamesExactlyOrPositions) {
    auto run = makeRun("Anna", "H1", "K1", {10});
    run.pos = 2;
    struct Case {
        std::vector<std::string> names;
        std::vector<std::int64_t> positions;
        bool taken;
    };
    const std::vector<Case> cases{
        {{}, {}, true},           {{"Anna"}, {}, true},      {{"anna"}, {3}, false},
        {{"Bob"}, {2}, true},     {{}, {3}, false},          {{"Bob"}, {}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(takesRun(run, c.names, c.positions), c.taken) << c.names.size();
    run.names.clear();
    EXPECT_FALSE(takesRun(run, {"Anna"}, {}));
}

TEST(MixedRuns, RaceAppendsTotalTrainingDoesNot) {
    auto race = makeAnalysis("Race", 5, {makeRun("A", "H1", "K1", {1, 2, 3, 4, 5}, 2), makeRun("B", "H1", "K1", {5})});
    race.athletes[0].sectioninfo.pens = {0, 0, 2, 0, 0};
    race.athletes[1].sectioninfo.pens = {0};
    const auto runs = mixedSessionRuns(race, "/s/splits.gkx", {"B"}, {}, 42);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].athleteInt, 1);  // its index among every athlete of the file
    EXPECT_EQ(runs[0].sectioninfo.times, (std::vector<double>{5, 5}));
    EXPECT_EQ(runs[0].sbm.info.date, 42);
    const auto all = mixedSessionRuns(race, "/s/splits.gkx", {}, {}, 0);
    EXPECT_EQ(all[0].sectioninfo.times.size(), 6u);
    EXPECT_EQ(all[0].sectioninfo.pens, (std::vector<std::int64_t>{0, 0, 2, 0, 0, 2}));

    const auto training = makeAnalysis("Training", 1, {makeRun("A", "1", "K1", {7})});
    EXPECT_EQ(mixedSessionRuns(training, "/s/t.gkx", {}, {}, 0)[0].sectioninfo.times, (std::vector<double>{7}));
}

class MixedReadTest : public test::TempDirTest {};

TEST_F(MixedReadTest, SkipsUnreadableFilesAndKeepsOrder) {
    test::writeFile(file("one/splits.gkx"), *encodeDocument(makeAnalysis("Race", 1, {makeRun("A", "H1", "K1", {10})})));
    test::writeFile(file("two/splits.gkx"), "broken");
    auto mixed = makeAnalysis("Mixed session", 1, {makeRun("C", "H1", "K1", {12})});
    test::writeFile(file("three/splits.gkx"), *encodeDocument(mixed));
    test::LogCapture logs;
    const auto build = readMixedSession(
        {file("one/splits.gkx"), file("two/splits.gkx"), file("three/splits.gkx"), file("one/splits.gkx")}, {}, {}, 0);
    ASSERT_EQ(build.runs.size(), 3u);
    EXPECT_EQ(build.runs[0].name, "A");
    EXPECT_EQ(build.runs[1].name, "C");
    EXPECT_EQ(build.runs[2].name, "A");  // a file given twice gives its runs twice
    EXPECT_TRUE(build.mixedSession);
    const auto lines = logs.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Import error ", 0) == 0; }), 1);
    EXPECT_EQ(test::readFile(file("two/splits.gkx")), "broken");
    // A mixed file whose runs are all filtered out does not make the session mixed.
    EXPECT_FALSE(readMixedSession({file("three/splits.gkx")}, {"Nobody"}, {}, 0).mixedSession);
}

TEST(RunListPercentages, MixedExample) {
    std::vector<analyzerdata> runs{runWith({10, 0}), runWith({12, 11})};
    computeDerivedFields(runs, 0, true);
    EXPECT_EQ(runs[0].sectioninfo.pertimes, (std::vector<double>{0, -100}));
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.pertimes[0], 20);
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.pertimes[1], 0);
    EXPECT_EQ(runs[0].sectioninfo.accutimes, (std::vector<double>{10, 10}));
    EXPECT_EQ(runs[1].sectioninfo.accutimes, (std::vector<double>{12, 23}));
    const auto m = largestPercentages(runs, true);
    ASSERT_EQ(m.maxredper.size(), 13u);
    EXPECT_DOUBLE_EQ(m.maxredper[0], 20);
    EXPECT_DOUBLE_EQ(m.maxredper[1], 0);
    EXPECT_EQ(m.maxredper[11], 0);  // a mixed session has no sprint percentages
}

TEST(RunListPercentages, RebuildAfterDelete) {
    std::vector<analyzerdata> runs{runWith({10, 10}), runWith({11, 9}), runWith({12, 12})};
    computeDerivedFields(runs, 2);
    runs.erase(runs.begin() + 1);
    computeDerivedFields(runs, 2);
    EXPECT_EQ(runs[0].sectioninfo.pertimes, (std::vector<double>{0, 0}));
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.pertimes[0], 20);
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.pertimes[1], 20);
    const auto m = largestPercentages(runs, false);
    EXPECT_DOUBLE_EQ(m.maxredper[0], 20);
    EXPECT_DOUBLE_EQ(m.maxredper[1], 20);
    EXPECT_DOUBLE_EQ(m.maxredper[10], 20);  // the total 24 against 20
}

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
    ASSERT_EQ(m.maxredmicroper.size(), 5u);
    EXPECT_DOUBLE_EQ(m.maxredmicroper[0], 50);  // 3 s against the best 2 s
    EXPECT_DOUBLE_EQ(m.maxredmicroper[4], 0);   // the second run alone
}

TEST(RunListSelection, EmptyListSelectsNothing) {
    EXPECT_EQ(selectableRun(0, 0), -1);
    EXPECT_EQ(selectableRun(3, 2), 1);
    EXPECT_EQ(selectableRun(-1, 2), 0);
    EXPECT_EQ(selectableRun(1, 3), 1);
}

}  // namespace
}  // namespace gt::analyzer
