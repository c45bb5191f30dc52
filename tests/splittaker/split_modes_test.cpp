/*
 * Checks the calculations behind timing a run and comparing several: perfect time, upstream
 * stamps, micro splits and custom tags, and then the captions and athlete list of the header. The
 * marking functions write into a CurrentRun and move a cursor or gate number on, so what a call
 * does depends on the calls before it. The perfect time is different: it is worked out from all
 * runs of a Session and written back to the session and to each run.
 */
#include <gtest/gtest.h>

#include "records/analysis/derived_values.h"
#include "splittaker/current_run.h"
#include "splittaker/split_modes.h"
#include "splittaker/split_values.h"

using namespace gt;
using namespace gt::splittaker;

namespace {
// Rounds to whole milliseconds, so 13.25 becomes 13250 at a scale of 1000. Truncating could lose a
// millisecond where the decimal has no exact binary form.
CMTime at(double seconds) {
    return recordTime(static_cast<std::int64_t>(std::llround(seconds * 1000)), 1000);
}

athletedata031 runWith(std::vector<double> times, double sprint) {
    athletedata031 a{};
    a.sectioninfo = emptySectiondata030(7);
    for (std::size_t i = 0; i < times.size(); ++i) a.sectioninfo.times[i] = times[i];
    a.sectioninfo.sprinttime = sprint;
    return a;
}
}  // namespace

TEST(PerfectTime, FastestSectionsAndSprint) {
    Session s;
    s.athletesdata = {runWith({10, 20, 30}, 2.0), runWith({12, 18, 33}, 1.5)};
    computePerfectTime(s);
    // Best sections 10 + 18 + 30 from different runs, plus the faster sprint of 1.5.
    EXPECT_DOUBLE_EQ(s.perfectTime, 59.5);
    // 19/18 is the mean of 1, a section equal to the best, and 20/18, the second section against
    // its best of 18. The expected time is the perfect time scaled by it.
    EXPECT_DOUBLE_EQ(s.athletesdata[0].sectioninfo.xPer, 19.0 / 18.0);
    EXPECT_DOUBLE_EQ(s.athletesdata[0].sectioninfo.xTime, 19.0 / 18.0 * 59.5);
}

TEST(PerfectTime, FollowsTheRunsThereAreNow) {
    // The best times of a removed run must not stay in the perfect time.
    Session s;
    s.athletesdata = {runWith({10, 20, 30}, 2.0), runWith({12, 18, 33}, 1.5)};
    computePerfectTime(s);
    removeRun(s, 0);
    computePerfectTime(s);
    EXPECT_DOUBLE_EQ(s.perfectTime, 12 + 18 + 33 + 1.5);
}

TEST(PerfectTime, ExpectedTimesStayFinite) {
    Session s;
    // Runs of unequal length with a sprint of 0 and one below 0 are inputs that could bring a
    // division by zero into the ratios.
    s.athletesdata = {runWith({10, 20}, 0.0), runWith({11}, -3.0)};
    computePerfectTime(s);
    for (const auto& a : s.athletesdata) {
        EXPECT_TRUE(std::isfinite(a.sectioninfo.xPer));
        EXPECT_TRUE(std::isfinite(a.sectioninfo.xTime));
    }
    EXPECT_EQ(s.athletesdata[1].sectioninfo.xPer, 0);  // one section ratio: nothing left after trimming
}

