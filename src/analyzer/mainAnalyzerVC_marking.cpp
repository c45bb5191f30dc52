// Marking the selected run: tags, section and tag comments, time losses with their panel,
// numbered marks, the comments-and-tags pane, and the save of the marks into the run's own
// analysis file with its status.
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "analyzer/analyzer_views.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/tables/mark_autosave.h"
#include "analyzer/tables/marking.h"
#include "analyzer/tables/table_models.h"
#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/helpers/keep_which.h"
#include "app/helpers/segmented_control.h"
#include "app/images.h"
#include "core/log.h"
#include "formats/analysis/analysis_save_guard.h"
#include "platform/charts/chart_render.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"

namespace gt {

using namespace analyzer;

namespace {

CMTime cmTimeOf(media::MediaTime t) {
    if (!t.isValid()) return CMTime::zero();
    return CMTime{t.value, t.timescale, CMTime::Valid, 0};
}
media::MediaTime mediaTimeOf(const CMTime& t) {
    if (t.timescale <= 0) return media::MediaTime::zero();
    return media::MediaTime{t.value, t.timescale};
}
// The player the view shows (none before a video was loaded into it).
media::Player* viewPlayer(media::PlayerView* view) {
    return view ? view->player() : nullptr;
}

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
        return false;
    }

private:
    std::function<void(QObject*, bool)> changed_;
};

}  // namespace

void mainAnalyzerVC::setUpMarking() {
    if (timelossGateCombPUB->count() == 0)
        timelossGateCombPUB->addItems(
            {QStringLiteral("Upstream"), QStringLiteral("Downstreams"), QStringLiteral("No gates")});
    newTimeLossB = new QPushButton(QStringLiteral("New time loss"), timelossV);
    newTimeLossB->setObjectName(QStringLiteral("newTimeLossB"));
    newTimeLossB->setFocusPolicy(Qt::NoFocus);
    connect(newTimeLossB, &QPushButton::clicked, this, [this] { createTimeLoss(); });
    connect(comAndTagSavedB, &QPushButton::clicked, this, [this] { autosaveMarks(); });
    connect(comAndTagSavedStatusB, &QPushButton::clicked, this, [this] { autosaveMarks(); });
    // The combo boxes act on Return and on a word chosen from their list, as a combo box's
    // action does. Return on a listed word also activates it: the first of the two calls takes
    // the word and empties the field, so the second finds nothing to add.
    connect(tagsCB->lineEdit(), &QLineEdit::returnPressed, this, [this] { addTagsA(); });
    connect(tagsCB, &QComboBox::activated, this, [this] { addTagsA(); });
    connect(timelossReasonCB->lineEdit(), &QLineEdit::returnPressed, this, [this] { addTimeLossReason(); });
    connect(timelossReasonCB, &QComboBox::activated, this, [this] { addTimeLossReason(); });
    for (QComboBox* p : {timelossGateCombPUB, timelossGateDetailsPUB, timelossStylePUB, timelossWaterFeatPUB})
        connect(p, &QComboBox::activated, this, [this, p] { timeLossPopUpChanged(p, true); });
    connect(teamradioplayB, &QPushButton::clicked, this, [this] { teamradioplayBA(); });
    connect(&teamradioTimer, &QTimer::timeout, this, [this] { updateTeamRadioProgress(); });
    auto* watcher = new EditingWatcher(this, [this](QObject* view, bool begins) {
        if (begins)
            textDidBeginEditing();
        else
            textDidEndEditing(view);
    });
    for (QPlainTextEdit* v : {tagCommentTextView, commentsTextV, timelossTextV})
        v->installEventFilter(watcher);
    teamradioL->setText(QStringLiteral("- / -"));
    teamradioplayB->setEnabled(false);
    teamradioS->setEnabled(false);
}

// ---- save status and the save -------------------------------------------------------------------

void mainAnalyzerVC::showSaveStatus(bool saved) {
    comAndTagSavedB->setText(saved ? QStringLiteral("Saved") : QStringLiteral("Not saved"));
    const QString image =
        saved ? QStringLiteral("NSStatusAvailable") : QStringLiteral("NSStatusPartiallyAvailable");
    comAndTagSavedStatusB->setIcon(QIcon(productPixmap(image, QSize(16, 16))));
    comAndTagSavedStatusB->setProperty("statusImage", image);
    comAndTagSavedStatusB->setToolTip(comAndTagSavedB->text());
    if (saved) comAndTagSavedStatusB->setStyleSheet(QStringLiteral("color: rgb(40, 180, 60);"));
}

