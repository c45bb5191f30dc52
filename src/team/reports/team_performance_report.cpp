// The team performance report: for each group, results per race (a cross group without races
// says so instead); for the slalom groups also the progression from phase to phase and the
// penalties per phase.
#include "team/reports/performance_reports.h"
#include "team/reports/team_report_kit.h"
#include "team/team_performance_values.h"

namespace gt::team_reports {

namespace {
constexpr double H = pdf::pageHeight;

// Every page of a group starts here with the group's name as title and no charts yet.
reports::ChartedPage groupPage(const TeamReportGroup& group) {
    reports::ChartedPage page{makeTeamReportPage(), {}};
    addSectionTitle(page.page, QString::fromStdString(group.name), H - 80);
    return page;
}

QString resultsTitle(ResultMetric metric, bool cross) {
    if (cross && metric == ResultMetric::Finals) return QStringLiteral("Semifinals per race");
    if (cross && metric == ResultMetric::Top15s) return QStringLiteral("Quarterfinals per race");
    return QString::fromLatin1(metricName(metric)) + QStringLiteral(" per race");
}

reports::ChartedPage resultsPage(const std::vector<myTeamStruct>& roster, const TeamReportGroup& group,
                                 const std::vector<int>& years, const std::string& extraResultAthlete) {
    reports::ChartedPage page = groupPage(group);
    // Only cross groups are tested; a slalom group without races still gets its charts.
    if (group.cross && !groupHasRaces(roster, group, years)) {
        // Zero curves would read as a team that raced cross and never placed.
        const QString kind = group.category ? QString::fromStdString(group.name) : QStringLiteral("cross");
        // %1 becomes the group's own name when the group has a category, and the plain word
        // "cross" otherwise.
        addText(page.page, {50, 450, 500, 60}, QStringLiteral("There are no %1 results.").arg(kind), 24,
                false, Qt::AlignHCenter, darkGoldColor);
        // The page goes back without charts, so callers cannot count on the usual results charts
        // being there.
        return page;
    }
    for (std::size_t i = 0; i < resultMetrics.size(); ++i) {
        const ResultMetric metric = resultMetrics[i];
        // teamResultsPerRace already gives values per race, medals included, so nothing is divided
        // or turned into percentages here as it is on the athlete pages.
        auto spec = reportLineChart(
            years, {{QString(), teamResultsPerRace(roster, group, years, resultThreshold(metric, group.cross),
                                                   extraResultAthlete)}});
        setAutomaticGranularity(spec);
        addResultsTrioChart(page, i, std::move(spec), resultsTitle(metric, group.cross));
    }
    return page;
}

reports::ChartedPage progressionPage(const std::vector<myTeamStruct>& roster, const TeamReportGroup& group,
                                     const std::vector<int>& years) {
    // Six series for five charts: 0 to 3 have a chart each, while 4 and 5 share the last one.
    std::vector<double> values[6];
    for (int year : years) {
        const TeamProgression p = teamProgression(roster, group, year);
        // The order here fixes the meaning of each index below: the first four must match titles,
        // and the last two the "H2 faster than H1" and "FL faster than SF" lines.
        const double v[6] = {p.h1ToSF, p.h2ToSF, p.sfToFL, p.medalInFL, p.h2Faster, p.flFaster};
        for (int k = 0; k < 6; ++k) values[k].push_back(v[k]);
    }
    static const char* titles[] = {"H1 to SF progression", "H2 to SF progression", "SF to FL progression",
                                   "Medal in FL progression", "1st/2nd Ratio"};
    reports::ChartedPage page = groupPage(group);
    for (std::size_t i = 0; i < 5; ++i) {
        auto spec = i < 4 ? reportLineChart(years, {{QString(), values[i]}})
                          : reportLineChart(years, {{QStringLiteral("H2 faster than H1"), values[4]},
                                                    {QStringLiteral("FL faster than SF"), values[5]}});
        // The progression values are drawn as they come from teamProgression; nothing here scales
        // them to percent.
        setPercentYAxes(spec);
        applyGridOfFive(spec, i);
        addReportChart(page, gridOfFiveFrames[i], std::move(spec), QString::fromLatin1(titles[i]));
    }
    return page;
}

// Charts penalties per race and athlete, one point per year: 24 touches with a divisor of 12 give
// 2. As on the athlete pages, one index selects the phase's totals, its frame and its title.
reports::ChartedPage penaltyPage(const std::vector<myTeamStruct>& roster, const TeamReportGroup& group,
                                 const std::vector<int>& years, bool corrected) {
    std::vector<double> touches[5], fifties[5];
    for (int year : years) {
        const PenaltyTotals totals = teamPenaltyTotals(roster, group, year);
        // The correction enters through the divisor alone; the totals above are taken without it.
        // One divisor serves all five phases of the year.
        const double divisor = teamPenaltyDivisor(group, year, corrected);
        for (std::size_t k = 0; k < 5; ++k) {
            touches[k].push_back(static_cast<double>(totals.byPhase[k].touches) / divisor);
            fifties[k].push_back(static_cast<double>(totals.byPhase[k].fifties) / divisor);
        }
    }
    reports::ChartedPage page = groupPage(group);
    for (std::size_t i = 0; i < 5; ++i) {
        auto spec = reportLineChart(
            years, {{QStringLiteral("Touch"), touches[i]}, {QStringLiteral("Fifties"), fifties[i]}});
        applyGridOfFive(spec, i);
        addReportChart(page, gridOfFiveFrames[i], std::move(spec),
                       QString::fromLatin1(penaltyPhaseTitles[i]) + QStringLiteral(" pen / race / ath"));
    }
    return page;
}
}  // namespace

std::vector<reports::ChartedPage> makeTeamPerformanceReport(const std::vector<myTeamStruct>& roster,
                                                            const TeamReportYears& years,
                                                            const QString& federationLabel,
                                                            const QString& extraResultAthlete) {
    // Converted once to the string type the team functions take. An empty name stays empty and so
    // still means nobody.
    const std::string corrected = extraResultAthlete.toStdString();
    std::vector<reports::ChartedPage> pages;
    pages.push_back(
        {makeTeamTitlePage(QStringLiteral("PERFORMANCE"), QStringLiteral("REPORT"),
                           federationLabel + QStringLiteral(" - ") + QString::number(years.reportSeason()),
                           "logo2024_base"),
         {}});
    const std::vector<int> charted = years.chartedYears();
    // Pages follow the order of the groups: a slalom group gives results, progression and
    // penalties, any other group its results page alone.
    for (const TeamReportGroup& group : teamReportGroups()) {
        pages.push_back(resultsPage(roster, group, charted, corrected));
        if (!group.slalom()) continue;
        pages.push_back(progressionPage(roster, group, charted));
        // Decided group by group, because only the groups the named athlete is in are corrected.
        // The results page is given the name itself, the penalty page just this yes or no.
        pages.push_back(penaltyPage(roster, group, charted, teamCorrectionApplies(roster, group, corrected)));
    }
    return pages;
}

}  // namespace gt::team_reports
