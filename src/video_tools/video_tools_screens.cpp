#include "video_tools/video_tools_screens.h"

namespace gt {

void registerVideoToolsScreens() {
    // Each tool folder adds its registration here.
}

}  // namespace gt
