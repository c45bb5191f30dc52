// The penalty statistics section's views and controls. Its figures are drawn by the penalty
// statistics (their own issue); until then the updaters leave the views as they are.
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/helpers/segmented_control.h"
#include "performance/performanceanalysisVC.h"
#include "platform/charts/chart_selection.h"
#include "platform/charts/pie_chart.h"

namespace gt {

void performanceanalysisVC::buildPenaltiesSection() {
    penaltiesV = new QWidget(sections_);
    penaltiesV->setObjectName(QStringLiteral("penaltiesV"));
    auto* grid = new QGridLayout(penaltiesV);
    auto* phases = new QHBoxLayout;
    QPushButton** buttons[] = {&roH1B, &roH2B, &roSFB, &roFLB};
    const char* names[] = {"roH1B", "roH2B", "roSFB", "roFLB"};
    const char* titles[] = {"H1", "H2", "SF", "FL"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QLatin1String(titles[i]), penaltiesV);
        b->setObjectName(QLatin1String(names[i]));
        b->setCheckable(true);
        b->setChecked(true);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::toggled, this, [this] { refreshSections(); });
        phases->addWidget(b);
        *buttons[i] = b;
    }
    selectectedPenModeSC = new SegmentedControl({QStringLiteral("All"), QStringLiteral("Touches"), QStringLiteral("Fifties")}, penaltiesV);
    selectectedPenModeSC->setObjectName(QStringLiteral("selectectedPenModeSC"));
    selectectedPenModeSC->setSelectedSegment(0);
    connect(selectectedPenModeSC, &SegmentedControl::activated, this, [this](int i) {
        selectedPenMode = i;
        refreshSections();
    });
    phases->addWidget(selectectedPenModeSC);
    grid->addLayout(phases, 0, 0, 1, 3);

    gateLabelMarkerV = new QWidget(penaltiesV);
    gateLabelMarkerV->setObjectName(QStringLiteral("gateLabelMarkerV"));
    gateLabelMarkerV->setStyleSheet(QStringLiteral("border-radius: 5px;"));
    auto* totals = new QGridLayout;
    QLabel** labels[] = {&totalGatesL,    &totalUpGatesL,    &totalDownGatesL,    &totalPenL,       &totalPenaltiesL,
                         &totalPenaltiesUpL, &totalPenaltiesDownL, &totalTouchesL, &totalTouchesUpL, &totalTouchesDownL,
                         &totalFiftiesL,  &totalFiftiesUpL,  &totalFiftiesDownL,  &penaltyKindL,    &poleKindL};
    const char* labelNames[] = {"totalGatesL",       "totalUpGatesL",       "totalDownGatesL", "totalPenL",
                                "totalPenaltiesL",   "totalPenaltiesUpL",   "totalPenaltiesDownL", "totalTouchesL",
                                "totalTouchesUpL",   "totalTouchesDownL",   "totalFiftiesL",   "totalFiftiesUpL",
                                "totalFiftiesDownL", "penaltyKindL",        "poleKindL"};
    for (int i = 0; i < 15; ++i) {
        *labels[i] = new QLabel(QStringLiteral("-"), penaltiesV);
        (*labels[i])->setObjectName(QLatin1String(labelNames[i]));
        totals->addWidget(*labels[i], i / 3, i % 3);
    }
    totals->addWidget(gateLabelMarkerV, 5, 0);
    grid->addLayout(totals, 1, 0);
    penaltyDistributionChartView = new charts::SelectableChartView(penaltiesV);
    penaltyDistributionChartView->setObjectName(QStringLiteral("penaltyDistributionChartView"));
    grid->addWidget(penaltyDistributionChartView, 1, 1, 1, 2);
    charts::PieChartView** pies[] = {&gateKindPieChartView, &penaltyKindPieChartView, &poleKindPieChartView,
                                     &directionPieChartView, &movementPieChartView,   &stylePieChartView};
    const char* pieNames[] = {"gateKindPieChartView", "penaltyKindPieChartView", "poleKindPieChartView",
                              "directionPieChartView", "movementPieChartView",  "stylePieChartView"};
    for (int i = 0; i < 6; ++i) {
        *pies[i] = new charts::PieChartView(penaltiesV);
        (*pies[i])->setObjectName(QLatin1String(pieNames[i]));
        connectPie(*pies[i]);
        grid->addWidget(*pies[i], 2 + i / 3, i % 3);
    }
    sections_->layout()->addWidget(penaltiesV);
}

void performanceanalysisVC::updatePenaltyProbability() {}
void performanceanalysisVC::updatePenaltyTotals() {}
void performanceanalysisVC::updateGateKindPie() {}
void performanceanalysisVC::updatePenaltyKindPie() {}
void performanceanalysisVC::updatePoleKindPie() {}
void performanceanalysisVC::updateMovementPie() {}
void performanceanalysisVC::updateDirectionPie() {}
void performanceanalysisVC::updateStylePie() {}
void performanceanalysisVC::moveGateMarker() {}

}  // namespace gt
