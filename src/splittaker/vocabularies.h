/*
 * Gathers the word lists under local names. Many are references to lists in value_sets.h, so a
 * change there shows here too; the modes, details, hands and session kinds are arrays of their
 * own.
 */
#pragma once
// The split taker's word lists. The penalty-detail lists are stored as positions in the
// analysis file, so they are the shared lists of the analysis records, not copies.
#include <array>
#include <string_view>

#include "records/analysis/value_sets.h"

namespace gt::splittaker {

inline constexpr auto& events = raceEvents;
inline constexpr auto& eventsTrainings = trainingEvents;
inline constexpr std::array<std::string_view, 5> modeStrings{"Splits", "Micro Splits", "Upstreams", "Strokes",
                                                             "Custom tags"};
inline constexpr std::array<std::string_view, 6> detailsStrings{"Results",  "Penalty details", "Strategy",
                                                                "Comments", "Fix cameras",     "Team radio"};
// Where positions in these lists are stored, moving a word or inserting one ahead of others would
// change what saved files mean.
inline constexpr auto& penpoles = polekindLabels;
inline constexpr auto& penkind = penaltyValues;
inline constexpr auto& touchways = touchPenwayLabels;
inline constexpr auto& fiftyways = fiftyPenwayLabels;
inline constexpr auto& pendirections = upstreamDirectionLabels;
inline constexpr auto& pendirectionsForward = downstreamDirectionLabels;
inline constexpr auto& penstyles = strokeStyleLabels;
inline constexpr auto& peneye = eyeLabels;
inline constexpr auto& penmoments = upstreamMomentLabels;
inline constexpr auto& penmomentsForward = downstreamMomentLabels;
inline constexpr std::array<std::string_view, 3> hands{"ND", "L", "R"};
inline constexpr std::array<std::string_view, 2> sessionKinds{"Race", "Training"};

// Picked from modeStrings by position, so the array's order matters: a word inserted before
// "Upstreams" would become the value of modeUpstreams and shift the names after it.
inline constexpr std::string_view modeSplits = modeStrings[0];
inline constexpr std::string_view modeMicroSplits = modeStrings[1];
inline constexpr std::string_view modeUpstreams = modeStrings[2];
inline constexpr std::string_view modeStrokes = modeStrings[3];
inline constexpr std::string_view modeCustomTags = modeStrings[4];

}  // namespace gt::splittaker
