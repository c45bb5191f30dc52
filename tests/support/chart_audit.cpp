#include "chart_audit.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <memory>

#include "platform/charts/chart_kinds.h"

namespace gt::test {
namespace {

QString textOf(const QGraphicsItem* item) {
    if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(item)) return t->toPlainText();
    if (const auto* s = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) return s->text();
    return {};
}

// A label the chart shortened ends in Qt's elision mark or three dots; no text of ours holds either.
bool elided(const QString& text) {
    return text.endsWith(QStringLiteral("...")) || text.contains(QChar(0x2026));
}

// The chart laid out at `size` on a scene of its own.
void layOutChart(QGraphicsScene& scene, const charts::ChartSpec& spec, QSizeF size) {
    QChart* chart = std::visit([](const auto& s) { return charts::makeChart(s); }, spec);
    scene.addItem(chart);
    const QRectF area(QPointF(0, 0), size);
    scene.setSceneRect(area);
    chart->setGeometry(area);
    if (chart->layout()) chart->layout()->activate();
}

struct PlacedText {
    QRectF box;  // the letters' box, in the chart's points from its top left
    QString text;
};

// Every visible text of the chart laid out at `size`, where it stands.
std::vector<PlacedText> placedTexts(const charts::ChartSpec& spec, QSizeF size) {
    QGraphicsScene scene;
    layOutChart(scene, spec, size);
    std::vector<PlacedText> out;
    for (const QGraphicsItem* item : scene.items()) {
        if (!item->isVisible()) continue;
        const QString text = textOf(item);
        if (text.trimmed().isEmpty()) continue;
        // A text item's box holds a margin around its letters.
        const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item);
        const double inset = rich ? rich->document()->documentMargin() : 0;
        out.push_back({item->sceneBoundingRect().adjusted(inset, inset, -inset, -inset), text});
    }
    return out;
}

// Boxes that overlap, or stand closer than `gap` points side by side on one line.
bool overlapping(const QRectF& a, const QRectF& b, double gap) {
    const QRectF both = a.adjusted(-gap, 0, gap, 0).intersected(b);
    return both.width() > 1 && both.height() > 2;
}

}  // namespace

QStringList chartTexts(const charts::ChartSpec& spec, QSizeF size) {
    QStringList texts;
    for (const PlacedText& t : placedTexts(spec, size)) texts << t.text;
    return texts;
}

std::vector<PageFinding> auditChartTexts(const charts::ChartSpec& spec, QSizeF size, int page) {
    std::vector<PageFinding> findings;
    const QRectF area(QPointF(0, 0), size);
    std::vector<PlacedText> placed;
    for (const PlacedText& t : placedTexts(spec, size)) {
        if (elided(t.text))
            findings.push_back({page, QStringLiteral("cut"), QStringLiteral("chart: ") + t.text, {}});
        // A label may reach its line's leading past the frame: its letters still print.
        if (!area.adjusted(-3, -3, 3, 3).contains(t.box))
            findings.push_back({page, QStringLiteral("edge"), QStringLiteral("chart: ") + t.text, {}});
        // Two labels over one another read as one ("0 % 0 %"); boxes that share a point of their
        // leading do not.
        for (const PlacedText& other : placed)
            if (overlapping(t.box, other.box, 0))
                findings.push_back(
                    {page, QStringLiteral("overlap"), QStringLiteral("chart: ") + t.text, other.text});
        placed.push_back(t);
    }
    return findings;
}

std::vector<PageFinding> auditChartedPages(const std::vector<reports::ChartedPage>& pages) {
    std::vector<pdf::Page> plain;
    for (const reports::ChartedPage& p : pages) plain.push_back(p.page);
    std::vector<PageFinding> findings = auditPages(plain);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The labels of neighbouring charts, in page points from the page's top left: an axis
        // label closer than a space to the next chart's reads as one text with it.
        std::vector<std::pair<std::size_t, PlacedText>> onPage;
        for (std::size_t c = 0; c < pages[p].charts.size(); ++c) {
            const auto& placed = pages[p].charts[c];
            const QSizeF size(placed.frame.width, placed.frame.height);
            const auto found = auditChartTexts(placed.spec, size, int(p) + 1);
            findings.insert(findings.end(), found.begin(), found.end());
            const QPointF topLeft(placed.frame.x, pdf::pageHeight - placed.frame.y - placed.frame.height);
            for (PlacedText t : placedTexts(placed.spec, size)) {
                t.box.translate(topLeft);
                for (const auto& [chart, other] : onPage)
                    if (chart != c && overlapping(t.box, other.box, 3))
                        findings.push_back({int(p) + 1, QStringLiteral("overlap"),
                                            QStringLiteral("chart: ") + t.text, other.text});
                onPage.emplace_back(c, t);
            }
        }
    }
    return findings;
}

}  // namespace gt::test
