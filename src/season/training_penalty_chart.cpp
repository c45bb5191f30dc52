// The penalty rates' chart: the total of each month, the mean of each kind of session or the
// total of each place as bars, with the target as a line, on their own axis labels.
#include <cmath>
#include <limits>

#include "season/training_penalties.h"

namespace gt::season {

namespace {

// Marks a height for which no bar is added.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

}  // namespace

QString PositionLabels::stringForValue(double value) const {
    // Tested before the conversion, since converting NaN or infinity to an integer is undefined
    // and -0.5 would truncate to 0 and take the first label. A position of 2.7 takes the label at
    // index 2.
    if (!std::isfinite(value) || value < 0) return {};
    const auto i = qsizetype(value);
    return i < labels_.size() ? labels_[i] : QString();
}

// Starts in October to match seasonMonthColumn, and the thirteenth label marks position 12.
std::shared_ptr<PositionLabels> monthstoxAxis() {
    return std::make_shared<PositionLabels>(QStringList{"Oct", "Nov", "Dec", "Jan", "Feb", "Mar", "Apr",
                                                        "May", "Jun", "Jul", "Aug", "Sep", "Oct"});
}
// Bars of this chart start at position 1, so position 0 is blank, as is position 5 at the axis
// end.
std::shared_ptr<PositionLabels> sessiontypestoxAxis() {
    return std::make_shared<PositionLabels>(QStringList{"", "Tech", "By sec", "Loops", "Full runs", ""});
}
std::shared_ptr<PositionLabels> placetypestoxAxis() {
    return std::make_shared<PositionLabels>(
        QStringList{"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"});
}

// An unknown mode, or a table without rows in the month and place modes, gives a chart with its
// axes set but no bars or target points.
charts::CombinedChartSpec penaltyChart(const PenaltyTables& tables, const QString& mode, int labelCount,
                                       double target) {
    charts::CombinedChartSpec rateChart;
    charts::CombinedBarSet bars;
    bars.label = QStringLiteral("Bar Data");
    bars.width = 0.85;
    charts::LineDataSet line;
    line.label = QStringLiteral("Target");
    line.color = QColor(255, 59, 48);
    // The target point is added even when the bar is left out, so the line runs on across gaps.
    auto bar = [&](double x, double h) {
        if (std::isfinite(h)) bars.bars.append({x, h});
        line.points.append({x, target});
    };
    if (mode == QLatin1String("Months") && !tables.toshow.empty()) {
        // The last row is the total that buildPenaltyTables appends; the test for an empty table
        // above makes back() valid.
        const RateRow& total = tables.toshow.back();
        for (int k = 0; k < labelCount && k < int(total.cr.size()); ++k) bar(k, total.cr[std::size_t(k)]);
        rateChart.xAxis.formatter = monthstoxAxis();
    } else if (mode == QLatin1String("Year")) {
        for (std::size_t r = 0; r < tables.toshow.size(); ++r) {
            const RateRow& row = tables.toshow[r];
            std::int64_t gates = 0;
            for (auto g : row.gates) gates += g;
            // A row without gates gets this finite height, so a bar is added, though it ends below
            // the axis minimum of 80.
            double h = 2.0;
            if (gates != 0) {
                double sum = 0;
                int n = 0;
                // Averages the columns without weighting by gates: 90 and 100 give 95. If gates
                // exist but no rate is usable, the height is NaN.
                for (double c : row.cr)
                    if (std::isfinite(c) && c != 0) sum += c, ++n;
                h = n > 0 ? sum / n : nan;
            }
            bar(double(r + 1), h);
        }
        rateChart.xAxis.formatter = sessiontypestoxAxis();
        rateChart.xAxis.maximum = 5;
    } else if (mode == QLatin1String("Places") && !tables.toshowPlaces.empty()) {
        const RateRow& total = tables.toshowPlaces.back();
        for (int k = 0; k < labelCount && k < int(total.cr.size()); ++k) bar(k, total.cr[std::size_t(k)]);
        rateChart.xAxis.formatter = placetypestoxAxis();
        rateChart.xAxis.maximum = labelCount;
    }
    rateChart.xAxis.granularity = 1;
    // Both axes share one range, and rates under 80 lie below it.
    rateChart.leftAxis.minimum = 80;
    rateChart.leftAxis.maximum = 100;
    rateChart.leftAxis.granularity = 5;
    rateChart.rightAxis.enabled = false;
    rateChart.rightAxis.minimum = 80;
    rateChart.rightAxis.maximum = 100;
    rateChart.background = Qt::white;
    rateChart.legend = false;
    rateChart.barSets.push_back(bars);
    rateChart.lineSets.push_back(line);
    return rateChart;
}

}  // namespace gt::season
