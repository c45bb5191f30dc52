/*
 * Reduces the time loss marks of a set of races to one average in words and two pies.
 * timeLossSelection comes first: it picks the races by phase and drops marks whose gate numbers
 * have no word, and the pies rely on this, because they use those numbers as indexes unchecked.
 * The selection holds pointers to marks inside the races, so the races must outlive it unchanged.
 */
#include "performance/time_loss_analysis.h"

#include <QString>
#include <cmath>

namespace gt {

// A word's position is the gateDetails number within its combination, so the order is part of the
// data's meaning. The lists are static, so the returned reference stays valid.
const std::vector<std::string>& timeLossGateDetails(std::int64_t gateCombination) {
    static const std::vector<std::string> up{"Right", "Left", "S Right", "S Left"};
    static const std::vector<std::string> down{"Forward", "Spin"};
    static const std::vector<std::string> noGates{"-"};
    static const std::vector<std::string> none;
    switch (gateCombination) {
        case 0:
            return up;
        case 1:
            return down;
        case 2:
            return noGates;
        default:
            return none;
    }
}

namespace {

// Checks both numbers at once, as an unknown combination has an empty list that no detail fits.
// Detail 2 passes for combination 0, where it is "S Right", but not for combination 1, which has
// two words.
bool inRange(const timeloss031& m) {
    return m.gateDetails >= 0 &&
           m.gateDetails < static_cast<std::int64_t>(timeLossGateDetails(m.gateCombination).size());
}

// A filter of -1 is switched off and lets each value through.
bool takes(int filter, std::int64_t value) {
    return filter == -1 || value == filter;
}

}  // namespace

std::vector<const timeloss031*> timeLossSelection(
    const std::vector<const performanceracesstatisticStruct*>& races, const PhaseFilter& phases) {
    std::vector<const timeloss031*> out;
    for (const performanceracesstatisticStruct* r : races)
        if (phases.takes(r->phase))
            for (const timeloss031& m : r->timeloss)
                if (inRange(m)) out.push_back(&m);
    return out;
}

std::string timeLostPerActionText(const std::vector<const timeloss031*>& marks, const TimeLossFilters& f) {
    double sum = 0;
    int count = 0;
    // A loss that is not finite is left out of both sum and count, since a single one would spoil
    // the mean.
    for (const timeloss031* m : marks)
        if (takes(f.gatecom, m->gateCombination) && takes(f.gatedet, m->gateDetails) &&
            takes(f.water, m->waterFeature) && takes(f.style, m->style) && std::isfinite(m->timelossper)) {
            sum += m->timelossper;
            ++count;
        }
    if (count == 0) return "Time lost per action: -";
    // Rounded to two places before printing: a sum of 4 over 3 marks reads "1.33 %".
    const double mean = std::round(sum / count * 100) / 100;
    return "Time lost per action: " + QString::asprintf("%.02f", mean).toStdString() + " %";
}

// The combination filter is not applied here, so the pie shows how the marks that pass the other
// three filters divide among the combinations.
std::vector<PieEntry> timeLossGateCombinationPie(const std::vector<const timeloss031*>& marks,
                                                 const TimeLossFilters& f) {
    std::array<int, 3> counts{};
    int total = 0;
    for (const timeloss031* m : marks)
        if (takes(f.gatedet, m->gateDetails) && takes(f.water, m->waterFeature) && takes(f.style, m->style)) {
            ++counts[static_cast<std::size_t>(m->gateCombination)];
            ++total;
        }
    std::vector<PieEntry> out;
    for (std::size_t c = 0; c < counts.size(); ++c)
        if (counts[c] > 0)
            out.push_back({timeLossGateCombinations[c], counts[c] * 100.0 / total, timeLossPalette[c]});
    return out;
}

// In the same way this pie passes over the detail filter, the one it breaks down, but heeds the
// combination.
std::vector<PieEntry> timeLossGateDetailPie(const std::vector<const timeloss031*>& marks,
                                            const TimeLossFilters& f) {
    std::array<std::array<int, 4>, 3> counts{};
    int total = 0;
    for (const timeloss031* m : marks)
        if (takes(f.gatecom, m->gateCombination) && takes(f.water, m->waterFeature) &&
            takes(f.style, m->style)) {
            ++counts[static_cast<std::size_t>(m->gateCombination)][static_cast<std::size_t>(m->gateDetails)];
            ++total;
        }
    std::vector<PieEntry> out;
    for (std::size_t c = 0; c < counts.size(); ++c) {
        // The word list sets how many details are read, at most the four that a row of counts
        // holds. Percentages are of the total over all combinations: 3 marks out of 4 give 75.
        const auto& words = timeLossGateDetails(static_cast<std::int64_t>(c));
        for (std::size_t d = 0; d < words.size(); ++d)
            if (counts[c][d] > 0) out.push_back({words[d], counts[c][d] * 100.0 / total, timeLossPalette[d]});
    }
    return out;
}

}  // namespace gt
