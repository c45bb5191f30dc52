// The screen's layout, its one-time set-up, the athlete and season selection, the week labels
// and the save status.
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/highlight_header.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/name_popup.h"
#include "app/helpers/view_helpers.h"
#include "app/stored_planning.h"
#include "planning/calendar/exportcalendarVC.h"
#include "planning/intervals/favouriteSessionsVC.h"
#include "planning/online/online_group_settings.h"
#include "planning/online/online_planning_setup.h"
#include "planning/planning_files.h"
#include "planning/season_tools/copyyearVC.h"
#include "planning/season_tools/exportPlanningVC.h"
#include "planning/season_tools/plangraphVC.h"
#include "planning/season_tools/planningGoalsVC.h"
#include "planning/ui/adddataVC.h"
#include "planning/ui/newgroupVC.h"
#include "planning/ui/planningVC.h"
#include "planning/ui/planning_views.h"
#include "planning/week/microcreatorVC.h"
#include "platform/charts/chart_render.h"

namespace gt {

using planning::WeekTable;
using planning_ui::titleColumnWidth;
using planning_ui::weekColumnWidth;

planningVC::planningVC(QWidget* parent)
    : ViewControllerBase(parent),
      places{QStringLiteral("Home"),
             QStringLiteral("Training Camp"),
             QStringLiteral("World Championship"),
             QStringLiteral("Continental Championship"),
             QStringLiteral("World Cup"),
             QStringLiteral("Selection Race"),
             QStringLiteral("ICF Race"),
             QStringLiteral("Olympic Games")} {
    setObjectName(QStringLiteral("planning"));
    setWindowTitle(QStringLiteral("Season planning"));
}

planningVC::~planningVC() = default;

void planningVC::viewDidLoad() {
    buildViews();
    setUpPlanningScreen();
    loadAthletes();
    // The planning outlives the screen: a screen opened again says what the planning holds now.
    refreshSaveStatus();
}

namespace {

QTableView* weekTable(const char* name, planning_ui::WeekTableModel* model, int rows, int rowHeight,
                      QWidget* parent) {
    auto* table = named(new QTableView(parent), name);
    table->setModel(model);
    auto* header = new HighlightHeaderView(Qt::Horizontal, table);
    table->setHorizontalHeader(header);
    header->setSectionsMovable(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(true);
    header->setDefaultSectionSize(weekColumnWidth);
    header->setMinimumSectionSize(10);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideNone);  // no expansion tooltips: a cell shows what fits
    int width = 0;
    for (int c = 0; c < model->columnCount(); ++c) width += header->sectionSize(c);
    table->setFixedSize(width + 2 * table->frameWidth(),
                        header->sizeHint().height() + rows * rowHeight + 2 * table->frameWidth());
    return table;
}

// A table with its title beside it, in a container named as the table's scroll view.
QWidget* titledRow(const char* containerName, QLabel* title, QTableView* table, QWidget* parent) {
    auto* row = named(new QWidget(parent), containerName);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    title->setFixedWidth(titleColumnWidth);
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    title->setContentsMargins(0, 0, 6, 0);
    layout->addWidget(title);
    layout->addWidget(table);
    layout->addStretch(1);
    return row;
}

QIcon statusDot(const QColor& colour) {
    QPixmap dot(14, 14);
    dot.fill(Qt::transparent);
    QPainter p(&dot);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colour.darker(140));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
    return QIcon(dot);
}

}  // namespace

