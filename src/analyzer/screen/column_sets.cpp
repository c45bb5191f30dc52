/*
 * Builds the column lists of the run tables and the fixed-camera table. addColumnSet writes a
 * fixed set into the shared analyzer state and may shuffle the runs there, while the other column
 * functions only return values.
 */
#include "analyzer/screen/column_sets.h"

#include <algorithm>
#include <random>
#include <utility>

namespace gt::analyzer {

namespace {

struct SetEntry {
    const char* title;
    double width;
};

std::pair<QString, std::vector<SetEntry>> setEntries(ColumnSet set) {
    switch (set) {
        case ColumnSet::folder:
            return {
                QStringLiteral("idFolder"),
                {{"Name", 180}, {"Event", 50}, {"Location", 120}, {"Phase", 40}, {"Pos", 40}, {"Time", 45}}};
        case ColumnSet::mixedSession:
            return {QStringLiteral("idMultiMixed"),
                    {{"Name", 180}, {"Event", 50}, {"Location", 120}, {"Phase", 40}, {"Time", 45}}};
        case ColumnSet::tagMode:
            return {QStringLiteral("idMulti"),
                    {{"Name", 180}, {"Event", 60}, {"Location", 120}, {"Phase", 60}, {"Tags", 180}}};
    }
    return {};
}

// Counts 0 for an index outside the list, so fixCameraCount works even when no run is selected.
std::size_t camerasOf(const AnalyzerState& s, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= s.alldata.size()) return 0;
    return s.alldata[static_cast<std::size_t>(index)].fixcameras.size();
}

}  // namespace

std::vector<ColumnSpec> columnSet(ColumnSet set) {
    auto [prefix, entries] = setEntries(set);
    std::vector<ColumnSpec> columns;
    for (const auto& e : entries) {
        const QString title = QString::fromLatin1(e.title);
        // The identifier joins prefix and title, giving "idFolderEvent" for the folder set's
        // second column. addsVideosWithoutAsking looks for exactly that identifier in second
        // place, so renaming or reordering these entries changes how dropped videos are handled.
        columns.push_back({prefix + title, title, e.width});
    }
    return columns;
}

double columnSetWidth(ColumnSet set) {
    double total = 0;
    for (const auto& c : columnSet(set)) total += c.width;
    return total;
}

void shuffleRuns(std::vector<analyzerdata>& runs, std::optional<std::uint64_t> seed) {
    // A given seed makes the order repeatable with the same standard library; std::shuffle may
    // order differently in another one.
    std::mt19937_64 engine(seed ? *seed : std::random_device{}());
    std::shuffle(runs.begin(), runs.end(), engine);
}

void addColumnSet(AnalyzerState& state, ColumnSet set, std::optional<std::uint64_t> seed) {
    // Only the widths are replaced. The two column lists grow, so calling this twice without
    // clearing them elsewhere leaves the columns in twice.
    state.tableWidths.clear();
    for (const auto& c : columnSet(set)) {
        state.tableWidths.push_back(c.width);
        state.splitsColumns.push_back(c);
        state.comparisonColumns.push_back(c);
    }
    // The folder set, for example, makes the table 475 wide, whatever columns were there before.
    state.splitsTableWidth = columnSetWidth(set);
    if (state.wantsRandom) shuffleRuns(state.alldata, seed);
}

std::vector<ColumnSpec> fixCameraColumns(bool comparing, std::size_t cameras) {
    std::vector<ColumnSpec> columns;
    if (comparing) columns.push_back({QStringLiteral("idName"), QStringLiteral("Name"), 120});
    if (cameras == 0) {
        columns.push_back({QStringLiteral("idC1"), QStringLiteral("No fix camera"), 100});
        return columns;
    }
    for (std::size_t k = 1; k <= cameras; ++k)
        columns.push_back({QStringLiteral("idC%1").arg(k), QStringLiteral("Cam %1").arg(k), 60});
    return columns;
}

std::size_t fixCameraCount(const AnalyzerState& s) {
    // The larger count gives each camera of either run a column: runs with 2 and 3 cameras get
    // three.
    if (s.iscomparing) return std::max(camerasOf(s, s.compIndex1), camerasOf(s, s.compIndex2));
    return camerasOf(s, s.selectedAthlete);
}

}  // namespace gt::analyzer
