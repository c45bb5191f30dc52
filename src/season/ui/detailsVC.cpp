/*
 * Builds the season summary window, fills its pop-ups and routes clicks and keys to the draw
 * methods. selectedAthlete and selectedYear are list positions; each season chart looks the season
 * up again through season(), so a change of either shows only after a redraw. A pick of athlete or
 * year stores the position first and then runs showMainSelection, which swaps the page and redraws
 * its charts. A pie click goes to the drill state, which answers with a list of redraws for run.
 * The constructor makes the widgets, viewDidLoad connects the pies and draws the first page, and
 * viewWillAppear fills the pop-ups.
 */
#include "season/ui/detailsVC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/name_popup.h"
#include "app/helpers/segmented_control.h"
#include "app/helpers/view_helpers.h"
#include "core/colors.h"
#include "core/log.h"
#include "platform/charts/pie_chart.h"
#include "season/heart_chart.h"
#include "season/season_in_view.h"
#include "season/ui/penaltiesracesVC.h"
#include "season/ui/penaltiesyearVC.h"
#include "season/ui/percentageyearVC.h"
#include "season/ui/season_ui_kit.h"

namespace gt::season {

namespace {

// Hands back the widget it was given with its static type kept, so creation, naming and the
// assignment to a member fit in one expression without a cast.
template <class T>
T* outlet(T* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// showMainSelection and applySubSelection compare the chosen text with these same words, so a
// title changed here has to be changed there too, or its branch is no longer reached.
const QStringList mainSelections{"Overview", "Race data", "Penalty statistics", "Heart data"};
const QStringList heartSelections{"Resting HR", "HRV"};
const QStringList penaltySelections{"Races", "Trainings"};

// The chart-selection buttons carry no title: a picture of the chart each one shows.
QIcon chartPicture(bool bars) {
    QPixmap p(32, 20);
    // A new QPixmap starts with undefined content, so it has to be filled before anything is
    // painted on it.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor ink(120, 160, 220);
    if (bars) {
        const int heights[] = {8, 14, 11, 17};
        // The bars stand on y = 19 and step 6.5 to the right, with a gap of 2 between them. The
        // last one, i = 3, starts at x = 23.5 and is 17 high, so it spans y from 2 to 19 and stays
        // inside the 32 by 20 picture.
        for (int i = 0; i < 4; ++i) g.fillRect(QRectF(4 + i * 6.5, 19 - heights[i], 4.5, heights[i]), ink);
    } else {
        g.setPen(QPen(ink, 2));
        const QPointF points[] = {{3, 16}, {11, 9}, {18, 12}, {29, 3}};
        g.drawPolyline(points, 4);
    }
    return QIcon(p);
}

// Changing the box from code raises no activated signal, so no handler of this window runs.
// Afterwards the first item is current, and callers that read the box straight away rely on that.
void refill(QComboBox* box, const QStringList& items) {
    box->clear();
    box->addItems(items);
}

}  // namespace

detailsVC::detailsVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("detailsID"));
    setWindowTitle(QStringLiteral("Season summary"));
    athletePUB = outlet(new QComboBox(this), "athletePUB");
    yearPUB = outlet(new QComboBox(this), "yearPUB");
    mainselectionPUB = outlet(new QComboBox(this), "mainselectionPUB");
    selectionPUB = outlet(new QComboBox(this), "selectionPUB");
    fitPopUpToNames(athletePUB);