TEST(Upstreams, ThreeStampsThenTheNextUpstream) {
    CurrentRun run;
    matchUpstreamsToGates(run, {6, 14, 18});
    UpstreamCursor c;
    // The first two stamps return nothing; the third closes the upstream and returns the gate of
    // the next one.
    EXPECT_FALSE(markUpstreamTime(run, c, at(12.00)));
    EXPECT_EQ(upstreamStepTitle(c.upfuncmode), "Middle gate");
    EXPECT_FALSE(markUpstreamTime(run, c, at(13.25)));
    EXPECT_EQ(twoDecimals(run.upstreams[0].timeEntrace), "1.25");
    EXPECT_EQ(upstreamStepTitle(c.upfuncmode), "Exit");
    EXPECT_EQ(markUpstreamTime(run, c, at(15.10)), 14);
    // Entry to exit, 15.10 - 12.00; the exit part below counts from the middle gate, 15.10 -
    // 13.25.
    EXPECT_EQ(twoDecimals(run.upstreams[0].time), "3.10");
    EXPECT_EQ(twoDecimals(run.upstreams[0].timeExit), "1.85");
    EXPECT_EQ(upstreamStepTitle(c.upfuncmode), "Entry");
    // Puts the cursor on the exit step of gate 18, the last upstream, so the next stamp has to
    // wrap round.
    c.selectedUp = 2;
    c.upfuncmode = 2;
    EXPECT_EQ(markUpstreamTime(run, c, at(20)), 6);  // after the last, the first again
}

TEST(Upstreams, ToggleKeepsGatesSorted) {
    std::vector<std::int64_t> up;
    // True means the gate was added, false that it was already there and has been taken out.
    EXPECT_TRUE(toggleUpstreamGate(up, 12));
    EXPECT_TRUE(toggleUpstreamGate(up, 4));
    EXPECT_EQ(up, (std::vector<std::int64_t>{4, 12}));
    EXPECT_FALSE(toggleUpstreamGate(up, 12));
    EXPECT_EQ(up, (std::vector<std::int64_t>{4}));
}

TEST(MicroSplits, IntervalsAndSectionsFromTheirTitles) {
    CurrentRun run;
    std::int64_t gate = 0;
    const std::int64_t gates = 18;
    // Start and 18 gates, 1.5 s apart, with gate 1 stamped 0.9 s late. The late stamp lies inside
    // the first section, so it must not change any section time.
    for (int k = 0; k <= gates; ++k)
        EXPECT_FALSE(markMicroSplit(run, gate, gates, at(k * 1.5 + (k == 1 ? 0.9 : 0))));
    EXPECT_TRUE(markMicroSplit(run, gate, gates, at(19 * 1.5)));  // the finish
    // The call moves gate on through the reference; the finish leaves it one past the last gate.
    EXPECT_EQ(gate, gates + 1);
    calculateFromMicroSplits(run, {"S - 5", "5 - 12", "12 - F", "Split 4"}, 3, 19, true);
    EXPECT_DOUBLE_EQ(run.microsplits[0].time, 0);
    // Gate 5 at 7.5 minus the start at 0. The next section is gate 12 at 18.0 minus 7.5, the last
    // the finish at 28.5 minus 18.0.
    EXPECT_NEAR(run.sections.times[0], 7.5, 1e-9);
    EXPECT_NEAR(run.sections.times[1], 10.5, 1e-9);
    EXPECT_NEAR(run.sections.times[2], 10.5, 1e-9);
    EXPECT_EQ(run.sections.cmtimes[2][1], at(28.5));
    EXPECT_NEAR(run.sections.totaltime, 28.5, 1e-9);
}

TEST(MicroSplits, WithoutOverwriteOnlyIntervals) {
    CurrentRun run;
    run.microsplits = {{at(0), 0}, {at(2.40), 0}, {at(5.10), 0}};
    run.sections.times[0] = 4;
    calculateFromMicroSplits(run, {"S - 1"}, 1, 3, false);
    EXPECT_NEAR(run.microsplits[1].time, 2.40, 1e-9);
    // 5.10 - 2.40, the time since the stamp before and not since the start.
    EXPECT_NEAR(run.microsplits[2].time, 2.70, 1e-9);
    EXPECT_EQ(run.sections.times[0], 4);
    // The total is still brought up to date, from the section time that was kept.
    EXPECT_EQ(run.sections.totaltime, 4);
}

