#pragma once
// The performance analysis screen: a coach drops race files on the race list, picks an athlete
// and reads the ICF ranking history, the races with split percentages and estimated ICF
// points, the penalty statistics, the upstream and time-loss analyses and the xTimes. The
// state below is shared by every file of the screen (performanceanalysisVC_*.cpp) and read by
// the race and season reports. Built in code, every control named after its outlet.
#include <QAbstractTableModel>
#include <QFutureWatcher>
#include <QPointer>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/view_controller.h"
#include "performance/penalty_statistics.h"
#include "performance/race_loading.h"
#include "performance/races_section.h"
#include "performance/ranking_section.h"
#include "performance/upstream_analysis.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QPropertyAnimation;
class QPushButton;
class QVariantAnimation;
class QTableView;
class QWidget;

namespace gt {

class AnalysisDropTarget;
class SegmentedControl;
namespace season_reports {
struct SeasonReportInput;
}
namespace charts {
class PieChartView;
class SelectableChartView;
struct SelectedEntry;
}  // namespace charts

class performanceanalysisVC;

// The screen's tables; each reads the screen's lists as they are now.
class PerformanceTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Table { athletes, races, raceResults, toInclude, included };
    PerformanceTableModel(performanceanalysisVC* screen, Table table);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The column identifiers ("nameID", "checkID", "raceID", ...).
    QStringList columnIdentifiers() const;
    void reload();

private:
    performanceanalysisVC* screen_;
    Table table_;
};

class performanceanalysisVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit performanceanalysisVC(QWidget* parent = nullptr);
    ~performanceanalysisVC() override;
    void viewDidLoad() override;

    // ---- State -------------------------------------------------------------------------------
    PerformanceData data;                     // savathletes, races, totalsplits, year titles
    std::vector<performanceStruct> athletes;  // the athlete table's rows
    int selectedAthlete = -1;                 // index into athletes; -1: none
    int selectedPenMode = 0, selectedGateMode = 0, selectedPoleMode = 0, selectedPenKindMode = 0,
        selectedMomeMode = 0, selectedDireMode = 0, selectedStyleMode = 0;  // penalty filters, 0: none
    int selectedUpStyle = -1;  // upstream style filter, -1: every style
    int selectedTLgatecom = -1, selectedTLgatedet = -1, selectedTLwater = -1, selectedTLstyle = -1;
    std::vector<std::vector<std::string>> raceResults;  // rows of raceResultsTV
    std::optional<std::filesystem::path> mainFolder;    // the last folder dropped
    int selectedExportYear = -1;
    const QStringList racesWhattoExport{QStringLiteral("Split Analysis")};
    const QStringList seasonSummaryWhattoExport{QStringLiteral("Overview"),
                                                QStringLiteral("Split Analysis"),
                                                QStringLiteral("Split Analysis 2"),
                                                QStringLiteral("Penalty Analysis"),
                                                QStringLiteral("Penalty Analysis 2"),
                                                QStringLiteral("Upstream Analysis"),
                                                QStringLiteral("xTimes")};
    QStringList includedToReport;
    RankingHistory rankingShown;  // what the ranking charts show, for their selection labels

    // ---- Operations ----------------------------------------------------------------------------
    void setUpPerformanceScreen();
    void filterAthleteList();
    // Reads off the main thread, then files the races on it in file order; racesLoaded at the end.
    void loadRaceFiles(const std::vector<std::filesystem::path>& files);
    bool isLoading() const;
    void selectRaceYear();
    std::string selectedCategory() const;  // "" without a selected athlete
    void refreshSections();
    void fillAthleteList();
    void showSelectedSection();
    // The selected athlete, or null.
    const performanceStruct* currentAthlete() const;
    // The selected athlete's counted races for the year pop-up, the race ticks and the category.
    CheckedRaces countedRaces() const;
    PhaseFilter phaseFilter() const;
    QString selectedYearTitle() const;

    // Sections. The penalty statistics, upstream and time-loss updaters are filled in by
    // their own files (_penalties, _upstream, _timeloss).
    void updateICFRankingCharts();
    void updateTimePercentageChart();
    void updateRaceProgressionPie();
    void updateRaceResults();
    void updateXTimesOverview();
    void updatePenaltyProbability();
    void updatePenaltyTotals();
    void updateGateKindPie();
    void updatePenaltyKindPie();
    void updatePoleKindPie();
    void updateMovementPie();
    void updateDirectionPie();
    void updateStylePie();
    void moveGateMarker();
    PenaltyModes penaltyModes() const;
    // The penalty section's controls: the pen-mode segment and the "Total", "Ups", "Downs" buttons.
    void selectectedPenModeSCA(int segment);
    void gateSelectionBA(const QString& title);

    void refreshUpstreamAnalysis();
    void updateUpstreamTotals();
    void updateUpstreamStylesChart();
    void updateUpstreamOverallLossChart();
    void updateUpstreamStyleLossChart();
    void updateUpstreamDirectionChart();
    void upDataModeSCA();

    void showTimeLostPerAction();
    void drawTimeLossGateCombinationChart();
    void drawTimeLossGateDetailChart();
    void resetTimeLossBA();

    // Export panel (performanceanalysisVC_export.cpp).
    void toggleExportPanel();
    void fillExportItems();
    void exportSeasonPUBA();
    void fillExportTypes();
    void addtoExportBA();
    void removefromExportBA();
    void exportPDFBA();

    // Tables, keys and charts.
    void athleteSelectionChanged();
    bool handlePerformanceKey(QKeyEvent* event);
    void applyChartSelection(QObject* chart, const QString& label, QPointF value, int entry);
    void clearChartSelection(QObject* chart);

    // ---- Outlets ---------------------------------------------------------------------------------
    QLabel* backgroundIV = nullptr;
    AnalysisDropTarget* racesDragIV = nullptr;
    QLabel* perfilIV = nullptr;
    QLabel* athleteNameL = nullptr;
    QComboBox* previewPUB = nullptr;
    QComboBox* selectionOptionPUB = nullptr;
    SegmentedControl* athleteCategorySC = nullptr;
    QWidget* customAthletesV = nullptr;
    QComboBox* customAthletesCB = nullptr;
    QComboBox* customCountryPUB = nullptr;
    QComboBox* customCatPUB = nullptr;
    QTableView* athletesTV = nullptr;
    QLabel* teamNoteL = nullptr;   // below the team's list: why a member is not in it
    QLabel* racesHintL = nullptr;  // over the empty race list: what it takes
    QTableView* racesTV = nullptr;
    QComboBox* raceYearPUB = nullptr;
    QWidget* icfRankingV = nullptr;
    charts::SelectableChartView* icfrankingChartView = nullptr;
    charts::SelectableChartView* icfrankingPointsChartView = nullptr;
    QLabel *icfrankingReleaseL = nullptr, *icfrankingPositionL = nullptr, *icfrankingPointsReleaseL = nullptr,
           *icfrankingPointsL = nullptr, *latestReleaseL = nullptr, *currentRankingL = nullptr,
           *currentPointsL = nullptr;
    QWidget* racesV = nullptr;
    charts::SelectableChartView* timeperChartView = nullptr;
    charts::PieChartView* raceProgressionPieChartView = nullptr;
    QTableView* raceResultsTV = nullptr;
    QLabel* avePerL = nullptr;
    QWidget* penaltiesV = nullptr;
    QPushButton *roH1B = nullptr, *roH2B = nullptr, *roSFB = nullptr, *roFLB = nullptr;
    QWidget* gateLabelMarkerV = nullptr;
    QPushButton *totalGatesB = nullptr, *upGatesB = nullptr,
                *downGatesB = nullptr;             // "Total", "Ups", "Downs"
    QPropertyAnimation* gateMarkerMove = nullptr;  // the marker's slide to its gate label
    QVariantAnimation* gateMarkerTint = nullptr;   // and its colour, in the same half second
    QLabel *totalGatesL = nullptr, *totalUpGatesL = nullptr, *totalDownGatesL = nullptr, *totalPenL = nullptr,
           *totalPenaltiesL = nullptr, *totalPenaltiesUpL = nullptr, *totalPenaltiesDownL = nullptr,
           *totalTouchesL = nullptr, *totalTouchesUpL = nullptr, *totalTouchesDownL = nullptr,
           *totalFiftiesL = nullptr, *totalFiftiesUpL = nullptr, *totalFiftiesDownL = nullptr,
           *penaltyKindL = nullptr, *poleKindL = nullptr;
    SegmentedControl* selectectedPenModeSC = nullptr;
    charts::SelectableChartView* penaltyDistributionChartView = nullptr;
    charts::PieChartView *gateKindPieChartView = nullptr, *penaltyKindPieChartView = nullptr,
                         *poleKindPieChartView = nullptr, *directionPieChartView = nullptr,
                         *movementPieChartView = nullptr, *stylePieChartView = nullptr;
    QWidget* upAnalysisV = nullptr;
    SegmentedControl* upDataModeSC = nullptr;
    charts::SelectableChartView *upOverallLossBarCV = nullptr, *uptimeLossStylesBarCV = nullptr,
                                *upDirectionBarCV = nullptr;
    charts::PieChartView* upStylesPieCV = nullptr;
    QLabel *upTotalL = nullptr, *upRightL = nullptr, *upLeftL = nullptr;
    QWidget* timelossV = nullptr;
    charts::PieChartView *timelossGateComChartV = nullptr, *timelossGateDetChartV = nullptr,
                         *timelossWaterChartV = nullptr, *timelossStyleChartV = nullptr;
    QLabel* timelostRunL = nullptr;
    QPushButton* resetTimeLossB = nullptr;
    QWidget* xTimesV = nullptr;
    charts::SelectableChartView* xTimesOverviewLineChartView = nullptr;
    QLabel *h1AvexTsL = nullptr, *h2AvexTsL = nullptr, *sfAvexTsL = nullptr, *flAvexTsL = nullptr;
    std::vector<QPointer<QWidget>> xTcolorVs;  // the phase markers beside the averages
    QWidget* exportV = nullptr;
    QTableView *exportToIncludeTV = nullptr, *exportIncludedTV = nullptr;
    QComboBox *exportSeasonPUB = nullptr, *exportTypePUB = nullptr, *exportSubTypePUB = nullptr;
    QCheckBox *exportAnonymouslyB = nullptr, *exportRemoveOutliersB = nullptr, *exportMidSeasonB = nullptr;

    PerformanceTableModel* athletesModel = nullptr;
    PerformanceTableModel* racesModel = nullptr;
    PerformanceTableModel* raceResultsModel = nullptr;
    PerformanceTableModel* toIncludeModel = nullptr;
    PerformanceTableModel* includedModel = nullptr;

