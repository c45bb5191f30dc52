// The races section: split percentages, how far each event went, and the results table.
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/helpers/column_fit.h"
#include "app/helpers/key_event_views.h"
#include "performance/performanceanalysisVC.h"
#include "platform/charts/chart_selection.h"
#include "platform/charts/pie_chart.h"

namespace gt {
namespace {
// Race, Pos, Phase, ICF Points: the race stretches, the others widen for their texts.
constexpr int raceResultsWidths[] = {75, 40, 40, 75};
}  // namespace

// Builds the races section once and redraws its three parts from the athlete's counted races. The
// constructor calls the build after raceResultsModel, sections_ and the layout of sections_ exist,
// since all three are used here. Each update then takes countedRaces(), turns it into values,
// slices or rows, and hands the result to its view. The updates share one guard on the section,
// the athlete and the seasons, and the percentage chart is also narrowed by the phase buttons.
void performanceanalysisVC::buildRacesSection() {
    racesV = new QWidget(sections_);
    racesV->setObjectName(QStringLiteral("racesV"));
    auto* v = new QVBoxLayout(racesV);
    timeperChartView = new charts::SelectableChartView(racesV);
    timeperChartView->setObjectName(QStringLiteral("timeperChartView"));
    avePerL = new QLabel(racesV);
    avePerL->setObjectName(QStringLiteral("avePerL"));
    raceProgressionPieChartView = new charts::PieChartView(racesV);
    raceProgressionPieChartView->setObjectName(QStringLiteral("raceProgressionPieChartView"));
    raceResultsTV = new QTableView(racesV);
    raceResultsTV->setObjectName(QStringLiteral("raceResultsTV"));
    raceResultsTV->setModel(raceResultsModel);
    // setItemDelegate takes no ownership, so the table is made the delegate's parent and deletes
    // it.
    raceResultsTV->setItemDelegate(new MyRowView(raceResultsTV));
    raceResultsTV->verticalHeader()->hide();
    raceResultsTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    raceResultsTV->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Widths come after setModel: a header without sections ignores them.
    for (int c = 0; c < 4; ++c) raceResultsTV->setColumnWidth(c, raceResultsWidths[c]);
    // The race's name takes the room the numbers leave: a championship's name reads whole.
    raceResultsTV->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    v->addWidget(timeperChartView, 2);
    v->addWidget(avePerL);
    auto* row = new QHBoxLayout;
    row->addWidget(raceProgressionPieChartView, 1);
    row->addWidget(raceResultsTV, 1);
    v->addLayout(row, 2);
    sections_->layout()->addWidget(racesV);
}

namespace {
// isHidden tells whether the section was put away, not whether it is on screen, so a section in a
// window not shown yet still passes. The null test must stand before the years are read.
bool guardPasses(const QWidget* view, const performanceStruct* a) {
    return !view->isHidden() && a && !a->years.empty();
}
}  // namespace

// One list of values feeds both the line and the average under it, so the two agree. Without an
// athlete this returns early, and clearSections is what blanks the chart.
void performanceanalysisVC::updateTimePercentageChart() {
    if (!guardPasses(racesV, currentAthlete())) return;
    const auto values = timePercentages(countedRaces(), data.totalsplits, phaseFilter());
    charts::LineChartSpec spec;
    charts::LineDataSet set;
    set.label = QStringLiteral("Percentage");
    set.color = Qt::black;
    set.width = 2.5;
    set.horizontalBezier = true;
    set.rightAxis = true;
    // Places on the axis count from 1: values {20, 35} become the points (1, 20) and (2, 35).
    for (std::size_t i = 0; i < values.size(); ++i)
        set.points.append({static_cast<double>(i + 1), values[i]});
    spec.dataSets.push_back(set);
    spec.xAxis.formatter = std::make_shared<stringToAxis>();
    spec.leftAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    spec.rightAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    timeperChartView->setSpec(spec);
    avePerL->setText(QString::fromStdString(averagePercentageText(values)));
}

void performanceanalysisVC::updateRaceProgressionPie() {
    if (!guardPasses(racesV, currentAthlete())) return;
    charts::PieChartSpec spec;
    for (const ProgressionSlice& s : raceProgressionSlices(eventGroups(countedRaces())))
        spec.slices.push_back(
            {s.value, QString::fromStdString(s.label), QColor(s.rgb[0], s.rgb[1], s.rgb[2])});
    spec.centreText = charts::analysisCentreText(QString::fromLatin1(raceProgressionCentreText), 11, 10);
    spec.holeColor = Qt::transparent;
    raceProgressionPieChartView->setSpec(spec);
}

// The rows are emptied before the guard, so a failed guard leaves an empty table instead of the
// previous athlete's races. The model is reloaded on both paths, and only then are the columns
// fitted to the new texts.
void performanceanalysisVC::updateRaceResults() {
    raceResults.clear();
    if (guardPasses(racesV, currentAthlete())) raceResults = raceResultRows(eventGroups(countedRaces()));
    raceResultsModel->reload();
    // A phase typed in full ("Semifinal", "Heats 2") reads whole; the race takes what is left.
    for (int c = 1; c < 4; ++c) widenColumnToItsTexts(raceResultsTV, c, raceResultsWidths[c]);
}

// The buttons are read anew at each call, and their order here decides which phase each flag
// stands for.
PhaseFilter performanceanalysisVC::phaseFilter() const {
    return {roH1B->isChecked(), roH2B->isChecked(), roSFB->isChecked(), roFLB->isChecked()};
}

}  // namespace gt
