// The text in a doughnut's hole: its lines laid out in the hole, the fonts made smaller until
// they fit, and drawn centred.
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "platform/charts/chart_decorations.h"

namespace gt::charts {

namespace {

// The look of one character. Its equality decides where a line is split into fragments.
struct CharFormat {
    QFont font;
    QColor color;
    bool operator==(const CharFormat& o) const { return font == o.font && color == o.color; }
};

// A stretch of neighbouring characters sharing one format; a line is a list of these.
struct Fragment {
    QString text;
    CharFormat format;
};

// Measures each fragment in its own font, so a line of mixed sizes gets its true width.
double widthOf(const std::vector<Fragment>& line) {
    double w = 0;
    for (const Fragment& f : line) w += QFontMetricsF(f.format.font).horizontalAdvance(f.text);
    return w;
}

// Cuts a line at its tail until it and an ellipsis fit `width`.
void truncateTail(std::vector<Fragment>& line, double width) {
    if (widthOf(line) <= width || line.empty()) return;
    const QString ellipsis = QStringLiteral("…");
    while (!line.empty()) {
        Fragment& last = line.back();
        // Used-up fragments are dropped, so cutting goes on into the one before, and the ellipsis
        // takes the font of the last fragment left.
        if (last.text.isEmpty()) {
            line.pop_back();
            continue;
        }
        last.text.chop(1);
        const double w = widthOf(line) + QFontMetricsF(line.back().format.font).horizontalAdvance(ellipsis);
        if (w <= width) break;
    }
    // Nothing remains when even the ellipsis alone is too wide; the line is then left blank.
    if (line.empty()) return;
    line.back().text += ellipsis;
}

}  // namespace

namespace {

// `heights[i]` belongs to `lines[i]`, and `total` is the sum of the heights, from which drawing
// finds its top edge.
struct CentreLines {
    std::vector<std::vector<Fragment>> lines;
    std::vector<double> heights;
    double total = 0;
};

// The text's lines as drawn in `box`: the fonts made smaller, down to half, until the widest
// line and all the lines fit; a line still too wide cut at its tail.
CentreLines layOutCentreText(const CentreText& text, const QRectF& box) {
    CentreLines out;
    const qsizetype n = text.text.size();
    if (n == 0 || box.width() <= 0) return out;
    // One format per character, starting from the default font and the text's colour. Runs are
    // then laid over it in order, so where two overlap the later one wins.
    std::vector<CharFormat> formats(static_cast<std::size_t>(n), CharFormat{QFont(), text.color});
    for (const TextRun& run : text.runs) {
        // Runs reaching outside the text are trimmed: with 10 characters, start 8 and length 5
        // cover 8 and 9. The end can't fall before `from`, so a negative length covers nothing.
        const qsizetype from = std::clamp<qsizetype>(run.start, 0, n);
        const qsizetype to = std::clamp<qsizetype>(static_cast<qsizetype>(run.start) + run.length, from, n);
        for (qsizetype i = from; i < to; ++i) {
            formats[static_cast<std::size_t>(i)].font = run.font;
            if (run.color) formats[static_cast<std::size_t>(i)].color = *run.color;
        }
    }
    auto& lines = out.lines;
    // There is a line from the start, so `lines.back()` below is valid even if the text begins
    // with a newline.
    lines.resize(1);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.text.at(i);
        const CharFormat& f = formats[static_cast<std::size_t>(i)];
        if (c == QLatin1Char('\n')) {
            lines.emplace_back();
            continue;
        }
        auto& line = lines.back();
        if (line.empty() || !(line.back().format == f)) line.push_back({QString(), f});
        line.back().text += c;
    }
    auto lineHeight = [&](const std::vector<Fragment>& line) {
        double h = 0;
        for (const Fragment& f : line) h = std::max(h, QFontMetricsF(f.format.font).height());
        // A line without fragments, as between two newlines, takes the height of the first
        // character's font and so still leaves a gap.
        return h == 0 ? QFontMetricsF(formats.front().font).height() : h;
    };
    // Measured at full size to find the scale. In a box 100 wide, a widest line of 188 gives 0.94
    // * 100 / 188 = 0.5, the smallest scale allowed; a line of 94 or less needs no shrinking for
    // its width.
    double widest = 0, tall = 0;
    for (const auto& line : lines) {
        widest = std::max(widest, widthOf(line));
        tall += lineHeight(line);
    }
    // A little to spare: the smaller font's widths do not shrink exactly in proportion.
    const double scale = std::clamp(std::min(widest > 0 ? 0.94 * box.width() / widest : 1.0,
                                             tall > 0 && box.height() > 0 ? box.height() / tall : 1.0),
                                    0.5, 1.0);
    if (scale < 1.0)
        for (auto& line : lines)
            for (Fragment& f : line) {
                // Qt reports a point size of -1 for a font set in pixels, so such a font is scaled
                // by its pixel size, kept at 1 or more.
                const double size = f.format.font.pointSizeF();
                if (size > 0)
                    f.format.font.setPointSizeF(size * scale);
                else
                    f.format.font.setPixelSize(std::max(1, int(f.format.font.pixelSize() * scale)));
            }
    // Heights are taken again here, after shrinking and cutting, because the ones summed above
    // belong to the full-size fonts.
    for (auto& line : lines) {
        truncateTail(line, box.width());
        out.heights.push_back(lineHeight(line));
        out.total += out.heights.back();
    }
    return out;
}

}  // namespace

// Uses the same layout as drawing, so the strings include any cut and ellipsis. Empty text or a
// box without width gives no lines.
QStringList centreTextLines(const CentreText& text, const QRectF& box) {
    QStringList shown;
    for (const auto& line : layOutCentreText(text, box).lines) {
        QString whole;
        for (const Fragment& f : line) whole += f.text;
        shown << whole;
    }
    return shown;
}

void drawCentreText(QPainter& painter, const CentreText& text, const QRectF& box) {
    const CentreLines laid = layOutCentreText(text, box);
    const auto& lines = laid.lines;
    double y = box.center().y() - laid.total / 2;
    painter.save();
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // The tallest ascent in the line sets one baseline for all its fragments, since drawText
        // places text by its baseline; small and large fonts then stand on the same line.
        const double ascent = [&] {
            double a = 0;
            for (const Fragment& f : lines[l]) a = std::max(a, QFontMetricsF(f.format.font).ascent());
            return a;
        }();
        // Each line is centred by its own width, and `x` then advances fragment by fragment.
        double x = box.center().x() - widthOf(lines[l]) / 2;
        for (const Fragment& f : lines[l]) {
            painter.setFont(f.format.font);
            painter.setPen(f.format.color);
            painter.drawText(QPointF(x, y + ascent), f.text);
            x += QFontMetricsF(f.format.font).horizontalAdvance(f.text);
        }
        y += laid.heights[l];
    }
    painter.restore();
}

}  // namespace gt::charts
