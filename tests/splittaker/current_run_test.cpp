/*
 * Exercises the split taker's run logic without opening a window: a run is timed, given penalties,
 * stored, reopened and changed. A CurrentRun carries the state from call to call, and storedRun,
 * changeStoredRun and openStoredRun translate between it and an athletedata031. Its curSection is
 * 0 before the start and n while section n is timed, whereas the arrays count from zero, so
 * section n sits at index n - 1. The penalty functions take that zero-based index directly.
 */
#include <gtest/gtest.h>

#include "records/analysis/derived_values.h"
#include "splittaker/current_run.h"
#include "splittaker/split_values.h"

using namespace gt;
using namespace gt::splittaker;

namespace {

// Rounds to whole milliseconds instead of truncating, so 17.346 becomes 17346 even if the
// floating-point product falls just below it.
CMTime at(double seconds) {
    return recordTime(static_cast<std::int64_t>(std::llround(seconds * 1000)), 1000);
}

// The aggregate is filled by position, and its order differs from the parameters: pos goes in
// before realtime and realpen. All three are text, so a test can also pass something that is not a
// number.
RunInputs inputs(std::string realtime = "", std::string realpen = "", std::string pos = "") {
    return {"Anna", "R", "H1", "MK1", std::move(pos), std::move(realtime), std::move(realpen)};
}

}  // namespace

TEST(MarkSplit, StartThenSevenSplitsThenTheLimit) {
    CurrentRun run;
    // A press for section 0 starts the run: it measures nothing yet and only records where section
    // 1 begins.
    EXPECT_EQ(markSplit(run, 0, 7, at(1.0)), MarkResult::started);
    // The presses come at 11, 21, up to 71 seconds, ten seconds a section, which gives the total
    // of 70 checked below.
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(markSplit(run, run.curSection, 7, at(1.0 + 10.0 * n)), MarkResult::split);
    EXPECT_EQ(run.curSection, 8);
    // A copy, not a reference, so the comparison below would show a time altered by the refused
    // press.
    const auto before = run.sections;
    EXPECT_EQ(markSplit(run, run.curSection, 7, at(99)), MarkResult::limitReached);
    EXPECT_EQ(run.curSection, 8);
    EXPECT_EQ(run.sections.times, before.times);
    EXPECT_DOUBLE_EQ(run.sections.totaltime, 70.0);
    EXPECT_EQ(run.sections.cmtimes[0][0], at(1.0));
    EXPECT_EQ(run.sections.cmtimes[6][1], at(71.0));
    EXPECT_EQ(run.sections.cmtimes[7][0], at(71.0));  // the next section begins there
}

TEST(MarkSplit, KeepsTheUnroundedTimeAndAllowsOutOfOrderPresses) {
    CurrentRun run;
    markSplit(run, 0, 7, at(5.0));
    // Sections 1 and 2 have no end, so section 3 is measured from the start: 17.346 - 5.0 =
    // 12.346. The skipped sections keep a time of 0.
    markSplit(run, 3, 7, at(17.346));  // section 3 right after the start
    EXPECT_DOUBLE_EQ(run.sections.times[2], 12.346);
    // Rounding belongs to the displayed text; the stored time keeps its third decimal.
    EXPECT_EQ(twoDecimals(run.sections.times[2]), "12.35");
    EXPECT_EQ(run.sections.times[0], 0);
    EXPECT_EQ(run.sections.times[1], 0);
    EXPECT_EQ(run.curSection, 4);
}

TEST(MarkSplit, TheTenthSectionHasNoEleventh) {
    CurrentRun run;
    markSplit(run, 0, 10, at(0));
    // Each split also sets the beginning of the next section, but the tenth has no next slot to
    // write to. curSection still moves on to 11, which marks the run as finished.
    for (int n = 1; n <= 10; ++n) markSplit(run, n, 10, at(n));
    EXPECT_EQ(run.sections.cmtimes.size(), 10u);
    EXPECT_EQ(run.sections.cmtimes[9][1], at(10));
    EXPECT_EQ(run.curSection, 11);
}

