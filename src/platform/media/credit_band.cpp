/*
 * Builds the drawable that paints one line of credit text, and computes the band at the bottom of
 * the picture that the line is placed in.
 */
#include "platform/media/credit_band.h"

#include <QPainter>

#include "platform/fonts/font_table.h"

namespace gt::media {

QRect creditBandRect(QSize renderSize, QSize picture) {
    if (picture.isEmpty()) picture = renderSize;
    // For a 1920x1080 picture in a 1920x2160 movie the band is 180 high and starts at y = 1980.
    const int height = picture.height() / 6;
    return QRect(0, renderSize.height() - height, picture.width(), height);
}

Drawable creditBand(const QString& text, QSize picture) {
    Drawable band;
    // Text and picture are captured by value because painting happens after this function has
    // returned.
    band.paint = [text, picture](QPainter& painter, QSize renderSize, MediaTime) {
        // 36 pixels of the movie's picture, whatever the screen's resolution.
        QFont font = fonts::productFont(QStringLiteral("Helvetica"), 36);
        font.setPixelSize(36);
        painter.save();
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(creditBandRect(renderSize, picture),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        painter.restore();
    };
    return band;
}

}  // namespace gt::media
