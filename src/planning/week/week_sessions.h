#pragma once
// The sessions of a planned week as the week canvas handles them: reading a session's values
// whatever its lists hold, the look of its kind, the session of a slot, the blank record of an
// empty slot and the drop that moves or copies a slot's sessions to another slot. Times are
// the computer's local calendar and zone.
#include <QDateTime>
#include <Qt>
#include <optional>
#include <string>

#include "planning/season_view.h"
#include "records/planning/planning_records.h"

namespace gt::planning {

// Seconds since 1 January 2001 and back, in local time.
QDateTime localDateTime(double secondsSince2001);
double secondsSince2001(const QDateTime& time);

// Entry i of the session's `data`, 0 when the list is shorter.
double sessionValue(const sessioninmicro_v5& session, std::size_t i);
// Entry i of `titleanddes`, empty when the list is shorter.
const std::string& sessionText(const sessioninmicro_v5& session, std::size_t i);
// Entry i of `dateinInts` / `trainingtimeInt`, 0 when missing.
std::int64_t sessionDatePart(const sessioninmicro_v5& session, std::size_t i);
std::int64_t sessionTimePart(const sessioninmicro_v5& session, std::size_t i);

// The box colour and image of a session's kind.
struct SessionLook {
    Rgba colour;
    const char* image;  // "flatwater", "running", "stretching", "core", "gym", "slalom"
};
SessionLook sessionLook(const sessioninmicro_v5& session);
bool isDrySession(const sessioninmicro_v5& session);

// The week's session in the slot at `position`: the last with that dayPosition; -1 for none.
int slotSessionIndex(const microsplanning_v5& week, int position);

// The record a double click on an empty place makes: the slot's day (Monday + day - 1 local
// calendar days) at its start hour, in the computer's own time zone.
sessioninmicro_v5 blankSlotSession(double monday, int tag);

// Ctrl alone (the Command key of the planner) copies; any other combination moves.
bool copiesOnDrop(Qt::KeyboardModifiers modifiers);

// The sessions of the slot `fromTag` dropped on the slot `toTag`: moved, or with `copy` copied
// and appended in their order. Start times go by (D - d) local calendar days and 3 (S - s) hours;
// their date and time lists follow in local time. Returns the number of sessions moved or
// copied; false tags change nothing.
int dropSessions(microsplanning_v5& week, int fromTag, int toTag, bool copy);

// Moves a session's start by whole local calendar days (the wall-clock time stays across a
// daylight-saving change) and recomputes its date and time lists.
void shiftSessionDays(sessioninmicro_v5& session, int days);
// `dateinInts` and `trainingtimeInt` from `trainingtime`, in local time.
void setSessionDateLists(sessioninmicro_v5& session);

// The day of the week beginning on `monday` (0 Monday .. 6 Sunday, local calendar) on which the
// instant falls; none outside the week.
std::optional<int> weekDayOf(double monday, double instant);
// Puts the session on `day` (0 .. 6) of its week, in the same slot of the day, as a move on the
// canvas does: `dayPosition` and the date and time lists follow; `trainingtime` is kept.
void placeSessionOnDay(sessioninmicro_v5& session, int day);

}  // namespace gt::planning
