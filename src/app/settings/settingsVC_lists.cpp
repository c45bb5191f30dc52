// The settings screen's lists: tags, time-loss reasons, the ranking-athlete search, the team
// and the athletes of interest, with the keyboard and mouse handling of their tables.
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "app/app_state.h"
#include "app/helpers/name_popup.h"
#include "app/preferences/preferences.h"
#include "app/settings/settingsVC.h"
#include "app/settings/settings_lists.h"
#include "app/settings/settings_table.h"
#include "core/log.h"

namespace gt {

using settingsui::makeTable;
using settingsui::selectedRow;
using settingsui::selectedRows;
using settingsui::textCell;

namespace {

// A list of names gives its name column the width of its widest name, at least forty characters'
// worth and at most a third of the screen; a longer name is cut at its tail and read whole in its
// tooltip. The other columns take the width of their contents, the name column the rest.
void fitNameColumn(QTableWidget* table, int nameColumn) {
    const QFontMetrics fm(table->font());
    // Qt's common item drawing insets text by the focus frame margin plus one pixel on each side.
    // The same amount is added here so that a name measured as fitting is not cut when drawn.
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    int widest = 0;
    for (int r = 0; r < table->rowCount(); ++r)
        if (const QTableWidgetItem* item = table->item(r, nameColumn))
            widest = std::max(widest, fm.horizontalAdvance(item->text()));
    const QScreen* screen = table->screen();
    // On a screen 1920 pixels wide the limit is 640. Below 600 pixels the floor of 200 applies,
    // and without a screen 1280 is assumed, which gives 426.
    const int most = std::max(200, (screen ? screen->availableGeometry().width() : 1280) / 3);
    // The outer min makes the screen limit win over the forty-character floor. With an average
    // character of 7, margins of 6 and a limit of 640, a widest name of 150 gives 286, one of 310
    // gives 316 and one of 900 gives 640.
    const int room = std::min(std::max(widest, 40 * fm.averageCharWidth()) + margins, most);
    for (int r = 0; r < table->rowCount(); ++r)
        if (QTableWidgetItem* item = table->item(r, nameColumn))
            item->setToolTip(fm.horizontalAdvance(item->text()) + margins > room ? item->text() : QString());
    int others = 0;
    for (int c = 0; c < table->columnCount(); ++c) {
        if (c == nameColumn) continue;
        table->resizeColumnToContents(c);
        others += table->columnWidth(c);
    }
    QStyle* style = table->style();
    // The scroll bar's width is counted even when no bar is showing, so its appearance in a longer
    // list does not take space from the names.
    table->setMinimumWidth(others + room +
                           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, table) +
                           style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table) + 4);
}

// The order of the last two calls matters: the first sets the mode of every column and would undo
// the Stretch if it came second. Interactive mode also lets fitNameColumn set the widths of the
// other columns. The columns must already exist, so this runs after makeTable.
void keepNamesOnOneLine(QTableWidget* table, int nameColumn) {
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideRight);
    table->horizontalHeader()->setStretchLastSection(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setSectionResizeMode(nameColumn, QHeaderView::Stretch);
}

}  // namespace

