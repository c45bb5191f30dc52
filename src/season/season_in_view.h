#pragma once
// The season the athlete season summary shows, its shared pie style and colours. Every chart
// model of the summary reads only this season and draws nothing when it does not exist.
#include <QColor>
#include <QString>
#include <vector>

#include "platform/charts/chart_specs.h"
#include "records/planning/planning_records.h"

namespace gt::season {

// Null when `athlete` or `year` is no position of the planning's lists.
const athletesplanning_v6* athlete_in_view(const planningdatac_v6& planning, int athlete);
const yearsplannings_v6* season_in_view(const planningdatac_v6& planning, int athlete, int year);

// "Season summary\nby Gate Tracer" in the summary's fonts.
charts::CentreText seasonSummaryTitle();
// A pie of the summary: centre title, values in per cent with one decimal.
charts::PieChartSpec summaryPie(std::vector<charts::PieSlice> slices);

// The platform's named colours as the summary's charts use them.
namespace systemColor {
inline const QColor red{255, 59, 48};
inline const QColor orange{255, 149, 0};
inline const QColor brown{162, 132, 94};
inline const QColor yellow{255, 204, 0};
inline const QColor green{0, 255, 0};
inline const QColor systemGreen{52, 199, 89};
inline const QColor systemPink{255, 45, 85};
inline const QColor purple{128, 0, 128};
inline const QColor blue{0, 122, 255};
inline const QColor cyan{0, 255, 255};
inline const QColor grey{128, 128, 128};
}  // namespace systemColor

// Shares as doubles; none (NaN) when the total is zero, and then no slice, bar or point.
double share(double part, double total);

}  // namespace gt::season
