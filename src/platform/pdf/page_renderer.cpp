/*
 * Paints a page into an image and measures texts so that fields can be sized before painting.
 * renderPage draws the background, then the items in the order added, so later ones cover earlier
 * ones. The measuring functions use the same insets and the same 72 dpi resolution as the drawing;
 * a change to the insets or the wrapping flags has to reach both sides, or measured heights stop
 * matching what is drawn.
 */
#include "platform/pdf/page_renderer.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace gt::pdf {
namespace {

// Points per inch: page units are points, so fonts given in points resolve to page units.
constexpr int dotsPerMeterAt72Dpi = 2835;
// A text field keeps its text this far from its left and right edges, and from its top.
constexpr double textInsetX = 2.0;
constexpr double textInsetTop = 1.0;

void drawText(QPainter& painter, const TextItem& t) {
    const QRectF rect = toTopLeft(t.frame);
    if (t.background.isValid() && t.background.alpha() > 0) painter.fillRect(rect, t.background);
    if (t.text.isEmpty()) return;
    painter.save();
    // Text too long for its frame is cut at the edge instead of running over its neighbours;
    // restore lifts the clip for the next item.
    painter.setClipRect(rect);
    painter.setFont(t.font);
    painter.setPen(t.textColor);
    const QRectF inner = rect.adjusted(textInsetX, textInsetTop, -textInsetX, 0);
    const Qt::Alignment horizontal = t.alignment & Qt::AlignHorizontal_Mask;
    painter.drawText(inner, int(horizontal | Qt::AlignTop | Qt::TextWordWrap), t.text);
    painter.restore();
}

void drawBox(QPainter& painter, const BoxItem& b) {
    const QRectF rect = toTopLeft(b.frame);
    const bool border = b.borderWidth > 0 && b.borderColor.alpha() > 0;
    if (b.cornerRadius <= 0 && !border) {
        painter.fillRect(rect, b.fill);
        return;
    }
    painter.save();
    // The border lies inside the frame, like a layer's border.
    const double inset = border ? b.borderWidth / 2 : 0;
    // Qt centres a pen on the outline, so the outline moves in by half the border: with a border
    // of 2, a 100 x 50 frame gives a 98 x 48 shape whose stroke ends at the frame.
    const QRectF shape = rect.adjusted(inset, inset, -inset, -inset);
    // Less the inset, so that the border's outer edge keeps the asked radius: 8 with a border of 2
    // gives 7. Half the shorter side is the most, and a border thicker than the corner gives 0,
    // not a negative radius.
    const double radius =
        std::max(0.0, std::min({b.cornerRadius - inset, shape.width() / 2, shape.height() / 2}));
    if (border) {
        QPen pen(b.borderColor);
        pen.setWidthF(b.borderWidth);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(b.fill.isValid() ? QBrush(b.fill) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(shape, radius, radius);
    painter.restore();
}

}  // namespace

// The width on one line, without wrapping or insets; compare it with textRoom, not with the
// field's full width.
double textWidth(const QString& text, const QFont& font) {
    // Measured on a device of the pages' own resolution, not the screen's.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(dotsPerMeterAt72Dpi);
        image.setDotsPerMeterY(dotsPerMeterAt72Dpi);
        return image;
    }();
    return QFontMetricsF(font, &device).horizontalAdvance(text);
}

double textRoom(double fieldWidth) {
    return fieldWidth - 2 * textInsetX;
}

namespace {
// One pixel is enough: font metrics need only the device's resolution.
const QImage& pageDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(dotsPerMeterAt72Dpi);
        image.setDotsPerMeterY(dotsPerMeterAt72Dpi);
        return image;
    }();
    return device;
}
}  // namespace

double oneLineFieldHeight(const QFont& font) {
    return std::ceil(QFontMetricsF(font, &pageDevice()).height() + textInsetTop);
}

double wrappedFieldHeight(const QString& text, const QFont& font, double fieldWidth) {
    // The height is practically unlimited, so only the width decides where lines break.
    const QRectF inner(0, 0, textRoom(fieldWidth), 1e6);
    const QRectF needed =
        QFontMetricsF(font, &pageDevice()).boundingRect(inner, int(Qt::AlignLeft | Qt::TextWordWrap), text);
    return std::ceil(needed.height() + textInsetTop);
}

// Lowers the font by half a point at a time, never below `smallest`: from 12 with a smallest of 11
// it tries 12 and 11.5, then stops at 11 whether or not that fits. A font set in pixels reports a
// point size of -1 and is left as it is for any `smallest` from 0 up.
void shrinkToFit(TextItem& item, double smallest) {
    const QRectF inner = toTopLeft(item.frame).adjusted(textInsetX, textInsetTop, -textInsetX, 0);
    const int flags = int((item.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextWordWrap);
    const auto fits = [&] {
        const QRectF needed = QFontMetricsF(item.font, &pageDevice()).boundingRect(inner, flags, item.text);
        // The width is checked too, since a single word longer than the line is not broken by word
        // wrap. Half a point of excess is tolerated.
        return needed.width() <= inner.width() + 0.5 && needed.height() <= inner.height() + 0.5;
    };
    while (item.font.pointSizeF() - 0.5 >= smallest && !fits())
        item.font.setPointSizeF(item.font.pointSizeF() - 0.5);
}

QImage renderPage(const Page& page, double scale) {
    QImage image(qRound(pageWidth * scale), qRound(pageHeight * scale), QImage::Format_RGB32);
    // Set before the painter starts, so that a 12-point font is 12 page units high; the painter's
    // scale alone then enlarges it.
    image.setDotsPerMeterX(dotsPerMeterAt72Dpi);
    image.setDotsPerMeterY(dotsPerMeterAt72Dpi);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    const QRectF whole(0, 0, pageWidth, pageHeight);
    if (!page.background().isNull()) painter.drawImage(whole, page.background());
    for (const auto& item : page.items()) {
        if (const auto* t = std::get_if<TextItem>(&item)) {
            drawText(painter, *t);
        } else if (const auto* b = std::get_if<BoxItem>(&item)) {
            drawBox(painter, *b);
        } else if (const auto* i = std::get_if<ImageItem>(&item)) {
            if (!i->image.isNull()) painter.drawImage(toTopLeft(i->frame), i->image);
        }
    }
    painter.end();
    // Pictures carry the resolution at which their pixels make the page's size.
    const int dpm = qRound(dotsPerMeterAt72Dpi * scale);
    // At scale 2 the image is 1190 x 1684 pixels at 5670 dots per metre, still 595 x 842 points.
    // Set only after painting, as a higher resolution during it would enlarge the fonts a second
    // time.
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    return image;
}

Expected<QByteArray, PdfError> pngData(const QImage& image) {
    if (image.isNull()) return Unexpected(PdfError{QStringLiteral("no picture")});
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG") || bytes.isEmpty())
        return Unexpected(PdfError{QStringLiteral("the picture could not be written as PNG")});
    return bytes;
}

}  // namespace gt::pdf
