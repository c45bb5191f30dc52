/*
 * Turns an arrow key into a new selection without touching the screen. Each step function copies
 * the selection it is given, changes the copy and returns it with a kind that tells the caller
 * which fields and views to update. The modes are tested in a fixed order, so the first one that
 * applies decides the kind.
 */
#include "analyzer/input/selection_steps.h"

#include <algorithm>

#include "analyzer/playback/captions.h"

namespace gt::analyzer {

namespace {
int clampTo(int v, int lo, int hi) {
    // When hi is below lo the result is lo.
    return std::max(lo, std::min(v, hi));
}
int camerasOf(const SelectionFacts& f, int run) {
    return run >= 0 && run < f.runs() ? f.cameraCounts[std::size_t(run)] : 0;
}
}  // namespace

AthleteStep stepAthlete(const SelectionState& now, const SelectionFacts& f, int step) {
    const int n = f.runs();
    if (n == 0) return {AthleteStepKind::nothing, now};
    SelectionState next = now;
    next.selectedAthlete = clampTo(now.selectedAthlete + step, 0, n - 1);
    if (f.iscomparing) {
        // The move made above is undone, because in comparison the key belongs to the compared
        // run.
        next.selectedAthlete = now.selectedAthlete;
        next.compIndex2 = clampTo(now.compIndex2 + step, 0, n - 1);
        return {AthleteStepKind::compared, next};
    }
    if (f.fixCamerasView) {
        // Fits the camera to the new run: camera 3 becomes 1 in a run with two cameras, and -1,
        // the run's own video, in a run with none.
        next.selectedFix = clampTo(now.selectedFix, -1, camerasOf(f, next.selectedAthlete) - 1);
        return {AthleteStepKind::fixCamera, next};
    }
    // Tested after comparison and the camera view, so an open comments pane does not block those
    // two.
    if (f.commentsPaneShown) return {AthleteStepKind::refused, now};
    if (f.isTagMode) return {AthleteStepKind::tag, next};
    if (f.isMulti21) return {AthleteStepKind::multi21, next};
    return {AthleteStepKind::usual, next};
}

SectionStep stepSection(const SelectionState& now, const SelectionFacts& f, int step) {
    const int n = f.runs();
    if (n == 0 || f.isTagMode || now.selectedAthlete < 0 || now.selectedAthlete >= n)
        return {SectionStepKind::nothing, now};
    SelectionState next = now;
    // The camera steps while a further camera is left; on the last one both arrows step the section.
    if (f.fixCamerasView && now.selectedFix < camerasOf(f, now.selectedAthlete) - 1) {
        const int owner = f.iscomparing ? now.compIndex1 : now.selectedAthlete;
        next.selectedFix = clampTo(now.selectedFix + step, -1, camerasOf(f, owner) - 1);
        return {SectionStepKind::camera, next};
    }
    const int total = f.totalsplits;
    next.selectedSection = now.selectedSection + step;
    if (next.selectedSection > total) {
        if (now.selectedAthlete == n - 1) {
            // Right on the last section of the last run stays put. The lower bound of 1 keeps the
            // section valid even when totalsplits is 0.
            next.selectedSection = total <= 1 ? 1 : total;
        } else {
            next.selectedSection = 1;
            next.selectedAthlete = now.selectedAthlete + 1;
        }
    } else if (next.selectedSection <= 0) {
        if (now.selectedAthlete == 0) {
            next.selectedSection = 1;
        } else {
            // Going back enters the previous run at its end: with five sections, left from section
            // 1 of run 2 gives section 5 of run 1.
            next.selectedSection = total <= 0 ? 1 : total;
            next.selectedAthlete = now.selectedAthlete - 1;
        }
    }
    return {SectionStepKind::section, next};
}

std::optional<QString> fixCameraViewCaption(const analyzerdata& run, const QString& sessionKind,
                                            int selectedFix) {
    // Camera indices count from 0, the caption's number from 1.
    if (selectedFix >= 0) return fixCameraCaption(run, selectedFix + 1);
    if (sessionKind != QLatin1String("Race")) return std::nullopt;
    return QStringLiteral("Athlete: ") + QString::fromStdString(run.name) + QStringLiteral("         Run: ") +
           QString::fromStdString(run.phase) + totalTimeText(run.sectioninfo, QStringLiteral("         "));
}

QString carefulTitle() {
    return QStringLiteral("Careful!");
}
QString carefulText() {
    return QStringLiteral(
        "Default alert to protect creahing...\n\nExit with ctrl + t for changing the athlete");
}

int selectionAfterRemoval(int removed, int left) {
    if (left <= 0) return -1;
    // Removing run 2 with three left gives 1; removing run 0 gives -1, which the clamp lifts to 0.
    return clampTo(removed - 1, 0, left - 1);
}

}  // namespace gt::analyzer