void planningVC::buildViews() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);

    // Athlete, season, the other windows and the save status.
    auto* top = new QHBoxLayout;
    athletePUB = named(new QComboBox(this), "athletePUB");
    fitPopUpToNames(athletePUB);
    yearPUB = named(new QComboBox(this), "yearPUB");
    yearPUB->setMinimumWidth(80);
    top->addWidget(new QLabel(QStringLiteral("Athlete"), this));
    top->addWidget(athletePUB);
    top->addWidget(new QLabel(QStringLiteral("Season"), this));
    top->addWidget(yearPUB);
    detailsB = named(new QPushButton(QStringLiteral("Season summary"), this), "detailsB");
    adddataB = named(new QPushButton(QStringLiteral("Import data"), this), "adddataB");
    copyfromB = named(new QPushButton(QStringLiteral("Copy season"), this), "copyfromB");
    planningGoalsB = named(new QPushButton(QStringLiteral("Season goals"), this), "planningGoalsB");
    createPDFB = named(new QPushButton(QStringLiteral("PDF report"), this), "createPDFB");
    newgroupB = named(new QPushButton(QStringLiteral("New group"), this), "newgroupB");
    helpB = named(new QPushButton(QStringLiteral("Help"), this), "helpB");
    for (QPushButton* b : {detailsB, adddataB, copyfromB, planningGoalsB, createPDFB, newgroupB, helpB}) {
        b->setFocusPolicy(Qt::NoFocus);
        top->addWidget(b);
    }
    top->addStretch(1);
    savePI = named(new QProgressBar(this), "savePI");
    savePI->setRange(0, 0);
    savePI->setFixedWidth(60);
    savePI->setTextVisible(false);
    saveStatusB = named(new QToolButton(this), "saveStatusB");
    saveStatusB->setAutoRaise(true);
    saveStatusB->setIcon(statusDot(QColor(60, 190, 60)));
    saveStatusL = named(new QLabel(QStringLiteral("Saved"), this), "saveStatusL");
    top->addWidget(savePI);
    top->addWidget(saveStatusB);
    top->addWidget(saveStatusL);
    root->addLayout(top);

    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);
    auto* side = new QVBoxLayout;
    microDP = named(new QCalendarWidget(this), "microDP");
    microDP->setGridVisible(false);
    microDP->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    microDP->setFirstDayOfWeek(Qt::Monday);
    microDP->setFixedSize(260, 190);
    microDP->setFocusPolicy(Qt::NoFocus);
    side->addWidget(microDP);
    microciclesTF = named(new QLabel(this), "microciclesTF");
    microciclesTF->setWordWrap(true);
    side->addWidget(microciclesTF);
    startHintL = named(new QLabel(QStringLiteral("Start with New group, or open a planning with Ctrl+I.\n\n"
                                                 "To have a planning loaded at every start, turn on "
                                                 "Load planning at start-up in Settings... and choose "
                                                 "its file."),
                                  this),
                       "startHintL");
    startHintL->setWordWrap(true);
    startHintL->setFixedWidth(260);
    startHintL->hide();
    side->addWidget(startHintL);
    side->addStretch(1);
    body->addLayout(side);

    scrollview = named(new QScrollArea(this), "scrollview");
    scrollview->setWidgetResizable(false);
    scrollview->setFocusPolicy(Qt::NoFocus);
    body->addWidget(scrollview, 1);
    scrollsubview = named(new QWidget, "scrollsubview");
    auto* column = new QVBoxLayout(scrollsubview);
    column->setContentsMargins(0, 4, 8, 4);
    column->setSpacing(2);

    // Background picture, behind everything else of the scroll content.
    auto* background = named(new QLabel(scrollsubview), "backgroundIV");
    background->setScaledContents(true);
    background->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* fade = new QGraphicsOpacityEffect(background);
    fade->setOpacity(0.5);
    background->setGraphicsEffect(fade);

    auto cycleRow = [&](QWidget*& row, QLabel*& title, const char* rowName, const char* titleName,
                        const QString& text) {
        row = named(new QWidget(scrollsubview), rowName);
        row->setFixedHeight(22);
        title = named(new QLabel(text, row), titleName);
        title->setGeometry(0, 0, titleColumnWidth, 22);
        title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        title->setContentsMargins(0, 0, 6, 0);
        column->addWidget(row);
    };
    cycleRow(macroRow, macroL, "macroRow", "macroL", QStringLiteral("Macrocycle"));
    cycleRow(mesoRow, mesoL, "mesoRow", "mesoL", QStringLiteral("Mesocycle"));

    upperModel_ = new planning_ui::WeekTableModel(this, WeekTable::Upper, this);
    middleModel_ = new planning_ui::WeekTableModel(this, WeekTable::Middle, this);
    trainingscoreModel_ = new planning_ui::WeekTableModel(this, WeekTable::TrainingScore, this);
    testModel_ = new planning_ui::WeekTableModel(this, WeekTable::Test, this);
    lowerModel_ = new planning_ui::WeekTableModel(this, WeekTable::Lower, this);
    upperTV = weekTable("upperTV", upperModel_, 1, 120, scrollsubview);
    upperTV->setItemDelegate(new planning_ui::WeekLabelDelegate(upperTV));
    middleTV = weekTable("middleTV", middleModel_, 3, 19, scrollsubview);
    trainingscoreTV = weekTable("trainingscoreTV", trainingscoreModel_, 1, 19, scrollsubview);
    testTV = weekTable("testTV", testModel_, 3, 19, scrollsubview);
    lowerTV = weekTable("lowerTV", lowerModel_, 3, 19, scrollsubview);
    for (QTableView* table : {middleTV, trainingscoreTV, testTV, lowerTV})
        table->setItemDelegate(new planning_ui::WeekCellDelegate(table));

    focusL = named(new QLabel(QStringLiteral("Focus"), scrollsubview), "focusL");
    trainingscoreL = named(new QLabel(QStringLiteral("Score"), scrollsubview), "trainingscoreL");
    upperSV =
        titledRow("upperSV", new QLabel(QStringLiteral("Events"), scrollsubview), upperTV, scrollsubview);
    middleSV = titledRow("middleSV", new QLabel(QStringLiteral("Sessions\nHours\nIntensity"), scrollsubview),
                         middleTV, scrollsubview);
    trainingscoreSV = titledRow("trainingscoreSV", trainingscoreL, trainingscoreTV, scrollsubview);
    testSV = titledRow("testSV", new QLabel(QStringLiteral("Water\nEndurance\nBlood"), scrollsubview), testTV,
                       scrollsubview);
    lowerSV = titledRow("lowerSV", focusL, lowerTV, scrollsubview);
    for (QWidget* row : {upperSV, middleSV, trainingscoreSV, testSV, lowerSV}) column->addWidget(row);

    editingV = named(new QFrame(scrollsubview), "editingV");
    buildEditingPanel();
    column->addWidget(editingV, 0, Qt::AlignLeft);

    chartView = named(new planning_ui::LoadChartView(scrollsubview), "chartView");
    combinedChartView = named(new charts::ChartCanvas(nullptr, scrollsubview), "combinedChartView");
    const int chartWidth = titleColumnWidth + planning::weeksPerSeason * weekColumnWidth + 40;
    for (QWidget* chart : {static_cast<QWidget*>(chartView), static_cast<QWidget*>(combinedChartView)}) {
        chart->setFixedSize(chartWidth, 260);
        column->addWidget(chart);
    }
    column->addStretch(1);
    scrollsubview->adjustSize();
    scrollview->setWidget(scrollsubview);
    background->setGeometry(scrollsubview->rect());
    background->lower();

    connect(athletePUB, &QComboBox::activated, this, [this] { athleteSelectionChanged(); });
    connect(yearPUB, &QComboBox::activated, this, [this] { yearPUBA(); });
    connect(detailsB, &QPushButton::clicked, this, [this] { openSeasonDetails(); });
    connect(adddataB, &QPushButton::clicked, this, [this] { openDataImport(); });
    connect(copyfromB, &QPushButton::clicked, this, [this] { openSeasonCopy(); });
    connect(planningGoalsB, &QPushButton::clicked, this, [this] { openPlanningGoals(); });
    connect(createPDFB, &QPushButton::clicked, this, [this] { openReportChooser(); });
    connect(newgroupB, &QPushButton::clicked, this, [this] { openGroupEditor(); });
    connect(helpB, &QPushButton::clicked, this, [this] { showPlanningHelp(); });
    connect(microDP, &QCalendarWidget::clicked, this, [this](QDate day) { selectWeekForDate(day); });
    for (QTableView* table : {upperTV, middleTV, trainingscoreTV, testTV, lowerTV})
        connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this, table](int column) { weekColumnClicked(table, column); });
    connect(testTV, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (const int tag = index.data(planning_ui::testTagRole).toInt()) showTestAttachment(tag);
    });
    connect(chartView, &charts::SelectableChartView::valueSelected, this,
            [this](const charts::SelectedEntry& entry) { chartWeekSelected(entry.value.x()); });
    connect(chartView, &charts::SelectableChartView::nothingSelected, this, [this] { clearWeekSelection(); });
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handlePlanningKey(e); });
    resize(1280, 860);
}

