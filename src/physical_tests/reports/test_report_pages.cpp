/*
 * Builds the pages and page parts that the test reports are assembled from. Each page function
 * fills a fresh ChartedPage at fixed positions, with y counted from the bottom of the page, and
 * returns it by value. Text goes through addText, and chartOf turns the caller's series into the
 * chart specification that addChart places. Nothing is remembered between calls, so pages can be
 * built in any order and the caller decides their sequence.
 */
#include "physical_tests/reports/test_report_pages.h"

#include <QLocale>

#include "kit/product_image.h"
#include "physical_tests/testimport/report_figures.h"
#include "platform/fonts/font_table.h"

namespace gt::tests {

const QString speedNote = QStringLiteral(
    "Speed of the boat, in m/s.\n\nImportant note, speed measurements are based on GPS data. This data "
    "cannot be "
    "updated as frequently as needed, therefore, the results are not as accurate as wanted, especially at "
    "the "
    "begining of the test.");
const QString powerNote = QStringLiteral(
    "Output power of the boat, in Watts (W).\n\nImportant note, power measurements are based on the speed of "
    "the "
    "boat, which is taken from GPS data. This data cannot be updated as frequently as needed, therefore, the "
    "results "
    "are not as accurate as wanted, especially at the begining of the test.");
const QString phasesNote = QStringLiteral(
    "Water and aerial phases, measured in seconds.\n\nNote that only 'effective' water phase is counted as "
    "water "
    "phase. This means that the water phase represents when the stroke is giving acceleration to the boat.");

namespace {

// A plain text field's font when the page names none.
constexpr double defaultFontSize = 13;

void addText(pdf::Page& page, const pdf::PageRect& frame, const QString& text, double size,
             Qt::Alignment alignment = Qt::AlignLeft) {
    page.add(pdf::TextItem{frame, text, fonts::systemFont(size), alignment});
}

charts::LineChartSpec chartOf(const std::vector<Series>& series) {
    charts::LineChartSpec spec;
    const QColor colors[] = {Qt::black, Qt::blue};
    for (std::size_t i = 0; i < series.size(); ++i) {
        charts::LineDataSet set;
        set.points = series[i].points;
        set.label = series[i].label;
        // The index is clamped to the last colour, so a third series (i = 2) would take index 1
        // and be blue as well, rather than read past the array.
        set.color = colors[std::min<std::size_t>(i, 1)];
        set.width = 2.5;
        set.horizontalBezier = true;
        spec.dataSets.push_back(std::move(set));
    }
    // A sprint has ninety strokes: a few samples a segment already draw a smooth curve at the
    // page's size, and keep the many charts of a squad's reports quick to draw.
    std::size_t points = 0;
    for (const Series& s : series)
        points = std::max<std::size_t>(points, static_cast<std::size_t>(s.points.size()));
    // The longest series decides for the whole chart: 20 points (19 segments) still get 32 samples
    // a segment, 21 points get 6. With no series at all the count stays 0 and 32 is used.
    spec.bezierSamples = points > 20 ? 6 : 32;
    spec.legend = true;
    spec.rightAxis.enabled = false;
    spec.xAxis.granularity = 1;
    return spec;
}

}  // namespace

// Numbers take QString's default form of six significant digits, so 1234567 prints as 1.23457e+06;
// an empty list gives "[]".
QString listText(const std::vector<double>& values) {
    QStringList parts;
    for (double v : values) parts << QString::number(v);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString coverDate(double secondsSince2001) {
    // QLocale() is the application's default locale, read when the page is built.
    return QLocale().toString(localDate(secondsSince2001), QStringLiteral("MMMM yyyy"));
}

reports::ChartedPage coverPage(const testStruct& row, const CoverTexts& texts) {
    reports::ChartedPage cover;
    pdf::Page& page = cover.page;
    addText(page, {100, 500, 400, 200}, texts.title, 60, Qt::AlignHCenter);
    addText(page, {100, 300, 400, 100}, QStringLiteral("Report - Beta version"), 30, Qt::AlignHCenter);
    addText(page, {250, 160, 300, 30}, QStringLiteral("Athlete: ") + QString::fromStdString(row.athlete), 14,
            Qt::AlignRight);
    // Keeps the right edge at x 550 wherever the field starts: with placeX 300 the width is 250.
    // The athlete's field ends there too (250 + 300), so the three right-aligned lines share one
    // edge.
    const double width = 550 - texts.placeX;
    addText(page, {texts.placeX, 130, width, 30},
            QStringLiteral("Location: ") + QString::fromStdString(row.location), 14, Qt::AlignRight);
    addText(page, {texts.placeX, 100, width, 30}, QStringLiteral("Date: ") + coverDate(row.date), 14,
            Qt::AlignRight);
    // The image is requested at 100 by 100 for a frame of 50 by 50, twice the frame's size in each
    // direction.
    page.add(pdf::ImageItem{{50, 50, 50, 50}, productImage(texts.logo, QSize(100, 100))});
    addText(page, {50, 28, 50, 20}, QStringLiteral("Created with Gate Tracer"), 6, Qt::AlignHCenter);
    return cover;
}

reports::ChartedPage introductionPage(const QString& text) {
    reports::ChartedPage intro;
    addText(intro.page, {20, 700, 400, 50}, QStringLiteral("Introduction"), 30);
    addText(intro.page, {20, 580, 540, 90}, text, 10);
    // The frame is 30 wide and starts 15 left of the page's middle, which centres the number;
    // chartPage uses the same frame.
    addText(intro.page, {pdf::pageWidth / 2 - 15, 20, 30, 20}, QStringLiteral("1"), 10, Qt::AlignHCenter);
    return intro;
}

reports::ChartedPage chartPage(const QString& title, const QString& note, const std::vector<Series>& series,
                               std::optional<int> pageNumber) {
    reports::ChartedPage page;
    addText(page.page, {20, 700, 400, 50}, title, 30);
    addText(page.page, {20, 610, 540, 90}, note, 10);
    if (pageNumber)
        addText(page.page, {pdf::pageWidth / 2 - 15, 20, 30, 20}, QString::number(*pageNumber), 10,
                Qt::AlignHCenter);
    // The chart's top edge, 250 + 360 = 610, meets the lower edge of the note's field, so moving
    // or resizing one means adjusting the other.
    reports::addChart(page, {20, 250, 540, 360}, chartOf(series));
    return page;
}

void addFigure(reports::ChartedPage& page, const pdf::PageRect& frame, const QString& text) {
    addText(page.page, frame, text, defaultFontSize);
}

}  // namespace gt::tests
