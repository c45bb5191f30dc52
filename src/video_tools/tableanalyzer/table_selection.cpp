/*
 * Changes the selected run and section and the compared pair inside TableAnalyzerState, without
 * touching the screen. Functions that return false have left the state as it was, so the caller
 * can skip its redraw. Whenever a function here changes the compared indexes, it calls
 * rebuildComparison so that the copied lists follow them.
 */
#include "video_tools/tableanalyzer/table_selection.h"

#include <algorithm>

#include "video_tools/tableanalyzer/split_columns.h"

namespace gt::video_tools {

int sectionCount(const TableAnalyzerState& st) {
    // Once columns exist their count decides, because totalsplits follows the file loaded last
    // while the layout stays that of the first.
    return st.hasimported ? st.layout.sections : st.totalsplits;
}

bool clickCell(TableAnalyzerState& st, int row, const QString& columnId) {
    if (!st.validRun(row)) return false;
    const ColumnKey key = columnKeyOf(columnId);
    st.selectedAthlete = row;
    st.selectedSection = key.kind == ColumnKey::split ? key.section : 1;
    return true;
}

bool clearRunSelection(TableAnalyzerState& st) {
    if (st.alldata.empty()) return false;
    // The section and the compared indexes stay, so a comparison under way goes on without a
    // selected run.
    st.selectedAthlete = -1;
    return true;
}

bool moveSelectedRun(TableAnalyzerState& st, int step) {
    if (st.alldata.empty()) return false;
    // With nothing selected the index is -1, so a step of -1 gives -2 and a step of +1 gives 0;
    // both end at row 0.
    st.selectedAthlete = std::clamp(st.selectedAthlete + step, 0, int(st.alldata.size()) - 1);
    if (st.iscomparing) {
        st.compIndex2 = st.selectedAthlete;
        rebuildComparison(st);
    }
    return true;
}

bool moveSelectedSection(TableAnalyzerState& st, int step) {
    if (st.alldata.empty() || st.selectedAthlete < 0) return false;
    // The outer max keeps the section at 1 even when the count is 0, a case in which std::clamp
    // would have its bounds reversed.
    st.selectedSection = std::max(1, std::min(st.selectedSection + step, sectionCount(st)));
    return true;
}

bool toggleComparison(TableAnalyzerState& st) {
    if (st.selectedAthlete < 0) return false;
    if (!st.iscomparing) {
        st.iscomparing = true;
        st.compIndex1 = st.selectedAthlete;
        // The second place stays empty until moveSelectedRun fills it, so a new comparison lists
        // one run.
        st.compIndex2 = -1;
    } else {
        st.iscomparing = false;
        st.compIndex1 = st.compIndex2 = -1;
    }
    rebuildComparison(st);
    return true;
}

void rebuildComparison(TableAnalyzerState& st) {
    ComparisonLists c;
    std::vector<const analyzerdata*> runs;
    // Outside a comparison no run is gathered, and the empty lists assigned at the end clear the
    // previous comparison.
    if (st.iscomparing) {
        for (int index : {st.compIndex1, st.compIndex2})
            if (st.validRun(index)) runs.push_back(&st.alldata[std::size_t(index)]);
    }
    std::size_t entries = 0;
    for (const analyzerdata* r : runs) entries = std::max(entries, r->sectioninfo.times.size());
    // The longest run sets the number of rows. With 8 and 6 times there are 8 rows, and the last
    // two hold no value for the second run.
    c.compsplits.assign(entries, {});
    for (const analyzerdata* r : runs) {
        const sectionmaindata& s = r->sectioninfo;
        c.compnames.push_back(r->name);
        c.chand.push_back(r->hand);
        c.crun.push_back(r->phase);
        c.compEvents.push_back(r->event);
        c.compLocation.push_back(r->location);
        c.compSprint.push_back(s.sprinttime);
        c.compRealTime.push_back(s.realtime);
        c.compTotal.push_back(s.totaltime);
        for (std::size_t k = 0; k < entries; ++k)
            c.compsplits[k].push_back(k < s.times.size() ? std::optional<double>(s.times[k]) : std::nullopt);
    }
    st.comparison = std::move(c);
}

int markedSection(const TableAnalyzerState& st) {
    return st.selectedAthlete >= 0 ? st.selectedSection : -1;
}

}  // namespace gt::video_tools
