#pragma once
// The marks a coach puts on the selected run: tags (a stretch of video with words and a
// comment), time losses (a stretch against a compared run, classified, with reasons) and the
// working lists they live in until they are copied back into the run.
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "analyzer/analyzer_state.h"

namespace gt::analyzer {

// ---- the working lists ------------------------------------------------------------------
bool hasSelectedRun(const AnalyzerState& st);
// Copies the working tags into the selected run and into the open record's athletes of the
// run's name and phase.
void storeTags(AnalyzerState& st);
void storeTimeLosses(AnalyzerState& st);
// Loads the working lists from the selected run; nothing selected.
void loadWorkingLists(AnalyzerState& st);
// The run's marks as it holds them now.
runmarks marksOf(const analyzerdata& run);
// Called before a run's marks change: the first time, what it holds is what was read, the
// base its saves write their changes against.
void rememberMarksAsRead(analyzerdata& run);

// ---- tags -------------------------------------------------------------------------------
enum class NewTag { none, fix, multi21, normal };
// Adds the word to the selected tag, or makes a new tag on the shown section (on the fixed
// camera shown alone: video -1). none: an empty word, nothing changed.
NewTag addTagWord(AnalyzerState& st, const std::string& word);

struct Seek {
    CMTime main = CMTime::zero();
    std::optional<CMTime> comparison;
};
// A cell of the tag table pressed (column 0 the number, 1 the start, 2 the end): chooses the
// tag and the mark the next marking sets, or lets the selected tag go (none returned).
std::optional<Seek> pressTagCell(AnalyzerState& st, int row, int column);

// Sets the selected tag's start or end at the players' times; true when the end was set (the
// tag is complete and let go), false for a start or when nothing is selected.
bool markTagAt(AnalyzerState& st, CMTime main, std::optional<CMTime> comparison, const std::string& comment);

// Removes word `wordRow` of the selected tag, and the tag with its last word; false when there
// is nothing to remove.
bool deleteTagWord(AnalyzerState& st, int wordRow);

// ---- time losses ------------------------------------------------------------------------
struct PlayerMoment {
    CMTime time = CMTime::zero();
    CMTime duration = CMTime::zero();
};
// The file name (last path component) of the run's video of the section, none without one.
std::optional<std::string> sectionVideoName(const AnalyzerState& st, int run, int section);
// A new time loss at the players' moments on the shown section, selected; -1 when the run (or,
// while comparing, one of the two runs) has no video for the section.
int createTimeLoss(AnalyzerState& st, const PlayerMoment& main,
                   const std::optional<PlayerMoment>& comparison);

// The run to compare a two-video time loss with: its second video among all runs' videos,
// runs named as the loss's `versus` first, then runs of the selected run's file. The run and
// the section (from 1) whose video it is.
struct ComparedRun {
    int run = -1;
    int section = 1;
};
std::optional<ComparedRun> comparedRunOf(const AnalyzerState& st, const timeloss031& loss);

struct TimeLossChoice {
    bool selected = false;
    std::optional<CMTime> seekMain;
    std::optional<ComparedRun> compare;  // enter comparison with this run
    std::optional<CMTime> seekComparison;
    bool leaveComparison = false;
};
// A row of the time-loss table pressed: selects it, or lets the selected one go.
TimeLossChoice selectTimeLoss(AnalyzerState& st, int row);
// The start (0) or end (1) mark button pressed: the next marking sets it.
std::optional<Seek> selectTimeLossMark(AnalyzerState& st, int which);
// Sets the chosen mark of the selected time loss; after the end of a two-video loss it is
// measured and the label text returned.
std::optional<QString> markTimeLossAt(AnalyzerState& st, CMTime main, std::optional<CMTime> comparison,
                                      const std::string& comment);
// "Time loss: 0.37   -   Percentage: 0.41%"; "ND" for the percentage without a perfect run.
QString timeLossLabel(const timeloss031& loss, double perfectRun);

enum class Deleted { nothing, reason, timeLoss };
Deleted deleteSelectedTimeLoss(AnalyzerState& st, int reasonRow);

// ---- the time-loss panel ------------------------------------------------------------------
const std::vector<QString>& gateDetailsFor(const QString& combinationTitle);
enum class TimeLossField { gateCombination, gateDetails, style, waterFeature };
bool setTimeLossField(AnalyzerState& st, TimeLossField field, int index);
struct ReasonAdded {
    bool added = false;         // the loss got the reason
    bool savedChanged = false;  // the saved reasons got it too (sorted)
};
ReasonAdded addTimeLossReason(AnalyzerState& st, const QString& text, QStringList& savedReasons);
void sortReasons(QStringList& reasons);

// ---- numbered marks -----------------------------------------------------------------------
// Mark n (1 to 10) stored from the players' times, unless only jumping; what to seek to.
std::optional<Seek> numberedMark(AnalyzerState& st, int n, bool jumpOnly, CMTime main,
                                 std::optional<CMTime> comparison);

}  // namespace gt::analyzer
