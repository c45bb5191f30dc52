/*
 * Lays out styled text runs in lines and paints them, directly or into a picture that can be
 * reused. The runs are first split into pieces grouped by line; each line is then measured as a
 * whole before its pieces are drawn on a common baseline. textPicture() wraps the same painting in
 * a transparent image with a margin.
 */
#include "analyzer/export/overlay_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/fonts/font_table.h"

namespace gt::analyzer {

QFont overlayFont(const QString& productName, double pixelSize) {
    QFont f = fonts::productFont(productName, 12);
    // Replaces the 12 passed above. Qt requires a pixel size above zero, so a heavily shrunk 0.3
    // rounds to 0 and is raised to 1.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    return f;
}

namespace {

// The style pointer refers into the caller's runs, which must outlive the pieces.
struct Piece {
    QString text;
    QFont font;
    const TextStyle* style;
};

// Lines of pieces. A line break belongs to the line it ends and gives it its font's height;
// a line with nothing after the last break is not a line.
std::vector<std::vector<Piece>> linesOf(const std::vector<TextRun>& runs, double scale) {
    std::vector<std::vector<Piece>> lines(1);
    for (const TextRun& run : runs) {
        const QFont font = overlayFont(run.style.font, run.style.size * scale);
        const QStringList parts = run.text.split(QLatin1Char('\n'));
        // "Rotation\n" splits into "Rotation" and an empty part: the text and its break close one
        // line, a new one opens, and the next run continues there.
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (!parts[i].isEmpty()) lines.back().push_back({parts[i], font, &run.style});
            if (i + 1 < parts.size()) {
                lines.back().push_back({QString(), font, &run.style});  // the line break
                lines.emplace_back();
            }
        }
    }
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

void paintTextRuns(QPainter& painter, const QRectF& rect, const std::vector<TextRun>& runs,
                   const TextBox& box, double scale) {
    if (box.background.alpha() > 0) painter.fillRect(rect, box.background);
    if (box.borderWidth > 0 && box.border.alpha() > 0) {
        const double half = box.borderWidth / 2;
        painter.save();
        painter.setPen(QPen(box.border, box.borderWidth));
        painter.setBrush(Qt::NoBrush);
        // A pen straddles its path, so insetting by half its width keeps the whole border inside
        // the rectangle.
        painter.drawRect(rect.adjusted(half, half, -half, -half));
        painter.restore();
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    double top = rect.top();
    for (const auto& line : linesOf(runs, scale)) {
        // The line's largest ascent and total width must be known before its first piece can be
        // placed.
        double ascent = 0, descent = 0, width = 0;
        for (const Piece& p : line) {
            const QFontMetricsF m(p.font);
            ascent = std::max(ascent, m.ascent());
            descent = std::max(descent, m.descent());
            width += m.horizontalAdvance(p.text);
        }
        double x = rect.left();
        if (box.alignment & Qt::AlignHCenter)
            x = rect.left() + (rect.width() - width) / 2;
        else if (box.alignment & Qt::AlignRight)
            x = rect.right() - width;
        const double baseline = top + ascent;
        for (const Piece& p : line) {
            if (!p.text.isEmpty()) {
                if (p.style->outlined) {
                    QPainterPath path;
                    path.addText(QPointF(x, baseline), p.font, p.text);
                    painter.fillPath(path, p.style->colour);
                    // Stroked after the fill, so the inner half of the outline covers the letter's
                    // edge. At size 30 and scale 1 it is 0.9 pixels wide.
                    painter.strokePath(path, QPen(Qt::black, 0.03 * p.style->size * scale));
                } else {
                    painter.setFont(p.font);
                    painter.setPen(p.style->colour);
                    painter.drawText(QPointF(x, baseline), p.text);
                }
            }
            x += QFontMetricsF(p.font).horizontalAdvance(p.text);
        }
        top += ascent + descent;
    }
    painter.restore();
}

QImage textPicture(QSizeF size, const std::vector<TextRun>& runs, const TextBox& box, double scale,
                   int margin) {
    // Fractional sizes are rounded up so the last pixel is kept; 120 by 50 with a margin of 24
    // gives 168 by 98.
    const QSize pixels(int(std::ceil(size.width())) + 2 * margin, int(std::ceil(size.height())) + 2 * margin);
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paintTextRuns(painter, QRectF(QPointF(margin, margin), size), runs, box, scale);
    return picture;
}

}  // namespace gt::analyzer
