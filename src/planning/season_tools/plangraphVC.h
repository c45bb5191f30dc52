#pragma once
// The heart-rate and variability chart window: one combined chart and two check buttons, at
// least one always on. Nothing opens it yet and its series carry no points.
#include <vector>

#include "app/view_controller.h"
#include "platform/charts/combined_chart.h"

class QCheckBox;

namespace gt {

namespace charts {
class ChartCanvas;
}
class SegmentedControl;

class plangraphVC final : public ViewControllerBase {
    Q_OBJECT
    Q_PROPERTY(int selectedAthlete MEMBER selectedAthlete)
    Q_PROPERTY(int selectedYear MEMBER selectedYear)
public:
    explicit plangraphVC(QWidget* parent = nullptr);
    void viewDidLoad() override;

    void checkA(QCheckBox* sender);
    void drawHeartChart();
    // What the chart is drawn from: an empty bar set, one empty line per button on (resting red,
    // variability green, in button order), left axis 0-100, bars 0.9 wide.
    charts::CombinedChartSpec heartChartSpec() const;
    charts::ChartCanvas* canvas() const { return chartView; }

    std::vector<QCheckBox*> checkbuttons;
    int selectedAthlete = 1;
    int selectedYear = 1;

private:
    charts::ChartCanvas* chartView = nullptr;
    QCheckBox* rhrB = nullptr;
    QCheckBox* hrvB = nullptr;
    SegmentedControl* mainSC = nullptr;
};

}  // namespace gt
