// The main of every test binary: a QApplication on the offscreen platform, settings in a
// temporary folder, the chart painter the program installs at start, then GoogleTest.
#include <gtest/gtest.h>
#include <QApplication>

#include "platform/charts/chart_picture.h"
#include "settings_fixture.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("GateTracer"));
    QCoreApplication::setApplicationName(QStringLiteral("GateTracer"));
    gt::test::ScopedSettings settings;
    gt::charts::installChartPainter();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