void settingsVC::buildMyTeamSection() {
    auto* grid = new QGridLayout(myTeamV);
    mtAthleteCB = new QComboBox(myTeamV);
    mtAthleteCB->setObjectName(QStringLiteral("mtAthleteCB"));
    mtAthleteCB->setEditable(true);
    // With NoInsert, pressing Return leaves the search text out of the list, which holds only
    // names from the ranking.
    mtAthleteCB->setInsertPolicy(QComboBox::NoInsert);
    fitPopUpToNames(mtAthleteCB);
    mtCatPUB = new QComboBox(myTeamV);
    mtCatPUB->setObjectName(QStringLiteral("mtCatPUB"));
    mtCountryPUB = new QComboBox(myTeamV);
    mtCountryPUB->setObjectName(QStringLiteral("mtCountryPUB"));
    myPoIcatPUB = new QComboBox(myTeamV);
    myPoIcatPUB->setObjectName(QStringLiteral("myPoIcatPUB"));
    mtRankingAthletesTV =
        makeTable(myTeamV, "mtRankingAthletesTV",
                  {{"icfID", "ICF"}, {"nameID", "Name"}, {"catID", "Category"}, {"countryID", "Country"}});
    mtRankingAthletesTV->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mtMyAthletesTV = makeTable(myTeamV, "mtMyAthletesTV", {{"nameID", "My team"}});
    mtMyAthletesTV->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mtpoiTV = makeTable(myTeamV, "mtpoiTV", {{"rankID", "Rank"}, {"nameID", "Athlete"}});
    mtpoiTV->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* addTeam = new QPushButton(QStringLiteral("Add to my team"), myTeamV);
    addTeam->setObjectName(QStringLiteral("mtAddMyTeamB"));
    auto* addPoI = new QPushButton(QStringLiteral("Add to athletes of interest"), myTeamV);
    addPoI->setObjectName(QStringLiteral("mtAddPoIB"));

    grid->addWidget(mtAthleteCB, 0, 0);
    grid->addWidget(mtCatPUB, 0, 1);
    grid->addWidget(mtCountryPUB, 0, 2);
    grid->addWidget(myPoIcatPUB, 0, 3);
    grid->addWidget(mtRankingAthletesTV, 1, 0, 1, 3);
    auto* right = new QGridLayout;
    right->addWidget(mtMyAthletesTV, 0, 0);
    right->addWidget(mtpoiTV, 1, 0);
    grid->addLayout(right, 1, 3);
    // These positions must match the place of nameID in the column lists passed to makeTable
    // above: 1 for the ranking, 0 for the team and 1 for the athletes of interest.
    keepNamesOnOneLine(mtRankingAthletesTV, 1);
    keepNamesOnOneLine(mtMyAthletesTV, 0);
    keepNamesOnOneLine(mtpoiTV, 1);
    for (int c = 0; c < 3; ++c) grid->setColumnStretch(c, 1);
    grid->setColumnStretch(3, 1);
    grid->addWidget(addTeam, 2, 0);
    grid->addWidget(addPoI, 2, 1);

    connect(mtCatPUB, &QComboBox::activated, this, &settingsVC::mtPUBsearchA);
    connect(mtCountryPUB, &QComboBox::activated, this, &settingsVC::mtPUBsearchA);
    // editTextChanged also fires when the program changes the text, not only on typing, which is
    // why fillMyTeamSection blocks this box's signals while it fills it.
    connect(mtAthleteCB, &QComboBox::editTextChanged, this, &settingsVC::mtPUBsearchA);
    connect(myPoIcatPUB, &QComboBox::activated, this, &settingsVC::myPoIcatPUBA);
    connect(addTeam, &QPushButton::clicked, this, &settingsVC::mtAddMyTeamBA);
    connect(addPoI, &QPushButton::clicked, this, &settingsVC::mtAddPoIBA);
}

// Needs curPoI and curMyTeam to be set already, because it ends by drawing both tables.
void settingsVC::fillMyTeamSection() {
    const std::vector<rankingCodable>& ranking = appState().icfRankingList;
    {
        // Without the blocker, text changes during filling would start mtPUBsearchA, which filters
        // the whole ranking and rebuilds the table. The inner braces end the block before the rest
        // of the function goes on.
        const QSignalBlocker block(mtAthleteCB);
        mtAthleteCB->clear();
        for (const rankingCodable& a : ranking) mtAthleteCB->addItem(QString::fromStdString(a.name));
        // Adding the first item to an empty box makes it current and puts its name into the edit
        // field. Clearing the text makes the search start blank.
        mtAthleteCB->setEditText(QString());
    }
    mtCountryPUB->clear();
    mtCountryPUB->addItem(QStringLiteral("All"));
    mtCountryPUB->addItems(rankingCountries(ranking));
    mtCatPUB->clear();
    mtCatPUB->addItem(QStringLiteral("All"));
    mtCatPUB->addItems(cats);
    myPoIcatPUB->clear();
    // This pop-up has no "All" entry because its index is used directly as the index into
    // curPoI->cats. An extra first item would shift each category by one.
    myPoIcatPUB->addItems(cats);
    athletes = ranking;
    reloadRankingAthletes();
    reloadMyTeam();
    reloadPoI();
}

