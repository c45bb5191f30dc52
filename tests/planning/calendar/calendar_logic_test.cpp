// The calendar export's rows (each start moved into the session's zone), the calendar store and
// the events written into a calendar file. Runs in Europe/Berlin.
#include <gtest/gtest.h>
#include <QTimeZone>

extern "C" {
#include <libical/ical.h>
}

#include "planning/calendar/calendar_rows.h"
#include "planning/calendar/calendar_store.h"
#include "planning/calendar/ics_export.h"
#include "support/temp_dir.h"

namespace gt::planning {
namespace {

// Seconds from the Unix epoch to 1 January 2001, 00:00 UTC. Stored training times count from 2001,
// so this is taken off a Unix time to get one.
constexpr double epoch2001 = 978307200.0;

// A session stored at the given Berlin wall time.
sessioninmicro_v5 storedAt(const QDateTime& berlinWallTime, std::string zone, double hours = 1.5) {
    // The record carries just enough for a row: the first two texts come back as title and
    // description, and data[28] as the duration in hours. Tests that need a thinner record cut
    // these lists down afterwards.
    sessioninmicro_v5 s{};
    // The instant is stored, not the wall time: 10:00 on 15 January in Berlin goes in as 09:00 UTC
    // less the 2001 offset, and the zone name stands beside it without changing it.
    s.trainingtime = static_cast<double>(berlinWallTime.toSecsSinceEpoch()) - epoch2001;
    s.trainingtimezones = std::move(zone);
    s.titleanddes = {"Gates", "Upstreams", "Technique"};
    s.trainingplace = "Augsburg";
    s.data.assign(42, 0.0);
    s.data[28] = hours;
    return s;
}

QDateTime berlin(int y, int m, int d, int h) {
    return QDateTime(QDate(y, m, d), QTime(h, 0), QTimeZone("Europe/Berlin"));
}
QDateTime utc(int y, int m, int d, int h) {
    return QDateTime(QDate(y, m, d), QTime(h, 0), QTimeZone::utc());
}

// The stored instant is read as a wall time on the computer's clock, and that wall time is then
// taken in the session's zone. For Tokyo in January, 09:00 UTC reads as 10:00 in Berlin, and 10:00
// in Tokyo is 01:00 UTC. A zone nobody knows leaves the instant as stored.
TEST(CalendarRows, StartMovesIntoTheSessionZone) {
    // Every expected start rests on Berlin being the local zone; under another one the cases would
    // fail for a reason that has nothing to do with the rows.
    ASSERT_EQ(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Berlin"));
    struct Case {
        const char* what;
        QDateTime stored;
        std::string zone;
        QDateTime start;
    };
    // The summer cases catch an offset taken from the wrong date. On 1 July 10:00 in Berlin is
    // 08:00 UTC and 10:00 in Noronha is 12:00 UTC, a move of four hours; the winter difference of
    // three would give 11:00.
    const std::vector<Case> cases = {
        // 10:00 in Tokyo is 02:00 in Berlin in winter.
        {"Tokyo in January", berlin(2026, 1, 15, 10), "Asia/Tokyo", utc(2026, 1, 15, 1)},
        {"own zone", berlin(2026, 1, 15, 10), "Europe/Berlin", utc(2026, 1, 15, 9)},
        {"unknown zone counts as local", berlin(2026, 1, 15, 10), "Mars/Olympus", utc(2026, 1, 15, 9)},
        // UTC-2 all year: three hours behind Berlin in winter.
        {"three hours behind", berlin(2026, 1, 15, 10), "America/Noronha", utc(2026, 1, 15, 12)},
        // Either side of the change to summer time (29 March 2026): each offset as in force then.
        {"before the change", berlin(2026, 3, 28, 10), "Asia/Tokyo", utc(2026, 3, 28, 1)},
        {"after the change", berlin(2026, 3, 30, 10), "Asia/Tokyo", utc(2026, 3, 30, 1)},
        {"summer, three hours behind in winter", berlin(2026, 7, 1, 10), "America/Noronha",
         utc(2026, 7, 1, 12)},
    };
    for (const Case& c : cases) {
        // Seconds since the epoch are compared, so the row may hold its date in whichever zone it
        // likes as long as the instant is right.
        const CalendarRow row = calendarRow(storedAt(c.stored, c.zone));
        EXPECT_EQ(row.date.toSecsSinceEpoch(), c.start.toSecsSinceEpoch())
            << c.what << ": " << row.date.toString(Qt::ISODate).toStdString();
    }
}

// A full record fills each field of the row; a record with short lists must give empty texts and a
// zero duration instead of reading past their ends.
TEST(CalendarRows, FieldsShortListsAndDurations) {
    const CalendarRow row = calendarRow(storedAt(berlin(2026, 1, 15, 10), "Europe/Berlin", 0.75));
    EXPECT_EQ(row.title, "Gates");
    EXPECT_EQ(row.description, "Upstreams");
    EXPECT_EQ(row.location, "Augsburg");
    EXPECT_EQ(row.status, "Waiting");
    EXPECT_EQ(row.duration, 0.75);

    sessioninmicro_v5 thin = storedAt(berlin(2026, 1, 15, 10), "Europe/Berlin");
    // With one text alone the title stays empty too: the lone "only" is not taken as a title.
    // Cutting data to 20 values removes index 28, where the duration is read.
    thin.titleanddes = {"only"};
    thin.data.resize(20);
    const CalendarRow thinRow = calendarRow(thin);
    EXPECT_EQ(thinRow.title, "");
    EXPECT_EQ(thinRow.description, "");
    EXPECT_EQ(thinRow.duration, 0);

    struct M {
        double hours;
        long long minutes;
    };
    // Part minutes are cut off, not rounded: 0.3333 h is 19.998 minutes and gives 19. Negative
    // hours keep their sign, infinity gives 0, and a huge value stops at 10080 minutes, which is
    // seven days.
    for (const M& m : std::vector<M>{{1.5, 90},
                                     {0.75, 45},
                                     {0, 0},
                                     {0.3333, 19},
                                     {-0.5, -30},
                                     {std::numeric_limits<double>::infinity(), 0},
                                     {1e300, 10080}})
        EXPECT_EQ(durationMinutes(m.hours), m.minutes) << m.hours;
}

// A value-initialised plan holds nothing to select, so even index 0 is past the end; -1 tries the
// other side of the range. Both must give an empty list.
TEST(CalendarRows, WeekOutOfRangeGivesNoRows) {
    planningdatac_v6 p{};
    EXPECT_TRUE(calendarRows(p, 0, 0, 0).empty());
    EXPECT_TRUE(calendarRows(p, -1, 0, 0).empty());
}

// Owns a parsed calendar and frees the whole tree with it. The components handed out by events()
// are borrowed from that tree and end when this does. It must not be copied, since two owners
// would free one tree; a failed parse leaves root null and nothing to free.
struct Parsed {
    icalcomponent* root = nullptr;
    ~Parsed() {
        if (root) icalcomponent_free(root);
    }
};

// Collects the calendar's events in file order. libical keeps the position of such a walk inside
// the component itself, so the walk is finished here and callers go by index, free to make other
// libical calls in between.
std::vector<icalcomponent*> events(icalcomponent* cal) {
    std::vector<icalcomponent*> out;
    for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT))
        out.push_back(e);
    return out;
}

// Turns the event's start into a Unix time through the zone its TZID names. A time without a zone
// is read as UTC, so a TZID that led to no VTIMEZONE would show: 02:00 in Berlin would come out as
// 02:00 UTC, not 01:00, and the comparison would fail.
time_t startOf(icalcomponent* event) {
    const icaltimetype t = icalcomponent_get_dtstart(event);
    return icaltime_as_timet_with_zone(t, t.zone ? t.zone : icaltimezone_get_utc_timezone());
}
time_t endOf(icalcomponent* event) {
    const icaltimetype t = icalcomponent_get_dtend(event);
    return icaltime_as_timet_with_zone(t, t.zone ? t.zone : icaltimezone_get_utc_timezone());
}

class CalendarFiles : public test::TempDirTest {};

// An export must add to the calendar: the earlier event and the calendar's name stay, the new
// events follow in the order given, and their zone is described once however often sessions are
// exported.
TEST_F(CalendarFiles, EventsAppendedInTheComputersZoneEarlierEventsKept) {
    // This calendar has a single event in UTC and no VTIMEZONE, so a zone found in the file later
    // was put there by the append.
    const std::string earlier =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\nX-WR-CALNAME:Team\r\n"
        "BEGIN:VEVENT\r\nUID:old-1\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:20260110T080000Z\r\n"
        "DTEND:20260110T090000Z\r\nSUMMARY:Old\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    test::writeFile(file("Team.ics"), earlier);
    // A winter start, one after the change to summer time, and an event of no length. The first
    // starts at 01:00 UTC, 02:00 in Berlin, and its 90 minutes end it at 03:30.
    const std::vector<CalendarEvent> written = {
        {"Gates", "Upstreams", "Augsburg", utc(2026, 1, 15, 1), 90},
        {"Run", "", "", utc(2026, 3, 30, 5), 45},
        {"Zero", "", "", utc(2026, 3, 28, 5), 0},
    };
    ASSERT_TRUE(appendEventsToCalendar(file("Team.ics"), written, "Europe/Berlin"));
    const std::string text = test::readFile(file("Team.ics"));
    EXPECT_NE(text.find("DTSTART;TZID=Europe/Berlin:20260115T020000"), std::string::npos) << text;
    EXPECT_NE(text.find("DTEND;TZID=Europe/Berlin:20260115T033000"), std::string::npos);
    EXPECT_NE(text.find("TZID:Europe/Berlin"), std::string::npos);  // the VTIMEZONE the times name
    // libical's built-in zones carry a TZID with a prefix of its own that holds this word. The
    // file must use the plain zone name, in the times and in the VTIMEZONE alike.
    EXPECT_EQ(text.find("freeassociation"), std::string::npos);
    EXPECT_NE(text.find("X-WR-CALNAME:Team"), std::string::npos);

    Parsed p{icalparser_parse_string(text.c_str())};
    ASSERT_NE(p.root, nullptr);
    const auto all = events(p.root);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_STREQ(icalcomponent_get_uid(all[0]), "old-1");
    // The old event is at index 0, so written[i] is found at i + 1. The length is checked through
    // both ends: 90 minutes must come back as 5400 seconds, and the event of no length as 0.
    for (std::size_t i = 0; i < written.size(); ++i) {
        icalcomponent* e = all[i + 1];
        EXPECT_STREQ(icalcomponent_get_summary(e), written[i].summary.c_str());
        EXPECT_EQ(startOf(e), written[i].start.toSecsSinceEpoch()) << i;
        EXPECT_EQ(endOf(e) - startOf(e), written[i].minutes * 60) << i;
        EXPECT_NE(icalcomponent_get_first_property(e, ICAL_DTSTAMP_PROPERTY), nullptr);
    }
    // Calendar programs take events with the same UID for one event, so each needs its own.
    EXPECT_STRNE(icalcomponent_get_uid(all[1]), icalcomponent_get_uid(all[2]));
    EXPECT_STREQ(icalcomponent_get_location(all[1]), "Augsburg");
    EXPECT_STREQ(icalcomponent_get_description(all[1]), "Upstreams");

    // A second export adds its events and no second VTIMEZONE.
    ASSERT_TRUE(appendEventsToCalendar(file("Team.ics"), {written[0]}, "Europe/Berlin"));
    const std::string again = test::readFile(file("Team.ics"));
    std::size_t zones = 0;
    // The search resumes one character past each match; without the step it would find the same
    // VTIMEZONE for ever.
    for (std::size_t at = 0; (at = again.find("BEGIN:VTIMEZONE", at)) != std::string::npos; ++at) ++zones;
    EXPECT_EQ(zones, 1u);
    Parsed q{icalparser_parse_string(again.c_str())};
    // One old event, three from the first export and one from the second. Exporting the same
    // session again adds it again; it is not matched with the earlier copy.
    EXPECT_EQ(events(q.root).size(), 5u);
}

// An unknown zone is no reason to fail: the times are written in UTC, with the Z ending and no
// TZID. A file that is not a calendar, or is not there, makes the append fail, and it is neither
// changed nor created.
TEST_F(CalendarFiles, ZoneLibicalLacksGivesUtcAndBadFilesAreLeftAlone) {
    test::writeFile(file("a.ics"), emptyCalendarText("A"));
    ASSERT_TRUE(
        appendEventsToCalendar(file("a.ics"), {{"S", "", "", utc(2026, 1, 15, 1), 60}}, "Nowhere/Land"));
    const std::string text = test::readFile(file("a.ics"));
    EXPECT_NE(text.find("DTSTART:20260115T010000Z"), std::string::npos) << text;
    EXPECT_NE(text.find("DTEND:20260115T020000Z"), std::string::npos);

    test::writeFile(file("notes.ics"), "these are my notes, not a calendar");
    EXPECT_FALSE(
        appendEventsToCalendar(file("notes.ics"), {{"S", "", "", utc(2026, 1, 15, 1), 60}}, "Europe/Berlin"));
    EXPECT_EQ(test::readFile(file("notes.ics")), "these are my notes, not a calendar");
    EXPECT_FALSE(
        appendEventsToCalendar(file("gone.ics"), {{"S", "", "", utc(2026, 1, 15, 1), 60}}, "Europe/Berlin"));
    EXPECT_FALSE(std::filesystem::exists(file("gone.ics")));
}

// libical's line reader takes time with the square of a line's length: a calendar with one
// line of megabytes (written out whole, or folded into many short pieces that libical joins)
// is refused before libical sees it, and left as it is. Real long lines, folded, still read.
TEST_F(CalendarFiles, ALineLongerThanACalendarLineIsRefusedBeforeParsing) {
    // The head stops inside an open event, so the line under test becomes one of its properties;
    // the tail begins with the line end that closes it.
    const std::string head =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\nBEGIN:VEVENT\r\n"
        "UID:a\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:20260110T080000Z\r\n";
    const std::string tail = "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    // Each round adds a line end, the folding space and 73 letters, 76 bytes in all. For 2 MB that
    // is 28729 rounds or 2183404 bytes, which the refusal calls 2.1 MB; half a megabyte comes to
    // about 546 kB and stays under the limit.
    auto folded = [](std::size_t bytes) {
        std::string out = "DESCRIPTION:";
        for (std::size_t done = 0; done < bytes; done += 73) out += "\r\n " + std::string(73, 'f');
        return out;
    };
    const struct {
        std::string label, line;
        bool refused;
        std::string size;  // named in the refusal
    } cases[] = {
        {"one unfolded line of 8 MB", "DESCRIPTION:" + std::string(8u << 20, 'x'), true, "8 MB"},
        {"2 MB folded into short lines", folded(2u << 20), true, "2.1 MB"},  // with the folds
        {"half a megabyte, folded", folded(512u << 10), false, ""},
        {"LF line ends, unfolded 3 MB", "DESCRIPTION:" + std::string(3u << 20, 'y'), true, "3 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string text = head + c.line + tail;
        // Drops every carriage return, so the length of a line must also be measured where lines
        // end in a bare LF.
        if (c.label.starts_with("LF")) std::erase(text, '\r');
        test::writeFile(file("long.ics"), text);
        const auto done = appendEventsToCalendar(file("long.ics"), {{"S", "", "", utc(2026, 1, 15, 1), 60}},
                                                 "Europe/Berlin");
        EXPECT_EQ(!done, c.refused);
        // An accepted file has no error to read, and its text has rightly changed.
        if (!c.refused) continue;
        EXPECT_EQ(done.error(), "long.ics has a line of " + c.size +
                                    ", longer than a calendar line can be (at most 1 MB): the file is "
                                    "left as it is");
        EXPECT_EQ(test::readFile(file("long.ics")), text);
    }
}

// Opening the store lists the .ics files of a folder, makes the folder and a first calendar where
// there is none, and reports a folder it cannot make as not granted, with a reason.
TEST_F(CalendarFiles, StoreListsTitlesMakesTheFirstCalendarAndRefusesWhatItCannotWrite) {
    test::writeFile(file("cal/Team.ics"), emptyCalendarText(""));
    test::writeFile(file("cal/ICF.ics"), emptyCalendarText("ICF"));
    test::writeFile(file("cal/x.ics"), emptyCalendarText("Club, Übungen"));
    test::writeFile(file("cal/readme.txt"), "not a calendar");
    const CalendarAccess listed = openCalendarStore(file("cal"));
    ASSERT_TRUE(listed.granted);
    ASSERT_EQ(listed.calendars.size(), 3u);
    // The order is that of the file names, ICF, Team, x, not of the titles, which would put "Club,
    // Übungen" first. Team.ics has an empty title and is listed under its file name; readme.txt is
    // passed over.
    EXPECT_EQ(listed.calendars[0].title, QStringLiteral("ICF"));
    EXPECT_EQ(listed.calendars[1].title, QStringLiteral("Team"));
    EXPECT_EQ(listed.calendars[2].title, QStringLiteral("Club, Übungen"));
    EXPECT_EQ(listed.calendars[1].path, file("cal/Team.ics"));

    // Neither "new" nor "calendars" exists yet, so the missing parent folder has to be made as
    // well.
    const CalendarAccess fresh = openCalendarStore(file("new/calendars"));
    ASSERT_TRUE(fresh.granted);
    ASSERT_EQ(fresh.calendars.size(), 1u);
    EXPECT_EQ(fresh.calendars[0].title, QStringLiteral("Gate Tracer"));
    EXPECT_EQ(fresh.calendars[0].path.filename(), "Gate Tracer.ics");
    // The calendar made is one a fresh parse reads.
    Parsed p{icalparser_parse_string(test::readFile(fresh.calendars[0].path).c_str())};
    ASSERT_NE(p.root, nullptr);
    EXPECT_EQ(icalcomponent_isa(p.root), ICAL_VCALENDAR_COMPONENT);

    // Tests run as root: a folder below a plain file is one nobody can make.
    test::writeFile(file("plain"), "x");
    const CalendarAccess denied = openCalendarStore(file("plain") / "calendars");
    EXPECT_FALSE(denied.granted);
    EXPECT_TRUE(denied.calendars.empty());
    EXPECT_FALSE(denied.reason.empty());
}

}  // namespace
}  // namespace gt::planning
