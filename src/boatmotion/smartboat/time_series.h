#pragma once
// The series of the smart-boat charts, by series button title: their points over a session's
// time (seconds from its first stroke record) or over distance, their colours, legend texts and
// cursor read-outs.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "boatmotion/smartboat/power_meter_import.h"
#include "records/sensors/boat_motion_session.h"

namespace gt::boatmotion {

// The eleven series buttons in their order.
const QStringList& smartBoatSeriesTitles();

QColor timeSeriesColor(const QString& title);
QString timeLegendText(const QString& title);
// "Force: 123.46 N"; nothing for "Power 2".
std::optional<QString> timeReadout(const QString& title, double value);

// The points of a series of one session over time. Every series counts from the session's
// first stroke record, "Power 2" too (its samples lie on the same clock); the stroke series
// leave out the records without a stroke (rate and impulse 0: turns, segment boundaries).
QList<QPointF> timeSeriesPoints(const QString& title, const smartAlldata_v4& session,
                                const std::vector<powermeterData>& power);

// Elapsed times of a session's stroke records, GPS samples and heart samples as the cursor
// searches them (from the first stroke record; GPS from its own first sample).
std::vector<double> strokeElapsed(const smartAlldata_v4& session);
std::vector<double> gpsElapsed(const smartAlldata_v4& session);
std::vector<double> heartElapsed(const smartAlldata_v4& session);

// The value at a cursor time s for a read-out: each session searches its own nearest record
// (strictly nearer wins, from 100000). Nothing when the session has no such record.
std::optional<double> valueAtCursor(const QString& title, const smartAlldata_v4& session, double s);

// The x window of the time charts: the whole session on segment 0, otherwise s +- gap held
// inside the session.
struct TimeWindow {
    double min = 0;
    double max = 1;
    bool operator==(const TimeWindow&) const = default;
};
TimeWindow timeWindow(bool cursorMode, double s, double gap, double duration);

double sessionDuration(const smartAlldata_v4& session);

// A sessions-table row: "Lake_3 1523.46m".
QString sessionRowText(const QString& name, double trackMeters);

}  // namespace gt::boatmotion
