/*
 * Connects the time-loss controls of the analyzer screen with the records in its AnalyzerState.
 * The handlers take times from the main and comparison players, let the free functions of the same
 * names change the state, then reload the tables and show the work as unsaved. Both creating and
 * selecting go through refreshTimeLossPanel, which fills the controls from the selected record;
 * timeLossPopUpChanged carries a choice the other way. A selectedTimeLoss of -1 means none is
 * selected, and the handlers that edit one then return early.
 */
#include "analyzer/tables/time_loss_marking.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/playback/playback.h"
#include "analyzer/tables/marking.h"
#include "analyzer/tables/player_marks.h"
#include "analyzer/tables/run_tables.h"
#include "analyzer/tables/table_models.h"

namespace gt::analyzer {

void TimeLossMarking::setUp() {
    mainAnalyzerVC& vc = screen_;
    // Filled only while empty, so items already there are not doubled. The order matters: the
    // index is what the record keeps as its gate combination, 0 for Upstream up to 2 for No gates.
    if (vc.timelossGateCombPUB->count() == 0)
        vc.timelossGateCombPUB->addItems(
            {QStringLiteral("Upstream"), QStringLiteral("Downstreams"), QStringLiteral("No gates")});
    vc.newTimeLossB = new QPushButton(QStringLiteral("New time loss"), vc.timelossV);
    vc.newTimeLossB->setObjectName(QStringLiteral("newTimeLossB"));
    vc.newTimeLossB->setFocusPolicy(Qt::NoFocus);
    connect(vc.newTimeLossB, &QPushButton::clicked, this, [this] { createTimeLoss(); });
    // As the tag box: Return, or a reason chosen from the list, adds it once.
    connect(vc.timelossReasonCB->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { addTimeLossReason(); });
    connect(vc.timelossReasonCB, &QComboBox::activated, this, [this] { addTimeLossReason(); });
    // QComboBox emits activated for a user's choice and not for setCurrentIndex, so only real
    // choices arrive here with byCoach true.
    for (QComboBox* p :
         {vc.timelossGateCombPUB, vc.timelossGateDetailsPUB, vc.timelossStylePUB, vc.timelossWaterFeatPUB})
        connect(p, &QComboBox::activated, this, [this, p] { timeLossPopUpChanged(p, true); });
}

// Needs a loaded main video and, while comparing, a loaded comparison video too; otherwise nothing
// is created. A new time loss is marked at once at the players' current times through
// markTimeLoss.
void TimeLossMarking::createTimeLoss() {
    mainAnalyzerVC& vc = screen_;
    AnalyzerState& st = vc.state();
    media::Player* main = viewPlayer(vc.mainPV);
    if (!main || !main->hasItem()) return;
    std::optional<PlayerMoment> comparison;
    if (st.iscomparing) {
        media::Player* comp = viewPlayer(vc.compPV);
        if (!comp || !comp->hasItem()) return;
        comparison = PlayerMoment{cmTimeOf(comp->currentTime()), cmTimeOf(comp->duration())};
    }
    // The namespace must be spelled out: inside the class the plain name finds the member
    // function, which hides the free one.
    if (analyzer::createTimeLoss(st, {cmTimeOf(main->currentTime()), cmTimeOf(main->duration())},
                                 comparison) < 0)
        return;
    refreshTimeLossPanel();
    markTimeLoss();
}

void TimeLossMarking::selectTimeLoss(int row) {
    mainAnalyzerVC& vc = screen_;
    AnalyzerState& st = vc.state();
    const TimeLossChoice choice = analyzer::selectTimeLoss(st, row);
    // Done before the check below, so the panel follows the state even when the click leaves no
    // time loss selected.
    refreshTimeLossPanel();
    if (!choice.selected) return;
    if (choice.seekMain)
        if (media::Player* p = viewPlayer(vc.mainPV)) p->seek(playerTimeOf(*choice.seekMain));
    if (choice.compare) {
        st.iscomparing = true;
        vc.layoutPanes();
        st.compIndex1 = st.selectedAthlete;
        st.compIndex2 = choice.compare->run;
        vc.loadVideoPair(vc.compPV, choice.compare->run, choice.compare->section);
        // The seek has to wait until the comparison video is open. The time is copied into the
        // callback because choice is gone by then, and the player is looked up afresh when it
        // runs.
        if (choice.seekComparison)
            vc.playback().whenOpen(vc.compPV, [&vc, at = playerTimeOf(*choice.seekComparison)] {
                if (media::Player* p = viewPlayer(vc.compPV)) p->seek(at);
            });
    } else if (choice.leaveComparison) {
        st.iscomparing = false;
        vc.layoutPanes();
    }
}

// Moves the players only when the state gives back times to go to. The change is shown as unsaved
// but not autosaved here.
void TimeLossMarking::selectTimeLossMark(int which) {
    mainAnalyzerVC& vc = screen_;
    const auto seek = analyzer::selectTimeLossMark(vc.state(), which);
    if (seek) seekPlayers(*seek, vc.mainPV, vc.compPV);
    vc.tableModel(vc.timelossmarkTV)->reload();
    vc.showSaveStatus(false);
}

void TimeLossMarking::markTimeLoss() {
    mainAnalyzerVC& vc = screen_;
    AnalyzerState& st = vc.state();
    media::Player* main = viewPlayer(vc.mainPV);
    if (!main || st.selectedTimeLoss == -1) return;
    vc.showSaveStatus(false);
    // Read before markTimeLossAt receives the state, so a switch of the selected mark during the
    // call cannot change the answer.
    const bool ending = st.selectedtimelosstag == 1;
    std::optional<CMTime> comparison;
    // Depends on a loaded comparison video, not on iscomparing; without one the mark is set with
    // the main time alone.
    if (media::Player* p = viewPlayer(vc.compPV); p && p->hasItem()) comparison = cmTimeOf(p->currentTime());
    if (auto label = markTimeLossAt(st, cmTimeOf(main->currentTime()), comparison,
                                    vc.timelossTextV->toPlainText().toStdString()))
        vc.timelossTextL->setText(*label);
    vc.tables().reloadTimeLossTables();
    // Setting the start leaves the time loss half marked, so only the end mark triggers an
    // autosave.
    if (ending) vc.autosaveMarks();
}

void TimeLossMarking::deleteSelectedTimeLoss() {
    mainAnalyzerVC& vc = screen_;
    // A table view without a model has no selection model, hence the test. No selected row is
    // passed on as -1, and with several the first one counts.
    const QModelIndexList rows = vc.timelossReasonTV->selectionModel()
                                     ? vc.timelossReasonTV->selectionModel()->selectedRows()
                                     : QModelIndexList{};
    const Deleted what =
        analyzer::deleteSelectedTimeLoss(vc.state(), rows.isEmpty() ? -1 : rows.front().row());
    if (what == Deleted::nothing) return;
    vc.tables().reloadTimeLossTables();
    vc.showSaveStatus(false);
    vc.autosaveMarks();
}

// ---- the panel ----------------------------------------------------------------------------------

void TimeLossMarking::refreshTimeLossPanel() {
    // Everything is enabled first and the branch without a selection disables it again, so a panel
    // left disabled by an earlier call recovers.
    mainAnalyzerVC& vc = screen_;
    AnalyzerState& st = vc.state();
    const std::vector<QComboBox*> popUps{vc.timelossGateCombPUB, vc.timelossGateDetailsPUB,
                                         vc.timelossWaterFeatPUB, vc.timelossStylePUB};
    for (QComboBox* p : popUps) p->setEnabled(true);
    vc.timelossReasonCB->setEnabled(true);
    // An index past the end, such as 3 with three time losses, is treated as no selection and
    // reset to -1, so that later checks against -1 hold.
    if (st.selectedTimeLoss < 0 || std::size_t(st.selectedTimeLoss) >= st.curtimelosses.size()) {
        st.selectedTimeLoss = -1;
        for (QComboBox* p : popUps) {
            // Shows the first item, or none (-1) in an empty list.
            p->setCurrentIndex(p->count() > 0 ? 0 : -1);
            p->setEnabled(false);
        }
        vc.timelossReasonCB->setEnabled(false);
        vc.timelossTextV->setPlainText(QString());
    } else {
        const timeloss031& t = st.curtimelosses[std::size_t(st.selectedTimeLoss)];
        vc.timelossGateCombPUB->setCurrentIndex(int(t.gateCombination));
        // Setting the index above does not emit activated, so the handler is called by hand. It
        // rebuilds the list of details, which must exist before a detail can be chosen in it.
        timeLossPopUpChanged(vc.timelossGateCombPUB);
        // Fetched again because the call above works on the state, and the earlier reference may
        // no longer show its present contents.
        const timeloss031& again = st.curtimelosses[std::size_t(st.selectedTimeLoss)];
        // A detail outside the combination's list shows none until one is picked.
        vc.timelossGateDetailsPUB->setCurrentIndex(
            again.gateDetails < vc.timelossGateDetailsPUB->count() ? int(again.gateDetails) : -1);
        vc.timelossWaterFeatPUB->setCurrentIndex(int(again.waterFeature));
        vc.timelossStylePUB->setCurrentIndex(int(again.style));
        vc.timelossTextV->setPlainText(QString::fromStdString(again.comments));
    }
    storeTimeLosses(st);
    vc.tables().reloadTimeLossTables();
}

void TimeLossMarking::timeLossPopUpChanged(QComboBox* sender, bool byCoach) {
    mainAnalyzerVC& vc = screen_;
    AnalyzerState& st = vc.state();
    if (st.selectedTimeLoss == -1) return;
    bool changed = false;
    if (sender == vc.timelossGateCombPUB) {
        changed = setTimeLossField(st, TimeLossField::gateCombination, sender->currentIndex());
        // Each combination has its own details. Rebuilding the list emits no activated, so it does
        // not itself write a detail into the record.
        vc.timelossGateDetailsPUB->clear();
        for (const QString& item : gateDetailsFor(sender->currentText()))
            vc.timelossGateDetailsPUB->addItem(item);
    } else if (sender == vc.timelossStylePUB) {
        changed = setTimeLossField(st, TimeLossField::style, sender->currentIndex());
    } else if (sender == vc.timelossWaterFeatPUB) {
        changed = setTimeLossField(st, TimeLossField::waterFeature, sender->currentIndex());
    } else if (sender == vc.timelossGateDetailsPUB) {
        changed = setTimeLossField(st, TimeLossField::gateDetails, sender->currentIndex());
    }
    storeTimeLosses(st);
    // A refresh passes byCoach as false: showing a record neither marks the work as unsaved nor
    // starts an autosave. Choosing the value already stored need not either.
    if (changed && byCoach) {
        vc.showSaveStatus(false);
        vc.autosaveMarks();
    }
}

void TimeLossMarking::addTimeLossReason() {
    mainAnalyzerVC& vc = screen_;
    if (vc.state().selectedTimeLoss == -1) return;
    QStringList saved = prefs_.textList(pref::savedTLreasons);
    const ReasonAdded added =
        analyzer::addTimeLossReason(vc.state(), vc.timelossReasonCB->currentText(), saved);
    if (!added.added) return;
    // The preferences and the drop-down list are rewritten only when the saved reasons changed; a
    // reason can be added to the time loss without that.
    if (added.savedChanged) {
        prefs_.setTextList(pref::savedTLreasons, saved);
        vc.timelossReasonCB->clear();
        vc.timelossReasonCB->addItems(saved);
    }
    // Must follow the refill, since adding items to an emptied combo box can put the first one
    // into its text. A typed reason may also arrive through both signals, and the second then
    // finds the box empty.
    vc.timelossReasonCB->setEditText(QString());
    vc.tableModel(vc.timelossReasonTV)->reload();
    vc.showSaveStatus(false);
    vc.autosaveMarks();
}

}  // namespace gt::analyzer
