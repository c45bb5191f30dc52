// The main of the screen audit: the offscreen platform with one 1280 x 800 screen, the smallest
// screen a coach's laptop has, settings in a temporary folder, every tool's screen registered.

#include "app/all_screens.h"
#include "support/laptop_screen.h"

int main(int argc, char** argv) {
    return gt::test::runOnLaptopScreen(argc, argv, [] { gt::registerAllScreens(); });
}
