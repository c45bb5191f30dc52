/*
 * Computes both player rectangles; in a view 960 high, side by side puts them at y = 960 - 337.65
 * = 622.35, touching the top.
 */
#include "analyzer/videocreator/creator_layout.h"

namespace gt::analyzer {

std::pair<Frame, Frame> creatorPlayerFrames(int segment, double viewHeight, double firstX) {
    const bool sideBySide = segment == 0;
    const double w = sideBySide ? 600 : 800;
    const double h = w / 1.777;
    const Frame first{firstX, viewHeight - h, w, h};
    const Frame second = sideBySide ? Frame{w, viewHeight - h, w, h} : Frame{0, 0, w, h};
    return {first, second};
}

}  // namespace gt::analyzer
