// The time-loss analysis section's views; its figures come with the time-loss analysis (its own
// issue), whose updaters fill these bodies.
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "performance/performanceanalysisVC.h"
#include "platform/charts/pie_chart.h"

namespace gt {

void performanceanalysisVC::buildTimeLossSection() {
    timelossV = new QWidget(sections_);
    timelossV->setObjectName(QStringLiteral("timelossV"));
    auto* grid = new QGridLayout(timelossV);
    timelostRunL = new QLabel(QStringLiteral("Time lost per action: "), timelossV);
    timelostRunL->setObjectName(QStringLiteral("timelostRunL"));
    auto* reset = new QPushButton(QStringLiteral("Reset"), timelossV);
    reset->setObjectName(QStringLiteral("resetTimeLossB"));
    connect(reset, &QPushButton::clicked, this, [this] {
        selectedTLgatecom = selectedTLgatedet = selectedTLwater = selectedTLstyle = -1;
        updateTimeLossTotal();
        updateTimeLossGateCombinationPie();
        updateTimeLossGateDetailPie();
    });
    grid->addWidget(timelostRunL, 0, 0);
    grid->addWidget(reset, 0, 1);
    charts::PieChartView** pies[] = {&timelossGateComChartV, &timelossGateDetChartV, &timelossWaterChartV,
                                     &timelossStyleChartV};
    const char* names[] = {"timelossGateComChartV", "timelossGateDetChartV", "timelossWaterChartV", "timelossStyleChartV"};
    for (int i = 0; i < 4; ++i) {
        *pies[i] = new charts::PieChartView(timelossV);
        (*pies[i])->setObjectName(QLatin1String(names[i]));
        connectPie(*pies[i]);
        grid->addWidget(*pies[i], 1 + i / 2, i % 2);
    }
    sections_->layout()->addWidget(timelossV);
}

void performanceanalysisVC::updateTimeLossTotal() { showTimeLostPerAction(); }
void performanceanalysisVC::showTimeLostPerAction() {}
void performanceanalysisVC::updateTimeLossGateCombinationPie() {}
void performanceanalysisVC::updateTimeLossGateDetailPie() {}

}  // namespace gt
