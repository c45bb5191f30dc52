/*
 * Checks the rules that compute a run's values from its marks, times and penalties, using small
 * records built in memory. Two helpers make much of the input, a mark from seconds and a run from
 * section times, and the results are compared with numbers that can be worked out by hand. Split
 * presses, upstream marks and penalty changes build on what earlier calls left in the record, so
 * the order of statements in those tests matters. Where a ratio may lack a reference, the record
 * is also encoded, since JSON has no form for infinity or NaN. Labels, file names, run order and
 * podium means follow at the end.
 */
#include "records/analysis/derived_values.h"

#include <gtest/gtest.h>

#include "records/analysis/analysis_file_rules.h"
#include "records/analysis/value_sets.h"

namespace {

// Turns seconds into 600ths. Adding 0.5 before the cut rounds to the nearest tick, so a product
// that lands just under a whole number is not taken one tick too low. This works for zero and
// positive seconds: at(13.4) has the value 8040.
gt::CMTime at(double seconds) {
    return {static_cast<std::int64_t>(seconds * 600 + 0.5), 600, gt::CMTime::Valid, 0};
}

// The section always starts with ten slots, so up to ten times can be written by index and the
// slots left over stay 0. The total is summed from the times, while the sprint is taken as given
// and need not fit them. An empty list gives a run with a total of 0.
gt::athletedata031 runWith(std::vector<double> times, double sprinttime, std::int64_t pos = 0) {
    gt::athletedata031 run{};
    run.sectioninfo = gt::emptySectiondata030(static_cast<std::int64_t>(times.size()));
    for (std::size_t i = 0; i < times.size(); ++i) run.sectioninfo.times[i] = times[i];
    run.sectioninfo.totaltime = gt::sumOfTimes(run.sectioninfo.times);
    run.sectioninfo.sprinttime = sprinttime;
    run.pos = pos;
    return run;
}

TEST(DerivedValues, ANewRunHasTenSlotsWhateverItsSections) {
    const auto s = gt::emptySectiondata030(7);
    EXPECT_EQ(s.times, std::vector<double>(10, 0.0));
    EXPECT_EQ(s.pens.size(), 10u);
    EXPECT_EQ(s.teamradio.size(), 10u);
    // One comment more than there are slots: eleven against ten.
    EXPECT_EQ(s.comments, std::vector<std::string>(11));
    ASSERT_EQ(s.pendetails.size(), 10u);
    EXPECT_TRUE(s.pendetails[9].gate.empty() && s.pendetails[9].eye.empty());
    ASSERT_EQ(s.cmtimes.size(), 10u);
    for (const auto& pair : s.cmtimes) EXPECT_EQ(pair, gt::zeroMarkPair());
    // The number of sections in use is kept here, apart from the length of the lists.
    EXPECT_EQ(s.splitnum, 7);
    EXPECT_TRUE(s.isfullrun);

    const auto tag = gt::newTagMark("entry");
    EXPECT_EQ(tag.fixInt, -1);
    EXPECT_EQ(tag.cmTimes, gt::zeroMarkPair());
    EXPECT_EQ(tag.fixCMTimes, gt::zeroMarkPair());
    EXPECT_EQ(tag.tags, std::vector<std::string>{"entry"});

    const auto ups = gt::newUpstreams({5, 12});
    ASSERT_EQ(ups.size(), 2u);
    EXPECT_EQ(ups[1].num, 12);
    // One mark each for entry, middle and exit.
    EXPECT_EQ(ups[1].cmtimes.size(), 3u);
}

// Each press closes one section and opens the next. From a start at 2 s, the presses at 32.5,
// 63.75 and 92.5 give 30.5, 31.25 and 28.75, which add up to 90.5. Sections are numbered from 1 in
// these calls, so press 1 fills times[0].
TEST(DerivedValues, SplitPressesChainTheMarks) {
    auto s = gt::emptySectiondata030(3);
    gt::startRun(s, at(2));
    EXPECT_TRUE(gt::pressSplit(s, 1, at(32.5)));
    EXPECT_TRUE(gt::pressSplit(s, 2, at(63.75)));
    EXPECT_TRUE(gt::pressSplit(s, 3, at(92.5)));
    EXPECT_DOUBLE_EQ(s.times[0], 30.5);
    EXPECT_DOUBLE_EQ(s.times[1], 31.25);
    EXPECT_DOUBLE_EQ(s.times[2], 28.75);
    EXPECT_DOUBLE_EQ(s.totaltime, 90.5);
    EXPECT_EQ(s.cmtimes[0][1], s.cmtimes[1][0]);
    EXPECT_EQ(s.cmtimes[1][1], s.cmtimes[2][0]);
    // Slot 3 exists among the ten but lies beyond the three sections, so the last press must leave
    // its start mark alone.
    EXPECT_EQ(s.cmtimes[3], gt::zeroMarkPair());  // no section follows the last
    // Numbers outside 1 to splitnum are refused, here one past the end and then zero.
    EXPECT_FALSE(gt::pressSplit(s, 4, at(99)));
    EXPECT_FALSE(gt::pressSplit(s, 0, at(99)));
}

TEST(DerivedValues, SectionTimesFromMicrosplits) {
    std::vector<gt::microsplitsdata025> marks{{at(0), 0}, {at(5), 0}, {at(9.5), 0}};
    // A time is the distance to the mark before it: 9.5 - 5 = 4.5 for the third, and 0 for the
    // first, which has none before it.
    gt::deriveMicrosplitTimes(marks);
    EXPECT_DOUBLE_EQ(marks[0].time, 0);
    EXPECT_DOUBLE_EQ(marks[1].time, 5.0);
    EXPECT_DOUBLE_EQ(marks[2].time, 4.5);

    auto s = gt::emptySectiondata030(2);
    // The slot counts from 0 here, unlike in pressSplit. The section runs from mark 0 to mark 2,
    // so it takes 9.5 s and skips over the mark between them.
    EXPECT_TRUE(gt::sectionFromMicrosplits(s, 0, 0, 2, marks));
    EXPECT_DOUBLE_EQ(s.times[0], 9.5);
    EXPECT_EQ(s.cmtimes[0], (std::vector<gt::CMTime>{marks[0].cmtime, marks[2].cmtime}));
    EXPECT_DOUBLE_EQ(s.totaltime, 9.5);
    EXPECT_FALSE(gt::sectionFromMicrosplits(s, 1, 2, 3, marks));  // boundary 3 not marked
    // A section that starts and ends at the same boundary is refused.
    EXPECT_FALSE(gt::sectionFromMicrosplits(s, 1, 2, 2, marks));
}

TEST(DerivedValues, FiftiesAndTouchesFromPenaltySeconds) {
    struct Case {
        std::int64_t pen, fifties, touches;
    };
    // Whole fifties come out first and the rest is halved: 152 gives three fifties and one touch,
    // 54 one fifty and two touches. An odd second is lost, so 49 gives 24 touches and 3 gives one.
    for (const Case c :
         {Case{54, 1, 2}, Case{100, 2, 0}, Case{3, 0, 1}, Case{0, 0, 0}, Case{49, 0, 24}, Case{152, 3, 1}}) {
        const auto r = gt::countFiftiesAndTouches(c.pen);
        EXPECT_EQ(r.totalfifties, c.fifties) << c.pen;
        EXPECT_EQ(r.totaltouches, c.touches) << c.pen;
    }
}

TEST(DerivedValues, SectionOfAGate) {
    // A section holds its first gate but not its last, so gate 5 belongs to slot 1 and not to slot
    // 0. The fourth section overlaps two others on purpose: gates 11, 12 and 13 each lie in two
    // sections and go to slot 3, while gate 14 is already past its end and goes back to slot 2.
    const std::vector<std::vector<std::int64_t>> sections{{0, 5}, {5, 12}, {12, 24}, {10, 14}};
    struct Case {
        std::int64_t gate;
        std::optional<std::size_t> slot;
    };
    // 24 closes the third section; 30 follows every section, -1 comes before all of them.
    for (const Case c : {Case{0, 0}, Case{4, 0}, Case{5, 1}, Case{11, 3}, Case{12, 3}, Case{13, 3},
                         Case{14, 2}, Case{24, 2}, Case{30, 2}, Case{-1, 0}})
        EXPECT_EQ(gt::sectionOfGate(sections, c.gate), c.slot) << c.gate;
    // The default sections of four splits: gate n opens split n, gate 5 closes the fourth.
    const std::vector<std::vector<std::int64_t>> four{{1, 2}, {2, 3}, {3, 4}, {4, 5}};
    for (const Case c : {Case{1, 0}, Case{4, 3}, Case{5, 3}, Case{9, 3}})
        EXPECT_EQ(gt::sectionOfGate(four, c.gate), c.slot) << c.gate;
    EXPECT_EQ(gt::sectionOfGate({{3}}, 3), std::nullopt);  // a malformed pair qualifies for nothing
}

TEST(DerivedValues, ChangingAndClearingAGatePenalty) {
    auto s = gt::emptySectiondata030(3);
    gt::setGatePenalty(s, 1, 7, gt::downstreamGate, gt::touchPenalty);
    gt::setGatePenalty(s, 1, 9, gt::upstreamGate, gt::touchPenalty);
    // Gives the entry for gate 7 a value of its own, so that the change below can be seen to clear
    // it.
    s.pendetails[1].penway[0] = 3;  // a detail chosen on the panel
    EXPECT_EQ(s.pens[1], 4);
    EXPECT_EQ(s.totalpen, 4);

    gt::setGatePenalty(s, 1, 7, gt::downstreamGate, gt::fiftyPenalty);
    const auto& d = s.pendetails[1];
    // Changing a penalty takes the old entry out and appends a new one, so gate 7 moves behind
    // gate 9 and its details start again at 0.
    EXPECT_EQ(d.gate, (std::vector<std::int64_t>{9, 7}));
    EXPECT_EQ(d.penkind, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(d.gatekind, (std::vector<std::int64_t>{2, 1}));
    // The remaining six lists have to move in step with gate, penkind and gatekind, or an index
    // would mix the details of two penalties.
    for (const auto* list : {&d.polekind, &d.penway, &d.moment, &d.direction, &d.style, &d.eye})
        EXPECT_EQ(*list, (std::vector<std::int64_t>{0, 0}));
    // The old penalty is taken off before the new one is added: 4 - 2 + 50 = 52.
    EXPECT_EQ(s.pens[1], 52);  // 48 more
    EXPECT_EQ(s.totalpen, 52);

    // Setting no penalty removes the entry from the lists and its 50 seconds from both sums, which
    // leaves the 2 of gate 9.
    gt::setGatePenalty(s, 1, 7, gt::downstreamGate, gt::noPenalty);
    EXPECT_EQ(s.pendetails[1].gate, std::vector<std::int64_t>{9});
    EXPECT_EQ(s.pendetails[1].eye.size(), 1u);
    EXPECT_EQ(s.pens[1], 2);
    EXPECT_EQ(s.totalpen, 2);

    gt::athletedata031 run{};
    run.sectioninfo = s;
    gt::updatePenaltyCounts(run);
    EXPECT_EQ(run.totaltouches, 1);
    EXPECT_EQ(run.totalfifties, 0);
}

TEST(DerivedValues, SprintTime) {
    // 95.126 - 90 = 5.126, kept to two decimals.
    EXPECT_DOUBLE_EQ(gt::sprinttimeOnSave(95.126, 90.0), 5.13);
    EXPECT_DOUBLE_EQ(gt::sprinttimeOnSave(0, 90.004), 0.0);    // no real time, no sprint
    // 0.125 has an exact binary form, so this is a true half and shows the rounding direction; the
    // next check does the same below zero.
    EXPECT_DOUBLE_EQ(gt::sprinttimeOnSave(10.125, 10), 0.13);  // halves away from zero
    EXPECT_DOUBLE_EQ(gt::sprinttimeOnSave(10, 10.125), -0.13);

    // The first run has a total of 60 and a sprint left at -60, the second no times at all.
    // Between them they separate a sprint that is recomputed from one that is left alone.
    std::vector<gt::athletedata031> runs{runWith({30, 30}, -60), runWith({}, 0)};
    runs[0].names = {"Joe Clarke"};
    runs[1].names = {"Nobody"};
    const std::vector<gt::allresultsdata030> rows{{1, 7, "Joe Clarke", "GBR", 65.126, 2, 67.126},
                                                  {2, 9, "Nobody", "CZE", 70, 0, 70}};
    // Rows are matched to runs by athlete name, and the result is the number of matches.
    EXPECT_EQ(gt::applyOfficialResults(runs, rows), 2u);
    EXPECT_DOUBLE_EQ(runs[0].sectioninfo.realtime, 65.126);
    EXPECT_EQ(runs[0].sectioninfo.realpen, 2);
    EXPECT_DOUBLE_EQ(runs[0].sectioninfo.sprinttime, 65.126 - 60);  // not rounded
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.realtime, 70);
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.sprinttime, 0);  // no total time: sprint untouched
    // A row without a time (a run not finished) leaves no sprint, not minus the splits.
    EXPECT_EQ(gt::applyOfficialResults(runs, {{1, 7, "Joe Clarke", "GBR", 0, 0, 0}}), 1u);
    EXPECT_DOUBLE_EQ(runs[0].sectioninfo.sprinttime, 0);
}