    overviewV = outlet(new QWidget(this), "overviewV");
    trainingOverview1V = outlet(new charts::PieChartView(overviewV), "trainingOverview1V");
    trainingOverview2V = outlet(new SeasonChartView(overviewV), "trainingOverview2V");
    trainingOverview3V = outlet(new SeasonChartView(overviewV), "trainingOverview3V");
    trainingOverview4V = outlet(new SeasonChartView(overviewV), "trainingOverview4V");
    chartSelection1B = outlet(new QPushButton(QStringLiteral("Bars"), overviewV), "chartSelection1B");
    chartSelection2B = outlet(new QPushButton(QStringLiteral("Lines"), overviewV), "chartSelection2B");
    {
        auto* g = new QGridLayout(overviewV);
        g->addWidget(trainingOverview1V, 0, 0);
        g->addWidget(trainingOverview2V, 0, 1);
        auto* buttons = new QVBoxLayout;
        buttons->addWidget(chartSelection1B);
        buttons->addWidget(chartSelection2B);
        buttons->addStretch();
        g->addLayout(buttons, 1, 2);
        // Bars and lines share the same grid cells, so only one of the two should be visible at a
        // time: viewDidLoad shows the bars, and the T key swaps them.
        g->addWidget(trainingOverview3V, 1, 0, 1, 2);
        g->addWidget(trainingOverview4V, 1, 0, 1, 2);
    }

    mainRacesOverviewV = outlet(new QWidget(this), "mainRacesOverviewV");
    mainRacesOverview1V = outlet(new charts::PieChartView(mainRacesOverviewV), "mainRacesOverview1V");
    mainRacesOverview2V = outlet(new SeasonChartView(mainRacesOverviewV), "mainRacesOverview2V");
    mainRacesOverview3V = outlet(new SeasonChartView(mainRacesOverviewV), "mainRacesOverview3V");
    mainRacesOverviewTV = outlet(new QTableWidget(0, 5, mainRacesOverviewV), "mainRacesOverviewTV");
    mainRacesOverviewTV->setHorizontalHeaderLabels({"Event", "Location", "Result", "Distance", "Pos"});
    mainRacesOverviewTV->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    mainRacesOverviewTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With one row selected at most, drawSectionPercentageChart can take the first selected row as
    // the event.
    mainRacesOverviewTV->setSelectionMode(QAbstractItemView::SingleSelection);
    mainRacesOverviewTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    {
        auto* g = new QGridLayout(mainRacesOverviewV);
        g->addWidget(mainRacesOverviewTV, 0, 0);
        g->addWidget(mainRacesOverview1V, 0, 1);
        g->addWidget(mainRacesOverview2V, 1, 0);
        g->addWidget(mainRacesOverview3V, 1, 1);
    }

    racesOverviewV = outlet(new QWidget(this), "racesOverviewV");
    roH1B = outlet(new QCheckBox(QStringLiteral("Heats 1"), racesOverviewV), "roH1B");
    roH2B = outlet(new QCheckBox(QStringLiteral("Heats 2"), racesOverviewV), "roH2B");
    roSFB = outlet(new QCheckBox(QStringLiteral("Semifinals"), racesOverviewV), "roSFB");
    roFLB = outlet(new QCheckBox(QStringLiteral("Finals"), racesOverviewV), "roFLB");
    racesOverview1V = outlet(new charts::PieChartView(racesOverviewV), "racesOverview1V");
    racesOverview2V = outlet(new SeasonChartView(racesOverviewV), "racesOverview2V");
    racesOverview3V = outlet(new charts::PieChartView(racesOverviewV), "racesOverview3V");
    racesOverview4V = outlet(new charts::PieChartView(racesOverviewV), "racesOverview4V");
    racesOverview5V = outlet(new charts::PieChartView(racesOverviewV), "racesOverview5V");
    racesOverview2SC = outlet(
        new SegmentedControl({QStringLiteral("Penalties"), QStringLiteral("With time")}, racesOverviewV),
        "racesOverview2SC");
    {
        auto* g = new QGridLayout(racesOverviewV);
        auto* boxRow = new QHBoxLayout;
        for (QCheckBox* b : {roH1B, roH2B, roSFB, roFLB}) {
            b->setChecked(true);
            boxRow->addWidget(b);
            // clicked comes from the user's click and not from setChecked, so ticking the boxes
            // from code draws nothing.
            connect(b, &QCheckBox::clicked, this, [this] { redrawPenaltyStatistics(); });
        }
        boxRow->addStretch();
        boxRow->addWidget(racesOverview2SC);
        g->addLayout(boxRow, 0, 0, 1, 3);
        g->addWidget(racesOverview1V, 1, 0);
        g->addWidget(racesOverview2V, 1, 1, 1, 2);
        g->addWidget(racesOverview3V, 2, 0);
        g->addWidget(racesOverview4V, 2, 1);
        g->addWidget(racesOverview5V, 2, 2);
    }

