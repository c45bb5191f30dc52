#pragma once
// Where the run analysis puts its chronometer labels.
#include "analyzer/screen/pane_layout.h"

namespace gt::analyzer {

// Where the labels go, in the screen's bottom-left coordinates: the main label near the top
// right of the main player, the compared label low at the right of the compared player, the
// difference label between them.
struct ChronometerFrames {
    Frame main, compared, difference;
};
ChronometerFrames chronometerFrames(double mainWidth, double mainHeight, double comparedWidth,
                                    double screenHeight);

}  // namespace gt::analyzer
