#pragma once
// The season planning screen: the current planning one athlete and one season at a time, its
// 52 weeks as the columns of five week tables under a row of macro- and mesocycle labels, the
// load chart (or the combined load and heart-rate-variability chart) below them, the editing
// panel of the selected week, and the planning file's open and save.
//
// The class is split by concern over several files, each block below naming its file. Other
// windows bring the screen up to date through appState().screens.curPlanningVC and the public
// refreshes (refreshPlaceFields, refreshLoadChart, refreshWeekHeaders, loadAthletes).
//
// Windows are opened by their identifier through the registry; the fields a window needs
// (selectedAthlete, selectedYear, ...) are set as properties of that name before it loads, so
// the window declares them as Q_PROPERTYs. An identifier nobody registered leaves its button off.
#include <QDate>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/view_controller.h"
#include "formats/analysis/analysis_merge.h"
#include "planning/season_view.h"
#include "records/planning/planning_records.h"

class QCalendarWidget;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTableView;
class QToolButton;
class QVBoxLayout;
class QVariant;

namespace gt {
namespace charts {
class ChartCanvas;
}

namespace planning {
struct OnlineSaveOutcome;
}

namespace planning_ui {
class WeekTableModel;
class LoadChartView;
}  // namespace planning_ui

class planningVC final : public ViewControllerBase {
    Q_OBJECT
public:
    explicit planningVC(QWidget* parent = nullptr);
    ~planningVC() override;

    void viewDidLoad() override;

    // ---- Set-up, save status (planningVC_setup.cpp); selection (planningVC_actions.cpp) ------
    void setUpPlanningScreen();
    void loadAthletes();
    void yearPUBA();
    void refreshPlaceFields();
    // Callable from any thread; the change is made on the main thread.
    void setSaveStatus(bool saved);
    // The status from the truth: the planning in use against the planning as last stored.
    void refreshSaveStatus();
    const yearsplannings_v6* selectedSeason() const;
    microsplanning_v5* selectedWeek();  // week selectedMicro of the selected season, if any

    // ---- Week tables (planningVC_tables.cpp) -------------------------------------------------
    void refreshWeekHeaders();
    void reloadWeekTables();
    void weekColumnClicked(QTableView* table, int column);
    void selectWeek(int week);  // header click or chart: the week selected and shown
    void openWeekPlanner();
    void clearWeekSelection();

    // ---- Charts (planningVC_charts.cpp) ------------------------------------------------------
    void refreshLoadChart();
    void outlineSelectedWeek();  // the selected week's bar outlined in the load chart
    void showCombinedChart();
    void stepChartMode();  // the A key
    void exportCombinedChart();
    // The 1420 x 400 picture of the export.
    QImage combinedChartPicture() const;

    // ---- Files (planningVC_files.cpp, planningVC_worker_save.cpp) -------------------------------
    void openPlanningFile();
    // true: the current file (a panel when there is none), written on a worker; false: save as.
    void savePlanning(bool toCurrentFile);
    // The unsaved-changes rule over the program's planning: it holds changes that no file or
    // online group has (against the planning as last stored). Save is Ctrl+S's, waited for;
    // Don't Save at the close puts back the planning as last stored.
    bool hasUnsavedChanges() const override;
    bool saveChanges() override;
    QString unsavedChangesSubject() const override;
    void discardChanges() override;
    void showSavingStatus();
    // Writes the planning as it is now to `file` on the save worker; the status and any alert
    // follow on the main thread. `becomesFileInUse`: a planning without a file takes this one
    // once it is written.
    // `overRead`: the file in use, merged with what another program wrote to it since it was read
    // (else a file the coach chose to replace).
    void writePlanningInBackground(const QString& file, bool becomesFileInUse = false, bool overRead = false,
                                   std::optional<ConflictAnswer> answer = std::nullopt);
    void askAboutPlanningConflicts(const QString& file, const std::vector<std::string>& conflicts,
                                   bool becomesFileInUse);
    // Says what a save that met another program's changes did (and after which answer).
    void showMergedPlanning(const QString& file, const std::vector<std::string>& answered,
                            std::optional<ConflictAnswer> answer);

    // ---- Week editing, keys, openers (planningVC_editing.cpp) --------------------------------
    void selectWeekForDate(const QDate& day);
    void moveSelectedWeek(int step);
    void showWeekInDatePicker(int week);
    void fillEditingPanel(int week);
    void styleEditingPanel();
    void toggleEditingPanel();
    void setPercentageFromStepper();
    void stepPercentage(double step);
    void setPercentageFromText();
    void setMacrocycle();
    void setMesocycle();
    void setEvent();
    void setPlace();
    void updateHealthControls();
    void storeHealth();
    void layoutMacrocycleLabels();
    void layoutMesocycleLabels();
    bool handlePlanningKey(QKeyEvent* event);
    void openGroupEditor();
    void openExportWindow();
    // Makes the window of `identifier`, sets the fields, shows it; none when not registered.
    ViewControllerBase* openWindow(const QString& identifier,
                                   const std::vector<std::pair<const char*, QVariant>>& fields);

