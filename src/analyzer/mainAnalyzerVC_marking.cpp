// The screen's marking actions, handed to the objects that own them: the comments-and-tags
// pane (analyzer/tables/marking_pane.h), the time losses (time_loss_marking.h) and the saves of
// the marks (mark_saves.h).
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/tables/mark_saves.h"
#include "analyzer/tables/marking_pane.h"
#include "analyzer/tables/time_loss_marking.h"

namespace gt {

using namespace analyzer;

// Passes each marking action of the screen to the object that does the work, with no logic or
// state added here. The make functions build the three owners around a reference to the screen and
// return them. The forwards then reach them through marking_, timeLosses_ and markSaves_ without a
// null test, so these members must be filled before an action arrives. viewDidLoad calls setUp()
// on each owner, after the scene is built.
std::shared_ptr<MarkingPane> mainAnalyzerVC::makeMarking(mainAnalyzerVC& screen) {
    return std::make_shared<MarkingPane>(screen);
}

std::shared_ptr<TimeLossMarking> mainAnalyzerVC::makeTimeLosses(mainAnalyzerVC& screen) {
    return std::make_shared<TimeLossMarking>(screen);
}

std::shared_ptr<MarkSaves> mainAnalyzerVC::makeMarkSaves(mainAnalyzerVC& screen) {
    return std::make_shared<MarkSaves>(screen);
}

// Showing or hiding the time-loss view belongs to the marking pane, so this goes to marking_,
// while the actions on the time losses themselves go to timeLosses_.
void mainAnalyzerVC::toggleTimeLossView() {
    marking_->toggleTimeLossView();
}

void mainAnalyzerVC::showSaveStatus(bool saved) {
    markSaves_->showStatus(saved);
}

void mainAnalyzerVC::autosaveMarks() {
    markSaves_->autosave();
}

// Asked of markSaves_ on each call; the screen keeps no flag of its own that could fall out of
// step with the saves.
bool mainAnalyzerVC::hasUnsavedChanges() const {
    return markSaves_->hasUnsaved();
}

// The result of saveAll() is returned unchanged, so the caller can tell how the save went.
bool mainAnalyzerVC::saveChanges() {
    return markSaves_->saveAll();
}

QString mainAnalyzerVC::unsavedChangesSubject() const {
    return QStringLiteral("the marks");
}

void mainAnalyzerVC::addTagsA() {
    marking_->addTagsA();
}

void mainAnalyzerVC::tagfunc(int row, int column) {
    marking_->tagfunc(row, column);
}

void mainAnalyzerVC::markTagAtCurrentTime() {
    marking_->markTagAtCurrentTime();
}

void mainAnalyzerVC::deleteSelectedTag() {
    marking_->deleteSelectedTag();
}

void mainAnalyzerVC::textDidBeginEditing() {
    marking_->textDidBeginEditing();
}

void mainAnalyzerVC::textDidEndEditing(QObject* textView) {
    marking_->textDidEndEditing(textView);
}

void mainAnalyzerVC::jumpToMark(bool jumpOnly, int markNumber) {
    marking_->jumpToMark(jumpOnly, markNumber);
}

void mainAnalyzerVC::createTimeLoss() {
    timeLosses_->createTimeLoss();
}

void mainAnalyzerVC::selectTimeLoss(int row) {
    timeLosses_->selectTimeLoss(row);
}

void mainAnalyzerVC::selectTimeLossMark(int which) {
    timeLosses_->selectTimeLossMark(which);
}

void mainAnalyzerVC::markTimeLoss() {
    timeLosses_->markTimeLoss();
}

void mainAnalyzerVC::deleteSelectedTimeLoss() {
    timeLosses_->deleteSelectedTimeLoss();
}

void mainAnalyzerVC::refreshTimeLossPanel() {
    timeLosses_->refreshTimeLossPanel();
}

void mainAnalyzerVC::timeLossPopUpChanged(QComboBox* sender, bool byCoach) {
    timeLosses_->timeLossPopUpChanged(sender, byCoach);
}

void mainAnalyzerVC::addTimeLossReason() {
    timeLosses_->addTimeLossReason();
}

}  // namespace gt
