#pragma once
// The "Heart data" page of the athlete season summary: the planned load of every week as bars
// coloured by the week's event, under the resting heart rate ("Resting HR") or the heart-rate
// variability ("HRV") by week since the first measurement.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

#include "platform/charts/combined_chart_spec.h"
#include "records/planning/planning_records.h"

namespace gt::season {

// The colour of a week's event; grey 200 for an event the table does not name.
QColor weekEventColor(const std::string& event);

// x = (whole local calendar days since the first measurement + 1) / 7.
QList<QPointF> heartPoints(const heartdataplanning_v2& heart, const QString& selection);

// `selectionIndex` 0 "Resting HR" (right axis 40 to 85), 1 "HRV" (20 to 180).
charts::CombinedChartSpec heartDataChart(const yearsplannings_v6& season, const QString& selection,
                                         int selectionIndex);

// The I key's dump of the resting data: the count, then "DATE: ... RHR: ..." lines.
QStringList restingDump(const yearsplannings_v6& season);

}  // namespace gt::season
