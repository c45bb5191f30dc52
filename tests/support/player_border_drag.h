#pragma once
// The coach's drag of the run analysis's border between the players and the tables: a press on
// its handle, the mouse moved in steps with the button held, and the release.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "analyzer/analyzer_views.h"
#include "analyzer/mainAnalyzerVC.h"

namespace gt::test {

// The border asked to go to `x` of the background: the grabbed spot moves by as much.
inline void dragPlayerBorder(mainAnalyzerVC& screen, double x, int steps = 4) {
    QWidget* handle = screen.playerBorderV;
    const QPoint grab = handle->rect().center();
    const double from = mainAnalyzerVC::frameOf(screen.splitsSV).x;
    QTest::mousePress(handle, Qt::LeftButton, {}, grab);
    const QPoint start = handle->mapToParent(grab);
    const QPoint end = start + QPoint(int(x - from), 0);
    for (int step = 1; step <= steps; ++step) {
        // The handle moves under the pointer: each point is taken where the handle is now.
        const QPoint at = handle->mapFromParent(start + (end - start) * step / steps);
        QMouseEvent move(QEvent::MouseMove, at, handle->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(handle, &move);
    }
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromParent(end));
    QApplication::processEvents();
}

}  // namespace gt::test