    // No page switch hides heartV, so the heart chart stays below whichever page is shown.
    heartV = outlet(new QWidget(this), "heartV");
    combinedCharView = outlet(new SeasonChartView(heartV), "combinedCharView");
    (new QVBoxLayout(heartV))->addWidget(combinedCharView);
    heartV->setMinimumHeight(220);

    auto* top = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(athletePUB), static_cast<QWidget*>(yearPUB),
                       static_cast<QWidget*>(mainselectionPUB), static_cast<QWidget*>(selectionPUB)})
        top->addWidget(w);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // A hidden widget takes no room in a layout, so the one visible page shares the height with
    // the heart chart at a stretch of 3 to 2.
    layout->addWidget(overviewV, 3);
    layout->addWidget(mainRacesOverviewV, 3);
    layout->addWidget(racesOverviewV, 3);
    layout->addWidget(heartV, 2);
    resize(1200, 900);

    // activated is raised only by a user's choice. With currentIndexChanged, the clear and addItem
    // calls of the fill methods would set off redraws halfway through a refill.
    connect(athletePUB, &QComboBox::activated, this, [this] { fillSeasonsForAthlete(); });
    connect(yearPUB, &QComboBox::activated, this, [this] {
        // Stores the position in the list and not the calendar year, because season() looks up by
        // position: the second entry gives 1, whatever year it shows.
        selectedYear = yearPUB->currentIndex();
        showMainSelection();
    });
    connect(mainselectionPUB, &QComboBox::activated, this, [this] { showMainSelection(); });
    connect(selectionPUB, &QComboBox::activated, this, [this] { applySubSelection(); });
    connect(chartSelection1B, &QPushButton::clicked, this,
            [this] { highlightChartSelectionButton(chartSelection1B); });
    connect(chartSelection2B, &QPushButton::clicked, this,
            [this] { highlightChartSelectionButton(chartSelection2B); });
    // Passes the current drill mode, so switching the segment keeps the choice made in the pies.
    connect(racesOverview2SC, &SegmentedControl::activated, this,
            [this] { drawPenaltyProbabilityChart(drill.modes.pen); });
    // This also fires when fillRaceTable clears an existing selection, so the slot has to cope
    // with no row being selected.
    connect(mainRacesOverviewTV, &QTableWidget::itemSelectionChanged, this,
            [this] { drawSectionPercentageChart(); });
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
}

detailsVC::~detailsVC() = default;

// Looked up afresh on each call and not stored, so a planning that changes between two draws
// leaves no stale pointer here. The result can be null, and callers test for that before they
// draw.
const yearsplannings_v6* detailsVC::season() const {
    return season_in_view(appState().curPlanning, selectedAthlete, selectedYear);
}

// The order is fixed by position: Heats 1, Heats 2, Semifinals, Finals. For trainings
// applySubSelection only relabels the same four boxes, so position 0 then stands for Technique and
// position 3 for Full runs.
std::array<bool, 4> detailsVC::boxes() const {
    return {roH1B->isChecked(), roH2B->isChecked(), roSFB->isChecked(), roFLB->isChecked()};
}

// Takes the sub-selection as text, so selectionPUB must already hold the penalty items when a
// penalty pie is drawn; otherwise the filter would carry a heart title such as "HRV".
SessionFilter detailsVC::sessionFilter() const {
    return {selectionPUB->currentText(), boxes()};
}

