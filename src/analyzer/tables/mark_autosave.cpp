/*
 * Carries a run's marks from the screen to its file and back through a three-way merge. markSaveOf
 * and otherUnsavedMarkSaves snapshot the marks and at once make the snapshot the run's base. The
 * change from markSaveChange merges that snapshot into the athlete re-read from the file.
 * Afterwards the caller settles the base: adoptWrittenMarks when the file was written,
 * forgetUnwrittenMarks when it was not.
 */
#include "analyzer/tables/mark_autosave.h"

#include "analyzer/sessions/session_open.h"
#include "analyzer/tables/marking.h"
#include "formats/list_merge.h"
#include "records/coding/equality.h"

namespace gt::analyzer {

namespace {

// Holds references only, so the answer, the run label and the conflict list must outlive it. In
// mergeRunMarks all three last for the whole call.
struct Merging {
    const std::optional<ConflictAnswer>& answer;
    const std::string& run;
    std::vector<MergeConflict>& conflicts;

    // The three-way choice for one mark; `member` names it in the question.
    template <class T>
    T pick(const T& base, const T& mine, const T& theirs, const char* member) {
        // With base A, mine A and theirs C this gives C; with mine B and theirs A the next test
        // gives B. Mine B against theirs C passes both tests and becomes a conflict. When both
        // sides made the same change there is nothing to ask.
        if (coding::equalValues(mine, base) || coding::equalValues(mine, theirs)) return theirs;
        if (coding::equalValues(theirs, base)) return mine;
        MergeConflict conflict{run, member};
        if (std::find(conflicts.begin(), conflicts.end(), conflict) == conflicts.end())
            conflicts.push_back(std::move(conflict));
        // With no answer yet this still returns mine, but the conflict is already recorded, and
        // markSaveChange refuses the write because of it.
        return answer == ConflictAnswer::keepFile ? theirs : mine;
    }