TEST(CustomTags, MarksAlternateStartAndEnd) {
    CurrentRun run;
    TagCursor c;
    addTagName(run, c, "");
    // An empty name adds no entry, so there is nothing to select either.
    EXPECT_TRUE(run.customData.empty());
    addTagName(run, c, "Boof");
    ASSERT_EQ(run.customData.size(), 1u);
    EXPECT_EQ(c.selectedTag, 0);
    EXPECT_TRUE(markTagTime(run, c, at(3), "late"));
    EXPECT_TRUE(markTagTime(run, c, at(4), ""));
    EXPECT_EQ(run.customData[0].cmTimes[0], at(3));
    EXPECT_EQ(run.customData[0].cmTimes[1], at(4));
    // The comment given with the end mark replaces the "late" of the start mark.
    EXPECT_EQ(run.customData[0].comments, "");
    addTagName(run, c, "Spin");
    // While an entry is selected a new name joins its tags; with selectedTag at -1 it starts an
    // entry of its own.
    EXPECT_EQ(run.customData[0].tags.size(), 2u);
    c.selectedTag = -1;
    addTagName(run, c, "Eddy");
    EXPECT_EQ(c.selectedTag, 1);
    EXPECT_EQ(selectTagMark(run, c, 2), at(4));  // mark 0, its end
    EXPECT_EQ(c.sStartOrEnd, 1);
    selectTagMark(run, c, 0);  // the chosen mark again: deselected
    EXPECT_EQ(c.selectedTag, -1);
}

TEST(SessionHeader, ResultsOfInterestCaptions) {
    struct Case {
        const char *phase, *first, *cat, *event, *third;
        std::optional<std::string> fourth;
        bool showThird, showFourth;
    };
    // Each row gives phase, first-run phase, category and event, then what is expected. A hidden
    // place can still have a caption, as in the FL row, and a shown one can have none, as in the
    // row for phase "3".
    const Case cases[] = {
        {"H1", "", "MK1", "WCH", "10th", "30th", true, true},
        {"H1", "", "MK1", "EUROS", "10th", "20th", true, true},
        {"H2", "", "WK1", "EUROS", "5th", std::nullopt, true, false},
        {"FL", "", "MK1", "WCH", "10th", std::nullopt, false, false},
        {"3", "", "MK1", "WCH", "10th", std::nullopt, true, true},
        {"H2", "SF", "MK1", "EUROS", "10th", std::nullopt, true, false},  // H2 is tried before SF
        {"", "SF", "MK1", "EUROS", "15th", std::nullopt, true, false},
    };
    for (const auto& c : cases) {
        const auto r = resultsOfInterestCaptions(c.phase, c.first, c.cat, c.event);
        EXPECT_EQ(r.third, c.third) << c.phase;
        EXPECT_EQ(r.fourth, c.fourth) << c.phase;
        EXPECT_EQ(r.showThird, c.showThird) << c.phase;
        EXPECT_EQ(r.showFourth, c.showFourth) << c.phase;
    }
}

TEST(SessionHeader, AthletesByRankingPositionOfTheCategory) {
    std::vector<rankingCodable> ranking{{"A", "GER", {5, 2}, {"MK1", "WC1"}, {1, 1}},
                                        {"B", "SUI", {1}, {"WC1"}, {1}},
                                        {"C", "NED", {3}, {"MK1"}, {1}},
                                        {"D", "SLO", {}, {}, {}}};
    // Positions and categories go by the same index: for WC1, B has 1 and A has 2.
    EXPECT_EQ(athletesFromRanking(ranking, "WC1"), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(athletesFromRanking(ranking, "MK1"), (std::vector<std::string>{"C", "A"}));
    // Without a category the first position counts, so A sorts with 5; D has no position and is
    // left out.
    EXPECT_EQ(athletesFromRanking(ranking, ""), (std::vector<std::string>{"B", "C", "A"}));
}
