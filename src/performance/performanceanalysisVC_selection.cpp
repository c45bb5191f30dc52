// The left column's choices and the one redraw of every section.
#include <QComboBox>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTableView>

#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "performance/performanceanalysisVC.h"
#include "platform/charts/chart_selection.h"
#include "platform/charts/pie_chart.h"

namespace gt {

// Turns the choices of the left column into a list of athletes, a current athlete and a set of
// counted races, then redraws the sections from them. A new source or filter rebuilds athletes,
// reloads its table and re-reads the selection, which leads to refreshSections or clearSections. A
// new year or section goes to refreshSections more directly. During a redraw the races are counted
// once and kept in countedDuringRedraw_, so that the sections work from the same set.
void performanceanalysisVC::fillAthleteList() {
    const bool team = selectionOptionPUB->currentText() == QStringLiteral("My team");
    athletes = team ? myTeamAthletes(data.savathletes, appState().myTeamList) : data.savathletes;
    // The filter panel shows only for "Custom"; the athlete list takes the room it leaves.
    customAthletesV->setVisible(!team);
    showTeamNote();
    filterAthleteList();
}

void performanceanalysisVC::showTeamNote() {
    const bool team = selectionOptionPUB->currentText() == QStringLiteral("My team");
    const std::string note = team ? teamListNote(data.savathletes, appState().myTeamList) : std::string();
    teamNoteL->setText(QString::fromStdString(note));
    teamNoteL->setVisible(!note.empty());
}

// Charts and pies are found by type, so one added to the sections later is blanked without a
// change here. Labels go back to their recorded starting texts.
void performanceanalysisVC::clearSections() {
    for (auto* chart : sections_->findChildren<charts::SelectableChartView*>())
        chart->setSpec(charts::LineChartSpec{});
    for (auto* pie : sections_->findChildren<charts::PieChartView*>()) pie->setSpec(charts::PieChartSpec{});
    for (const auto& [label, text] : sectionLabelTexts_)
        if (label) label->setText(text);
    raceResults.clear();
    raceResultsModel->reload();
}

// The list is narrowed in place, so running this again cannot bring back athletes already dropped.
// A loosened filter has to start from fillAthleteList, which copies the full list first.
void performanceanalysisVC::filterAthleteList() {
    AthleteFilter f;
    // The team's list is the team: the custom filter's panel is hidden then, so its name,
    // category and country must not thin the list out of sight.
    if (selectionOptionPUB->currentText() == QStringLiteral("My team")) {
        athletesModel->reload();
        athleteSelectionChanged();
        return;
    }
    f.name = customAthletesCB->currentText().toStdString();
    // An index of -1 means nothing is chosen, and the filter keeps its default. "All" gets no
    // special case here and travels as plain text.
    if (customCatPUB->currentIndex() >= 0) f.category = customCatPUB->currentText().toStdString();
    if (customCountryPUB->currentIndex() >= 0) f.country = customCountryPUB->currentText().toStdString();
    gt::filterAthleteList(athletes, f);
    athletesModel->reload();
    // Called by hand because Qt drops the selection without selectionChanged when a model is
    // reset, and selectedAthlete is an index into the list that has just changed.
    athleteSelectionChanged();
}

void performanceanalysisVC::selectRaceYear() {
    gt::selectRaceYear(data.races, raceYearPUB->currentText().toStdString());
    racesModel->reload();
    refreshSections();
}

QString performanceanalysisVC::selectedYearTitle() const {
    return raceYearPUB->currentIndex() >= 0 ? raceYearPUB->currentText() : QString();
}

// The pointer leads into athletes, so it must not be kept across a refill or a filtering. With
// five athletes the indexes 0 to 4 are valid; -1, or a 5 left from a longer list, gives null.
const performanceStruct* performanceanalysisVC::currentAthlete() const {
    if (selectedAthlete < 0 || selectedAthlete >= static_cast<int>(athletes.size())) return nullptr;
    return &athletes[static_cast<std::size_t>(selectedAthlete)];
}

std::string performanceanalysisVC::selectedCategory() const {
    const performanceStruct* a = currentAthlete();
    return a ? gt::selectedCategory(*a, athleteCategorySC->selectedSegment()) : std::string();
}

CheckedRaces performanceanalysisVC::countedRaces() const {
    return countedDuringRedraw_ ? *countedDuringRedraw_ : computeCountedRaces();
}

// Only the scope that finds the optional empty fills it and later resets it. A nested scope sees
// the value, sets outer to false and leaves the count in place for the scope around it.
performanceanalysisVC::RedrawScope::RedrawScope(performanceanalysisVC& vc)
    : vc(vc), outer(!vc.countedDuringRedraw_) {
    if (outer) vc.countedDuringRedraw_ = vc.computeCountedRaces();
}

performanceanalysisVC::RedrawScope::~RedrawScope() {
    if (outer) vc.countedDuringRedraw_.reset();
}

CheckedRaces performanceanalysisVC::computeCountedRaces() const {
    const performanceStruct* a = currentAthlete();
    if (!a) return {};
    return checkedRaces(*a, data.races, selectedYearTitle().toStdString(), selectedCategory());
}

// The names must match the previewPUB items letter for letter. An unknown or blank title changes
// no section's visibility, which is why known is settled before the first setVisible.
void performanceanalysisVC::showSelectedSection() {
    const QString title = previewPUB->currentText();
    const std::pair<const char*, QWidget*> views[] = {
        {"ICF Ranking", icfRankingV},       {"Races", racesV},
        {"Penalty statistics", penaltiesV}, {"Upstream analysis", upAnalysisV},
        {"Time loss analysis", timelossV},  {"xTimes", xTimesV}};
    bool known = false;
    for (const auto& [name, view] : views) known = known || title == QLatin1String(name);
    if (known)
        for (const auto& [name, view] : views) view->setVisible(title == QLatin1String(name));
    if (athletesTV->selectionModel()->hasSelection()) refreshSections();
}

void performanceanalysisVC::refreshSections() {
    updateICFRankingCharts();  // may change the kind analysed: before the races are counted
    // It needs a name to live until the end of the method; a temporary would drop the count at
    // once.
    const RedrawScope counted(*this);
    if (!penaltiesV->isHidden()) {
        updatePenaltyProbability();
        updatePenaltyTotals();
        updateGateKindPie();
        updatePenaltyKindPie();
        updatePoleKindPie();
        updateMovementPie();
        updateDirectionPie();
        updateStylePie();
        updatePenaltyTotals();
    }
    updateXTimesOverview();
    if (!racesV->isHidden()) {
        updateTimePercentageChart();
        updateRaceProgressionPie();
        updateRaceResults();
    }
    refreshUpstreamAnalysis();
    showTimeLostPerAction();
    drawTimeLossGateCombinationChart();
    drawTimeLossGateDetailChart();
}

}  // namespace gt
