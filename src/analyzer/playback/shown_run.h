#pragma once
// Small reads of the screen's state that the players, the input and the views share.
#include <QString>

#include "analyzer/analyzer_state.h"
#include "platform/media/media_time.h"

namespace gt::analyzer {

inline bool validRun(const AnalyzerState& st, int row) {
    return row >= 0 && std::size_t(row) < st.alldata.size();
}

// The open file's session kind ("Race", "Training", ...), empty without a file.
inline QString sessionKind(const AnalyzerState& st) {
    return st.currentGKXdata ? QString::fromStdString(st.currentGKXdata->info.session) : QString();
}

inline media::MediaTime mediaTimeOf(const CMTime& t) {
    return media::fromRecordTime({t.value, t.timescale, t.flags, t.epoch});
}

}  // namespace gt::analyzer
