// The screen's geometry in its own bottom-left coordinates.
#include <gtest/gtest.h>

#include "analyzer/screen/pane_layout.h"

using namespace gt::analyzer;

namespace {

// The tolerance of 0.01 lets cases give repeating decimals to two places, such as 213.33 for two
// thirds of 320. A miss doesn't stop the checks, so one run reports every side that is off.
void expectFrame(const Frame& f, double x, double y, double w, double h, const char* what) {
    EXPECT_NEAR(f.x, x, 0.01) << what;
    EXPECT_NEAR(f.y, y, 0.01) << what;
    EXPECT_NEAR(f.w, w, 0.01) << what;
    EXPECT_NEAR(f.h, h, 0.01) << what;
}

}  // namespace

// What matters is whether the two preferences agree. If they do, on or off, the gauges' centres
// are 600 and 1000, evenly about the middle of 1600. If they differ, both frames get x 700,
// centred on 800.
TEST(Gauges, PlacedByTheScreenWidthAndThePreferences) {
    struct Case {
        bool impulse, strokerate;
        double impulseX, rotationX;
    } cases[] = {
        {true, true, 500, 900}, {false, false, 500, 900}, {true, false, 700, 700}, {false, true, 700, 700}};
    for (const auto& c : cases) {
        const auto g = layoutGauges(1600, c.impulse, c.strokerate);
        expectFrame(g.impulse, c.impulseX, 50, 200, 200, "impulse");
        expectFrame(g.rotation, c.rotationX, 50, 200, 200, "rotation");
        expectFrame(g.bpmChart, 20, 20, 320, 213.33, "chart panel");
        expectFrame(g.pitch, 1260, 20, 320, 237.04, "pitch panel");
    }
}

TEST(KayakCross, SharesTheRoomRightOfThePlayer) {
    // The 800 right of x 800 is halved, so the second table starts at 800 + 400 = 1200; y and
    // height pass through.
    const auto k = showKayakCrossTable(1600, {800, 90, 800, 500}, 800);
    expectFrame(k.splits, 800, 90, 400, 500, "splits");
    expectFrame(k.kayakCross, 1200, 90, 400, 500, "kayak cross");
    EXPECT_EQ(k.splitsMask, 27u);
    EXPECT_EQ(k.kayakCrossMask, 25u);
}

TEST(SetUpFrames, AtWidthThousand) {
    expectFrame(scatterChartFrame(1000), 700, 200, 300, 300, "scatter");
    expectFrame(initialImpulseGaugeFrame(1000), 200, 50, 200, 200, "impulse");
    expectFrame(initialRotationGaugeFrame(1000), 600, 50, 200, 200, "rotation");
    expectFrame(pitchPanelFrame(1000), 629, 65, 366, 276, "pitch");
    expectFrame(fullscreenInfoFrame(1000, 800, {300, 120}), 695, 675, 300, 120, "info");
    expectFrame(name1Frame({0, 450, 800, 550}), 0, 978, 80, 22, "name label");
    // It starts wholly off the left edge, its right side at x 0, and is centred in height: (1000 -
    // 400) / 2 = 300.
    expectFrame(drawingOptionsFrame(1000, {0, 0, 72, 400}), -72, 300, 72, 400, "drawing options");
    // The incoming y of 300 and 10 and the table's height of 20 are discarded. The control bar
    // goes on top of the bottom bar at 50, the table at 50 + 40 = 90, and the table gets the rest,
    // 1000 - 90 = 910.
    const auto bars = stackControlBars(1000, {800, 0, 800, 50}, {800, 300, 800, 40}, {800, 10, 800, 20});
    expectFrame(bars.control, 800, 50, 800, 40, "control bar");
    expectFrame(bars.splits, 800, 90, 800, 910, "splits");
}

// H 1000; bottom bar 50, control bar 40, comparison 160, chart 550, comments-and-tags pane 300.
class Stacking : public ::testing::Test {
protected:
    // The flags keep PaneInput's defaults, so each test sets those it depends on. The y values,
    // such as 7 for the bottom bar, differ from the expected ones, so a frame passed through
    // unstacked fails.
    PaneInput base() const {
        PaneInput in;
        in.H = 1000;
        in.lowcontrol = {800, 7, 800, 50};
        in.comparison = {800, 0, 800, 160};
        in.fixcameras = {800, 0, 800, 160};
        in.control = {800, 0, 800, 40};
        in.splits = {800, 0, 800, 100};
        in.chartHeight = 550;
        in.comAndTagHeight = 300;
        return in;
    }
};

