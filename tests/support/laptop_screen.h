#pragma once
// Screen tests on the smallest screen a coach's laptop has: the offscreen platform with one
// 1280 x 800 screen, and the windows a case opened put away after it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>

#include "settings_fixture.h"

namespace gt::test {

// Before the application is made: the offscreen platform with one 1280 x 800 screen, described
// in `config`, which must live as long as the application. False when the description could
// not be written.
inline bool useLaptopScreen(const QTemporaryDir& config) {
    const QString path = config.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 800,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
    return true;
}

// Every window still open hidden and deleted now, whatever its close attribute says, so the
// next case starts on an empty screen.
inline void discardOpenWindows() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->hide();
        w->deleteLater();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main of a test binary on the laptop screen: the application with the program's names,
// settings in a folder of their own, the screens `registerScreens` makes known, every test run.
inline int runOnLaptopScreen(int argc, char** argv, const std::function<void()>& registerScreens) {
    QTemporaryDir config;
    if (!useLaptopScreen(config)) return 2;
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("GateTracer"));
    QCoreApplication::setApplicationName(QStringLiteral("GateTracer"));
    ScopedSettings settings;
    registerScreens();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace gt::test
