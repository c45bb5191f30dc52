/*
 * Builds the overview page: a line with the final position and ICF points above the two overview
 * charts. The points come from the last race of the list and the one before it, with the first
 * race lending its reference to a second heat, so the races have to be in the order they were run.
 * A missing reference travels as 0 through the divisions and ends as a value that isn't finite,
 * which the result line prints as " - ".
 */
#include "performance/race_report/race_overview_page.h"

#include <cmath>

#include "core/values.h"
#include "performance/race_report/race_overview_charts.h"
#include "performance/season_report/season_page_kit.h"
#include "platform/fonts/font_table.h"

namespace gt::race_reports {
namespace {

double firstReference(const performanceracesstatisticStruct& race) {
    return race.resultsOfInterest.empty() ? 0 : race.resultsOfInterest.front();
}

// A second heat is measured against the faster of its own and the first race's reference; a
// first race without one leaves the heat its own.
double heatReference(const performanceracesstatisticStruct& race,
                     const performanceracesstatisticStruct& first) {
    const double own = firstReference(race);
    if (race.phase != "H2" || first.resultsOfInterest.empty()) return own;
    return std::min(own, firstReference(first));
}

}  // namespace

double raceIcfPoints(const RaceList& races) {
    if (races.empty()) return std::nan("");
    const performanceracesstatisticStruct& last = *races.back();
    const performanceracesstatisticStruct& first = *races.front();
    // A semifinal starts from 10 points, a heat from 20 and any other phase from 0.
    const double base = last.phase == "SF" ? 10 : (last.phase == "H2" || last.phase == "H1") ? 20 : 0;
    const double reference = last.resultsOfInterest.empty() ? 0 : heatReference(last, first);
    // Every percent behind the reference costs 1.5 points: a final of 99.00 against 90.00 gives
    // 150 * 1.1 - 150 = 15. A reference of 0 gives infinity or NaN here.
    double points = base + 150 * last.resultTime / reference - 150;
    if (races.size() >= 2) {
        const performanceracesstatisticStruct& previous = *races[races.size() - 2];
        const double previousBase = previous.phase == "SF" ? 10 : 20;
        // Without references of its own, the previous race is measured against the last race's.
        const double previousReference =
            previous.resultsOfInterest.empty() ? reference : heatReference(previous, first);
        const double p = previousBase + 150 * previous.resultTime / previousReference - 150;
        // The smaller result counts: a semifinal of 90.90 against 90.00 gives 10 + 1.5 = 11.5 and
        // beats the 15 of the final above. It also steps in when the last race has no finite
        // points.
        if (std::isfinite(p) && p >= 0 && (!std::isfinite(points) || p < points)) points = p;
    }
    return points;
}

// Needs at least one report race, which raceReportContext ensures. Third in a "EURO" second heat
// becomes 18th, or 23rd in the MK1 category.
std::int64_t finalPosition(const RaceReportContext& c) {
    const performanceracesstatisticStruct& last = *c.reportRaces.back();
    std::int64_t position = last.pos;
    if (last.phase == "H2" && c.request->eventTitle.find("EURO") != std::string::npos)
        position += c.isMK1Category ? 20 : 15;
    return position;
}

QString finalResultLine(const RaceReportContext& c) {
    const std::int64_t position = finalPosition(c);
    const double points = raceIcfPoints(c.reportRaces);
    return QStringLiteral("Final result: ") + QString::number(position) + ordinalSuffix(position) +
           QStringLiteral(" (") + QString::fromStdString(c.reportRaces.back()->phase) +
           QStringLiteral(")         ") +
           (c.isEurosEvent ? QStringLiteral("projected ICF points: ") : QStringLiteral("ICF points: ")) +
           (std::isfinite(points) ? twoDecimalString(points) : QStringLiteral(" - "));
}

ChartedPage raceOverviewPage(const RaceReportContext& c) {
    ChartedPage page = raceSectionPage(QStringLiteral("Race overview"));
    page.page.add(season_reports::label({pdf::pageWidth * 0.125, 680, pdf::pageWidth * 0.75, 25},
                                        finalResultLine(c), fonts::systemFont(12)));
    addSplitPercentageChart(page, splitPercentageData(c));
    addPenaltyDistributionChart(page, penaltyDistributionData(c));
    return page;
}

}  // namespace gt::race_reports
