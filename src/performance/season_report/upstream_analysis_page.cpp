/*
 * Sums up how the athlete took the upstream gates in the chosen season and how much time that cost
 * against the podium. upstreamAnalysisData goes through the passages once, counts them by style
 * and direction, and adds up the losses that passageLoss returns for the timed ones. It then turns
 * the counters into pie slices and three groups of labelled bars, which layoutUpstreamAnalysis
 * draws. The style and direction numbers in the data index the counters, labels and colours
 * directly, so these must keep the same order and size.
 */
#include "performance/season_report/upstream_analysis_page.h"

#include "core/log.h"
#include "platform/charts/chart_formatters.h"
#include "platform/fonts/font_table.h"
#include "records/analysis/derived_values.h"

namespace gt::season_reports {
namespace {

// Six colours, one per style. The directions and the three overall bars use the first three.
const QColor palette[6] = {{128, 162, 255}, {58, 98, 206},   {120, 120, 120},
                           {178, 102, 255}, {255, 102, 189}, {255, 102, 5}};
// The position in the list is the style number stored with a passage, so entries cannot be moved
// or inserted without changing what the data means.
const QStringList styleLabels{"Undetermined", "Draw", "Sweep", "Backstroke", "Punt", "Crossbow"};
const QStringList directionLabels{"Undetermined", "Right", "Left"};

}  // namespace

// The position must be a valid index into race.upstreamdata, as it is not checked here. The same
// position goes to podiumReference, so like is compared with like. A positive loss means slower:
// 4.8 against 4.5 gives 0.3.
PassageLoss passageLoss(const performanceracesstatisticStruct& race, std::size_t position) {
    const upstreamdata025& p = race.upstreamdata[position];
    // Stands in for the other athletes when the race has no such list, so the null pointer is
    // never followed.
    static const std::vector<athletedata031> none;
    const PodiumReference ref = podiumReference(race.restAthletesData ? *race.restAthletesData : none,
                                                position, race.category, race.phase);
    return {p.time - ref.time, p.timeEntrace - ref.timeEntrace, p.timeExit - ref.timeExit};
}

UpstreamAnalysisData upstreamAnalysisData(const SeasonReportInput& input) {
    UpstreamAnalysisData data;
    // Two totals are kept because they count different things: total has the passages with a known
    // style, timed or not, and passages has the timed ones, whatever their style. They are
    // doubles, so the divisions below keep their fractions.
    double styleCount[6] = {}, total = 0;
    double sums[3] = {}, passages = 0;
    double dirSum[3] = {}, dirCount[3] = {}, styleSum[6] = {}, styleN[6] = {};
    for (const performanceyearStruct& season : input.athlete.years) {
        if (!isReportSeason(input, season)) continue;
        for (const auto& race : season.races) {
            if (!containsRule(race.category, input.reportCategory)) continue;
            for (std::size_t i = 0; i < race.upstreamdata.size(); ++i) {
                const upstreamdata025& p = race.upstreamdata[i];
                // Guards each index taken from p.style. A passage with a style outside 0 to 5 is
                // left out of the pie and the style bars but still counts in the overall and
                // direction losses.
                const bool knownStyle = p.style >= 0 && p.style < 6;
                if (knownStyle) {
                    styleCount[p.style] += 1;
                    total += 1;
                }
                if (p.style == 0) log(std::to_string(season.year) + " " + race.event + " " + race.phase);
                // This test must stay below the style count: an untimed passage belongs in the pie
                // but has no loss to average. Written as a negation, it also turns away a time
                // that is not a number.
                if (!(p.time > 0)) continue;
                const PassageLoss loss = passageLoss(race, i);
                sums[0] += loss.time;
                sums[1] += loss.entry;
                sums[2] += loss.exit;
                passages += 1;
                if (p.direction >= 0 && p.direction < 3) {
                    dirSum[p.direction] += loss.time;
                    dirCount[p.direction] += 1;
                }
                if (knownStyle) {
                    styleSum[p.style] += loss.time;
                    styleN[p.style] += 1;
                }
            }
        }
    }
    // Styles without passages get no slice. Label and colour go by the style number, so a style
    // keeps its colour whichever others are absent.
    for (int c = 0; c < 6; ++c)
        if (const double v = share(styleCount[c], total); v > 0)
            data.styles.push_back({v, styleLabels[c], palette[c]});
    // Without a timed passage the division is avoided and the chart gets neither bars nor labels.
    if (passages > 0) {
        const QStringList names{"All", "Entry", "Exit"};
        for (int j = 0; j < 3; ++j) {
            data.overall.bars.append({double(j), sums[j] / passages});
            data.overall.colours.append(palette[j]);
        }
        data.overall.labels = names;
    }
    for (int d = 0; d < 3; ++d)
        if (dirCount[d] > 0) {
            // The x is the next free place, not the direction number, so bars stand without gaps
            // and match their labels. With only Right and Left present, they stand at 0 and 1.
            data.directions.bars.append({double(data.directions.bars.size()), dirSum[d] / dirCount[d]});
            data.directions.colours.append(palette[d]);
            data.directions.labels << directionLabels[d];
        }
    for (int s = 0; s < 6; ++s)
        if (styleN[s] > 0) {
            // The colour goes by the bar's place, so it has to be picked before the bar is
            // appended and the size grows.
            data.styleLoss.colours.append(palette[data.styleLoss.bars.size()]);
            data.styleLoss.bars.append({double(data.styleLoss.bars.size()), styleSum[s] / styleN[s]});
            data.styleLoss.labels << styleLabels[s];
        }
    return data;
}

void layoutUpstreamAnalysis(ChartedPage& page, const UpstreamAnalysisData& data) {
    addGoldLabel(page, {10, 685, 285, 35}, QStringLiteral("Up style distribution"));
    charts::PieChartSpec pie = analysisPie(9, 8);
    pie.slices = data.styles;
    pie.labelFont = fonts::systemFont(8);
    reports::addChart(page, {10, 500, 285, 190}, std::move(pie));

    struct BarChart {
        // Points into the data argument, which outlives this local table.
        const BarsWithLabels* bars;
        pdf::PageRect frame;
        QString title;
        pdf::PageRect textFrame;
        QString text;
    };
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
        const BarChart& c = charts[i];
        // The title box begins 5 below the top of the chart's frame: a frame at y 500 with height
        // 190 puts it at 685, level with the pie's title.
        addGoldLabel(page, {c.frame.x, c.frame.y + c.frame.height - 5, c.frame.width, 35}, c.title);
        pdf::TextItem text = label(c.textFrame, c.text, fonts::systemFont(10), Qt::AlignLeft);
        page.page.add(text);
        charts::BarChartSpec spec;
        charts::BarDataSet set;
        set.bars = c.bars->bars;
        set.colors = c.bars->colours;
        auto seconds = std::make_shared<barValueFormatter>();
        seconds->wantsSeconds = true;
        set.valueFormatter = seconds;
        set.valueFont = fonts::systemFont(8);
        spec.dataSets.push_back(set);
        auto labels = std::make_shared<stringToAxis>();
        // The labels are looked up by bar position, and the granularity of 1 keeps the axis to
        // whole positions.
        labels->xString = c.bars->labels;
        spec.xAxis.formatter = labels;
        spec.xAxis.granularity = 1;
        spec.legend = false;
        // The axes' labels in the small font of the page's charts: in the system's own size the
        // chart had room only for "..." beside the overall bars, and for "Undeter..." under them.
        if (i == 0) {
            spec.xAxis.font = fonts::systemFont(8);
            spec.xAxis.rotatedLabelHeight = 20;
            spec.leftAxis.font = fonts::systemFont(8);
            spec.rightAxis.font = fonts::systemFont(8);
        } else if (i == 1) {
            spec.xAxis.font = fonts::systemFont(8);
            // The direction and style charts stand side by side, so this one keeps its right axis
            // and the style chart its left.
            spec.leftAxis.enabled = false;
            spec.rightAxis.font = fonts::systemFont(8);
        } else {
            spec.xAxis.font = fonts::systemFont(8);
            spec.xAxis.rotatedLabelHeight = 15;
            spec.leftAxis.font = fonts::systemFont(8);
            spec.rightAxis.enabled = false;
        }
        // Qt Charts cuts a value label it only thinks too wide to "...": these are drawn whole.
        spec.leftAxis.truncateLabels = false;
        spec.rightAxis.truncateLabels = false;
        reports::addChart(page, c.frame, std::move(spec));
    }
}

}  // namespace gt::season_reports
