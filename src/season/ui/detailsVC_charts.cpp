// The chart builders of the athlete season summary: each reads the season in view, turns it
// into a chart model of gt_season and shows it, or leaves its chart as it is when there is no
// such season.
#include <QChart>
#include <QComboBox>
#include <QTableWidget>

#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "platform/charts/combined_chart.h"
#include "platform/charts/pie_chart.h"
#include "season/heart_chart.h"
#include "season/overview_charts.h"
#include "season/season_in_view.h"
#include "season/ui/detailsVC.h"
#include "season/ui/season_ui_kit.h"

namespace gt::season {

void detailsVC::drawTrainingSharePie() {
    if (const yearsplannings_v6* s = season()) trainingOverview1V->setSpec(trainingSharePie(*s));
}

// kind is 0 when the page is opened or refreshed; other values can come through run after a click
// in the training share pie.
void detailsVC::drawKindBreakdownBars(int kind) {
    const yearsplannings_v6* s = season();
    if (!s) return;
    const KindBreakdown b = kindBreakdownBars(*s, kind);
    trainingOverview2V->setBorder(b.border);
    trainingOverview2V->showChart(charts::makeChart(b.spec), 0.5);
}

void detailsVC::drawMonthlyLoadBars(int kind) {
    const yearsplannings_v6* s = season();
    if (!s) return;
    // One call yields both the bars and the lines for this kind. This method shows the bars and
    // drawMonthlyLoadLines the lines, so both must be given the same kind to agree when the T key
    // swaps them.
    const MonthlyChart m = monthlyLoadCharts(*s, kind);
    trainingOverview3V->setBorder(m.border);
    QChart* chart = charts::makeChart(m.bars);
    chart->setBackgroundVisible(true);
    chart->setBackgroundBrush(QColor::fromRgbF(0.9f, 0.9f, 0.9f, 0.6f));
    trainingOverview3V->showChart(chart, 0.5);
}

void detailsVC::drawMonthlyLoadLines(int kind) {
    const yearsplannings_v6* s = season();
    if (!s) return;
    const MonthlyChart m = monthlyLoadCharts(*s, kind);
    trainingOverview4V->setBorder(m.border);
    trainingOverview4V->showChart(charts::makeChart(m.lines), 0.75);
}

// Works on the athlete as a whole, so selectedYear plays no part. An athlete without seasons
// leaves the chart as it was.
void detailsVC::drawRankingHistoryChart() {
    const athletesplanning_v6* a = athlete_in_view(appState().curPlanning, selectedAthlete);
    if (!a || a->year.empty()) return;
    mainRacesOverview2V->showChart(onWhite(charts::makeChart(rankingHistoryChart(*a).spec)));
}

void detailsVC::buildRaceResults() {
    const yearsplannings_v6* s = season();
    if (!s) return;
    // The season:: prefix is needed: inside the class the plain name finds this member, which
    // takes no argument, and hides the free function.
    raceResults = season::buildRaceResults(s->statisticsdata.racedata);
    fillRaceTable();
}

void detailsVC::fillRaceTable() {
    // If a row was selected, this runs drawSectionPercentageChart at once. raceResults already
    // holds the new rows by then, and with no row selected the chart is drawn without an event.
    mainRacesOverviewTV->clearSelection();
    mainRacesOverviewTV->setRowCount(int(raceResults.size()));
    for (std::size_t r = 0; r < raceResults.size(); ++r)
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(raceResults[r][std::size_t(c)]);
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The table takes ownership of the item and deletes the one that was in the cell.
            mainRacesOverviewTV->setItem(int(r), c, item);
        }
}

void detailsVC::drawRaceProgressionPie() {
    // raceResults stays filled from an earlier season when none is in view, so this test keeps old
    // rows from being drawn as new.
    if (!season()) return;
    mainRacesOverview1V->setSpec(raceProgressionPie(raceResults));
}

// Uses the tick boxes of the penalty page as well, although they are hidden while the race page is
// open. A selected table row narrows the request to its event; without one, event stays empty.
void detailsVC::drawSectionPercentageChart() {
    const yearsplannings_v6* s = season();
    if (!s) return;
    std::optional<QString> event;
    const auto rows = mainRacesOverviewTV->selectionModel()->selectedRows();
    // The row is checked against raceResults because the table and the list are separate. Column 0
    // holds the event's name.
    if (!rows.isEmpty() && std::size_t(rows.front().row()) < raceResults.size())
        event = raceResults[std::size_t(rows.front().row())][0];
    if (const auto spec = sectionPercentageChart(s->statisticsdata.racedata, boxes(), event))
        mainRacesOverview3V->showChart(onWhite(charts::makeChart(*spec)));
}

void detailsVC::drawPenaltyRatesPie() {
    if (const yearsplannings_v6* s = season()) racesOverview1V->setSpec(penaltyRatesPie(*s, sessionFilter()));
}

void detailsVC::drawPenaltyProbabilityChart(int penMode) {
    const yearsplannings_v6* s = season();
    if (!s) return;
    // Gets the four ticks without the Races or Trainings text, unlike the pies. Segment 1, "With
    // time", passes true, and an empty result leaves the old chart in place.
    if (const auto spec = penaltyProbabilityChart(*s, boxes(), penMode, drill.modes,
                                                  racesOverview2SC->selectedSegment() == 1))
        racesOverview2V->showChart(onWhite(charts::makeChart(*spec)));
}

void detailsVC::drawGateKindPie(int penMode) {
    if (const yearsplannings_v6* s = season())
        racesOverview3V->setSpec(gateKindPie(*s, sessionFilter(), penMode));
}

void detailsVC::drawPoleKindPie(int gateMode) {
    if (const yearsplannings_v6* s = season())
        racesOverview4V->setSpec(poleKindPie(*s, sessionFilter(), gateMode));
}

void detailsVC::drawPenaltyKindPie(int penMode, int gateMode, int poleMode) {
    if (const yearsplannings_v6* s = season())
        racesOverview5V->setSpec(penaltyKindPie(*s, sessionFilter(), penMode, gateMode, poleMode));
}

// Runs after a click on one of the four boxes. The last two pies get the stored drill modes, so a
// choice made in the pies still applies to them; the probability chart and the gate pie are drawn
// with mode 0.
void detailsVC::redrawPenaltyStatistics() {
    drawPenaltyRatesPie();
    drawPenaltyProbabilityChart(0);
    drawGateKindPie(0);
    drawPoleKindPie(drill.modes.gate);
    drawPenaltyKindPie(drill.modes.pen, drill.modes.gate, drill.modes.pole);
}

void detailsVC::drawHeartDataChart() {
    const yearsplannings_v6* s = season();
    if (!s) return;
    // Reads the shared sub-selection box, so it may be called only while that box holds the heart
    // titles; its callers refill or test the box first.
    const charts::CombinedChartSpec spec =
        heartDataChart(*s, selectionPUB->currentText(), selectionPUB->currentIndex());
    combinedCharView->showChart(onWhite(charts::makeCombinedChart(spec)));
}

}  // namespace gt::season