TEST(SectionPenalties, LabelsGiveTouchesAndFifties) {
    struct Case {
        std::array<std::string, 10> labels;
        std::int64_t total, touches, fifties;
        bool any;
    };
    // A label breaks down into fifties and touches of 2: "52" is one of each, and "104" is two
    // fifties plus two touches. Array entries not listed are empty labels and add nothing. A
    // negative label goes into the total but counts as neither touch nor fifty, and does not set
    // arepenalties.
    const Case cases[] = {
        {{"2", "", "52", ""}, 54, 2, 1, true},
        {{"4", "", "50"}, 54, 2, 1, true},
        {{"104"}, 104, 2, 2, true},
        {{}, 0, 0, 0, false},
        {{"-2"}, -2, 0, 0, false},
    };
    for (const auto& c : cases) {
        const auto p = sectionPenalties(c.labels);
        EXPECT_EQ(p.ptot, c.total);
        EXPECT_EQ(p.touches, c.touches);
        EXPECT_EQ(p.fifties, c.fifties);
        EXPECT_EQ(p.arepenalties, c.any);
    }
}

TEST(GatePenalty, TouchThenFiftyThenNoneAtOneGate) {
    CurrentRun run;
    applyGatePenalty(run, 1, 5, false, 1);
    // A reference into the run, so the checks on d further down see the effect of the later calls.
    const auto& d = run.sections.pendetails[1];
    EXPECT_EQ(d.gate, (std::vector<std::int64_t>{5}));
    EXPECT_EQ(d.gatekind, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(d.penkind, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(run.penaltyLabels[1], "2");
    // A second mark at the same gate replaces the first instead of adding to it: one entry remains
    // and the label reads 50, not 52.
    applyGatePenalty(run, 1, 5, false, 2);
    EXPECT_EQ(d.gate.size(), 1u);
    EXPECT_EQ(run.penaltyLabels[1], "50");
    EXPECT_EQ(run.sections.totalpen, 50);
    setPenaltyDetail(run, 1, 5, PenaltyDetail::way, 3);
    EXPECT_EQ(d.penway, (std::vector<std::int64_t>{3}));
    // Kind 0 takes the gate out of the details altogether, and the label becomes "0", not an empty
    // string.
    applyGatePenalty(run, 1, 5, false, 0);
    EXPECT_TRUE(d.gate.empty());
    EXPECT_EQ(run.penaltyLabels[1], "0");
    // The flag decides the gate kind: true is stored as 2, where false gave 1 above.
    applyGatePenalty(run, 2, 6, true, 1);
    EXPECT_EQ(run.sections.pendetails[2].gatekind, (std::vector<std::int64_t>{2}));
}

TEST(StoreRun, MapsTheCurrentRunToAStoredRun) {
    CurrentRun run;
    run.videonames.assign(10, "race1.mov");
    markSplit(run, 0, 5, at(10));
    markSplit(run, 1, 5, at(30));
    // The odd 4 milliseconds make the sections total 50.004. The real time of 52.31 less that is
    // 2.306, and the sprint time is expected rounded to 2.31.
    markSplit(run, 2, 5, at(60.004));
    // The labels are set directly, without applyGatePenalty, so the stored pens must be worked out
    // from the labels when the run is stored.
    run.penaltyLabels[0] = "2";
    run.penaltyLabels[2] = "52";
    // Index 10 lies past the ten sections and holds the comment on the whole run, which is why
    // eleven comments are stored.
    run.sections.comments[10] = "clean run";
    const auto a = storedRun(run, inputs("52.31", "54", "3"), 5);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->names, (std::vector<std::string>{"Anna"}));
    EXPECT_EQ(a->pos, 3);
    EXPECT_EQ(a->sectioninfo.times.size(), 10u);
    EXPECT_EQ(a->sectioninfo.splitnum, 5);
    EXPECT_EQ(a->sectioninfo.pens[0], 2);
    EXPECT_EQ(a->sectioninfo.totalpen, 54);
    EXPECT_EQ(a->totaltouches, 2);
    EXPECT_EQ(a->totalfifties, 1);
    EXPECT_DOUBLE_EQ(a->sectioninfo.sprinttime, 2.31);
    EXPECT_EQ(a->sectioninfo.comments.size(), 11u);
    EXPECT_EQ(a->sectioninfo.comments[10], "clean run");
    EXPECT_EQ(a->athletesscore, -1);
    EXPECT_EQ(a->videoname.front(), "race1.mov");
}

TEST(StoreRun, RefusesARealTimeOrPenaltyThatIsNotANumber) {
    CurrentRun run;
    EXPECT_EQ(storedRun(run, inputs("52,31"), 7).error().text, realTimeRefusal);
    EXPECT_EQ(storedRun(run, inputs("52.31", "two"), 7).error().text, realPenRefusal);
    // A position that is not a number does not refuse the run as a bad time or penalty does; it is
    // stored as 0.
    EXPECT_EQ(storedRun(run, inputs("", "", "x"), 7)->pos, 0);
    markSplit(run, 0, 7, at(0));
    markSplit(run, 1, 7, at(50.004));
    // Without a real time there is no sprint to measure: 0, not minus the sections' total.
    EXPECT_DOUBLE_EQ(storedRun(run, inputs(), 7)->sectioninfo.sprinttime, 0.0);
}

TEST(StoreRun, NextRunStartsWithoutPenaltiesButKeepsTheRunComment) {
    CurrentRun run;
    applyGatePenalty(run, 0, 1, false, 2);
    run.sections.comments[10] = "windy";
    run.sections.comments[0] = "s1";
    ASSERT_TRUE(storedRun(run, inputs(), 7));
    // Storing does not reset the run, so both calls are made before the next one. Afterwards the
    // section comment is blank while the one at index 10 remains.
    clearPenaltyMarks(run);
    clearCurrentRun(run);
    const auto next = storedRun(run, inputs(), 7);
    EXPECT_EQ(next->sectioninfo.totalpen, 0);
    EXPECT_EQ(next->sectioninfo.comments[10], "windy");
    EXPECT_EQ(next->sectioninfo.comments[0], "");
}

TEST(OpenStoredRun, PenaltiesSurviveAChangeWhateverTheDetailCount) {
    // A run whose file holds a single penalty-detail record used to come back with its
    // penalties cleared, and a Change then stored the run without them.
    athletedata031 stored{};
    stored.names = {"Anna"};
    stored.videoname = {"race1.mov"};
    stored.sectioninfo = emptySectiondata030(7);
    stored.sectioninfo.pens = {2, 0, 52, 0, 0, 0, 0, 0, 0, 0};
    stored.sectioninfo.totalpen = 54;
    // One detail record stands against ten pens, so the labels have to be filled from pens
    // whatever the number of details.
    stored.sectioninfo.pendetails.resize(1);
    stored.sectioninfo.pendetails[0].gate = {1};
    stored.sectioninfo.pendetails[0].penkind = {1};
    stored.athletesscore = 7;
    CurrentRun run;
    openStoredRun(run, stored, {});
    EXPECT_EQ(run.penaltyLabels[0], "2");
    EXPECT_EQ(run.penaltyLabels[1], "0");
    EXPECT_EQ(run.penaltyLabels[2], "52");
    EXPECT_EQ(run.penalties.ptot, 54);
    EXPECT_EQ(run.penalties.touches, 2);
    EXPECT_EQ(run.penalties.fifties, 1);
    // The change writes back what openStoredRun loaded, so a penalty lost on opening would show up
    // here as a lower total.
    ASSERT_TRUE(changeStoredRun(stored, run, inputs(), 7));
    EXPECT_EQ(stored.sectioninfo.totalpen, 54);
    EXPECT_EQ(stored.sectioninfo.pens[2], 52);
    EXPECT_EQ(stored.sectioninfo.pendetails[0].gate, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(stored.athletesscore, 7);  // kept by a change
}

TEST(OpenStoredRun, BlankUpstreamsForNewUpstreamGates) {
    athletedata031 stored{};
    stored.sectioninfo = emptySectiondata030(7);
    CurrentRun run;
    // The stored run has no upstream entries; the two gates passed in each get a blank one with
    // room for three times.
    openStoredRun(run, stored, {6, 14});
    ASSERT_EQ(run.upstreams.size(), 2u);
    EXPECT_EQ(run.upstreams[1].num, 14);
    EXPECT_EQ(run.upstreams[1].cmtimes.size(), 3u);
}

TEST(RecordVideoName, BeforeTheStartEverySectionAfterwardsTheCurrentOne) {
    CurrentRun run;
    recordVideoName(run, "a.mov");
    EXPECT_EQ(run.videonames, std::vector<std::string>(10, "a.mov"));
    run.curSection = 3;
    recordVideoName(run, "b.mov");
    EXPECT_EQ(run.videonames[2], "b.mov");
    EXPECT_EQ(run.videonames[3], "a.mov");
}

TEST(Sessions, RemovingARunKeepsExportRowsInStep) {
    Session s;
    for (int i = 0; i < 3; ++i) {
        athletedata031 a{};
        a.names = {std::to_string(i)};
        s.athletesdata.push_back(a);
        // Runs and export rows are matched by index alone, so removeRun has to erase the same
        // position in both lists. After removing 1, run "2" must be at index 1 in each.
        s.customExport.push_back({false, std::to_string(i), 0});
    }
    removeRun(s, 1);
    ASSERT_EQ(s.athletesdata.size(), 2u);
    EXPECT_EQ(s.customExport[1].name, "2");
    EXPECT_EQ(s.athletesdata[1].names[0], "2");
}
