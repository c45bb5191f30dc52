// The screen's controls and their one-time set-up.
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "app/helpers/column_fit.h"
#include "app/helpers/drop_target.h"
#include "app/helpers/empty_hint.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/key_event_views.h"
#include "app/helpers/segmented_control.h"
#include "app/helpers/view_helpers.h"
#include "performance/performanceanalysisVC.h"

namespace gt {

// Creates the screen's models, controls and sections, then fills and connects them in a separate
// set-up step. The constructor makes the models first, then the left column and the sections, and
// finally records the starting texts of the section labels for clearSections. viewDidLoad
// publishes the screen in the app state and runs the set-up, which seeds the athletes, fills the
// choices, shows the first section and connects the signals last. A registered factory creates the
// screen by name.
performanceanalysisVC::performanceanalysisVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("performanceanalysis"));
    setWindowTitle(QStringLiteral("Performance analysis"));
    resize(1280, 800);
    athletesModel = new PerformanceTableModel(this, PerformanceTableModel::Table::athletes);
    racesModel = new PerformanceTableModel(this, PerformanceTableModel::Table::races);
    raceResultsModel = new PerformanceTableModel(this, PerformanceTableModel::Table::raceResults);
    toIncludeModel = new PerformanceTableModel(this, PerformanceTableModel::Table::toInclude);
    includedModel = new PerformanceTableModel(this, PerformanceTableModel::Table::included);
    connect(&loadWatcher_, &QFutureWatcherBase::finished, this, &performanceanalysisVC::finishLoad);

    auto* root = new QHBoxLayout(this);
    auto* column = new QWidget(this);
    column->setFixedWidth(300);
    buildLeftColumn(column);
    root->addWidget(column);

    auto* right = new QVBoxLayout;
    auto* head = new QHBoxLayout;
    perfilIV = new QLabel(this);
    perfilIV->setObjectName(QStringLiteral("perfilIV"));
    perfilIV->setFixedSize(48, 48);
    athleteNameL = new QLabel(QStringLiteral("-"), this);
    athleteNameL->setObjectName(QStringLiteral("athleteNameL"));
    QFont nameFont = athleteNameL->font();
    nameFont.setPointSize(18);
    athleteNameL->setFont(nameFont);
    previewPUB = new QComboBox(this);
    previewPUB->setObjectName(QStringLiteral("previewPUB"));
    head->addWidget(perfilIV);
    head->addWidget(athleteNameL, 1);
    head->addWidget(previewPUB);
    right->addLayout(head);
    sections_ = new QWidget(this);
    // A layout built with a widget as parent installs itself on it. The builders below add to
    // sections_->layout(), which would be null without this line.
    new QVBoxLayout(sections_);
    right->addWidget(sections_, 1);
    root->addLayout(right, 1);

    // The order of these calls is the order of the sections from top to bottom. All of them come
    // before the labels are collected, or a later section's labels would never be reset.
    buildRankingSection();
    buildRacesSection();
    buildPenaltiesSection();
    buildUpstreamSection();
    buildTimeLossSection();
    buildXTimesSection();
    buildExportPanel();
    // The labels of the athlete's values, as they start; the ranking's release is no athlete's.
    for (QLabel* label : sections_->findChildren<QLabel*>())
        if (label != latestReleaseL) sectionLabelTexts_.emplace_back(label, label->text());

    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handlePerformanceKey(e); });
}

// Waits for a load still running, while the members are still alive: they are destroyed only after
// this body.
performanceanalysisVC::~performanceanalysisVC() {
    loadWatcher_.waitForFinished();
}

void performanceanalysisVC::viewDidLoad() {
    appState().screens.curPerformanceanalysisVC = this;
    setUpPerformanceScreen();
}