TEST(DerivedValues, ExpectedTimeAgainstTheBestSections) {
    // The best values are 10, 20 and a sprint of 5, which add up to 35. The third run lacks its
    // second section and the fourth has nothing timed.
    std::vector<gt::athletedata031> runs{runWith({10, 20}, 5), runWith({11, 20}, 6), runWith({12, 0}, 7),
                                         runWith({0, 0}, 0)};
    const double perfect = gt::computeExpectedTimes(runs);
    EXPECT_DOUBLE_EQ(perfect, 35);
    // Leaving out the lowest and the highest of the three ratios keeps 1.1, and the expected time
    // is 1.1 * 35 = 38.5. With fewer than three ratios both values stay 0, as the third run shows.
    EXPECT_NEAR(runs[1].sectioninfo.xPer, 1.1, 1e-12);  // ratios 1.1, 1.0, 1.2
    EXPECT_NEAR(runs[1].sectioninfo.xTime, 38.5, 1e-12);
    EXPECT_DOUBLE_EQ(runs[0].sectioninfo.xPer, 1);
    EXPECT_EQ(runs[2].sectioninfo.xPer, 0);  // two ratios
    EXPECT_EQ(runs[2].sectioninfo.xTime, 0);
    EXPECT_EQ(runs[3].sectioninfo.xPer, 0);

    const auto best = gt::bestTimes(runs);
    EXPECT_EQ(best[0], 10);
    EXPECT_EQ(best[2], 0);  // untimed slot
    // The best sprint sits behind the ten section slots.
    EXPECT_EQ(best[10], 5);
}

