/*
 * Adds events to an iCalendar file through libical, and makes or reads small pieces of calendar
 * text. An append runs inside a guarded rewrite: the callback receives the file's present bytes,
 * checks their line lengths, parses them, adds the zone's definition and one VEVENT per event, and
 * returns the whole new text. A refusal at any step comes back as a message in Expected instead of
 * a text. The root component is held by a smart pointer, and what is added to it belongs to it and
 * is freed with it.
 */
#include "planning/calendar/ics_export.h"

#include <QUuid>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" {
#include <libical/ical.h>
}

#include "core/atomic_file.h"
#include "core/byte_sizes.h"
#include "core/guarded_rewrite.h"

namespace gt::planning {

namespace {

// Freeing a component also frees its properties and subcomponents, so only the root of a tree may
// be held this way.
struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// 256 shifted left by 20 bits is 268,435,456 bytes, or 256 MB.
constexpr std::uint64_t maxCalendarBytes = 256ull << 20;

// Works in whole seconds, so milliseconds are dropped. The 0 asks for a date with a time of day,
// not an all-day date.
icaltimetype utcTime(const QDateTime& instant) {
    return icaltime_from_timet_with_zone(static_cast<time_t>(instant.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

// A date-time property in the zone (its TZID the zone's own name), or in UTC without one.
icalproperty* timeProperty(icalproperty_kind kind, const QDateTime& instant, icaltimezone* zone,
                           const std::string& zoneId) {
    icaltimetype t = utcTime(instant);
    // The instant stays the same and only its wall-clock form changes: 16:00 UTC in July becomes
    // 18:00 for Europe/Berlin.
    if (zone) t = icaltime_convert_to_zone(t, zone);
    icalproperty* p = kind == ICAL_DTSTART_PROPERTY ? icalproperty_new_dtstart(t) : icalproperty_new_dtend(t);
    // A TZID already on the property is removed first, so that it cannot end up with two. Without
    // a zone none is left, and the UTC value speaks for itself.
    icalproperty_remove_parameter_by_kind(p, ICAL_TZID_PARAMETER);
    if (zone) icalproperty_add_parameter(p, icalparameter_new_tzid(zoneId.c_str()));
    return p;
}

// The comparison is exact, so a definition under a longer, prefixed name does not count as this
// zone.
bool hasTimezone(icalcomponent* calendar, const std::string& zoneId) {
    for (icalcomponent* tz = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT); tz;
         tz = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
        icalproperty* id = icalcomponent_get_first_property(tz, ICAL_TZID_PROPERTY);
        if (id && zoneId == icalproperty_get_tzid(id)) return true;
    }
    return false;
}

// libical's own definition names the zone "/freeassociation.sourceforge.net/<zone>"; the copy
// added to the file takes the plain name that DTSTART and DTEND carry.
void addTimezone(icalcomponent* calendar, icaltimezone* zone, const std::string& zoneId) {
    // A calendar that already defines the zone is left alone, so repeated exports add the
    // definition once.
    if (hasTimezone(calendar, zoneId)) return;
    icalcomponent* definition = icaltimezone_get_component(zone);
    if (!definition) return;
    // The definition belongs to libical's own zone table. Renaming it or handing it to the
    // calendar directly would alter and later free shared data, hence the clone.
    icalcomponent* copy = icalcomponent_new_clone(definition);
    if (icalproperty* id = icalcomponent_get_first_property(copy, ICAL_TZID_PROPERTY))
        icalproperty_set_tzid(id, zoneId.c_str());
    icalcomponent_add_component(calendar, copy);
}

// The caller owns the result. VERSION and PRODID are the two properties iCalendar requires of
// every calendar; an empty name just leaves out the title.
icalcomponent* makeCalendar(const std::string& name) {
    icalcomponent* c = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
    icalcomponent_add_property(c, icalproperty_new_version("2.0"));
    icalcomponent_add_property(c, icalproperty_new_prodid("-//Gate Tracer//Week planner//EN"));
    if (!name.empty()) {
        icalproperty* title = icalproperty_new_x(name.c_str());
        icalproperty_set_x_name(title, "X-WR-CALNAME");
        icalcomponent_add_property(c, title);
    }
    return c;
}

std::string textOf(icalcomponent* c) {
    // The "_r" form returns a buffer that the caller must free, unlike the plain form, whose
    // buffer libical manages. A null result gives an empty string, and freeing null does nothing.
    char* text = icalcomponent_as_ical_string_r(c);
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

bool blank(const std::string& s) {
    return s.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The calendar's text with the events added to what `bytes` holds.
Expected<std::string, std::string> calendarWithEvents(const std::filesystem::path& file,
                                                      const std::string& bytes,
                                                      const std::vector<CalendarEvent>& events,
                                                      const std::string& zoneId, const QDateTime& now) {
    Component calendar;
    // A file that is empty or holds only white space becomes a new calendar named after the file:
    // "Team.ics" gets the title "Team".
    if (blank(bytes)) {
        calendar.reset(makeCalendar(file.stem().string()));
    } else {
        if (auto refusal = calendarLineRefusal(bytes, file.filename().string()))
            return Unexpected(std::move(*refusal));
        // The length check above has to come first, since the parser is what it protects from very
        // long lines. Text with several top-level components parses to a wrapper component, not a
        // VCALENDAR, and is refused below.
        calendar.reset(icalparser_parse_string(bytes.c_str()));
        if (!calendar || icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT)
            return Unexpected(std::string("not a calendar file"));
    }
    // An empty id and a name libical does not know both give null, and then the times are written
    // in UTC.
    icaltimezone* zone = zoneId.empty() ? nullptr : icaltimezone_get_builtin_timezone(zoneId.c_str());
    if (zone) addTimezone(calendar.get(), zone, zoneId);
    const icaltimetype stamp = utcTime(now);
    for (const CalendarEvent& e : events) {
        icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        // Each event gets a new identifier on each run, so exporting the same session again adds a
        // second event and does not replace the first.
        const QByteArray uid = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        icalcomponent_add_property(event, icalproperty_new_uid(uid.constData()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
        icalcomponent_add_property(event, icalproperty_new_summary(e.summary.c_str()));
        icalcomponent_add_property(event, icalproperty_new_description(e.description.c_str()));
        icalcomponent_add_property(event, icalproperty_new_location(e.location.c_str()));
        icalcomponent_add_property(event, timeProperty(ICAL_DTSTART_PROPERTY, e.start, zone, zoneId));
        // The end is the start plus the duration in seconds: 90 minutes add 5400, so 18:00 ends at
        // 19:30. Zero minutes give an end equal to the start.
        icalcomponent_add_property(
            event, timeProperty(ICAL_DTEND_PROPERTY, e.start.addSecs(e.minutes * 60), zone, zoneId));
        icalcomponent_add_component(calendar.get(), event);
    }
    return textOf(calendar.get());
}

}  // namespace

// Measures unfolded lines without building them. For "abc", then " de", then "f", the lengths run
// 3, 3 + 3 = 6, then 1, so the longest is 6. The leading blank and any CR are counted too. Exactly
// 1,048,576 bytes still passes.
std::optional<std::string> calendarLineRefusal(std::string_view text, const std::string& fileName) {
    // A line ends at LF; one that starts with a space or a tab continues the line before it.
    std::size_t longest = 0, current = 0, at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::size_t length = (end == std::string_view::npos ? text.size() : end) - at;
        // The first line has nothing before it to continue, so a leading blank there does not
        // count as a fold.
        const bool continued = at > 0 && (text[at] == ' ' || text[at] == '\t');
        current = continued ? current + length : length;
        longest = std::max(longest, current);
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    if (longest <= maxCalendarLineBytes) return std::nullopt;
    return fileName + " has a line of " + megabytesText(longest) +
           ", longer than a calendar line can be (at most 1 MB): the file is left as it is";
}

std::string emptyCalendarText(const std::string& name) {
    Component c(makeCalendar(name));
    return textOf(c.get());
}

std::string calendarNameOf(const std::string& icsText) {
    // Lines may be folded (CRLF and a blank continue a line); the name is short and rarely is.
    std::size_t at = 0;
    while ((at = icsText.find("X-WR-CALNAME", at)) != std::string::npos) {
        // The name counts only at the start of a line; the same words inside a description are
        // passed over.
        if (at == 0 || icsText[at - 1] == '\n') {
            const std::size_t colon = icsText.find(':', at);
            const std::size_t end = icsText.find_first_of("\r\n", at);
            // The colon has to be on the same line. Parameters before it are skipped, so
            // "X-WR-CALNAME;VALUE=TEXT:Team" gives "Team".
            if (colon != std::string::npos && (end == std::string::npos || colon < end)) {
                std::string name =
                    icsText.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
                return name;
            }
        }
        // 12 is the length of "X-WR-CALNAME", so the search goes on behind the rejected match and
        // cannot find it again.
        at += 12;
    }
    return {};
}

Expected<void, std::string> appendEventsToCalendar(const std::filesystem::path& file,
                                                   const std::vector<CalendarEvent>& events,
                                                   const std::string& zoneId) {
    // The events are added to the calendar as it is when it is written: events another program
    // (a calendar application) adds meanwhile stay.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto done = rewriteFileGuarded(
        file, FileKind{"calendar", maxCalendarBytes},
        [&](const std::optional<std::string>& bytes) -> Expected<std::optional<std::string>, std::string> {
            // A vanished file is an error here, while an empty one is filled: a calendar removed
            // since it was listed is not brought back.
            if (!bytes) return Unexpected(file.filename().string() + " is not there any more");
            auto text = calendarWithEvents(file, *bytes, events, zoneId, now);
            if (!text) return Unexpected(std::move(text.error()));
            return std::optional<std::string>(std::move(*text));
        });
    if (!done) return Unexpected(std::move(done.error()));
    return {};
}

}  // namespace gt::planning
