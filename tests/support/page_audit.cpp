#include "page_audit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/pdf/page_renderer.h"

namespace gt::test {
namespace {

// The renderer's own measures: 72 dots per inch, fields inset 2 points at the sides, 1 at the top.
constexpr double insetX = 2.0;
constexpr double insetTop = 1.0;
// Printers leave this much of every edge unprinted.
constexpr double printableMargin = 8.0;
// A table's cells and bands keep the reports' side margins of 10 points; a page's coloured top
// or bottom band may run off the page.
constexpr double sideMargin = 10.0;

const QImage& pageDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return device;
}

struct PlacedText {
    const pdf::TextItem* item;
    QRectF ink;  // where the text's lines are drawn, clipped to the field
};

QRectF fieldInside(const pdf::TextItem& t) {
    return pdf::toTopLeft(t.frame).adjusted(insetX, insetTop, -insetX, 0);
}

QRectF needed(const pdf::TextItem& t) {
    const QFontMetricsF fm(t.font, &pageDevice());
    const Qt::Alignment horizontal = t.alignment & Qt::AlignHorizontal_Mask;
    return fm.boundingRect(fieldInside(t), int(horizontal | Qt::AlignTop | Qt::TextWordWrap), t.text);
}

// The glyphs' body without the line spacing above and below, for crossings with rules.
QRectF body(const pdf::TextItem& t, const QRectF& ink) {
    const QFontMetricsF fm(t.font, &pageDevice());
    const double lead = std::max(0.0, fm.ascent() - fm.capHeight());
    return ink.adjusted(0, lead, 0, -fm.descent() * 0.5);
}

// The letters between their tops and the baseline: a chart's line that only meets descenders or
// the space around a title set on the chart's frame leaves the text readable.
QRectF letters(const pdf::TextItem& t, const QRectF& ink) {
    const QFontMetricsF fm(t.font, &pageDevice());
    const double lead = std::max(0.0, fm.ascent() - fm.capHeight());
    return ink.adjusted(0, lead + 0.5, 0, -fm.descent() - 0.5);
}

bool showsNanOrInf(const QString& text) {
    static const QRegularExpression word(QStringLiteral("(?<![A-Za-z])(nan|inf)(?![A-Za-z])"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

bool isRule(const pdf::BoxItem& b) {
    return b.fill.isValid() && b.fill.alpha() > 128 && (b.frame.height <= 3 || b.frame.width <= 3) &&
           std::max(b.frame.height, b.frame.width) > 20;
}

// The straight thin lines a picture draws (a chart's frame, axes and grid), in page points: runs of
// drawn pixels at least `minLength` points long with nothing drawn a few points to either side.
// Filled areas, curves and glyphs are no lines; an opaque picture holds none.
// A page's background is opaque: its lines are what stands apart from the white paper.
void addPictureRules(const QImage& picture, const QRectF& frame, bool opaque, std::vector<QRectF>& lines) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return;
    const double sx = frame.width() / image.width();
    const double sy = frame.height() / image.height();
    constexpr double minLength = 20.0;
    constexpr double side = 3.0;  // a line is at most this thick
    const auto drawn = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return false;
        const QRgb pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
        if (!opaque) return qAlpha(pixel) >= 64;
        return 255 - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) >= 40;
    };
    // A run along one direction, `along(i, k)` giving the pixel k of line i.
    const auto scan = [&](int lines, int length, double step, double across, auto pixel, auto place) {
        const int minRun = int(std::ceil(minLength / step));
        const int off = int(std::ceil(side / across)) + 1;
        for (int i = 0; i < lines; ++i) {
            int k = 0;
            while (k < length) {
                if (!pixel(i, k)) {
                    ++k;
                    continue;
                }
                const int start = k;
                while (k < length && pixel(i, k)) ++k;
                if (k - start < minRun) continue;
                int besideDrawn = 0;
                for (int j = start; j < k; ++j)
                    besideDrawn += int(pixel(i - off, j)) + int(pixel(i + off, j));
                if (besideDrawn < (k - start) / 2) place(i, start, k);
            }
        }
    };
    scan(
        image.height(), image.width(), sx, sy, [&](int y, int x) { return drawn(x, y); },
        [&](int y, int x0, int x1) {
            lines.emplace_back(frame.x() + x0 * sx, frame.y() + y * sy, (x1 - x0) * sx, sy);
        });
    scan(
        image.width(), image.height(), sy, sx, [&](int x, int y) { return drawn(x, y); },
        [&](int x, int y0, int y1) {
            lines.emplace_back(frame.x() + x * sx, frame.y() + y0 * sy, sx, (y1 - y0) * sy);
        });
}

// GT_AUDIT_GRAB=folder keeps a picture of every audited page, to look at: "page-<call>-<page>-
// <first text>.png", the calls numbered in the order of the audits.
void grabPages(const std::vector<pdf::Page>& pages) {
    const QString folder = qEnvironmentVariable("GT_AUDIT_GRAB");
    if (folder.isEmpty()) return;
    static int call = 0;
    ++call;
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9]+"));
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<const pdf::TextItem*> texts = pages[p].texts();
        const QString first =
            texts.empty() ? QString() : texts.front()->text.left(30).replace(unsafe, QStringLiteral("_"));
        pdf::renderPage(pages[p], 1.5)
            .save(QStringLiteral("%1/page-%2-%3-%4.png")
                      .arg(folder)
                      .arg(call, 3, 10, QLatin1Char('0'))
                      .arg(p + 1)
                      .arg(first));
    }
}

}  // namespace

