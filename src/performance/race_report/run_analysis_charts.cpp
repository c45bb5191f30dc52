/*
 * Turns the runs of one race into percentages behind the best times and draws them as two line
 * charts with averages and notes. One chart compares running totals with a perfect run put
 * together from the best sections, the other compares the athlete's single sections with the best
 * of each. Past runs of the same phase from other seasons give a second line to compare with. The
 * figures are complete before drawing starts, and the drawing needs only them and the height on
 * the page.
 */
#include "performance/race_report/run_analysis_charts.h"

#include "core/colors.h"
#include "performance/race_report/race_charts.h"
#include "performance/race_report/race_overview_charts.h"
#include "performance/season_report/season_page_kit.h"
#include "platform/fonts/font_table.h"
#include "platform/pdf/page_renderer.h"

#include <algorithm>

namespace gt::race_reports {
namespace {

using season_reports::label;

// A section the run has no entry for reads as 0, which bestTimes treats as no time.
double timeAt(const athletedata031& run, std::size_t k) {
    return k < run.sectioninfo.times.size() ? run.sectioninfo.times[k] : 0;
}

// The pair of overloads lets bestTimes work on a list of runs and on a list of pointers to runs
// alike.
const athletedata031& deref(const athletedata031& run) {
    return run;
}
const athletedata031& deref(const athletedata031* run) {
    return *run;
}

// The best non-zero time of each of the first n sections, `start` where none is below it.
template <typename Runs>
std::vector<double> bestTimes(const Runs& runs, std::size_t n, double start) {
    // A time of 0 would win as the best, so it is passed over: from 0, 31.2 and 30.5 the best is
    // 30.5. A section nobody has a time for keeps the start value, so the result can be divided
    // by.
    std::vector<double> best(n, start);
    for (const auto& run : runs)
        for (std::size_t k = 0; k < n; ++k)
            if (const double t = timeAt(deref(run), k); t != 0 && t < best[k]) best[k] = t;
    return best;
}

// Only the first name of the run is compared, and a run without names matches nobody.
bool named(const athletedata031& run, const std::string& name) {
    return !run.names.empty() && run.names.front() == name;
}

std::optional<double> meanY(const QList<QPointF>& points) {
    if (points.isEmpty()) return std::nullopt;
    double sum = 0;
    for (const QPointF& p : points) sum += p.y();
    return sum / double(points.size());
}

}  // namespace

RunAnalysisData runAnalysisData(const RaceReportContext& c, const performanceracesstatisticStruct& race,
                                const RunRows& runs, int splits) {
    RunAnalysisData data;
    data.sections = splits;
    // A negative split count becomes 0 here, before it is used as a size.
    const auto n = static_cast<std::size_t>(std::max(splits, 0));
    const std::string& athlete = c.request->athlete.athlete;

    const std::vector<double> best = bestTimes(runs, n, 99.9);
    std::vector<double> perfect(n, 0.0);
    // Running totals of the best sections: 20, 30 and 25 give 20, 50 and 75.
    for (std::size_t k = 0; k < n; ++k) perfect[k] = best[k] + (k > 0 ? perfect[k - 1] : 0);
    const athletedata031* own = nullptr;
    for (const athletedata031* row : runs) {
        const athletedata031& run = *row;
        QList<QPointF> line;
        double accumulated = 0;
        for (std::size_t k = 0; k < n; ++k) {
            accumulated += timeAt(run, k);
            // Against a perfect 20, 50, 75 a run of 21, 31, 25 has totals of 21, 52, 77 and is
            // drawn at 5 %, 4 % and about 2.7 %.
            line.append({double(k + 1), (accumulated / perfect[k] - 1) * 100});
        }
        // The first run under the athlete's name becomes the athlete's own; a later one with the
        // same name is drawn like the rest of the field.
        const bool mine = !own && named(run, athlete);
        if (mine) own = &run;
        data.runLines.emplace_back(std::move(line), mine);
    }

    // The best times are taken again with a higher start value, so a section slower than 99.9 can
    // still set the best here.
    const std::vector<double> best2 = bestTimes(runs, n, 999.9);
    if (own)
        for (std::size_t k = 0; k < n; ++k)
            data.athleteSplits.append({double(k + 1), (timeAt(*own, k) / best2[k] - 1) * 100});
    data.average = meanY(data.athleteSplits);

    // The report's own season is skipped below, so past runs need at least one more.
    if (c.request->athlete.years.size() >= 2) {
        std::vector<double> sums;
        int count = 0;
        for (const performanceyearStruct& season : c.request->athlete.years) {
            if (season.year == c.season->year) continue;
            for (const auto& past : season.races) {
                // Past races are matched by phase alone, whatever their event or category.
                if (past.phase != race.phase || !past.restAthletesData) continue;
                for (const athletedata031& e : *past.restAthletesData) {
                    if (!named(e, athlete)) continue;
                    const std::vector<double>& times = e.sectioninfo.times;
                    // Sized to cover the run's own section count at least, since the loop below
                    // reads a best time for each of its sections.
                    const std::vector<double> b =
                        bestTimes(*past.restAthletesData, std::max<std::size_t>(10, times.size()), 999.0);
                    // Past runs may differ in their number of sections; the sums grow to the
                    // longest one met.
                    if (sums.size() < times.size()) sums.resize(times.size(), 0.0);
                    for (std::size_t k = 0; k < times.size(); ++k) sums[k] += (times[k] / b[k] - 1) * 100;
                    ++count;
                }
            }
        }
        if (count > 0) {
            // The line follows the current race's sections, ten at most, whatever the past runs
            // had. Two past runs at 4 % and 6 % in the first section put its point at 5 %.
            for (std::size_t k = 0; k < n && k < 10; ++k)
                data.pastSplits.append({double(k + 1), (k < sums.size() ? sums[k] : 0) / count});
            data.pastAverage = meanY(data.pastSplits);
            // Past runs exist but no point was drawn, as with 0 splits: the average is set to 0,
            // since an empty one stands for no past run at all.
            if (!data.pastAverage) data.pastAverage = 0;
        }
    }
    return data;
}

void addRunAnalysisCharts(ChartedPage& page, double y, const RunAnalysisData& data) {
    const pdf::PageRect first{10, y, 285, 190};
    const pdf::PageRect second{300, y, 285, 190};
    // Sets the same section range on both charts and shows the percentage axis on the outer side
    // of the pair. The upper end is kept at 1 or more, so 0 splits do not turn the range round.
    const auto axes = [&](charts::LineChartSpec& spec, bool left) {
        spec.xAxis.minimum = 1;
        spec.xAxis.maximum = std::max(1, data.sections);
        (left ? spec.rightAxis : spec.leftAxis).enabled = false;
        (left ? spec.leftAxis : spec.rightAxis).minimum = 0;
    };
    charts::LineChartSpec runs = percentLineChart();
    runs.bezierSamples = 6;  // one line per run of the field: coarser curves keep the picture quick
    for (const auto& [points, mine] : data.runLines)
        runs.dataSets.push_back(
            season_reports::reportLine(points, mine ? goldColor() : fadedGrey, {}, false));
    axes(runs, true);
    reports::addChart(page, first, std::move(runs));
    chartTitleLabel(page, first, QStringLiteral("Run Analysis"));

    // The averages take a row of their own above the plot: inside it the frame and grid would cross them.
    const pdf::PageRect labels{second.x, second.y + second.height - averagesRow, second.width - 35,
                               averagesRow};
    // The plot gives up the height of the averages row, so the row and the plot together fill the
    // second frame.
    const pdf::PageRect plot{second.x, second.y, second.width, second.height - averagesRow};
    const QFont font = fonts::systemFont(13);
    page.page.add(label(
        labels,
        QStringLiteral("Average: ") + (data.average ? shortPercent(*data.average) : QStringLiteral(" - ")),
        font, Qt::AlignRight));
    if (data.pastAverage)
        page.page.add(label(labels, QStringLiteral("  Past average: ") + shortPercent(*data.pastAverage),
                            font, Qt::AlignLeft, fadedGrey));
    charts::LineChartSpec splits = percentLineChart();
    if (!data.athleteSplits.isEmpty())
        splits.dataSets.push_back(season_reports::reportLine(data.athleteSplits, goldColor(), {}, true));
    if (!data.pastSplits.isEmpty())
        splits.dataSets.push_back(season_reports::reportLine(data.pastSplits, fadedGrey, {}, true));
    axes(splits, false);
    reports::addChart(page, plot, std::move(splits));
    // Placed by the full frame, not the shortened plot, which keeps both captions at the same
    // height.
    chartTitleLabel(page, second, QStringLiteral("Split percentages"));

    // The notes end above the page's footer rule, which crossed their last line: a smaller size
    // when their lines need more room than that.
    constexpr double aboveFooterRule = 36;
    // At y = 200 the notes start at 70 and are 100 high; at y = 150 they would start at 20, so 36
    // is taken and 84 remain.
    const double bottom = std::max(y - 130, aboveFooterRule);
    pdf::TextItem notes =
        label({20, bottom, pdf::pageWidth * 0.75, y - 30 - bottom},
              QStringLiteral("xTime refers to Expected Time. \n\nRun analysis represents the accumulated "
                             "splits (S2 = S1 + S2). The percentage is the difference from the perfect "
                             "run.\n\nSplits percentages shows the performance in each split compared to the "
                             "best split of the category. If there is past data of the athlete, it is shown "
                             "with a gray line."),
              fonts::systemFont(10), Qt::AlignLeft);
    // The text has to be fitted before the next line, which hands the item over to the page.
    pdf::shrinkToFit(notes, 7);
    page.page.add(std::move(notes));
}

}  // namespace gt::race_reports