void planningVC::setUpPlanningScreen() {
    focusL->setText(QStringLiteral("Focus"));
    const auto tint = [](QWidget* w, QPalette::ColorRole role, const QColor& colour) {
        QPalette p = w->palette();
        p.setColor(role, colour);
        w->setPalette(p);
    };
    tint(middleTV, QPalette::Base, QColor(232, 173, 36, 13));  // 0.05 of 255
    trainingscoreL->setAutoFillBackground(true);
    tint(trainingscoreL, QPalette::Window, QColor(222, 211, 64));
    tint(trainingscoreTV, QPalette::Base, QColor(222, 211, 64, 13));

    microDP->setSelectedDate(QDate::currentDate());
    values.clear();
    for (int i = 0; i < planning::weeksPerSeason; ++i) values.push_back(i);
    weekLabels_ = planning::weekLabels(nullptr, isDarkAppearance(this));

    if (auto* background = scrollsubview->findChild<QLabel*>(QStringLiteral("backgroundIV")))
        background->setPixmap(QPixmap(isDarkAppearance(this)
                                          ? QStringLiteral(":/images/background_dark.svg")
                                          : QStringLiteral(":/images/background_light.svg")));

    athletePUB->clear();
    yearPUB->clear();
    if (appState().curPlanning.athletes.empty())
        setTopControlsEnabled(false);
    else
        newgroupB->setText(QStringLiteral("Modify group"));
    // A window nobody registered cannot open: its button stays off.
    newgroupB->setEnabled(isControllerRegistered(QStringLiteral("newgroupID")));
    planningGoalsB->setEnabled(isControllerRegistered(QStringLiteral("planningGoalsID")));
    createPDFB->setEnabled(isControllerRegistered(QStringLiteral("detailspdfID")));
    appState().screens.curPlanningVC = this;

    editingV->hide();
    editplacePUB->clear();
    editplacePUB->addItems(places);
    healthstatusPUB->clear();
    healthstatusPUB->addItems({QStringLiteral("Healthy"), QStringLiteral("Sick"), QStringLiteral("Injured")});
    healthstatus2PUB->clear();
    healthstatus2PUB->addItems({QStringLiteral("Neck"), QStringLiteral("Shoulder"), QStringLiteral("Elbow"),
                                QStringLiteral("Wrist"), QStringLiteral("Back"), QStringLiteral("Hip"),
                                QStringLiteral("Knee"), QStringLiteral("Ankle")});
    healthstatus2PUB->hide();
    healthstatus3TF->hide();
    combinedChartView->hide();
    savePI->hide();
    // The load chart's bars are made once, low under the axis, and only move from then on.
    charts::BarChartSpec empty;
    empty.dataSets.emplace_back();
    for (int i = 0; i < planning::weeksPerSeason; ++i) empty.dataSets[0].bars.append(QPointF(i, 0));
    empty.dataSets[0].drawValues = false;
    empty.barWidth = 0.9;
    empty.legend = false;
    empty.xAxis.enabled = false;
    empty.xAxis.minimum = -0.5;
    empty.xAxis.maximum = planning::weeksPerSeason - 0.5;
    empty.leftAxis.minimum = 30;
    empty.leftAxis.maximum = 110;
    empty.rightAxis.enabled = false;
    chartView->showBars(empty);
    refreshWeekHeaders();
}

