#pragma once
// The upstream analysis: the selected athlete's upstream passages in the counted races, how
// they went (direction, stroke style) and what they cost against the podium runs of the same
// race, phase and category at the same upstream (podiumReference, shared with the reports).
// A passage whose direction or style has no word is counted nowhere.
//
//   UpstreamCount passages = countedPassages(races, phases);
//   UpstreamBars loss = upstreamOverallLoss(passages, UpstreamUnit::seconds, -1);
#include <array>
#include <string>
#include <vector>

#include "performance/penalty_statistics.h"
#include "records/analysis/value_sets.h"

namespace gt {

// The words of a passage's style and direction are the analysis records' own
// (upstreamDirectionLabels comes from there as it is).
inline constexpr const auto& upstreamStyleLabels = strokeStyleLabels;
inline constexpr std::array<std::string_view, 3> upstreamLossParts{"All", "Entry", "Exit"};

struct UpstreamPalette {
    std::array<Rgb, 6> pie;
    std::array<Rgb, 6> bars;  // the sixth repeats the fifth
};
inline constexpr UpstreamPalette upstreamPalette{
    {{{128, 162, 255}, {58, 98, 206}, {120, 120, 120}, {178, 102, 255}, {255, 102, 189}, {255, 102, 5}}},
    {{{128, 162, 255}, {58, 98, 206}, {120, 120, 120}, {178, 102, 255}, {255, 102, 189}, {255, 102, 189}}}};

enum class UpstreamUnit { seconds, percent };
// Segment 0 of the unit control is seconds; any other, or none, percent.
UpstreamUnit upstreamUnitOfSegment(int segment);

// One counted passage with what it is compared with.
struct UpstreamPassage {
    const upstreamdata025* passage = nullptr;
    const performanceracesstatisticStruct* race = nullptr;
    std::size_t position = 0;  // in the race's passages, paired with the podium's by position
};
std::vector<UpstreamPassage> countedPassages(const std::vector<const performanceracesstatisticStruct*>& races,
                                             const PhaseFilter& phases);

// The loss of a duration against its reference; none in percent against a reference of 0.
std::optional<double> upstreamLoss(double value, double reference, UpstreamUnit unit);

struct UpstreamTotals {
    std::string total, right,
        left;  // "Total upstreams: 5", "Right: 2" (direction 1), "Left: 3" (direction 2)
};
UpstreamTotals upstreamTotals(const std::vector<UpstreamPassage>& passages);

// Style shares above 0, in style order, in the pie colours of their styles.
std::vector<PieEntry> upstreamStylesPie(const std::vector<UpstreamPassage>& passages);

struct UpstreamBar {
    double x = 0;
    double value = 0;
    Rgb rgb{};
};
struct UpstreamBars {
    std::vector<UpstreamBar> bars;    // a bar without any value is not drawn
    std::vector<std::string> labels;  // x-axis labels by whole x
};
// Mean losses of the whole passage, its entry and its exit at x 0, 1, 2; passages of
// `style` only (-1: every style).
UpstreamBars upstreamOverallLoss(const std::vector<UpstreamPassage>& passages, UpstreamUnit unit, int style);
// Mean loss per style that has passages, packed to x 0, 1, ... in bar colours 0, 1, ...
UpstreamBars upstreamStyleLoss(const std::vector<UpstreamPassage>& passages, UpstreamUnit unit);
// Mean loss per direction at x = the direction, every label kept; passages of `style` only.
UpstreamBars upstreamDirectionLoss(const std::vector<UpstreamPassage>& passages, UpstreamUnit unit,
                                   int style);

}  // namespace gt