TEST(DerivedValues, ExpectedTimeWithoutAnySprintStaysWritable) {
    // No run has an official time, so every sprint is negative and there is no best sprint.
    std::vector<gt::athletedata031> runs{runWith({10, 20, 30}, -60), runWith({11, 22, 30}, -63),
                                         runWith({12, 20, 33}, 0)};
    // Only the sections count, 10 + 20 + 30, so a negative sprint must not pull the sum down.
    const double perfect = gt::computeExpectedTimes(runs);
    EXPECT_DOUBLE_EQ(perfect, 60);
    // The sprint ratio without a reference is the lowest and dropped: 1.0 and 1.1 remain.
    EXPECT_NEAR(runs[1].sectioninfo.xPer, 1.05, 1e-12);
    // The section ratios are 1.2, 1.0 and 1.1; the highest is dropped as well as the sprint's, and
    // the mean of 1.0 and 1.1 is 1.05.
    EXPECT_NEAR(runs[2].sectioninfo.xPer, 1.05, 1e-12);  // a sprint of exactly 0 is no sprint either
    for (const auto& run : runs) EXPECT_TRUE(std::isfinite(run.sectioninfo.xPer));
    EXPECT_TRUE(gt::encodeDocument(runs));
}

TEST(DerivedValues, UpstreamPassage) {
    gt::upstreamdata025 passage = gt::newUpstreams({5})[0];
    gt::markUpstream(passage, gt::UpstreamMark::entry, at(12.0));
    gt::markUpstream(passage, gt::UpstreamMark::middle, at(13.5));
    EXPECT_NEAR(passage.timeEntrace, 1.5, 1e-9);
    // The whole passage runs from entry to exit, so it stays 0 until the exit is marked, although
    // the first part is already known.
    EXPECT_EQ(passage.time, 0);
    gt::markUpstream(passage, gt::UpstreamMark::exit, at(15.2));
    EXPECT_NEAR(passage.timeExit, 1.7, 1e-9);
    // 15.2 - 12 = 3.2, compared with a tolerance because the parts come from subtracting doubles.
    EXPECT_NEAR(passage.time, 3.2, 1e-9);
}

