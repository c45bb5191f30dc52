// The main of the screen audit: the offscreen platform with one 1280 x 800 screen, the smallest
// screen a coach's laptop has, settings in a temporary folder, every tool's screen registered.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include "app/all_screens.h"
#include "settings_fixture.h"
#include "support/laptop_screen.h"

int main(int argc, char** argv) {
    QTemporaryDir config;
    if (!gt::test::useLaptopScreen(config)) return 2;
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("GateTracer"));
    QCoreApplication::setApplicationName(QStringLiteral("GateTracer"));
    gt::test::ScopedSettings settings;
    gt::registerAllScreens();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
