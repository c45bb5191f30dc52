/*
 * Builds the page models and line chart specs that the team reports share. The page makers return
 * a pdf::Page by value, and the add functions append items to it, so whatever lies behind must be
 * added first. A chart starts in reportLineChart, is adjusted by the axis functions and is moved
 * onto a page with its title by addReportChart. On these pages y grows upwards, so lower items
 * have the smaller y.
 */
#include "team/reports/team_report_kit.h"

#include "kit/product_image.h"
#include "platform/fonts/font_table.h"
#include "platform/pdf/page_renderer.h"

#include <algorithm>
#include <memory>

namespace gt::team_reports {

namespace {
QImage drawing(const char* name, double width, double height) {
    const QSize size(qRound(width * pdf::renderScale), qRound(height * pdf::renderScale));
    return productImage(QString::fromLatin1(name), size);
}

pdf::TextItem text(const pdf::PageRect& frame, const QString& s, const QFont& font, Qt::Alignment alignment) {
    pdf::TextItem t;
    t.frame = frame;
    t.text = s;
    t.font = font;
    t.alignment = alignment;
    return t;
}
}  // namespace

pdf::Page makeTeamTitlePage(const QString& first, const QString& second, const QString& third,
                            const char* logo) {
    return makeTeamTitlePage({{{75, 500, 450, 200}, first, 50},
                              {{75, 420, 450, 200}, second, 50},
                              {{100, 350, 400, 100}, third, 30}},
                             logo);
}

pdf::Page makeTeamTitlePage(const std::vector<TitleLine>& lines, const char* logo) {
    pdf::Page page;
    // Drawn on the first call and kept for later ones. The logo below depends on the argument, so
    // a static there would keep the first caller's logo.
    static const QImage background = drawing("A4_background_title", pdf::pageWidth, pdf::pageHeight);
    page.setBackground(background);
    for (const TitleLine& line : lines)
        page.add(text(line.frame, line.text, fonts::systemFont(line.size), Qt::AlignHCenter));
    page.add(pdf::ImageItem{{50, 50, 50, 50}, drawing(logo, 50, 50)});
    page.add(text({50, 28, 50, 20}, QStringLiteral("Created with Gate Tracer"), fonts::systemFont(6),
                  Qt::AlignHCenter));
    return page;
}

pdf::Page makeTeamReportPage() {
    pdf::Page page;
    static const QImage background = drawing("A4_background", pdf::pageWidth, pdf::pageHeight);
    static const QImage logo = drawing("logo2025_base", 20, 20);
    page.setBackground(background);
    page.add(pdf::ImageItem{{5, 5, 20, 20}, logo});
    page.add(text({25, 2, 45, 20}, QStringLiteral("Created with Gate Tracer"), fonts::systemFont(4),
                  Qt::AlignHCenter));
    return page;
}

void addText(pdf::Page& page, const pdf::PageRect& frame, const QString& s, double size, bool bold,
             Qt::Alignment alignment, QColor colour) {
    pdf::TextItem t = text(frame, s, bold ? fonts::boldSystemFont(size) : fonts::systemFont(size), alignment);
    t.textColor = colour;
    page.add(std::move(t));
}

// Shrinks the title in steps of 0.5 until it fits or the size is no longer above 12. A title too
// wide even then is added as it is, and a starting size of 12 or less is not changed.
void addSectionTitle(pdf::Page& page, const QString& title, double y, double w, double size) {
    // One line above the rule: a long athlete's name and category take a smaller size rather
    // than wrapping down over the rule.
    while (size > 12 && pdf::textWidth(title, fonts::boldSystemFont(size)) > pdf::textRoom(w)) size -= 0.5;
    addText(page, {pdf::pageWidth * 0.5 - w / 2, y, w, 60}, title, size, true, Qt::AlignHCenter,
            darkGoldColor);
    page.add(pdf::BoxItem{{pdf::pageWidth * 0.5 - w / 6, y, w / 3, 2}, darkGoldColor});
}

void addRankBadge(pdf::Page& page, const pdf::PageRect& frame, std::int64_t value) {
    if (const auto colour = rankBadgeColour(value)) page.add(pdf::BoxItem{frame, *colour, 3});
}

charts::LineChartSpec reportLineChart(const std::vector<int>& years, const std::vector<ReportLineSet>& sets) {
    charts::LineChartSpec spec;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        charts::LineDataSet set;
        // Stops at the shorter list: a set with fewer values than years ends early, and surplus
        // values are dropped.
        for (std::size_t k = 0; k < years.size() && k < sets[i].values.size(); ++k)
            set.points.append(QPointF(years[k], sets[i].values[k]));
        set.label = sets[i].label;
        set.color = i == 0 ? goldColor : darkGoldColor;
        set.width = 2.5;
        set.horizontalBezier = true;
        spec.dataSets.push_back(std::move(set));
    }
    spec.xAxis.granularity = 1;
    // A little room beyond the first and last year keeps their labels whole where a chart has
    // no y axis on that side; the small charts keep every label whole at this size and count.
    if (!years.empty()) {
        // Takes the first and last entries as limits, so the years must be in ascending order:
        // 2021 to 2025 gives an axis from 2020.65 to 2025.35.
        spec.xAxis.minimum = years.front() - 0.35;
        spec.xAxis.maximum = years.back() + 0.35;
    }
    const QFont axisFont = fonts::systemFont(8);
    spec.xAxis.font = axisFont;
    spec.leftAxis.font = axisFont;
    spec.rightAxis.font = axisFont;
    spec.leftAxis.labelCount = 5;
    spec.rightAxis.labelCount = 5;
    spec.leftAxis.truncateLabels = false;
    spec.rightAxis.truncateLabels = false;
    spec.legend = false;
    return spec;
}

