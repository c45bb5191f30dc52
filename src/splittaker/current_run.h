#pragma once
// The run being timed: its marks, penalties and comments, storing it as a run of the session,
// writing it back over a stored run, and opening a stored run again for correction.
#include <QString>
#include <string>

#include "core/expected.h"
#include "splittaker/split_state.h"

namespace gt::splittaker {

// The penalty labels read as whole seconds (an empty or unreadable label is 0), their sum,
// and the fifties and touches that sum holds.
SectionPenalties sectionPenalties(const std::array<std::string, 10>& labels);

// Recounts the labels into run.penalties and the run's section penalties and total.
void recountPenalties(CurrentRun& run);

enum class MarkResult { started, split, limitReached };

// Mark number n at the player's time `now`: 0 is the start, n the end of section n, whose
// time is the time since the previous mark. Beyond `totalsplits` nothing changes.
MarkResult markSplit(CurrentRun& run, std::int64_t n, std::int64_t totalsplits, CMTime now);

// After a video is imported: before the start it is the video of every section, afterwards
// of the section being timed.
void recordVideoName(CurrentRun& run, const std::string& fileName);

// Empties the section times, penalties, marks, team radio and section comments, the penalty
// details, fixed cameras and tags; the run comment, upstreams, micro splits, strategies and
// video names stay for the next run.
void clearCurrentRun(CurrentRun& run);

// Ten empty penalty-detail records, section penalties and labels emptied (the total stays
// until the next recount).
void clearPenaltyMarks(CurrentRun& run);

// The refusal of a store or change: the informative text of the alert.
struct RunRefusal {
    std::string text;
};
inline constexpr char realTimeRefusal[] = "Real time must be a number \n (Use dot as a decimal point)";
inline constexpr char realPenRefusal[] = "Real penalty must be a whole number";

// The current run as a new stored run of a session of `totalsplits` sections.
Expected<athletedata031, RunRefusal> storedRun(CurrentRun& run, const RunInputs& inputs,
                                               std::int64_t totalsplits);

// The current run written over `stored`; its scores, sensor data, time losses, strokes and
// give-ups are kept. The fixed cameras move into the run.
Expected<void, RunRefusal> changeStoredRun(athletedata031& stored, CurrentRun& run, const RunInputs& inputs,
                                           std::int64_t totalsplits);

// A stored run copied into the current run for correction. Its penalty details are kept
// whatever their number (a list of a single record is widened to ten sections), so a
// following change writes back the penalties it had. Upstreams that do not match the
// session's upstream gates are replaced by blank ones.
void openStoredRun(CurrentRun& run, const athletedata031& stored, const std::vector<std::int64_t>& upGates);

// The gate's penalty in section slot `slot` becomes `kind` (0 none, 1 touch, 2 fifty); the
// section's label shows its new penalty seconds.
void applyGatePenalty(CurrentRun& run, std::size_t slot, std::int64_t gate, bool upstreamGate,
                      std::int64_t kind);

enum class PenaltyDetail { pole, way, moment, direction, style, eye };
// A detail of the gate's entry in section slot `slot`; nothing when the gate has no entry.
void setPenaltyDetail(CurrentRun& run, std::size_t slot, std::int64_t gate, PenaltyDetail which,
                      std::int64_t index);
// The entry position of the gate in the slot's details, if any.
std::optional<std::size_t> penaltyEntry(const CurrentRun& run, std::size_t slot, std::int64_t gate);

// Perfect run and expected times over the session's stored runs.
void computePerfectTime(Session& session);

// Removes stored run `index` and its export row.
void removeRun(Session& session, std::size_t index);

// The file a stored video name is found under in `folder`: the name itself, or the first of
// the same name with the extensions mov, MP4, mp4, MPG, mpg, MTS, mts that exists; the last
// try when none does.
QString resolveVideoPath(const QString& folder, const QString& videoName);

}  // namespace gt::splittaker