// Rebuilds the whole table so that row r is curTags[r]. The remove code relies on this when it
// passes a selected row straight to removeRows.
void settingsVC::reloadTags() {
    tagsTV->setRowCount(static_cast<int>(curTags.size()));
    for (int r = 0; r < curTags.size(); ++r) tagsTV->setItem(r, 0, textCell(curTags[r]));
}

void settingsVC::reloadTimeLosses() {
    timeLossTV->setRowCount(static_cast<int>(curTimeLosses.size()));
    for (int r = 0; r < curTimeLosses.size(); ++r) timeLossTV->setItem(r, 0, textCell(curTimeLosses[r]));
}

// Row r shows athletes[r], and pick() later turns selected rows back into athletes by that rule.
// The selection is cleared first so that a row chosen in the old result does not end up marking a
// different athlete in the new one.
void settingsVC::reloadRankingAthletes() {
    QTableWidget* t = mtRankingAthletesTV;
    t->clearSelection();
    t->setRowCount(static_cast<int>(athletes.size()));
    for (int r = 0; r < t->rowCount(); ++r) {
        const rankingCodable& a = athletes[static_cast<std::size_t>(r)];
        for (int c = 0; c < t->columnCount(); ++c) {
            const QString id = settingsui::columnIdentifier(t, c);
            QString text;
            // An athlete without a position gets an empty cell. Reading front() of an empty vector
            // would be undefined behaviour.
            if (id == QLatin1String("icfID"))
                text = a.pos.empty() ? QString() : QString::number(a.pos.front());
            else if (id == QLatin1String("nameID"))
                text = QString::fromStdString(a.name);
            else if (id == QLatin1String("catID"))
                text = rankingCategoryText(a);
            else if (id == QLatin1String("countryID"))
                text = QString::fromStdString(a.country);
            t->setItem(r, c, textCell(text));
        }
    }
    // The width is measured from the cell texts, so this has to run after the cells are filled.
    fitNameColumn(t, settingsui::columnWithIdentifier(t, QStringLiteral("nameID")));
}

void settingsVC::reloadMyTeam() {
    mtMyAthletesTV->clearSelection();
    mtMyAthletesTV->setRowCount(static_cast<int>(curMyTeam.size()));
    for (int r = 0; r < mtMyAthletesTV->rowCount(); ++r)
        mtMyAthletesTV->setItem(
            r, 0, textCell(QString::fromStdString(curMyTeam[static_cast<std::size_t>(r)].name)));
    fitNameColumn(mtMyAthletesTV, 0);
}

void settingsVC::reloadPoI() {
    mtpoiTV->clearSelection();
    const int index = myPoIcatPUB->currentIndex();
    // A list with fewer categories than the pop-up shows nothing for the missing ones.
    const std::vector<poiAthStruct>* list = nullptr;
    if (curPoI && index >= 0 && static_cast<std::size_t>(index) < curPoI->cats.size())
        list = &curPoI->cats[static_cast<std::size_t>(index)].athletes;
    // Without a list the table gets no rows, so the loop below does not run and the null pointer
    // is not dereferenced.
    mtpoiTV->setRowCount(list ? static_cast<int>(list->size()) : 0);
    for (int r = 0; r < mtpoiTV->rowCount(); ++r) {
        const poiAthStruct& a = (*list)[static_cast<std::size_t>(r)];
        for (int c = 0; c < mtpoiTV->columnCount(); ++c) {
            const QString id = settingsui::columnIdentifier(mtpoiTV, c);
            QString text;
            if (id == QLatin1String("rankID"))
                text = QString::number(a.rankICF);
            else if (id == QLatin1String("nameID"))
                text = QString::fromStdString(a.name);
            mtpoiTV->setItem(r, c, textCell(text));
        }
    }
    fitNameColumn(mtpoiTV, settingsui::columnWithIdentifier(mtpoiTV, QStringLiteral("nameID")));
}

