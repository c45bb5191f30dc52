// The upstream analysis section's views and controls; its figures come with the upstream
// analysis (its own issue), whose updaters fill these bodies.
#include <QGridLayout>
#include <QLabel>

#include "app/helpers/segmented_control.h"
#include "performance/performanceanalysisVC.h"
#include "platform/charts/chart_selection.h"
#include "platform/charts/pie_chart.h"

namespace gt {

void performanceanalysisVC::buildUpstreamSection() {
    upAnalysisV = new QWidget(sections_);
    upAnalysisV->setObjectName(QStringLiteral("upAnalysisV"));
    auto* grid = new QGridLayout(upAnalysisV);
    upDataModeSC = new SegmentedControl({QStringLiteral("Time"), QStringLiteral("Loss")}, upAnalysisV);
    upDataModeSC->setObjectName(QStringLiteral("upDataModeSC"));
    upDataModeSC->setSelectedSegment(0);
    connect(upDataModeSC, &SegmentedControl::activated, this, [this] { refreshSections(); });
    grid->addWidget(upDataModeSC, 0, 0);
    QLabel** labels[] = {&upTotalL, &upRightL, &upLeftL};
    const char* names[] = {"upTotalL", "upRightL", "upLeftL"};
    for (int i = 0; i < 3; ++i) {
        *labels[i] = new QLabel(QStringLiteral("-"), upAnalysisV);
        (*labels[i])->setObjectName(QLatin1String(names[i]));
        grid->addWidget(*labels[i], 0, 1 + i);
    }
    charts::SelectableChartView** bars[] = {&upOverallLossBarCV, &uptimeLossStylesBarCV, &upDirectionBarCV};
    const char* barNames[] = {"upOverallLossBarCV", "uptimeLossStylesBarCV", "upDirectionBarCV"};
    for (int i = 0; i < 3; ++i) {
        *bars[i] = new charts::SelectableChartView(upAnalysisV);
        (*bars[i])->setObjectName(QLatin1String(barNames[i]));
        grid->addWidget(*bars[i], 1 + i / 2, (i % 2) * 2, 1, 2);
    }
    connectChart(upOverallLossBarCV);
    connectChart(uptimeLossStylesBarCV);
    upStylesPieCV = new charts::PieChartView(upAnalysisV);
    upStylesPieCV->setObjectName(QStringLiteral("upStylesPieCV"));
    connectPie(upStylesPieCV);
    grid->addWidget(upStylesPieCV, 2, 2, 1, 2);
    sections_->layout()->addWidget(upAnalysisV);
}

void performanceanalysisVC::updateUpstreamSection() { refreshUpstreamAnalysis(); }
void performanceanalysisVC::refreshUpstreamAnalysis() {}

}  // namespace gt
