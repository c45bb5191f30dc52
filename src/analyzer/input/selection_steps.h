#pragma once
// Which run, section or fixed camera the arrow keys choose: up and down the run (in comparison
// the compared run), left and right the section, walking across run boundaries, or the fixed
// camera in the "Fix cameras" view. State in, state out; the screen then shows the result.
#include <QString>
#include <optional>
#include <vector>

#include "records/analysis/analyzerdata.h"

namespace gt::analyzer {

struct SelectionState {
    int selectedAthlete = -1;
    int selectedSection = 1;
    int selectedFix = -1;
    int compIndex1 = 0;
    int compIndex2 = 0;
    bool operator==(const SelectionState&) const = default;
};

struct SelectionFacts {
    std::vector<int> cameraCounts;  // per run of the list: its fixed cameras
    int totalsplits = 0;
    bool iscomparing = false;
    bool isTagMode = false;
    bool isMulti21 = false;
    bool fixCamerasView = false;     // the data type is "Fix cameras"
    bool commentsPaneShown = false;  // the pane is shown on its comments segment
    int runs() const { return int(cameraCounts.size()); }
};

// What the screen does with the new selection.
enum class AthleteStepKind {
    nothing,    // no runs
    compared,   // comparison: a new compared run
    fixCamera,  // the "Fix cameras" view: the new run's camera (or own video) in the main player
    refused,    // the comments pane is open: "Careful!" and the run stays
    tag,        // tag mode: the new tag's players
    multi21,    // the new run and its first camera beside it
    usual,      // the new run with its tags, time losses, chart and team radio
};
struct AthleteStep {
    AthleteStepKind kind = AthleteStepKind::nothing;
    SelectionState next;
};
// `step` -1 (up) or +1 (down). The selection never leaves the list; the section stays.
AthleteStep stepAthlete(const SelectionState& now, const SelectionFacts& facts, int step);

enum class SectionStepKind {
    nothing,  // no runs, tag mode or no run selected
    camera,   // the fixed camera stepped (no section, no table selection)
    section,  // the section stepped, maybe into the neighbouring run
};
struct SectionStep {
    SectionStepKind kind = SectionStepKind::nothing;
    SelectionState next;
};
// `step` -1 (left) or +1 (right).
SectionStep stepSection(const SelectionState& now, const SelectionFacts& facts, int step);

// The caption of a run shown in the fixed-camera view: the race line for a race's own video,
// the camera line for a camera, none (the caption keeps its text) otherwise.
std::optional<QString> fixCameraViewCaption(const analyzerdata& run, const QString& sessionKind,
                                            int selectedFix);

// The alert that keeps the run while the comments pane is open.
QString carefulTitle();
QString carefulText();

// The run selected after the selected one (`removed`) left the list, which now holds `left`
// runs: the run before it, the first when the first went, none (-1) when the list is empty.
int selectionAfterRemoval(int removed, int left);
}  // namespace gt::analyzer
