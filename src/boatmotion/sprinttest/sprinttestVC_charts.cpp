#include <QContextMenuEvent>
#include <QTableWidgetItem>
#include <algorithm>

#include "app/app_state.h"
#include "app/helpers/written_file.h"
#include "boatmotion/sprinttest/results_series.h"
#include "boatmotion/sprinttest/sprint_computation.h"
#include "boatmotion/sprinttest/sprinttestVC.h"
#include "core/log.h"

namespace gt::boatmotion {

namespace {

const QColor kGreen(Qt::green);

// The range a chart gives itself when it is told none: the data's, or 0 to 1 without any.
AxisBounds dataBounds(const Extremes& e) {
    if (!e.any) return {0, 1};
    if (e.max > e.min) return {e.min, e.max};
    return {e.min - 0.5, e.max + 0.5};
}

}  // namespace

void sprinttestVC::redrawRecordingChart() {
    const auto t = sprinttestP->currentSeconds();
    std::vector<MotionDataSet> sets;
    if (t)
        sets.push_back(MotionDataSet::ofPoints({QPointF(*t, 0), QPointF(*t + 0.0001, 4)},
                                               QStringLiteral("video"), kGreen));
    sets.push_back({columns_.times(), columns_.column("yacce"), QStringLiteral("yacce"), kGreen, 2.5, false});
    chartView->setDataSets(std::move(sets));
    const double centre = t.value_or(0.0);
    chartView->setXRange(centre - 5, centre + 5);
    // The y axis spans the samples and the cursor's 0 to 4.
    Extremes e = columns_.extremes("yacce");
    if (t) e = e.any ? Extremes{std::min(e.min, 0.0), std::max(e.max, 4.0), true} : Extremes{0, 4, true};
    chartView->setLeftRange(dataBounds(e));
    chartView->setRightRange(dataBounds(e));
    chartView->replace();
}

void sprinttestVC::redrawResultsChart() {
    if (selectedAthlete < 0 || selectedAthlete >= static_cast<int>(alldata.athletes.size())) {
        testView->setDataSets({});
        testView->setDescription({});
        testView->replace();
        return;
    }
    const ResultsSeries s =
        resultsSeries(alldata.athletes[static_cast<std::size_t>(selectedAthlete)], selectedData);
    auto x = std::make_shared<const std::vector<double>>(s.x);
    auto y = std::make_shared<const std::vector<double>>(s.y);
    testView->setDataSets({{x, y, s.label, kGreen, 2.5, false}});
    const Extremes ex = extremesOf(s.x), ey = extremesOf(s.y);
    const AxisBounds xb = dataBounds(ex);
    testView->setXRange(xb.min, xb.max);
    testView->setLeftRange(dataBounds(ey));
    testView->setRightRange(dataBounds(ey));
    testView->setDescription(s.label);
    testView->replace();
}

void sprinttestVC::computeSprint(std::size_t first, std::size_t second) {
    const auto marks = orderedMarks(first, second, curbmdata.size());
    if (!marks) {
        appState().dialogs().message(
            QStringLiteral("The recording is too short for a sprint."),
            QStringLiteral("A sprint needs at least three samples of the recording."));
        return;
    }
    log(std::to_string(marks->start));
    log(std::to_string(marks->end));
    curathletedata = boatmotion::computeSprint(curbmdata, *marks, athletenameCB->currentText().toStdString());
    alldata.athletes.push_back(*curathletedata);
    reloadSplits();
    redrawResultsChart();
}

void sprinttestVC::reloadSplits() {
    splitsTV->setRowCount(static_cast<int>(alldata.athletes.size()));
    for (int row = 0; row < splitsTV->rowCount(); ++row) {
        const athlsprinttestcodable& a = alldata.athletes[static_cast<std::size_t>(row)];
        auto* name = new QTableWidgetItem(QString::fromStdString(a.athlete));
        name->setTextAlignment(Qt::AlignCenter);
        name->setToolTip(name->text());  // whole where a narrow window cuts it
        if (row == selectedAthlete) {
            name->setBackground(QColor(Qt::red));
            name->setForeground(QColor(Qt::white));
        }
        auto* season = new QTableWidgetItem(QString::number(a.season));
        season->setTextAlignment(Qt::AlignCenter);
        splitsTV->setItem(row, 0, name);
        splitsTV->setItem(row, 1, season);
    }
}

void sprinttestVC::contextMenuEvent(QContextMenuEvent* event) {
    if (chartView->geometry().contains(event->pos())) {
        showGraphMenu(event->pos());
        event->accept();
        return;
    }
    ViewControllerBase::contextMenuEvent(event);
}

void sprinttestVC::showGraphMenu(const QPoint& at) {
    if (!chartView->geometry().contains(at)) return;
    graphMenu->popup(mapToGlobal(at));
}

void sprinttestVC::savegraphto() {
    SavePanelRequest request;
    request.title = QStringLiteral("Save graph");
    request.suggestedName = QStringLiteral("graph.png");
    request.extensions = {QStringLiteral("png")};
    const auto chosen = appState().dialogs().savePanel(request);
    if (!chosen) return;
    auto written = chartView->writePNG(*chosen, chartView->size(), chartView->devicePixelRatioF());
    if (!written) {
        log("save file error: " + written.error().toStdString());
        appState().dialogs().message(QStringLiteral("The graph could not be saved."), written.error());
        return;
    }
    tellFileWritten(QStringLiteral("Graph picture"), *chosen);
}

}  // namespace gt::boatmotion
