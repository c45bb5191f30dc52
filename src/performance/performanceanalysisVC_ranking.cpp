// The ICF ranking section: points and positions over the releases that list the athlete.
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "performance/performanceanalysisVC.h"
#include "platform/charts/chart_selection.h"

namespace gt {

namespace {
// Draws the athlete's ranking history as two line charts, one of points and one of positions, with
// text labels beside them. The build step creates the widgets and connects both charts to the
// shared selection handlers. Each update picks the athlete and the kind, stores the history in
// rankingShown, and turns its two series into specs through one helper. The selection handler
// later looks entries up in rankingShown, so it must stay the history that is drawn.
QLabel* label(const QString& name, QWidget* parent, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// Both charts go through here with the same xMaximum, so their places line up. A label is added
// for each point in the order of the entries, after one blank label for place 0.
charts::LineChartSpec rankingSpec(const std::vector<RankingPoint>& entries, const QString& title,
                                  double xMaximum) {
    charts::LineChartSpec spec;
    charts::LineDataSet set;
    set.label = title;
    set.color = Qt::red;
    set.width = 2.5;
    set.horizontalBezier = true;
    auto formatter = std::make_shared<stringToAxis>();
    QStringList labels{QString()};
    for (const RankingPoint& p : entries) {
        set.points.append({p.x, p.y});
        labels << QString::fromStdString(p.release);
    }
    // Every place of the axis is named, an empty history's one place too ("?" names no release).
    while (double(labels.size()) <= std::floor(std::max(xMaximum, 1.5))) labels << QString();
    // With no entries and an xMaximum of 1.5 the list starts at size 1, floor gives 1, and one
    // blank is added, which names places 0 and 1. With three entries and 3.5 the size is already
    // 4, so nothing is added.
    formatter->xString = labels;
    spec.dataSets.push_back(set);
    spec.xAxis.formatter = formatter;
    spec.xAxis.labelRotation = -90;
    // A step of 1 keeps the axis on whole places, which is where the release names are; the
    // minimum of 0.5 leaves half a place before the first.
    spec.xAxis.granularity = 1;
    spec.xAxis.minimum = 0.5;
    spec.xAxis.maximum = xMaximum;
    spec.xAxis.gridLines = false;
    spec.leftAxis.gridLines = false;
    spec.rightAxis.gridLines = false;
    spec.rightAxis.formatter = std::make_shared<YAxisIntValueFormatter>();
    return spec;
}
}  // namespace

// The "-" texts given here are also what clearSections puts back, because the constructor records
// each label's starting text. The release label starts blank and is filled in
// setUpPerformanceScreen.
void performanceanalysisVC::buildRankingSection() {
    icfRankingV = new QWidget(sections_);
    icfRankingV->setObjectName(QStringLiteral("icfRankingV"));
    auto* v = new QVBoxLayout(icfRankingV);
    latestReleaseL = label(QStringLiteral("latestReleaseL"), icfRankingV);
    currentRankingL =
        label(QStringLiteral("currentRankingL"), icfRankingV, QStringLiteral("Current ranking: -"));
    currentPointsL =
        label(QStringLiteral("currentPointsL"), icfRankingV, QStringLiteral("Current points: -"));
    auto* head = new QHBoxLayout;
    head->addWidget(latestReleaseL);
    head->addWidget(currentRankingL);
    head->addWidget(currentPointsL);
    v->addLayout(head);
    icfrankingPointsChartView = new charts::SelectableChartView(icfRankingV);
    icfrankingPointsChartView->setObjectName(QStringLiteral("icfrankingPointsChartView"));
    icfrankingPointsReleaseL = label(QStringLiteral("icfrankingPointsReleaseL"), icfRankingV);
    icfrankingPointsL = label(QStringLiteral("icfrankingPointsL"), icfRankingV);
    icfrankingChartView = new charts::SelectableChartView(icfRankingV);
    icfrankingChartView->setObjectName(QStringLiteral("icfrankingChartView"));
    icfrankingReleaseL = label(QStringLiteral("icfrankingReleaseL"), icfRankingV);
    icfrankingPositionL = label(QStringLiteral("icfrankingPositionL"), icfRankingV);
    v->addWidget(icfrankingPointsChartView, 1);
    auto* pointsRow = new QHBoxLayout;
    pointsRow->addWidget(icfrankingPointsReleaseL);
    pointsRow->addWidget(icfrankingPointsL);
    v->addLayout(pointsRow);
    v->addWidget(icfrankingChartView, 1);
    auto* positionRow = new QHBoxLayout;
    positionRow->addWidget(icfrankingReleaseL);
    positionRow->addWidget(icfrankingPositionL);
    v->addLayout(positionRow);
    sections_->layout()->addWidget(icfRankingV);
    connectChart(icfrankingChartView);
    connectChart(icfrankingPointsChartView);
}

void performanceanalysisVC::updateICFRankingCharts() {
    // Leaving first also keeps the third segment selected while another section is showing.
    if (icfRankingV->isHidden()) return;
    // This changes the category that selectedCategory reads, so it has to happen before a redraw
    // counts its races.
    if (athleteCategorySC->selectedSegment() == 2) athleteCategorySC->setSelectedSegment(0);
    const bool hasRow = athletesTV->selectionModel()->hasSelection();
    const performanceStruct* a = hasRow ? currentAthlete() : nullptr;
    // A hidden control means there is no choice to make, and the kind stays empty. The max turns
    // "no segment" (-1) into 0, which would otherwise become a huge index in the cast.
    const std::string kind =
        athleteCategorySC->isHidden()
            ? std::string()
            : cati[static_cast<std::size_t>(std::max(0, athleteCategorySC->selectedSegment()))];
    rankingShown = rankingHistory(a ? &a->athlete : nullptr, appState().icfRankingHistory, kind);
    const RankingHistory& h = rankingShown;
    // Without an athlete the two labels are left alone; clearSections has the job of resetting
    // them.
    if (a) {
        currentRankingL->setText(QString::fromStdString(currentRankingText(h.latestPosition)));
        currentPointsL->setText(QString::fromStdString(currentPointsText(h.latestPoints)));
    }
    icfrankingPointsChartView->setSpec(rankingSpec(h.points, QStringLiteral("Points"), h.xMaximum));
    auto positions = rankingSpec(h.positions, QStringLiteral("Position"), h.xMaximum);
    // Positions are whole numbers, so the axis must not step by fractions.
    positions.leftAxis.granularity = 1;
    positions.rightAxis.granularity = 1;
    icfrankingChartView->setSpec(positions);
}

}  // namespace gt
