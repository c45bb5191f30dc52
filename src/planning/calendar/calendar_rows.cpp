/*
 * Turns the sessions of one week into export rows. The week is reached by athlete, season and week
 * index, and an index out of range gives an empty list. Each row takes its start from the shifted
 * session time and its length in hours, which a separate function turns into minutes.
 */
#include "planning/calendar/calendar_rows.h"

#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace gt::planning {

namespace {
// Seconds between 1 January 1970 and 1 January 2001.
constexpr double epoch2001 = 978307200.0;
}  // namespace

QDateTime sessionStart(const sessioninmicro_v5& session) {
    // A time that is not finite counts as 0, the start of 2001, since it could not be rounded to
    // an integer.
    const double seconds = std::isfinite(session.trainingtime) ? session.trainingtime : 0.0;
    const QDateTime stored = QDateTime::fromMSecsSinceEpoch(
        static_cast<qint64>(std::llround((seconds + epoch2001) * 1000.0)), QTimeZone::utc());
    const int local = QTimeZone::systemTimeZone().offsetFromUtc(stored);
    const QTimeZone zone(QByteArray::fromStdString(session.trainingtimezones));
    const int own = zone.isValid() ? zone.offsetFromUtc(stored) : local;
    // With the computer at UTC+2 and the session at UTC+9 the shift is 7200 - 32400 = -25200 s:
    // 10:00 here, 08:00 UTC, becomes 01:00 UTC, which is 10:00 there.
    return stored.addSecs(local - own);
}

long long durationMinutes(double hours) {
    if (!std::isfinite(hours)) return 0;
    // Limited while still a double, because converting one too large for the integer type is
    // undefined.
    const double minutes = std::trunc(hours * 60.0);
    // A week of minutes is as long as a session is ever planned.
    return static_cast<long long>(std::clamp(minutes, -10080.0, 10080.0));
}

CalendarRow calendarRow(const sessioninmicro_v5& session) {
    CalendarRow row;
    // Title and description are taken only as a pair; a list with a single text leaves both empty.
    if (session.titleanddes.size() >= 2) {
        row.title = session.titleanddes[0];
        row.description = session.titleanddes[1];
    }
    row.date = sessionStart(session);
    row.location = session.trainingplace;
    if (session.data.size() >= 29 && std::isfinite(session.data[28])) row.duration = session.data[28];
    return row;
}

std::vector<CalendarRow> calendarRows(const planningdatac_v6& planning, int athlete, int season, int week) {
    std::vector<CalendarRow> rows;
    if (athlete < 0 || static_cast<std::size_t>(athlete) >= planning.athletes.size()) return rows;
    const auto& years = planning.athletes[static_cast<std::size_t>(athlete)].year;
    if (season < 0 || static_cast<std::size_t>(season) >= years.size()) return rows;
    const auto& micros = years[static_cast<std::size_t>(season)].micros;
    if (week < 0 || static_cast<std::size_t>(week) >= micros.size()) return rows;
    for (const auto& session : micros[static_cast<std::size_t>(week)].sessions)
        rows.push_back(calendarRow(session));
    return rows;
}

}  // namespace gt::planning
