#include "physical_tests/physical_tests_screens.h"

namespace gt {

void registerPhysicalTestsScreens() {
    // Each tool folder adds its registration here.
}

}  // namespace gt
