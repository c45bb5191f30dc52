/*
 * Lays out the sprint report as page descriptions: text, images and charts placed in points
 * measured from the bottom-left corner. sprintReportPages is the entry; it fixes the interval
 * count, then appends cover, introduction and interval pages in that order, since the number of
 * pages already made is the next page's number. The figures come from intervalBlocks and
 * intervalBounds; the code here decides only where and how they are shown.
 */
#include "boatmotion/sprintcreator/sprint_report.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "core/values.h"
#include "kit/product_image.h"
#include "platform/fonts/font_table.h"
#include "platform/pdf/page_renderer.h"
#include "records/sensors/sensor_samples.h"

namespace gt::boatmotion {

namespace {

const QString introduction = QStringLiteral(
    "The test consist in 30'' sprint in a straight line. Athletes are told to start at maximum speed and "
    "keep it was "
    "long as they can until the time is up.");

void addText(pdf::Page& page, const pdf::PageRect& frame, const QString& text, const QFont& font,
             Qt::Alignment alignment = Qt::AlignLeft) {
    page.add(pdf::TextItem{frame, text, font, alignment});
}

// In the gap between the two columns: the right column's lines start at x = 300.
void addPageNumber(pdf::Page& page, int number) {
    // On a 595-point page the frame runs from 252.5 to 282.5, and right alignment puts the
    // number's end 17.5 points short of the right column.
    addText(page, {pdf::pageWidth * 0.5 - 45, 20, 30, 20}, QString::number(number), fonts::systemFont(10),
            Qt::AlignRight);
}

// The result is in the machine's local time zone, so a test close to midnight on the last day of a
// month can print a different month on a machine set to another zone.
QDateTime localDateTime(double secondsSince2001) {
    return QDateTime::fromMSecsSinceEpoch(
        static_cast<qint64>(std::llround((secondsSince2001 + secondsFrom1970To2001) * 1000.0)));
}

// Gives the four blocks the same look, so they differ only in points and label. A block without
// points still yields a data set, just an empty one. The legend is off because the page prints the
// title above the chart.
charts::LineChartSpec blockChart(const MetricBlock& block) {
    charts::LineChartSpec spec;
    charts::LineDataSet set;
    set.points = block.points;
    set.label = block.title;
    set.color = Qt::black;
    set.width = 2.5;
    set.horizontalBezier = true;
    spec.dataSets.push_back(std::move(set));
    spec.rightAxis.enabled = false;
    spec.xAxis.granularity = 1;
    // A label a second on a 250-point chart: a smaller font rather than labels cut to "...".
    spec.xAxis.labelWidth = 11;
    spec.legend = false;
    return spec;
}

}  // namespace

QString reportMonthText(double secondsSince2001) {
    // The calendar year: a week-numbering year reads 2025 on 30 December 2024.
    return QLocale().toString(localDateTime(secondsSince2001), QStringLiteral("MMMM yyyy"));
}

// Carries no page number; numbering starts with 1 on the introduction.
reports::ChartedPage sprintCoverPage(const QString& athlete, const QString& location, double testDate) {
    reports::ChartedPage cover;
    pdf::Page& page = cover.page;
    addText(page, {100, 500, 400, 200}, QStringLiteral("REPORT TEST"), fonts::systemFont(60), Qt::AlignRight);
    addText(page, {100, 300, 400, 100}, QStringLiteral("Report - Beta version"), fonts::systemFont(30),
            Qt::AlignRight);
    // The athlete, location and date lines stack downwards: a line that wraps ("Pau Pyrénées
    // Stade d'Eaux Vives") takes the room it needs and the lines under it move down.
    const QFont font = fonts::systemFont(14);
    // The upper edge of the next line, moving down as lines are placed. Three unwrapped lines of
    // 30 take 160 to 190, 130 to 160 and 100 to 130; if the location needs 45, it takes 115 to 160
    // and the date drops to 85 to 115.
    double top = 190;
    // The y of 0 in these frames is a placeholder: the loop uses x and width as they stand, takes
    // the height as a minimum and works out y from `top`.
    for (const auto& [text, frame] :
         {std::pair{QStringLiteral("Athlete: ") + athlete, pdf::PageRect{250, 0, 300, 30}},
          {QStringLiteral("Location: ") + (location.isEmpty() ? QStringLiteral("?") : location),
           pdf::PageRect{300, 0, 250, 30}},
          {QStringLiteral("Date: ") + reportMonthText(testDate), pdf::PageRect{300, 0, 250, 30}}}) {
        const double height = std::max(frame.height, pdf::wrappedFieldHeight(text, font, frame.width));
        addText(page, {frame.x, top - height, frame.width, height}, text, font, Qt::AlignHCenter);
        top -= height;
    }
    // The image is requested at 100 x 100 for a frame of 50 x 50 points, twice the frame's size in
    // each direction.
    page.add(
        pdf::ImageItem{{50, 50, 50, 50}, productImage(QStringLiteral("logo2022_base"), QSize(100, 100))});
    addText(page, {50, 28, 50, 20}, QStringLiteral("Created with Gate Tracer"), fonts::systemFont(6),
            Qt::AlignRight);
    return cover;
}

reports::ChartedPage sprintIntroductionPage() {
    reports::ChartedPage intro;
    addText(intro.page, {20, 700, 400, 50}, QStringLiteral("Introduction"), fonts::systemFont(30));
    addText(intro.page, {20, 580, 540, 90}, introduction, fonts::systemFont(10));
    addPageNumber(intro.page, 1);
    return intro;
}

// Builds one interval's page from the complete record and GPS lists; the figure functions pick out
// what belongs to interval s. `now` serves only as the bounds of an interval without records.
reports::ChartedPage sprintIntervalPage(const std::vector<smartBMdata_v3>& records,
                                        const std::vector<gpsrawdata>& gps, std::int64_t s,
                                        std::int64_t count, int pageNumber, double now) {
    reports::ChartedPage out;
    pdf::Page& page = out.page;
    // The order of the blocks decides their place on the page: stroke rate top left, speed top
    // right, maximum acceleration bottom left, average acceleration bottom right. Reordering
    // intervalBlocks moves the charts.
    const auto blocks = intervalBlocks(records, gps, s, now);
    // Left column, right column 5 higher, then the next row 345 lower.
    const std::array<QPointF, 4> origins{QPointF(20, 640), QPointF(300, 645), QPointF(20, 300),
                                         QPointF(300, 305)};
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const double x = origins[i].x(), y = origins[i].y();
        // The charts leave the lower row's peak and average lines clear above the page number.
        addText(page, {x, y, 200, 20}, blocks[i].title, fonts::boldSystemFont(14));
        reports::addChart(out, {x, y - 210, 250, 210}, blockChart(blocks[i]));
        addText(page, {x, y - 235, 200, 20}, blocks[i].peakText(), fonts::systemFont(10));
        addText(page, {x, y - 255, 200, 20}, blocks[i].averageText(), fonts::systemFont(10));
    }
    addPageNumber(page, pageNumber);
    addText(page, {20, 750, 400, 50}, QStringLiteral("Interval %1/%2").arg(s).arg(count),
            fonts::systemFont(30));
    // Measured from the first to the last stroke of the interval; without a record of s both
    // bounds are `now` and the page prints "0.00s".
    const IntervalBounds bounds = intervalBounds(records, s, now);
    addText(page, {20, 660, 540, 40},
            QStringLiteral("Total interval time: ") + twoDecimalString(bounds.end - bounds.start) +
                QStringLiteral("s"),
            fonts::systemFont(10));
    return out;
}

std::vector<reports::ChartedPage> sprintReportPages(const QString& athlete, const QString& location,
                                                    double testDate,
                                                    const std::vector<smartBMdata_v3>& records,
                                                    const std::vector<gpsrawdata>& gps, double now) {
    // Never below 1, so a test in which no interval was found still gets one page, "Interval 1/1",
    // with whatever its blocks can show.
    const std::int64_t count = reportIntervalCount(records);
    log("segments to print");
    std::vector<reports::ChartedPage> pages;
    pages.push_back(sprintCoverPage(athlete, location, testDate));
    pages.push_back(sprintIntroductionPage());
    // Two pages exist when the loop starts, so interval 1 gets page number 2 and interval s gets s
    // + 1.
    for (std::int64_t s = 1; s <= count; ++s)
        pages.push_back(sprintIntervalPage(records, gps, s, count, static_cast<int>(pages.size()), now));
    return pages;
}

}  // namespace gt::boatmotion
