/*
 * Edits the tags and time losses of the selected run. The work is done on copies in the state,
 * curCustomData and curtimelosses, and storeTags and storeTimeLosses then copy the whole list back
 * over the run's own. loadWorkingLists must therefore run after the selection changes, or one
 * run's marks would overwrite another's. Which end of a mark the next press sets is kept in
 * sStartOrEnd for tags and selectedtimelosstag for time losses. The functions do not move a
 * player; they return the positions to seek to.
 */
#include "analyzer/tables/marking.h"

#include <QUrl>
#include <algorithm>
#include <cmath>

#include "analyzer/tables/run_sort.h"
#include "records/analysis/derived_values.h"

namespace gt::analyzer {

namespace {

// Does no range check; callers must have tested hasSelectedRun.
analyzerdata& selectedRun(AnalyzerState& st) {
    return st.alldata[std::size_t(st.selectedAthlete)];
}

// Null when nothing is selected or the index is out of range. The pointer leads into the working
// list, so it must not be used after an element is added, erased or moved.
timeloss031* selectedLoss(AnalyzerState& st) {
    if (st.selectedTimeLoss < 0 || std::size_t(st.selectedTimeLoss) >= st.curtimelosses.size())
        return nullptr;
    return &st.curtimelosses[std::size_t(st.selectedTimeLoss)];
}

customData020* selectedTagMark(AnalyzerState& st) {
    if (st.selectedTag < 0 || std::size_t(st.selectedTag) >= st.curCustomData.size()) return nullptr;
    return &st.curCustomData[std::size_t(st.selectedTag)];
}

std::string lastComponent(const Url& url) {
    // Takes what follows the last slash and decodes percent signs, so clips/Run%201.mov gives "Run
    // 1.mov". A path ending in a slash gives an empty name.
    const QUrl u(QString::fromStdString(url.text));
    return u.fileName(QUrl::FullyDecoded).toStdString();
}

void ensurePair(std::vector<CMTime>& marks) {
    // Fills up with zero times and keeps those already there, so that start and end can be
    // indexed.
    if (marks.size() < 2) marks.resize(2, CMTime::zero());
}

double roundedHundredths(double v) {
    // For example 1.236 becomes 123.6, rounds to 124 and gives 1.24.
    return std::round(v * 100) / 100;
}

}  // namespace

bool hasSelectedRun(const AnalyzerState& st) {
    return st.selectedAthlete >= 0 && std::size_t(st.selectedAthlete) < st.alldata.size();
}

runmarks marksOf(const analyzerdata& run) {
    return {run.customData, run.timeloss, run.sectioninfo.comments};
}

void rememberMarksAsRead(analyzerdata& run) {
    // Only the first call takes a copy. Replacing it on a later edit would make the edited marks
    // their own base, and the change would look saved.
    if (!run.savedMarks) run.savedMarks = marksOf(run);
}

void storeTags(AnalyzerState& st) {
    if (!hasSelectedRun(st)) return;
    analyzerdata& run = selectedRun(st);
    // Must come before the assignment below, or the base would already hold the new tags.
    rememberMarksAsRead(run);
    run.customData = st.curCustomData;
    // The loaded file holds its own copy of the athlete, matched by first name and phase, which
    // has to show the same tags.
    if (!st.currentGKXdata) return;
    for (auto& a : st.currentGKXdata->athletes)
        if (!a.names.empty() && a.names.front() == run.name && a.phase == run.phase)
            a.customData = run.customData;
}

void storeTimeLosses(AnalyzerState& st) {
    if (!hasSelectedRun(st)) return;
    rememberMarksAsRead(selectedRun(st));
    selectedRun(st).timeloss = st.curtimelosses;
}

void loadWorkingLists(AnalyzerState& st) {
    // Both selections are indexes into the lists about to be replaced, so they are dropped first.
    st.selectedTag = -1;
    st.selectedTimeLoss = -1;
    if (!hasSelectedRun(st)) {
        st.curCustomData.clear();
        st.curtimelosses.clear();
        return;
    }
    st.curCustomData = selectedRun(st).customData;
    st.curtimelosses = selectedRun(st).timeloss;
}

// ---- tags -----------------------------------------------------------------------------------

NewTag addTagWord(AnalyzerState& st, const std::string& word) {
    if (word.empty() || !hasSelectedRun(st)) return NewTag::none;
    NewTag kind = NewTag::normal;
    // With a tag selected the word joins that tag, and the result is `normal` whatever the fix
    // mode. A new tag is made only when none is selected.
    if (customData020* m = selectedTagMark(st)) {
        m->tags.push_back(word);
    } else {
        customData020 fresh{};
        // A fix shown alone belongs to no section and gets -1. Otherwise the 1-based section
        // becomes a 0-based index, so section 3 is stored as 2.
        const bool fixAlone = st.selectedFix != -1 && !st.isMulti21;
        fresh.videoInt = fixAlone ? -1 : st.selectedSection - 1;
        kind = fixAlone ? NewTag::fix : st.selectedFix != -1 ? NewTag::multi21 : NewTag::normal;
        fresh.tags = {word};
        fresh.cmTimes = zeroMarkPair();
        fresh.fixInt = st.selectedFix;
        fresh.fixCMTimes = zeroMarkPair();
        st.curCustomData.push_back(std::move(fresh));
        // The new tag is selected at its start, so the next markTagAt fills in its start time.
        st.selectedTag = int(st.curCustomData.size()) - 1;
        st.sStartOrEnd = 0;
    }
    storeTags(st);
    return kind;
}

std::optional<Seek> pressTagCell(AnalyzerState& st, int row, int column) {
    if (row < 0 || std::size_t(row) >= st.curCustomData.size()) return std::nullopt;
    // Only column 0 of the selected row switches it off; pressing its other columns seeks again.
    // Column 2 chooses the end time, any other column the start.
    if (row == st.selectedTag && column == 0) {
        st.selectedTag = -1;
        return std::nullopt;
    }
    st.selectedTag = row;
    st.sStartOrEnd = column == 2 ? 1 : 0;
    customData020& m = st.curCustomData[std::size_t(row)];
    ensurePair(m.cmTimes);
    ensurePair(m.fixCMTimes);
    const auto s = std::size_t(st.sStartOrEnd);
    // A fix shown alone has its times in fixCMTimes, which then drive the main player. With
    // isMulti21 the main time comes from cmTimes and the fix's time goes to the comparison.
    if (st.selectedFix != -1 && !st.isMulti21) return Seek{m.fixCMTimes[s], std::nullopt};
    if (st.selectedFix != -1) return Seek{m.cmTimes[s], m.fixCMTimes[s]};
    return Seek{m.cmTimes[s], std::nullopt};
}

bool markTagAt(AnalyzerState& st, CMTime main, std::optional<CMTime> comparison, const std::string& comment) {
    customData020* m = selectedTagMark(st);
    if (!m || !hasSelectedRun(st)) return false;
    // Kept in a local because sStartOrEnd is switched before the return value needs it.
    const int s = st.sStartOrEnd == 1 ? 1 : 0;
    // The comment is replaced at the start press and again at the end press, so the text passed
    // with the end is the one that remains.
    m->comments = comment;
    ensurePair(m->cmTimes);
    ensurePair(m->fixCMTimes);
    if (st.selectedFix == -1) {
        m->cmTimes[std::size_t(s)] = main;
    } else if (st.isMulti21) {
        m->cmTimes[std::size_t(s)] = main;
        if (comparison) m->fixCMTimes[std::size_t(s)] = *comparison;
        m->fixInt = st.selectedFix;
    } else {
        m->fixCMTimes[std::size_t(s)] = main;
    }
    // After the start the tag stays selected and waits for its end. After the end it is
    // deselected, and the function returns true to say that the pair is finished.
    if (s == 0) {
        st.sStartOrEnd = 1;
    } else {
        st.sStartOrEnd = 0;
        st.selectedTag = -1;
    }
    storeTags(st);
    return s == 1;
}

bool deleteTagWord(AnalyzerState& st, int wordRow) {
    customData020* m = selectedTagMark(st);
    if (!m || wordRow < 0 || std::size_t(wordRow) >= m->tags.size()) return false;
    m->tags.erase(m->tags.begin() + wordRow);
    // A tag without words is not kept. `m` is invalid once the element is erased, so only the
    // state is touched afterwards.
    if (m->tags.empty()) {
        st.curCustomData.erase(st.curCustomData.begin() + st.selectedTag);
        st.selectedTag = -1;
        st.sStartOrEnd = 0;
    }
    storeTags(st);
    return true;
}

// ---- time losses --------------------------------------------------------------------------

std::optional<std::string> sectionVideoName(const AnalyzerState& st, int run, int section) {
    // Sections count from 1, so section 3 reads videos[2]. An unknown run, a section beyond the
    // list and a URL without a file name all give nullopt.
    if (run < 0 || std::size_t(run) >= st.alldata.size() || section < 1) return std::nullopt;
    const auto& videos = st.alldata[std::size_t(run)].videoname;
    if (std::size_t(section) > videos.size()) return std::nullopt;
    std::string name = lastComponent(videos[std::size_t(section - 1)]);
    if (name.empty()) return std::nullopt;
    return name;
}

int createTimeLoss(AnalyzerState& st, const PlayerMoment& main,
                   const std::optional<PlayerMoment>& comparison) {
    if (!hasSelectedRun(st)) return -1;
    timeloss031 loss;
    // A loss outside comparison is marked "self" and has one video. In comparison it carries the
    // second run's name, both videos and a time pair for each. The end starts out as the clip's
    // duration until markTimeLossAt sets it.
    if (!st.iscomparing) {
        const auto video = sectionVideoName(st, st.selectedAthlete, st.selectedSection);
        if (!video) return -1;
        loss = newTimeLoss("self", {*video}, main.time);
        loss.cmtimes[0][1] = main.duration;
    } else {
        const auto first = sectionVideoName(st, st.compIndex1, st.selectedSection);
        const auto second = sectionVideoName(st, st.compIndex2, st.selectedSection);
        if (!first || !second || !comparison) return -1;
        // Indexing by compIndex2 is in range here, because sectionVideoName has already returned a
        // name for that run.
        loss = newTimeLoss(st.alldata[std::size_t(st.compIndex2)].name, {*first, *second}, main.time);
        loss.cmtimes[0][1] = main.duration;
        loss.cmtimes[1] = {comparison->time, comparison->duration};
    }
    // A copy goes into the list, so `loss` remains available to find the record's new position
    // after sorting.
    st.curtimelosses.push_back(loss);
    sortTimeLosses(st.curtimelosses);
    // Equal records cannot be told apart: the new one is the last of them (the sort is stable).
    for (std::size_t k = st.curtimelosses.size(); k-- > 0;)
        if (sameRecord(st.curtimelosses[k], loss)) {
            st.selectedTimeLoss = int(k);
            break;
        }
    storeTimeLosses(st);
    return st.selectedTimeLoss;
}

// Finds the run and 1-based section whose video has the file name of the loss's second video.
// Several runs can share a file name, so matches are ranked: same name and same file 0, same name
// 1, same file 2, neither 3. A run of the right name from another file thus beats a differently
// named one from the selected run's file.
std::optional<ComparedRun> comparedRunOf(const AnalyzerState& st, const timeloss031& loss) {
    if (loss.videos.size() < 2) return std::nullopt;
    const std::string& wanted = loss.videos[1];
    const Url* ownFile = hasSelectedRun(st) ? &st.alldata[std::size_t(st.selectedAthlete)].fileURL : nullptr;
    std::optional<ComparedRun> best;
    int bestRank = 4;
    for (std::size_t r = 0; r < st.alldata.size(); ++r) {
        const analyzerdata& run = st.alldata[r];
        for (std::size_t v = 0; v < run.videoname.size(); ++v) {
            if (lastComponent(run.videoname[v]) != wanted) continue;
            const bool named = run.name == loss.versus;
            const bool sameFile = ownFile && run.fileURL == *ownFile;
            const int rank = named && sameFile ? 0 : named ? 1 : sameFile ? 2 : 3;
            // The strict comparison keeps the first of equally ranked matches, and the starting
            // rank of 4 lets even a match of rank 3 through.
            if (rank < bestRank) {
                bestRank = rank;
                best = ComparedRun{int(r), int(v) + 1};
            }
        }
    }
    return best;
}

TimeLossChoice selectTimeLoss(AnalyzerState& st, int row) {
    TimeLossChoice choice;
    // Pressing the selected row again clears it. A row outside the list is also reset to -1 below,
    // and both cases return an empty choice.
    st.selectedTimeLoss = row == st.selectedTimeLoss ? -1 : row;
    timeloss031* loss = selectedLoss(st);
    if (!loss) {
        st.selectedTimeLoss = -1;
        return choice;
    }
    choice.selected = true;
    if (!loss->cmtimes.empty() && !loss->cmtimes[0].empty()) choice.seekMain = loss->cmtimes[0][0];
    // A loss with two videos whose second is not found leaves `compare` empty and does not ask to
    // leave the comparison. That is asked only for a loss with a single video.
    if (loss->videos.size() >= 2) {
        if (auto compared = comparedRunOf(st, *loss)) {
            choice.compare = compared;
            if (loss->cmtimes.size() >= 2 && !loss->cmtimes[1].empty())
                choice.seekComparison = loss->cmtimes[1][0];
        }
    } else if (st.iscomparing) {
        choice.leaveComparison = true;
    }
    return choice;
}

std::optional<Seek> selectTimeLossMark(AnalyzerState& st, int which) {
    // Stored even if no loss is selected, and it decides which end the next markTimeLossAt sets.
    st.selectedtimelosstag = which;
    timeloss031* loss = selectedLoss(st);
    if (!loss || loss->cmtimes.empty()) return std::nullopt;
    const auto k = std::size_t(which == 1 ? 1 : 0);
    Seek seek;
    if (k < loss->cmtimes[0].size()) seek.main = loss->cmtimes[0][k];
    if (loss->videos.size() >= 2 && loss->cmtimes.size() >= 2 && k < loss->cmtimes[1].size())
        seek.comparison = loss->cmtimes[1][k];
    return seek;
}

// Without a positive perfectRun the percentage reads "ND". A loss of 1.236 at 2.5 per cent reads
// "Time loss: 1.24   -   Percentage: 2.50%".
QString timeLossLabel(const timeloss031& loss, double perfectRun) {
    const QString percentage =
        perfectRun > 0 ? QString::asprintf("%.02f", roundedHundredths(loss.timelossper)) + QLatin1Char('%')
                       : QStringLiteral("ND");
    return QStringLiteral("Time loss: ") + QString::asprintf("%.02f", roundedHundredths(loss.timeloss)) +
           QStringLiteral("   -   Percentage: ") + percentage;
}

// Steps through two presses: at -1 or 0 it sets the start and moves to 1; at 1 it sets the end and
// goes back to -1. A label comes back only from the second press, when there are two videos, a
// comparison time is given and measureTimeLoss succeeds. The comment is stored only in that case
// too.
std::optional<QString> markTimeLossAt(AnalyzerState& st, CMTime main, std::optional<CMTime> comparison,
                                      const std::string& comment) {
    timeloss031* loss = selectedLoss(st);
    if (!loss) return std::nullopt;
    // Makes sure that both ends of the first pair exist before they are indexed below.
    if (loss->cmtimes.empty()) loss->cmtimes.resize(1);
    for (auto& marks : loss->cmtimes) ensurePair(marks);
    const bool two = loss->videos.size() >= 2 && loss->cmtimes.size() >= 2;
    std::optional<QString> label;
    if (st.selectedtimelosstag == -1 || st.selectedtimelosstag == 0) {
        loss->cmtimes[0][0] = main;
        if (two && comparison) loss->cmtimes[1][0] = *comparison;
        st.selectedtimelosstag = 1;
    } else if (st.selectedtimelosstag == 1) {
        loss->cmtimes[0][1] = main;
        if (two && comparison) {
            loss->cmtimes[1][1] = *comparison;
            const double perfect = st.currentGKXdata ? st.currentGKXdata->info.perfectRun : 0;
            if (measureTimeLoss(*loss, perfect)) {
                loss->comments = comment;
                label = timeLossLabel(*loss, perfect);
            }
        }
        st.selectedtimelosstag = -1;
    }
    storeTimeLosses(st);
    return label;
}

Deleted deleteSelectedTimeLoss(AnalyzerState& st, int reasonRow) {
    timeloss031* loss = selectedLoss(st);
    if (!loss) return Deleted::nothing;
    Deleted what;
    // A reason row outside the list means the whole time loss is deleted, so a negative row is the
    // way to ask for that. `loss` must not be used after the erase.
    if (reasonRow < 0 || std::size_t(reasonRow) >= loss->reasons.size()) {
        st.curtimelosses.erase(st.curtimelosses.begin() + st.selectedTimeLoss);
        st.selectedTimeLoss = -1;
        what = Deleted::timeLoss;
    } else {
        loss->reasons.erase(loss->reasons.begin() + reasonRow);
        what = Deleted::reason;
    }
    storeTimeLosses(st);
    return what;
}

// ---- the panel --------------------------------------------------------------------------------

const std::vector<QString>& gateDetailsFor(const QString& title) {
    // Static because the function returns a reference, which must stay valid for a title without
    // details.
    static const std::vector<QString> none;
    if (title == QLatin1String("Upstream")) return timelossGateDetUps();
    if (title == QLatin1String("Downstreams")) return timelossGateDetDowns();
    if (title == QLatin1String("No gates")) return timelossGateDetNogs();
    return none;
}

bool setTimeLossField(AnalyzerState& st, TimeLossField field, int index) {
    timeloss031* loss = selectedLoss(st);
    // Index 0 is a valid choice; a negative one is refused and leaves the loss unchanged.
    if (!loss || index < 0) return false;
    switch (field) {
        case TimeLossField::gateCombination:
            loss->gateCombination = index;
            break;
        case TimeLossField::gateDetails:
            loss->gateDetails = index;
            break;
        case TimeLossField::style:
            loss->style = index;
            break;
        case TimeLossField::waterFeature:
            loss->waterFeature = index;
            break;
    }
    storeTimeLosses(st);
    return true;
}

void sortReasons(QStringList& reasons) {
    // Being stable, the sort leaves reasons that textBefore ranks equal in their existing order.
    std::stable_sort(reasons.begin(), reasons.end(),
                     [](const QString& a, const QString& b) { return textBefore(a, b); });
}

ReasonAdded addTimeLossReason(AnalyzerState& st, const QString& text, QStringList& savedReasons) {
    ReasonAdded out;
    timeloss031* loss = selectedLoss(st);
    if (!loss || text.isEmpty()) return out;
    const std::string reason = text.toStdString();
    // Compares the exact text, so a reason differing only in case counts as new. A duplicate
    // returns before anything is stored and leaves the saved reasons alone too.
    if (std::find(loss->reasons.begin(), loss->reasons.end(), reason) != loss->reasons.end()) return out;
    loss->reasons.push_back(reason);
    out.added = true;
    // The saved list is shared beyond this loss and may already hold the text, so its change is
    // reported separately from `added`.
    if (!savedReasons.contains(text)) {
        savedReasons.append(text);
        sortReasons(savedReasons);
        out.savedChanged = true;
    }
    storeTimeLosses(st);
    return out;
}

// ---- numbered marks ---------------------------------------------------------------------------

std::optional<Seek> numberedMark(AnalyzerState& st, int n, bool jumpOnly, CMTime main,
                                 std::optional<CMTime> comparison) {
    if (n < 1 || n > markSlotCount) return std::nullopt;
    const auto k = std::size_t(n - 1);
    // The slots are created on first use with zero times, so jumping to a slot that was never set
    // gives zero.
    if (st.markCMTimes.size() < std::size_t(markSlotCount))
        st.markCMTimes.resize(markSlotCount, CMTime::zero());
    if (st.markCompCMTimes.size() < std::size_t(markSlotCount))
        st.markCompCMTimes.resize(markSlotCount, CMTime::zero());
    const bool both = st.iscomparing || st.isMulti21;
    // A plain press first stores the current time and then returns that same time; with jumpOnly
    // the stored time is returned untouched.
    if (!jumpOnly) {
        st.markCMTimes[k] = main;
        if (both && comparison) st.markCompCMTimes[k] = *comparison;
    }
    Seek seek{st.markCMTimes[k], std::nullopt};
    // When jumping, the value in `comparison` is not used; its presence alone decides whether the
    // stored comparison time is returned.
    if (both && comparison) seek.comparison = st.markCompCMTimes[k];
    return seek;
}

}  // namespace gt::analyzer
