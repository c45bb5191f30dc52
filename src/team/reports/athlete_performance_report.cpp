// The athlete performance report: for each active athlete and each category, results per season
// and penalties per phase, season by season.
#include "team/reports/performance_reports.h"
#include "team/reports/team_report_kit.h"
#include "team/team_performance_values.h"

namespace gt::team_reports {

namespace {
// Heights count from the lower edge of the page, so H - 80 is near the top and the note at 5 is at
// the foot.
constexpr double H = pdf::pageHeight;

// Both kinds of athlete page start here, so each carries the note about 2020. The page begins with
// an empty chart list, which the callers fill.
reports::ChartedPage athletePage(const QString& title) {
    reports::ChartedPage page{makeTeamReportPage(), {}};
    addText(page.page, {200, 5, 400, 22},
            QStringLiteral("Season 2020 is excluded from calculation due to being Covid year"), 7, false,
            Qt::AlignHCenter);
    addSectionTitle(page.page, title, H - 80, 500, 30);
    return page;
}

// Medals are drawn as a plain count per season, the other metrics as a percentage of the year's
// races: 3 results in a year of 6 races give 100 * 3 / 6 = 50.
reports::ChartedPage resultsPage(const mtCatsStruct& entry, const QString& title,
                                 const std::vector<int>& years, bool extra) {
    reports::ChartedPage page = athletePage(title);
    for (std::size_t i = 0; i < resultMetrics.size(); ++i) {
        const ResultMetric metric = resultMetrics[i];
        // One value per entry of years, in the same order; the division below and the chart pair
        // them by index.
        std::vector<double> values = athleteResultCounts(entry, years, resultThreshold(metric, false), extra);
        if (metric != ResultMetric::Medals)
            for (std::size_t k = 0; k < years.size(); ++k)
                values[k] = 100.0 * values[k] / athleteRacesOfYear(years[k], extra);
        auto spec = reportLineChart(years, {{QString(), values}});
        setAutomaticGranularity(spec);
        if (metric == ResultMetric::Medals) {
            // Replaces the automatic step set just above, so it has to come after it: medals are
            // whole numbers and a finer step would label fractions.
            spec.leftAxis.granularity = 1;
            spec.rightAxis.granularity = 1;
        } else {
            setPercentYAxes(spec);
        }
        setBothYAxesFromZero(spec);
        const QString name = QString::fromLatin1(metricName(metric));
        addResultsTrioChart(page, i, std::move(spec),
                            name + (metric == ResultMetric::Medals ? QStringLiteral(" per season")
                                                                   : QStringLiteral(" per race")));
    }
    return page;
}

// Plots penalties per race for five phases: 12 touches in a year with divisor 6 give a point at 2.
// The index 0 to 4 ties together byPhase, the chart frames and penaltyPhaseTitles, so these must
// keep the same order.
reports::ChartedPage penaltyPage(const mtCatsStruct& entry, const QString& title,
                                 const std::vector<int>& years, bool extra) {
    std::vector<double> touches[5], fifties[5];
    // Each year appends exactly one value to all ten series, which keeps every line as long as the
    // list of years on the axis.
    for (int year : years) {
        const PenaltyTotals totals = athletePenaltyTotals(entry, year);
        const double divisor = athletePenaltyDivisor(year, extra);
        for (std::size_t k = 0; k < 5; ++k) {
            touches[k].push_back(static_cast<double>(totals.byPhase[k].touches) / divisor);
            fifties[k].push_back(static_cast<double>(totals.byPhase[k].fifties) / divisor);
        }
    }
    reports::ChartedPage page = athletePage(title);
    for (std::size_t i = 0; i < 5; ++i) {
        auto spec = reportLineChart(
            years, {{QStringLiteral("Touch"), touches[i]}, {QStringLiteral("Fifties"), fifties[i]}});
        applyGridOfFive(spec, i);
        addReportChart(page, gridOfFiveFrames[i], std::move(spec),
                       QString::fromLatin1(penaltyPhaseTitles[i]) + QStringLiteral(" pen / race"));
    }
    return page;
}
}  // namespace

std::vector<reports::ChartedPage> makeAthletePerformanceReport(const std::vector<myTeamStruct>& roster,
                                                               const TeamReportYears& years,
                                                               const QString& federationLabel,
                                                               const QString& extraResultAthlete) {
    std::vector<reports::ChartedPage> pages;
    pages.push_back(
        // Under the cover's gold rule, as the other covers' titles: its three lines crossed it. The
        // season named is the one the file is named after and the pages chart.
        {makeTeamTitlePage({{{75, 480, 450, 220}, QStringLiteral("ATHLETE PERFORMANCE REPORT"), 50},
                            {{100, 350, 400, 100},
                             federationLabel + QStringLiteral(" - ") + QString::number(years.reportSeason()),
                             30}},
                           "logo2025_base"),
         {}});
    // Taken once and handed to all pages, so that every chart covers the same seasons.
    const std::vector<int> charted = years.chartedYears();
    for (const myTeamStruct& athlete : roster) {
        if (athlete.isretired || athlete.cats.empty()) continue;
        const QString name = QString::fromStdString(athlete.name);
        // The name must match exactly. Without the isEmpty test an athlete stored without a name
        // would match the empty text that stands for nobody.
        const bool extra = !extraResultAthlete.isEmpty() && name == extraResultAthlete;
        // Each category gives a results page followed by a penalty page, so an athlete with two
        // categories takes four pages.
        for (const mtCatsStruct& entry : athlete.cats) {
            // The category is added to the title only where it is needed to tell an athlete's
            // results pages apart, as in a name followed by " - MK1".
            const QString title = athlete.cats.size() > 1
                                      ? name + QStringLiteral(" - ") + QString::fromStdString(entry.cat)
                                      : name;
            pages.push_back(resultsPage(entry, title, charted, extra));
            pages.push_back(penaltyPage(entry, name + QStringLiteral(" - Penalties"), charted, extra));
        }
    }
    return pages;
}

}  // namespace gt::team_reports
