/*
 * Builds the session browser, fills it from the program's session index and keeps its rows current
 * as sessions are saved. The constructor makes the widgets and viewDidLoad then gives them their
 * starting state. savalldata is the full list and alldata the shown one; filter_, rowKeys_ and the
 * measured widths follow savalldata by position, so a row changed or appended there must be passed
 * on to each of them. Once importingFolders has entries, a save is handled against the folders'
 * rows instead of the index.
 */
#include "sessions/sessionVC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/empty_hint.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/segmented_control.h"
#include "core/colors.h"
#include "sessions/advanced_search.h"
#include "sessions/session_drop_target.h"
#include "sessions/traininganalysisVC.h"
#include "sessions/watched_marks.h"

namespace gt {

sessionVC::sessionVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("sessionVC"));
    setWindowTitle(QStringLiteral("Sessions"));
    buildLayout();
}

void sessionVC::buildLayout() {
    resize(1280, 800);
    auto* root = new QVBoxLayout(this);
    root->addWidget(buildSearchPane());
    root->addWidget(buildAdvancedPane());

    auto* middle = new QHBoxLayout;
    infoTV = new QTableView(this);
    infoTV->setObjectName(QStringLiteral("infoTV"));
    middle->addWidget(infoTV, 3);
    auto* side = new QVBoxLayout;
    commentsTV = new QTextEdit(this);
    commentsTV->setObjectName(QStringLiteral("commentsTV"));
    commentsTV->setReadOnly(true);
    side->addWidget(commentsTV, 1);
    side->addWidget(buildToolPane());
    middle->addLayout(side, 1);
    root->addLayout(middle, 1);
    root->addWidget(buildExportPane());

    importSessionsIV = new importSessionsImageView(this, this);
    importSessionsIV->setObjectName(QStringLiteral("importSessionsIV"));
    importSessionsIV->hide();
    importSessionsIV->watch(infoTV);
    // The viewport is a widget of its own inside the table and receives the mouse and drag events
    // over the rows, so watching the table alone would miss them.
    importSessionsIV->watch(infoTV->viewport());

    emptyHintL =
        addEmptyHint(infoTV, QStringLiteral("No sessions yet. Drop a folder of sessions here or press "
                                            "Ctrl+I to choose folders; sessions saved in Gate Tracer "
                                            "appear here too."));
    emptyHintL->setObjectName(QStringLiteral("emptyHintL"));
}

void sessionVC::viewDidLoad() {
    AppState& state = appState();
    state.screens.curSessionVC = this;
    setUpTable();

    destfolderL->clear();
    exportquantityL->setText(QStringLiteral("Files to export: 0"));
    exportgroupV->setStyleSheet(
        QStringLiteral("#exportgroupV { background: rgb(180,180,180); border-radius: 10px; }"));
    exportgroupV->hide();

    filterSC->setSelectedSegment(2);
    officialResultsB->setEnabled(false);
    courseDesignB->setEnabled(false);
    // Both buttons depend on which screens are registered at this moment; a screen registered
    // later does not enable its button here.
    reportB->setEnabled(isControllerRegistered(QStringLiteral("reportModifier")));
    analyzerB->setEnabled(isControllerRegistered(QStringLiteral("mainAnalyzer")));
    bmsearchPUB->clear();
    bmsearchPUB->addItems({QStringLiteral("-"), QStringLiteral("BM"), QStringLiteral("Fix")});

    advanceAthleteSearchSC->setSelectedSegment(0);
    advanceTagSearchSC->setSelectedSegment(0);
    advanceAthleteSearchCB->clear();
    advanceTagSearchCB->clear();
    advanceAthleteSearchCB->setEnabled(false);
    advanceTagSearchCB->setEnabled(false);
    advancePositionSearchPUB->clear();
    advancePositionSearchPUB->addItems(positionSearchItems());
    wantsRandomB->setChecked(false);

    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });

    showSessionIndex(false);
    // The keyboard starts in the table, so the arrows move through the sessions at once.
    infoTV->setFocus();
}

