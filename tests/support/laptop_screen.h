#pragma once
// Screen tests on the smallest screen a coach's laptop has: the offscreen platform with one
// 1280 x 800 screen, and the windows a case opened put away after it.
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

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

}  // namespace gt::test
