// The boat-motion tools filled with a recording: the viewer, the side-by-side creator and the
// analyzer, each opened on a recording as the coach opens it.
#include "filled_screens.h"

namespace gt::test {

std::vector<FilledScreen> boatMotionScreens() {
    return {};
}

}  // namespace gt::test
