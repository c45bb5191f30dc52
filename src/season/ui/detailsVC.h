#pragma once
// The athlete season summary "detailsID": for one athlete and one season of the planning in use
// (AppState::curPlanning), four pages chosen from the main pop-up: "Overview" (training load),
// "Race data" (events, progression, ranking history, section percentages), "Penalty statistics"
// (rates and the drill-down pies) and "Heart data" (weekly load under the heart line). It reads
// the planning each time it draws and writes nothing.
#include <QString>
#include <vector>

#include "app/view_controller.h"
#include "season/penalty_statistics.h"
#include "season/race_data.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QPushButton;
class QTableWidget;

namespace gt {
class SegmentedControl;
struct yearsplannings_v6;
}  // namespace gt
namespace gt::charts {
class PieChartView;
}

namespace gt::season {

class SeasonChartView;

class detailsVC final : public ViewControllerBase {
    Q_OBJECT
    // The season planning sets both by name before the window shows.
    Q_PROPERTY(int selectedAthlete MEMBER selectedAthlete)
    Q_PROPERTY(int selectedYear MEMBER selectedYear)
public:
    explicit detailsVC(QWidget* parent = nullptr);
    ~detailsVC() override;

    void viewDidLoad() override;
    void viewWillAppear() override;

    void fillSelectionMenus();
    void fillSeasonsForAthlete();
    void showMainSelection();
    void applySubSelection();
    void highlightChartSelectionButton(QPushButton* clicked);

    // Overview
    void drawTrainingSharePie();
    void drawKindBreakdownBars(int kind);
    void drawMonthlyLoadBars(int kind);
    void drawMonthlyLoadLines(int kind);
    // Race data
    void drawRankingHistoryChart();
    void buildRaceResults();
    void drawRaceProgressionPie();
    void drawSectionPercentageChart();
    // Penalty statistics
    void drawPenaltyRatesPie();
    void drawPenaltyProbabilityChart(int penMode);
    void drawGateKindPie(int penMode);
    void drawPoleKindPie(int gateMode);
    void drawPenaltyKindPie(int penMode, int gateMode, int poleMode);
    void redrawPenaltyStatistics();
    // Heart data
    void drawHeartDataChart();

    void applyChartSelection(charts::PieChartView* chart, int slice);
    void clearChartSelection(charts::PieChartView* chart);
    bool handleKey(QKeyEvent* event);

    int selectedAthlete = 0;
    int selectedYear = 0;
    int testInt = 1;
    std::vector<RaceResultRow> raceResults;
    PenaltyDrillDown drill;

    QComboBox* athletePUB;
    QComboBox* yearPUB;
    QComboBox* mainselectionPUB;
    QComboBox* selectionPUB;
    QWidget* overviewV;
    charts::PieChartView* trainingOverview1V;
    SeasonChartView* trainingOverview2V;
    SeasonChartView* trainingOverview3V;
    SeasonChartView* trainingOverview4V;
    QPushButton* chartSelection1B;
    QPushButton* chartSelection2B;
    std::vector<QPushButton*> chartSelectionBs;
    QWidget* heartV;
    SeasonChartView* combinedCharView;
    QWidget* racesOverviewV;
    QCheckBox* roH1B;
    QCheckBox* roH2B;
    QCheckBox* roSFB;
    QCheckBox* roFLB;
    charts::PieChartView* racesOverview1V;
    SeasonChartView* racesOverview2V;
    charts::PieChartView* racesOverview3V;
    charts::PieChartView* racesOverview4V;
    charts::PieChartView* racesOverview5V;
    SegmentedControl* racesOverview2SC;
    QWidget* mainRacesOverviewV;
    charts::PieChartView* mainRacesOverview1V;
    SeasonChartView* mainRacesOverview2V;
    SeasonChartView* mainRacesOverview3V;
    QTableWidget* mainRacesOverviewTV;

private:
    const yearsplannings_v6* season() const;
    SessionFilter sessionFilter() const;
    std::array<bool, 4> boxes() const;
    SummaryChart chartKind(const charts::PieChartView* chart) const;
    void run(const std::vector<Redraw>& redraws);
    void fillRaceTable();
};

void registerSeasonScreens();

}  // namespace gt::season
