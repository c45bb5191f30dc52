/*
 * Puts a factory for each figure-eight screen under a fixed name. The lambdas build a controller
 * only when called, so registering opens no window; whoever asks for a screen must use exactly
 * these strings.
 */
#include "physical_tests/eight/eight_screens.h"

#include "physical_tests/eight/eighttestVC.h"
#include "physical_tests/eight/eighttestanalyzerVC.h"
#include "physical_tests/eight/eighttestresultsVC.h"
#include "physical_tests/eight/graphVC.h"

namespace gt::eight {

void registerEightTestScreens() {
    registerController(QStringLiteral("eighttest"), [] { return std::make_unique<eighttestVC>(); });
    registerController(QStringLiteral("eighttestanalyzer"),
                       [] { return std::make_unique<eighttestanalyzerVC>(); });
    registerController(QStringLiteral("results8"), [] { return std::make_unique<eighttestresultsVC>(); });
    registerController(QStringLiteral("chart"), [] { return std::make_unique<graphVC>(); });
}

}  // namespace gt::eight
