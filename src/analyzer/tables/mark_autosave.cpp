#include "analyzer/tables/mark_autosave.h"

#include "analyzer/sessions/session_open.h"
#include "analyzer/tables/marking.h"

namespace gt::analyzer {

std::optional<MarkSave> markSaveOf(const AnalyzerState& st, std::optional<std::size_t> commentSlot) {
    if (!hasSelectedRun(st)) return std::nullopt;
    const analyzerdata& run = st.alldata[std::size_t(st.selectedAthlete)];
    if (run.athleteInt < 0) return std::nullopt;
    std::filesystem::path file = pathOf(run.fileURL);
    if (file.empty()) return std::nullopt;
    MarkSave save;
    save.file = std::move(file);
    save.athlete = AthleteKey{run.athleteInt, run.name, run.phase};
    save.tags = st.curCustomData;
    save.losses = st.curtimelosses;
    if (commentSlot) {
        save.commentSlot = commentSlot;
        const auto& comments = run.sectioninfo.comments;
        save.comment = *commentSlot < comments.size() ? comments[*commentSlot] : std::string();
    }
    return save;
}

AnalysisFileWriter::Change markSaveChange(MarkSave save) {
    return [save = std::move(save)](splittakerdata031&, athletedata031* a) -> std::optional<std::string> {
        if (!a) return "No run was given.";
        a->customData = save.tags;
        a->timeslosses = save.losses;
        if (save.commentSlot) {
            auto& comments = a->sectioninfo.comments;
            if (comments.size() <= *save.commentSlot) comments.resize(*save.commentSlot + 1);
            comments[*save.commentSlot] = save.comment;
        }
        return std::nullopt;
    };
}

}  // namespace gt::analyzer
