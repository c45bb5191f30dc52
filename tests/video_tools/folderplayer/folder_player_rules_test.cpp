/*
 * Checks the folder player's rules as plain functions, without a window: the chronometer's text,
 * rate labels, arrow keys, what follows the end of a video, the change of coordinates and the
 * comparison mode. The comparison is a small state machine whose caller passes in the current
 * phase and frames and gets back an action, the next phase and new frames, so the tests feed one
 * result into the next call.
 */
#include <gtest/gtest.h>

#include "video_tools/folderplayer/folder_player_rules.h"

namespace gt::video_tools {
namespace {

// A stopped chronometer shows "0.00" whatever the times are. A running one shows now minus start,
// rounded to two decimals with trailing zeros dropped down to one: 4.0 - 1.0 gives "3.0", and
// 1.004 - 1.0 rounds to "0.0".
TEST(FolderPlayerRules, ChronometerText) {
    struct Case {
        double now, start;
        bool running;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{3.0, 1.0, false, "0.00"},
                                           {1.5, 1.0, true, "0.5"},
                                           {1.125, 1.0, true, "0.13"},  // halves away from zero
                                           {0.875, 1.0, true, "-0.13"},
                                           {13.34, 1.0, true, "12.34"},
                                           {0.0, 1.0, true, "-1.0"},
                                           {4.0, 1.0, true, "3.0"},
                                           {1.0, 1.0, true, "0.0"},
                                           {1.004, 1.0, true, "0.0"},
                                           {0.994, 1.0, true, "-0.01"}})
        EXPECT_EQ(chronometerText(c.now, c.start, c.running), QString::fromLatin1(c.text))
            << c.now << " " << c.start;
}

TEST(FolderPlayerRules, RatesAndSliderText) {
    // Unlike the chronometer's text, a rate keeps both decimals, so 1.0 reads "1.00".
    EXPECT_EQ(sliderRateText(1.0 / 3.0), QStringLiteral("0.33"));
    EXPECT_EQ(sliderRateText(1.0), QStringLiteral("1.00"));
    EXPECT_EQ(rateButtons[0].rate, 1.0);
    EXPECT_STREQ(rateButtons[2].label, "0.5");
    EXPECT_STREQ(rateButtons[1].label, "0.75");
}

TEST(FolderPlayerRules, ArrowsClampIntoTheListAndStartAtTheFirstRow) {
    struct Case {
        int n, delta, count, row;
    };
    // Row -1 means no selection: either arrow then goes to row 0, or stays at -1 if the list is
    // empty. Otherwise the step is added and clamped, so 5 - 1 = 4 in a list of three becomes 2.
    for (const Case& c : std::vector<Case>{{-1, -1, 3, 0},
                                           {-1, +1, 3, 0},
                                           {0, -1, 3, 0},
                                           {1, +1, 3, 2},
                                           {2, +1, 3, 2},
                                           {-1, +1, 0, -1},
                                           {5, -1, 3, 2}})
        EXPECT_EQ(arrowTarget(c.n, c.delta, c.count), c.row) << c.n << " " << c.delta << " " << c.count;
}

TEST(FolderPlayerRules, TheEndOfAVideoOpensTheNextUntilTheLast) {
    EXPECT_EQ(nextAtEnd(0, 3).n, 1);
    EXPECT_TRUE(nextAtEnd(0, 3).openNext);
    // Index 2 is the last of three, so the row stays and nothing is opened.
    EXPECT_EQ(nextAtEnd(2, 3).n, 2);
    EXPECT_FALSE(nextAtEnd(2, 3).openNext);
}

TEST(FolderPlayerRules, FramesBecomeQtGeometryInOnePlace) {
    // Frames measure y upwards from the bottom and Qt downwards from the top, so in a height of
    // 500 the Qt y is 500 - 20 - 100 = 380. The same formula turns it back into 20.
    const Frame f{10, 20, 300, 100};
    EXPECT_EQ(toQtGeometry(f, 500), QRect(10, 380, 300, 100));
    EXPECT_EQ(fromQtGeometry(QRect(10, 380, 300, 100), 500), f);
}

TEST(FolderPlayerRules, ComparisonStepsThroughItsStates) {
    const double W = 1280, H = 720;
    CompareFrames normal{{0, 135, 1040, 585}, {0, 0, 100, 100}, {1040, 0, 240, 720}, {1040, 0, 240, 140}};

    // 0 -> 1: the split layout, main player above, the second below, both 16:9 and flush left.
    CompareStep s = stepComparison(0, -1, 4, W, H, normal);
    EXPECT_EQ(s.action, CompareAction::enterLayout);
    EXPECT_EQ(s.compphase, 1);
    // Half of 720 is 360, and y = 360 is the upper half because y grows upwards. The width is
    // about 639.7.
    EXPECT_EQ(s.frames.folderP, (Frame{0, 360, 360 * 1.777, 360}));
    EXPECT_EQ(s.frames.compP, (Frame{0, 0, 360 * 1.777, 360}));
    // The file list starts above the 140 high compSV and fills the rest, 720 - 140 = 580.
    EXPECT_EQ(s.frames.filesSV, (Frame{1040, 140, 240, 580}));
    EXPECT_EQ(s.frames.compSV, normal.compSV);

    // 1 and 2 wait for a chosen video.
    EXPECT_EQ(stepComparison(1, -1, 4, W, H, s.frames).action, CompareAction::none);
    EXPECT_EQ(stepComparison(1, -1, 4, W, H, s.frames).compphase, 1);
    EXPECT_EQ(stepComparison(1, 2, 4, W, H, s.frames).action, CompareAction::takeFirst);
    EXPECT_EQ(stepComparison(1, 2, 4, W, H, s.frames).compphase, 2);
    EXPECT_EQ(stepComparison(2, -1, 4, W, H, s.frames).compphase, 2);
    EXPECT_EQ(stepComparison(2, 0, 4, W, H, s.frames).action, CompareAction::takeSecond);
    EXPECT_EQ(stepComparison(2, 0, 4, W, H, s.frames).compphase, 3);

    // 3 (and anything else) leaves: the list full height, the player flush with the top left.
    for (int phase : {3, 7, -1}) {
        const CompareStep out = stepComparison(phase, 1, 4, W, H, s.frames);
        EXPECT_EQ(out.action, CompareAction::leave);
        EXPECT_EQ(out.compphase, 0);
        EXPECT_EQ(out.frames.filesSV, (Frame{1040, 0, 240, 720}));
        EXPECT_DOUBLE_EQ(out.frames.folderP.width, 1040);
        // About 585.3 high, so y is about 134.7 and the player's upper edge meets the window's
        // top.
        EXPECT_DOUBLE_EQ(out.frames.folderP.height, 1040 / 1.777);
        EXPECT_DOUBLE_EQ(out.frames.folderP.y, H - 1040 / 1.777);
        EXPECT_EQ(out.frames.compP, s.frames.compP);
    }
}

TEST(FolderPlayerRules, AnEmptyListGoesStraightToBothLoaded) {
    // With a count of 0 there is no video to choose, so waiting in phases 1 and 2 would never end;
    // the step jumps from 0 to 3, and the next one leaves.
    const CompareStep s = stepComparison(0, -1, 0, 800, 600, {});
    EXPECT_EQ(s.compphase, 3);
    EXPECT_EQ(stepComparison(s.compphase, -1, 0, 800, 600, s.frames).compphase, 0);
}

}  // namespace
}  // namespace gt::video_tools
