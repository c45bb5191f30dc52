// Searches, the advanced search with its chips, and the watched marks.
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

QString css(const QColor& c) {
    return c.name();
}

// One chip: the entry's text and its "x" button, coloured; `onRemove` gets the chip's index.
QWidget* makeChip(QWidget* container, const QString& text, int index, const ChipColors& colors,
                  const QRectF& frame, const std::function<void(int)>& onRemove) {
    auto* chip = new QWidget(container);
    chip->setObjectName(QStringLiteral("chip%1").arg(index));
    chip->setAttribute(Qt::WA_StyledBackground);
    chip->setStyleSheet(QStringLiteral("QWidget#chip%1 { background: %2; border-radius: 5px; }")
                            .arg(index)
                            .arg(css(colors.chip)));
    auto* label = new QLabel(text, chip);
    label->adjustSize();
    label->move(0, 0);
    auto* x = new QPushButton(QStringLiteral("x"), chip);
    x->setObjectName(QStringLiteral("chipButton%1").arg(index));
    x->setProperty("tag", index);
    x->setFlat(true);
    x->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 5px; }")
                         .arg(css(colors.button)));
    x->setGeometry(label->width() + 2, 0, static_cast<int>(chipButtonWidth), 22);
    QObject::connect(x, &QPushButton::clicked, chip, [onRemove, index] { onRemove(index); });
    // Upward frame coordinates to the widget's downward ones.
    const int height = container->height();
    chip->setGeometry(static_cast<int>(frame.x()),
                      static_cast<int>(height - frame.y() - std::max(frame.height(), 22.0)),
                      static_cast<int>(frame.width()), static_cast<int>(std::max(frame.height(), 22.0)));
    chip->show();
    return chip;
}

ChipSize chipSizeOf(QWidget* container, const QString& text) {
    QLabel probe(text, container);
    probe.adjustSize();
    return {static_cast<double>(probe.width()), static_cast<double>(probe.height())};
}

void resetContainer(QWidget* container, QScrollArea* frame) {
    container->resize(frame->viewport()->size().isEmpty() ? frame->size() : frame->viewport()->size());
}

}  // namespace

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
    alldata = filter_.apply(criteria());
    model_->reload();
}

void sessionVC::resertrearchA() {
    for (QLineEdit* f : {yearTF, monthTF, locationsearchTF, watersearchTF, sessiontypesearchTF, eventsearchTF,
                         phasesearchTF, catsearchTF, typesearchTF, commentssearchTF}) {
        const QSignalBlocker block(f);  // one rebuild at the end, not one per field
        f->clear();
    }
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

void sessionVC::layoutAthleteChips() {
    for (QWidget* v : advAthleSearchVs) delete v;
    advAthleSearchVs.clear();
    std::vector<ChipSize> sizes;
    for (const QString& name : advAthleSearch) sizes.push_back(chipSizeOf(advanceAthleteSearchV, name));
    const ChipLayout layout =
        layoutChips(sizes, advanceAthleteSearchV->width(), advanceAthleteSearchV->height());
    advanceAthleteSearchV->resize(advanceAthleteSearchV->width(), static_cast<int>(layout.containerHeight));
    for (int i = 0; i < advAthleSearch.size(); ++i)
        advAthleSearchVs.push_back(makeChip(advanceAthleteSearchV, advAthleSearch[i], i, athleteChipColors(),
                                            layout.chips[static_cast<std::size_t>(i)],
                                            [this](int k) { advAthButA(k); }));
}

void sessionVC::layoutTagChips(bool afterRemoval) {
    for (QWidget* v : advTagViews) delete v;
    advTagViews.clear();
    std::vector<ChipSize> sizes;
    for (const tagStruct& t : advTagList) sizes.push_back(chipSizeOf(advanceTagSearchV, t.tag));
    const ChipLayout layout = layoutChips(sizes, advanceTagSearchV->width(), advanceTagSearchV->height());
    advanceTagSearchV->resize(advanceTagSearchV->width(), static_cast<int>(layout.containerHeight));
    for (std::size_t i = 0; i < advTagList.size(); ++i)
        advTagViews.push_back(makeChip(advanceTagSearchV, advTagList[i].tag, static_cast<int>(i),
                                       tagChipColors(advTagList[i], afterRemoval), layout.chips[i],
                                       [this](int k) { advTagButA(k); }));
}

void sessionVC::advAthSearchSCA() {
    if (advanceAthleteSearchSC->selectedSegment() == 1) {
        advanceAthleteSearchCB->setEnabled(true);
    } else {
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
    if (!acceptsSearchPick(text, items, advAthleSearch)) return;
    advAthleSearch << text;
    layoutAthleteChips();
    advanceAthleteSearchCB->setCurrentIndex(-1);
    advanceAthleteSearchCB->setEditText({});
    applySessionFilters();
}

void sessionVC::advAthButA(int index) {
    if (index < 0 || index >= advAthleSearch.size()) return;
    advAthleSearch.removeAt(index);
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
    addSearchPositions(advPosSearch, advancePositionSearchPUB->currentIndex());
    reloadPositionTable();
}

void sessionVC::updateWatchedMarks() {
    applyWatchedMarks(alldata, appState().watchedFilesList);
    model_->reload();
}

void sessionVC::toggleAllWatchedMarks() {
    std::vector<double>& watched = appState().watchedFilesList;
    markallB->setText(gt::toggleAllWatchedMarks(markallB->text(), watched, alldata));
    Preferences().setDateList(pref::watchedfiles, watched);
    applySessionFilters();
}

}  // namespace gt
