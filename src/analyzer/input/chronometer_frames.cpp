/*
 * Derives fixed-size label frames from the player and screen sizes, keeping no state.
 */
#include "analyzer/input/chronometer_frames.h"

namespace gt::analyzer {

ChronometerFrames chronometerFrames(double mainWidth, double mainHeight, double comparedWidth,
                                    double screenHeight) {
    // The 24-high difference label starts 12 below mainHeight, which centres it on that height.
    return {{mainWidth - 80, screenHeight - 30, 60, 24},
            {comparedWidth - 80, 30, 60, 24},
            {comparedWidth - 100, mainHeight - 12, 80, 24}};
}

}  // namespace gt::analyzer