void planningVC::setTopControlsEnabled(bool enabled) {
    // Pop-ups with nothing to choose say where a planning comes from.
    startHintL->setVisible(!enabled);
    athletePUB->setEnabled(enabled);
    yearPUB->setEnabled(enabled);
    detailsB->setEnabled(enabled && isControllerRegistered(QStringLiteral("detailsID")));
    adddataB->setEnabled(enabled && isControllerRegistered(QStringLiteral("adddataID")));
    copyfromB->setEnabled(enabled && isControllerRegistered(QStringLiteral("copytoID")));
}

void planningVC::loadAthletes() {
    const planningdatac_v6& planning = appState().curPlanning;
    athletePUB->clear();
    if (planning.athletes.empty()) {
        athletePUB->addItem(QStringLiteral("---"));
        return;
    }
    for (const auto& athlete : planning.athletes) athletePUB->addItem(QString::fromStdString(athlete.name));
    selectedAthlete = 0;
    athletePUB->setCurrentIndex(0);
    yearPUB->clear();
    for (const auto& season : planning.athletes.front().year) yearPUB->addItem(QString::number(season.year));
    selectedYear = 0;
    refreshPlaceFields();  // the load chart too
}

void planningVC::yearPUBA() {
    selectedYear = yearPUB->currentIndex();
    refreshPlaceFields();  // the load chart too
}