// Needs the data sets in place, as the step comes from the largest y among their points. The first
// point replaces the starting 0, so values that are all negative yield their own maximum; a spec
// without points passes 0 on.
void setAutomaticGranularity(charts::LineChartSpec& spec) {
    double largest = 0;
    bool any = false;
    for (const auto& set : spec.dataSets)
        for (const QPointF& p : set.points) {
            largest = any ? std::max(largest, p.y()) : p.y();
            any = true;
        }
    const double step = automaticGranularity(largest);
    spec.leftAxis.granularity = step;
    spec.rightAxis.granularity = step;
}

void setBothYAxesFromZero(charts::LineChartSpec& spec) {
    spec.leftAxis.minimum = 0;
    spec.rightAxis.minimum = 0;
}

void setPercentYAxes(charts::LineChartSpec& spec) {
    auto formatter = std::make_shared<const YAxisPercentageValueFormatter>();
    spec.leftAxis.formatter = formatter;
    spec.rightAxis.formatter = formatter;
}

void addReportChart(reports::ChartedPage& page, const pdf::PageRect& frame, charts::LineChartSpec spec,
                    const QString& title) {
    reports::addChart(page, frame, std::move(spec));
    // The title frame starts 16 below the chart's top edge and reaches 19 above it: a chart at y
    // 450 with height 250 has its title from 684 to 719.
    pdf::TextItem t = text({frame.x, frame.y + frame.height - 16, frame.width, 35}, title,
                           fonts::productFont(QStringLiteral("Copperplate"), 22), Qt::AlignHCenter);
    t.textColor = darkGoldColor;
    page.page.add(std::move(t));
}

void addResultsTrioChart(reports::ChartedPage& page, std::size_t index, charts::LineChartSpec spec,
                         const QString& title) {
    // In resultsTrioFrames, 1 is the left small chart and 2 the right one, so each loses its inner
    // axis; 0 keeps both. The index must be at most 2, as the array access below does not check
    // it.
    if (index == 1) spec.rightAxis.enabled = false;
    if (index == 2) spec.leftAxis.enabled = false;
    addReportChart(page, resultsTrioFrames[index], std::move(spec), title);
}

void applyGridOfFive(charts::LineChartSpec& spec, std::size_t index) {
    if (index == 0 || index == 2) spec.rightAxis.enabled = false;
    if (index == 1 || index == 3) spec.leftAxis.enabled = false;
    // Must come after reportLineChart, which switches the legend off.
    if (index == 4) spec.legend = true;
    setBothYAxesFromZero(spec);
}

std::int64_t seasonEventPosition(const mtSeasonStruct& season, const char* event) {
    // A later race at the event replaces an earlier one only when it has a position: places 5 then
    // 0 give 5. The result 0 means none.
    std::int64_t pos = 0;
    for (const auto& race : season.races)
        if (race.event == event && race.finalPos != 0) pos = race.finalPos;
    return pos;
}

}  // namespace gt::team_reports
