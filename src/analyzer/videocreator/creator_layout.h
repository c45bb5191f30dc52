#pragma once
// Where the side-by-side creator places its two players, in the view's bottom-left
// coordinates: segment 0 side by side along the top (600 wide), any other segment the first
// along the top and the second in the lower-left corner (800 wide). The height is the width
// over 1.777 (600 gives 337.65, 800 gives 450.20).
#include <utility>

#include "analyzer/screen/pane_layout.h"

namespace gt::analyzer {

// `firstX` is where the first player stands across (it keeps its x); `viewHeight` the view's.
std::pair<Frame, Frame> creatorPlayerFrames(int segment, double viewHeight, double firstX = 0);

}  // namespace gt::analyzer
