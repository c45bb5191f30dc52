#pragma once
// The summary rows of the splits table: after each athlete's runs a potential run (the best
// section times put together) and a deviation row (the spread of the section and total
// times), and the hiding of runs without time.
#include <cstdint>
#include <vector>

#include "analyzer/analyzer_state.h"

namespace gt::analyzer {

// The potential run of a group of runs (the athlete's consecutive runs).
analyzerdata potentialRunOf(const std::vector<const analyzerdata*>& group, std::int64_t totalsplits,
                            double sessionDate);
// The deviation row of a group; a section with fewer than two counted times holds noDeviation.
analyzerdata deviationRowOf(const std::vector<const analyzerdata*>& group, std::int64_t totalsplits,
                            double sessionDate);

// The three context-menu commands on the state (the caller reloads the table).
void showhidenopotential(AnalyzerState& st);
void showhideSD(AnalyzerState& st);
void showhidenotimers(AnalyzerState& st);

}  // namespace gt::analyzer
