/*
 * Measures a text against a width in pixels and lowers the font size until it fits, and gives the
 * screen's ratio of pixels to points.
 */
#include "kit/font_fit.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace gt {

QFont fontShrunkToFit(const QString& text, int roomPixels, const QFont& font, bool bold) {
    QFont current = font;
    bool fitted = false;
    int counter = 0;
    // Once the text fits, the font no longer changes and the remaining passes up to 15 only
    // measure again.
    while (!fitted || counter <= 14) {
        if (QFontMetrics(current).horizontalAdvance(text) <= roomPixels) {
            fitted = true;
        } else {
            const qreal size = current.pointSizeF();
            // A font sized in pixels reports -1 points and is returned as it is.
            if (size <= 0) return current;
            current = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
            current.setBold(bold);
            current.setPointSizeF(size - 1);
            // A text that never fits goes from 4 points to 3, 2 and 1, and ends there.
            if (size < 3) return current;
        }
        ++counter;
    }
    return current;
}

double screenPixelsPerPoint() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return (screen ? screen->logicalDotsPerInchX() : 96.0) / 72.0;
}

}  // namespace gt
