#pragma once
// The report audit of pages that carry charts: the page audit (page_audit.h) of every page, and
// the texts drawn into each chart's picture measured where the chart lays them out: an axis
// label, title or legend entry the chart shortened to "..." for want of room, or one that
// stands past the chart's frame, is cut on the printed page.
#include <QStringList>
#include <vector>

#include "page_audit.h"
#include "reports/report_charts.h"

namespace gt::test {

std::vector<PageFinding> auditChartedPages(const std::vector<reports::ChartedPage>& pages);

// Every text the chart draws when laid out at `size` points: axis labels, titles, legend.
QStringList chartTexts(const charts::ChartSpec& spec, QSizeF size);

// The findings of one chart laid out at `size` points, as page findings of page `page`.
std::vector<PageFinding> auditChartTexts(const charts::ChartSpec& spec, QSizeF size, int page);

}  // namespace gt::test
