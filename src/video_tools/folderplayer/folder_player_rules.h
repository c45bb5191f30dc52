#pragma once
// The folder player's rules, apart from its widgets: the rates, the chronometer's text, the
// arrow steps through the list, what the end of a video leads to, and the comparison layout's
// state machine. Frames are in the layout's own bottom-left coordinates (origin at the lower
// left of the screen's view, y upwards); toQtGeometry is the one place they become Qt's.
#include <QRect>
#include <QString>
#include <array>

namespace gt::video_tools {

struct Frame {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Frame&) const = default;
};

// The frame as Qt geometry in a parent `parentHeight` high (origin top left, y downwards).
QRect toQtGeometry(const Frame& frame, double parentHeight);
Frame fromQtGeometry(const QRect& rect, double parentHeight);

// --- rates -----------------------------------------------------------------------------------
struct RateButton {
    double rate;
    const char* label;  // what speedL shows
};
inline constexpr std::array<RateButton, 4> rateButtons = {
    {{1.0, "1"}, {0.75, "0.75"}, {0.5, "0.5"}, {0.25, "0.25"}}};

// speedL for a slider value: "%.2f" (a third gives "0.33").
QString sliderRateText(double value);

// --- chronometer -----------------------------------------------------------------------------
// The label: "0.00" while stopped; while running, the media seconds since the start rounded to
// hundredths (halves away from zero) in the shortest decimal form with at least one decimal
// (0.5, 12.34, -1.0).
QString chronometerText(double currentSeconds, double initialSeconds, bool running);

// --- the list --------------------------------------------------------------------------------
// The row an arrow opens from row `n` (-1: none yet): n + delta clamped into the list, so from
// -1 both arrows give 0. -1 when the list is empty (the arrow does nothing).
int arrowTarget(int n, int delta, int count);

// The end of the main video while autoplay is on: the next row is opened, or at the last row
// nothing is and the observation ends.
struct EndOfVideo {
    int n = -1;
    bool openNext = false;
};
EndOfVideo nextAtEnd(int n, int count);

// --- comparison ------------------------------------------------------------------------------
// 0 normal layout; 1 comparison layout, waiting for the first video; 2 waiting for the second;
// 3 both loaded (also entered straight away when the list is empty). Any other value is 3.
struct CompareFrames {
    Frame folderP, compP, filesSV, compSV;
    bool operator==(const CompareFrames&) const = default;
};

enum class CompareAction {
    none,         // no video chosen yet: nothing happens
    enterLayout,  // compP and compSV shown, frames set
    takeFirst,    // row n appended to compURL
    takeSecond,   // row n appended; both players load compURL[0] and compURL[1]
    leave,        // compURL emptied, compP and compSV hidden, frames set
};

struct CompareStep {
    CompareAction action = CompareAction::none;
    int compphase = 0;
    CompareFrames frames;  // the frames afterwards (unchanged for none, takeFirst, takeSecond)
};

// One press of C. `width` and `height` are the screen view's size.
CompareStep stepComparison(int compphase, int n, int fileCount, double width, double height,
                           const CompareFrames& frames);

// The player's frame in full view: the whole screen view.
Frame fullViewFrame(double width, double height);

}  // namespace gt::video_tools
