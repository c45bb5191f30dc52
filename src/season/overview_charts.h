#pragma once
// The "Overview" page of the athlete season summary: the season's load shared between white
// water, flat water and gym, the breakdown of one kind, and the load by 30-day month as grouped
// bars or lines. Kind filter: 0 all kinds, 1 "WW", 2 "FW", 3 "GYM".
#include <QColor>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/charts/chart_specs.h"
#include "records/planning/planning_records.h"

namespace gt::season {

const QStringList& trainingKinds();    // "WW", "FW", "GYM"
const QStringList& whiteWaterTypes();  // "Technique" ... "Race"
const QStringList& intensityZoneNames();
const QStringList& dryGoalNames();
const std::vector<QColor>& kindColors();
const std::vector<QColor>& whiteWaterPalette();
const std::vector<QColor>& seriesPalette();

// The kind filter of a slice label; none for another label.
std::optional<int> kindFilterOf(const QString& label);

charts::PieChartSpec trainingSharePie(const yearsplannings_v6& season);

struct KindBreakdown {
    charts::BarChartSpec spec;
    std::optional<QColor> border;  // drawn 4 pt wide around the chart
};
KindBreakdown kindBreakdownBars(const yearsplannings_v6& season, int filter);

// One series per kind or category: its label, colour and the points of the closed buckets
// (x = bucket 1 ... 12), the bucket of the last week included.
struct MonthSeries {
    QString label;
    QColor color;
    QList<QPointF> points;
};
std::vector<MonthSeries> monthSeries(const yearsplannings_v6& season, int filter);

// Grouped bars of n series: bar width 0.6 / n, space 0.15 / n, group space 0.25, groups of 1.0
// from x 0.5; each bar's x is its centre.
struct GroupGeometry {
    double barWidth, barSpace, groupSpace, groupWidth;
    double barCentre(int group, int series) const;
};
GroupGeometry groupGeometry(int seriesCount);

struct MonthlyChart {
    charts::BarChartSpec bars;
    charts::LineChartSpec lines;
    std::optional<QColor> border;
};
MonthlyChart monthlyLoadCharts(const yearsplannings_v6& season, int filter);

}  // namespace gt::season
