// Shows a season's load bars under a heart-rate line in one combined chart, for a look at it
// (not a test).
#include <QApplication>
#include <cmath>

#include "platform/charts/chart_render.h"
#include "platform/charts/combined_chart.h"

// Fills a combined chart with 52 weeks of computed bars and a wave-shaped line, then shows it in a
// window until that is closed. The bars are read on the left axis, the line on the right.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    using namespace gt::charts;
    CombinedChartSpec spec;
    CombinedBarSet load;
    load.label = "Bar Data";
    load.width = 0.9;
    load.drawValues = false;
    const QColor home(130, 190, 230), camp(120, 207, 92), race(253, 145, 145);
    for (int week = 1; week <= 52; ++week) {
        load.bars.append(QPointF(week, 55 + 35 * std::sin(week / 5.0) * std::sin(week / 5.0)));
        // The test for 9 comes first, so week 36, divisible by both 9 and 4, gets the race colour.
        load.colors.append(week % 9 == 0 ? race : week % 4 == 0 ? camp : home);
    }
    spec.barSets.push_back(load);
    LineDataSet resting;
    resting.label = "Resting";
    resting.color = QColor(255, 149, 0);
    resting.width = 2;
    resting.rightAxis = true;
    resting.horizontalBezier = true;
    // Turns days into weeks: day 0 lands at 1/7 and the last one, 363, at exactly 52.
    for (int day = 0; day < 52 * 7; day += 3)
        resting.points.append(QPointF((day + 1) / 7.0, 52 + 6 * std::cos(day / 20.0)));
    spec.lineSets.push_back(resting);
    spec.leftAxis.minimum = 30;
    spec.leftAxis.maximum = 110;
    spec.rightAxis.minimum = 40;
    spec.rightAxis.maximum = 85;
    spec.xAxis.minimum = 0.5;
    spec.xAxis.maximum = 52.5;
    spec.xAxis.enabled = false;
    spec.background = Qt::white;
    // QApplication has already removed its own options from argc, so any other argument turns the
    // legend on.
    spec.legend = argc > 1;
    ChartCanvas canvas(makeCombinedChart(spec));
    canvas.resize(1100, 380);
    canvas.setWindowTitle(QStringLiteral("Heart data"));
    canvas.show();
    return app.exec();
}
