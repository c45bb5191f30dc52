/*
 * Registers the boat-motion tools by calling each folder's function in turn; a new folder needs
 * its call here.
 */
#include "boatmotion/boatmotion_screens.h"

namespace gt {

void registerBoatMotionScreens() {
    boatmotion::registerViewerScreens();
    boatmotion::registerSmartBoatScreens();
    boatmotion::registerSprintCreatorScreens();
    boatmotion::registerSessionCreatorScreens();
    boatmotion::registerAnalyzerScreens();
    boatmotion::registerSprintTestScreens();
}

}  // namespace gt
