/*
 * Selects the races a report page works on and answers small questions about sections and phases.
 * A race is chosen in two steps, first by its season and then by its category under the rule the
 * page passes in. The race lists hold pointers into input.athlete, so the input must outlive them
 * and its seasons and races must not be changed while they are in use. Nothing here modifies the
 * input.
 */
#include "performance/season_report/season_report_input.h"

#include <algorithm>
#include <cmath>

namespace gt::season_reports {

bool containsRule(const std::string& raceCategory, const std::string& reportCategory) {
    // A partial match is enough: report category "K1" accepts a race of "K1M", which equalityRule
    // would refuse.
    return reportCategory == "All" || raceCategory.find(reportCategory) != std::string::npos;
}

bool equalityRule(const std::string& raceCategory, const std::string& reportCategory) {
    // An athlete first met in a dropped file has no category of its own (the empty text): all
    // its races count, as the contains rule counts them, or its Overview would list none.
    return reportCategory == "All" || reportCategory.empty() || raceCategory == reportCategory;
}

bool passes(CategoryRule rule, const std::string& raceCategory, const std::string& reportCategory) {
    return rule == CategoryRule::contains ? containsRule(raceCategory, reportCategory)
                                          : equalityRule(raceCategory, reportCategory);
}

bool isReportSeason(const SeasonReportInput& input, const performanceyearStruct& season) {
    // The year is compared as text, so a title that is not a plain decimal year matches no season.
    return !input.reportSeason.empty() && std::to_string(season.year) == input.reportSeason;
}

bool isCareerSeason(const SeasonReportInput& input, const performanceyearStruct& season) {
    return input.raceYearTitle == "All" ||
           (!input.raceYearTitle.empty() && std::to_string(season.year) == input.raceYearTitle);
}

SeasonRaces seasonRaces(const SeasonReportInput& input, CategoryRule rule) {
    SeasonRaces out;
    for (const performanceyearStruct& season : input.athlete.years) {
        // The season decides the list before the category is tested. With no season chosen, each
        // passing race lands in `other` and `season` stays empty.
        RaceList& into = isReportSeason(input, season) ? out.season : out.other;
        // The loop variable must remain a reference: with a copy, the stored address would dangle
        // after each turn.
        for (const auto& race : season.races)
            if (passes(rule, race.category, input.reportCategory)) into.push_back(&race);
    }
    return out;
}

RaceList careerRaces(const SeasonReportInput& input, CategoryRule rule) {
    RaceList out;
    for (const performanceyearStruct& season : input.athlete.years) {
        if (!isCareerSeason(input, season)) continue;
        for (const auto& race : season.races)
            if (passes(rule, race.category, input.reportCategory)) out.push_back(&race);
    }
    return out;
}

RaceList careerTickedRaces(const SeasonReportInput& input, CategoryRule rule) {
    RaceList out;
    // The races form the outer loop, so the result keeps season order whatever the order of the
    // rows. Two ticked rows with the same event put the race in twice, side by side.
    for (const performanceracesstatisticStruct* race : careerRaces(input, rule))
        for (const raceStruct& row : input.races)
            if (row.check && row.event == race->event) out.push_back(race);
    return out;
}

int reportSections(const SeasonReportInput& input) {
    // Clamped while still 64 bits wide, so a huge count cannot wrap in the conversion to int: 14
    // gives 10 and -3 gives 0.
    return static_cast<int>(std::clamp<std::int64_t>(input.totalsplits, 0, 10));
}

// The result also indexes phaseChartFrames, so the two orders must stay the same.
int phaseChart(const std::string& phase) {
    if (phase == "H1") return 1;
    if (phase == "H2") return 2;
    if (phase == "SF") return 3;
    if (phase == "FL") return 4;
    return 0;
}

bool sectionLoss(const performanceracesstatisticStruct& race, int section, double& loss) {
    const auto i = static_cast<std::size_t>(section - 1);
    // Section 0 or below wraps to a huge index in the line above, but is refused here before any
    // list is read.
    if (section < 1 || i >= race.times.size() || i >= race.mintimes.size()) return false;
    const double t = race.times[i];
    const double f = race.mintimes[i];
    // !(f > 0) also refuses NaN, which f <= 0 would let through. On each false return `loss` keeps
    // its old value, so callers must test the result first.
    if (t == 0 || !std::isfinite(t) || !(f > 0) || !std::isfinite(f)) return false;
    // A time of 21 against a fastest 20 gives 5; equal times give 0.
    loss = 100 * (t / f - 1);
    return true;
}

}  // namespace gt::season_reports
