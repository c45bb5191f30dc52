#pragma once
// The calendars the week's sessions are exported to: a folder whose "*.ics" files are the
// calendars (desktop calendar applications import or subscribe to them). A calendar's title is
// its X-WR-CALNAME, else the file's base name; its identifier is its path. An empty store gets
// one calendar, "Gate Tracer.ics", as a desktop calendar always has one.
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

namespace gt::planning {

struct CalendarEntry {
    QString title;
    std::filesystem::path path;  // the identifier
};

struct CalendarAccess {
    bool granted = false;
    std::string reason;                    // why not, when not granted
    std::vector<CalendarEntry> calendars;  // in file-name byte order
};

// `<AppDataLocation>/calendars`, the default of the preference "calendarFolder".
QString defaultCalendarFolder();
// The preference's folder, or the default when it is unset or empty.
QString calendarFolder();

// Access is granted when the folder can be made and written in; then its calendars are listed.
CalendarAccess openCalendarStore(const std::filesystem::path& folder);

}  // namespace gt::planning
