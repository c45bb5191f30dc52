/*
 * Paints charts into images for report pages and keeps each chart's spec and frame beside its page
 * until pagesOf takes out the pages alone.
 */
#include "reports/report_charts.h"

#include <algorithm>

#include "platform/pdf/page_renderer.h"

namespace gt::reports {

QImage chartImage(const ChartSpec& spec, QSizeF size) {
    const QSize layout(std::max(1, qRound(size.width())), std::max(1, qRound(size.height())));
    return charts::paintChart(spec, layout, pdf::renderScale, Qt::transparent);
}

void addChart(ChartedPage& page, const pdf::PageRect& frame, ChartSpec spec) {
    // The image must be painted first, because the next line moves spec away.
    page.page.add(pdf::ImageItem{frame, chartImage(spec, QSizeF(frame.width, frame.height))});
    page.charts.push_back({frame, std::move(spec)});
}

std::vector<pdf::Page> pagesOf(std::vector<ChartedPage> pages) {
    std::vector<pdf::Page> out;
    out.reserve(pages.size());
    for (ChartedPage& p : pages) out.push_back(std::move(p.page));
    return out;
}

}  // namespace gt::reports
