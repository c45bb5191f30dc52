#pragma once
// Charts on report pages. A chart is drawn once, when it is added, at twice its frame on a
// transparent background, and lies on the page as a picture: items added after it cover it,
// items added before it show through where the chart is clear. The picture comes from the
// installed chart painter (platform/charts/chart_painter.h), so report builders link no Qt Charts.
#include <QImage>
#include <QSizeF>
#include <vector>

#include "platform/charts/chart_painter.h"
#include "platform/pdf/page.h"

namespace gt::reports {

using ChartSpec = charts::ChartSpec;

// A page and the charts placed on it, each with its frame and its spec, so a test or a later
// step can still read what a chart shows.
struct ChartedPage {
    struct PlacedChart {
        pdf::PageRect frame;
        ChartSpec spec;
    };
    pdf::Page page;
    std::vector<PlacedChart> charts;
};

// The chart laid out at `size` points and drawn at the pages' picture scale, clear around it.
QImage chartImage(const ChartSpec& spec, QSizeF size);

// Draws the chart into `frame` (page points, bottom-left origin) above what the page holds.
void addChart(ChartedPage& page, const pdf::PageRect& frame, ChartSpec spec);

// The pages alone, in order, for the PDF writer.
std::vector<pdf::Page> pagesOf(std::vector<ChartedPage> pages);

}  // namespace gt::reports
