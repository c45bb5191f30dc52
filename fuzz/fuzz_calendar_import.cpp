// Any bytes as a calendar file: the import appends its events or refuses with a reason and
// leaves the file as it was; what it writes is a calendar libical reads again.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" {
#include <libical/ical.h>
}

#include "planning/calendar/ics_export.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One file of this process's own, removed when the run ends.
    static const struct Scratch {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("fuzz_calendar_" + std::to_string(::getpid()) + ".ics");
        ~Scratch() {
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
    } scratch;
    const std::filesystem::path& file = scratch.path;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    const gt::planning::CalendarEvent event{"Gates", "Upstreams", "Tacen",
                                            QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC), 60};
    const auto done = gt::planning::appendEventsToCalendar(file, {event}, "Europe/Berlin");
    std::ifstream in(file, std::ios::binary);
    const std::string after{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!done) {
        if (done.error().empty() || after != bytes) std::abort();  // refused with a reason, untouched
        return 0;
    }
    if (gt::planning::calendarLineRefusal(after, "written")) std::abort();
    icalcomponent* again = icalparser_parse_string(after.c_str());
    if (!again || icalcomponent_isa(again) != ICAL_VCALENDAR_COMPONENT) std::abort();
    icalcomponent_free(again);
    return 0;
}
