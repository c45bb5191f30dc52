// Searches, the advanced search (its chips in sessionVC_chips.cpp), and the watched marks.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>

#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "app/preferences/preferences.h"
#include "sessions/advanced_search.h"
#include "sessions/sessionVC.h"
#include "sessions/watched_marks.h"

namespace gt {
namespace {

// Gathers the search fields and the advanced lists into one SessionCriteria, filters the sessions
// with it and reloads the list. The slots of the advanced search change their own list first, lay
// out the chips again and end in applySessionFilters, so the rows follow the chips. The watched
// marks live in the application's state and are shared with the other code that uses them.
void resetContainer(QWidget* container, QScrollArea* frame) {
    container->resize(frame->viewport()->size().isEmpty() ? frame->size() : frame->viewport()->size());
}

}  // namespace

// Takes a snapshot of the fields by value. Athletes and positions are not in it; the tag list is.
SessionCriteria sessionVC::criteria() const {
    SessionCriteria c;
    c.year = yearTF->text();
    c.month = monthTF->text();
    c.location = locationsearchTF->text();
    c.water = watersearchTF->text();
    c.sessionType = sessiontypesearchTF->text();
    c.event = eventsearchTF->text();
    c.phase = phasesearchTF->text();
    c.cat = catsearchTF->text();
    c.type = typesearchTF->text();
    c.bm = bmsearchPUB->currentText();
    c.tags = advTagList;
    c.comments = commentssearchTF->text();
    c.watchedSegment = filterSC->selectedSegment();
    return c;
}

void sessionVC::applySessionFilters() {
    officialResultsB->setEnabled(false);
    courseDesignB->setEnabled(false);
    nn = -1;
    commentsTV->clear();
    // alldata is replaced before the model reloads, so the table draws the new rows. Comments are
    // cleared above because the row they belonged to may be gone.
    alldata = filter_.apply(criteria());
    model_->reload();
}

void sessionVC::resertrearchA() {
    for (QLineEdit* f : {yearTF, monthTF, locationsearchTF, watersearchTF, sessiontypesearchTF, eventsearchTF,
                         phasesearchTF, catsearchTF, typesearchTF, commentssearchTF}) {
        const QSignalBlocker block(f);  // one rebuild at the end, not one per field
        f->clear();
    }
    // Does not emit activated, so it causes no rebuild of its own; the call at the end covers it.
    bmsearchPUB->setCurrentIndex(0);
    advAthleSearch.clear();
    advanceAthleteSearchSC->setSelectedSegment(0);
    advanceAthleteSearchCB->setEnabled(false);
    layoutAthleteChips();
    advTagList.clear();
    layoutTagChips(false);
    advanceTagSearchSC->setSelectedSegment(0);
    advanceTagSearchCB->setEnabled(false);
    advPosSearch.clear();
    reloadPositionTable();
    applySessionFilters();
}

void sessionVC::advAthSearchSCA() {
    if (advanceAthleteSearchSC->selectedSegment() == 1) {
        advanceAthleteSearchCB->setEnabled(true);
    } else {
        // The list is emptied before the chips are laid out, because they are drawn from it. The
        // container then goes back to the size of its frame.
        advAthleSearch.clear();
        layoutAthleteChips();
        resetContainer(advanceAthleteSearchV, advanceAhleteSearchSV);
        advanceAthleteSearchCB->setEnabled(false);
    }
    applySessionFilters();
}

void sessionVC::advAthSearchCBA() {
    QStringList items;
    for (int i = 0; i < advanceAthleteSearchCB->count(); ++i) items << advanceAthleteSearchCB->itemText(i);
    const QString text = advanceAthleteSearchCB->currentText();
    // Text that is not accepted stays in the field, so the user can correct it.
    if (!acceptsSearchPick(text, items, advAthleSearch)) return;
    advAthleSearch << text;
    layoutAthleteChips();
    // Both are needed: the index drops the selection and the edit text empties the field, ready
    // for the next name.
    advanceAthleteSearchCB->setCurrentIndex(-1);
    advanceAthleteSearchCB->setEditText({});
    applySessionFilters();
}

void sessionVC::advAthButA(int index) {
    // An index outside the list is ignored, which also covers an empty list.
    if (index < 0 || index >= advAthleSearch.size()) return;
    advAthleSearch.removeAt(index);
    // Removing the last athlete switches the search off, as if "Off" had been pressed.
    if (advAthleSearch.isEmpty()) {
        advanceAthleteSearchSC->setSelectedSegment(0);
        advanceAthleteSearchCB->setEnabled(false);
    }
    layoutAthleteChips();
    applySessionFilters();
}

void sessionVC::advTagSearchSCA() {
    if (advanceTagSearchSC->selectedSegment() != 0) {
        advanceTagSearchCB->setEnabled(true);
        // A tag search works on parts of sessions, so the export is set to "Mixed session". That
        // segment is selected before "Copies" is disabled, so the selection does not rest on a
        // disabled one.
        exportOptionSC->setSelectedSegment(1);
        exportOptionSC->setSegmentEnabled(0, false);
    } else {
        advTagList.clear();
        layoutTagChips(false);
        resetContainer(advanceTagSearchV, advanceTagSearchSV);
        advanceTagSearchCB->setEnabled(false);
        exportOptionSC->setSegmentEnabled(0, true);
    }
    applySessionFilters();
}

void sessionVC::advTagSearchCBA() {
    QStringList items;
    for (int i = 0; i < advanceTagSearchCB->count(); ++i) items << advanceTagSearchCB->itemText(i);
    const QString text = advanceTagSearchCB->currentText();
    if (!acceptsTagPick(text, items, advTagList)) return;
    // The segment is read at the moment of picking, so tags picked under different segments can
    // stand side by side in the list.
    advTagList.push_back(tagEntryOf(text, advanceTagSearchSC->selectedSegment()));
    layoutTagChips(false);
    advanceTagSearchCB->setCurrentIndex(-1);
    advanceTagSearchCB->setEditText({});
    applySessionFilters();
}

void sessionVC::advTagButA(int index) {
    if (index < 0 || index >= static_cast<int>(advTagList.size())) return;
    advTagList.erase(advTagList.begin() + index);
    if (advTagList.empty()) {
        advanceTagSearchSC->setSelectedSegment(0);
        advanceTagSearchCB->setEnabled(false);
    }
    layoutTagChips(true);
    applySessionFilters();
}

void sessionVC::advPosSearchA() {
    // The session list is not rebuilt, as criteria() carries no positions.
    addSearchPositions(advPosSearch, advancePositionSearchPUB->currentIndex());
    reloadPositionTable();
}

// Refreshes the marks without filtering again: a row just marked stays visible under "Not watched"
// until the next rebuild.
void sessionVC::updateWatchedMarks() {
    applyWatchedMarks(alldata, appState().watchedFilesList);
    model_->reload();
}

void sessionVC::toggleAllWatchedMarks() {
    std::vector<double>& watched = appState().watchedFilesList;
    // The gt:: prefix is needed because this method hides the free function of the same name. That
    // function gets the button's text and returns the next one, changing the watched list through
    // the reference.
    markallB->setText(gt::toggleAllWatchedMarks(markallB->text(), watched, alldata));
    // Saved after the change above, so the stored list is the new one. The filters then run again,
    // since rows may no longer fit the chosen segment.
    Preferences().setDateList(pref::watchedfiles, watched);
    applySessionFilters();
}

}  // namespace gt
