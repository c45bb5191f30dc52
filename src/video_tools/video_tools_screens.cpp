#include "video_tools/video_tools_screens.h"

#include "video_tools/measurement/measurementplayerVC.h"
#include "video_tools/testscreens/testclassVC.h"
#include "video_tools/tracking/videotrackingtestVC.h"

namespace gt {

void registerVideoToolsScreens() {
    // Each tool folder adds its registration here.
    video_tools::registerMeasurementScreens();
    tracking::registerTrackingScreens();
    video_tools::registerTestScreens();
}

}  // namespace gt
