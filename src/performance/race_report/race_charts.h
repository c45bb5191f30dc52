#pragma once
// What the race report's line charts share: percentages on both sides, "S1" ... below, no
// legend, the athlete's other seasons in faded grey.
#include <QColor>

#include "platform/charts/chart_specs.h"

namespace gt::race_reports {

inline const QColor fadedGrey{170, 170, 170, 128};

charts::LineChartSpec percentLineChart();
// The height of the "Average:" row above a split percentages chart, in page points.
inline constexpr double averagesRow = 20.0;

}  // namespace gt::race_reports
