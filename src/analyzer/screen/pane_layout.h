#pragma once
// Where the run-analysis screen's panes go. Frames are in the screen's own coordinates with the
// origin at the bottom left, as the layout rules are written; toQt/fromQt are the one place
// that turns them into a widget's top-left geometry.
#include <QRect>
#include <QSizeF>
#include <QString>
#include <optional>

namespace gt::analyzer {

struct Frame {
    double x = 0, y = 0, w = 0, h = 0;
    double maxX() const { return x + w; }
    double maxY() const { return y + h; }
    bool operator==(const Frame&) const = default;
};

QRect toQt(const Frame& f, double parentHeight);
Frame fromQt(const QRect& r, double parentHeight);

// Which edges and sizes follow the parent when it is resized (bottom-left terms: the top margin
// is the max-y margin).
enum Resizing : unsigned {
    minXMargin = 1,
    widthSizable = 2,
    maxXMargin = 4,
    minYMargin = 8,
    heightSizable = 16,
    maxYMargin = 32,
};
// The frame after the parent went from `oldParent` to `newParent`: the change of each axis is
// shared by its flexible parts in proportion to their sizes (equally when all are 0).
Frame autoresize(const Frame& f, unsigned mask, QSizeF oldParent, QSizeF newParent);

// Two small laptops keep the background at its size (33); every other machine, or none known,
// lets it follow the window (51).
unsigned backgroundMask(const std::optional<QString>& model);

// The stacking of bars and tables from the bottom up.
struct PaneInput {
    double H = 0;  // height of the screen
    Frame lowcontrol, comparison, fixcameras, control, splits;
    double chartHeight = 0;      // G, the chart's drawn height
    double comAndTagHeight = 0;  // T, the pane's drawn height
    bool iscomparing = false;
    bool ischartvisible = false;
    bool chartShown = false;  // the chart view itself is visible
    bool comAndTagShown = false;
    bool isMulti21 = false;
    bool isfullview = false;
    int graphChoice = 0;
};
struct PaneOutput {
    Frame lowcontrol, comparison, fixcameras, control, splits;
    Frame importIm;  // the drop target covers the splits table
    bool comparisonVisible = false;
    bool compPVVisible = false;
    bool name2LVisible = false;  // meaningful only when name2LHidden
    bool name2LToOrigin = false;
    bool name2LHidden = false;
    std::optional<bool> compchartVisible;  // unchanged when empty
    bool comparisonSliderVisible = false;
    bool leaveFullView = false;  // comparing switches the full-screen sensor display off
    // The comments-and-tags pane's height when it is shown: its drawn height, lower when a
    // comparison would leave the splits table under it less than its header and two rows (an
    // 800 high screen), its top kept at the screen's top.
    std::optional<double> comAndTagHeight;
    // The chart's height by the same rule while comparing with the chart shown; its drawn height
    // otherwise.
    double chartHeight = 0;
};
// The height the splits table keeps under the comments-and-tags pane or the chart.
inline constexpr double minSplitsUnderPane = 90;
PaneOutput layoutPanes(const PaneInput& in);

// The gauges and the two panels of the full-screen sensor display, from the screen's width.
struct GaugeFrames {
    Frame impulse, rotation, bpmChart, pitch;
};
GaugeFrames layoutGauges(double W, bool gaugeImpulse, bool gaugeStrokerate);

// The kayak-cross table beside the splits table, sharing the room right of the main player.
struct KayakCrossFrames {
    Frame splits, kayakCross;
    unsigned splitsMask = 27;
    unsigned kayakCrossMask = 25;
};
KayakCrossFrames showKayakCrossTable(double W, const Frame& splits, double mainPlayerWidth);

// Set-up frames.
// The main player as drawn: 800 x 550 at the background's top left corner, its top kept at the
// background's top whatever the background's height. The border between the players and the
// tables gives it another width, its height following at the drawn aspect. Every layout that puts
// the player back (the set-up, the end of the full-screen sensor display) takes it from here.
inline constexpr double drawnPlayerWidth = 800, drawnPlayerHeight = 550;
Frame mainPlayerFrame(double backgroundHeight, double playerWidth = drawnPlayerWidth);
// The players where the layout puts them: the main one alone as above; with the second player
// shown (a comparison, the multi-21 view) the main one at the top and the second at the bottom,
// each as high as the main one alone while the background has room for both, else each half its
// height.
struct PlayerFrames {
    Frame main, comparison;
};
PlayerFrames playerFrames(double backgroundHeight, bool twoPlayers, double playerWidth = drawnPlayerWidth);
// Where the border between the players and the tables stands: the player width the coach chose,
// within what the screen allows. The players keep at least half their drawn width and never grow
// taller than the screen; the tables keep `leastTableWidth` (what their key columns need), which
// wins over the players' least width on a screen too narrow for both.
inline constexpr double leastPlayerWidth = drawnPlayerWidth / 2;
double borderPlayerWidth(double chosen, double screenWidth, double screenHeight, double leastTableWidth);
Frame name1Frame(const Frame& mainPV);
Frame drawingOptionsFrame(double H, const Frame& own);
Frame fullscreenInfoFrame(double W, double H, QSizeF own);
Frame scatterChartFrame(double W);
Frame initialImpulseGaugeFrame(double W);
Frame initialRotationGaugeFrame(double W);
Frame rollPanelFrame();
Frame handPanelFrame(QSizeF own);
Frame pitchPanelFrame(double W);
// The lines panel: its right edge 2 points left of the splits table, under the main player of the
// normal layout (`playerHeight` high). Drawn 330 high and 100 above the bottom; a lower screen
// keeps the gap to the player and gives up the bottom margin, then the panel's height, down to
// what its controls and a few rows need (below that it reaches up over the player's bottom).
Frame linesPanelFrame(double H, double splitsX, double width, double playerHeight = drawnPlayerHeight);
// The controls stacked above the bottom bar: the control bar, then the splits table up to the top.
struct StackedBars {
    Frame control, splits;
};
StackedBars stackControlBars(double H, const Frame& lowcontrol, const Frame& control, const Frame& splits);

}  // namespace gt::analyzer
