// The xTimes section: each counted run's xTime against its time, and the phase averages.
#include <QGridLayout>
#include <QLabel>

#include "performance/performanceanalysisVC.h"
#include "performance/xtimes_section.h"
#include "platform/charts/chart_selection.h"

namespace gt {

// The order of names and labels has to follow xTimePhases, since the loop pairs them by index.
// updateXTimesOverview relies on the same order when it fills in the averages.
void performanceanalysisVC::buildXTimesSection() {
    xTimesV = new QWidget(sections_);
    xTimesV->setObjectName(QStringLiteral("xTimesV"));
    auto* grid = new QGridLayout(xTimesV);
    xTimesOverviewLineChartView = new charts::SelectableChartView(xTimesV);
    xTimesOverviewLineChartView->setObjectName(QStringLiteral("xTimesOverviewLineChartView"));
    // Spans eight columns: four phases with two columns each, a marker and its texts.
    grid->addWidget(xTimesOverviewLineChartView, 0, 0, 1, 8);
    const char* names[] = {"h1AvexTsL", "h2AvexTsL", "sfAvexTsL", "flAvexTsL"};
    QLabel** labels[] = {&h1AvexTsL, &h2AvexTsL, &sfAvexTsL, &flAvexTsL};
    for (int i = 0; i < 4; ++i) {
        auto* marker = new QWidget(xTimesV);
        marker->setFixedWidth(4);
        // The marker takes its colour from the function that also colours the bars, so the row of
        // phases serves as the key to the chart, whose own legend is off.
        const auto rgb = xTimePhaseRgb(xTimePhases[static_cast<std::size_t>(i)]);
        marker->setStyleSheet(QStringLiteral("background: rgb(%1,%2,%3); border-radius: 1px;")
                                  .arg(rgb[0])
                                  .arg(rgb[1])
                                  .arg(rgb[2]));
        xTcolorVs.emplace_back(marker);
        *labels[i] = new QLabel(QStringLiteral(" - "), xTimesV);
        (*labels[i])->setObjectName(QLatin1String(names[i]));
        auto* phase = new QLabel(QString::fromStdString(xTimePhases[static_cast<std::size_t>(i)]), xTimesV);
        // Phase i uses columns 2i and 2i + 1: the third phase, i = 2, has its marker in column 4
        // and its name and average in column 5.
        grid->addWidget(marker, 1, i * 2);
        auto* box = new QVBoxLayout;
        box->addWidget(phase);
        box->addWidget(*labels[i]);
        grid->addLayout(box, 1, i * 2 + 1);
    }
    // The chart's row takes all spare height, so the row of averages keeps its own.
    grid->setRowStretch(0, 1);
    sections_->layout()->addWidget(xTimesV);
}

void performanceanalysisVC::updateXTimesOverview() {
    // Unlike the two sections with pies, this one does not ask for seasons: an athlete without any
    // is still handed to xTimesOverview.
    if (xTimesV->isHidden()) return;
    const performanceStruct* a = currentAthlete();
    if (!a) return;
    const XTimesOverview o =
        xTimesOverview(*a, data.races, selectedYearTitle().toStdString(), selectedCategory(), phaseFilter());
    charts::BarChartSpec spec;
    for (const XTimeDataSet& s : o.sets) {
        charts::BarDataSet set;
        set.label = QString::fromStdString(s.label);
        for (const auto& [x, y] : s.bars) set.bars.append({x, y});
        // One colour per phase entry, in the order of the entries, so colourPhases has to run
        // parallel to bars.
        for (const std::string& p : s.colourPhases) {
            const auto rgb = xTimePhaseRgb(p);
            set.colors.append(QColor(rgb[0], rgb[1], rgb[2]));
        }
        set.drawValues = false;
        spec.dataSets.push_back(set);
    }
    spec.xAxis.enabled = false;
    // The limits still set the visible range although the axis itself is not drawn.
    spec.xAxis.minimum = o.xMinimum;
    spec.xAxis.maximum = o.xMaximum;
    spec.leftAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    spec.rightAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    spec.legend = false;
    xTimesOverviewLineChartView->setSpec(spec);
    QLabel* labels[] = {h1AvexTsL, h2AvexTsL, sfAvexTsL, flAvexTsL};
    // Reads the first four averages by index, in the order of the labels above.
    for (std::size_t i = 0; i < 4; ++i) labels[i]->setText(QString::fromStdString(o.averages[i]));
}

}  // namespace gt
