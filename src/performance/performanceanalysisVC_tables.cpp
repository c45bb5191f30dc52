// Tables, keys and chart selection of the performance analysis.
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>

#include "app/helpers/segmented_control.h"
#include "app/images.h"
#include "core/log.h"
#include "performance/performanceanalysisVC.h"
#include "platform/charts/chart_selection.h"
#include "platform/charts/pie_chart.h"

namespace gt {

// Turns what the user does in the athlete table, on the keyboard and in the charts into state,
// then redraws. A selected row sets selectedAthlete and either refreshes the sections or clears
// them. Chart and pie signals are funnelled into one pair of methods, which recognise the sender
// by its pointer and set or reset the matching filter. Both end in refreshSections, so that the
// sections follow the new filter.
void performanceanalysisVC::athleteSelectionChanged() {
    athleteCategorySC->hide();
    const auto rows = athletesTV->selectionModel()->selectedRows();
    // -1 stands for no athlete, and currentAthlete turns it into null.
    selectedAthlete = rows.isEmpty() ? -1 : rows.front().row();
    const performanceStruct* a = currentAthlete();
    if (!a) {
        // The sections showed the athlete who has gone: they must not stay under "-".
        athleteNameL->setText(QStringLiteral("-"));
        perfilIV->clear();
        perfilIV->setProperty("imageName", QString());
        clearSections();
        return;
    }
    // Must come before refreshSections, because the ranking update takes a hidden control to mean
    // there is no kind to choose. An athlete with only MK1 keeps it hidden; one with MK1 and MC1
    // gets it.
    if (a->category.size() >= 2) athleteCategorySC->show();
    refreshSections();
    // One women's category is enough. An athlete with no category at all gets the perfil_M image.
    const bool women = std::any_of(a->category.begin(), a->category.end(),
                                   [](const std::string& c) { return c == "WC1" || c == "WK1"; });
    const QString image = women ? QStringLiteral("perfil_W") : QStringLiteral("perfil_M");
    perfilIV->setPixmap(productPixmap(image, perfilIV->size()));
    perfilIV->setProperty("imageName", image);
    athleteNameL->setText(QString::fromStdString(a->athlete));
}

bool performanceanalysisVC::handlePerformanceKey(QKeyEvent* event) {
    // Other flags, such as the keypad's, are masked out so that they don't spoil the exact
    // comparisons below. Ctrl+Shift+E still differs from Ctrl+E and is not taken.
    const auto mods =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods == Qt::NoModifier && (event->key() == Qt::Key_I || event->key() == Qt::Key_O)) {
        log(event->key() == Qt::Key_I ? "Test" : "Test2");
        if (const performanceStruct* a = currentAthlete())
            for (const auto& y : a->years) log("This is season " + std::to_string(y.year));
        return true;
    }
    if (mods == Qt::ControlModifier && event->key() == Qt::Key_E) {
        toggleExportPanel();
        return true;
    }
    return false;
}

// A line chart has no slice name to give, so it passes an empty label with the value and the
// entry's index. The captured pointer tells the handlers which chart was used.
void performanceanalysisVC::connectChart(charts::SelectableChartView* chart) {
    connect(
        chart, &charts::SelectableChartView::valueSelected, this,
        [this, chart](const charts::SelectedEntry& e) { applyChartSelection(chart, {}, e.value, e.entry); });
    connect(chart, &charts::SelectableChartView::nothingSelected, this,
            [this, chart] { clearChartSelection(chart); });
}

void performanceanalysisVC::connectPie(charts::PieChartView* pie) {
    connect(pie, &charts::PieChartView::sliceSelected, this, [this, pie](int i) {
        const auto& slices = pie->spec().slices;
        // The index is checked against the slices the pie holds now, before it is used to fetch
        // the label.
        if (i < 0 || i >= static_cast<int>(slices.size())) return;
        pie->setHighlighted(i);
        applyChartSelection(pie, slices[static_cast<std::size_t>(i)].label, {}, i);
    });
    connect(pie, &charts::PieChartView::nothingSelected, this, [this, pie] {
        pie->setHighlighted(-1);
        clearChartSelection(pie);
    });
}