void detailsVC::viewDidLoad() {
    QPalette p = palette();
    p.setColor(QPalette::Window, isDarkAppearance(this) ? darkGrayColor() : QColor(Qt::white));
    setPalette(p);
    // A child widget paints its palette's window colour only when this is set.
    setAutoFillBackground(true);
    // mainRacesOverview1V is left out, so clicking its slices starts no drill-down.
    for (charts::PieChartView* pie :
         {trainingOverview1V, racesOverview1V, racesOverview3V, racesOverview4V, racesOverview5V}) {
        connect(pie, &charts::PieChartView::sliceSelected, this,
                [this, pie](int i) { applyChartSelection(pie, i); });
        connect(pie, &charts::PieChartView::nothingSelected, this, [this, pie] { clearChartSelection(pie); });
    }
    trainingOverview3V->show();
    trainingOverview4V->hide();
    // highlightChartSelectionButton tells the buttons apart by these tags. Without them both
    // properties would be invalid, compare equal and light up both buttons.
    chartSelection1B->setProperty("tag", 1);
    chartSelection2B->setProperty("tag", 2);
    // Until this list is filled, highlightChartSelectionButton has nothing to loop over and does
    // nothing.
    chartSelectionBs = {chartSelection1B, chartSelection2B};
    // The icons replace the words given in the constructor, and the tooltips keep them readable.
    for (QPushButton* b : chartSelectionBs) b->setText({});
    chartSelection1B->setIcon(chartPicture(true));
    chartSelection1B->setIconSize(QSize(32, 20));
    chartSelection1B->setToolTip(QStringLiteral("Bars"));
    chartSelection2B->setIcon(chartPicture(false));
    chartSelection2B->setIconSize(QSize(32, 20));
    chartSelection2B->setToolTip(QStringLiteral("Lines"));
    overviewV->show();
    drawTrainingSharePie();
    drawKindBreakdownBars(0);
    drawMonthlyLoadBars(0);
    drawMonthlyLoadLines(0);
    mainRacesOverviewV->hide();
    racesOverviewV->hide();
}

void detailsVC::viewWillAppear() {
    fillSelectionMenus();
}

// Rebuilds the menus from the planning while keeping the two stored positions, which may have been
// set from outside before the window shows.
void detailsVC::fillSelectionMenus() {
    const planningdatac_v6& planning = appState().curPlanning;
    athletePUB->clear();
    for (const athletesplanning_v6& a : planning.athletes)
        athletePUB->addItem(QString::fromStdString(a.name));
    // A position past the end shows an empty box instead of another athlete. With 2 athletes and
    // selectedAthlete = 2, the test 2 < 2 fails and -1 clears the choice, while selectedAthlete
    // itself stays 2.
    athletePUB->setCurrentIndex(selectedAthlete < athletePUB->count() ? selectedAthlete : -1);
    yearPUB->clear();
    if (const athletesplanning_v6* a = athlete_in_view(planning, selectedAthlete))
        for (const yearsplannings_v6& y : a->year) yearPUB->addItem(QString::number(y.year));
    yearPUB->setCurrentIndex(selectedYear < yearPUB->count() ? selectedYear : -1);
    refill(mainselectionPUB, mainSelections);
    // Has to come before drawHeartDataChart, which reads the text and index of this box even
    // though it is hidden: here "Resting HR" and 0.
    refill(selectionPUB, heartSelections);
    racesOverview2SC->setSelectedSegment(0);
    selectionPUB->hide();
    drawHeartDataChart();
}

void detailsVC::fillSeasonsForAthlete() {
    selectedAthlete = athletePUB->currentIndex();
    yearPUB->clear();
    if (const athletesplanning_v6* a = athlete_in_view(appState().curPlanning, selectedAthlete))
        for (const yearsplannings_v6& y : a->year) yearPUB->addItem(QString::number(y.year));
    // Another athlete may have fewer seasons, so the old position can't be kept. It is reset
    // before showMainSelection, because the draw methods read it, and it matches the first year,
    // which the refilled box shows by itself.
    selectedYear = 0;
    showMainSelection();
}

