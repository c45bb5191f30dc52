#include <QKeyEvent>
#include <QWheelEvent>

#include "boatmotion/sessioncreator/sbmCreatorVC.h"

namespace gt::boatmotion {

bool sbmCreatorVC::handleCreatorKey(QKeyEvent* event) {
    // Delete (either key), whatever the modifiers.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        removeSelectedMarks();
        return true;
    }
    // Exactly Ctrl (the Command chords): with Shift, Alt or Meta as well nothing happens.
    if (event->modifiers() != Qt::ControlModifier) return false;
    switch (event->key()) {
        case Qt::Key_I:
            chooseRecording();
            showReportOptions(false);
            return true;
        case Qt::Key_S:
            saveEditedRecording();
            return true;
        case Qt::Key_E:
            showReportOptions(reportV->isHidden());
            return true;
        default:
            return false;
    }
}

bool sbmCreatorVC::scrollCursor(QPoint at, QPoint angleDelta) {
    if (!bmChartV->geometry().contains(at)) return false;
    const double dx = angleDelta.x() / 120.0;
    if (dx != 0) {
        const QSignalBlocker quiet(bmSlider);
        setSliderValue(sliderValue() + dx);
    }
    redrawBoatMotionChart();
    return true;
}

void sbmCreatorVC::wheelEvent(QWheelEvent* event) {
    if (scrollCursor(event->position().toPoint(), event->angleDelta())) {
        event->accept();
        return;
    }
    ViewControllerBase::wheelEvent(event);
}

// The chart's own wheel: taken here, so it never depends on the event travelling up.
bool sbmCreatorVC::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bmChartV->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint at = bmChartV->viewport()->mapTo(this, wheel->position().toPoint());
        if (scrollCursor(at, wheel->angleDelta())) {
            wheel->accept();
            return true;
        }
    }
    return ViewControllerBase::eventFilter(watched, event);
}

void sbmCreatorVC::buildQuickHelp() {
    helpView = new QWidget(this);
    helpView->setObjectName(QStringLiteral("helpView"));
    helpView->setAttribute(Qt::WA_StyledBackground);
    helpView->setStyleSheet(
        QStringLiteral("QWidget#helpView { background: white; border: 2px solid black; "
                       "border-radius: 20px }"));
    // Centred on the screen as it is now; the overlay stays where it was built.
    helpView->setGeometry(width() / 2 - 300, height() / 2 - 150, 600, 300);
    // Sizes in pixels: the overlay's 600 x 300 were laid out for fonts of that many points at
    // 72 per inch, which a desktop at 96 per inch would draw a third larger.
    auto label = [this](const QString& text, bool bold, int pixels) {
        auto* l = new QLabel(text, helpView);
        QFont f = l->font();
        f.setBold(bold);
        f.setPixelSize(pixels);
        l->setFont(f);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->resize(l->sizeHint().width(), 22);
        return l;
    };
    QLabel* title = label(QStringLiteral("Quick help"), true, 18);
    title->setObjectName(QStringLiteral("helpTitleL"));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(220, 300 - 270 - 22, 160, 22);
    int y = 220;
    for (const QuickHelpRow& row : creatorQuickHelpRows()) {
        QLabel* key = label(QStringLiteral("Keyboard + ") + row.key + QStringLiteral(":"), true, 12);
        key->setObjectName(QStringLiteral("helpKeyL"));
        key->move(10, 300 - y - 22);
        QLabel* meaning = label(row.meaning, false, 13);
        meaning->setObjectName(QStringLiteral("helpMeaningL"));
        meaning->move(10 + key->width() + 10, 300 - y - 22);
        y -= 28;
    }
    auto* close = new QPushButton(QStringLiteral("x"), helpView);
    close->setObjectName(QStringLiteral("helpCloseB"));
    close->setFocusPolicy(Qt::NoFocus);
    close->setGeometry(20, 300 - 278 - 16, 16, 16);
    close->setStyleSheet(
        QStringLiteral("QPushButton { background: rgb(200, 20, 20); color: white; border: none; "
                       "border-radius: 8px; font-weight: bold }"));
    connect(close, &QPushButton::clicked, this, &sbmCreatorVC::toggleQuickHelp);
    helpView->hide();
}

void sbmCreatorVC::toggleQuickHelp() {
    if (!helpView) buildQuickHelp();
    helpView->setVisible(helpView->isHidden());
    if (helpView->isVisible()) helpView->raise();
}

}  // namespace gt::boatmotion