// An empty index leaves both lists as they are, but the model, the position table and the hint are
// still refreshed. Without applyFilters the rows appear unsearched.
void sessionVC::showSessionIndex(bool applyFilters) {
    AppState& state = appState();
    if (!state.sessionIndex.empty()) {
        std::vector<eventdataRef> rows = state.sessionIndex;
        // The copied vector refers to the same row objects as the index, so a mark set here shows
        // there too. Marks are only added in this loop, never taken away.
        for (const eventdataRef& r : rows)
            if (isWatchedDate(r->date, state.watchedFilesList)) r->watched = QStringLiteral("Yes");
        setFullList(std::move(rows));
        rowKeys_ = state.sessionIndexKeys;  // the same rows in the same places
        // Only the shown list is sorted. savalldata must stay in index order, because rowKeys_ and
        // the comparison in sessionSaved go by position. Sessions of equal date keep their index
        // order.
        std::stable_sort(alldata.begin(), alldata.end(),
                         [](const eventdataRef& a, const eventdataRef& b) { return a->date < b->date; });
        addSearchNames(advanceAthleteSearchCB, state.sessionAthleteNames);
        addSearchNames(advanceTagSearchCB, state.sessionTagNames);
    }
    if (applyFilters)
        applySessionFilters();
    else
        model_->reload();
    reloadPositionTable();
    showEmptyHint();
}

void sessionVC::sessionSaved(const eventdataRef& row, const std::string& key) {
    if (!importingFolders.empty()) {
        // A session the folders list already has its one row read again, without a veil over
        // the library (the run analysis saves at each mark); a new one reads the folders again.
        if (!loading_ && replaceListedRow(row, key)) return;
        refreshAfterAnalysisFileSaved();
        return;
    }
    if (loading_) return;
    // The full list is the index: its row of the file shares the index's place, and a new
    // session is the index's last row.
    const std::vector<eventdataRef>& index = appState().sessionIndex;
    std::optional<std::size_t> at = rowKeys_.find(savalldata, key);
    // The short paths need the index to hold the saved row already. With five rows listed, a file
    // found at 2 is replaced only if index[2] is this row; an unknown file is appended at 5 only
    // if the index now has six rows and ends with it. Anything else rebuilds the whole list.
    if (at && *at < index.size() && index[*at] == row) {
        savalldata[*at] = row;
        rowKeys_.replaced(savalldata, *at);
    } else if (!at && savalldata.size() + 1 == index.size() && index.back() == row) {
        at = savalldata.size();
        savalldata.push_back(row);
        rowKeys_.adopt(savalldata, *at, {key});
    } else {
        return showSessionIndex(true);  // the index changed otherwise too
    }
    // The mark is set before takeSavedRow, so the filter and the width measuring see the finished
    // row.
    if (isWatchedDate(row->date, appState().watchedFilesList)) row->watched = QStringLiteral("Yes");
    takeSavedRow(*at, row);
}

void sessionVC::takeSavedRow(std::size_t at, const eventdataRef& row) {
    // The filter must have the new row before the searches run below, or they would still test the
    // old one.
    filter_.setRow(at, row);
    QStringList tags;
    for (const QStringList& runTags : row->tags) tags << runTags;
    addSearchNames(advanceAthleteSearchCB, row->athletes);
    addSearchNames(advanceTagSearchCB, tags);
    measureRow(at);
    applySessionFilters();
    showEmptyHint();
}

// Names not yet in the search box are added once; nothing is chosen, so no search starts.
void sessionVC::addSearchNames(QComboBox* box, const QStringList& names) {
    // The match is exact and case-sensitive, so two spellings that differ only in case are both
    // listed.
    for (const QString& name : names)
        if (box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) box->addItem(name);
    // Qt selects the first item added to an empty combo box by itself; -1 undoes that.
    box->setCurrentIndex(-1);
}

void sessionVC::showEmptyHint() {
    // This goes by the full list, so a search that matches nothing does not bring up the hint.
    emptyHintL->setVisible(savalldata.empty() && !loading_);
}

// Replaces the rows, the filter's copy and the widths together, and shows every row in the order
// given. rowKeys_ is not touched and the model is not reloaded; the caller has to do both.
void sessionVC::setFullList(std::vector<eventdataRef> rows) {
    savalldata = std::move(rows);
    filter_.setRows(savalldata);
    alldata = savalldata;
    measureColumns();
}

void registerSessionScreens() {
    // Only a factory is handed over; no browser is built at registration.
    registerController(QStringLiteral("sessionID"), [] { return std::make_unique<sessionVC>(); });
    registerTrainingAnalysisScreen();
}

}  // namespace gt
