#pragma once
// The season penalty statistics window "penaltiesyear": a folder of legacy training files read
// into per-athlete sessions, and the chosen athlete's clean rate by month, by session type and
// by place against the 95 % target.
#include <vector>

#include "app/view_controller.h"
#include "season/legacy_folder_import.h"
#include "season/training_penalties.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace gt {
class SegmentedControl;
}

namespace gt::season {

class SeasonChartView;

class penaltiesyearVC final : public ViewControllerBase {
    Q_OBJECT
public:
    explicit penaltiesyearVC(QWidget* parent = nullptr);
    void viewDidLoad() override;

    void importA();
    void importFolder(const std::filesystem::path& folder);
    void athleteCBA();
    void buildPenaltyTables();
    void drawPenaltyChart(const QString& mode, int labelCount, double target);
    void updateChartForSegment();
    bool handleKey(QKeyEvent* event);

    const std::vector<athpenTraining>& alldata() const { return alldata_; }
    const PenaltyTables& tables() const { return tables_; }
    // "Months", "Year" or "Places": the view the chart shows.
    const QString& shownMode() const { return shownMode_; }

    QPushButton* importB;
    QComboBox* athleteCB;
    QCheckBox* techniqueB;
    QCheckBox* bysectionB;
    QCheckBox* loopsB;
    QCheckBox* fullrunsB;
    QCheckBox* raceB;
    SegmentedControl* chartSC;
    SeasonChartView* chartView;
    QTableWidget* infoTV;

private:
    std::vector<std::filesystem::path> toloadURL_;
    ReadFiles read_;
    std::vector<athpenTraining> alldata_;
    PenaltyTables tables_;
    QString shownMode_;
    void showMonthsView();
};

}  // namespace gt::season
