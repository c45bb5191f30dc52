// The load chart, the combined load and heart-rate-variability chart, and its PNG export.
#include <QBuffer>
#include <QCalendarWidget>
#include <QChart>
#include <QFileInfo>
#include <QLineSeries>
#include <QPainter>
#include <QSignalBlocker>
#include <cmath>

#include "app/app_state.h"
#include "app/helpers/written_file.h"
#include "core/log.h"
#include "core/output_file.h"
#include "planning/ui/planningVC.h"
#include "planning/ui/planning_views.h"
#include "platform/charts/combined_chart.h"

namespace gt {
namespace {

// Draws the selected season's weekly load in two interchangeable views and writes a picture of it
// to a PNG file. refreshLoadChart fills the plain bar view, while showCombinedChart fills the view
// that adds a line chosen by toshowtest. stepChartMode cycles through them and owns the order in
// which toshowtest changes. The export builds its own chart in combinedChartPicture instead of
// copying the screen, so it does not depend on the view being shown. The drawing code reads the
// season and never changes it.
QList<QPointF> points(const std::vector<planning::LinePoint>& line) {
    QList<QPointF> out;
    out.reserve(static_cast<qsizetype>(line.size()));
    for (const auto& p : line) out.append(QPointF(p.x, p.y));
    return out;
}

// Appends to whatever the set already holds. With ownColours each bar adds one colour, which keeps
// bars and colors the same length; without it the caller supplies the colours, as
// combinedChartPicture does with a single grey.
void addBars(charts::BarDataSet& set, const std::vector<planning::LoadBar>& bars, bool ownColours) {
    for (const auto& bar : bars) {
        set.bars.append(QPointF(bar.x, bar.height));
        if (ownColours) set.colors.append(planning_ui::toColor(bar.colour));
    }
    set.drawValues = false;
}

}  // namespace

void planningVC::refreshLoadChart() {
    const yearsplannings_v6* season = selectedSeason();
    // An index of -1 means nothing is chosen. The chart then keeps what it last showed.
    if (selectedAthlete == -1 || selectedYear == -1 || !season) return;
    charts::BarChartSpec spec;
    charts::BarDataSet set;
    addBars(set, planning::loadBars(*season), true);
    spec.dataSets.push_back(std::move(set));
    spec.barWidth = 0.9;
    spec.legend = false;
    spec.xAxis.enabled = false;
    // Half a unit of room on both sides keeps the outer bars whole: with a width of 0.9, a bar at
    // 0 reaches from -0.45 to 0.45.
    spec.xAxis.minimum = -0.5;
    spec.xAxis.maximum = planning::weeksPerSeason - 0.5;
    // Fixed limits keep bar heights comparable between seasons. A load of 70 reaches half way,
    // since (70 - 30) / (110 - 30) = 0.5.
    spec.leftAxis.minimum = 30;
    spec.leftAxis.maximum = 110;
    spec.rightAxis.enabled = false;
    chartView->showBars(spec);
    // The outline stores the week's load as its height, so it has to be set again whenever the
    // bars change.
    outlineSelectedWeek();
}

void planningVC::outlineSelectedWeek() {
    const microsplanning_v5* week = planning::weekAt(selectedSeason(), selectedMicro);
    if (!week) {
        chartView->setOutlinedBar(std::nullopt);
        return;
    }
    chartView->setOutlinedBar(QPointF(selectedMicro, week->percentaje));
}

void planningVC::showCombinedChart() {
    const yearsplannings_v6* season = selectedSeason();
    charts::CombinedChartSpec spec;
    if (season) {
        charts::CombinedBarSet bars;
        bars.label = QStringLiteral("Bar Data");
        bars.width = 0.9;
        addBars(bars, planning::combinedBars(*season), true);
        spec.barSets.push_back(std::move(bars));
        // An empty line adds no line set, which also rules out the in-place update below and
        // forces a new chart.
        const auto line = planning::hrvLine(season->heartdata.variability, toshowtest);
        if (!line.empty()) {
            charts::LineDataSet resting;
            resting.label = QStringLiteral("Resting");
            resting.points = points(line);
            resting.color = QColor(255, 165, 0);
            resting.width = 2;
            // The line is read against the right axis, 0 to 140, and the bars against the left
            // one, 30 to 110.
            resting.rightAxis = true;
            spec.lineSets.push_back(std::move(resting));
        }
    }
    spec.background = Qt::white;
    spec.xAxis.enabled = false;
    spec.xAxis.minimum = 0.5;
    spec.xAxis.maximum = 52.5;
    spec.leftAxis.minimum = 30;
    spec.leftAxis.maximum = 110;
    spec.rightAxis.minimum = 0;
    spec.rightAxis.maximum = 140;
    // The same shape as shown (bars, then the line): the bars move and the line is replaced.
    QChart* old = combinedChartView->chart();
    // The count expects one series for each bar plus the line, so 52 bars need 53 series.
    // moveBarsInPlace stands last because it alters the old chart, and && reaches it only when the
    // cheaper tests hold. If the last series is not a line, the code falls through and builds a
    // new chart.
    if (old && spec.barSets.size() == 1 && spec.lineSets.size() == 1 &&
        old->series().size() == spec.barSets[0].bars.size() + 1 &&
        planning_ui::moveBarsInPlace(old, 0, spec.barSets[0].bars, spec.barSets[0].colors,
                                     spec.barSets[0].width)) {
        if (auto* line = qobject_cast<QLineSeries*>(old->series().back())) {
            line->replace(spec.lineSets[0].points);
            return;
        }
    }
    combinedChartView->setChart(charts::makeCombinedChart(spec));
    combinedChartView->keepAxisLabelsWhole();
    // Setting a new chart releases the previous one to the caller, so it is deleted here, after
    // the view has let go of it. Deleting null on the first call does nothing.
    delete old;
    planning_ui::alignPlotWithWeekColumns(combinedChartView->chart(), combinedChartView->height());
}

void planningVC::stepChartMode() {
    chartView->hide();
    combinedChartView->show();
    // toshowtest names the view the next step will show, going 1, 2, 0 and back to 1.
    // showCombinedChart reads it to pick the line, so it must run before the value moves on.
    if (toshowtest == 1) {
        showCombinedChart();
        toshowtest = 2;
    } else if (toshowtest == 2) {
        showCombinedChart();
        toshowtest = 0;
    } else {
        chartView->show();
        combinedChartView->hide();
        refreshLoadChart();
        toshowtest = 1;
    }
}

QImage planningVC::combinedChartPicture() const {
    charts::CombinedChartSpec spec;
    if (const yearsplannings_v6* season = selectedSeason()) {
        charts::CombinedBarSet bars;
        bars.label = QStringLiteral("Bar Data");
        bars.width = 0.9;
        bars.rightAxis = true;
        addBars(bars, planning::combinedBars(*season), false);
        bars.colors = {QColor(192, 192, 192)};
        spec.barSets.push_back(std::move(bars));
        const auto line = planning::hrvLine(season->heartdata.variability, 1);
        if (!line.empty()) {
            charts::LineDataSet resting;
            resting.label = QStringLiteral("Resting");
            resting.points = points(line);
            resting.color = QColor(70, 109, 255);
            resting.width = 3;
            spec.lineSets.push_back(std::move(resting));
        }
    }
    spec.background = Qt::white;
    spec.xAxis.enabled = false;
    spec.xAxis.minimum = 0.5;
    spec.xAxis.maximum = 47.5;
    spec.rightAxis.minimum = 30;
    spec.rightAxis.maximum = 110;
    spec.leftAxis.maximum = 110;
    charts::ChartCanvas canvas(charts::makeCombinedChart(spec));
    const QImage chart = canvas.renderImage(QSize(1420, 350), 1.0, Qt::white);
    // The picture is 50 pixels taller than the chart drawn into it, which leaves a white strip
    // along the bottom.
    QImage picture(1420, 400, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(QPoint(0, 0), chart);
    return picture;
}

void planningVC::exportCombinedChart() {
    QByteArray png;
    {
        // The inner block destroys the buffer, and so closes it, before png is read further down.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        combinedChartPicture().save(&buffer, "PNG");
    }
    SavePanelRequest request;
    request.title = QStringLiteral("Export the chart");
    request.suggestedName = QStringLiteral("combinedChart");
    request.extensions = {QStringLiteral("png")};
    auto target = appState().dialogs().savePanel(request);
    // No target means the panel was cancelled, and nothing has been written yet.
    if (!target) return;
    // Only a name without any suffix gets one: "load" becomes "load.png", while "load.v2" already
    // counts as having the suffix "v2" and stays as typed.
    if (QFileInfo(*target).suffix().isEmpty()) *target += QStringLiteral(".png");
    auto written = writeOutputFile(filePathOf(*target),
                                   std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    if (!written) {
        log("Failed to create file");
        log(written.error().reason);
        appState().dialogs().message(QStringLiteral("The chart could not be saved."),
                                     QString::fromStdString(written.error().reason));
        return;
    }
    tellFileWritten(QStringLiteral("Chart picture"), *target);
}

}  // namespace gt
