/*
 * Boils the counted races down to plain numbers and text, with no drawing and no state kept
 * between calls. Split percentages and their average come straight from the race list. The pie and
 * the results table instead go through eventGroups, whose groups hold at least one phase each;
 * both read a group's last phase without checking for an empty list. A results row then leads back
 * to the races, because icfPointsText matches its first cell against the event text.
 */
#include "performance/races_section.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/numbers.h"

namespace gt {

std::string twoDecimalText(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.02f", roundToHundredths(value));
    return buf;
}

std::vector<double> timePercentages(const CheckedRaces& races, std::int64_t totalsplits,
                                    const PhaseFilter& phases) {
    std::vector<double> values;
    for (std::int64_t s = 1; s <= totalsplits; ++s) {
        const auto i = static_cast<std::size_t>(s - 1);
        double sum = 0;
        int n = 0;
        for (const auto* r : races) {
            if (i >= r->times.size() || i >= r->mintimes.size()) continue;
            // A time of 0 means the split was not timed, so it must stay out of both sum and n.
            // With times 52 and 51 against bests of 50 the split's value is (4 + 2) / 2 = 3.
            if (r->times[i] == 0 || !phases.takes(r->phase)) continue;
            sum += (r->times[i] / r->mintimes[i] - 1) * 100;
            ++n;
        }
        values.push_back(n ? sum / n : 0);
    }
    return values;
}

std::string averagePercentageText(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    const double mean = values.empty() ? 0 : sum / static_cast<double>(values.size());
    return "Average: " + twoDecimalText(mean) + "%";
}

// Looks the event up among the groups found so far, so the phases keep the order of the races. The
// last entry is the athlete's furthest phase only if the races arrive in running order, as the
// callers using phases.back() expect.
std::vector<EventGroup> eventGroups(const CheckedRaces& races) {
    std::vector<EventGroup> groups;
    for (const auto* r : races) {
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const EventGroup& g) { return g.event == r->event; });
        if (it == groups.end())
            groups.push_back({r->event, r->locationplace, {{r->phase, r->pos}}});
        else
            it->phases.emplace_back(r->phase, r->pos);
    }
    return groups;
}

std::vector<ProgressionSlice> raceProgressionSlices(const std::vector<EventGroup>& groups) {
    int heats = 0, semi = 0, final = 0, medal = 0;
    for (const EventGroup& g : groups) {
        const auto& [phase, pos] = g.phases.back();
        if (phase == "H2")
            ++heats;
        else if (phase == "SF")
            ++semi;
        else if (phase == "FL")
            (pos >= 1 && pos <= 3 ? medal : final)++;
    }
    std::vector<ProgressionSlice> slices;
    // The divisor counts every group, also one whose last phase matches no counter, so the slices
    // can add up to less than 100. A slice is only added for a count above 0, so an empty list
    // never divides by zero.
    const double total = static_cast<double>(groups.size());
    auto add = [&](int count, const char* label, std::array<int, 3> rgb) {
        if (count > 0) slices.push_back({label, count * 100.0 / total, rgb});
    };
    add(heats, "Heats", {215, 11, 11});
    add(semi, "Semifinal", {215, 120, 11});
    add(final, "Final", {18, 215, 11});
    add(medal, "Medal", {204, 204, 0});
    return slices;
}

std::vector<std::vector<std::string>> raceResultRows(const std::vector<EventGroup>& groups) {
    std::vector<std::vector<std::string>> rows;
    for (const EventGroup& g : groups)
        rows.push_back({g.event, std::to_string(g.phases.back().second), g.phases.back().first});
    return rows;
}

std::string icfPointsText(const std::vector<std::string>& row, const CheckedRaces& races) {
    const std::string none = " - ";
    if (row.empty()) return none;
    CheckedRaces candidates;
    for (const auto* r : races)
        if (r->event == row.front()) candidates.push_back(r);
    // From here on candidates.front() and candidates.back() are valid.
    if (candidates.empty()) return none;

    const auto* first = candidates.front();
    // 0 when the race has no reference; a heat's second run is measured against the better of
    // its own reference and the first run's.
    auto reference = [&](const performanceracesstatisticStruct* r) {
        if (r->resultsOfInterest.empty()) return 0.0;
        double ref = r->resultsOfInterest.front();
        if (r->phase == "H2" && !first->resultsOfInterest.empty())
            ref = std::min(ref, first->resultsOfInterest.front());
        return ref;
    };
    const auto* last = candidates.back();
    const double lastRef = reference(last);
    if (lastRef == 0) return none;
    const double lastBase = last->phase == "SF" ? 10 : (last->phase == "H2" || last->phase == "H1") ? 20 : 0;
    // Example: a last race "FL" of 95 s against a reference of 90 gives 0 + 158.33 - 150 = 8.33. A
    // preceding "SF" of 92 s gives 10 + 153.33 - 150 = 13.33, which is not smaller, so 8.33
    // stands.
    double points = lastBase + 150 * last->resultTime / lastRef - 150;
    if (candidates.size() >= 2) {
        const auto* prev = candidates[candidates.size() - 2];
        // An earlier race without a reference of its own borrows the last race's, which is known
        // not to be 0 here.
        const double prevRef = prev->resultsOfInterest.empty() ? lastRef : reference(prev);
        if (prevRef != 0) {
            const double base = prev->phase == "SF" ? 10 : 20;
            const double p = base + 150 * prev->resultTime / prevRef - 150;
            if (p < points && p >= 0) points = p;
        }
    }
    if (!std::isfinite(points)) return none;
    return twoDecimalText(points);
}

}  // namespace gt
