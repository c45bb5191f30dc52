// The creator's rules that need no video: the players' places, the movie's file name and the
// timing test's title.
#include <gtest/gtest.h>

#include "analyzer/videocreator/creator_layout.h"
#include "analyzer/videocreator/side_by_side.h"

namespace gt::analyzer {
namespace {

// The expected y values count upward from the bottom edge: at height 960 a 600 wide player is
// about 337.65 high, so its y of about 622.35 puts it against the top, and y 0 is the foot of the
// window.
TEST(CreatorLayout, PlayersStandAlongTheTopOrOneAboveTheOther) {
    struct Case {
        int segment;
        Frame first, second;
    };
    const double H = 960;
    // Segment 2 is expected to give the same stacked places as segment 1.
    const Case cases[] = {
        {0, {0, H - 600 / 1.777, 600, 600 / 1.777}, {600, H - 600 / 1.777, 600, 600 / 1.777}},
        {1, {0, H - 800 / 1.777, 800, 800 / 1.777}, {0, 0, 800, 800 / 1.777}},
        {2, {0, H - 800 / 1.777, 800, 800 / 1.777}, {0, 0, 800, 800 / 1.777}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment);
        const auto [first, second] = creatorPlayerFrames(c.segment, H);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
    // The odd ratio gives these heights, not 16:9's.
    EXPECT_NEAR(creatorPlayerFrames(0, H).first.h, 337.65, 0.005);
    EXPECT_NEAR(creatorPlayerFrames(1, H).first.h, 450.20, 0.005);
    // The first player keeps its place across.
    EXPECT_EQ(creatorPlayerFrames(0, H, 40).first.x, 40);
    EXPECT_EQ(creatorPlayerFrames(0, H, 40).second.x, 600);
}

TEST(SideBySideNames, TypedNameOrBothVideosNames) {
    struct Case {
        QString typed, first, second, expected;
    };
    // The extension is added even to a name that has one. In the results a slash becomes an
    // underscore and leading dots are gone: "../../x" goes by way of ".._.._x" to "_.._x", and
    // ".." leaves just "_".
    const Case cases[] = {
        {"", "a", "b", "a_vs_b.mov"},
        {"race1.mov", "a", "b", "race1.mov.mov"},
        {"Ana vs Bea", "a", "b", "Ana vs Bea.mov"},
        {"", "", "b", "_vs_b.mov"},
        {"../../x", "a", "b", "_.._x.mov"},
        {"runs/one", "a", "b", "runs_one.mov"},
        {"..", "a", "b", "_.mov"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const QString name = sideBySideFileName(c.typed, c.first, c.second);
        // A slash would let a typed name point outside the folder chosen for the export.
        EXPECT_FALSE(name.contains(QLatin1Char('/')));
        EXPECT_EQ(name, c.expected);
    }
}

TEST(SideBySideTitles, TheTimingTestLeavesItsLastStep) {
    EXPECT_EQ(sideBySideTitle, "Created with Gate Tracer");
    EXPECT_EQ(timingTestTitle(), "1000)");
}

}  // namespace
}  // namespace gt::analyzer
