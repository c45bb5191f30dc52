#pragma once
// Appending events to a calendar file: the file is parsed, one VEVENT per event is added (its
// earlier events kept) and the file rewritten once, atomically. Start and end carry the zone
// given (the computer's), with that zone's VTIMEZONE; a zone libical lacks gives UTC times.
#include <QDateTime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/expected.h"

namespace gt::planning {

struct CalendarEvent {
    std::string summary;
    std::string description;
    std::string location;
    QDateTime start;
    long long minutes = 0;
};

// The longest line a calendar file may have once its folded lines are joined. Calendar lines are
// short (folded at 75 bytes); a megabyte is far beyond any real event, and libical's line reader
// slows down with the square of a line's length.
inline constexpr std::size_t maxCalendarLineBytes = std::size_t{1} << 20;

// Why a calendar text is not handed to libical, or nothing: a line (folds joined) longer than
// maxCalendarLineBytes. `fileName` is named in the reason.
std::optional<std::string> calendarLineRefusal(std::string_view icsText, const std::string& fileName);

// `zoneId` is an IANA name such as "Europe/Berlin" (QTimeZone::systemTimeZoneId()).
Expected<void, std::string> appendEventsToCalendar(const std::filesystem::path& file,
                                                   const std::vector<CalendarEvent>& events,
                                                   const std::string& zoneId);

// A new, empty calendar text with its name.
std::string emptyCalendarText(const std::string& name);
// The X-WR-CALNAME of a calendar text; empty when it has none or cannot be parsed.
std::string calendarNameOf(const std::string& icsText);

}  // namespace gt::planning
