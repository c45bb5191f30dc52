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

}  // namespace

QStringList chartTexts(const charts::ChartSpec& spec, QSizeF size) {
    QGraphicsScene scene;
    layOutChart(scene, spec, size);
    QStringList texts;
    for (const QGraphicsItem* item : scene.items())
        if (item->isVisible() && !textOf(item).trimmed().isEmpty()) texts << textOf(item);
    return texts;
}

std::vector<PageFinding> auditChartTexts(const charts::ChartSpec& spec, QSizeF size, int page) {
    std::vector<PageFinding> findings;
    QGraphicsScene scene;
    layOutChart(scene, spec, size);
    const QRectF area(QPointF(0, 0), size);
    for (const QGraphicsItem* item : scene.items()) {
        if (!item->isVisible()) continue;
        const QString text = textOf(item);
        if (text.trimmed().isEmpty()) continue;
        if (elided(text))
            findings.push_back({page, QStringLiteral("cut"), QStringLiteral("chart: ") + text, {}});
        // A text item's box holds a margin around its letters.
        const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item);
        const double inset = rich ? rich->document()->documentMargin() : 0;
        const QRectF at = item->sceneBoundingRect().adjusted(inset, inset, -inset, -inset);
        // A label may reach its line's leading past the frame: its letters still print.
        if (!area.adjusted(-3, -3, 3, 3).contains(at))
            findings.push_back({page, QStringLiteral("edge"), QStringLiteral("chart: ") + text, {}});
    }
    return findings;
}

std::vector<PageFinding> auditChartedPages(const std::vector<reports::ChartedPage>& pages) {
    std::vector<pdf::Page> plain;
    for (const reports::ChartedPage& p : pages) plain.push_back(p.page);
    std::vector<PageFinding> findings = auditPages(plain);
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const auto& placed : pages[p].charts) {
            const auto found =
                auditChartTexts(placed.spec, QSizeF(placed.frame.width, placed.frame.height), int(p) + 1);
            findings.insert(findings.end(), found.begin(), found.end());
        }
    return findings;
}

}  // namespace gt::test
