#pragma once
// What one save of a run's marks writes, and where: the run's own file at its own athlete
// index (the writer checks that the athlete there still has the run's name and phase). Only
// the marks the screen changed since it last read or wrote them are written; the others keep
// the file's, which another window may have changed meanwhile. A mark both changed is the
// coach's question; nothing is written until it is answered.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analyzer/analysis_file_writer.h"
#include "analyzer/analyzer_state.h"
#include "formats/analysis/analysis_merge.h"

namespace gt::analyzer {

struct MarkSave {
    std::filesystem::path file;
    AthleteKey athlete;
    runmarks base;  // as the screen last read or wrote them
    runmarks mine;
    std::optional<ConflictAnswer> answer;  // for the marks both changed, once asked
};

// The run's marks merged with the file's: the screen's where it changed them, the file's
// where only the file changed them; where both did, the answer's side (none: a conflict).
struct MarkMerge {
    runmarks written;
    std::vector<MergeConflict> conflicts;
    bool merged = false;  // the marks written are neither the screen's alone nor the file's
};
MarkMerge mergeRunMarks(const runmarks& base, const runmarks& mine, const runmarks& theirs,
                        std::optional<ConflictAnswer> answer, const std::string& run);

// The save of the selected run's marks (its working lists are stored into it first); none
// when the run stands for no athlete of a file (summary rows, tagged sessions, videos) or
// nothing is selected. What it writes becomes the run's base, so a save queued after it
// writes only what changed after it.
std::optional<MarkSave> markSaveOf(AnalyzerState& st);

// The saves of every other run whose marks changed since they were last read or written (a tag
// word added to a run before another was chosen), so each autosave writes them all.
std::vector<MarkSave> otherUnsavedMarkSaves(AnalyzerState& st);

// True when every run's marks in the window are as last read from or written to its file, and no
// comment is being typed.
bool marksAllSaved(const AnalyzerState& st);

// The change the writer applies to the re-read file; `found` gets what it merged. A conflict
// without an answer refuses the change, writing nothing.
AnalysisFileWriter::Change markSaveChange(MarkSave save, std::shared_ptr<MarkMerge> found);

// After the save: a run still holding the marks it sent holds the ones written (the other
// window's too) and has them as its base. True when the selected run's marks changed.
bool adoptWrittenMarks(AnalyzerState& st, const MarkSave& save, const runmarks& written);
// After a save that wrote nothing: the run's base is again the one before it, so its next save
// still writes (or asks about) these changes.
void forgetUnwrittenMarks(AnalyzerState& st, const MarkSave& save);

}  // namespace gt::analyzer