// Meant to run once per screen: the lists are cleared before they are filled, but the connections
// at the end would be doubled by a second run, and each choice would then be handled twice.
void performanceanalysisVC::setUpPerformanceScreen() {
    AppState& app = appState();
    // A child widget paints its palette's Window colour only with this set.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, isDarkAppearance(this) ? QColor(40, 40, 44) : QColor(236, 236, 236));
    setPalette(pal);

    seedAthletes(data, app.icfRankingList);
    // A copy, so that filtering can shorten athletes while data.savathletes stays complete.
    athletes = data.savathletes;
    latestReleaseL->setText(QString::fromStdString(latestReleaseText(app.icfRankingHistory)));

    // Qt makes the first item added to an empty combo box current, so "Custom" is the starting
    // source here, as "All" is for the country, category and year below.
    selectionOptionPUB->clear();
    selectionOptionPUB->addItems({QStringLiteral("Custom"), QStringLiteral("My team")});
    athleteCategorySC->hide();
    athleteCategorySC->setSelectedSegment(0);
    customAthletesCB->clear();
    // Countries are listed once, in the order they first appear: rows with FRA, GER, FRA give FRA,
    // GER.
    QStringList countries;
    for (const rankingCodable& row : app.icfRankingList) {
        customAthletesCB->addItem(QString::fromStdString(row.name));
        const QString c = QString::fromStdString(row.country);
        if (!countries.contains(c)) countries << c;
    }
    // Adding items puts the first name in the edit line, where it would act as a name filter and
    // leave the list nearly empty.
    customAthletesCB->setEditText(QString());
    customCountryPUB->clear();
    customCountryPUB->addItem(QStringLiteral("All"));
    customCountryPUB->addItems(countries);
    customCatPUB->clear();
    customCatPUB->addItems({QStringLiteral("All"), QStringLiteral("MK1"), QStringLiteral("WK1"),
                            QStringLiteral("MC1"), QStringLiteral("WC1")});
    // Filled before the first filtering, so the filters let every athlete through.
    fillAthleteList();

    // showSelectedSection compares these titles with its own table, so a title changed in one
    // place must be changed in the other.
    previewPUB->clear();
    previewPUB->addItems({QStringLiteral("ICF Ranking"), QStringLiteral("Races"),
                          QStringLiteral("Penalty statistics"), QStringLiteral("Upstream analysis"),
                          QStringLiteral("Time loss analysis"), QStringLiteral("xTimes")});
    raceYearPUB->clear();
    raceYearPUB->addItem(QStringLiteral("All"));
    // Every section starts hidden; showSelectedSection then reveals the one for the current title,
    // "ICF Ranking".
    for (QWidget* v : {icfRankingV, racesV, xTimesV, upAnalysisV, timelossV, penaltiesV}) v->hide();
    raceResultsModel->reload();
    moveGateMarker();
    showSelectedSection();

    placeExportPanel(false);
    exportSeasonPUB->clear();
    exportTypePUB->clear();
    exportTypePUB->addItems({QStringLiteral("Race"), QStringLiteral("Season review")});
    fillExportItems();
    for (QCheckBox* b : {exportAnonymouslyB, exportRemoveOutliersB, exportMidSeasonB}) b->setChecked(false);
    exportMidSeasonB->setEnabled(false);
    athletesModel->reload();

    // Connected after the lists are filled: editTextChanged also fires for changes made in code,
    // so an earlier connection would rebuild the athlete list during set-up. The activated signal
    // of a combo box comes only from the user's choice.
    connect(selectionOptionPUB, &QComboBox::activated, this, [this] { fillAthleteList(); });
    connect(raceYearPUB, &QComboBox::activated, this, [this] { selectRaceYear(); });
    connect(previewPUB, &QComboBox::activated, this, [this] { showSelectedSection(); });
    connect(athleteCategorySC, &SegmentedControl::activated, this, [this] {
        if (selectedAthlete >= 0) refreshSections();
    });
    // Starts from the full list again rather than calling filterAthleteList, which can only
    // shorten the list it is given.
    auto refilter = [this] { fillAthleteList(); };
    connect(customAthletesCB, &QComboBox::editTextChanged, this, refilter);
    connect(customCountryPUB, &QComboBox::activated, this, refilter);
    connect(customCatPUB, &QComboBox::activated, this, refilter);
    // The connection belongs to the table's present selection model. QTableView gets a new one
    // with each setModel, so changing the model later would need this connection again.
    connect(athletesTV->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &performanceanalysisVC::athleteSelectionChanged);
    connect(exportSeasonPUB, &QComboBox::activated, this, [this] { exportSeasonPUBA(); });
    connect(exportTypePUB, &QComboBox::activated, this, [this] { fillExportItems(); });
}

void registerPerformanceScreens() {
    registerController(QStringLiteral("performanceanalysis"),
                       [] { return std::make_unique<performanceanalysisVC>(); });
}

}  // namespace gt