signals:
    void racesLoaded(int raceFiles, int unreadable);

private:
    void buildLeftColumn(QWidget* column);
    void buildRankingSection();
    void buildRacesSection();
    void buildPenaltiesSection();
    void buildUpstreamSection();
    void buildTimeLossSection();
    void buildXTimesSection();
    void buildExportPanel();
    void placeExportPanel(bool shown);
    void connectChart(charts::SelectableChartView* chart);
    void connectPie(charts::PieChartView* pie);
    void finishLoad();
    bool penaltiesShown() const;
    bool upstreamShown() const;
    bool timeLossShown() const;
    std::vector<UpstreamPassage> upstreamPassages() const;
    void setUpstreamBars(charts::SelectableChartView* chart, const UpstreamBars& bars, int which);
    // Every section as the set-up left it: no chart, the labels' first texts, no result rows.
    void clearSections();
    void showTeamNote();
    std::vector<std::pair<QPointer<QLabel>, QString>> sectionLabelTexts_;  // as set up

    struct LoadedFile {
        std::filesystem::path file;
        std::optional<RaceFileContribution> contribution;
        bool unreadable = false;
        UpgradeNote note;
    };
    QFutureWatcher<std::vector<LoadedFile>> loadWatcher_;
    std::vector<std::vector<std::filesystem::path>> pendingLoads_;  // drops during a load
    QWidget* sections_ = nullptr;
    bool exportShown_ = false;
    // The counted races while one redraw runs: every chart of it counts the same races.
    std::optional<CheckedRaces> countedDuringRedraw_;
    CheckedRaces computeCountedRaces() const;
    struct RedrawScope {
        explicit RedrawScope(performanceanalysisVC& vc);
        ~RedrawScope();
        performanceanalysisVC& vc;
        bool outer;
    };
};

// What the season review and the career summary are built from: the selected athlete, the
// export panel's season and options, the race list and the screen's category, as Export reads them.
season_reports::SeasonReportInput seasonReportInput(const performanceanalysisVC& vc);

void registerPerformanceScreens();

}  // namespace gt