// The button's text is more than a label: addOrRemoveListItem reads it to decide between adding
// and removing.
void settingsVC::tableSelectionChanged() {
    addTagB->setText(selectedRow(tagsTV) >= 0 ? QStringLiteral("-") : QStringLiteral("+"));
}

// The list, field, button and table must belong together. The table pointer also decides which
// reload runs: tagsTV redraws the tags, and another table redraws the time-loss reasons.
void settingsVC::addOrRemoveListItem(QStringList& list, QLineEdit* field, QPushButton* button,
                                     QTableWidget* table) {
    if (button->text() == QLatin1String("-")) {
        // The row is read before clearSelection, which would lose it.
        const int row = selectedRow(table);
        // Without a selected row there is nothing to remove.
        if (row >= 0) removeRows(list, {row});
        table->clearSelection();
        if (table == tagsTV)
            reloadTags();
        else
            reloadTimeLosses();
        button->setText(QStringLiteral("+"));
        enableSave();
        return;
    }
    // If addListItem refuses the text, the field keeps it and Save is left as it was.
    if (!addListItem(list, field->text())) return;
    field->clear();
    if (table == tagsTV)
        reloadTags();
    else
        reloadTimeLosses();
    enableSave();
}

// Return in the field adds the text whatever the button shows, so it works as an add even while a
// selected tag has turned the button to "-".
void settingsVC::newTagTFA() {
    if (!addListItem(curTags, newTagTF->text())) return;
    newTagTF->clear();
    reloadTags();
    enableSave();
}

void settingsVC::addA() {
    addOrRemoveListItem(curTags, newTagTF, addTagB, tagsTV);
}

void settingsVC::newTLTFA() {
    if (!addListItem(curTimeLosses, newTLTF->text())) return;
    newTLTF->clear();
    reloadTimeLosses();
    enableSave();
}

void settingsVC::addTLreasonBA() {
    addOrRemoveListItem(curTimeLosses, newTLTF, addTLB, timeLossTV);
}

// Each search starts from the full ranking and not from the last result, so deleting a letter or
// widening a filter brings athletes back. It runs on every change of the search text.
void settingsVC::mtPUBsearchA() {
    athletes = filterRankingAthletes(appState().icfRankingList, mtAthleteCB->currentText(),
                                     mtCatPUB->currentText(), mtCountryPUB->currentText());
    reloadRankingAthletes();
}

namespace {
// Copies the athletes at the given rows, in the order of the rows, and skips rows outside the
// list. With three athletes, rows {0, 2, 5} give the first and the third.
std::vector<rankingCodable> pick(const std::vector<rankingCodable>& list, const std::vector<int>& rows) {
    std::vector<rankingCodable> out;
    for (int r : rows)
        if (r >= 0 && static_cast<std::size_t>(r) < list.size())
            out.push_back(list[static_cast<std::size_t>(r)]);
    return out;
}
}  // namespace

// Call this after curMyTeam has been changed, because it copies that list into the program state.
// saveTeamLists encodes the copy, so a change made without this call would not be saved.
void settingsVC::teamChanged() {
    teamEdited_ = true;
    AppState& state = appState();
    state.myTeamList = curMyTeam;
    // A deliberate change replaces a stored roster that could not be read.
    state.myTeamListUnreadable = false;
}

void settingsVC::mtAddMyTeamBA() {
    addToTeam(curMyTeam, pick(athletes, selectedRows(mtRankingAthletesTV)));
    reloadMyTeam();
    enableSave();
    teamChanged();
}

