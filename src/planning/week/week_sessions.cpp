/*
 * Reads, places and moves the sessions of a week. A session's slot is its `dayPosition`, while
 * drags and double clicks name slots by tag, which positionOfTag translates. The start is held
 * twice, as `trainingtime` and as the date and time lists, so the functions that move a session
 * finish with setSessionDateLists to bring the lists back in step.
 */
#include "planning/week/week_sessions.h"

#include <QTimeZone>
#include <cmath>

#include "planning/week/canvas_geometry.h"
#include "records/planning/planned_session.h"

namespace gt::planning {
namespace {
// Seconds from the Unix epoch to 1 January 2001, UTC.
constexpr qint64 epoch2001 = 978307200;
// Lives as long as the program, so sessionText can return a reference to it when the entry is
// missing.
const std::string emptyText;

template <class List>
auto entryOr(const List& list, std::size_t i, typename List::value_type fallback) {
    return i < list.size() ? list[i] : fallback;
}
}  // namespace

QDateTime localDateTime(double seconds) {
    // Rounds to the nearest millisecond: plain truncation could turn a sum just under a whole
    // second into the second before.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround((seconds + epoch2001) * 1000.0)));
}

double secondsSince2001(const QDateTime& time) {
    return static_cast<double>(time.toMSecsSinceEpoch()) / 1000.0 - static_cast<double>(epoch2001);
}

double sessionValue(const sessioninmicro_v5& s, std::size_t i) {
    return entryOr(s.data, i, 0.0);
}
const std::string& sessionText(const sessioninmicro_v5& s, std::size_t i) {
    return i < s.titleanddes.size() ? s.titleanddes[i] : emptyText;
}
std::int64_t sessionDatePart(const sessioninmicro_v5& s, std::size_t i) {
    return entryOr(s.dateinInts, i, 0);
}
std::int64_t sessionTimePart(const sessioninmicro_v5& s, std::size_t i) {
    return entryOr(s.trainingtimeInt, i, 0);
}

bool isDrySession(const sessioninmicro_v5& s) {
    return sessionValue(s, sessionWW) == 0 && sessionValue(s, sessionFW) == 0;
}

// The order of the tests decides between several flags: flat water wins over white water, and a
// dry session with both 22 and 19 set is "running". A dry session with none of the three tested
// slots set is "gym".
SessionLook sessionLook(const sessioninmicro_v5& s) {
    constexpr Rgba dry{255, 200, 50, 1};
    if (sessionValue(s, sessionFW) == 1) return {{145, 230, 255, 1}, "flatwater"};
    if (isDrySession(s)) {
        if (sessionValue(s, 22) == 1) return {dry, "running"};
        if (sessionValue(s, 19) == 1) return {dry, "stretching"};
        if (sessionValue(s, 21) == 1) return {dry, "core"};
        return {dry, "gym"};
    }
    return {{32, 154, 200, 1}, "slalom"};
}

int slotSessionIndex(const microsplanning_v5& week, int position) {
    int found = -1;
    for (std::size_t i = 0; i < week.sessions.size(); ++i)
        if (week.sessions[i].dayPosition == position) found = static_cast<int>(i);
    return found;
}

// Positions run six to a day: position 13 is day 13 / 6 = 2 after Monday, slot 13 % 6 = 1. A tag
// that names no slot falls back to position 0.
sessioninmicro_v5 blankSlotSession(double monday, int tag) {
    const int position = positionOfTag(tag).value_or(0);
    const QDate day = localDateTime(monday).date().addDays(position / 6);
    const int hour = slotHour(position % 6);
    sessioninmicro_v5 s{};
    s.dateinInts = {day.year(), day.month(), day.day()};
    s.trainingtimeInt = {hour, 0};
    // The day and hour are the computer's, so the record names the computer's zone: the editor
    // reads them back in the zone the record names.
    s.trainingtimezones = QTimeZone::systemTimeZoneId().toStdString();
    s.trainingtime = secondsSince2001(QDateTime(day, QTime(hour, 0)));
    s.titleanddes.assign(3, std::string());
    s.data.assign(sessionDataCount, 0.0);
    s.dayPosition = position;
    return s;
}

bool copiesOnDrop(Qt::KeyboardModifiers modifiers) {
    // The keypad bit is masked out first, so it can't turn a copy into a move; Ctrl with Shift
    // still moves.
    return (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

void setSessionDateLists(sessioninmicro_v5& s) {
    const QDateTime t = localDateTime(s.trainingtime);
    s.dateinInts = {t.date().year(), t.date().month(), t.date().day()};
    s.trainingtimeInt = {t.time().hour(), t.time().minute()};
}

// Compares local dates, so the hour stored with `monday` has no effect: late on Wednesday still
// gives 2.
std::optional<int> weekDayOf(double monday, double instant) {
    const qint64 day = localDateTime(monday).date().daysTo(localDateTime(instant).date());
    if (day < 0 || day >= canvasDays) return std::nullopt;
    return static_cast<int>(day);
}

void placeSessionOnDay(sessioninmicro_v5& s, int day) {
    // A position that names no canvas slot is treated as slot 1. Canvas days count from 1, hence
    // `day + 1` below.
    const int slot = canvasSlotOf(s.dayPosition).value_or(CanvasSlot{1, 1}).slot;
    s.dayPosition = canvasDayPosition({day + 1, slot}).value_or(s.dayPosition);
    setSessionDateLists(s);
}

void shiftSessionDays(sessioninmicro_v5& s, int days) {
    s.trainingtime = secondsSince2001(localDateTime(s.trainingtime).addDays(days));
    setSessionDateLists(s);
}

int dropSessions(microsplanning_v5& week, int fromTag, int toTag, bool copy) {
    const std::optional<int> from = positionOfTag(fromTag), to = positionOfTag(toTag);
    if (!from || !to) return 0;
    // A tag is ten times the day plus the slot. From 12 to 34 the start moves 3 - 1 = 2 days and 3
    // * (4 - 2) = 6 hours; to an earlier slot the hours are negative.
    const int days = toTag / 10 - fromTag / 10;
    const int hours = 3 * (toTag % 10 - fromTag % 10);
    // Takes the session by value, so a copy leaves the original as it was.
    auto moved = [&](sessioninmicro_v5 s) {
        s.dayPosition = *to;
        s.trainingtime =
            secondsSince2001(localDateTime(s.trainingtime).addDays(days).addSecs(3600LL * hours));
        setSessionDateLists(s);
        return s;
    };
    int count = 0;
    if (copy) {
        // Loops over a snapshot: appending to `week.sessions` may reallocate it, and a copy
        // dropped on its own slot would otherwise be met again and copied without end.
        const std::vector<sessioninmicro_v5> before = week.sessions;
        for (const sessioninmicro_v5& s : before)
            if (s.dayPosition == *from) week.sessions.push_back(moved(s)), ++count;
    } else {
        for (sessioninmicro_v5& s : week.sessions)
            if (s.dayPosition == *from) s = moved(s), ++count;
    }
    return count;
}

}  // namespace gt::planning
