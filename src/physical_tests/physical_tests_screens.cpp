#include "physical_tests/physical_tests_screens.h"

#include "physical_tests/eight/eight_screens.h"
#include "physical_tests/testimport/newtestVC.h"

namespace gt {

void registerPhysicalTestsScreens() {
    // Each tool folder adds its registration here.
    registerPhysicalTestsImportScreens();
    eight::registerEightTestScreens();
}

}  // namespace gt
