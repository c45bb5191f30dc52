// The marking steps of a time trial: presses per row, upstream gates and the roll in and out,
// the start resetting the run, the exit of an upstream gate marked again, and the accumulated
// time.
#include <gtest/gtest.h>

#include "crosstaker/time_trial_marking.h"

namespace gt::crosstaker {
namespace {

// Exact media times in a timescale of 600, as a player gives them.
CMTime at(double seconds) {
    return {static_cast<std::int64_t>(seconds * 600 + 0.5), 600, CMTime::Valid, 0};
}

struct Marker {
    std::vector<GateButton> row;
    ttdata030 run = emptyTimeTrialRun();
    std::int64_t cs = 0;
    double clock = 1.0;

    explicit Marker(std::vector<std::int64_t> upGates = {}, std::int64_t gates = 8, std::int64_t roll = 6)
        : row(gateRow(gates, roll, upGates)) {
        run.splittimes = splitTimeTemplate(row);
    }
    MarkStep press() {
        clock += 1.0;
        return markNextGate(run, cs, row, at(clock));
    }
    // Presses until the finish has been passed; returns the number of presses.
    int runThrough() {
        for (int n = 1; n < 100; ++n)
            if (press().last) return n;
        return -1;
    }
    void click(const QString& title) {
        for (std::size_t i = 0; i < row.size(); ++i)
            if (row[i].title == title) cs = static_cast<std::int64_t>(i);
    }
};

TEST(TimeTrialMarking, PressesPerRowAndTheStartComingAgain) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> upGates;
        std::int64_t gates, roll;
        int presses;
    } cases[] = {
        {"default row", {}, 8, 6, 12},
        {"one upstream gate", {3}, 8, 6, 13},
        {"two upstream gates", {3, 5}, 8, 6, 14},
        {"no roll button", {}, 6, 10, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Marker m(c.upGates, c.gates, c.roll);
        EXPECT_EQ(m.runThrough(), c.presses);
        EXPECT_EQ(m.cs, 0) << "the start is highlighted again";
        for (std::size_t i = 0; i < m.row.size(); ++i) EXPECT_FALSE(isUnmarked(m.run.splittimes[i][0])) << i;
    }
}

TEST(TimeTrialMarking, UpstreamGateAndRollTakeTwoPressesOnTheirButton) {
    Marker m({3});
    for (int i = 0; i < 3; ++i) m.press();  // S, 1, 2
    ASSERT_EQ(m.cs, 3);
    m.press();  // into gate 3
    EXPECT_EQ(m.cs, 3) << "the upstream button stays current";
    ASSERT_EQ(m.run.upstreams.size(), 1u);
    EXPECT_EQ(m.run.upstreams[0].gateNum, 3);
    EXPECT_EQ(m.run.upstreams[0].cmtimes, std::vector<CMTime>{at(5)});
    m.press();  // out of gate 3
    EXPECT_EQ(m.cs, 4);
    EXPECT_EQ(m.run.upstreams[0].cmtimes, (std::vector<CMTime>{at(5), at(6)}));
    EXPECT_EQ(m.run.splittimes[3], (std::vector<CMTime>{at(5), at(6)}));
    EXPECT_EQ(m.run.upstreams[0].direction, 0);
    EXPECT_EQ(m.run.upstreams[0].style, 0);

    for (int i = 0; i < 3; ++i) m.press();  // 4, 5, 6
    ASSERT_EQ(m.cs, 7);
    const MarkStep rollIn = m.press();
    EXPECT_TRUE(rollIn.roll);
    EXPECT_EQ(m.cs, 7);
    EXPECT_EQ(m.run.roll.cmtimes, std::vector<CMTime>{at(10)});
    m.press();
    EXPECT_EQ(m.cs, 8);
    EXPECT_EQ(m.run.roll.cmtimes, (std::vector<CMTime>{at(10), at(11)}));
}

// A video that starts with the boat in the gate: the entry marked at media time 0 is a mark,
// so the next press on the same button is the exit, not the entry again.
TEST(TimeTrialMarking, AnEntryMarkedAtTimeZeroIsMarked) {
    for (const char* button : {"3", "Roll"}) {
        SCOPED_TRACE(button);
        Marker m({3});
        markNextGate(m.run, m.cs, m.row, at(0));  // the start, on the video's first frame
        m.click(QString::fromLatin1(button));
        const std::int64_t at0 = m.cs;
        ASSERT_NE(m.row[static_cast<std::size_t>(at0)].title, QStringLiteral("S"));
        markNextGate(m.run, m.cs, m.row, at(0));
        EXPECT_EQ(m.cs, at0) << "the entry";
        markNextGate(m.run, m.cs, m.row, at(2.5));
        EXPECT_EQ(m.cs, at0 + 1) << "the exit";
        EXPECT_EQ(m.run.splittimes[static_cast<std::size_t>(at0)], (std::vector<CMTime>{at(0), at(2.5)}));
    }
}

TEST(TimeTrialMarking, TheStartResetsMarksAndUpstreamsButNotTheRoll) {
    Marker m({3});
    m.runThrough();
    const auto roll = m.run.roll;
    ASSERT_EQ(m.run.upstreams.size(), 1u);
    m.press();  // a new start
    EXPECT_TRUE(m.run.upstreams.empty());
    EXPECT_EQ(m.run.roll.cmtimes, roll.cmtimes);
    for (std::size_t i = 1; i < m.run.splittimes.size(); ++i)
        for (const CMTime& t : m.run.splittimes[i]) EXPECT_TRUE(isUnmarked(t)) << i;
}

TEST(TimeTrialMarking, ExitMarkedAgainGoesToItsOwnGate) {
    // Gates 3 and 5 upstream, through to the finish, then back to gate 3 for one press.
    Marker m({3, 5});
    m.runThrough();
    ASSERT_EQ(m.run.upstreams.size(), 2u);
    const auto gate5 = m.run.upstreams[1];
    ASSERT_EQ(gate5.cmtimes.size(), 2u);
    m.click(QStringLiteral("3"));
    m.press();
    const CMTime again = at(m.clock);
    EXPECT_EQ(m.run.splittimes[3][1], again);
    EXPECT_EQ(m.run.upstreams[0].gateNum, 3);
    ASSERT_EQ(m.run.upstreams[0].cmtimes.size(), 2u) << "the exit is replaced, not added";
    EXPECT_EQ(m.run.upstreams[0].cmtimes[1], again);
    EXPECT_EQ(m.run.upstreams[1].cmtimes, gate5.cmtimes) << "gate 5 keeps its two times";
    EXPECT_EQ(m.cs, 4);
}

TEST(TimeTrialMarking, RollEndMarkedAgainReplacesTheEnd) {
    Marker m;
    m.runThrough();
    m.click(QStringLiteral("Roll"));
    m.press();
    ASSERT_EQ(m.run.roll.cmtimes.size(), 2u);
    EXPECT_EQ(m.run.roll.cmtimes[1], at(m.clock));
    EXPECT_EQ(m.run.splittimes[7][1], at(m.clock));
}

TEST(TimeTrialMarking, PointBeyondARowRebuiltShorterStartsAgain) {
    Marker m({}, 10, 6);
    for (int i = 0; i < 12; ++i) m.press();
    ASSERT_EQ(m.cs, 11);
    m.row = gateRow(6, 6, {});
    m.run.splittimes = splitTimeTemplate(m.row);
    const MarkStep step = m.press();
    EXPECT_TRUE(step.recorded);
    EXPECT_EQ(m.cs, 1) << "the press took the start";
    EXPECT_EQ(m.run.splittimes[0][0], at(m.clock));
}

TEST(TimeTrialMarking, AccumulatedTimeFromTheStartToTheLastMark) {
    ttdata030 run = emptyTimeTrialRun();
    const auto row = gateRow(8, 6, {});
    run.splittimes = splitTimeTemplate(row);
    std::int64_t cs = 0;
    markNextGate(run, cs, row, at(3.0));
    EXPECT_DOUBLE_EQ(accumulatedTime(run), 0.0);
    markNextGate(run, cs, row, at(10.5));
    EXPECT_DOUBLE_EQ(accumulatedTime(run), 7.5);
    // Through the roll to the finish: the finish minus the start.
    double t = 10.5;
    while (cs != 0) markNextGate(run, cs, row, at(t += 1.25));
    EXPECT_DOUBLE_EQ(accumulatedTime(run), t - 3.0);
}

}  // namespace
}  // namespace gt::crosstaker
