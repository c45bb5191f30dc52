// The time-loss analysis section: the time lost per marked action and how the marks divide
// among gate combinations and gate details (time_loss_analysis). The water-feature and style
// pies stay empty: no mark carries words for them yet.
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "performance/performanceanalysisVC.h"
#include "performance/time_loss_analysis.h"
#include "platform/charts/pie_chart.h"

namespace gt {

// Has to run before the methods below, which use timelossV and its children without a null check.
// Parent links own the widgets: the label, button and pies belong to timelossV, and timelossV to
// sections_, whose layout must already exist.
void performanceanalysisVC::buildTimeLossSection() {
    timelossV = new QWidget(sections_);
    timelossV->setObjectName(QStringLiteral("timelossV"));
    auto* grid = new QGridLayout(timelossV);
    timelostRunL = new QLabel(QStringLiteral("Time lost per action: -"), timelossV);
    timelostRunL->setObjectName(QStringLiteral("timelostRunL"));
    resetTimeLossB = new QPushButton(QStringLiteral("Reset"), timelossV);
    resetTimeLossB->setObjectName(QStringLiteral("resetTimeLossB"));
    resetTimeLossB->setFocusPolicy(Qt::NoFocus);
    connect(resetTimeLossB, &QPushButton::clicked, this, [this] { resetTimeLossBA(); });
    grid->addWidget(timelostRunL, 0, 0);
    grid->addWidget(resetTimeLossB, 0, 1, Qt::AlignRight);
    // These are the addresses of the member pointers, so the loop can create a view and store it
    // in its member in one go. names runs in the same order, and the two lists have to change
    // together.
    charts::PieChartView** pies[] = {&timelossGateComChartV, &timelossGateDetChartV, &timelossWaterChartV,
                                     &timelossStyleChartV};
    const char* names[] = {"timelossGateComChartV", "timelossGateDetChartV", "timelossWaterChartV",
                           "timelossStyleChartV"};
    for (int i = 0; i < 4; ++i) {
        *pies[i] = new charts::PieChartView(timelossV);
        (*pies[i])->setObjectName(QLatin1String(names[i]));
        connectPie(*pies[i]);
        // Row 0 holds the label and the button, so the pies start at row 1: i = 0 to 3 land at
        // (1,0), (1,1), (2,0) and (2,1).
        grid->addWidget(*pies[i], 1 + i / 2, i % 2);
    }
    // Nothing fills these two: drawn empty on the section's own background.
    timelossWaterChartV->setSpec({});
    timelossStyleChartV->setSpec({});
    grid->setRowStretch(1, 1);
    grid->setRowStretch(2, 1);
    sections_->layout()->addWidget(timelossV);
}

// isHidden reports the widget's own state, not that of its parents, so a section inside a page
// that is not on screen still counts as shown and is kept up to date.
bool performanceanalysisVC::timeLossShown() const {
    const performanceStruct* a = currentAthlete();
    return !timelossV->isHidden() && a && !a->years.empty();
}

void performanceanalysisVC::resetTimeLossBA() {
    // -1 stands for no choice. The choices are cleared first because the three calls below read
    // them.
    selectedTLgatecom = selectedTLgatedet = selectedTLwater = selectedTLstyle = -1;
    // The scope needs a name: an unnamed object would end on this line instead of after the last
    // draw.
    const RedrawScope counted(*this);
    showTimeLostPerAction();
    drawTimeLossGateCombinationChart();
    drawTimeLossGateDetailChart();
}

namespace {

// The values are filled in by position, so their order has to follow the fields of
// TimeLossFilters.
TimeLossFilters filtersOf(const performanceanalysisVC& vc) {
    return {vc.selectedTLgatecom, vc.selectedTLgatedet, vc.selectedTLwater, vc.selectedTLstyle};
}

charts::PieChartSpec timeLossPieSpec(const std::vector<PieEntry>& entries) {
    charts::PieChartSpec spec;
    for (const PieEntry& e : entries)
        spec.slices.push_back(
            {e.value, QString::fromStdString(e.label), QColor(e.rgb[0], e.rgb[1], e.rgb[2])});
    spec.centreText =
        charts::analysisCentreText(QStringLiteral("Performance analysis\nby Gate Tracer"), 11, 10);
    spec.holeColor = Qt::transparent;
    return spec;
}

}  // namespace

void performanceanalysisVC::showTimeLostPerAction() {
    if (!timeLossShown()) return;
    // The marks are selected afresh in each of these methods, so none depends on another having
    // run before it.
    const auto marks = timeLossSelection(countedRaces(), phaseFilter());
    timelostRunL->setText(QString::fromStdString(timeLostPerActionText(marks, filtersOf(*this))));
}

void performanceanalysisVC::drawTimeLossGateCombinationChart() {
    if (!timeLossShown()) return;
    const auto marks = timeLossSelection(countedRaces(), phaseFilter());
    const charts::PieChartSpec spec = timeLossPieSpec(timeLossGateCombinationPie(marks, filtersOf(*this)));
    timelossGateComChartV->setSpec(spec);
    // The choice is an index into timeLossGateCombinations, not into the slices, so the slice is
    // found by its label. If choice 3 is the second slice, slice 1 is highlighted; if it has no
    // slice, none is. The range check also keeps -1 out.
    if (selectedTLgatecom >= 0 && selectedTLgatecom < static_cast<int>(timeLossGateCombinations.size()))
        for (std::size_t i = 0; i < spec.slices.size(); ++i)
            if (spec.slices[i].label ==
                QString::fromStdString(timeLossGateCombinations[static_cast<std::size_t>(selectedTLgatecom)]))
                timelossGateComChartV->setHighlighted(static_cast<int>(i));
}

void performanceanalysisVC::drawTimeLossGateDetailChart() {
    if (!timeLossShown()) return;
    const auto marks = timeLossSelection(countedRaces(), phaseFilter());
    timelossGateDetChartV->setSpec(timeLossPieSpec(timeLossGateDetailPie(marks, filtersOf(*this))));
}

}  // namespace gt
