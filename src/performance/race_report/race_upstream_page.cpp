/*
 * Works out the figures of the upstream page and draws them as one pie and three bar charts. The
 * figures come from two separate passes over the athlete's passages: the races of the reported
 * event feed the style pie and the overall loss, while the races of the chosen race year and
 * category feed the losses per direction and per style. The drawing step takes the finished
 * figures and does no sums of its own.
 */
#include "performance/race_report/race_upstream_page.h"

#include "performance/season_report/season_page_kit.h"
#include "platform/charts/chart_formatters.h"
#include "platform/fonts/font_table.h"

namespace gt::race_reports {
namespace {

// The race report's own palette: its sixth colour repeats the fifth.
const QColor palette[6] = {{128, 162, 255}, {58, 98, 206},   {120, 120, 120},
                           {178, 102, 255}, {255, 102, 189}, {255, 102, 189}};
// Indexed by a passage's style code, as the palette is for the pie, so the order here must follow
// the codes.
const QStringList styleLabels{"Undetermined", "Draw", "Sweep", "Backstroke", "Punt", "Crossbow"};
const QStringList directionLabels{"Undetermined", "Right", "Left"};

bool yearTaken(const std::string& title, std::int64_t year) {
    return title == "All" || title == std::to_string(year);
}

}  // namespace

// Sums and counts are gathered first and divided at the end, where a count of 0 leaves the bar out
// rather than dividing by it.
RaceUpstreamData raceUpstreamData(const RaceReportContext& c) {
    RaceUpstreamData data;
    double styleCount[6] = {}, total = 0, sums[3] = {}, passages = 0;
    for (const performanceracesstatisticStruct* race : c.reportRaces)
        for (std::size_t i = 0; i < race->upstreamdata.size(); ++i) {
            const upstreamdata025& p = race->upstreamdata[i];
            // Counted before the time check below, so a passage without a time still shows in the
            // pie. A code outside 0 to 5 is left out of the total as well, which keeps the shares
            // relative to the styles that have a label.
            if (p.style >= 0 && p.style < 6) {
                styleCount[p.style] += 1;
                total += 1;
            }
            // Written as a negation so that a time that is not a number is skipped along with 0
            // and negative ones.
            if (!(p.time > 0)) continue;
            const season_reports::PassageLoss loss = season_reports::passageLoss(*race, i);
            sums[0] += loss.time;
            sums[1] += loss.entry;
            sums[2] += loss.exit;
            passages += 1;
        }
    // A style with no share gets no slice, but the others keep the colour of their own code,
    // whichever styles are present.
    for (int s = 0; s < 6; ++s)
        if (const double v = season_reports::share(styleCount[s], total); v > 0)
            data.styles.push_back({v, styleLabels[s], palette[s]});
    data.overall.labels = QStringList{"All", "Entry", "Exit"};
    if (passages > 0)
        for (int j = 0; j < 3; ++j) {
            data.overall.bars.append({double(j), sums[j] / passages});
            data.overall.colours.append(palette[j]);
        }

    // The second pass starts from the athlete's seasons instead of the report's races, so other
    // events count here too, and the race-year title decides the seasons rather than the report's
    // season.
    double dirSum[3] = {}, dirCount[3] = {}, styleSum[6] = {}, styleN[6] = {};
    const std::string& category = c.request->category;
    for (const performanceyearStruct& season : c.request->athlete.years) {
        if (!yearTaken(c.request->raceYearTitle, season.year)) continue;
        for (const auto& race : season.races) {
            // A part of the race's category is enough: "MK1" also takes a race in "MK1 U23".
            if (category != "All" && race.category.find(category) == std::string::npos) continue;
            for (std::size_t i = 0; i < race.upstreamdata.size(); ++i) {
                const upstreamdata025& p = race.upstreamdata[i];
                if (!(p.time > 0)) continue;
                const double loss = season_reports::passageLoss(race, i).time;
                // Direction and style are checked apart, so a passage with only one usable code
                // still counts in that chart.
                if (p.direction >= 0 && p.direction < 3) {
                    dirSum[p.direction] += loss;
                    dirCount[p.direction] += 1;
                }
                if (p.style >= 0 && p.style < 6) {
                    styleSum[p.style] += loss;
                    styleN[p.style] += 1;
                }
            }
        }
    }
    data.directions.labels = directionLabels;
    // The bar stands at its direction code. With no passage to the right (1), the bars stay at 0
    // and 2 and the labels still fit them.
    for (int d = 0; d < 3; ++d)
        if (dirCount[d] > 0) {
            data.directions.bars.append({double(d), dirSum[d] / dirCount[d]});
            data.directions.colours.append(palette[d]);
        }
    for (int s = 0; s < 6; ++s)
        if (styleN[s] > 0) {
            // Styles without a timed passage are closed up, so the number of bars so far is the
            // next position and the colour must be taken before the bar is added. With only Draw
            // (1) and Punt (4) present, the bars stand at 0 and 1 in the first two colours, and
            // the labels are "Draw" and "Punt".
            data.styleLoss.colours.append(palette[data.styleLoss.bars.size()]);
            data.styleLoss.bars.append({double(data.styleLoss.bars.size()), styleSum[s] / styleN[s]});
            data.styleLoss.labels << styleLabels[s];
        }
    return data;
}

ChartedPage raceUpstreamPage(const RaceReportContext& c) {
    const RaceUpstreamData data = raceUpstreamData(c);
    ChartedPage page = raceSectionPage(QStringLiteral("Upstream Analysis"));
    const pdf::PageRect pieFrame{10, 500, 285, 190};
    charts::PieChartSpec pie = season_reports::analysisPie(9, 8);
    pie.slices = data.styles;
    pie.labelFont = fonts::systemFont(8);
    reports::addChart(page, pieFrame, std::move(pie));
    chartTitleLabel(page, pieFrame, QStringLiteral("Up style distribution"));

    // Points into the figures held by the page function, so an entry is good only while those are
    // alive.
    struct BarChart {
        const BarsWithLabels* bars;
        pdf::PageRect frame;
        QString title;
        pdf::PageRect textFrame;
        QString text;
    };
    // The loop below tells the charts apart by their place in this table; a new order needs its
    // index checks changed too.
    const BarChart charts[3] = {
        {&data.overall,
         {310, 500, 285, 190},
         QStringLiteral("Overall time loss"),
         {320, 455, 285, 44},
         QStringLiteral("Overall time loss in comparison to the average of top 3 in seconds (s).")},
        {&data.directions,
         {310, 200, 285, 190},
         QStringLiteral("Up direction timeloss"),
         {320, 150, 265, 44},
         QStringLiteral(
             "Time loss in comparison to the average of top 3 for left and right upstreams in seconds (s).")},
        {&data.styleLoss,
         {10, 200, 285, 190},
         QStringLiteral("Timeloss per style"),
         {20, 150, 285, 44},
         QStringLiteral(
             "Time loss in comparison to the average of top 3 per upstream style in seconds (s).")}};
    for (int i = 0; i < 3; ++i) {
        const BarChart& b = charts[i];
        charts::BarChartSpec spec;
        charts::BarDataSet set;
        set.bars = b.bars->bars;
        set.colors = b.bars->colours;
        set.valueFont = fonts::systemFont(8);
        spec.dataSets.push_back(set);
        auto labels = std::make_shared<stringToAxis>();
        labels->xString = b.bars->labels;
        spec.xAxis.formatter = labels;
        // Bars stand one unit apart and the labels are looked up by position, so the axis must not
        // step by less than 1.
        spec.xAxis.granularity = 1;
        spec.legend = false;
        // Every axis in the page's small font, its value labels whole: in the system's own size
        // Qt Charts left the overall bars' values as "..." and cut "Undetermined" under the
        // direction bars.
        spec.xAxis.font = fonts::systemFont(8);
        spec.leftAxis.font = fonts::systemFont(8);
        spec.rightAxis.font = fonts::systemFont(8);
        spec.leftAxis.truncateLabels = false;
        spec.rightAxis.truncateLabels = false;
        if (i == 1) {
            // The three direction slots stay in place, an empty one included.
            spec.xAxis.minimum = -0.5;
            spec.xAxis.maximum = 2.5;
            spec.leftAxis.enabled = false;
        } else {
            // The label strip is 20 high for the overall chart and 15 for the styles.
            spec.xAxis.rotatedLabelHeight = i == 0 ? 20 : 15;
            if (i == 2) spec.rightAxis.enabled = false;
        }
        reports::addChart(page, b.frame, std::move(spec));
        chartTitleLabel(page, b.frame, b.title);
        page.page.add(season_reports::label(b.textFrame, b.text, fonts::systemFont(10), Qt::AlignLeft));
    }
    return page;
}

}  // namespace gt::race_reports
