#include "page_audit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

#include "platform/pdf/page_renderer.h"

namespace gt::test {
namespace {

// The renderer's own measures: 72 dots per inch, fields inset 2 points at the sides, 1 at the top.
constexpr double insetX = 2.0;
constexpr double insetTop = 1.0;
// Printers leave this much of every edge unprinted.
constexpr double printableMargin = 8.0;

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

bool showsNanOrInf(const QString& text) {
    static const QRegularExpression word(QStringLiteral("(?<![A-Za-z])(nan|inf)(?![A-Za-z])"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

bool isRule(const pdf::BoxItem& b) {
    return b.fill.isValid() && b.fill.alpha() > 128 && (b.frame.height <= 3 || b.frame.width <= 3) &&
           std::max(b.frame.height, b.frame.width) > 20;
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
        // The filled boxes with the number of texts placed before each: a box drawn later paints
        // over those texts.
        std::vector<std::pair<QRectF, std::size_t>> boxes;
        for (const pdf::PageItem& item : pages[p].items()) {
            if (const auto* b = std::get_if<pdf::BoxItem>(&item)) {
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
                if (rule.intersects(body(*texts[i].item, texts[i].ink)))
                    findings.push_back({number, QStringLiteral("rule"), texts[i].item->text, {}});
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
