// The chronometer's texts and its references: what a coach reads off the labels while a run
// plays, steps or is scrubbed back.
#include <gtest/gtest.h>

#include <limits>

#include "analyzer/input/chronometer_frames.h"
#include "kit/input/chronometer.h"

namespace gt::analyzer {
namespace {

TEST(ChronometerTextTest, RoundsToHundredthsAndDropsTrailingZeros) {
    const struct {
        double seconds;
        const char* shown;
    } cases[] = {
        {3.1, "3.1"},     {3.14, "3.14"}, {3.146, "3.15"},  {2.0, "2.0"},    {12.3, "12.3"},
        {1.25, "1.25"},   {-0.4, "-0.4"}, {0.0, "0.0"},     {0.125, "0.13"}, {-0.125, "-0.13"},
        {-0.004, "-0.0"}, {0.004, "0.0"}, {59.999, "60.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(chronometerText(c.seconds), QString(c.shown)) << c.seconds;
}

TEST(ChronometerTextTest, DifferenceIsSignedAndZeroIsNeverNegative) {
    const struct {
        double main, compared;
        const char* shown;
        bool ahead;
    } cases[] = {
        {2.0, 2.0, "+0.0", true},   {2.5, 1.25, "+1.25", true},
        {1.0, 1.4, "-0.4", false},  {-0.004, 0.0, "+0.0", true},  // -0.0 minus 0.0: never "+-0.0"
        {1.0, 1.004, "+0.0", true}, {1.004, 1.0, "+0.0", true},
        {-0.3, 0.2, "-0.5", false}, {0.126, 0.0, "+0.13", true},
    };
    for (const auto& c : cases) {
        const ChronometerDifference d = chronometerDifference(c.main, c.compared);
        EXPECT_EQ(d.text, QString(c.shown)) << c.main << " " << c.compared;
        EXPECT_EQ(d.ahead, c.ahead) << c.main << " " << c.compared;
    }
}

TEST(ChronometerTest, CountsVideoTimeFromTheMomentItWasSwitchedOn) {
    Chronometer c;
    EXPECT_FALSE(c.isOn());
    EXPECT_FALSE(c.read(5.0).main);  // off: nothing to show

    c.start(10.0);
    EXPECT_TRUE(c.isOn());
    EXPECT_FALSE(c.hasComparedPlayer());
    EXPECT_EQ(*c.read(13.1).main, "3.1");
    EXPECT_EQ(*c.read(9.996).main, "-0.0");  // stepped back past the reference
    EXPECT_EQ(*c.read(8.0).main, "-2.0");
    const auto one = c.read(11.0, 99.0);  // one label: a compared time is not looked at
    EXPECT_FALSE(one.compared);
    EXPECT_FALSE(one.difference);

    // Switching on again takes fresh references.
    c.stop();
    EXPECT_FALSE(c.isOn());
    c.start(20.0, 4.0);
    EXPECT_TRUE(c.hasComparedPlayer());
    const auto r = c.read(21.5, 5.0);
    EXPECT_EQ(*r.main, "1.5");
    EXPECT_EQ(*r.compared, "1.0");
    EXPECT_EQ(r.difference->text, "+0.5");
    EXPECT_TRUE(r.difference->ahead);
}

TEST(ChronometerTest, APlayerWithoutATimeLeavesItsLabelsAsTheyWereAndCountsFromItsFirstTime) {
    Chronometer c;
    c.start(1.0, std::nullopt);  // the compared view is shown but has no video yet
    auto r = c.read(2.0, std::nullopt);
    EXPECT_EQ(*r.main, "1.0");
    EXPECT_FALSE(r.compared);
    EXPECT_FALSE(r.difference);

    r = c.read(3.0, 7.0);  // the compared video appeared: it counts from here
    EXPECT_EQ(*c.comparedReference(), 7.0);
    EXPECT_EQ(*r.compared, "0.0");
    EXPECT_EQ(r.difference->text, "+2.0");

    r = c.read(std::nullopt, 8.0);  // the main video went away
    EXPECT_FALSE(r.main);
    EXPECT_EQ(*r.compared, "1.0");
    EXPECT_FALSE(r.difference);

    r = c.read(std::numeric_limits<double>::quiet_NaN(), 8.0);  // a garbled time is no time
    EXPECT_FALSE(r.main);
}

TEST(ChronometerTest, LabelsSitAtTheirPlayersCorners) {
    const ChronometerFrames f = chronometerFrames(800, 450, 700, 1000);
    EXPECT_EQ(f.main, (Frame{720, 970, 60, 24}));
    EXPECT_EQ(f.compared, (Frame{620, 30, 60, 24}));
    EXPECT_EQ(f.difference, (Frame{600, 438, 80, 24}));
}

}  // namespace
}  // namespace gt::analyzer
