// The screen's keys and wheel: the arrows and the wheel move the cursor over the time charts, O
// reads a power meter's CSV, Ctrl+I opens sessions and Ctrl+N the analyzer.
#include <QKeyEvent>
#include <QWheelEvent>

#include "boatmotion/smartboat/smartBoatMotionVC.h"

namespace gt::boatmotion {

bool smartBoatMotionVC::handleMotionKey(QKeyEvent* event) {
    const bool timeAxis = xAxisChooseSC->selectedSegment() == 0;
    if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) {
        if (timeAxis) moveCursor(event->key() == Qt::Key_Right ? 0.4 : -0.4);
        return true;
    }
    if (event->key() == Qt::Key_O) {
        choosePowerMeterCSV();
        return true;
    }
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->key() == Qt::Key_I) {
            openSessionFiles();
            return true;
        }
        if (event->key() == Qt::Key_N) {
            openAnalyzer();
            return true;
        }
    }
    return false;
}

void smartBoatMotionVC::wheelEvent(QWheelEvent* event) {
    if (chartView->geometry().contains(event->position().toPoint()) &&
        xAxisChooseSC->selectedSegment() == 0) {
        moveCursor(event->angleDelta().x() / 120.0);
        event->accept();
        return;
    }
    ViewControllerBase::wheelEvent(event);
}

}  // namespace gt::boatmotion