TEST(DerivedValues, TimeLossAgainstAComparedRun) {
    // Each video gets its own pair of marks; the start is set from the given mark and the end is
    // still zero.
    auto loss = gt::newTimeLoss("Joe Clarke", {"run1.mov", "run2.mov"}, at(10));
    ASSERT_EQ(loss.cmtimes.size(), 2u);
    loss.cmtimes[0][1] = at(13.4);
    loss.cmtimes[1] = {at(20), at(23.1)};
    // The first run needs 13.4 - 10 = 3.4 s and the second 23.1 - 20 = 3.1 s, so 0.3 s is lost,
    // and 0.3 / 90 * 100 is a third of a percent.
    ASSERT_TRUE(gt::measureTimeLoss(loss, 90));
    EXPECT_NEAR(loss.timeloss, 0.3, 1e-9);
    EXPECT_NEAR(loss.timelossper, 1.0 / 3.0, 1e-9);

    // Without a perfect run there is no percentage, and the file still encodes.
    ASSERT_TRUE(gt::measureTimeLoss(loss, 0));
    EXPECT_EQ(loss.timelossper, 0);
    EXPECT_TRUE(gt::encodeDocument(loss));

    loss.cmtimes[1][1] = gt::CMTime::invalid();
    EXPECT_FALSE(gt::measureTimeLoss(loss, 90));
    // A measurement that cannot be made returns false and keeps the loss found before.
    EXPECT_NEAR(loss.timeloss, 0.3, 1e-9);

    const auto self = gt::newTimeLoss("self", {"run1.mov"}, at(4));
    EXPECT_EQ(self.videos.size(), 1u);
    EXPECT_EQ(self.cmtimes, (std::vector<std::vector<gt::CMTime>>{{at(4), gt::CMTime::zero()}}));
    auto copy = self;
    // With a single video there is no second pair to compare with, so nothing is measured.
    EXPECT_FALSE(gt::measureTimeLoss(copy, 90));
    EXPECT_EQ(copy.timeloss, 0);
}