const yearsplannings_v6* planningVC::selectedSeason() const {
    return planning::seasonAt(appState().curPlanning, selectedAthlete, selectedYear);
}

microsplanning_v5* planningVC::selectedWeek() {
    return planning::weekAt(appState().curPlanning, selectedAthlete, selectedYear, selectedMicro);
}

void planningVC::refreshPlaceFields() {
    // The week planner, the session editor and the season copy change the planning and then
    // call this: a status that said "Saved" is checked again.
    if (saved_) refreshSaveStatus();
    weekLabels_ = planning::weekLabels(selectedSeason(), isDarkAppearance(this));
    refreshLoadChart();
    reloadWeekTables();
    layoutMacrocycleLabels();
    layoutMesocycleLabels();
}

bool planningVC::hasUnsavedChanges() const {
    const AppState& state = appState();
    return !planning::isStoredPlanning(state.curPlanning, storedPlanning(state).get());
}

void planningVC::refreshSaveStatus() {
    setSaveStatus(!hasUnsavedChanges());
}

void planningVC::setSaveStatus(bool saved) {
    QPointer<planningVC> screen(this);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [screen, saved] {
            if (!screen) return;
            screen->savePI->hide();
            screen->saveStatusB->show();
            screen->saved_ = saved;
            screen->saveStatusL->setText(saved ? QStringLiteral("Saved") : QStringLiteral("Not Saved"));
            screen->saveStatusB->setIcon(statusDot(saved ? QColor(60, 190, 60) : QColor(240, 190, 40)));
        },
        Qt::QueuedConnection);
}

void planningEdited() {
    if (auto* season = qobject_cast<planningVC*>(appState().screens.curPlanningVC.data())) {
        season->refreshSaveStatus();
        season->refreshPlaceFields();
    }
}

void registerPlanningScreens() {
    // The planning server's part of the start-up and of the settings screen.
    registerOnlinePlanningStartup();
    registerOnlineGroupSettings();
    registerController(QStringLiteral("planning"), [] { return std::make_unique<planningVC>(); });
    registerController(QStringLiteral("adddataID"), [] { return std::make_unique<adddataVC>(); });
    registerController(QStringLiteral("copytoID"), [] { return std::make_unique<copyyearVC>(); });
    registerController(QStringLiteral("exportID"), [] { return std::make_unique<exportPlanningVC>(); });
    registerController(QStringLiteral("planningGoalsID"), [] { return std::make_unique<planningGoalsVC>(); });
    registerController(QStringLiteral("plangraphID"), [] { return std::make_unique<plangraphVC>(); });
    registerWeekPlanningScreens();
    registerController(QStringLiteral("newgroupID"), [] { return std::make_unique<newgroupVC>(); });
    registerFavouriteScreens();
    registerCalendarExportScreens();
}

}  // namespace gt