// Unlike the team, the athletes of interest stay in curPoI until Save. poiEdited_ is what lets
// saveTeamLists write them when the program had no such list at the start.
void settingsVC::mtAddPoIBA() {
    addAthletesOfInterest(curPoI, myPoIcatPUB->currentIndex(),
                          pick(athletes, selectedRows(mtRankingAthletesTV)));
    poiEdited_ = true;
    reloadRankingAthletes();
    reloadPoI();
    enableSave();
}

// The table shows one category at a time, so choosing another one redraws it from the matching
// entry of curPoI.
void settingsVC::myPoIcatPUBA() {
    reloadPoI();
    enableSave();
}

// The lists are checked one after the other, so a single key press removes the selected rows of
// each table that has a selection. The ranking table is left out because it only shows a search
// result. The function returns false for other keys, before anything has changed.
bool settingsVC::deleteKey(QKeyEvent* event) {
    if (event->key() != Qt::Key_Backspace && event->key() != Qt::Key_Delete) return false;
    if (const int row = selectedRow(tagsTV); row >= 0) {
        removeRows(curTags, {row});
        tagsTV->clearSelection();
        reloadTags();
        addTagB->setText(QStringLiteral("+"));
    }
    if (const int row = selectedRow(timeLossTV); row >= 0) {
        removeRows(curTimeLosses, {row});
        timeLossTV->clearSelection();
        reloadTimeLosses();
    }
    // The selected rows go to removeRows in one call, because removing them one by one would shift
    // the later numbers: with rows 1 and 3 selected, the athlete of row 3 is at row 2 once row 1
    // is gone.
    if (const auto rows = selectedRows(mtpoiTV); !rows.empty()) {
        const int index = myPoIcatPUB->currentIndex();
        if (curPoI && index >= 0 && static_cast<std::size_t>(index) < curPoI->cats.size()) {
            removeRows(curPoI->cats[static_cast<std::size_t>(index)].athletes, rows);
            poiEdited_ = true;
        }
    }
    if (const auto rows = selectedRows(mtMyAthletesTV); !rows.empty()) {
        removeRows(curMyTeam, rows);
        teamChanged();
    }
    // Both tables are redrawn after the lists have changed, which also clears their selections, so
    // a second press does not remove the rows that moved up.
    reloadPoI();
    reloadMyTeam();
    enableSave();
    return true;
}

void settingsVC::keyPressEvent(QKeyEvent* event) {
    enableSave();  // every key that reaches the screen
    // Accepting the event stops Qt from passing the key on to the parent widget.
    event->accept();
}

// Mouse presses that no child widget takes arrive here, so a click on an empty part of the screen
// drops the ranking selection.
void settingsVC::mousePressEvent(QMouseEvent* event) {
    mtRankingAthletesTV->clearSelection();
    ViewControllerBase::mousePressEvent(event);
}

namespace {
// The explicit length keeps the whole string even if it holds a zero byte, where the constructor
// without a length would stop. The bytes are copied, so the result does not depend on the string's
// lifetime.
QByteArray toBytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}
}  // namespace

void settingsVC::saveTeamLists(Preferences& prefs) {
    AppState& state = appState();
    // Athletes of interest that did not decode at start-up stay stored as they are until the
    // user changes them; absent ones are written as the default list, never as null.
    if (poiEdited_ || state.myPoIList.has_value()) {
        // The working copy becomes the program's list before it is encoded. If encoding fails,
        // nothing is written for it and the data stored earlier stays.
        state.myPoIList = curPoI;
        if (auto json = encodeAthletesOfInterest(state.myPoIList)) {
            prefs.setData(pref::mtPoI, toBytes(*json));
            log("saved PoI");
        }
    }
    // Likewise the team roster: an unreadable one is never replaced by the empty list it left.
    if (state.myTeamListUnreadable && !teamEdited_) {
        log(QStringLiteral("The stored team list could not be read; it is kept as it is"));
        // This return leaves the whole function, so a further list to be saved has to be handled
        // above this check.
        return;
    }
    if (auto json = encodeTeamRoster(state.myTeamList)) prefs.setData(pref::mt, toBytes(*json));
}

}  // namespace gt
