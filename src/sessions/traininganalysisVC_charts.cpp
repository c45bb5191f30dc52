// The training analysis's pies: the athlete chosen, the ticked sessions, and a slice's
// selection as the sessions' filter.
#include <QCheckBox>
#include <QComboBox>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "app/app_state.h"
#include "app/helpers/drop_target.h"
#include "app/helpers/view_helpers.h"
#include "app/images.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "platform/charts/pie_chart.h"
#include "sessions/session_loading.h"
#include "sessions/traininganalysisVC.h"

namespace gt {

// Maps a chart to its outlet, so that code looping over trainingCharts need not know the six
// members. The return after the switch covers a value outside the enumerators and keeps the
// function from ending without a result.
charts::PieChartView* traininganalysisVC::chartView(TrainingChart chart) const {
    switch (chart) {
        case TrainingChart::gateKind:
            return gateKindPieChartView;
        case TrainingChart::penaltyKind:
            return penaltyKindPieChartView;
        case TrainingChart::pole:
            return poleKindPieChartView;
        case TrainingChart::movement:
            return movementPieChartView;
        case TrainingChart::direction:
            return directionPieChartView;
        case TrainingChart::style:
            return stylePieChartView;
    }
    return gateKindPieChartView;
}

void traininganalysisVC::athletePUBA(int index) {
    // While the list is disabled its only entry is the "-", and index 0 would not stand for an
    // athlete. Once enabled, it holds the names in the order of athletes_, so the index can be
    // stored as it is.
    if (!athletesPUB->isEnabled()) return;
    selectedAthlete_ = index;
    updateTrainingCharts();
}

void traininganalysisVC::trainingSelection() {
    updateTrainingCharts();
}

void traininganalysisVC::includesUndBA() {
    // The pies count undetermined values in slices of their own either way.
    athletes_ = data_.savathletes;
}

// Entry i is the tick of row i, the same numbering that pendetailRow uses to tie a record to its
// session.
std::vector<bool> traininganalysisVC::ticked() const {
    std::vector<bool> out;
    out.reserve(data_.trainings.size());
    for (const trainingStruct& t : data_.trainings) out.push_back(t.check);
    return out;
}

void traininganalysisVC::updateTrainingCharts() {
    // Before the first athlete the selection is -1. The pies then keep what they show instead of
    // being emptied.
    if (selectedAthlete_ < 0 || athletes_.empty() ||
        selectedAthlete_ >= static_cast<std::int64_t>(athletes_.size()))
        return;
    const trainingperformanceStruct& athlete = athletes_[static_cast<std::size_t>(selectedAthlete_)];
    const std::vector<bool> rows = ticked();
    // All pies are rebuilt on every change, because a filter set on one of them or a session's
    // tick can alter the counts of the others.
    for (TrainingChart chart : trainingCharts) {
        charts::PieChartSpec pieChart;
        for (const TrainingPieEntry& e :
             trainingEntries(chart, trainingCounts(athlete, chart, filters_, rows)))
            pieChart.slices.push_back({e.value, e.label, e.color});
        pieChart.centreText =
            chart == TrainingChart::pole
                ? charts::analysisCentreText(QStringLiteral("Season summary\nby Gate Tracer"), 15, 13, 6, 10)
                : charts::analysisCentreText(QStringLiteral("Performance analysis\nby Gate Tracer"), 11, 10);
        pieChart.holeColor = Qt::transparent;
        pieChart.legend = false;  // every slice carries its name; the legend would only cut them short
        charts::PieChartView* view = chartView(chart);
        // The slices must be in place before one is highlighted, since the highlight is an index
        // into them.
        view->setSpec(pieChart);
        // The chosen slice stays lifted across redraws.
        const QString chosen = trainingLabelOfFilter(chart, filters_.of(chart));
        // The filter is matched by label. If the chosen value has no slice in this recount,
        // nothing is lifted but the filter stays in force.
        for (std::size_t i = 0; i < pieChart.slices.size(); ++i)
            if (!chosen.isEmpty() && pieChart.slices[i].label == chosen)
                view->setHighlighted(static_cast<int>(i));
    }
}

void traininganalysisVC::applyChartSelection(TrainingChart chart, const QString& label) {
    // A label that stands for no filter value leaves the current filter alone. The redraw still
    // runs and lifts the slice of the filter in force.
    if (const auto value = trainingFilterOfLabel(chart, label)) filters_.of(chart) = *value;
    updateTrainingCharts();
}

void traininganalysisVC::clearChartFilter(TrainingChart chart) {
    // Zero is the value for no filter. Filters on the other pies are kept.
    filters_.of(chart) = 0;
    updateTrainingCharts();
}

}  // namespace gt
