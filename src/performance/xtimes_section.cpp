/*
 * Lays out the bars of xTimeDiff and the average texts in a single pass over the athlete's seasons
 * and the race rows. Each accepted run adds a bar to its set and, for a known phase, a value to
 * that phase's list, which xTimeAverageText formats at the end. A running x spaces the bars within
 * a set and is reset for the next one.
 */
#include "performance/xtimes_section.h"

#include <algorithm>
#include <cmath>

#include "performance/races_section.h"

namespace gt {

std::array<int, 3> xTimePhaseRgb(const std::string& phase) {
    if (phase == "H1") return {0, 205, 155};
    if (phase == "H2") return {124, 24, 238};
    if (phase == "SF") return {255, 153, 0};
    if (phase == "FL") return {137, 137, 137};
    return {0, 0, 0};
}

XTimesOverview xTimesOverview(const performanceStruct& athlete, const std::vector<raceStruct>& races,
                              const std::string& yearTitle, const std::string& category,
                              const PhaseFilter& phases) {
    XTimesOverview o;
    std::array<std::vector<double>, 4> perPhase;
    double x = 0;
    for (const performanceyearStruct& y : athlete.years) {
        for (const raceStruct& r : races) {
            // The set is made before any filter is applied, so a race row with nothing to show
            // still takes up its slot on the axis.
            XTimeDataSet set{r.event, {}, {}};
            std::vector<std::string> seen;
            if (r.year == y.year && yearTaken(yearTitle, y.year) && r.check) {
                for (const auto& s : y.races) {
                    if (s.event != r.event || !categoryTaken(s.category, category) || !phases.takes(s.phase))
                        continue;
                    if (!std::isfinite(s.xTimeDiff)) continue;
                    set.bars.emplace_back(x, s.xTimeDiff);
                    x += 1;
                    seen.push_back(s.phase);
                    // Only H1 to FL have an average; a filter that lets another phase through
                    // draws its bar and averages nothing.
                    const auto p =
                        std::find(xTimePhases.begin(), xTimePhases.end(), s.phase) - xTimePhases.begin();
                    if (p < static_cast<std::ptrdiff_t>(perPhase.size()))
                        perPhase[static_cast<std::size_t>(p)].push_back(s.xTimeDiff);
                }
            }
            // Walking the fixed phase list gives each phase once and in order: runs FL, H1, H1
            // yield H1, FL.
            for (const std::string& p : xTimePhases)
                if (std::find(seen.begin(), seen.end(), p) != seen.end()) set.colourPhases.push_back(p);
            o.sets.push_back(std::move(set));
            // The start depends on the number of sets so far, not on their bars: the second set
            // begins at about 6.67, the third at about 13.33.
            x = static_cast<double>(o.sets.size()) * 10 / 1.5;
        }
    }
    // At this point x is where a further set would start: two sets give about 16.33, none gives 3.
    o.xMaximum = x + 3;
    for (std::size_t i = 0; i < 4; ++i) o.averages[i] = xTimeAverageText(perPhase[i]);
    return o;
}

std::string xTimeAverageText(const std::vector<double>& diffs) {
    if (diffs.empty()) return " - ";
    double sum = 0;
    for (double d : diffs) sum += d;
    const std::string text = twoDecimalText(sum / static_cast<double>(diffs.size())) + "%";
    return sum > 0 ? "+" + text : text;
}

}  // namespace gt
