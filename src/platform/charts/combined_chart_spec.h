#pragma once
// Bars and lines in one chart as a plain value (no Qt Charts, no widgets): the season's load bars
// under a heart-rate line, a penalty rate under its target line. Each data set names the value
// axis it is read against, left or right, and each side has its own range. makeCombinedChart
// (combined_chart.h) turns it into a QChart.
#include <QColor>
#include <optional>
#include <vector>

#include "platform/charts/chart_specs.h"

namespace gt::charts {

struct CombinedBarSet : BarDataSet {
    double width = 0.85;     // of each bar, in x units
    bool rightAxis = false;  // read against the right axis
};

struct CombinedChartSpec {
    std::vector<CombinedBarSet> barSets;  // drawn first, in order
    std::vector<LineDataSet> lineSets;    // drawn over the bars; each names its side (rightAxis)
    XAxisSpec xAxis;                      // its range defaults to the bars' edges and the points
    YAxisSpec leftAxis;                   // enabled: shown; minimum, maximum, formatter
    YAxisSpec rightAxis;
    std::optional<QColor> background;  // none: clear
    bool legend = false;               // one entry per data set
    int bezierSamples = 32;            // per segment of a horizontal-Bézier line
};

}  // namespace gt::charts
