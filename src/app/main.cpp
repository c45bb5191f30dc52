#include "app/all_screens.h"
#include "app/application.h"

int main(int argc, char** argv) {
    gt::registerAllScreens();
    return gt::runApplication(argc, argv);
}
