// The arrow keys' walk through runs, sections and cameras, and the commands that change the
// window or the run list rather than what is shown.
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <algorithm>

#include "analyzer/input/screen_input.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/playback/captions.h"
#include "analyzer/playback/cell_choice.h"
#include "analyzer/playback/comparison_rows.h"
#include "analyzer/playback/playback.h"
#include "analyzer/playback/shown_run.h"
#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/helpers/segmented_control.h"
#include "app/view_controller.h"
#include "kit/playback/pp_player_view.h"
#include "kit/playback/video_files.h"
#include "platform/media/player.h"

namespace gt::analyzer {

// Flips the panel between shown and hidden.
void ScreenInput::toggleWatchedPanel() {
    // isHidden() reads the panel's own hide flag, whereas isVisible() is also false while a parent
    // is hidden. Asking the flag keeps the toggle right in both cases.
    vc_.watchedV->setVisible(vc_.watchedV->isHidden());
}

void ScreenInput::toggleWindowFullScreen() {
    QWidget* w = vc_.window();
    if (!w) return;
    if (w->isFullScreen())
        w->showNormal();
    else
        w->showFullScreen();
}

void ScreenInput::openNewAnalyzerWindow() {
    if (!isControllerRegistered(QStringLiteral("mainAnalyzer"))) return;
    // The controller has to outlive this call, so release() gives up the ownership held here
    // instead of letting the temporary destroy it at the end of the statement.
    instantiateController(QStringLiteral("mainAnalyzer")).release()->presentInNewWindow();
}

// Drops the selected run from the list in memory and moves the selection to a neighbour. With four
// runs and run 2 selected, three are left and run 1 becomes selected; removing run 0 selects the
// new run 0.
void ScreenInput::removeSelectedRun() {
    AnalyzerState& st = vc_.state_;
    if (!validRun(st, st.selectedAthlete)) return;
    // The index is kept apart because selectedAthlete is overwritten below while the old position
    // is still an input to the new one.
    const int removed = st.selectedAthlete;
    st.alldata.erase(st.alldata.begin() + removed);
    st.selectedAthlete = selectionAfterRemoval(removed, int(st.alldata.size()));
    // A negative selection comes back only for an empty list, so past this branch selectedAthlete
    // is a valid index again.
    if (st.selectedAthlete < 0) {
        // Nothing left to show: the players go blank rather than keep a removed run's video.
        if (vc_.mainPlayer_) vc_.playback().blank(vc_.mainPV, {});
        if (vc_.compPlayer_) vc_.playback().blank(vc_.compPV, {});
        vc_.mainPV->setMessage({});
        vc_.compPV->setMessage({});
        vc_.name1L->clear();
        vc_.reloadRunTables();
        return;
    }
    vc_.rebuildRunList();
    vc_.reloadRunTables();
}

// ---- the arrow keys ---------------------------------------------------------------------------

SelectionState ScreenInput::selection() const {
    const AnalyzerState& st = vc_.state_;
    // The braces fill SelectionState by position and its members are all ints, so a changed order
    // in either place would still compile and quietly swap two indices.
    return {st.selectedAthlete, st.selectedSection, st.selectedFix, st.compIndex1, st.compIndex2};
}

SelectionFacts ScreenInput::selectionFacts() const {
    const AnalyzerState& st = vc_.state_;
    SelectionFacts f;
    // A run without cameras must still add its 0: SelectionFacts::runs() takes the length of this
    // vector as the number of runs, and its positions are run indices.
    for (const analyzerdata& run : st.alldata) f.cameraCounts.push_back(int(run.fixcameras.size()));
    f.totalsplits = int(st.totalsplits);
    f.iscomparing = st.iscomparing;
    f.isTagMode = st.isTagMode;
    f.isMulti21 = st.isMulti21;
    // The view is recognised by the text of the chosen entry, so the entry's wording is part of
    // the logic here and in the full-screen mode, which compares the same text.
    f.fixCamerasView = vc_.datatypePUB->currentText() == QLatin1String("Fix cameras");
    f.commentsPaneShown = !vc_.comAndTagV->isHidden() && vc_.comAndTagSC->selectedSegment() == 2;
    return f;
}

// A run in the fixed-camera view: its camera `selectedFix`, or its own first video.
void ScreenInput::showFixCameraView(int run, media::PlayerView* view, QLabel* caption) {
    AnalyzerState& st = vc_.state_;
    if (!validRun(st, run)) return;
    const analyzerdata& r = st.alldata[std::size_t(run)];
    // One selectedFix serves both runs of a comparison, so it can lie past the cameras of this
    // one. With selectedFix 2, a run with three cameras shows its third and a run with one camera
    // falls back to its own first video.
    const bool camera = st.selectedFix >= 0 && std::size_t(st.selectedFix) < r.fixcameras.size();
    // With neither a camera nor a video the view and its caption stay as they are; front() below
    // needs a non-empty list.
    if (!camera && r.videoname.empty()) return;
    const QString stored =
        videoPathOf(camera ? r.fixcameras[std::size_t(st.selectedFix)].text : r.videoname.front().text);
    vc_.playback().openInView(view, findVideoFile(stored), stored);
    // The start is taken through whenOpen because the video requested a line earlier may not be
    // open yet.
    vc_.playback().whenOpen(view, [this, view] { vc_.playback().takeStartOf(view); });
    // The fallback to the run's own video is passed as -1 whatever selectedFix holds, so the
    // caption matches what is played.
    if (const auto text = fixCameraViewCaption(r, sessionKind(st), camera ? st.selectedFix : -1)) {
        caption->setText(*text);
        vc_.fitCaption(caption);
    }
}

// Asks the free stepAthlete what the key means, then copies into the state just the fields that
// kind of step may change, and refreshes the parts of the screen that depend on them.
void ScreenInput::stepAthlete(int step) {
    AnalyzerState& st = vc_.state_;
    // The namespace must be written out, since the member of the same name hides the free function
    // inside this class.
    const AthleteStep s = analyzer::stepAthlete(selection(), selectionFacts(), step);
    const auto autoplay = [this, &st] {
        if (vc_.prefs_.boolValue(pref::playonclick) && !st.iscomparing) vc_.playback().playOnceOpen();
    };
    switch (s.kind) {
        case AthleteStepKind::nothing:
            return;
        case AthleteStepKind::refused:
            appState().dialogs().alert({carefulTitle(), carefulText(), {}});
            return;
        case AthleteStepKind::compared:
            // Only the compared run moves; selectedAthlete is left alone. The index needs no
            // check, because the step was clamped to a list that is not empty.
            st.compIndex2 = s.next.compIndex2;
            replaceComparedRun(st.compData, st.alldata[std::size_t(st.compIndex2)]);
            if (st.isTagMode) {
                vc_.reloadPlayerVideos();
            } else {
                vc_.showSelectedRun(st.selectedSection);
                vc_.highlightSectionHeader(st.selectedSection);
            }
            vc_.reloadRunTables();
            return;
        case AthleteStepKind::fixCamera:
            st.selectedAthlete = s.next.selectedAthlete;
            // The camera is taken along with the run because it was clamped to the number of
            // cameras the new run has.
            st.selectedFix = s.next.selectedFix;
            showFixCameraView(st.selectedAthlete, vc_.mainPV, vc_.name1L);
            vc_.reloadRunTables();
            return;
        case AthleteStepKind::tag:
            st.selectedAthlete = s.next.selectedAthlete;
            vc_.reloadPlayerVideos();
            vc_.reloadRunTables();
            autoplay();
            return;
        case AthleteStepKind::multi21:
            st.selectedAthlete = s.next.selectedAthlete;
            vc_.showSelectedRun(st.selectedSection);
            vc_.playback().showFirstFixCameraInCompPV(true);
            vc_.reloadRunTables();
            // This case and the usual one break instead of returning, which leads them to the
            // rebuild of the camera columns at the end.
            break;
        case AthleteStepKind::usual: {
            st.selectedAthlete = s.next.selectedAthlete;
            const analyzerdata& run = st.alldata[std::size_t(st.selectedAthlete)];
            st.curCustomData = run.customData;
            // The old tag index counted in the previous run's tags, so it is cleared before the
            // tables reload from the new run's data; the time loss below is treated alike.
            st.selectedTag = -1;
            vc_.reloadTagTables();
            st.curtimelosses = run.timeloss;
            st.selectedTimeLoss = -1;
            vc_.refreshTimeLossPanel();
            vc_.showSelectedRun(st.selectedSection);
            vc_.highlightSectionHeader(st.selectedSection);
            vc_.reloadRunTables();
            vc_.graphchoicePUB->setCurrentIndex(run.bm.empty() ? 0 : 1);
            // The combo box sends no change signal when the index stays the same, so the handler
            // is called directly to refresh the graph for the new run.
            vc_.graphchoicePUBA();
            autoplay();
            vc_.updateTeamRadioPanel(runSectionCode(st.selectedAthlete, st.selectedSection));
            break;
        }
    }
    vc_.rebuildFixCameraColumns();
}

void ScreenInput::stepSection(int step) {
    AnalyzerState& st = vc_.state_;
    const SectionStep s = analyzer::stepSection(selection(), selectionFacts(), step);
    if (s.kind == SectionStepKind::nothing) return;
    if (s.kind == SectionStepKind::camera) {
        // A camera step changes nothing but selectedFix, so run tables, section header and graph
        // need no refresh.
        st.selectedFix = s.next.selectedFix;
        if (!st.iscomparing) {
            showFixCameraView(st.selectedAthlete, vc_.mainPV, vc_.name1L);
        } else {
            // In comparison both players follow the one camera index, each within its own run's
            // cameras.
            showFixCameraView(st.compIndex1, vc_.mainPV, vc_.name1L);
            showFixCameraView(st.compIndex2, vc_.compPV, vc_.name2L);
        }
        return;
    }
    // Run and section are taken together, since a section step can cross into the neighbouring
    // run: with five sections, right from section 5 of run 0 gives section 1 of run 1.
    st.selectedAthlete = s.next.selectedAthlete;
    st.selectedSection = s.next.selectedSection;
    const analyzerdata& run = st.alldata[std::size_t(st.selectedAthlete)];
    st.curCustomData = run.customData;
    vc_.showSelectedRun(st.selectedSection);
    vc_.highlightSectionHeader(st.selectedSection);
    vc_.reloadRunTables();
    // selectRow needs a row that the table's model really has, hence the bound against the model
    // and not against the run list.
    if (st.selectedAthlete < vc_.splitsTV->model()->rowCount()) vc_.splitsTV->selectRow(st.selectedAthlete);
    vc_.graphchoicePUB->setCurrentIndex(run.bm.empty() ? 0 : 1);
    vc_.graphchoicePUBA();
    if (vc_.prefs_.boolValue(pref::playonclick) && !st.iscomparing) vc_.playback().playOnceOpen();
    vc_.updateTeamRadioPanel(runSectionCode(st.selectedAthlete, st.selectedSection));
    vc_.rebuildFixCameraColumns();
}

}  // namespace gt::analyzer
