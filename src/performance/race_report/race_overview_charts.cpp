/*
 * Works out and draws the two charts of the race overview. splitPercentageData and
 * penaltyDistributionData gather the numbers from the event's races and, for an athlete with at
 * least two seasons, from the races of the other years; the two add functions only place the
 * results on the page. Both lines of a chart pass through linePoints with the event's section
 * count, so the grey line never runs further than the event's sections allow.
 */
#include "performance/race_report/race_overview_charts.h"

#include <algorithm>

#include "core/colors.h"
#include "core/numbers.h"
#include "core/values.h"
#include "performance/race_report/race_charts.h"
#include "performance/season_report/penalty_analysis_page.h"
#include "performance/season_report/season_page_kit.h"
#include "platform/fonts/font_table.h"

namespace gt::race_reports {
namespace {

using season_reports::label;

// Percentages behind the best time, added up per section, with the number of runs that went into
// them. One object collects several races before lineOf turns it into averages.
struct SplitSums {
    std::vector<double> sum;
    int runs = 0;
};

// Each of the athlete's runs in the race against the best section times of the race's runs.
void accumulateSplitPercentages(const performanceracesstatisticStruct& race, const std::string& athlete,
                                SplitSums& sums) {
    // A race without run data adds nothing and doesn't count as a run.
    if (!race.restAthletesData) return;
    const std::vector<athletedata031>& runs = *race.restAthletesData;
    for (const athletedata031& a : runs) {
        if (a.names.empty() || a.names.front() != athlete) continue;
        const std::vector<double>& times = a.sectioninfo.times;
        // 999 stands for "no time yet" and also keeps the division below away from zero in a
        // section where nobody has a time.
        std::vector<double> best(std::max<std::size_t>(10, times.size()), 999.0);
        // The athlete's own run takes part in the search, so the fastest in a section is 0 percent
        // behind. A time of 0 is a missing one and can't become the best.
        for (const athletedata031& b : runs)
            for (std::size_t j = 0; j < b.sectioninfo.times.size() && j < best.size(); ++j)
                if (const double t = b.sectioninfo.times[j]; t != 0 && t < best[j]) best[j] = t;
        if (sums.sum.size() < times.size()) sums.sum.resize(times.size(), 0.0);
        // With a best of 20.00, a section time of 21.00 adds (21 / 20 - 1) * 100 = 5 percent.
        for (std::size_t j = 0; j < times.size(); ++j) sums.sum[j] += (times[j] / best[j] - 1) * 100;
        ++sums.runs;
    }
}

// Sections count from 1 on the x axis and stop at the given number: 8 values with 5 sections give
// x = 1 to 5. The first value is kept even for 0 sections, so a line with values is never empty.
QList<QPointF> linePoints(const std::vector<double>& values, int sections) {
    QList<QPointF> points;
    for (std::size_t x = 1; x <= values.size() && (x == 1 || int(x) <= sections); ++x)
        points.append({double(x), values[x - 1]});
    return points;
}

OverviewLine lineOf(const SplitSums& sums, int sections) {
    OverviewLine line;
    // Without a counted run both points and average stay unset, which also avoids dividing by
    // zero. The chart then prints " - " for the average.
    if (sums.runs == 0) return line;
    std::vector<double> values;
    for (double s : sums.sum) values.push_back(s / sums.runs);
    line.points = linePoints(values, sections);
    double total = 0;
    for (const QPointF& p : line.points) total += p.y();
    // Averages the points that are shown, not all the sums: values 2, 4 and 6 cut to 2 sections
    // give 3.
    line.average = line.points.isEmpty() ? 0 : total / double(line.points.size());
    return line;
}

bool otherSeason(const RaceReportContext& c, const performanceyearStruct& season) {
    return season.year != c.season->year;
}

}  // namespace

QString shortPercent(double value) {
    return shortestDecimalString(roundToHundredths(value)) + QLatin1Char('%');
}

QString cleanRateText(std::int64_t touches, std::int64_t gates) {
    // 3 touches on 40 gates give (1 - 0.075) * 100 = 92.50. Without gates there is nothing to
    // divide by.
    const QString rate =
        gates > 0 ? twoDecimalString((1 - double(touches) / double(gates)) * 100) + QStringLiteral(" %")
                  : QStringLiteral(" - ");
    return QStringLiteral("Clean rate: ") + rate + QStringLiteral("\n\nTotal penalties: ") +
           QString::number(touches) + QStringLiteral("\n\n");
}

int overviewSections(const RaceReportContext& c) {
    int n = 0;
    for (const performanceracesstatisticStruct* race : c.reportRaces) n = std::max(n, raceSections(*race));
    return n;
}

SplitPercentageData splitPercentageData(const RaceReportContext& c) {
    const std::string& athlete = c.request->athlete.athlete;
    const int sections = overviewSections(c);
    // All phases go into the same sums, so every run of the event weighs the same, whichever race
    // it comes from.
    SplitSums current;
    for (const performanceracesstatisticStruct* race : c.reportRaces)
        accumulateSplitPercentages(*race, athlete, current);
    SplitPercentageData data;
    data.current = lineOf(current, sections);
    // Past is set as soon as there are two seasons, even if the athlete's runs aren't found in
    // them. The chart therefore checks the past points separately.
    if (c.request->athlete.years.size() >= 2) {
        SplitSums past;
        for (const performanceyearStruct& season : c.request->athlete.years)
            if (otherSeason(c, season))
                for (const auto& race : season.races) accumulateSplitPercentages(race, athlete, past);
        data.past = lineOf(past, sections);
    }
    return data;
}

PenaltyDistributionData penaltyDistributionData(const RaceReportContext& c) {
    PenaltyDistributionData data;
    const int sections = overviewSections(c);
    const bool withPast = c.request->athlete.years.size() >= 2;
    // The other seasons' races are collected first because their record counts help to set the row
    // length below. The list points into the request's seasons and is used only within this call.
    season_reports::RaceList pastRaces;
    if (withPast)
        for (const performanceyearStruct& season : c.request->athlete.years)
            if (otherSeason(c, season))
                for (const auto& race : season.races) pastRaces.push_back(&race);
    // Both rows span the largest record count met, so no touch falls outside them.
    const std::size_t n =
        std::max(season_reports::touchSections(c.reportRaces), season_reports::touchSections(pastRaces));
    std::vector<int> row(n, 0);
    for (const performanceracesstatisticStruct* race : c.reportRaces) {
        season_reports::addTouches(*race, row);
        // Gates and touches are totalled for this event alone, so the clean rate leaves the other
        // seasons out.
        data.gates += race->gates;
    }
    for (int t : row) data.touches += t;
    data.current = linePoints(season_reports::penaltyDistribution(row), sections);
    // Gives the chart a single point at zero when there is nothing to distribute;
    // addPenaltyDistributionChart draws the current line without checking for points.
    if (data.current.isEmpty()) data.current = {{1, 0}};
    if (withPast) {
        std::vector<int> pastRow(n, 0);
        for (const performanceracesstatisticStruct* race : pastRaces)
            season_reports::addTouches(*race, pastRow);
        data.past = linePoints(season_reports::penaltyDistribution(pastRow), sections);
    }
    return data;
}

void addSplitPercentageChart(ChartedPage& page, const SplitPercentageData& data) {
    const pdf::PageRect chart{pdf::pageWidth * 0.5, 400, 300, 200};
    // The averages take a row of their own above the plot: inside it the frame and grid would cross them.
    const pdf::PageRect labels{chart.x, chart.y + chart.height - averagesRow, chart.width - 35, averagesRow};
    const pdf::PageRect plot{chart.x, chart.y, chart.width, chart.height - averagesRow};
    const QFont font = fonts::systemFont(13);
    page.page.add(
        label(labels,
              QStringLiteral("Average: ") +
                  (data.current.average ? shortPercent(*data.current.average) : QStringLiteral(" - ")),
              font, Qt::AlignRight));
    if (data.past)
        page.page.add(
            label(labels,
                  QStringLiteral("  Past average: ") +
                      (data.past->average ? shortPercent(*data.past->average) : QStringLiteral(" - ")),
                  font, Qt::AlignLeft, fadedGrey));
    charts::LineChartSpec spec = percentLineChart();
    // A line without points is left out of the chart, while its average above still shows as " -
    // ".
    if (!data.current.points.isEmpty())
        spec.dataSets.push_back(season_reports::reportLine(data.current.points, goldColor(), {}, false));
    if (data.past && !data.past->points.isEmpty())
        spec.dataSets.push_back(season_reports::reportLine(data.past->points, fadedGrey, {}, false));
    reports::addChart(page, plot, std::move(spec));
    season_reports::addGoldLabel(page, {chart.x, chart.y + chart.height, chart.width, 35},
                                 QStringLiteral("Split percentages"));
    page.page.add(
        label({20, chart.y - 20, chart.width - 20, chart.height},
              QStringLiteral("Time difference -in percentage- of each split from the best split time. All "
                             "the phases are combined.\n\nIf there is past data of the athlete, it is shown "
                             "with a gray line."),
              font, Qt::AlignLeft));
}

void addPenaltyDistributionChart(ChartedPage& page, const PenaltyDistributionData& data) {
    const pdf::PageRect chart{50, 100, 300, 200};
    charts::LineChartSpec spec = percentLineChart();
    spec.dataSets.push_back(season_reports::reportLine(data.current, goldColor(), {}, false));
    if (data.past && !data.past->isEmpty())
        spec.dataSets.push_back(season_reports::reportLine(*data.past, fadedGrey, {}, false));
    reports::addChart(page, chart, std::move(spec));
    season_reports::addGoldLabel(page, {chart.x, chart.y + chart.height, chart.width, 35},
                                 QStringLiteral("Penalty distribution"));
    page.page.add(label({chart.x + chart.width + 10, chart.y - 20, chart.width, chart.height},
                        cleanRateText(data.touches, data.gates), fonts::systemFont(13), Qt::AlignLeft));
}

}  // namespace gt::race_reports