TEST_F(Stacking, TheFourCases) {
    struct Case {
        const char* what;
        bool comparing, chartVisible, paneShown;
        double splitsY, splitsH, controlY;
    } cases[] = {
        {"alone", false, false, false, 90, 910, 50},
        {"pane only: the chart's height is taken", false, false, true, 90, 360, 50},
        {"comparing, pane shown: the pane's own height", true, false, true, 250, 450, 210},
        {"comparing with the chart", true, true, false, 250, 200, 210},
    };
    // The control bar sits at 50 alone and at 50 + 160 = 210 while comparing, the table 40 higher.
    // The table's height is what the top pane leaves: 1000 - 90 - 550 = 360 or 1000 - 250 - 300 =
    // 450 with the pane, 1000 - 250 - 550 = 200 with the chart.
    for (const auto& c : cases) {
        PaneInput in = base();
        in.iscomparing = c.comparing;
        in.ischartvisible = c.chartVisible;
        in.chartShown = c.chartVisible;
        in.comAndTagShown = c.paneShown;
        const auto out = layoutPanes(in);
        EXPECT_EQ(out.lowcontrol.y, 0) << c.what;
        EXPECT_EQ(out.comparison.y, 50) << c.what;
        EXPECT_EQ(out.fixcameras.y, 50) << c.what;
        EXPECT_EQ(out.control.y, c.controlY) << c.what;
        EXPECT_EQ(out.splits.y, c.splitsY) << c.what;
        EXPECT_EQ(out.splits.h, c.splitsH) << c.what;
        EXPECT_EQ(out.comparisonVisible, c.comparing) << c.what;
        EXPECT_EQ(out.importIm, out.splits) << c.what;
        EXPECT_EQ(out.compPVVisible, c.comparing) << c.what;
    }
}

TEST_F(Stacking, OnALowScreenTheComparedPaneGivesUpHeightToTheSplitsTable) {
    // A 1280 x 800 screen: a two-row control bar, the pane drawn 550 high.
    PaneInput in = base();
    in.H = 800;
    in.control.h = 74;
    in.comAndTagHeight = 550;
    in.comAndTagShown = true;
    in.iscomparing = true;
    auto out = layoutPanes(in);
    ASSERT_TRUE(out.comAndTagHeight.has_value());
    // The bars and the comparison take 284 of 800 and leave 516, less than the drawn 550, so the
    // pane gets 516 minus the table's minimum.
    EXPECT_EQ(*out.comAndTagHeight, 800 - (50 + 74 + 160) - minSplitsUnderPane);
    EXPECT_EQ(out.splits.y, 50 + 160 + 74);
    EXPECT_EQ(out.splits.h, minSplitsUnderPane);
    EXPECT_EQ(out.splits.maxY() + *out.comAndTagHeight, 800);  // edge to edge, nothing over the table
    // Alone again, the pane has its drawn height back.
    in.iscomparing = false;
    // The reduced height is in the result only; the input still holds 550, which is how the drawn
    // height comes back.
    out = layoutPanes(in);
    ASSERT_TRUE(out.comAndTagHeight.has_value());
    EXPECT_EQ(*out.comAndTagHeight, 550);
    // A high screen keeps the drawn height while comparing.
    in.iscomparing = true;
    in.H = 1080;
    out = layoutPanes(in);
    EXPECT_EQ(*out.comAndTagHeight, 550);
    EXPECT_EQ(out.splits.h, 1080 - (50 + 74 + 160 + 550));
}

TEST_F(Stacking, OnALowScreenTheComparedChartGivesUpHeightToTheSplitsTable) {
    // 1280 x 800 with the chart drawn 550 high: the table would be 34 below nothing.
    PaneInput in = base();
    in.H = 800;
    in.control.h = 74;
    in.ischartvisible = in.chartShown = true;
    in.iscomparing = true;
    auto out = layoutPanes(in);
    // The chart shrinks by the same sum as the pane, but its height is a plain number, not an
    // optional.
    EXPECT_EQ(out.chartHeight, 800 - (50 + 74 + 160) - minSplitsUnderPane);
    EXPECT_EQ(out.splits.h, minSplitsUnderPane);
    EXPECT_EQ(out.splits.maxY() + out.chartHeight, 800);
    // Alone again, or on a high screen, the chart has its drawn height.
    in.iscomparing = false;
    EXPECT_EQ(layoutPanes(in).chartHeight, 550);
    in.iscomparing = true;
    in.H = 1080;
    out = layoutPanes(in);
    EXPECT_EQ(out.chartHeight, 550);
    EXPECT_EQ(out.splits.h, 1080 - (50 + 74 + 160 + 550));
}

TEST_F(Stacking, MultiTwentyOneKeepsTheComparisonRoom) {
    PaneInput in = base();
    in.isMulti21 = true;
    in.isfullview = true;
    const auto out = layoutPanes(in);
    EXPECT_FALSE(out.comparisonVisible);
    EXPECT_TRUE(out.comparisonSliderVisible);
    EXPECT_TRUE(out.compPVVisible);
    // The comparison is hidden, yet its 160 stays reserved: 50 + 160 = 210, as when comparing.
    EXPECT_EQ(out.control.y, 210);
    EXPECT_EQ(out.splits.y, 250);
    EXPECT_EQ(out.splits.h, 750);
    EXPECT_FALSE(out.leaveFullView);  // only comparing leaves the full-screen display
}