    // A list of marks merged mark by mark: what each side added is kept, only a mark both
    // changed differently is a question.
    template <class T>
    std::vector<T> pickEach(const std::vector<T>& base, const std::vector<T>& mine,
                            const std::vector<T>& theirs, const char* member) {
        auto merged = mergeList(base, mine, theirs, answer != ConflictAnswer::keepFile,
                                pairedByIdentity<T>([](const T& mark) { return markIdentity(mark); }));
        // However many marks of this list conflict, the question names the list once for the run.
        if (!merged.conflicts.empty()) {
            MergeConflict conflict{run, member};
            if (std::find(conflicts.begin(), conflicts.end(), conflict) == conflicts.end())
                conflicts.push_back(std::move(conflict));
        }
        return std::move(merged.list);
    }
};

// One comment per section: comments of different sections are different marks.
std::vector<std::string> pickComments(Merging& m, const std::vector<std::string>& base,
                                      const std::vector<std::string>& mine,
                                      const std::vector<std::string>& theirs) {
    // `at` returns a reference, so its fallback for a missing section must outlive the call.
    static const std::string none;
    const auto at = [](const std::vector<std::string>& v, std::size_t s) -> const std::string& {
        return s < v.size() ? v[s] : none;
    };
    // Starting from the file's list keeps its comments for sections beyond both base and mine. The
    // list grows only when a comment is chosen past its end: with two entries in the file and a
    // new comment for section index 4, it is resized to five.
    std::vector<std::string> out = theirs;
    for (std::size_t s = 0; s < std::max(base.size(), mine.size()); ++s) {
        const std::string chosen = m.pick(at(base, s), at(mine, s), at(theirs, s), "section comments");
        if (chosen == at(out, s)) continue;
        if (out.size() <= s) out.resize(s + 1);
        out[s] = chosen;
    }
    return out;
}

// Looks the run up afresh by index, name, phase and file, because the list of runs may have
// changed between queuing a save and its result. Returns null when no run matches, and the callers
// then leave the state alone.
analyzerdata* runOf(AnalyzerState& st, const MarkSave& save) {
    for (auto& run : st.alldata)
        if (run.athleteInt == save.athlete.index && run.name == save.athlete.name &&
            run.phase == save.athlete.phase && pathOf(run.fileURL) == save.file)
            return &run;
    return nullptr;
}

}  // namespace

MarkMerge mergeRunMarks(const runmarks& base, const runmarks& mine, const runmarks& theirs,
                        std::optional<ConflictAnswer> answer, const std::string& run) {
    MarkMerge out;
    Merging m{answer, run, out.conflicts};
    out.written.customData = m.pickEach(base.customData, mine.customData, theirs.customData, "tags");
    out.written.timeloss = m.pickEach(base.timeloss, mine.timeloss, theirs.timeloss, "time losses");
    out.written.comments = pickComments(m, base.comments, mine.comments, theirs.comments);
    const auto same = [](const runmarks& a, const runmarks& b) {
        return coding::equalValues(a.customData, b.customData) &&
               coding::equalValues(a.timeloss, b.timeloss) && coding::equalValues(a.comments, b.comments);
    };
    // True only when the result differs from both sides, for example when the screen added one tag
    // and the file another. If just one side changed, the result equals that side and this stays
    // false.
    out.merged = !same(out.written, mine) && !same(out.written, theirs);
    return out;
}

// The checks come before the store calls, so a run that cannot be saved returns with its working
// lists not yet stored.
std::optional<MarkSave> markSaveOf(AnalyzerState& st) {
    if (!hasSelectedRun(st)) return std::nullopt;
    analyzerdata& run = st.alldata[std::size_t(st.selectedAthlete)];
    if (run.athleteInt < 0) return std::nullopt;
    std::filesystem::path file = pathOf(run.fileURL);
    if (file.empty()) return std::nullopt;
    // storeTags keeps the run's marks as read, if not kept already, before it overwrites them. The
    // base taken below therefore still shows the state before the edit.
    storeTags(st);
    storeTimeLosses(st);
    MarkSave save;
    save.file = std::move(file);
    save.athlete = AthleteKey{run.athleteInt, run.name, run.phase};
    save.mine = marksOf(run);
    // The old base must be read before savedMarks is replaced. From then on the run counts as
    // saved although the write is still to come, which is why a failed write has to go through
    // forgetUnwrittenMarks.
    save.base = run.savedMarks.value_or(save.mine);
    run.savedMarks = save.mine;
    return save;
}

namespace {

bool sameMarks(const runmarks& a, const runmarks& b) {
    return coding::equalValues(a.customData, b.customData) && coding::equalValues(a.timeloss, b.timeloss) &&
           coding::equalValues(a.comments, b.comments);
}

bool savable(const analyzerdata& run) {
    return run.athleteInt >= 0 && !pathOf(run.fileURL).empty();
}

}  // namespace

std::vector<MarkSave> otherUnsavedMarkSaves(AnalyzerState& st) {
    std::vector<MarkSave> out;
    for (std::size_t k = 0; k < st.alldata.size(); ++k) {
        analyzerdata& run = st.alldata[k];
        // The selected run belongs to markSaveOf, which first stores its working lists; taking it
        // here as well would queue it twice.
        if (int(k) == st.selectedAthlete && hasSelectedRun(st)) continue;
        if (!savable(run) || !run.savedMarks || sameMarks(marksOf(run), *run.savedMarks)) continue;
        MarkSave save;
        save.file = pathOf(run.fileURL);
        save.athlete = AthleteKey{run.athleteInt, run.name, run.phase};
        save.mine = marksOf(run);
        save.base = *run.savedMarks;
        run.savedMarks = save.mine;
        out.push_back(std::move(save));
    }
    return out;
}

bool marksAllSaved(const AnalyzerState& st) {
    if (st.isEditingText) return false;
    // Every change of a working list is stored into its run at once, and a run's marks as read
    // are kept from its first change on: a run without them was never changed.
    for (const analyzerdata& run : st.alldata)
        if (savable(run) && run.savedMarks && !sameMarks(marksOf(run), *run.savedMarks)) return false;
    return true;
}

AnalysisFileWriter::Change markSaveChange(MarkSave save, std::shared_ptr<MarkMerge> found) {
    // The change owns its copy of the save and shares `found` with the caller. Returning a text
    // refuses the write and gives the reason; returning nullopt accepts it. `found` is filled
    // before the refusal, so the caller can still see which marks conflicted.
    return [save = std::move(save), found = std::move(found)](
               splittakerdata031&, athletedata031* a) -> std::optional<std::string> {
        if (!a) return "No run was given.";
        const runmarks theirs{a->customData, a->timeslosses, a->sectioninfo.comments};
        *found = mergeRunMarks(save.base, save.mine, theirs, save.answer, runLabel(*a));
        if (!found->conflicts.empty() && !save.answer) return "Another window changed the same marks.";
        a->customData = found->written.customData;
        a->timeslosses = found->written.timeloss;
        a->sectioninfo.comments = found->written.comments;
        return std::nullopt;
    };
}

bool adoptWrittenMarks(AnalyzerState& st, const MarkSave& save, const runmarks& written) {
    analyzerdata* run = runOf(st, save);
    if (!run) return false;
    // Marks the coach changed again since the save are left to the next save.
    runmarks base = run->savedMarks.value_or(save.mine);
    bool changed = false;
    // Each of the three lists is settled by itself. If tags were edited after the save was sent
    // but comments were not, the tags and their base stay as they are, while the comments and
    // their base take the written value. `changed` is set only when the screen's value really
    // differs from the written one.
    const auto adopt = [&](auto& shown, const auto& sent, const auto& value, auto& baseValue) {
        if (!coding::equalValues(shown, sent)) return;
        baseValue = value;
        if (coding::equalValues(shown, value)) return;
        shown = value;
        changed = true;
    };
    adopt(run->customData, save.mine.customData, written.customData, base.customData);
    adopt(run->timeloss, save.mine.timeloss, written.timeloss, base.timeloss);
    adopt(run->sectioninfo.comments, save.mine.comments, written.comments, base.comments);
    run->savedMarks = std::move(base);
    if (!changed) return false;
    // Keeps the athletes of the loaded file, matched by first name and phase, in step with the
    // run.
    if (st.currentGKXdata)
        for (auto& a : st.currentGKXdata->athletes)
            if (!a.names.empty() && a.names.front() == run->name && a.phase == run->phase) {
                a.customData = run->customData;
                a.sectioninfo.comments = run->sectioninfo.comments;
            }
    // Another run's marks may have changed above, but the working lists belong to the selected
    // run, so there is nothing to reload for it.
    if (!hasSelectedRun(st) || &st.alldata[std::size_t(st.selectedAthlete)] != run) return false;
    st.curCustomData = run->customData;
    st.curtimelosses = run->timeloss;
    // The merged list can be shorter than the one on screen, so a selection now past its end is
    // dropped.
    if (st.selectedTag >= 0 && std::size_t(st.selectedTag) >= st.curCustomData.size()) st.selectedTag = -1;
    if (st.selectedTimeLoss >= 0 && std::size_t(st.selectedTimeLoss) >= st.curtimelosses.size())
        st.selectedTimeLoss = -1;
    return true;
}

// Undoes, list by list, the early move of the base made when the save was taken. If a save went
// from A to B and failed, a base still at B returns to A, so the marks count as unsaved again. If
// a later save has moved the base to C, it stays at C.
void forgetUnwrittenMarks(AnalyzerState& st, const MarkSave& save) {
    analyzerdata* run = runOf(st, save);
    if (!run || !run->savedMarks) return;
    runmarks& base = *run->savedMarks;
    // Only where no later save has taken the base on since.
    if (coding::equalValues(base.customData, save.mine.customData)) base.customData = save.base.customData;
    if (coding::equalValues(base.timeloss, save.mine.timeloss)) base.timeloss = save.base.timeloss;
    if (coding::equalValues(base.comments, save.mine.comments)) base.comments = save.base.comments;
}

}  // namespace gt::analyzer