// Swaps the visible page by the text of the main pop-up and redraws that page's charts. It also
// serves as the redraw after a change of athlete or year. An empty or unknown text changes
// nothing.
void detailsVC::showMainSelection() {
    const QString page = mainselectionPUB->currentText();
    if (page == QLatin1String("Overview")) {
        overviewV->show();
        mainRacesOverviewV->hide();
        racesOverviewV->hide();
        selectionPUB->hide();
        drawTrainingSharePie();
        drawKindBreakdownBars(0);
        drawMonthlyLoadBars(0);
        drawMonthlyLoadLines(0);
    } else if (page == QLatin1String("Race data")) {
        overviewV->hide();
        mainRacesOverviewV->show();
        racesOverviewV->hide();
        drawRankingHistoryChart();
        // Must run before the progression pie, which draws from raceResults, and before the
        // section chart, which looks up the selected row there. It also clears the table's
        // selection, so the section chart starts without a chosen event.
        buildRaceResults();
        drawRaceProgressionPie();
        drawSectionPercentageChart();
        selectionPUB->hide();
    } else if (page == QLatin1String("Heart data")) {
        // No page is hidden in this branch: the heart chart is already on screen, so only the
        // sub-selection changes and the page above it stays.
        refill(selectionPUB, heartSelections);
        selectionPUB->show();
        drawHeartDataChart();
    } else if (page == QLatin1String("Penalty statistics")) {
        overviewV->hide();
        mainRacesOverviewV->hide();
        racesOverviewV->show();
        // Refilled before the pies are drawn, because sessionFilter() reads this box; from here on
        // it says "Races".
        refill(selectionPUB, penaltySelections);
        selectionPUB->show();
        drawPenaltyRatesPie();
        drawPenaltyProbabilityChart(0);
        drawGateKindPie(0);
        drill.resetForPage();
        drawPoleKindPie(0);
        drawPenaltyKindPie(0, 0, 0);
    }
}

// One pop-up serves two pages, so the text decides: heart titles redraw the heart chart, while
// penalty titles relabel the four boxes and redraw the rates and the probability chart.
void detailsVC::applySubSelection() {
    const QString sub = selectionPUB->currentText();
    if (sub == QLatin1String("Resting HR") || sub == QLatin1String("HRV")) {
        drawHeartDataChart();
        return;
    }
    const QStringList* titles = nullptr;
    static const QStringList races{"Heats 1", "Heats 2", "Semifinals", "Finals"};
    static const QStringList trainings{"Technique", "By sections", "Loops", "Full runs"};
    if (sub == QLatin1String("Races"))
        titles = &races;
    else if (sub == QLatin1String("Trainings"))
        titles = &trainings;
    // An empty box or a text from neither list ends here, so titles is not null below.
    if (!titles) return;
    QCheckBox* b[] = {roH1B, roH2B, roSFB, roFLB};
    // The new titles follow the order of boxes(). Only the text changes, so each box keeps its
    // tick.
    for (int i = 0; i < 4; ++i) b[i]->setText((*titles)[i]);
    drawPenaltyRatesPie();
    drawPenaltyProbabilityChart(0);
}

void detailsVC::highlightChartSelectionButton(QPushButton* clicked) {
    // Goes through the whole list, so the button lit before loses its highlight in the same pass
    // that lights the clicked one.
    for (QPushButton* b : chartSelectionBs) {
        const bool on = b->property("tag") == clicked->property("tag");
        b->setProperty("highlighted", on);
        b->setStyleSheet(
            on ? QStringLiteral("QPushButton { border-radius: 8.5px; background: rgb(51, 51, 51); }")
               : QStringLiteral("QPushButton { border-radius: 8.5px; background: transparent; }"));
    }
}

