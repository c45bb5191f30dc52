// Registration of the boat-motion folders not built yet: each folder deletes its function here
// when it lands, and the last one deletes this file (and its line in CMakeLists.txt).
#include "boatmotion/boatmotion_screens.h"

namespace gt::boatmotion {

void registerSessionCreatorScreens() {}

}  // namespace gt::boatmotion