    // ---- Actions and windows ("Season planning windows": planningVC_actions.cpp) -------------
    void athleteSelectionChanged();  // athletePUBA:
    void chartWeekSelected(double x);
    void showTestAttachment(int tag);  // testaction:, tag = row * 100 + week number
    void storeWeekGoals();             // goalsA:
    void openDataImport();             // adddataA:
    void openSeasonDetails();          // detailsA:
    void openPlanningGoals();          // planningGoalsA:
    void openSeasonCopy();             // copyfrom:
    void openReportChooser();          // createPDFA:

    // ---- Help ("Season planning windows": planningVC_help.cpp) -------------------------------
    void showPlanningHelp();  // helpA:

    // ---- Online save and the group editor's refresh (planningVC_online.cpp) ------------------
    // Ctrl+S of a planning that belongs to an online group: the steps on a worker, the outcome
    // in planningUploadFinished on the main thread.
    void saveOnline();
    // "Careful!" / "There is a newer version in the server. ...": true for "Save anyway".
    bool askOverwriteNewer();
    void planningUploadFinished(const planning::OnlineSaveOutcome& outcome, const QString& group,
                                const QString& user);
    void showOnlineSaveProblem(const QString& reason = {});  // "Oooops!", the reason below the advice
    // After the group editor's Save: pop-ups, chart and controls from the changed planning.
    void refreshAfterGroupEdit();

    // Selection and working fields.
    std::vector<int> values;
    int selectedAthlete = -1;
    int selectedYear = -1;
    int selectedMicro = -1;
    bool isediting = false;
    const QStringList places;
    int toshowtest = 1;
    int microDPAclick = 0;

signals:
    // A save ended: written, or not (cancelled, failed).
    void planningSaveFinished(bool saved);

private:
    friend class planning_ui::WeekTableModel;
    // The views (planningVC_views.cpp; the scrolled column in planningVC_season_column.cpp).
    void buildViews();
    void buildTopBar(QVBoxLayout* root);
    void buildSidePane(QHBoxLayout* body);
    void buildSeasonColumn(QHBoxLayout* body);
    void buildWeekTables(QVBoxLayout* column);
    void connectControls();
    QWidget* buildEditingPanel();
    void setTopControlsEnabled(bool enabled);
    void saveFinished(const QString& file, const QString& failure);

    // Outlets.
    QWidget* scrollsubview = nullptr;
    QScrollArea* scrollview = nullptr;
    QLabel* microciclesTF = nullptr;
    QLabel* startHintL = nullptr;  // what to do first, while the planning holds no athlete
    QCalendarWidget* microDP = nullptr;
    planning_ui::LoadChartView* chartView = nullptr;
    charts::ChartCanvas* combinedChartView = nullptr;
    QWidget* upperSV = nullptr;
    QTableView* upperTV = nullptr;
    QWidget* middleSV = nullptr;
    QTableView* middleTV = nullptr;
    QWidget* trainingscoreSV = nullptr;
    QTableView* trainingscoreTV = nullptr;
    QWidget* testSV = nullptr;
    QTableView* testTV = nullptr;
    QWidget* lowerSV = nullptr;
    QTableView* lowerTV = nullptr;
    QLabel* trainingscoreL = nullptr;
    QLabel* focusL = nullptr;
    QComboBox* athletePUB = nullptr;
    QComboBox* yearPUB = nullptr;
    QPushButton* detailsB = nullptr;
    QPushButton* adddataB = nullptr;
    QPushButton* copyfromB = nullptr;
    QPushButton* newgroupB = nullptr;
    QPushButton* planningGoalsB = nullptr;
    QPushButton* createPDFB = nullptr;
    QPushButton* helpB = nullptr;
    QFrame* editingV = nullptr;
    QLineEdit* editmicroTF = nullptr;
    QLineEdit* editperTF = nullptr;
    QDoubleSpinBox* editperS = nullptr;
    QLineEdit* editplaceTF = nullptr;
    QLineEdit* editmacroTF = nullptr;
    QLineEdit* editmesoTF = nullptr;
    QComboBox* editplacePUB = nullptr;
    QLabel* macroL = nullptr;
    QLabel* mesoL = nullptr;
    QComboBox* healthstatusPUB = nullptr;
    QComboBox* healthstatus2PUB = nullptr;
    QLineEdit* healthstatus3TF = nullptr;
    QLineEdit* techgoalsTF = nullptr;
    QLineEdit* physiogoalsTF = nullptr;
    QLineEdit* mentalgoalsTF = nullptr;
    QToolButton* saveStatusB = nullptr;
    QLabel* saveStatusL = nullptr;
    QProgressBar* savePI = nullptr;
    QWidget* macroRow = nullptr;
    QWidget* mesoRow = nullptr;

    std::vector<QLabel*> macrosTFs;
    std::vector<QLabel*> mesosTFs;
    std::vector<planning::WeekLabel> weekLabels_;  // the 52 week labels (placesTFs)
    planning_ui::WeekTableModel* upperModel_ = nullptr;
    planning_ui::WeekTableModel* middleModel_ = nullptr;
    planning_ui::WeekTableModel* trainingscoreModel_ = nullptr;
    planning_ui::WeekTableModel* testModel_ = nullptr;
    planning_ui::WeekTableModel* lowerModel_ = nullptr;
    bool saved_ = true;  // what the status shows once a save ends without writing
};

void registerPlanningScreens();

// A window changed the planning in use: it is unsaved now, and the season screen (when open)
// says so and shows the change.
void planningEdited();

}  // namespace gt
