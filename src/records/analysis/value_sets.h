#pragma once
// The fixed label lists behind the integer codes and the text values of the analysis file.
// A code is an index into its list; files from other writers may hold any integer, so lookups
// answer "" for a code outside the list.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace gt {

using LabelList = std::span<const std::string_view>;

inline constexpr std::array<std::string_view, 3> handValues{"L", "R", "ND"};
inline constexpr std::array<std::string_view, 4> racePhases{"H1", "H2", "SF", "FL"};
inline constexpr std::array<std::string_view, 10> trainingPhases{"1", "2", "3", "4", "5",
                                                                 "6", "7", "8", "9", "10"};
inline constexpr std::array<std::string_view, 6> categoryCodes{"MK1", "WK1", "MC1", "WC1", "MX1", "WX1"};

inline constexpr std::array<std::string_view, 4> sessionValues{"Race", "Training", "Test", "Mixed session"};
inline constexpr std::array<std::string_view, 11> raceEvents{
    "WCH", "WC1", "WC2", "WC3", "WC4", "WC5", "ICF", "EUROS", "ECACup", "Selection Race", "National Cup"};
inline constexpr std::array<std::string_view, 4> trainingEvents{"Full runs", "By sections", "Loops",
                                                                "Technique"};
inline constexpr std::array<std::string_view, 3> techniqueTypes{"", "Mixed", "Tags"};
inline constexpr std::string_view whiteWater = "WW";

// Penalty details (pendata030).
enum GateKind : std::int64_t { downstreamGate = 1, upstreamGate = 2 };
enum PenKind : std::int64_t { noPenalty = 0, touchPenalty = 1, fiftyPenalty = 2 };
inline constexpr std::array<std::string_view, 3> penaltyValues{"-", "+2", "+50"};
inline constexpr std::array<std::string_view, 3> polekindLabels{"Undetermined", "Inner", "Outer"};
inline constexpr std::array<std::string_view, 8> touchPenwayLabels{
    "Undetermined", "Front boat", "Middle boat", "Paddle", "Head", "Body", "Arm", "Tail"};
inline constexpr std::array<std::string_view, 5> fiftyPenwayLabels{"Undetermined", "Give up", "No head",
                                                                   "No boat", "Wrong way"};
inline constexpr std::array<std::string_view, 4> downstreamMomentLabels{"Undetermined", "Approaching",
                                                                        "Crossing", "Leaving"};
inline constexpr std::array<std::string_view, 4> upstreamMomentLabels{"Undetermined", "Entry", "Rotation",
                                                                      "Exit"};
inline constexpr std::array<std::string_view, 5> downstreamDirectionLabels{"Undetermined", "Right", "Left",
                                                                           "Spin right", "Spin left"};
inline constexpr std::array<std::string_view, 3> upstreamDirectionLabels{"Undetermined", "Right", "Left"};
// Also the stroke of an upstream passage (upstreamdata025.style).
inline constexpr std::array<std::string_view, 6> strokeStyleLabels{"Undetermined", "Draw", "Sweep",
                                                                   "Backstroke",   "Punt", "Crossbow"};
inline constexpr std::array<std::string_view, 3> eyeLabels{"Undetermined", "Right", "Left"};

// Time losses (timeloss031). Note the paddling list orders Crossbow before Punt.
inline constexpr std::array<std::string_view, 3> gateCombinationLabels{"Upstream", "Downstreams", "No gates"};
inline constexpr std::array<std::string_view, 4> upstreamGateDetails{"Right", "Left", "S right", "S left"};
inline constexpr std::array<std::string_view, 2> downstreamGateDetails{"Forward", "Spin"};
inline constexpr std::array<std::string_view, 1> noGateDetails{"-"};
inline constexpr std::array<std::string_view, 6> timelossStyleLabels{"Paddling",   "Draw",     "Sweep",
                                                                     "Backstroke", "Crossbow", "Punt"};
inline constexpr std::array<std::string_view, 4> waterFeatureLabels{"Eddy", "Current", "Stopper", "Wave"};
inline constexpr std::string_view selfVersus = "self";

// The label of a code, "" when the code is outside the list.
constexpr std::string_view labelOf(LabelList labels, std::int64_t code) {
    return code >= 0 && static_cast<std::size_t>(code) < labels.size()
               ? labels[static_cast<std::size_t>(code)]
               : std::string_view{};
}

// The list that a detail code of a penalty position belongs to; empty for an unknown kind.
constexpr LabelList penwayLabels(std::int64_t penkind) {
    if (penkind == touchPenalty) return touchPenwayLabels;
    if (penkind == fiftyPenalty) return fiftyPenwayLabels;
    return {};
}
constexpr LabelList momentLabels(std::int64_t gatekind) {
    if (gatekind == downstreamGate) return downstreamMomentLabels;
    if (gatekind == upstreamGate) return upstreamMomentLabels;
    return {};
}
constexpr LabelList directionLabels(std::int64_t gatekind) {
    if (gatekind == downstreamGate) return downstreamDirectionLabels;
    if (gatekind == upstreamGate) return upstreamDirectionLabels;
    return {};
}
constexpr LabelList gateDetailsLabels(std::int64_t gateCombination) {
    switch (gateCombination) {
        case 0:
            return upstreamGateDetails;
        case 1:
            return downstreamGateDetails;
        case 2:
            return noGateDetails;
        default:
            return {};
    }
}

// Penalty seconds of a kind: 2 for a touch, 50 for a fifty, 0 otherwise.
constexpr std::int64_t penaltySeconds(std::int64_t penkind) {
    return penkind == touchPenalty ? 2 : penkind == fiftyPenalty ? 50 : 0;
}

}  // namespace gt