TEST_F(Stacking, ComparingLeavesTheFullScreenDisplayAndShowsTheBoatMotionChart) {
    PaneInput in = base();
    in.iscomparing = true;
    in.isfullview = true;
    in.ischartvisible = true;
    in.graphChoice = 1;
    auto out = layoutPanes(in);
    EXPECT_TRUE(out.leaveFullView);
    // The optional has three answers: show, hide, or empty for no change. While comparing,
    // graphChoice 1 gives show and 2 gives empty; without comparing it is hide, even with
    // graphChoice still 2.
    ASSERT_TRUE(out.compchartVisible.has_value());
    EXPECT_TRUE(*out.compchartVisible);
    in.graphChoice = 2;
    out = layoutPanes(in);
    EXPECT_FALSE(out.compchartVisible.has_value());  // left as it is
    in.iscomparing = false;
    out = layoutPanes(in);
    EXPECT_TRUE(out.name2LHidden);
    EXPECT_FALSE(*out.compchartVisible);
}

TEST(Resizing, BackgroundMaskByMachine) {
    EXPECT_EQ(backgroundMask(QString("MacBookAir1,1")), 33u);
    EXPECT_EQ(backgroundMask(QString("MacBookAir2,1")), 33u);
    EXPECT_EQ(backgroundMask(QString("MacBookAir3,1")), 51u);
    // No model name gives the same mask as MacBookAir3,1. The next test shows the effect: 33 keeps
    // the size, 51 stretches both ways.
    EXPECT_EQ(backgroundMask(std::nullopt), 51u);
}

TEST(Resizing, FlexiblePartsShareTheChange) {
    // The growth is 400 by 200. Where an axis has one flexible part, that part takes all of it,
    // even a margin that was 0: mask 33 moves x from 0 to 400, and a flexible bottom margin lifts
    // y from 450 to 650.
    const QSizeF before(1600, 1000), after(2000, 1200);
    const Frame bg{0, 0, 1600, 1000};
    EXPECT_EQ(autoresize(bg, 51, before, after), (Frame{0, 0, 2000, 1200}));
    // Flexible left and top margins only: the size stays, the view keeps to the bottom right.
    EXPECT_EQ(autoresize(bg, 33, before, after), (Frame{400, 0, 1600, 1000}));
    // A bar pinned to the bottom that stretches.
    EXPECT_EQ(autoresize({800, 0, 800, 50}, widthSizable | maxYMargin, before, after),
              (Frame{800, 0, 1200, 50}));
    // A panel pinned to the top left.
    EXPECT_EQ(autoresize({0, 450, 800, 550}, minYMargin, before, after), (Frame{0, 650, 800, 550}));
    // Margin and width shared in proportion: left 400, width 800 take 1/3 and 2/3 of 300.
    EXPECT_EQ(autoresize({400, 0, 800, 10}, minXMargin | widthSizable, {1200, 10}, {1500, 10}),
              (Frame{500, 0, 1000, 10}));
}

TEST(Coordinates, BottomLeftToQtAndBack) {
    const Frame f{20, 30, 100, 50};
    // Qt measures from the top down to the frame's upper edge, so the height counts too: 400 - 30
    // - 50 = 320. The same sum undoes it.
    const QRect r = toQt(f, 400);
    EXPECT_EQ(r, QRect(20, 320, 100, 50));
    EXPECT_EQ(fromQt(r, 400), f);
}

TEST(BorderRules, ThePlayersKeepTheirAspectAndTheBoundsOfBothSides) {
    expectFrame(mainPlayerFrame(764, 560), 0, 379, 560, 385, "narrowed player");
    // In the drawn shape, 800 by 550, a width of 1000 would be 687.5 high; half the screen, 382,
    // caps each player while the width stays.
    const PlayerFrames two = playerFrames(764, true, 1000);
    expectFrame(two.main, 0, 382, 1000, 382, "main of two, half the screen each");
    expectFrame(two.comparison, 0, 0, 1000, 382, "compared");
    struct Case {
        double chosen, W, H, leastTable, expected;
        const char* what;
    } cases[] = {
        {800, 1280, 800, 430, 800, "as drawn"},
        {560, 1280, 800, 430, 560, "narrowed"},
        {100, 1280, 800, 430, 400, "no narrower than half the drawn width"},
        {1200, 1280, 800, 430, 850, "the tables keep their least width"},
        {1600, 1920, 700, 430, 1018, "no taller than the screen"},
        {800, 700, 800, 430, 270, "a screen too narrow for both: the tables first"},
    };
    // The upper limits are 1280 - 430 = 850 for the tables and 700 * 800 / 550 = 1018.18, given as
    // 1018, for the height; the lower one is 400, half of 800. Where they conflict the tables win:
    // 700 - 430 = 270, under 400.
    for (const Case& c : cases)
        EXPECT_EQ(borderPlayerWidth(c.chosen, c.W, c.H, c.leastTable), c.expected) << c.what;
    // The lines panel keeps its gap under the player of the border's width.
    EXPECT_EQ(linesPanelFrame(764, 560, 298, 385).maxY(), 764 - 385 - 20);
    EXPECT_EQ(linesPanelFrame(764, 560, 298, 385).maxX(), 560 - 2);
}
