#pragma once
// The fixed column sets of the run tables (folder, mixed session, tag mode) and the columns of
// the fixed-camera table.
#include <cstdint>
#include <optional>
#include <vector>

#include "analyzer/analyzer_state.h"

namespace gt::analyzer {

enum class ColumnSet { folder, mixedSession, tagMode };

// The set's columns in table order; identifiers are the set's prefix and the title.
std::vector<ColumnSpec> columnSet(ColumnSet set);
double columnSetWidth(ColumnSet set);

// Appends the set to the splits and comparison columns (the columns already there stay in
// front), makes `tableWidths` the set's widths and the splits table as wide as the set, and
// shuffles the runs when the session wants a random order. The shuffle takes `seed` when given
// (tests), the system's random source otherwise.
void addColumnSet(AnalyzerState& state, ColumnSet set, std::optional<std::uint64_t> seed = std::nullopt);

// A uniformly random order of the whole list (Fisher-Yates).
void shuffleRuns(std::vector<analyzerdata>& runs, std::optional<std::uint64_t> seed = std::nullopt);

// The fixed-camera table for `cameras` videos: "Name" first while comparing, then "Cam 1" ...
// "Cam n", or the single "No fix camera" column when there are none.
std::vector<ColumnSpec> fixCameraColumns(bool comparing, std::size_t cameras);
// The number of fixed-camera videos of the run on show, or the larger of the two compared runs';
// 0 for an index that names no run.
std::size_t fixCameraCount(const AnalyzerState& state);

}  // namespace gt::analyzer