TEST(DerivedValues, TimeLossesAreOrderedByTheirStartMark) {
    std::vector<gt::timeloss031> losses{
        gt::newTimeLoss("a", {"v"}, at(8)), gt::newTimeLoss("b", {"v"}, at(3)),
        gt::newTimeLoss("c", {"v"}, at(8)), gt::newTimeLoss("d", {"v"}, at(1))};
    // Has to come before the insertion below, which shifts the indexes by one.
    losses[3].cmtimes.clear();  // no usable mark: last
    losses.insert(losses.begin(), gt::newTimeLoss("e", {"v"}, gt::CMTime::invalid()));
    gt::sortTimeLosses(losses);
    std::string order;
    for (const auto& l : losses) order += l.versus;
    // Start marks decide: b at 3 s, then a and c, both at 8 s and still in their old order. The
    // two without a usable mark close the list, e before d as they stood.
    EXPECT_EQ(order, "baced");
}

TEST(AnalysisFileRules, RunsAreWrittenByPositionThenUnplaced) {
    std::vector<gt::athletedata031> runs;
    for (std::int64_t pos : {3, 0, 1, 0, 2}) {
        runs.push_back(runWith({}, 0, pos));
        // The name is the run's place in the input, counted from 1, so that the two unplaced runs
        // can be told apart after sorting.
        runs.back().names = {std::to_string(runs.size())};
    }
    gt::orderRunsForWriting(runs);
    std::string order;
    for (const auto& r : runs) order += std::to_string(r.pos) + r.names[0] + " ";
    // Each group is position then name: places 1, 2 and 3 first, then the runs with position 0 in
    // their input order, 2 before 4.
    EXPECT_EQ(order, "13 25 31 02 04 ");
}

TEST(AnalysisFileRules, FileName) {
    EXPECT_EQ(gt::analysisFileName("MK1", "H1"), "splits_MK1_H1.gkx");
    EXPECT_EQ(gt::analysisFileName("WC1", "3"), "splits_WC1_3.gkx");
    // Typed text never leaves the folder.
    EXPECT_EQ(gt::analysisFileName("../../etc", "a/b"), "splits_.._.._etc_a_b.gkx");
}

TEST(ValueSets, LabelsOfCodes) {
    // The list of meanings depends on the penalty kind or the gate kind, so the same code can mean
    // different things; a code or list outside the range gives an empty label, as direction 4 does
    // for an upstream gate.
    EXPECT_EQ(gt::labelOf(gt::penwayLabels(gt::fiftyPenalty), 4), "Wrong way");
    EXPECT_EQ(gt::labelOf(gt::penwayLabels(gt::touchPenalty), 7), "Tail");
    EXPECT_EQ(gt::labelOf(gt::momentLabels(gt::upstreamGate), 2), "Rotation");
    EXPECT_EQ(gt::labelOf(gt::directionLabels(gt::downstreamGate), 4), "Spin left");
    EXPECT_EQ(gt::labelOf(gt::directionLabels(gt::upstreamGate), 4), "");
    EXPECT_EQ(gt::labelOf(gt::gateDetailsLabels(0), 3), "S left");
    EXPECT_EQ(gt::labelOf(gt::gateDetailsLabels(2), 0), "-");
    EXPECT_EQ(gt::labelOf(gt::gateDetailsLabels(7), 0), "");
    EXPECT_EQ(gt::labelOf(gt::timelossStyleLabels, 4), "Crossbow");
    EXPECT_EQ(gt::labelOf(gt::strokeStyleLabels, 4), "Punt");
    EXPECT_EQ(gt::labelOf(gt::strokeStyleLabels, -1), "");
    EXPECT_EQ(gt::penaltySeconds(gt::fiftyPenalty), 50);
    // An unknown penalty kind costs nothing.
    EXPECT_EQ(gt::penaltySeconds(9), 0);
}

}  // namespace

