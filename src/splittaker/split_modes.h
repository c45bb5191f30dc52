#pragma once
// The marking modes beside the splits (micro splits, upstreams, custom tags), the upstream
// gates of the course, and the session header's rules (results-of-interest captions, the
// athletes offered for a category).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "records/rankings/ranking_records.h"
#include "splittaker/split_state.h"

namespace gt::splittaker {

// --- micro splits ---------------------------------------------------------------------------

// Stamps micro split `curGate` at `now` (overwriting or appending) and moves to the next gate.
// True when the finish was stamped again: curGate stays on the finish and the sections are to
// be recomputed.
bool markMicroSplit(CurrentRun& run, std::int64_t& curGate, std::int64_t gateCount, CMTime now);

// The intervals between micro splits and, when `overwrite`, each section's time and marks
// from the micro splits its title names ("S - 5", "5 - 12", "12 - F"); then the run's total.
void calculateFromMicroSplits(CurrentRun& run, const std::vector<std::string>& splitTitles,
                              std::int64_t totalsplits, std::int64_t finishIndex, bool overwrite);

// --- upstreams ------------------------------------------------------------------------------

struct UpstreamCursor {
    std::int64_t selectedUp = 0;
    std::int64_t upfuncmode = 0;  // 0 entry, 1 middle gate, 2 exit
};

// The title of the step button for a step.
std::string upstreamStepTitle(std::int64_t upfuncmode);
// Moves to the next step (entry, middle gate, exit, entry ...).
void advanceUpstreamStep(UpstreamCursor& cursor);

// Stamps the step due on the selected upstream. After an exit the next upstream is selected
// (wrapping to the first) and its gate returned, so the screen can make it current.
std::optional<std::int64_t> markUpstreamTime(CurrentRun& run, UpstreamCursor& cursor, CMTime now);

// The index of the gate's upstream record, if any.
std::optional<std::size_t> upstreamOfGate(const CurrentRun& run, std::int64_t gate);

// Blank records for the course's upstream gates when the run's do not match them.
void matchUpstreamsToGates(CurrentRun& run, const std::vector<std::int64_t>& upGates);

// Adds the gate to the upstream gates, or removes it when it is one; kept ascending. True when
// the gate is an upstream gate afterwards.
bool toggleUpstreamGate(std::vector<std::int64_t>& upGates, std::int64_t gate);

// --- custom tags ----------------------------------------------------------------------------

struct TagCursor {
    std::int64_t selectedTag = -1;
    std::int64_t sStartOrEnd = 0;  // 0 start due, 1 end due
};

// Adds a tag name: to the selected mark, or as a new selected mark. An empty name does nothing.
void addTagName(CurrentRun& run, TagCursor& cursor, const std::string& name);

// The mark table's button with tag 10 x mark + k: k 0 selects or deselects the mark, 1 and
// 2 select it with its start or end due. Returns the time to seek to, if any.
std::optional<CMTime> selectTagMark(CurrentRun& run, TagCursor& cursor, std::int64_t buttonTag);

// Stamps the due time of the selected mark and flips to the other one; the comment follows.
bool markTagTime(CurrentRun& run, TagCursor& cursor, CMTime now, const std::string& comment);

// --- session header -------------------------------------------------------------------------

struct ResultCaptions {
    std::string third = "10th";
    std::optional<std::string> fourth;  // none: keeps its caption
    bool showThird = true;
    bool showFourth = true;
};
// The captions of the third and fourth results of interest for the phase typed (or the first
// stored run's phase), the category and the event.
ResultCaptions resultsOfInterestCaptions(const std::string& phase, const std::string& firstRunPhase,
                                         const std::string& category, const std::string& event);

// The names of the ranking for a category, by ranking position (every row when empty).
std::vector<std::string> athletesFromRanking(const std::vector<rankingCodable>& ranking,
                                             const std::string& category);

}  // namespace gt::splittaker