void mainAnalyzerVC::autosaveMarks() {
    log("AUTOSAVING COMS AND TAGS");
    auto save = markSaveOf(state_);
    for (MarkSave& other : otherUnsavedMarkSaves(state_)) queueMarkSave(std::move(other));
    if (!save) {
        // A row that stands for no file of its own (a summary row, a tagged part, a video).
        if (hasSelectedRun(state_)) {
            showSaveStatus(false);
            appState().dialogs().message(
                QStringLiteral("The marks of this row cannot be saved: it belongs to no analysis file."));
        }
        return;
    }
    queueMarkSave(std::move(*save));
}

void mainAnalyzerVC::showMarksStatus() {
    showSaveStatus(savesInFlight_ == 0 && marksAllSaved(state_));
}

bool mainAnalyzerVC::hasUnsavedChanges() const {
    return savesInFlight_ > 0 || !marksAllSaved(state_);
}

bool mainAnalyzerVC::saveChanges() {
    // A comment being typed is taken as its editing ends.
    if (state_.isEditingText) {
        for (QPlainTextEdit* v : {tagCommentTextView, commentsTextV, timelossTextV})
            if (v->hasFocus()) textDidEndEditing(v);
        state_.isEditingText = false;
    }
    autosaveMarks();
    // The writes end on the writer's threads and are taken here; a question about marks another
    // window changed is asked on the way.
    while (savesInFlight_ > 0) {
        analysisFileWriter().waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return marksAllSaved(state_);
}

QString mainAnalyzerVC::unsavedChangesSubject() const {
    return QStringLiteral("the marks");
}

void mainAnalyzerVC::queueMarkSave(MarkSave save) {
    const std::filesystem::path file = save.file;
    const AthleteKey athlete = save.athlete;
    auto found = std::make_shared<MarkMerge>();
    AnalysisFileWriter::Change change = markSaveChange(save, found);
    ++savesInFlight_;
    analysisFileWriter().change(file, athlete, std::move(change), this,
                                [this, save = std::move(save), found](const WriteOutcome& outcome) {
                                    --savesInFlight_;
                                    markSaveDone(save, *found, outcome);
                                });
}

void mainAnalyzerVC::markSaveDone(const MarkSave& save, const MarkMerge& found, const WriteOutcome& outcome) {
    const QString fileName = QString::fromStdString(save.file.filename().string());
    if (outcome.written) {
        failedSaveFiles_.erase(save.file);
        log("timeslosses.count written");
        if (adoptWrittenMarks(state_, save, found.written)) {
            reloadTagTables();
            refreshTimeLossPanel();
        }
        showMarksStatus();
        if (found.merged || save.answer)
            appState().dialogs().message(QString::fromStdString(mergedMessage(
                save.file, save.answer ? found.conflicts : std::vector<MergeConflict>{}, save.answer)));
        return;
    }
    if (!found.conflicts.empty() && !save.answer) {
        if (askingAboutMarks_) {
            marksAwaitingAnswer_.push_back(save);
            return;
        }
        askingAboutMarks_ = true;
        const ConflictAnswer answer = askWhichToKeep(appState().dialogs(), save.file, found.conflicts);
        askingAboutMarks_ = false;
        answerMarkConflict(save, answer);
        for (auto waiting = std::exchange(marksAwaitingAnswer_, {}); const MarkSave& w : waiting)
            answerMarkConflict(w, answer);
        return;
    }
    forgetUnwrittenMarks(state_, save);
    log(QStringLiteral("Failed to create file\n%1").arg(outcome.reason));
    showSaveStatus(false);
    if (failedSaveFiles_.insert(save.file).second)
        appState().dialogs().message(
            QStringLiteral("The marks could not be saved in %1: %2").arg(fileName, outcome.reason));
}

void mainAnalyzerVC::answerMarkConflict(const MarkSave& save, ConflictAnswer answer) {
    if (answer != ConflictAnswer::cancel) {
        MarkSave again = save;
        again.answer = answer;
        queueMarkSave(std::move(again));
        return;
    }
    forgetUnwrittenMarks(state_, save);
    showSaveStatus(false);
    appState().dialogs().message(
        QStringLiteral("Not saved: the marks of %1 %2 in %3 were left as the other window saved them.")
            .arg(QString::fromStdString(save.athlete.name), QString::fromStdString(save.athlete.phase),
                 QString::fromStdString(save.file.filename().string())));
}

// ---- the pane -------------------------------------------------------------------------------------

void mainAnalyzerVC::toggleTimeLossView() {
    if (!hasSelectedRun(state_)) return;
    const analyzerdata& run = state_.alldata[std::size_t(state_.selectedAthlete)];
    if (!state_.multiImport && !state_.currentFileURL) return;
    if (state_.multiImport && run.athleteInt == -1) return;
    chartView->hide();
    sectionCommentV->hide();
    const bool hadFocus = comAndTagV->isAncestorOf(QApplication::focusWidget());
    comAndTagV->setVisible(comAndTagV->isHidden());
    if (comAndTagV->isVisible()) comAndTagV->raise();
    layoutPanes();
    focusTagBox();
    // A closed pane hands the keyboard back to the screen, not to the next field in the window.
    if (comAndTagV->isHidden() && hadFocus) setFocus();
    reloadTagTables();
    state_.curtimelosses = run.timeloss;
    state_.selectedTimeLoss = -1;
    refreshTimeLossPanel();
}

void mainAnalyzerVC::focusTagBox() {
    // The tags view opens for typing a tag: its box takes the keys, which would otherwise run
    // the screen's single-key commands.
    if (!comAndTagV->isHidden() && comAndTagSC->selectedSegment() == 0)
        tagsCB->setFocus(Qt::OtherFocusReason);
}

void mainAnalyzerVC::textDidBeginEditing() {
    log("textDidBeginEditing");
    state_.isEditingText = true;
    showSaveStatus(false);
}

void mainAnalyzerVC::textDidEndEditing(QObject* view) {
    log("textDidEndEditing");
    state_.isEditingText = false;
    if (view == tagCommentTextView) {
        if (state_.selectedTag >= 0 && std::size_t(state_.selectedTag) < state_.curCustomData.size()) {
            state_.curCustomData[std::size_t(state_.selectedTag)].comments =
                tagCommentTextView->toPlainText().toStdString();
            log("ettited the tagCommentTextView");
        }
        storeTags(state_);
    } else if (view == commentsTextV && hasSelectedRun(state_) && state_.selectedSection >= 1) {
        const auto s = std::size_t(state_.selectedSection - 1);
        analyzerdata& run = state_.alldata[std::size_t(state_.selectedAthlete)];
        rememberMarksAsRead(run);
        const std::string text = commentsTextV->toPlainText().toStdString();
        if (run.sectioninfo.comments.size() <= s) run.sectioninfo.comments.resize(s + 1);
        run.sectioninfo.comments[s] = text;
        if (state_.currentGKXdata)
            for (auto& a : state_.currentGKXdata->athletes)
                if (!a.names.empty() && a.names.front() == run.name && a.phase == run.phase) {
                    if (a.sectioninfo.comments.size() <= s) a.sectioninfo.comments.resize(s + 1);
                    a.sectioninfo.comments[s] = text;
                }
    } else if (view == timelossTextV) {
        log("endded timeloos");
        if (state_.selectedTimeLoss >= 0 &&
            std::size_t(state_.selectedTimeLoss) < state_.curtimelosses.size()) {
            log("endded timeloos 2");
            state_.curtimelosses[std::size_t(state_.selectedTimeLoss)].comments =
                timelossTextV->toPlainText().toStdString();
        }
        storeTimeLosses(state_);
    }
    autosaveMarks();
}

// ---- tags -----------------------------------------------------------------------------------------

void mainAnalyzerVC::addTagsA() {
    const QString word = tagsCB->currentText();
    if (word.isEmpty()) return;
    showSaveStatus(false);
    const NewTag kind = addTagWord(state_, word.toStdString());
    if (kind == NewTag::fix)
        log("it should be fix");
    else if (kind == NewTag::multi21)
        log("it should be multi21");
    else
        log("it should be normal");
    tagsCB->setEditText(QString());
    setFocus();
    reloadTagTables();
    // A word is a mark like any other: it is in the file with this save.
    autosaveMarks();
}

void mainAnalyzerVC::tagfunc(int row, int column) {
    const auto seek = pressTagCell(state_, row, column);
    if (!seek) {
        tagsCB->setEditText(QString());
        return reloadTagTables();
    }
    if (media::Player* p = viewPlayer(mainPV)) p->seek(mediaTimeOf(seek->main));
    if (seek->comparison)
        if (media::Player* p = viewPlayer(compPV)) p->seek(mediaTimeOf(*seek->comparison));
    reloadTagTables();
    showSaveStatus(false);
    tagCommentTextView->setPlainText(QString::fromStdString(state_.curCustomData[std::size_t(row)].comments));
}

void mainAnalyzerVC::markTagAtCurrentTime() {
    media::Player* main = viewPlayer(mainPV);
    if (!main || state_.selectedTag == -1) return;
    showSaveStatus(false);
    std::optional<CMTime> comparison;
    if (media::Player* p = viewPlayer(compPV)) comparison = cmTimeOf(p->currentTime());
    const bool complete = markTagAt(state_, cmTimeOf(main->currentTime()), comparison,
                                    tagCommentTextView->toPlainText().toStdString());
    reloadTagTables();
    if (complete) autosaveMarks();
}

void mainAnalyzerVC::deleteSelectedTag() {
    const QModelIndexList rows =
        tagsTV->selectionModel() ? tagsTV->selectionModel()->selectedRows() : QModelIndexList{};
    if (rows.isEmpty()) return;
    if (!deleteTagWord(state_, rows.front().row())) return;
    reloadTagTables();
    autosaveMarks();
}

// ---- time losses ------------------------------------------------------------------------------

void mainAnalyzerVC::createTimeLoss() {
    media::Player* main = viewPlayer(mainPV);
    if (!main || !main->hasItem()) return;
    std::optional<PlayerMoment> comparison;
    if (state_.iscomparing) {
        media::Player* comp = viewPlayer(compPV);
        if (!comp || !comp->hasItem()) return;
        comparison = PlayerMoment{cmTimeOf(comp->currentTime()), cmTimeOf(comp->duration())};
    }
    if (analyzer::createTimeLoss(state_, {cmTimeOf(main->currentTime()), cmTimeOf(main->duration())},
                                 comparison) < 0)
        return;
    refreshTimeLossPanel();
    markTimeLoss();
}

void mainAnalyzerVC::selectTimeLoss(int row) {
    const TimeLossChoice choice = analyzer::selectTimeLoss(state_, row);
    refreshTimeLossPanel();
    if (!choice.selected) return;
    if (choice.seekMain)
        if (media::Player* p = viewPlayer(mainPV)) p->seek(mediaTimeOf(*choice.seekMain));
    if (choice.compare) {
        state_.iscomparing = true;
        layoutPanes();
        state_.compIndex1 = state_.selectedAthlete;
        state_.compIndex2 = choice.compare->run;
        loadVideoPair(compPV, choice.compare->run, choice.compare->section);
        if (choice.seekComparison)
            if (media::Player* p = viewPlayer(compPV)) p->seek(mediaTimeOf(*choice.seekComparison));
    } else if (choice.leaveComparison) {
        state_.iscomparing = false;
        layoutPanes();
    }
}

void mainAnalyzerVC::selectTimeLossMark(int which) {
    const auto seek = analyzer::selectTimeLossMark(state_, which);
    if (seek) {
        if (media::Player* p = viewPlayer(mainPV)) p->seek(mediaTimeOf(seek->main));
        if (seek->comparison)
            if (media::Player* p = viewPlayer(compPV)) p->seek(mediaTimeOf(*seek->comparison));
    }
    tableModel(timelossmarkTV)->reload();
    showSaveStatus(false);
}

void mainAnalyzerVC::markTimeLoss() {
    media::Player* main = viewPlayer(mainPV);
    if (!main || state_.selectedTimeLoss == -1) return;
    showSaveStatus(false);
    const bool ending = state_.selectedtimelosstag == 1;
    std::optional<CMTime> comparison;
    if (media::Player* p = viewPlayer(compPV); p && p->hasItem()) comparison = cmTimeOf(p->currentTime());
    if (auto label = markTimeLossAt(state_, cmTimeOf(main->currentTime()), comparison,
                                    timelossTextV->toPlainText().toStdString()))
        timelossTextL->setText(*label);
    reloadTimeLossTables();
    if (ending) autosaveMarks();
}

void mainAnalyzerVC::deleteSelectedTimeLoss() {
    const QModelIndexList rows = timelossReasonTV->selectionModel()
                                     ? timelossReasonTV->selectionModel()->selectedRows()
                                     : QModelIndexList{};
    const Deleted what = analyzer::deleteSelectedTimeLoss(state_, rows.isEmpty() ? -1 : rows.front().row());
    if (what == Deleted::nothing) return;
    reloadTimeLossTables();
    showSaveStatus(false);
    autosaveMarks();
}

void mainAnalyzerVC::refreshTimeLossPanel() {
    const std::vector<QComboBox*> popUps{timelossGateCombPUB, timelossGateDetailsPUB, timelossWaterFeatPUB,
                                         timelossStylePUB};
    for (QComboBox* p : popUps) p->setEnabled(true);
    timelossReasonCB->setEnabled(true);
    if (state_.selectedTimeLoss < 0 || std::size_t(state_.selectedTimeLoss) >= state_.curtimelosses.size()) {
        state_.selectedTimeLoss = -1;
        for (QComboBox* p : popUps) {
            p->setCurrentIndex(p->count() > 0 ? 0 : -1);
            p->setEnabled(false);
        }
        timelossReasonCB->setEnabled(false);
        timelossTextV->setPlainText(QString());
    } else {
        const timeloss031& t = state_.curtimelosses[std::size_t(state_.selectedTimeLoss)];
        timelossGateCombPUB->setCurrentIndex(int(t.gateCombination));
        timeLossPopUpChanged(timelossGateCombPUB);
        const timeloss031& again = state_.curtimelosses[std::size_t(state_.selectedTimeLoss)];
        // A detail outside the combination's list shows none until one is picked.
        timelossGateDetailsPUB->setCurrentIndex(
            again.gateDetails < timelossGateDetailsPUB->count() ? int(again.gateDetails) : -1);
        timelossWaterFeatPUB->setCurrentIndex(int(again.waterFeature));
        timelossStylePUB->setCurrentIndex(int(again.style));
        timelossTextV->setPlainText(QString::fromStdString(again.comments));
    }
    storeTimeLosses(state_);
    reloadTimeLossTables();
}

void mainAnalyzerVC::timeLossPopUpChanged(QComboBox* sender, bool byCoach) {
    if (state_.selectedTimeLoss == -1) return;
    bool changed = false;
    if (sender == timelossGateCombPUB) {
        changed = setTimeLossField(state_, TimeLossField::gateCombination, sender->currentIndex());
        timelossGateDetailsPUB->clear();
        for (const QString& item : gateDetailsFor(sender->currentText()))
            timelossGateDetailsPUB->addItem(item);
    } else if (sender == timelossStylePUB) {
        changed = setTimeLossField(state_, TimeLossField::style, sender->currentIndex());
    } else if (sender == timelossWaterFeatPUB) {
        changed = setTimeLossField(state_, TimeLossField::waterFeature, sender->currentIndex());
    } else if (sender == timelossGateDetailsPUB) {
        changed = setTimeLossField(state_, TimeLossField::gateDetails, sender->currentIndex());
    }
    storeTimeLosses(state_);
    // A choice made by the coach is a completed change (a refresh only shows the record).
    if (changed && byCoach) {
        showSaveStatus(false);
        autosaveMarks();
    }
}

void mainAnalyzerVC::addTimeLossReason() {
    if (state_.selectedTimeLoss == -1) return;
    QStringList saved = prefs_.textList(pref::savedTLreasons);
    const ReasonAdded added = analyzer::addTimeLossReason(state_, timelossReasonCB->currentText(), saved);
    if (!added.added) return;
    if (added.savedChanged) {
        prefs_.setTextList(pref::savedTLreasons, saved);
        timelossReasonCB->clear();
        timelossReasonCB->addItems(saved);
    }
    timelossReasonCB->setEditText(QString());
    tableModel(timelossReasonTV)->reload();
    showSaveStatus(false);
    autosaveMarks();
}

// ---- numbered marks -------------------------------------------------------------------------------

void mainAnalyzerVC::jumpToMark(bool jumpOnly, int markNumber) {
    media::Player* main = viewPlayer(mainPV);
    media::Player* comp = viewPlayer(compPV);
    if (!main || (state_.iscomparing && !comp)) return;
    std::optional<CMTime> comparison;
    if (comp) comparison = cmTimeOf(comp->currentTime());
    const auto seek = numberedMark(state_, markNumber, jumpOnly, cmTimeOf(main->currentTime()), comparison);
    if (!seek) return;
    main->seek(mediaTimeOf(seek->main));
    if (seek->comparison && comp) comp->seek(mediaTimeOf(*seek->comparison));
}

}  // namespace gt
