#pragma once
// What one save of a run's marks writes, and where: the run's own file at its own athlete
// index (the writer checks that the athlete there still has the run's name and phase), its
// tags and time losses replaced whole and, after a section comment was edited, that comment.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analyzer/analysis_file_writer.h"
#include "analyzer/analyzer_state.h"

namespace gt::analyzer {

struct MarkSave {
    std::filesystem::path file;
    AthleteKey athlete;
    std::vector<customData020> tags;
    std::vector<timeloss031> losses;
    std::optional<std::size_t> commentSlot;
    std::string comment;
};

// The save of the selected run's working lists; none when the run stands for no athlete of a
// file (summary rows, tagged sessions, videos) or nothing is selected.
std::optional<MarkSave> markSaveOf(const AnalyzerState& st,
                                   std::optional<std::size_t> commentSlot = std::nullopt);

// The change the writer applies to the re-read file.
AnalysisFileWriter::Change markSaveChange(MarkSave save);

}  // namespace gt::analyzer
