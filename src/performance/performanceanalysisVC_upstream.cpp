// The upstream analysis section: how many upstreams went which way, the stroke styles, and the
// time lost against the podium runs, overall, per style and per direction (upstream_analysis).
#include <QGridLayout>
#include <QLabel>

#include "app/helpers/segmented_control.h"
#include "performance/performanceanalysisVC.h"
#include "platform/charts/chart_selection.h"
#include "platform/charts/pie_chart.h"

namespace gt {

namespace {
QColor colourOf(const Rgb& rgb) { return QColor(rgb[0], rgb[1], rgb[2]); }
QFont systemFont(double size) {
    QFont f;
    f.setPointSizeF(size);
    return f;
}
enum BarChart { overallLoss, styleLoss, directionLoss };
}  // namespace

void performanceanalysisVC::buildUpstreamSection() {
    upAnalysisV = new QWidget(sections_);
    upAnalysisV->setObjectName(QStringLiteral("upAnalysisV"));
    auto* grid = new QGridLayout(upAnalysisV);
    upDataModeSC = new SegmentedControl({QStringLiteral("Seconds"), QStringLiteral("Percent")}, upAnalysisV);
    upDataModeSC->setObjectName(QStringLiteral("upDataModeSC"));
    upDataModeSC->setSelectedSegment(0);
    connect(upDataModeSC, &SegmentedControl::activated, this, [this] { upDataModeSCA(); });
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
        connectChart(*bars[i]);
    }
    upStylesPieCV = new charts::PieChartView(upAnalysisV);
    upStylesPieCV->setObjectName(QStringLiteral("upStylesPieCV"));
    connectPie(upStylesPieCV);
    grid->addWidget(upStylesPieCV, 2, 2, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(2, 1);
    sections_->layout()->addWidget(upAnalysisV);
}

void performanceanalysisVC::upDataModeSCA() { refreshSections(); }

bool performanceanalysisVC::upstreamShown() const {
    const performanceStruct* a = currentAthlete();
    return !upAnalysisV->isHidden() && a && !a->years.empty();
}

std::vector<UpstreamPassage> performanceanalysisVC::upstreamPassages() const {
    return countedPassages(countedRaces(), phaseFilter());
}

void performanceanalysisVC::refreshUpstreamAnalysis() {
    if (!upstreamShown()) return;
    updateUpstreamTotals();
    updateUpstreamStylesChart();
    updateUpstreamOverallLossChart();
    updateUpstreamStyleLossChart();
    updateUpstreamDirectionChart();
}

void performanceanalysisVC::updateUpstreamTotals() {
    const UpstreamTotals t = upstreamTotals(upstreamPassages());
    upTotalL->setText(QString::fromStdString(t.total));
    upRightL->setText(QString::fromStdString(t.right));
    upLeftL->setText(QString::fromStdString(t.left));
}

void performanceanalysisVC::updateUpstreamStylesChart() {
    charts::PieChartSpec spec;
    for (const PieEntry& e : upstreamStylesPie(upstreamPassages()))
        spec.slices.push_back({e.value, QString::fromStdString(e.label), colourOf(e.rgb)});
    spec.centreText = charts::analysisCentreText(QStringLiteral("Performance analysis\nby Gate Tracer"), 11, 10);
    spec.holeColor = Qt::transparent;
    upStylesPieCV->setSpec(spec);
    if (selectedUpStyle >= 0 && selectedUpStyle < static_cast<int>(upstreamStyleLabels.size())) {
        const QString chosen = QString::fromUtf8(upstreamStyleLabels[static_cast<std::size_t>(selectedUpStyle)]);
        for (std::size_t i = 0; i < spec.slices.size(); ++i)
            if (spec.slices[i].label == chosen) upStylesPieCV->setHighlighted(static_cast<int>(i));
    }
}

void performanceanalysisVC::setUpstreamBars(charts::SelectableChartView* chart, const UpstreamBars& bars, int which) {
    const bool seconds = upstreamUnitOfSegment(upDataModeSC->selectedSegment()) == UpstreamUnit::seconds;
    charts::BarChartSpec spec;
    charts::BarDataSet set;
    for (const UpstreamBar& b : bars.bars) {
        set.bars.append({b.x, b.value});
        set.colors.append(colourOf(b.rgb));
    }
    auto formatter = std::make_shared<barValueFormatter>();
    formatter->wantsSeconds = seconds;
    formatter->wantsPercentage = !seconds;
    set.valueFormatter = formatter;
    set.valueFont = systemFont(14);
    spec.dataSets.push_back(set);
    auto axis = std::make_shared<stringToAxis>();
    QStringList labels;
    for (const std::string& l : bars.labels) labels << QString::fromStdString(l);
    axis->xString = labels;
    spec.xAxis.formatter = axis;
    spec.xAxis.granularity = 1;
    // Every label keeps its place, also above a part, style or direction without a bar.
    spec.xAxis.minimum = -0.5;
    spec.xAxis.maximum = std::max<double>(static_cast<double>(labels.size()), 1) - 0.5;
    spec.legend = false;
    switch (which) {
    case overallLoss:
        spec.xAxis.font = systemFont(14);
        spec.xAxis.rotatedLabelHeight = 20;
        break;
    case styleLoss:
        spec.xAxis.font = systemFont(14);
        spec.xAxis.rotatedLabelHeight = 15;
        spec.leftAxis.font = systemFont(14);
        spec.rightAxis.enabled = false;
        break;
    default:
        spec.rightAxis.font = systemFont(14);
        spec.leftAxis.enabled = false;
        break;
    }
    chart->setSpec(spec);
}

void performanceanalysisVC::updateUpstreamOverallLossChart() {
    const UpstreamUnit unit = upstreamUnitOfSegment(upDataModeSC->selectedSegment());
    setUpstreamBars(upOverallLossBarCV, upstreamOverallLoss(upstreamPassages(), unit, selectedUpStyle), overallLoss);
}

void performanceanalysisVC::updateUpstreamStyleLossChart() {
    const UpstreamUnit unit = upstreamUnitOfSegment(upDataModeSC->selectedSegment());
    setUpstreamBars(uptimeLossStylesBarCV, upstreamStyleLoss(upstreamPassages(), unit), styleLoss);
}

void performanceanalysisVC::updateUpstreamDirectionChart() {
    const UpstreamUnit unit = upstreamUnitOfSegment(upDataModeSC->selectedSegment());
    setUpstreamBars(upDirectionBarCV, upstreamDirectionLoss(upstreamPassages(), unit, selectedUpStyle), directionLoss);
}

}  // namespace gt
