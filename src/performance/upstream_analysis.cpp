/*
 * Turns the upstream passages of the counted races into totals, a style pie and mean-loss bars.
 * countedPassages has to run first, because the other functions index their tallies by direction
 * and style without checking them again. The three loss functions look up a podium reference for
 * each passage through referenceOf, express the difference with upstreamLoss and average it in
 * Mean. No state is kept between calls, but an UpstreamPassage points into the race records, so
 * those must stay alive and unmoved while the list is in use.
 */
#include "performance/upstream_analysis.h"

#include "records/analysis/derived_values.h"

namespace gt {

UpstreamUnit upstreamUnitOfSegment(int segment) {
    return segment == 0 ? UpstreamUnit::seconds : UpstreamUnit::percent;
}

std::vector<UpstreamPassage> countedPassages(const std::vector<const performanceracesstatisticStruct*>& races,
                                             const PhaseFilter& phases) {
    std::vector<UpstreamPassage> out;
    for (const performanceracesstatisticStruct* r : races) {
        if (!phases.takes(r->phase)) continue;
        for (std::size_t i = 0; i < r->upstreamdata.size(); ++i) {
            const upstreamdata025& p = r->upstreamdata[i];
            // These bounds match the array sizes used later: three directions and six styles.
            // Letting a wider value through would make those tallies write out of range.
            if (p.direction < 0 || p.direction > 2 || p.style < 0 || p.style > 5) continue;
            // The index i counts the skipped passages too, so a dropped passage does not shift the
            // pairing of the later ones with the podium's.
            out.push_back({&p, r, i});
        }
    }
    return out;
}

std::optional<double> upstreamLoss(double value, double reference, UpstreamUnit unit) {
    if (unit == UpstreamUnit::seconds) return value - reference;
    if (reference == 0) return std::nullopt;
    // Positive means slower than the reference: 12.6 against 12 gives about 5, 11.4 gives about
    // -5.
    return (value / reference - 1) * 100;
}

UpstreamTotals upstreamTotals(const std::vector<UpstreamPassage>& passages) {
    std::array<int, 3> counts{};
    for (const UpstreamPassage& p : passages) ++counts[static_cast<std::size_t>(p.passage->direction)];
    // Direction 0 enters the total without a line of its own, so Right and Left may add up to
    // less: counts of 1, 2 and 3 give 6, 2 and 3.
    return {"Total upstreams: " + std::to_string(counts[0] + counts[1] + counts[2]),
            "Right: " + std::to_string(counts[1]), "Left: " + std::to_string(counts[2])};
}

std::vector<PieEntry> upstreamStylesPie(const std::vector<UpstreamPassage>& passages) {
    std::array<int, 6> tally{};
    for (const UpstreamPassage& p : passages) ++tally[static_cast<std::size_t>(p.passage->style)];
    std::vector<PieEntry> out;
    if (passages.empty()) return out;
    for (std::size_t s = 0; s < tally.size(); ++s)
        if (tally[s] > 0)
            out.push_back({std::string(upstreamStyleLabels[s]), tally[s] * 100.0 / double(passages.size()),
                           upstreamPalette.pie[s]});
    return out;
}

namespace {

// A mean of the values there are; none without any.
struct Mean {
    double sum = 0;
    int count = 0;
    void add(std::optional<double> v) {
        if (!v) return;
        sum += *v;
        ++count;
    }
    // Without this test an empty mean would be 0/0, and a NaN bar would reach the chart.
    std::optional<double> value() const { return count ? std::optional<double>(sum / count) : std::nullopt; }
};

PodiumReference referenceOf(const UpstreamPassage& p) {
    static const std::vector<athletedata031> none;
    const auto& runs = p.race->restAthletesData ? *p.race->restAthletesData : none;
    return podiumReference(runs, p.position, p.race->category, p.race->phase);
}

bool styleKept(const UpstreamPassage& p, int style) {
    return style == -1 || p.passage->style == style;
}

}  // namespace

UpstreamBars upstreamOverallLoss(const std::vector<UpstreamPassage>& passages, UpstreamUnit unit, int style) {
    // Losses are averaged passage by passage, not computed from summed times: 11 against 10 and 30
    // against 20 give (10 + 50) / 2 = 30 percent, not 41 against 30.
    std::array<Mean, 3> parts;
    for (const UpstreamPassage& p : passages) {
        if (!styleKept(p, style)) continue;
        const PodiumReference ref = referenceOf(p);
        parts[0].add(upstreamLoss(p.passage->time, ref.time, unit));
        parts[1].add(upstreamLoss(p.passage->timeEntrace, ref.timeEntrace, unit));
        parts[2].add(upstreamLoss(p.passage->timeExit, ref.timeExit, unit));
    }
    UpstreamBars out;
    out.labels.assign(upstreamLossParts.begin(), upstreamLossParts.end());
    // The bar keeps its part's index as x, so a part without a value leaves a gap and the others
    // stay above their labels.
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (auto v = parts[i].value()) out.bars.push_back({double(i), *v, upstreamPalette.bars[i]});
    return out;
}

UpstreamBars upstreamStyleLoss(const std::vector<UpstreamPassage>& passages, UpstreamUnit unit) {
    std::array<Mean, 6> styles;
    for (const UpstreamPassage& p : passages)
        styles[static_cast<std::size_t>(p.passage->style)].add(
            upstreamLoss(p.passage->time, referenceOf(p).time, unit));
    UpstreamBars out;
    for (std::size_t s = 0; s < styles.size(); ++s) {
        const auto v = styles[s].value();
        if (!v) continue;
        // Taken before the push, k is both the bar's x and the index of its label. If only styles
        // 1 and 4 have values, they stand at x 0 and 1, so both lists must grow together.
        const std::size_t k = out.bars.size();
        out.bars.push_back({double(k), *v, upstreamPalette.bars[k]});
        out.labels.emplace_back(upstreamStyleLabels[s]);
    }
    return out;
}

UpstreamBars upstreamDirectionLoss(const std::vector<UpstreamPassage>& passages, UpstreamUnit unit,
                                   int style) {
    std::array<Mean, 3> directions;
    for (const UpstreamPassage& p : passages)
        if (styleKept(p, style))
            directions[static_cast<std::size_t>(p.passage->direction)].add(
                upstreamLoss(p.passage->time, referenceOf(p).time, unit));
    UpstreamBars out;
    out.labels.assign(upstreamDirectionLabels.begin(), upstreamDirectionLabels.end());
    for (std::size_t d = 0; d < directions.size(); ++d)
        if (auto v = directions[d].value()) out.bars.push_back({double(d), *v, upstreamPalette.bars[d]});
    return out;
}

}  // namespace gt
