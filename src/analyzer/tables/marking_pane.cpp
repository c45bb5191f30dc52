/*
 * Connects the analysis screen's tag, comment and numbered-mark controls to the working lists in
 * AnalyzerState and to the players. Methods read widgets and player times from the shared screen,
 * let the functions of marking.h change the state, then redraw the tables and, for finished
 * changes, call autosaveMarks(). Text is taken over when a text view loses the focus, so storing a
 * comment depends on the event filter that setUp() installs. Working lists are indexed by
 * selectedTag and selectedTimeLoss, where -1 means nothing is selected.
 */
#include "analyzer/tables/marking_pane.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <functional>

#include "analyzer/analyzer_views.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/tables/marking.h"
#include "analyzer/tables/player_marks.h"
#include "analyzer/tables/table_models.h"
#include "app/helpers/segmented_control.h"
#include "core/log.h"
#include "platform/charts/chart_render.h"

namespace gt::analyzer {

namespace {

// Editing of a text view begins when it takes the focus and ends when it gives it up.
class EditingWatcher : public QObject {
public:
    EditingWatcher(QObject* parent, std::function<void(QObject*, bool)> changed)
        : QObject(parent), changed_(std::move(changed)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            changed_(watched, true);
        else if (event->type() == QEvent::FocusOut)
            changed_(watched, false);
        // Returning false lets the text view still handle the focus event itself; true would
        // swallow it and disturb its cursor and focus handling.
        return false;
    }

private:
    std::function<void(QObject*, bool)> changed_;
};

}  // namespace

void MarkingPane::setUp() {
    mainAnalyzerVC& vc = screen_;
    // The combo box acts on Return and on a word chosen from its list, as a combo box's action
    // does. Return on a listed word also activates it: the first of the two calls takes the word
    // and empties the field, so the second finds nothing to add.
    connect(vc.tagsCB->lineEdit(), &QLineEdit::returnPressed, this, [this] { addTagsA(); });
    connect(vc.tagsCB, &QComboBox::activated, this, [this] { addTagsA(); });
    // The pane is the watcher's QObject parent and so deletes it; the lambda's captured `this`
    // therefore does not outlive the pane through the watcher.
    auto* watcher = new EditingWatcher(this, [this](QObject* view, bool begins) {
        if (begins)
            textDidBeginEditing();
        else
            textDidEndEditing(view);
    });
    for (QPlainTextEdit* v : {vc.tagCommentTextView, vc.commentsTextV, vc.timelossTextV})
        v->installEventFilter(watcher);
}

// ---- the pane -------------------------------------------------------------------------------------

void MarkingPane::toggleTimeLossView() {
    mainAnalyzerVC& vc = screen_;
    AnalyzerState& st = vc.state();
    if (!hasSelectedRun(st)) return;
    const analyzerdata& run = st.alldata[std::size_t(st.selectedAthlete)];
    // With a single file the pane needs that file open; with several imported, the run needs an
    // athleteInt other than -1. Otherwise nothing on the screen changes.
    if (!st.multiImport && !st.currentFileURL) return;
    if (st.multiImport && run.athleteInt == -1) return;
    vc.chartView->hide();
    vc.sectionCommentV->hide();
    QWidget* pane = vc.comAndTagV;
    // Read before the visibility changes, because hiding a widget that holds the focus moves the
    // focus elsewhere and the answer would be lost.
    const bool hadFocus = pane->isAncestorOf(QApplication::focusWidget());
    pane->setVisible(pane->isHidden());
    if (pane->isVisible()) pane->raise();
    vc.layoutPanes();
    focusTagBox();
    // A closed pane hands the keyboard back to the screen, not to the next field in the window.
    if (pane->isHidden() && hadFocus) vc.setFocus();
    vc.reloadTagTables();
    // The working losses are replaced by the run's own, on opening and on closing alike. The
    // selection is an index into the old list, so it is dropped before the panel is redrawn. This
    // comes after the pane is hidden, so a text view that loses the focus by that still writes to
    // the loss selected until then.
    st.curtimelosses = run.timeloss;
    st.selectedTimeLoss = -1;
    vc.refreshTimeLossPanel();
}

void MarkingPane::focusTagBox() {
    // The tags view opens for typing a tag: its box takes the keys, which would otherwise run
    // the screen's single-key commands.
    if (!screen_.comAndTagV->isHidden() && screen_.comAndTagSC->selectedSegment() == 0)
        screen_.tagsCB->setFocus(Qt::OtherFocusReason);
}

void MarkingPane::textDidBeginEditing() {
    log("textDidBeginEditing");
    // Stays true until textDidEndEditing() clears it, so the two calls have to come in pairs, as
    // focus-in and focus-out do.
    screen_.state().isEditingText = true;
    screen_.showSaveStatus(false);
}

void MarkingPane::textDidEndEditing(QObject* view) {
    log("textDidEndEditing");
    mainAnalyzerVC& vc = screen_;
    AnalyzerState& st = vc.state();
    st.isEditingText = false;
    if (view == vc.tagCommentTextView) {
        // The tag may have been let go while its comment was being edited; then the text is not
        // written to any tag, but the working list is still stored.
        if (st.selectedTag >= 0 && std::size_t(st.selectedTag) < st.curCustomData.size()) {
            st.curCustomData[std::size_t(st.selectedTag)].comments =
                vc.tagCommentTextView->toPlainText().toStdString();
            log("ettited the tagCommentTextView");
        }
        storeTags(st);
    } else if (view == vc.commentsTextV && hasSelectedRun(st) && st.selectedSection >= 1) {
        // Sections count from 1 and the comments from 0: section 3 is comments[2], and a run with
        // only one comment is first grown to three, the gap filled with empty strings.
        const auto s = std::size_t(st.selectedSection - 1);
        analyzerdata& run = st.alldata[std::size_t(st.selectedAthlete)];
        // Has to come before the comment is written: the base for the saves must hold the marks as
        // they were read, not the new text.
        rememberMarksAsRead(run);
        const std::string text = vc.commentsTextV->toPlainText().toStdString();
        if (run.sectioninfo.comments.size() <= s) run.sectioninfo.comments.resize(s + 1);
        run.sectioninfo.comments[s] = text;
        // The open record keeps its own copy of the athletes, so the same text goes into each one
        // whose first name entry and phase match the run. An athlete without names is passed over,
        // since front() on an empty list is undefined.
        if (st.currentGKXdata)
            for (auto& a : st.currentGKXdata->athletes)
                if (!a.names.empty() && a.names.front() == run.name && a.phase == run.phase) {
                    if (a.sectioninfo.comments.size() <= s) a.sectioninfo.comments.resize(s + 1);
                    a.sectioninfo.comments[s] = text;
                }
    } else if (view == vc.timelossTextV) {
        log("endded timeloos");
        if (st.selectedTimeLoss >= 0 && std::size_t(st.selectedTimeLoss) < st.curtimelosses.size()) {
            log("endded timeloos 2");
            st.curtimelosses[std::size_t(st.selectedTimeLoss)].comments =
                vc.timelossTextV->toPlainText().toStdString();
        }
        storeTimeLosses(st);
    }
    vc.autosaveMarks();
}

// ---- tags -----------------------------------------------------------------------------------------

void MarkingPane::addTagsA() {
    mainAnalyzerVC& vc = screen_;
    const QString word = vc.tagsCB->currentText();
    if (word.isEmpty()) return;
    vc.showSaveStatus(false);
    const NewTag kind = addTagWord(vc.state(), word.toStdString());
    if (kind == NewTag::fix)
        log("it should be fix");
    else if (kind == NewTag::multi21)
        log("it should be multi21");
    else
        log("it should be normal");
    vc.tagsCB->setEditText(QString());
    // The keyboard goes back to the screen, so the next key is a single-key command again and not
    // another letter in the tag box.
    vc.setFocus();
    vc.reloadTagTables();
    // A word is a mark like any other: it is in the file with this save.
    vc.autosaveMarks();
}

void MarkingPane::tagfunc(int row, int column) {
    mainAnalyzerVC& vc = screen_;
    AnalyzerState& st = vc.state();
    // No seek means the press let the selected tag go, so the box is emptied and the players stay
    // where they are.
    const auto seek = pressTagCell(st, row, column);
    if (!seek) {
        vc.tagsCB->setEditText(QString());
        return vc.reloadTagTables();
    }
    seekPlayers(*seek, vc.mainPV, vc.compPV);
    vc.reloadTagTables();
    vc.showSaveStatus(false);
    // The table row is used directly as the index into curCustomData, so the tag table must list
    // the working tags in their own order.
    vc.tagCommentTextView->setPlainText(QString::fromStdString(st.curCustomData[std::size_t(row)].comments));
}

void MarkingPane::markTagAtCurrentTime() {
    mainAnalyzerVC& vc = screen_;
    AnalyzerState& st = vc.state();
    media::Player* main = viewPlayer(vc.mainPV);
    if (!main || st.selectedTag == -1) return;
    vc.showSaveStatus(false);
    // Whether a comparison time is passed depends on the second view having a player, not on the
    // iscomparing flag.
    std::optional<CMTime> comparison;
    if (media::Player* p = viewPlayer(vc.compPV)) comparison = cmTimeOf(p->currentTime());
    const bool complete = markTagAt(st, cmTimeOf(main->currentTime()), comparison,
                                    vc.tagCommentTextView->toPlainText().toStdString());
    vc.reloadTagTables();
    // Setting only the start leaves the tag selected and unsaved by this call; the save follows
    // once the end makes it complete.
    if (complete) vc.autosaveMarks();
}

void MarkingPane::deleteSelectedTag() {
    mainAnalyzerVC& vc = screen_;
    // A table view has no selection model until a model is set, hence the null check. If several
    // rows are selected, only the first in the list is deleted; its row is the word's position
    // within the selected tag.
    const QModelIndexList rows =
        vc.tagsTV->selectionModel() ? vc.tagsTV->selectionModel()->selectedRows() : QModelIndexList{};
    if (rows.isEmpty()) return;
    if (!deleteTagWord(vc.state(), rows.front().row())) return;
    vc.reloadTagTables();
    vc.autosaveMarks();
}

// ---- numbered marks -------------------------------------------------------------------------------

void MarkingPane::jumpToMark(bool jumpOnly, int markNumber) {
    mainAnalyzerVC& vc = screen_;
    AnalyzerState& st = vc.state();
    media::Player* main = viewPlayer(vc.mainPV);
    media::Player* comp = viewPlayer(vc.compPV);
    // While comparing, a mark needs both times, so a missing second player stops the call before
    // numberedMark() can store half a mark.
    if (!main || (st.iscomparing && !comp)) return;
    std::optional<CMTime> comparison;
    if (comp) comparison = cmTimeOf(comp->currentTime());
    const auto seek = numberedMark(st, markNumber, jumpOnly, cmTimeOf(main->currentTime()), comparison);
    if (!seek) return;
    // The seek follows whichever way numberedMark() went, jumping or storing; the second player
    // moves only if the mark has a comparison time.
    main->seek(playerTimeOf(seek->main));
    if (seek->comparison && comp) comp->seek(playerTimeOf(*seek->comparison));
}

}  // namespace gt::analyzer
