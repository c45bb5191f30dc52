#pragma once
// The season percentage window "percentageyear": a folder of legacy race files read into runs
// per athlete, the chosen athlete's races with a box each, and the average section percentages
// against each race's fastest section times of the runs the phase and race boxes select.
#include <vector>

#include "app/view_controller.h"
#include "season/legacy_folder_import.h"
#include "season/season_percentages.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QPushButton;
class QTableWidget;

namespace gt::season {

class SeasonChartView;

class percentageyearVC final : public ViewControllerBase {
    Q_OBJECT
public:
    explicit percentageyearVC(QWidget* parent = nullptr);
    void viewDidLoad() override;

    void importA();
    void importFolder(const std::filesystem::path& folder);
    void renewchart();
    void checkbuttonaction();
    void prepareplot();
    void drawchart();
    void reloadTable();
    bool handleKey(QKeyEvent* event);

    const std::vector<percentageracedata>& alldata() const { return alldata_; }
    const std::vector<double>& toplot() const { return toplot_; }
    const RacesTable& races() const { return table_; }
    int totalsplits() const { return totalsplits_; }

    QPushButton* importB;
    QComboBox* athletenameCB;
    QCheckBox* h1B;
    QCheckBox* h2B;
    QCheckBox* sfB;
    QCheckBox* flB;
    SeasonChartView* chartView;
    QTableWidget* toplotTV;
    std::vector<QCheckBox*> checkbuttons;

private:
    std::vector<std::filesystem::path> toloadURL_;
    ReadFiles read_;
    std::vector<percentageracedata> alldata_;
    RacesTable table_;
    std::vector<double> toplot_;
    int totalsplits_ = 7;
};

}  // namespace gt::season
