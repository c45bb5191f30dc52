// The analyzer's chart: the chosen series of the athlete (and of the compared one), the column
// it comes from highlighted, and the chart's menu and picture.
#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <algorithm>

#include "app/app_state.h"
#include "app/helpers/highlight_header.h"
#include "core/log.h"
#include "physical_tests/eight/eight_chart_view.h"
#include "physical_tests/eight/eight_models.h"
#include "physical_tests/eight/eighttestanalyzerVC.h"

namespace gt::eight {

namespace {

// The series of a record by selectedData, and its label.
std::pair<std::vector<double>, QString> seriesOf(const eighttestcodable& r, int selectedData,
                                                 int totalsplits) {
    // Keys 1 and 2 both give the splits. A key outside 1 to 5 gives an empty series with an empty
    // label, which the chart code below takes as a set without points.
    switch (selectedData) {
        case 1:
        case 2: {
            // The smaller of the two counts is taken, so a run with fewer splits than asked for
            // isn't read past its end: totalsplits 8 with 5 stored splits gives 5 values.
            std::vector<double> s(
                r.splits.begin(),
                r.splits.begin() + std::min<std::ptrdiff_t>(totalsplits, std::ptrdiff_t(r.splits.size())));
            return {s, QStringLiteral("Splits")};
        }
        case 3:
            return {r.allturns, QStringLiteral("All rotations")};
        case 4:
            return {r.leftturns, QStringLiteral("Left rotations")};
        case 5:
            return {r.rightturns, QStringLiteral("Right rotations")};
        default:
            return {{}, QString()};
    }
}

}  // namespace

// Rebuilds the whole chart from selectedAthlete, selectedData, totalsplits and compareAthletes, so
// it has to run again after a change to one of them. An athlete index out of range leaves the
// earlier chart standing, even when compareAthletes has entries.
void eighttestanalyzerVC::showEightTestChart() {
    if (selectedAthlete < 0 || selectedAthlete >= int(alldata.size())) return;
    charts::LineChartSpec lineChart;
    lineChart.xAxis.minimum = 1;
    lineChart.legend = true;
    std::vector<std::optional<PointCircles>> circles;
    QString description;
    // Adds a data set and its circle style in one step, which keeps circles[i] belonging to
    // dataSets[i]. Points are numbered from 1, in line with the axis minimum set above.
    const auto addSet = [&](const eighttestcodable& r, QString label, QColor line, PointCircles c) {
        charts::LineDataSet set;
        const auto series = seriesOf(r, selectedData, totalsplits);
        for (std::size_t i = 0; i < series.first.size(); ++i)
            set.points.append(QPointF(double(i + 1), series.first[i]));
        set.label = std::move(label);
        set.color = line;
        set.width = 2.5;
        lineChart.dataSets.push_back(std::move(set));
        circles.push_back(c);
    };
    // A single athlete is named by the series label, used for both legend and description. In a
    // comparison the legend tells athletes and seasons apart, and the description stays empty.
    if (compareAthletes.empty()) {
        const eighttestcodable& r = alldata[std::size_t(selectedAthlete)];
        const QString label = seriesOf(r, selectedData, totalsplits).second;
        const QColor green(0, 255, 0);
        addSet(r, label, green, {QColor(0, 0, 0), green, 6.0, 5.5});
        description = label;
    } else {
        const QColor colors[] = {QColor(255, 0, 0), QColor(0, 0, 255)};
        for (std::size_t k = 0; k < compareAthletes.size(); ++k) {
            const eighttestcodable& r = compareAthletes[k];
            // The index is capped at 1, so the two-colour array is never overrun: the first
            // athlete is red, the second and later ones blue.
            const QColor c = colors[std::min<std::size_t>(k, 1)];
            addSet(r, QString::fromStdString(r.athlete) + QLatin1Char(' ') + QString::number(r.season), c,
                   {c, c, 6.0, 5.5});
            log("selectedData " + std::to_string(selectedData) + " " + r.athlete + " " +
                std::to_string(totalsplits));
        }
    }
    chartView->setSpec(lineChart, std::move(circles));
    chartView->setDescription(description);
}

// Successive calls with a valid selection go from none to one to two compared athletes, and the
// next call clears the list. Nothing checks for duplicates, so the same run can be added twice.
void eighttestanalyzerVC::toggleCompareAthlete() {
    if (compareAthletes.size() == 2)
        compareAthletes.clear();
    else if (selectedAthlete >= 0 && selectedAthlete < int(alldata.size()))
        compareAthletes.push_back(alldata[std::size_t(selectedAthlete)]);
    compareModel->reload();
    showEightTestChart();
}

// selectedData serves as the section number in both headers as well as the key of seriesOf, so the
// column order and those case numbers must stay in step.
void eighttestanalyzerVC::highlightDataColumn() {
    for (int column = 0; column < compareModel->columnCount(); ++column)
        log("Titlte " +
            compareModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    resultsHeader_->setMarkedSection(selectedData);
    compareHeader_->setMarkedSection(selectedData);
    // The row is held in a local before the reload and selected again afterwards, so the selection
    // survives a reload that drops it.
    const int row = selectedAthlete;
    resultsModel->reload();
    if (row >= 0) resultsTV->selectRow(row);
}

// `pos` is in this widget's coordinates. The previous menu is deleted on each call inside the
// chart, so a pointer returned earlier must not be kept. With popUp false the menu is built and
// returned without being shown.
QMenu* eighttestanalyzerVC::showChartMenu(const QPoint& pos, bool popUp) {
    if (!chartView->geometry().contains(pos)) return nullptr;
    delete menu_;
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("chartMenu"));
    menu_->addAction(QStringLiteral("Save graph"), this, &eighttestanalyzerVC::savegraphto)
        ->setObjectName(QStringLiteral("savegraphto"));
    if (popUp) menu_->popup(mapToGlobal(pos));
    return menu_;
}

void eighttestanalyzerVC::contextMenuEvent(QContextMenuEvent* event) {
    showChartMenu(event->pos());
    // Accepted even when the click missed the chart, so the event doesn't travel on to the parent
    // widget.
    event->accept();
}

void eighttestanalyzerVC::savegraphto() {
    chartView->savePictureAs();
}

}  // namespace gt::eight
