#pragma once
// Registration of the boat-motion screens: one function per tool folder, each called by
// registerBoatMotionScreens(). A folder that is not built yet has an empty one in
// boatmotion_pending.cpp; the folder's own file replaces it when the folder lands.
namespace gt::boatmotion {

void registerViewerScreens();          // viewer/: "smartBM"
void registerSmartBoatScreens();       // smartboat/: "boatMotion"
void registerSprintCreatorScreens();   // sprintcreator/: "smartBMCreator"
void registerSessionCreatorScreens();  // sessioncreator/: "sbmCreator"
void registerAnalyzerScreens();        // analyzer/: "bmAnalyzer"
void registerSprintTestScreens();      // sprinttest/: "sprinttest"

}  // namespace gt::boatmotion

namespace gt {
void registerBoatMotionScreens();
}
