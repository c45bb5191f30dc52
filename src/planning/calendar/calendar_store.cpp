/*
 * Finds the folder that holds the calendars and lists the calendar files in it. Opening the store
 * creates the folder if needed, tests that it can be written, collects the files and makes a first
 * calendar when there are none. Access that is granted therefore comes with at least one calendar,
 * and a refusal carries its reason.
 */
#include "planning/calendar/calendar_store.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <fstream>
#include <system_error>

#include "app/preferences/preferences.h"
#include "core/guarded_rewrite.h"
#include "core/regular_file.h"
#include "planning/calendar/ics_export.h"

namespace gt::planning {

namespace fs = std::filesystem;

namespace {
constexpr char defaultCalendarName[] = "Gate Tracer";
// The title sits in the calendar's head, before its first event.
constexpr std::uint64_t headBytes = 64 * 1024;

QString titleOf(const fs::path& file) {
    // Anything but a regular file is named after its path without being opened, as reading a pipe
    // could wait forever.
    if (notARegularFile(file)) return QString::fromStdString(file.stem().string());
    std::string head(headBytes, '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), static_cast<std::streamsize>(headBytes));
    // A file shorter than the head makes the read fail, and gcount tells what came: 500 bytes
    // leave a head of 500, a file that did not open leaves none.
    head.resize(in ? headBytes : static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    const std::string name = calendarNameOf(head);
    if (!name.empty()) return QString::fromStdString(name);
    return QString::fromStdString(file.stem().string());
}

// Tries to create a real file instead of reading permission bits; the temporary file removes
// itself when the probe goes out of scope.
bool canWriteIn(const fs::path& folder) {
    QTemporaryFile probe(QString::fromStdString((folder / ".gt-access-XXXXXX").string()));
    return probe.open();
}
}  // namespace

QString defaultCalendarFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/calendars");
}

QString calendarFolder() {
    const QString chosen = Preferences().textValue(pref::calendarFolder);
    return chosen.isEmpty() ? defaultCalendarFolder() : chosen;
}

CalendarAccess openCalendarStore(const fs::path& folder) {
    CalendarAccess access;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error)) {
        access.reason = error ? error.message() : "not a folder";
        return access;
    }
    if (!canWriteIn(folder)) {
        access.reason = "the folder cannot be written";
        return access;
    }
    access.granted = true;
    std::vector<fs::path> files;
    // The error code overloads keep a failed listing from throwing; the loop ends instead.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& p = it->path();
        // The extension is compared exactly, so a file ending in ".ICS" is not listed.
        if (p.extension() == ".ics" && it->is_regular_file(error)) files.push_back(p);
    }
    if (files.empty()) {
        const fs::path made = folder / (std::string(defaultCalendarName) + ".ics");
        // Made only while the name is free: a calendar another program made there meanwhile is
        // listed as it is.
        if (!writeChosenFile(ChosenFile{made, std::nullopt}, emptyCalendarText(defaultCalendarName)) &&
            !fs::is_regular_file(made, error)) {
            // Access was granted above on the strength of the folder alone, and is taken back
            // here.
            access.granted = false;
            access.reason = "the first calendar cannot be made";
            return access;
        }
        files.push_back(made);
    }
    // Directory order is unspecified, so sorting by path keeps the list the same from one opening
    // to the next.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
    for (const fs::path& p : files) access.calendars.push_back({titleOf(p), p});
    return access;
}

}  // namespace gt::planning
