#pragma once
// Registration of the boat-motion screens: one function per tool folder, each called by
// registerBoatMotionScreens().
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
