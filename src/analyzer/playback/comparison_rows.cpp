/*
 * Fills the comparison table by copying a run's times into a row and subtracting two such rows
 * field by field.
 */
#include "analyzer/playback/comparison_rows.h"

#include <algorithm>

namespace gt::analyzer {

compStruct comparisonRowOf(const analyzerdata& run) {
    const sectionmaindata& s = run.sectioninfo;
    // The values are matched to compStruct's fields by position, so a change in their order there
    // must be followed here and in differenceRow.
    compStruct row{run.name, run.phase, s.times, s.totaltime, s.realtime, s.xTime, s.sprinttime, {}};
    for (const upstreamdata025& u : run.upstreams) row.ups.push_back({u.time, u.timeEntrace, u.timeExit});
    return row;
}

compStruct differenceRow(const compStruct& main, const compStruct& compared) {
    compStruct d{"Difference",
                 "",
                 {},
                 main.totaltime - compared.totaltime,
                 main.realtime - compared.realtime,
                 main.xTime - compared.xTime,
                 main.sprint - compared.sprint,
                 {}};
    // With 5 sections against 3, the difference holds 3 splits.
    const std::size_t n = std::min(main.splits.size(), compared.splits.size());
    for (std::size_t i = 0; i < n; ++i) d.splits.push_back(main.splits[i] - compared.splits[i]);
    // Gates are paired by position, which means something only when both runs have the same
    // number.
    if (!main.ups.empty() && main.ups.size() == compared.ups.size()) {
        for (std::size_t k = 0; k < main.ups.size(); ++k) {
            const upCompare& a = main.ups[k];
            const upCompare& b = compared.ups[k];
            d.ups.push_back({a.time - b.time, a.timeEntrace - b.timeEntrace, a.timeExit - b.timeExit});
        }
    }
    return d;
}

void replaceComparedRun(std::vector<compStruct>& rows, const analyzerdata& compared) {
    const compStruct row = comparisonRowOf(compared);
    // For an empty list the run is compared with itself, so its finite times give differences of
    // zero.
    if (rows.empty()) rows.push_back(row);
    rows.resize(1);
    rows.push_back(row);
    rows.push_back(differenceRow(rows[0], row));
}

}  // namespace gt::analyzer
