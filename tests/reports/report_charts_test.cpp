// Charts on report pages: a clear picture at twice the frame, layered in the order added, and
// written pages that stay one A4 picture each.
#include "reports/report_charts.h"

#include <gtest/gtest.h>

#include "pdf_tools.h"
#include "platform/pdf/page_renderer.h"
#include "platform/pdf/pdf_document.h"
#include "reports/a4_page.h"
#include "temp_dir.h"

namespace {

using namespace gt::charts;
using gt::reports::addChart;
using gt::reports::ChartedPage;

// The second bar is the taller one, and its violet is the colour the layering test searches for.
// With the x axis and legend off, the picture's outermost corner stays clear, which two tests
// sample.
BarChartSpec twoBars() {
    BarChartSpec spec;
    BarDataSet set;
    set.bars = {{0, 4}, {1, 8}};
    set.colors = {QColor(0, 205, 155), QColor(124, 24, 238)};
    spec.dataSets.push_back(set);
    spec.xAxis.enabled = false;
    spec.legend = false;
    return spec;
}

// Two equal slices with an explicit label colour and a centre text, so a pie with all its parts
// shares a page with a line chart in the PDF test.
PieChartSpec gatesPie() {
    PieChartSpec spec;
    spec.slices = {{50, "Ups", QColor(213, 33, 33)}, {50, "Downs", QColor(49, 151, 18)}};
    spec.labelColor = Qt::black;
    spec.centreText = analysisCentreText("Performance analysis\nby Gate Tracer", 8, 7);
    return spec;
}

// A frame of 500 x 300 points must give 1000 x 600 pixels. The chart arrives as exactly one image
// item at the end of the page, while its spec is also kept in `charts`. The alpha of pixel (1, 1)
// shows that the margin is transparent rather than white.
TEST(ReportCharts, PictureIsTwiceTheFrameAndClearOutsideThePlot) {
    ChartedPage page{gt::makeA4PageView(), {}};
    const std::size_t before = page.page.items().size();
    addChart(page, {47.5, 400, 500, 300}, twoBars());
    ASSERT_EQ(page.page.items().size(), before + 1);
    const auto* item = std::get_if<gt::pdf::ImageItem>(&page.page.items().back());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->frame, (gt::pdf::PageRect{47.5, 400, 500, 300}));
    EXPECT_EQ(item->image.size(), QSize(1000, 600));
    EXPECT_TRUE(item->image.hasAlphaChannel());
    EXPECT_EQ(item->image.pixelColor(1, 1).alpha(), 0);
    ASSERT_EQ(page.charts.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<BarChartSpec>(page.charts[0].spec));
}

// Page y runs upwards from the bottom and picture rows run downwards at two pixels a point, so a
// page point (x, y) is read at (2x, (842 - y) * 2). Page y 290 gives row 1104.
TEST(ReportCharts, LaterItemsCoverTheChartAndEarlierOnesShowThrough) {
    ChartedPage page;
    const QColor under(10, 20, 200);
    const QColor over(250, 200, 0);
    page.page.add(gt::pdf::BoxItem{{0, 0, 300, 300}, under});
    addChart(page, {0, 0, 300, 300}, twoBars());
    page.page.add(gt::pdf::BoxItem{{280, 280, 20, 20}, over});
    const QImage picture = gt::pdf::renderPage(page.page);
    // Top-left corner of the chart frame (page y 299): clear chart, the box below shows.
    EXPECT_EQ(picture.pixelColor(2, (842 - 299) * 2).rgb(), under.rgb());
    // The later box lies over the chart's corner.
    EXPECT_EQ(picture.pixelColor(290 * 2, (842 - 290) * 2).rgb(), over.rgb());
    // A bar's middle: the bar colour, not the box under it.
    bool barSeen = false;
    // The row lies 60 points above the page's bottom, and x runs over the 300 points of the frame.
    // The exact place of the bar is left open: one pixel of its pure colour is enough.
    for (int x = 0; x < 600 && !barSeen; x += 2)
        barSeen = picture.pixelColor(x, (842 - 60) * 2).rgb() == QColor(124, 24, 238).rgb();
    EXPECT_TRUE(barSeen);
}

class ChartedPdf : public gt::test::TempDirTest {};

// The first page holds two charts and still counts as one picture, because the whole page is
// written as a single image of 595 x 842 points at two pixels a point: 1190 x 1684.
TEST_F(ChartedPdf, TwoChartedPagesAreA4WithOnePictureEach) {
    if (!gt::test::havePopplerTools()) GTEST_SKIP() << "poppler tools missing";
    std::vector<ChartedPage> pages(2);
    pages[0].page = gt::makeA4PageView();
    pages[1].page = gt::makeA4PageView();
    LineChartSpec line;
    line.dataSets.push_back({{{1, 10}, {2, 30}, {3, 20}}, "Penalty probability", Qt::red, 2.5, true, false});
    line.xAxis.formatter = std::make_shared<gt::stringToAxis>();
    addChart(pages[0], {47.5, 430, 500, 300}, line);
    addChart(pages[0], {347.5, 220, 180, 180}, gatesPie());
    addChart(pages[1], {47.5, 400, 500, 300}, twoBars());
    const QString path = qdir() + "/charted.pdf";
    ASSERT_TRUE(gt::pdf::writePdfFile(gt::reports::pagesOf(std::move(pages)), path.toStdString()));
    EXPECT_EQ(gt::test::pdfInfoValue(path, "Pages"), "2");
    // Only the start is compared, since pdfinfo can add the paper's name after the size.
    EXPECT_TRUE(gt::test::pdfInfoValue(path, "Page size").startsWith("595 x 842 pts"))
        << gt::test::pdfInfoValue(path, "Page size").toStdString();
    const auto images = gt::test::pdfImages(path);
    ASSERT_EQ(images.size(), 2u);
    for (std::size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i].page, static_cast<int>(i) + 1);
        EXPECT_EQ(images[i].width, 1190);
        EXPECT_EQ(images[i].height, 1684);
    }
}

}  // namespace