namespace {

// Splits each passage into a quarter and three quarters, so 11 s becomes 2.75 and 8.25. The
// unequal parts would show an entrance and exit that were swapped.
gt::athletedata031 podiumRun(std::int64_t pos, std::vector<double> passageTimes, const char* cat = "K1M",
                             const char* phase = "H1") {
    gt::athletedata031 run{};
    run.pos = pos;
    run.cat = cat;
    run.phase = phase;
    for (double t : passageTimes) {
        gt::upstreamdata025 u{};
        u.time = t;
        u.timeEntrace = t / 4;
        u.timeExit = t * 3 / 4;
        run.upstreams.push_back(u);
    }
    return run;
}

TEST(PodiumReference, MeansOfTheOwnCategoryAndPhasePodiumAtThePosition) {
    // The analysed athlete took 12.5 s at the second upstream (position 1).
    const std::vector<gt::athletedata031> race{
        podiumRun(1, {5.0, 11.0}),
        podiumRun(4, {5.0, 9.0}),  // fourth: no podium
        podiumRun(2, {5.0, 12.0}),
        podiumRun(3, {5.0, 8.0}, "C1W", "H1"),  // another category
        podiumRun(3, {5.0, 7.0}, "K1M", "SF"),  // another phase
        podiumRun(3, {5.0}),                    // holds no passage at position 1
        podiumRun(0, {5.0, 1.0}),               // unplaced
    };
    // The position is an index into a run's own upstream list. Only the first and third entries of
    // the race qualify, so the mean is (11 + 12) / 2 = 11.5, with parts of 2.875 and 8.625.
    // Counting any other run that has this passage would move the mean.
    const gt::PodiumReference ref = gt::podiumReference(race, 1, "K1M", "H1");
    EXPECT_EQ(ref.count, 2u);
    EXPECT_DOUBLE_EQ(ref.time, 11.5);
    EXPECT_DOUBLE_EQ(ref.timeEntrace, 11.5 / 4);
    EXPECT_DOUBLE_EQ(ref.timeExit, 11.5 * 3 / 4);
    EXPECT_DOUBLE_EQ(12.5 - ref.time, 1.0);  // the time lost

    // Position 0 is shared by the podium of K1M H1 only: places 1, 2 and the short run.
    EXPECT_EQ(gt::podiumReference(race, 0, "K1M", "H1").count, 3u);
}

TEST(PodiumReference, RunsWithoutThePassageAreLeftOut) {
    std::vector<gt::athletedata031> race{podiumRun(1, {5.0, 11.0}), podiumRun(2, {})};
    gt::PodiumReference ref = gt::podiumReference(race, 1, "K1M", "H1");
    EXPECT_EQ(ref.count, 1u);
    EXPECT_DOUBLE_EQ(ref.time, 11.0);

    race.push_back(podiumRun(3, {5.0, 0.0}));  // the passage is there but was never marked
    ref = gt::podiumReference(race, 1, "K1M", "H1");
    // A passage time of 0 means not marked; averaging it in would halve the mean to 5.5.
    EXPECT_EQ(ref.count, 1u);
    EXPECT_DOUBLE_EQ(ref.time, 11.0);

    // No runs at all, a position past each list and a phase nobody raced: a count of 0 must come
    // with zero times rather than a division by it.
    for (const auto& none :
         {gt::podiumReference({}, 0, "K1M", "H1"), gt::podiumReference(race, 7, "K1M", "H1"),
          gt::podiumReference(race, 1, "K1M", "FL")}) {
        EXPECT_EQ(none.count, 0u);
        EXPECT_EQ(none.time, 0.0);
        EXPECT_EQ(none.timeEntrace, 0.0);
        EXPECT_EQ(none.timeExit, 0.0);
    }
}

}  // namespace
