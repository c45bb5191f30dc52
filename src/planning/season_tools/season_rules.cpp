#include "planning/season_tools/season_rules.h"

#include <algorithm>

namespace gt::planning {

QDate seasonStartDay(int seasonYear, QDate startDay) {
    if (!startDay.isValid()) return {};
    const int year = seasonYear - 1;
    int day = startDay.day();
    if (startDay.month() == 2 && day == 29 && !QDate::isLeapYear(year)) day = 28;
    return QDate(year, startDay.month(), day);
}

QDateTime seasonStart(int seasonYear, QDate startDay) {
    const QDate day = seasonStartDay(seasonYear, startDay);
    if (!day.isValid()) return {};
    return day.startOfDay();
}

void sortSeasonsByYear(std::vector<yearsplannings_v6>& seasons) {
    std::stable_sort(seasons.begin(), seasons.end(),
                     [](const yearsplannings_v6& a, const yearsplannings_v6& b) { return a.year > b.year; });
}

}  // namespace gt::planning
