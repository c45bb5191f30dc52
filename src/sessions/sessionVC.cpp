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

namespace {

QLineEdit* searchField(QWidget* parent, const char* name, const QString& placeholder) {
    auto* f = new QLineEdit(parent);
    f->setObjectName(QLatin1String(name));
    f->setPlaceholderText(placeholder);
    f->setClearButtonEnabled(true);
    return f;
}

QPushButton* button(QWidget* parent, const char* name, const QString& title) {
    auto* b = new QPushButton(title, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

}  // namespace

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
    importSessionsIV->watch(infoTV->viewport());

    emptyHintL =
        addEmptyHint(infoTV, QStringLiteral("No sessions yet. Drop a folder of sessions here or press "
                                            "Ctrl+I to choose folders; sessions saved in Gate Tracer "
                                            "appear here too."));
    emptyHintL->setObjectName(QStringLiteral("emptyHintL"));
}

QWidget* sessionVC::buildSearchPane() {
    auto* pane = new QWidget(this);
    auto* grid = new QGridLayout(pane);
    grid->setContentsMargins(0, 0, 0, 0);
    yearTF = searchField(pane, "yearTF", QStringLiteral("Year"));
    monthTF = searchField(pane, "monthTF", QStringLiteral("Month"));
    locationsearchTF = searchField(pane, "locationsearchTF", QStringLiteral("Location"));
    watersearchTF = searchField(pane, "watersearchTF", QStringLiteral("Water"));
    sessiontypesearchTF = searchField(pane, "sessiontypesearchTF", QStringLiteral("Session"));
    eventsearchTF = searchField(pane, "eventsearchTF", QStringLiteral("Event"));
    phasesearchTF = searchField(pane, "phasesearchTF", QStringLiteral("Phase"));
    catsearchTF = searchField(pane, "catsearchTF", QStringLiteral("Category"));
    typesearchTF = searchField(pane, "typesearchTF", QStringLiteral("Type"));
    commentssearchTF = searchField(pane, "commentssearchTF", QStringLiteral("Comments"));
    const QList<QLineEdit*> fields{
        yearTF,        monthTF,       locationsearchTF, watersearchTF, sessiontypesearchTF,
        eventsearchTF, phasesearchTF, catsearchTF,      typesearchTF,  commentssearchTF};
    for (int i = 0; i < fields.size(); ++i) {
        grid->addWidget(fields[i], 0, i);
        // Every search field rebuilds the list as it changes.
        connect(fields[i], &QLineEdit::textChanged, this, &sessionVC::applySessionFilters);
        // Return gives the keyboard back to the screen, so the arrows move through the rows.
        connect(fields[i], &QLineEdit::returnPressed, this, [this] { infoTV->setFocus(); });
    }
    yearTF->setMaximumWidth(70);
    monthTF->setMaximumWidth(60);
    yearTF->setMaxLength(4);

    bmsearchPUB = new QComboBox(pane);
    bmsearchPUB->setObjectName(QStringLiteral("bmsearchPUB"));
    connect(bmsearchPUB, &QComboBox::activated, this, &sessionVC::applySessionFilters);
    grid->addWidget(bmsearchPUB, 1, 0, 1, 2);
    filterSC = new SegmentedControl(
        {QStringLiteral("Watched"), QStringLiteral("Not watched"), QStringLiteral("All")}, pane);
    filterSC->setObjectName(QStringLiteral("filterSC"));
    connect(filterSC, &SegmentedControl::activated, this, &sessionVC::applySessionFilters);
    grid->addWidget(filterSC, 1, 2, 1, 3);
    markallB = button(pane, "markallB", markAllTitle);
    connect(markallB, &QPushButton::clicked, this, &sessionVC::toggleAllWatchedMarks);
    grid->addWidget(markallB, 1, 5, 1, 2);
    resetB = button(pane, "resetB", QStringLiteral("Reset search"));
    connect(resetB, &QPushButton::clicked, this, &sessionVC::resertrearchA);
    grid->addWidget(resetB, 1, 7, 1, 2);
    return pane;
}

QWidget* sessionVC::buildAdvancedPane() {
    auto* pane = new QWidget(this);
    auto* row = new QHBoxLayout(pane);
    row->setContentsMargins(0, 0, 0, 0);
    auto chipArea = [&](const char* scrollName, const char* containerName, QScrollArea*& sv, QWidget*& v) {
        sv = new QScrollArea(pane);
        sv->setObjectName(QLatin1String(scrollName));
        sv->setFixedHeight(60);
        sv->setWidgetResizable(false);
        v = new QWidget;
        v->setObjectName(QLatin1String(containerName));
        v->resize(300, 56);
        sv->setWidget(v);
    };

    auto* athletes = new QVBoxLayout;
    advanceAthleteSearchSC = new SegmentedControl({QStringLiteral("Off"), QStringLiteral("Athletes")}, pane);
    advanceAthleteSearchSC->setObjectName(QStringLiteral("advanceAthleteSearchSC"));
    connect(advanceAthleteSearchSC, &SegmentedControl::activated, this, &sessionVC::advAthSearchSCA);
    advanceAthleteSearchCB = new QComboBox(pane);
    advanceAthleteSearchCB->setObjectName(QStringLiteral("advanceAthleteSearchCB"));
    advanceAthleteSearchCB->setEditable(true);
    advanceAthleteSearchCB->setInsertPolicy(QComboBox::NoInsert);
    connect(advanceAthleteSearchCB, &QComboBox::activated, this, &sessionVC::advAthSearchCBA);
    connect(advanceAthleteSearchCB->lineEdit(), &QLineEdit::returnPressed, this, &sessionVC::advAthSearchCBA);
    chipArea("advanceAhleteSearchSV", "advanceAthleteSearchV", advanceAhleteSearchSV, advanceAthleteSearchV);
    athletes->addWidget(advanceAthleteSearchSC);
    athletes->addWidget(advanceAthleteSearchCB);
    athletes->addWidget(advanceAhleteSearchSV);
    row->addLayout(athletes, 2);

    auto* tags = new QVBoxLayout;
    advanceTagSearchSC =
        new SegmentedControl({QStringLiteral("Off"), QStringLiteral("Tag"), QStringLiteral("Must contain"),
                              QStringLiteral("Must exclude")},
                             pane);
    advanceTagSearchSC->setObjectName(QStringLiteral("advanceTagSearchSC"));
    connect(advanceTagSearchSC, &SegmentedControl::activated, this, &sessionVC::advTagSearchSCA);
    advanceTagSearchCB = new QComboBox(pane);
    advanceTagSearchCB->setObjectName(QStringLiteral("advanceTagSearchCB"));
    advanceTagSearchCB->setEditable(true);
    advanceTagSearchCB->setInsertPolicy(QComboBox::NoInsert);
    connect(advanceTagSearchCB, &QComboBox::activated, this, &sessionVC::advTagSearchCBA);
    connect(advanceTagSearchCB->lineEdit(), &QLineEdit::returnPressed, this, &sessionVC::advTagSearchCBA);
    chipArea("advanceTagSearchSV", "advanceTagSearchV", advanceTagSearchSV, advanceTagSearchV);
    tags->addWidget(advanceTagSearchSC);
    tags->addWidget(advanceTagSearchCB);
    tags->addWidget(advanceTagSearchSV);
    row->addLayout(tags, 2);

    auto* positions = new QVBoxLayout;
    advancePositionSearchPUB = new QComboBox(pane);
    advancePositionSearchPUB->setObjectName(QStringLiteral("advancePositionSearchPUB"));
    advancePositionSearchB = button(pane, "advancePositionSearchB", QStringLiteral("Add positions"));
    connect(advancePositionSearchB, &QPushButton::clicked, this, &sessionVC::advPosSearchA);
    advancePositionSearchTV = new QTableWidget(0, 1, pane);
    advancePositionSearchTV->setObjectName(QStringLiteral("advancePositionSearchTV"));
    advancePositionSearchTV->setHorizontalHeaderLabels({QStringLiteral("Positions")});
    advancePositionSearchTV->horizontalHeader()->setStretchLastSection(true);
    advancePositionSearchTV->verticalHeader()->hide();
    advancePositionSearchTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    advancePositionSearchTV->setFixedHeight(90);
    positions->addWidget(advancePositionSearchPUB);
    positions->addWidget(advancePositionSearchB);
    positions->addWidget(advancePositionSearchTV);
    row->addLayout(positions, 1);
    return pane;
}

QWidget* sessionVC::buildToolPane() {
    auto* pane = new QWidget(this);
    auto* grid = new QGridLayout(pane);
    grid->setContentsMargins(0, 0, 0, 0);
    analyzerB = button(pane, "analyzerB", QStringLiteral("Analyse"));
    reportB = button(pane, "reportB", QStringLiteral("Report editor"));
    splittakerB = button(pane, "splittakerB", QStringLiteral("Split taker"));
    finderB = button(pane, "finderB", QStringLiteral("Show in folder"));
    officialResultsB = button(pane, "officialResultsB", QStringLiteral("Official results"));
    courseDesignB = button(pane, "courseDesignB", QStringLiteral("Course design"));
    wantsRandomB = new QCheckBox(QStringLiteral("Random order"), pane);
    wantsRandomB->setObjectName(QStringLiteral("wantsRandomB"));
    connect(analyzerB, &QPushButton::clicked, this, &sessionVC::uanalyzerA);
    connect(splittakerB, &QPushButton::clicked, this, &sessionVC::splittakerA);
    connect(reportB, &QPushButton::clicked, this, &sessionVC::reportmodiA);
    connect(finderB, &QPushButton::clicked, this, &sessionVC::finderA);
    connect(officialResultsB, &QPushButton::clicked, this, &sessionVC::officialResultsA);
    connect(courseDesignB, &QPushButton::clicked, this, &sessionVC::courseDesignA);
    grid->addWidget(analyzerB, 0, 0);
    grid->addWidget(wantsRandomB, 0, 1);
    grid->addWidget(splittakerB, 1, 0);
    grid->addWidget(reportB, 1, 1);
    grid->addWidget(officialResultsB, 2, 0);
    grid->addWidget(courseDesignB, 2, 1);
    grid->addWidget(finderB, 3, 0, 1, 2);
    return pane;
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

void sessionVC::showSessionIndex(bool applyFilters) {
    AppState& state = appState();
    if (!state.sessionIndex.empty()) {
        std::vector<eventdataRef> rows = state.sessionIndex;
        for (const eventdataRef& r : rows)
            if (isWatchedDate(r->date, state.watchedFilesList)) r->watched = QStringLiteral("Yes");
        setFullList(std::move(rows));
        rowKeys_ = state.sessionIndexKeys;  // the same rows in the same places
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
    if (isWatchedDate(row->date, appState().watchedFilesList)) row->watched = QStringLiteral("Yes");
    takeSavedRow(*at, row);
}

void sessionVC::takeSavedRow(std::size_t at, const eventdataRef& row) {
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
    for (const QString& name : names)
        if (box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) box->addItem(name);
    box->setCurrentIndex(-1);
}

void sessionVC::showEmptyHint() {
    emptyHintL->setVisible(savalldata.empty() && !loading_);
}

void sessionVC::setFullList(std::vector<eventdataRef> rows) {
    savalldata = std::move(rows);
    filter_.setRows(savalldata);
    alldata = savalldata;
    measureColumns();
}

void registerSessionScreens() {
    registerController(QStringLiteral("sessionID"), [] { return std::make_unique<sessionVC>(); });
    registerTrainingAnalysisScreen();
}

}  // namespace gt
