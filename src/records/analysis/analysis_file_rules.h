#pragma once
// How the split taker lays out and names the analysis file it writes.
#include <string>
#include <string_view>
#include <vector>

#include "records/analysis/athletedata031.h"

namespace gt {

inline constexpr std::string_view analysisFileExtension = "gkx";

// Runs with a position first, ascending by position, then the runs with position 0; runs of
// equal position keep their order.
void orderRunsForWriting(std::vector<athletedata031>& runs);

// "splits_" + category + "_" + the first run's phase + ".gkx". Category and phase are typed
// text, so the name is sanitised: it never leaves the folder it is saved in.
std::string analysisFileName(std::string_view category, std::string_view firstRunPhase);

}  // namespace gt