namespace {
struct PieFilter {
    const char* label;
    int value;
};
// A label that is not in the table leaves the filter as it was. With {{"Ups", 2}, {"Downs", 1}},
// "Downs" sets 1 and an unlisted name changes nothing.
void applyLabel(int& filter, const QString& label, std::initializer_list<PieFilter> table) {
    for (const PieFilter& f : table)
        if (label == QLatin1String(f.label)) filter = f.value;
}
}  // namespace

// The label drives the pies and the gate combination chart; value and entry serve the two ranking
// charts. The slice names are matched as text, so renaming a slice where its pie is built means
// changing it here too.
void performanceanalysisVC::applyChartSelection(QObject* chart, const QString& label, QPointF value,
                                                int entry) {
    // A negative entry becomes 0 before the cast, so it can't turn into a huge index; the size
    // tests below then also cover an empty history.
    const auto entryIndex = static_cast<std::size_t>(std::max(entry, 0));
    if (chart == icfrankingChartView && entryIndex < rankingShown.positions.size()) {
        const RankingPoint& p = rankingShown.positions[entryIndex];
        icfrankingReleaseL->setText(QString::fromStdString(releaseSelectionText(p)));
        // The height comes from the chart's selected value, while the place and the release come
        // from the stored history.
        icfrankingPositionL->setText(
            QString::fromStdString(positionSelectionText({p.x, value.y(), p.release})));
    }
    if (chart == icfrankingPointsChartView && entryIndex < rankingShown.points.size()) {
        const RankingPoint& p = rankingShown.points[entryIndex];
        icfrankingPointsReleaseL->setText(QString::fromStdString(releaseSelectionText(p)));
        icfrankingPointsL->setText(QString::fromStdString(pointsSelectionText({p.x, value.y(), p.release})));
    }
    if (chart == gateKindPieChartView) applyLabel(selectedGateMode, label, {{"Ups", 2}, {"Downs", 1}});
    if (chart == penaltyKindPieChartView)
        applyLabel(selectedPenKindMode, label,
                   {{"Front boat", 1},
                    {"Middle boat", 2},
                    {"Paddle", 3},
                    {"Head", 4},
                    {"Body", 5},
                    {"Arm", 6},
                    {"Tail", 7}});
    if (chart == poleKindPieChartView)
        applyLabel(selectedPoleMode, label, {{"Inner pole", 1}, {"Outer pole", 2}});
    if (chart == movementPieChartView)
        applyLabel(selectedMomeMode, label, {{"Entry", 1}, {"Rotation", 2}, {"Crossing", 2}, {"Exit", 3}});
    if (chart == directionPieChartView)
        applyLabel(selectedDireMode, label, {{"Right", 1}, {"Left", 2}, {"Right spin", 3}, {"Left spin", 4}});
    // Two pies share these names and numbers but write to separate filters, so a style chosen in
    // one doesn't touch the other.
    const std::initializer_list<PieFilter> styles{
        {"Draw", 1}, {"Sweep", 2}, {"Backstroke", 3}, {"Punt", 4}, {"Crossbow", 5}};
    if (chart == stylePieChartView) applyLabel(selectedStyleMode, label, styles);
    if (chart == upStylesPieCV) applyLabel(selectedUpStyle, label, styles);
    if (chart == timelossGateComChartV)
        applyLabel(selectedTLgatecom, label, {{"Upstream", 0}, {"Downstreams", 1}, {"No gates", 2}});
    // Comes last because label may refer to a slice inside the pie's own spec, which the redraw
    // can replace.
    refreshSections();
}

// Undoes a selection by putting the chart's filter back to its "nothing chosen" value, then
// redraws.
void performanceanalysisVC::clearChartSelection(QObject* chart) {
    if (chart == gateKindPieChartView) selectedGateMode = 0;
    if (chart == penaltyKindPieChartView) selectedPenKindMode = 0;
    if (chart == poleKindPieChartView) selectedPoleMode = 0;
    if (chart == directionPieChartView) selectedDireMode = 0;
    if (chart == movementPieChartView) selectedMomeMode = 0;
    if (chart == stylePieChartView) selectedStyleMode = 0;
    // These two reset to -1, not 0. For the gate combination 0 is a real choice, "Upstream", so a
    // reset to 0 would select it instead of clearing the filter.
    if (chart == upStylesPieCV) selectedUpStyle = -1;
    if (chart == timelossGateComChartV) selectedTLgatecom = -1;
    refreshSections();
}

}  // namespace gt
