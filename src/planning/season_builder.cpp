/*
 * Turns the group editor's form into a change of the planning in memory. addFormToPlanning runs
 * checkGroupForm, looks the athlete up by name, then builds the weeks through newSeason and
 * seasonWeeks. Seasons are appended as they come; the year order is made separately by
 * sortSeasonsForSave.
 */
#include "planning/season_builder.h"

#include "core/numbers.h"
#include "planning/season_tools/season_rules.h"
#include "records/planning/planned_session.h"

namespace gt::planning {

namespace {
constexpr qint64 secondsFrom1970To2001 = 978307200;
// Week dates are stored as seconds since the start of 2001 UTC, so the same local 06:00 gives
// different values in different time zones.
double since2001(const QDateTime& t) {
    return static_cast<double>(t.toMSecsSinceEpoch()) / 1000.0 - secondsFrom1970To2001;
}
}  // namespace

QDateTime seasonWeekStart(QDate startDay, int weekNumber) {
    // Week 1 adds no days; a start on Monday 5 January 2026 puts week 3 on 19 January.
    return QDateTime(startDay.addDays(7LL * (weekNumber - 1)), QTime(6, 0));
}

std::vector<microsplanning_v5> seasonWeeks(QDate startDay) {
    std::vector<microsplanning_v5> weeks;
    weeks.reserve(weeksPerSeason);
    for (int n = 1; n <= weeksPerSeason; ++n)
        weeks.push_back(newWeek(n, since2001(seasonWeekStart(startDay, n))));
    return weeks;
}

yearsplannings_v6 newSeason(std::int64_t year, QDate startDay) {
    yearsplannings_v6 season{};
    season.year = year;
    season.micros = seasonWeeks(startDay);
    return season;
}

std::vector<std::string> formCategories(const std::string& first, const std::string& second) {
    std::vector<std::string> out{first};
    if (second != "-" && !second.empty()) out.push_back(second);
    return out;
}

std::optional<FormProblem> checkGroupForm(const GroupForm& form) {
    if (form.coach.isEmpty()) return FormProblem::CoachName;
    if (form.athleteName.isEmpty()) return FormProblem::AthleteName;
    if (form.seasonYear.isEmpty()) return FormProblem::SeasonYearEmpty;
    if (form.category1 == QLatin1String("-") || form.category1.isEmpty()) return FormProblem::Category;
    if (!form.startDay.isValid() || form.startDay.dayOfWeek() != Qt::Monday) return FormProblem::StartDay;
    // A year of spaces passes the empty test above and is left to this one, which trims first.
    if (!parseWholeNumber(form.seasonYear.trimmed().toStdString())) return FormProblem::SeasonYearNotNumber;
    return std::nullopt;
}

GroupAddOutcome addFormToPlanning(planningdatac_v6& planning, const GroupForm& form) {
    // A returned problem counts as true here. Passing this line is what makes the unchecked
    // dereference of the parsed year below valid.
    if (checkGroupForm(form)) return {GroupAdd::Refused};
    const std::int64_t year = *parseWholeNumber(form.seasonYear.trimmed().toStdString());
    const std::string name = form.athleteName.toStdString();

    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < planning.athletes.size(); ++i)
        if (planning.athletes[i].name == name) found = i;  // the last of that name

    if (found) {
        athletesplanning_v6& athlete = planning.athletes[*found];
        // Looked for before the coach's name is written, so a duplicate year leaves the planning
        // untouched.
        for (const auto& season : athlete.year)
            if (season.year == year) return {GroupAdd::YearExists, *found};
    }
    planning.coach = form.coach.toStdString();
    yearsplannings_v6 season = newSeason(year, form.startDay);
    if (found) {
        athletesplanning_v6& athlete = planning.athletes[*found];
        athlete.year.push_back(std::move(season));
        // The e-mail is replaced even by an empty one, while the form's categories are not applied
        // to an existing athlete.
        athlete.email = form.email.toStdString();
        return {GroupAdd::NewSeason, *found};
    }
    athletesplanning_v6 athlete{};
    athlete.name = name;
    athlete.email = form.email.toStdString();
    athlete.categories = formCategories(form.category1.toStdString(), form.category2.toStdString());
    athlete.year.push_back(std::move(season));
    planning.athletes.push_back(std::move(athlete));
    return {GroupAdd::NewAthlete, planning.athletes.size() - 1};
}

void sortSeasonsForSave(planningdatac_v6& planning) {
    for (auto& athlete : planning.athletes) sortSeasonsByYear(athlete.year);
}

}  // namespace gt::planning
