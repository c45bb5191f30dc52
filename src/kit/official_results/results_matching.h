#pragma once
// Bringing official result rows into the runs of a session, and the totals of the finishing
// positions that the screen shows as results of interest. A figure already set on a run (by
// hand, or by an earlier import) is never overwritten; every run of a matching athlete takes
// the row; rows apply in their order.
#include <cstddef>
#include <string>
#include <vector>

#include "kit/official_results/results_data.h"
#include "records/analysis/athletedata031.h"
#include "records/analysis/infodata031.h"

namespace gt::official {

// Rows of a downloaded results document: a run whose first name equals the row's name takes
// the position when its own is 0, and the time and penalty when its official time is 0.
// Returns the number of runs changed.
std::size_t matchDownloadedResults(std::vector<athletedata031>& runs, const std::vector<resultsData>& rows);

// Rows of a results CSV: the same, and a run that takes the official time also takes the
// sprint time from it when the run was timed by hand. Returns the number of runs changed.
std::size_t matchCSVResults(std::vector<athletedata031>& runs, const std::vector<allresultsdata030>& rows);

// Results of interest of a download: time + pen of every row at position 1, 3, 10 or 20, in
// row order, equal totals all kept.
std::vector<double> downloadResultsOfInterest(const std::vector<resultsData>& rows);

// The positions that count after a CSV import, by the phase of the session's first run:
// "H1" 1, 3, 20; "H2" and "SF" 1, 3, 10; any other 1, 3.
std::vector<std::int64_t> csvPositionsOfInterest(const std::string& firstRunPhase);

// Results of interest of a CSV import: time + pen of the rows at those positions, in row
// order, each value once; empty when the session has no runs.
std::vector<double> csvResultsOfInterest(const std::vector<athletedata031>& runs,
                                         const std::vector<allresultsdata030>& rows);

// The number of distinct nationalities (exact text) of the rows.
std::size_t nationCount(const std::vector<allresultsdata030>& rows);

}  // namespace gt::official
