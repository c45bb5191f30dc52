// A planned week (42 sessions) exported into a calendar file of 2,000 events, against libical
// parsing and writing that same file once: one export is one rewrite of the file, never one per
// row, so the two stay close (the "ratio" counter; at most 1.5 is what we hold to).
#include <benchmark/benchmark.h>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTimeZone>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern "C" {
#include <libical/ical.h>
}

#include "core/atomic_file.h"
#include "core/raw_file_writes.h"
#include "planning/calendar/ics_export.h"

namespace {

using gt::planning::CalendarEvent;

// Lays the sessions out six a day over seven days, starting every three hours from 07:00 to 22:00.
// Slot 8 falls on day 8 / 6 = 1 with 8 % 6 = 2, so it starts at 13:00 on the second day. The steps
// are plain seconds, which match calendar days because both callers pass a UTC midnight.
std::vector<CalendarEvent> week(const QDateTime& monday) {
    std::vector<CalendarEvent> events;
    for (int slot = 0; slot < 42; ++slot)
        events.push_back({"Session " + std::to_string(slot), "4 x (6 x (90'' / 90'')) / 4'", "Augsburg",
                          monday.addSecs((slot / 6) * 86400 + (7 + 3 * (slot % 6)) * 3600), 90});
    return events;
}

// A calendar of 2,000 earlier events, as an export leaves it.
std::string calendarOf2000() {
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("seed.ics").toStdString();
    (void)gt::writeFileAtomically(file, gt::planning::emptyCalendarText("Team"));
    const QDateTime start(QDate(2025, 1, 6), QTime(0, 0), QTimeZone::utc());
    // Fifty weeks of 40 events make the 2,000. Each week starts seven days after the last, so no
    // two events share a start.
    for (int w = 0; w < 2000 / 40; ++w) {
        std::vector<CalendarEvent> events = week(start.addDays(7 * w));
        // Drops the last two of the 42 sessions, those of the seventh day at 19:00 and 22:00.
        events.resize(40);
        (void)gt::planning::appendEventsToCalendar(file, events, "Europe/Berlin");
    }
    // The text is copied out before `dir` goes and takes the file with it.
    return *gt::readWholeFile(file);
}

// Built on the first call and kept for the process, so the fifty appends behind it run once. Both
// timed helpers call it before they start their clock.
const std::string& seed() {
    static const std::string text = calendarOf2000();
    return text;
}

// Puts the seed back first, untimed; otherwise the file would grow by 42 events with each
// iteration and later exports would cost more. A failed export aborts, so its time never enters
// the figures.
double exportOnce(const std::filesystem::path& file, const std::vector<CalendarEvent>& events) {
    (void)gt::writeFileAtomically(file, seed());
    const auto t0 = std::chrono::steady_clock::now();
    if (!gt::planning::appendEventsToCalendar(file, events, "Europe/Berlin")) std::abort();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double parseAndWriteOnce(const std::filesystem::path& file) {
    (void)gt::writeFileAtomically(file, seed());
    const auto t0 = std::chrono::steady_clock::now();
    const auto bytes = gt::readWholeFile(file);
    icalcomponent* c = icalparser_parse_string(bytes->c_str());
    // The `_r` form hands the buffer to the caller, hence the `free` below, which is timed along
    // with the rest.
    char* text = icalcomponent_as_ical_string_r(c);
    (void)gt::writeFileAtomically(file, text);
    std::free(text);
    icalcomponent_free(c);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_ExportWeekInto2000Events(benchmark::State& state) {
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("Team.ics").toStdString();
    const auto events = week(QDateTime(QDate(2026, 3, 23), QTime(0, 0), QTimeZone::utc()));
    for (auto _ : state) state.SetIterationTime(exportOnce(file, events));
}
BENCHMARK(BM_ExportWeekInto2000Events)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ParseAndWrite2000Events(benchmark::State& state) {
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("Team.ics").toStdString();
    for (auto _ : state) state.SetIterationTime(parseAndWriteOnce(file));
}
BENCHMARK(BM_ParseAndWrite2000Events)->UseManualTime()->Unit(benchmark::kMillisecond);

// Both in the same run, alternated, and their ratio.
void BM_ExportAgainstOneRewrite(benchmark::State& state) {
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("Team.ics").toStdString();
    const auto events = week(QDateTime(QDate(2026, 3, 23), QTime(0, 0), QTimeZone::utc()));
    double exporting = 0, rewriting = 0;
    for (auto _ : state) {
        const double e = exportOnce(file, events);
        const double r = parseAndWriteOnce(file);
        // Summed so that the ratio is one of totals: 30 ms against 20 ms gives 1.5.
        exporting += e;
        rewriting += r;
        // Only the export counts as the iteration's time; the rewrite shows through the ratio
        // alone.
        state.SetIterationTime(e);
    }
    state.counters["ratio"] = rewriting > 0 ? exporting / rewriting : 0;
}
BENCHMARK(BM_ExportAgainstOneRewrite)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
