#pragma once
// Probes for screen tests: a mouse drag delivered in steps, as a hand moves it, and a count of
// the opaque pixels near a colour in a grabbed picture.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <cstdlib>

namespace gt::test {

inline void dragInSteps(QWidget* w, QPoint from, QPoint to, int steps = 6) {
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    for (int k = 1; k <= steps; ++k) {
        const QPointF at = from + (to - from) * (double(k) / steps);
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

// Antialiased edges and compression blur colours: each channel within 40 counts.
inline int pixelsNear(const QImage& image, QColor want) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200 && std::abs(c.red() - want.red()) < 40 &&
                std::abs(c.green() - want.green()) < 40 && std::abs(c.blue() - want.blue()) < 40)
                ++n;
        }
    return n;
}

}  // namespace gt::test
