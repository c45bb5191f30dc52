#pragma once
// The race penalty statistics window "penaltiesraces": a folder of legacy race files read into
// race records, and the clean rate and penalty distribution over the sections of one athlete's
// (or one event's) runs, by phase.
#include <array>
#include <vector>

#include "app/view_controller.h"
#include "season/legacy_folder_import.h"
#include "season/race_penalties.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace gt {
class SegmentedControl;
}

namespace gt::season {

class SeasonChartView;

class penaltiesracesVC final : public ViewControllerBase {
    Q_OBJECT
public:
    explicit penaltiesracesVC(QWidget* parent = nullptr);
    void viewDidLoad() override;

    void importA();
    // Imports `folder` as if chosen in the panel.
    void importFolder(const std::filesystem::path& folder);
    void updateStatistics();
    void computeAthleteStatistics();
    void computeEventStatistics();
    void updateDataMode();

    const std::vector<penaltiesracedata>& alldata() const { return alldata_; }
    const athlANDpen& athwithpen() const { return athwithpen_; }
    int totalsplits() const { return totalsplits_; }
    const std::vector<std::filesystem::path>& toloadURL() const { return toloadURL_; }

    QPushButton* importB;
    QComboBox* athletesCB;
    SeasonChartView* chartView;
    QCheckBox* h1CB;
    QCheckBox* h2CB;
    QCheckBox* SFCB;
    QCheckBox* FLCB;
    QLabel* cleanrateL;
    SegmentedControl* dataSC;
    SegmentedControl* phaseSC;

private:
    void compute(int dataMode);
    void fillCombo(const std::vector<std::string>& items);

    std::vector<std::filesystem::path> toloadURL_;
    ReadFiles read_;
    std::vector<penaltiesracedata> alldata_;
    athlANDpen athwithpen_;
    int totalsplits_ = 7;
};

}  // namespace gt::season
