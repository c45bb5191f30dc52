// The analyzer's legend: the shown sets' colours and names, laid out again only when they change,
// in lines that break between entries.
#include <QFontMetrics>
#include <QLabel>

#include "boatmotion/analyzer/bmAnalyzerVC.h"

namespace gt::boatmotion {

void bmAnalyzerVC::showLegend() {
    std::vector<LegendEntry> entries;
    for (const MotionDataSet& s : chartView->dataSets())
        entries.push_back({s.color, s.label + (s.rightAxis ? QStringLiteral(" (right)") : QString())});
    // Laid out again only when it changes: a slider move keeps the same sets.
    if (entries == legendEntries_) return;
    legendEntries_ = std::move(entries);
    layOut();
}

// The legend's entries in lines of `width`: an entry is never broken (a recording's name stays
// whole on its line), the lines break between entries.
int bmAnalyzerVC::fillLegend(int width) {
    const QFontMetrics fm(legendL->font());
    const QString gap = QStringLiteral("\u00a0\u00a0\u00a0");
    QString html;
    int lines = legendEntries_.empty() ? 0 : 1, used = 0;
    for (const LegendEntry& e : legendEntries_) {
        const QString plain = QStringLiteral("\u25a0\u00a0") + e.label;
        const int w = fm.horizontalAdvance(plain);
        if (used > 0 && used + fm.horizontalAdvance(gap) + w > width) {
            html += QStringLiteral("<br>");
            ++lines;
            used = 0;
        } else if (used > 0) {
            html += QStringLiteral("&nbsp;&nbsp;&nbsp;");
            used += fm.horizontalAdvance(gap);
        }
        QString label = e.label.toHtmlEscaped();
        label.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
        html += QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2").arg(e.color.name(), label);
        used += w;
    }
    if (legendL->text() != html) legendL->setText(html);
    return lines * fm.lineSpacing();
}

}  // namespace gt::boatmotion
