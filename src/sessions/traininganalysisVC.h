#pragma once
// The training analysis ("traininganalysis"): analysis files dropped on its sessions list are
// read, their training sessions listed one row per event with a box each, every athlete's
// penalty details gathered, and the chosen athlete's touches shown in six pies that filter one
// another. The screen writes nothing (older files are upgraded by the reader).
#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/view_controller.h"
#include "sessions/training_charts.h"
#include "sessions/training_data.h"

class QCheckBox;
class QComboBox;
class QTableWidget;
template <typename T>
class QFutureWatcher;

namespace gt {

class AnalysisDropTarget;
namespace charts {
class PieChartView;
}

class traininganalysisVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit traininganalysisVC(QWidget* parent = nullptr);
    ~traininganalysisVC() override;

    void viewDidLoad() override;

    // Reads the files on a worker and merges them in this order; a drop during a load waits
    // for it. `trainingsLoaded` follows each merge.
    void loadTrainingFiles(std::vector<std::filesystem::path> files);
    bool isLoading() const { return loading_ != nullptr; }

    void athletePUBA(int index);
    void trainingSelection();
    void includesUndBA();
    void updateTrainingCharts();
    void applyChartSelection(TrainingChart chart, const QString& label);
    void clearChartFilter(TrainingChart chart);

    const std::vector<trainingStruct>& trainings() const { return data_.trainings; }
    const std::vector<trainingperformanceStruct>& athletes() const { return athletes_; }
    std::int64_t selectedAthlete() const { return selectedAthlete_; }
    const TrainingFilters& filters() const { return filters_; }
    const std::optional<std::filesystem::path>& mainFolder() const { return mainFolder_; }
    charts::PieChartView* chartView(TrainingChart chart) const;

signals:
    void trainingsLoaded();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setUpTrainingAnalysis();
    void startNextLoad();
    void mergeLoaded(const TrainingRead& read);
    void addSessionRow(std::size_t row);
    std::vector<bool> ticked() const;

    TrainingData data_;
    std::vector<trainingperformanceStruct> athletes_;
    std::int64_t selectedAthlete_ = -1;
    std::int64_t selectedPenMode = 2;  // touches; nothing changes it
    TrainingFilters filters_;
    std::optional<std::filesystem::path> mainFolder_;
    std::vector<std::vector<std::filesystem::path>> pending_;
    QFutureWatcher<TrainingRead>* loading_ = nullptr;
    bool dark_ = false;

    // Outlets.
    AnalysisDropTarget* importTrainignsDragIV = nullptr;
    charts::PieChartView *gateKindPieChartView = nullptr, *penaltyKindPieChartView = nullptr,
                         *poleKindPieChartView = nullptr, *directionPieChartView = nullptr,
                         *movementPieChartView = nullptr, *stylePieChartView = nullptr;
    QTableWidget* trainingSessionsTV = nullptr;
    QComboBox* athletesPUB = nullptr;
    QCheckBox* includesUndB = nullptr;
};

void registerTrainingAnalysisScreen();

}  // namespace gt
