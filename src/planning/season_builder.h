#pragma once
// What the group editor builds: seasons of 52 weeks from a start Monday, new athletes, and the
// add of its form to the working copy of the planning. No widgets: the editor hands the form's
// values over and shows what comes back.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "records/planning/planning_records.h"

namespace gt::planning {

// The start day at 06:00 local time; week n starts n - 1 weeks later, added as calendar days,
// so every week keeps 06:00 across the summer-time changes.
QDateTime seasonWeekStart(QDate startDay, int weekNumber);

// Weeks 1 to 52 of a season starting on `startDay`, each a fresh week.
std::vector<microsplanning_v5> seasonWeeks(QDate startDay);

// A season `year` with its 52 weeks and every other list empty.
yearsplannings_v6 newSeason(std::int64_t year, QDate startDay);

// Categories of the form: the first, then the second unless it is "-".
std::vector<std::string> formCategories(const std::string& first, const std::string& second);

// The values of the editor's form when Add is pressed.
struct GroupForm {
    QString coach;
    QString athleteName;
    QString email;
    QString seasonYear;  // as typed or stepped
    QString category1;
    QString category2;
    QDate startDay;
};

// The first field the add stops at, in the editor's order. An empty season year stops the add
// without a flag; a year that is not a number adds nothing either.
enum class FormProblem { CoachName, AthleteName, SeasonYearEmpty, Category, StartDay, SeasonYearNotNumber };
std::optional<FormProblem> checkGroupForm(const GroupForm& form);

enum class GroupAdd {
    NewAthlete,  // appended to the athletes; its member entry is the caller's to add
    NewSeason,   // appended to an existing athlete's seasons, its e-mail replaced
    YearExists,  // that athlete already has the season: nothing changed
    Refused,     // the form did not pass checkGroupForm: nothing changed
};
struct GroupAddOutcome {
    GroupAdd result;
    std::size_t athlete = 0;  // the athlete added to
};

// The form's add to the working copy: the coach's name taken, the season built, then the
// athlete of exactly that name (the last one when several share it) gets the season, or a new
// athlete is appended.
GroupAddOutcome addFormToPlanning(planningdatac_v6& planning, const GroupForm& form);

// Every athlete's seasons highest year first (the editor's Save).
void sortSeasonsForSave(planningdatac_v6& planning);

}  // namespace gt::planning
