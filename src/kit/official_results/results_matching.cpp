/*
 * Fills official figures into runs by athlete name and derives the totals and counts shown beside
 * them. Both matching functions go through one helper, which finds the runs of a row's athlete and
 * leaves the choice of fields to a callback. In those callbacks a stored 0 means "not set yet",
 * which is what keeps earlier figures in place. The remaining functions only read the rows and the
 * first run's phase.
 */
#include "kit/official_results/results_matching.h"

#include <algorithm>
#include <set>

#include "records/analysis/derived_values.h"

namespace gt::official {

namespace {

// Calls take(run) for every run whose athlete is the row's; counts the runs that changed.
template <class Take>
std::size_t forRunsOf(std::vector<athletedata031>& runs, const std::string& name, std::vector<bool>& changed,
                      Take take) {
    // `changed` belongs to the caller and spans all its rows, so a run filled by two rows counts
    // once. If one row sets a run's time and a later one its position, the first call returns 1
    // and the second 0.
    std::size_t n = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        auto& run = runs[i];
        // The empty check must come first, since names[0] does not exist for a run without names.
        // The comparison is exact, including case and blanks.
        if (run.names.empty() || run.names[0] != name) continue;
        // take(run) stands first so that it runs even for a run already counted; the other way
        // round, a later row could no longer fill a figure still at 0.
        if (take(run) && !changed[i]) {
            changed[i] = true;
            ++n;
        }
    }
    return n;
}

}  // namespace

std::size_t matchDownloadedResults(std::vector<athletedata031>& runs, const std::vector<resultsData>& rows) {
    std::vector<bool> changed(runs.size(), false);
    std::size_t n = 0;
    for (const auto& row : rows) {
        n += forRunsOf(runs, row.name, changed, [&](athletedata031& run) {
            bool any = false;
            if (run.pos == 0 && row.pos != 0) {
                run.pos = row.pos;
                any = true;
            }
            // The time alone decides: the penalty comes in with it, so a run with a time already
            // set keeps its own penalty even when that is 0.
            if (run.sectioninfo.realtime == 0) {
                run.sectioninfo.realtime = row.time;
                run.sectioninfo.realpen = row.pen;
                any = true;
            }
            return any;
        });
    }
    return n;
}

std::size_t matchCSVResults(std::vector<athletedata031>& runs, const std::vector<allresultsdata030>& rows) {
    std::vector<bool> changed(runs.size(), false);
    std::size_t n = 0;
    for (const auto& row : rows) {
        n += forRunsOf(runs, row.name, changed, [&](athletedata031& run) {
            bool any = false;
            if (run.pos == 0 && row.pos != 0) {
                run.pos = row.pos;
                any = true;
            }
            if (run.sectioninfo.realtime == 0) {
                applyOfficialResult(run.sectioninfo, row);
                any = true;
            }
            return any;
        });
    }
    return n;
}

std::vector<double> downloadResultsOfInterest(const std::vector<resultsData>& rows) {
    std::vector<double> totals;
    for (const auto& row : rows)
        if (row.pos == 1 || row.pos == 3 || row.pos == 10 || row.pos == 20)
            totals.push_back(row.time + static_cast<double>(row.pen));
    return totals;
}

std::vector<std::int64_t> csvPositionsOfInterest(const std::string& firstRunPhase) {
    if (firstRunPhase == "H1") return {1, 3, 20};
    if (firstRunPhase == "H2" || firstRunPhase == "SF") return {1, 3, 10};
    return {1, 3};
}

std::vector<double> csvResultsOfInterest(const std::vector<athletedata031>& runs,
                                         const std::vector<allresultsdata030>& rows) {
    // The phase comes from the first run alone. Totals are compared as exact doubles: 90.5 with 2
    // penalty seconds and 92.5 with none both give 92.5, which is listed once.
    std::vector<double> totals;
    if (runs.empty()) return totals;
    const auto positions = csvPositionsOfInterest(runs.front().phase);
    for (const auto& row : rows) {
        if (std::find(positions.begin(), positions.end(), row.pos) == positions.end()) continue;
        const double total = row.time + static_cast<double>(row.pen);
        if (std::find(totals.begin(), totals.end(), total) == totals.end()) totals.push_back(total);
    }
    return totals;
}

std::size_t nationCount(const std::vector<allresultsdata030>& rows) {
    std::set<std::string> nations;
    for (const auto& row : rows) nations.insert(row.nationality);
    return nations.size();
}

}  // namespace gt::official