// Matches by widget address, so the drill-down logic needs to know only the kind of chart and not
// the widgets. A new pie that takes part in the drill-down needs a line here and a connection in
// viewDidLoad.
SummaryChart detailsVC::chartKind(const charts::PieChartView* c) const {
    if (c == trainingOverview1V) return SummaryChart::TrainingShare;
    if (c == racesOverview1V) return SummaryChart::Rates;
    if (c == racesOverview3V) return SummaryChart::GateKind;
    if (c == racesOverview4V) return SummaryChart::Pole;
    if (c == racesOverview5V) return SummaryChart::PenaltyKind;
    return SummaryChart::Other;
}

// Carries out the redraws in the order given. Only the penalty kind pie takes three modes; for the
// other builders b and c are ignored.
void detailsVC::run(const std::vector<Redraw>& redraws) {
    for (const Redraw& r : redraws) {
        switch (r.builder) {
            case Redraw::KindBreakdown:
                drawKindBreakdownBars(r.a);
                break;
            case Redraw::MonthlyBars:
                drawMonthlyLoadBars(r.a);
                break;
            case Redraw::MonthlyLines:
                drawMonthlyLoadLines(r.a);
                break;
            case Redraw::Probability:
                drawPenaltyProbabilityChart(r.a);
                break;
            case Redraw::GateKindPie:
                drawGateKindPie(r.a);
                break;
            case Redraw::PoleKindPie:
                drawPoleKindPie(r.a);
                break;
            case Redraw::PenaltyKindPie:
                drawPenaltyKindPie(r.a, r.b, r.c);
                break;
        }
    }
}

void detailsVC::applyChartSelection(charts::PieChartView* chart, int slice) {
    const auto& slices = chart->spec().slices;
    // The sign is tested first, because -1 cast to size_t would become a huge number. With 3
    // slices, 0 to 2 pass and 3 is refused.
    if (slice < 0 || std::size_t(slice) >= slices.size()) return;
    // The drill-down goes by the slice's label, not its index. The label is used before run
    // begins, since run may give the pies new specs.
    run(drill.applyChartSelection(chartKind(chart), slices[std::size_t(slice)].label));
}

void detailsVC::clearChartSelection(charts::PieChartView* chart) {
    run(drill.clearChartSelection(chartKind(chart)));
}

bool detailsVC::handleKey(QKeyEvent* event) {
    // Combinations with Ctrl or Alt are left alone; Shift is not tested, so a shifted letter still
    // counts.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    switch (event->key()) {
        case Qt::Key_I:
            if (const yearsplannings_v6* s = season()) {
                for (const QString& line : restingDump(*s)) log(line);
            }
            return true;
        case Qt::Key_T:
            // testInt starts at 1, so the first press hides the bars, shows the lines and sets it
            // to 2; the second press reverses that. It is changed last because both lines above
            // need the old value.
            trainingOverview3V->setVisible(testInt != 1);
            trainingOverview4V->setVisible(testInt == 1);
            testInt = testInt == 1 ? 2 : 1;
            return true;
        case Qt::Key_A:
            drawPenaltyProbabilityChart(0);
            return true;
        case Qt::Key_S:
            trainingOverview4V->replayAnimation(0.75);
            return true;
        case Qt::Key_D:
            trainingOverview4V->replayAnimation(0.75);
            return true;
        default:
            return false;
    }
}

// Each name is paired with a function that builds a new screen without a parent when it is called,
// so registering creates no widgets.
void registerSeasonScreens() {
    registerController(QStringLiteral("detailsID"), [] { return std::make_unique<detailsVC>(); });
    registerController(QStringLiteral("penaltiesraces"), [] { return std::make_unique<penaltiesracesVC>(); });
    registerController(QStringLiteral("penaltiesyear"), [] { return std::make_unique<penaltiesyearVC>(); });
    registerController(QStringLiteral("percentageyear"), [] { return std::make_unique<percentageyearVC>(); });
}

}  // namespace gt::season
