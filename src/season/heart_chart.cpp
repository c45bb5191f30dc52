/*
 * Turns a season's planning record into a chart specification that lays a line of heart
 * measurements over bars of weekly load. heartDataChart asks heartPoints for the line and
 * weekEventColor for each bar, and both are placed on one x scale counted in weeks. restingDump
 * writes the resting values as text instead.
 */
#include "season/heart_chart.h"

#include <QDateTime>

#include "core/log.h"
#include "season/season_in_view.h"

namespace gt::season {

namespace {
// 978307200 is the number of seconds from the Unix epoch to the start of 2001 in UTC. The result
// is in local time, so calendar days taken from it are local ones.
QDateTime dateOf(double secondsSince2001) {
    return QDateTime::fromMSecsSinceEpoch(qint64((secondsSince2001 + 978307200.0) * 1000.0));
}
}  // namespace

QColor weekEventColor(const std::string& e) {
    if (e == "Home" || e == "ICF Race") return {149, 213, 255};
    if (e == "World Championship" || e == "Continental Championship") return {120, 120, 120};
    if (e == "Selection Race") return {255, 248, 178};
    if (e == "World Cup") return {253, 145, 145};
    if (e == "Training Camp") return {158, 212, 161};
    return {200, 200, 200};
}

QList<QPointF> heartPoints(const heartdataplanning_v2& heart, const QString& selection) {
    std::vector<std::pair<double, double>> measurements;
    if (selection == QLatin1String("Resting HR"))
        for (const auto& r : heart.resting) measurements.push_back({r.date, r.rhr});
    else if (selection == QLatin1String("HRV"))
        for (const auto& v : heart.variability) measurements.push_back({v.date, v.rMSSD});
    QList<QPointF> points;
    if (measurements.empty()) return points;
    // The front of the list is day 0, so the measurements need to be in date order; an earlier one
    // further on would get a smaller x.
    const QDate first = dateOf(measurements.front().first).date();
    for (const auto& [date, value] : measurements) {
        // Counting calendar dates instead of 24-hour spans keeps clock changes out of the result.
        // Day 0 gives x = 1/7, day 6 gives 1 and day 13 gives 2.
        const qint64 days = first.daysTo(dateOf(date).date());
        points.append({double(days + 1) / 7.0, value});
        log(QString::number(value));
    }
    return points;
}

// `selection` picks the points and `selectionIndex` the range of the right axis, so the two must
// name the same choice.
charts::CombinedChartSpec heartDataChart(const yearsplannings_v6& season, const QString& selection,
                                         int selectionIndex) {
    charts::CombinedChartSpec spec;
    charts::LineDataSet target;
    target.label = QStringLiteral("Target");
    target.color = systemColor::red;
    target.width = 2;
    target.rightAxis = true;
    charts::LineDataSet resting;
    resting.label = QStringLiteral("Resting");
    resting.color = systemColor::orange;
    resting.width = 2;
    resting.rightAxis = true;
    resting.points = heartPoints(season.heartdata, selection);
    charts::CombinedBarSet bars;
    bars.label = QStringLiteral("Bar Data");
    bars.drawValues = false;
    bars.width = 0.9;
    for (const microsplanning_v5& w : season.micros) {
        bars.bars.append({double(w.number), w.percentaje});
        // The colour comes from the week numbered so; a number that is no position takes the week's own.
        const std::int64_t at = w.number - 1;
        const bool inList = at >= 0 && std::size_t(at) < season.micros.size();
        // One colour is appended per bar in the same pass, which keeps the two lists equally long.
        // Number 3 takes the event of micros[2]; number 0 gives at = -1 and uses its own.
        bars.colors.append(weekEventColor(inList ? season.micros[std::size_t(at)].event : w.event));
    }
    spec.lineSets = {target, resting};
    spec.barSets = {bars};
    spec.background = Qt::white;
    spec.leftAxis.minimum = 30;
    spec.leftAxis.maximum = 110;
    if (selectionIndex == 0)
        spec.rightAxis.minimum = 40, spec.rightAxis.maximum = 85;
    else if (selectionIndex == 1)
        spec.rightAxis.minimum = 20, spec.rightAxis.maximum = 180;
    spec.xAxis.enabled = false;
    spec.legend = false;
    return spec;
}

QStringList restingDump(const yearsplannings_v6& season) {
    QStringList lines{QString::number(season.heartdata.resting.size())};
    for (const auto& r : season.heartdata.resting)
        lines << QStringLiteral("DATE: %1 RHR: %2").arg(dateOf(r.date).toString(Qt::ISODate)).arg(r.rhr);
    return lines;
}

}  // namespace gt::season
