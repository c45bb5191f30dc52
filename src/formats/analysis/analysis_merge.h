#pragma once
// Writing one's own changes into an analysis file that someone else changed meanwhile: another
// window of the program, another screen on the same file, another program. Three versions take
// part: what the screen held when it last read or wrote the file (its base), what the screen
// holds now (mine) and what the file holds now (theirs). A member the screen did not change
// takes the file's value; a member the file did not change takes the screen's; a member both
// changed differently is a conflict, settled by one answer for all. Runs are paired by athlete
// and phase (the n-th run of a name and phase with the n-th), a run renamed on one side by its
// video; a run one side added is kept, a run one side removed goes unless the other side
// changed it. Within a run, tags and time losses merge one by one by their identity
// (markIdentity): each side's additions and removals are kept.
#include <functional>
#include <string>
#include <vector>

#include "records/analysis/splittakerdata031.h"

namespace gt {

// The screen's base: what it showed (as it would write it) and what the file held, at the
// moment of the last read or write. The two differ where the screen writes a member in its own
// way or not at all.
struct AnalysisBase {
    splittakerdata031 screen;
    splittakerdata031 file;
};

// A member both sides changed: the run ("SMITH H1"; empty for the session) and the member in
// the coach's words ("section times", "tags", "event").
struct MergeConflict {
    std::string run;
    std::string member;
    friend bool operator==(const MergeConflict&, const MergeConflict&) = default;
};

enum class ConflictAnswer { keepMine, keepFile, cancel };

struct AnalysisMerge {
    splittakerdata031 record;
    std::vector<MergeConflict> conflicts;  // each once, in file order
    std::size_t runsFromFile = 0;          // runs the file added that the screen did not have
    bool tookFromFile = false;             // the record holds some change of the file's own
};

// `keepMine` settles every conflict for the screen's value, else for the file's. The stamps and
// the derived values (last saved date, perfect run, expected times) are never a conflict; when
// the merged runs' times are those of neither side, the expected times are computed again.
AnalysisMerge mergeAnalysis(const AnalysisBase& base, const splittakerdata031& mine,
                            const splittakerdata031& theirs, bool keepMine = true);

// The kayak-cross block alone: the time trials pair by athlete (the n-th of a name with the
// n-th), so time trials another window added are kept beside the screen's. The course set-up
// (`crossinfo`) is one value: the side that changed it gives it; when both changed it
// differently, both hold their gate rows and the file holds time trials timed on its own, that
// is a conflict of the session's "course set-up". The time trials one side added were timed on
// that side's set-up: when the other's is kept, `retime` carries each onto the kept gates.
using CrossRetime = std::function<ttdata030(const ttdata030& run, const crossinfodata030& timedOn,
                                            const crossinfodata030& kept)>;
struct CrossMerge {
    crossdata030 block;
    std::vector<MergeConflict> conflicts;  // run: the athlete of the time trial
    bool tookFromFile = false;
    std::size_t runsFromFile = 0;  // time trials in the file the screen does not have
};
CrossMerge mergeCross(const crossdata030& base, const crossdata030& mine, const crossdata030& theirs,
                      bool keepMine = true, const CrossRetime& retime = {});

// "SMITH H1" for a run (its first name, then its phase).
std::string runLabel(const athletedata031& run);

// What a mark keeps through its edits, so two windows' marks pair as the same mark only when they
// are: a tag by its video, fixed camera, start and first word (words are added after it); a time
// loss by whom it is against, its videos and its start. A mark whose start is marked again is a
// new one in place of the old.
std::string markIdentity(const customData020& tag);
std::string markIdentity(const timeloss031& loss);

}  // namespace gt