QString PageFinding::line() const {
    QString l = QStringLiteral("page %1 %2: \"%3\"").arg(page).arg(kind, text);
    if (!other.isEmpty()) l += QStringLiteral(" over \"%1\"").arg(other);
    return l;
}

QStringList findingLines(const std::vector<PageFinding>& findings) {
    QStringList lines;
    for (const PageFinding& f : findings) lines << f.line();
    return lines;
}

std::vector<PageFinding> auditPages(const std::vector<pdf::Page>& pages) {
    grabPages(pages);
    std::vector<PageFinding> findings;
    const QRectF printable(printableMargin, printableMargin, pdf::pageWidth - 2 * printableMargin,
                           pdf::pageHeight - 2 * printableMargin);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const int number = int(p) + 1;
        std::vector<PlacedText> texts;
        std::vector<QRectF> rules;
        std::vector<QRectF> pictureLines;
        // The filled boxes with the number of texts placed before each: a box drawn later paints
        // over those texts.
        std::vector<std::pair<QRectF, std::size_t>> boxes;
        // The rules of the page's background (a cover's gold rule) cross a text as a drawn one.
        if (const QImage& background = pages[p].background(); !background.isNull()) {
            // The reports share a few backgrounds: each is read once.
            static std::map<qint64, std::vector<QRectF>> read;
            auto found = read.find(background.cacheKey());
            if (found == read.end()) {
                std::vector<QRectF> lines;
                addPictureRules(background, QRectF(0, 0, pdf::pageWidth, pdf::pageHeight), true, lines);
                found = read.emplace(background.cacheKey(), std::move(lines)).first;
            }
            pictureLines.insert(pictureLines.end(), found->second.begin(), found->second.end());
        }
        for (const pdf::PageItem& item : pages[p].items()) {
            if (const auto* picture = std::get_if<pdf::ImageItem>(&item)) {
                addPictureRules(picture->image, pdf::toTopLeft(picture->frame), false, pictureLines);
                continue;
            }
            if (const auto* b = std::get_if<pdf::BoxItem>(&item)) {
                // A table's band, cell or rule past the page's side margins or cut by the printer's
                // margin at the top or foot; a band across the whole page on purpose (a page's
                // coloured top or bottom) bleeds off both sides.
                const QRectF drawn = pdf::toTopLeft(b->frame);
                const bool fullWidth = drawn.left() <= 0 && drawn.right() >= pdf::pageWidth;
                const QRectF margins(sideMargin, printableMargin, pdf::pageWidth - 2 * sideMargin,
                                     pdf::pageHeight - 2 * printableMargin);
                if (b->fill.isValid() && b->fill.alpha() > 128 && !fullWidth && !drawn.isEmpty() &&
                    !margins.adjusted(-0.01, -0.01, 0.01, 0.01).contains(drawn) &&
                    (drawn & printable).isValid())
                    findings.push_back({number,
                                        QStringLiteral("edge"),
                                        QStringLiteral("box %1,%2 %3x%4")
                                            .arg(b->frame.x)
                                            .arg(b->frame.y)
                                            .arg(b->frame.width)
                                            .arg(b->frame.height),
                                        {}});
                if (isRule(*b))
                    rules.push_back(pdf::toTopLeft(b->frame));
                else if (b->fill.isValid() && b->fill.alpha() > 128)
                    boxes.emplace_back(pdf::toTopLeft(b->frame), texts.size());
                continue;
            }
            const auto* t = std::get_if<pdf::TextItem>(&item);
            if (!t || t->text.trimmed().isEmpty()) continue;
            if (showsNanOrInf(t->text)) findings.push_back({number, QStringLiteral("nan"), t->text, {}});
            const QRectF inside = fieldInside(*t);
            const QRectF want = needed(*t);
            const QRectF clip = pdf::toTopLeft(t->frame);
            if (want.height() > inside.height() + 0.5 || want.width() > inside.width() + 0.5)
                findings.push_back({number, QStringLiteral("cut"), t->text, {}});
            const QRectF ink = want & clip;
            if (ink.isEmpty()) continue;
            if (!printable.contains(ink)) findings.push_back({number, QStringLiteral("edge"), t->text, {}});
            texts.push_back({t, ink});
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const QRectF common = body(*texts[i].item, texts[i].ink) & body(*texts[j].item, texts[j].ink);
                if (common.width() > 1 && common.height() > 1)
                    findings.push_back(
                        {number, QStringLiteral("overlap"), texts[j].item->text, texts[i].item->text});
            }
            for (const QRectF& rule : rules)
                if (rule.intersects(body(*texts[i].item, texts[i].ink))) {
                    findings.push_back({number, QStringLiteral("rule"), texts[i].item->text, {}});
                    break;
                }
            const QRectF read = letters(*texts[i].item, texts[i].ink);
            for (const QRectF& line : pictureLines)
                if (line.intersects(read)) {
                    findings.push_back({number, QStringLiteral("rule"), texts[i].item->text, {}});
                    break;
                }
            for (const auto& [box, textsBefore] : boxes) {
                const QRectF common = box & body(*texts[i].item, texts[i].ink);
                if (i < textsBefore && common.width() > 1 && common.height() > 1) {
                    findings.push_back({number, QStringLiteral("covered"), texts[i].item->text, {}});
                    break;
                }
            }
        }
    }
    return findings;
}

}  // namespace gt::test
