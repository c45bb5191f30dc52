/*
 * Maps a season number and a chosen start day to a calendar date one year before that number,
 * finds the first Monday already stored for a season, and orders seasons by year. An invalid start
 * day passes through both date functions as an invalid result.
 */
#include "planning/season_tools/season_rules.h"

#include <algorithm>

#include "planning/week/week_sessions.h"

namespace gt::planning {

QDate seasonStartDay(int seasonYear, QDate startDay) {
    if (!startDay.isValid()) return {};
    const int year = seasonYear - 1;
    int day = startDay.day();
    if (startDay.month() == 2 && day == 29 && !QDate::isLeapYear(year)) day = 28;
    const QDate moved(year, startDay.month(), day);
    if (startDay.dayOfWeek() != Qt::Monday) return moved;
    // Monday 6 November 2023 for season 2025 lands on Wednesday 6 November 2024: fromMonday is 2,
    // so it goes back to the 4th. Saturday would be 5, so two days forward.
    const int fromMonday = moved.dayOfWeek() - Qt::Monday;  // 0..6
    return moved.addDays(fromMonday <= 3 ? -fromMonday : 7 - fromMonday);
}

QDateTime seasonStart(int seasonYear, QDate startDay) {
    const QDate day = seasonStartDay(seasonYear, startDay);
    if (!day.isValid()) return {};
    return day.startOfDay();
}

std::optional<QDate> storedSeasonStartDay(const planningdatac_v6& planning, int seasonYear) {
    for (const auto& athlete : planning.athletes)
        for (const auto& season : athlete.year)
            if (season.year == seasonYear && !season.micros.empty())
                return localDateTime(season.micros.front().monday).date();
    return std::nullopt;
}

void sortSeasonsByYear(std::vector<yearsplannings_v6>& seasons) {
    std::stable_sort(seasons.begin(), seasons.end(),
                     [](const yearsplannings_v6& a, const yearsplannings_v6& b) { return a.year > b.year; });
}

}  // namespace gt::planning
