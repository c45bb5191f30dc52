// The calendar export window offscreen, in Europe/Berlin: the rows, the calendar list, the run
// off the main thread, its statuses, and the calendar file read back by a fresh libical parse.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimeZone>

extern "C" {
#include <libical/ical.h>
}

#include "app/helpers/segmented_control.h"
#include "app/preferences/preferences.h"
#include "planning/calendar/exportcalendarVC.h"
#include "planning/calendar/ics_export.h"
#include "support/another_writer.h"
#include "support/waits.h"
#include "week_screens_fixture.h"

namespace gt {
namespace {

using test::plannedSession;

// Owns one libical tree, parsed from the text of a calendar file and freed with the object. Used
// mostly as a temporary: parse, take the events, let the tree go.
struct Calendar {
    icalcomponent* root = nullptr;
    explicit Calendar(const std::string& text) : root(icalparser_parse_string(text.c_str())) {}
    ~Calendar() {
        if (root) icalcomponent_free(root);
    }
    // Gives each event's summary and start as a Unix time, in file order. The summaries are copied
    // into strings, so the list outlives the tree and may be used after a temporary Calendar is
    // gone. Each event needs a SUMMARY, as a string cannot be built from the null libical gives
    // without one.
    std::vector<std::pair<std::string, time_t>> events() const {
        std::vector<std::pair<std::string, time_t>> out;
        for (icalcomponent* e = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
            const icaltimetype t = icalcomponent_get_dtstart(e);
            out.emplace_back(
                icalcomponent_get_summary(e),
                icaltime_as_timet_with_zone(t, t.zone ? t.zone : icaltimezone_get_utc_timezone()));
        }
        return out;
    }
};

// Opens the export window on a week whose sessions the test sets first. The calendar folder is a
// preference, so a test that wants another folder changes it before calling open().
class CalendarExport : public test::WeekScreens {
protected:
    // The base goes first, since it sets up what this builds on. The preference then points the
    // export at the test's own folder, away from whatever calendars the computer has.
    void SetUp() override {
        WeekScreens::SetUp();
        Preferences().setText(pref::calendarFolder, QString::fromStdString(folder().string()));
    }
    std::filesystem::path folder() const { return file("calendars"); }
    // Athlete, year and week are set before the window is presented, so the selection is in place
    // when it is shown. release() ends the smart pointer's hold, or the window would be destroyed
    // on return; the pointer handed back does not own it.
    exportcalendarVC* open() {
        auto made = instantiateController(QStringLiteral("exportcalendarID"));
        auto* w = qobject_cast<exportcalendarVC*>(made.get());
        w->setProperty("selectedAthlete", 0);
        w->setProperty("selectedYear", 0);
        w->setProperty("selectedMicro", shownWeek);
        made.release()->presentInNewWindow();
        QApplication::processEvents();
        return w;
    }
    // Runs the event loop until the label tells the end, so that results from the worker thread
    // can be delivered, or gives false when the time is up. Success and failure share this
    // opening, so callers check the rest of the text. A second run cannot be taken for finished by
    // the first one's text, because the click has already replaced it.
    static bool finish(exportcalendarVC* w) {
        return QTest::qWaitFor(
            [w] { return w->exportL->text().startsWith(QLatin1String("Exporting task finished!")); },
            gt::test::hangMs);
    }
    // Column 3 holds the status; the title is in column 1 and the start in column 2.
    static QString status(exportcalendarVC* w, int row) { return w->toexportTV->item(row, 3)->text(); }
    static QStringList titles(const QComboBox* box) {
        QStringList t;
        for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
        return t;
    }
};

// Two runs from one window: the first sends the two ticked rows, the second the one left over.
// Rows already written must not go out again, and the calendar that was not chosen must not
// change.
TEST_F(CalendarExport, ExportsTheTickedSessionsIntoTheChosenCalendar) {
    test::writeFile(folder() / "Team.ics", planning::emptyCalendarText(""));
    const std::string earlier =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//"
        "EN\r\nX-WR-CALNAME:ICF\r\nBEGIN:VEVENT\r\nUID:old\r\n"
        "DTSTAMP:20260101T000000Z\r\nDTSTART:20260320T080000Z\r\nSUMMARY:Race\r\nEND:VEVENT\r\nEND:"
        "VCALENDAR\r\n";
    test::writeFile(folder() / "ICF.ics", earlier);
    // Tuesday 10:00 in Tokyo, Sunday 10:00 at home (summer time since 02:00 that day), Saturday unticked.
    sessioninmicro_v5 tokyo = plannedSession(monday.addDays(1), 10, 6, "Tokyo gates");
    tokyo.trainingtimezones = "Asia/Tokyo";
    tokyo.data[28] = 1.5;
    sessioninmicro_v5 home = plannedSession(monday.addDays(6), 10, 37, "Home gates");
    home.data[28] = 0.75;
    // The rows keep the order of this list, not of the dates: Saturday comes third, after Sunday,
    // and is row 2 in everything below.
    week().sessions = {tokyo, home, plannedSession(monday.addDays(5), 10, 30, "Saturday")};

    exportcalendarVC* w = open();
    EXPECT_EQ(titles(w->calendarsPUB), (QStringList{"ICF", "Team"}));
    EXPECT_EQ(w->calendarsPUB->currentText(), "ICF");
    EXPECT_EQ(w->calendarindex, 0);
    // Pressing S twice in the table must leave the calendar list as it was, and the segmented
    // control disabled.
    QTest::keyClick(w->toexportTV, Qt::Key_S);
    QTest::keyClick(w->toexportTV, Qt::Key_S);
    EXPECT_EQ(titles(w->calendarsPUB), (QStringList{"ICF", "Team"}));
    EXPECT_FALSE(w->calendarOptionSC->isEnabled());

    ASSERT_EQ(w->toexportTV->rowCount(), 3);
    EXPECT_EQ(w->toexportTV->item(0, 1)->text(), "Tokyo gates");
    // 10:00 in Tokyo is 01:00 UTC, and Berlin is still one hour ahead of UTC on 24 March.
    EXPECT_EQ(w->toexportTV->item(0, 2)->text(), "2026/03/24 02:00");  // 10:00 in Tokyo
    EXPECT_EQ(w->toexportTV->item(1, 2)->text(), "2026/03/29 10:00");
    EXPECT_EQ(status(w, 0), "Waiting");
    w->toexportdata[2].check->setChecked(false);

    ASSERT_TRUE(w->exportB->isEnabled());
    w->exportB->click();
    // Checked before the event loop runs again, so this is what the click itself does: it changes
    // the label and disables the button, which keeps a second run from starting during the first.
    EXPECT_EQ(w->exportL->text(), "Preparing to export...");
    EXPECT_FALSE(w->exportB->isEnabled());
    ASSERT_TRUE(finish(w));
    EXPECT_EQ(w->exportL->text(),
              QStringLiteral("Exporting task finished! 2 sessions written to \u2026/calendars/ICF.ics"));
    // The bar counts the rows being sent, two of the three.
    EXPECT_EQ(w->exportPI->maximum(), 2);
    EXPECT_EQ(w->exportPI->value(), 2);
    EXPECT_EQ(status(w, 0), "Success");
    EXPECT_EQ(status(w, 1), "Success");
    EXPECT_EQ(status(w, 2), "Waiting");
    // A row is left: Export comes back, and sends only that row.
    EXPECT_TRUE(w->exportB->isEnabled());

    const std::string text = test::readFile(folder() / "ICF.ics");
    EXPECT_NE(text.find("DTSTART;TZID=Europe/Berlin:20260324T020000"), std::string::npos) << text;
    EXPECT_NE(text.find("DTEND;TZID=Europe/Berlin:20260324T033000"), std::string::npos);
    EXPECT_NE(text.find("DTEND;TZID=Europe/Berlin:20260329T104500"), std::string::npos);
    const auto first = Calendar(text).events();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].first, "Race");
    EXPECT_EQ(first[1].first, "Tokyo gates");
    EXPECT_EQ(first[1].second,
              QDateTime(QDate(2026, 3, 24), QTime(1, 0), QTimeZone::utc()).toSecsSinceEpoch());
    // Berlin is two hours ahead of UTC from 29 March, so 10:00 there is 08:00 UTC. With the winter
    // offset it would come out as 09:00.
    EXPECT_EQ(first[2].second,
              QDateTime(QDate(2026, 3, 29), QTime(8, 0), QTimeZone::utc()).toSecsSinceEpoch());

    // Rows 0 and 1 were never unticked, yet the bar's maximum of 1 shows that a row marked
    // "Success" is left out. With no row left to send, the button then stays disabled.
    w->toexportdata[2].check->setChecked(true);
    w->exportB->click();
    ASSERT_TRUE(finish(w));
    EXPECT_EQ(w->exportPI->maximum(), 1);
    EXPECT_EQ(status(w, 2), "Success");
    EXPECT_FALSE(w->exportB->isEnabled());
    const auto second = Calendar(test::readFile(folder() / "ICF.ics")).events();
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[3].first, "Saturday");
    EXPECT_EQ(test::readFile(folder() / "Team.ics"), planning::emptyCalendarText(""));

    // The chosen calendar shown in the file manager.
    std::optional<QUrl> revealed;
    // Stands in for the file manager and records the URL. It writes to a local by reference, so
    // that local has to live as long as the clicks that may call it.
    state->revealURL = [&](const QUrl& url) {
        revealed = url;
        return true;
    };
    w->calendarsPUB->setCurrentIndex(1);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it by hand.
    emit w->calendarsPUB->activated(1);
    w->showfileB->click();
    ASSERT_TRUE(revealed);
    EXPECT_EQ(revealed->toLocalFile(), QString::fromStdString((folder() / "Team.ics").string()));
}

// A calendar application adds an event to the chosen calendar while the sessions are being
// written into it: the calendar keeps that event beside the sessions.
TEST_F(CalendarExport, AnEventAnotherProgramAddsWhileExportingStays) {
    // Numbers the UIDs by position, so "Race" is other0 in both texts: the second one reads as the
    // same calendar with an event added, not as another calendar.
    const auto calendarOf = [](const std::vector<std::string>& summaries) {
        std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\nX-WR-CALNAME:ICF\r\n";
        for (std::size_t k = 0; k < summaries.size(); ++k)
            text += "BEGIN:VEVENT\r\nUID:other" + std::to_string(k) +
                    "\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:20260320T080000Z\r\nSUMMARY:" + summaries[k] +
                    "\r\nEND:VEVENT\r\n";
        return text + "END:VCALENDAR\r\n";
    };
    const std::filesystem::path calendar = folder() / "ICF.ics";
    test::writeFile(calendar, calendarOf({"Race"}));
    week().sessions = {plannedSession(monday, 10, 0, "Monday"),
                       plannedSession(monday.addDays(1), 10, 6, "Tuesday")};
    exportcalendarVC* w = open();
    ASSERT_EQ(w->calendarsPUB->currentText(), "ICF");
    // Set up before the click, so that it is in place when the run reaches the calendar. It
    // replaces the whole file, as a calendar application does when it saves.
    const test::AnotherWriter other(calendar, [&](const std::filesystem::path& at) {
        test::writeFile(at, calendarOf({"Race", "Team meeting"}));
    });
    w->exportB->click();
    ASSERT_TRUE(finish(w));
    // Without this the test could pass with no second writer having come in between.
    EXPECT_TRUE(other.wrote());
    EXPECT_EQ(status(w, 0), "Success");
    std::vector<std::string> summaries;
    for (const auto& event : Calendar(test::readFile(calendar)).events()) summaries.push_back(event.first);
    // Both of the other program's events come first and the sessions after them: the sessions were
    // added to the newer text, not to the one with "Race" alone.
    EXPECT_EQ(summaries, (std::vector<std::string>{"Race", "Team meeting", "Monday", "Tuesday"}));
}

// A failed run must leave the window ready for another try, and the retry must write each session
// once.
TEST_F(CalendarExport, AFailedWriteMarksTheRowsAndExportComesBack) {
    week().sessions = {plannedSession(monday, 10, 0, "Monday"),
                       plannedSession(monday.addDays(1), 10, 6, "Tuesday")};
    exportcalendarVC* w = open();
    // The folder starts out empty, so opening the window has made this calendar; its text is kept
    // to put the file back later.
    ASSERT_EQ(titles(w->calendarsPUB), QStringList{"Gate Tracer"});
    const std::filesystem::path made = folder() / "Gate Tracer.ics";
    const std::string before = test::readFile(made);
    // The calendar file is no longer one that can be written.
    std::filesystem::remove(made);
    // A folder in the file's place makes the write fail even for root, whom file permissions would
    // not stop.
    std::filesystem::create_directory(made);
    ASSERT_TRUE(w->exportB->isEnabled());
    w->exportB->click();
    ASSERT_TRUE(finish(w));
    // Only the start is compared, as the reason after the colon is the error's own wording.
    EXPECT_TRUE(w->exportL->text().startsWith(
        QStringLiteral("Exporting task finished! Nothing was written to \u2026/calendars/Gate Tracer.ics: ")))
        << w->exportL->text().toStdString();
    // The sessions go into the file in one write, so its failure marks both rows; failed rows
    // count as unsent, which is why the button comes back.
    EXPECT_EQ(status(w, 0), "Failed");
    EXPECT_EQ(status(w, 1), "Failed");
    EXPECT_TRUE(w->exportB->isEnabled());

    std::filesystem::remove(made);
    test::writeFile(made, before);
    w->exportB->click();
    ASSERT_TRUE(finish(w));
    EXPECT_EQ(
        w->exportL->text(),
        QStringLiteral("Exporting task finished! 2 sessions written to \u2026/calendars/Gate Tracer.ics"));
    EXPECT_EQ(status(w, 0), "Success");
    EXPECT_EQ(status(w, 1), "Success");
    // Two events, not four: nothing of the failed run was kept and added by the second.
    EXPECT_EQ(Calendar(test::readFile(made)).events().size(), 2u);
    // Show file opens the file the line names.
    std::optional<QUrl> revealed;
    state->revealURL = [&](const QUrl& url) {
        revealed = url;
        return true;
    };
    w->showfileB->click();
    ASSERT_TRUE(revealed);
    EXPECT_EQ(revealed->toLocalFile(), QString::fromStdString(made.string()));
    // An alert is for the case below, where the file could not be shown.
    EXPECT_TRUE(dialogs->alerts.empty());
    // Where no file manager answers, the coach is told where the file is, and may copy it.
    state->revealURL = [](const QUrl&) { return false; };
    // The answer is laid ready before the click that raises the alert. 1 is the button's index in
    // {"OK", "Copy path"}, so the path is copied, and the clipboard must hold the path alone
    // without the sentence around it.
    dialogs->answerAlert(1);
    w->showfileB->click();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "No file manager could show the file");
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              "The file is here:\n" + QString::fromStdString(made.string()));
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"OK", "Copy path"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(made.string()));
}

// Three ways to have nothing to write: no usable folder, a week without sessions, and no row
// ticked. The first blocks the export; the other two run to the end and leave the file alone.
TEST_F(CalendarExport, NoAccessNoSessionsOrNothingTicked) {
    test::writeFile(file("plain"), "x");
    // Replaces the folder from SetUp with one below a plain file, which cannot be made.
    Preferences().setText(pref::calendarFolder,
                          QString::fromStdString((file("plain") / "calendars").string()));
    week().sessions = {plannedSession(monday, 10, 0, "Monday")};
    exportcalendarVC* denied = open();
    EXPECT_EQ(denied->exportL->text(), "Access denied");
    EXPECT_EQ(denied->calendarsPUB->count(), 0);
    EXPECT_FALSE(denied->exportB->isEnabled());
    // Called directly because the disabled button would swallow a click; the method itself has to
    // turn back when there is no calendar, leaving label and row as they were.
    denied->startCalendarExport();  // no calendar: nothing to send to
    EXPECT_EQ(denied->exportL->text(), "Access denied");
    EXPECT_EQ(status(denied, 0), "Waiting");
    denied->close();

    // The usable folder has to be back before the next window is opened.
    Preferences().setText(pref::calendarFolder, QString::fromStdString(folder().string()));
    for (const bool noSessions : {true, false}) {
        SCOPED_TRACE(noSessions ? "no sessions" : "all unticked");
        week().sessions = {};
        if (!noSessions) week().sessions = {plannedSession(monday, 10, 0, "Monday")};
        exportcalendarVC* w = open();
        // Read after open(), because on the first pass it is the opening that creates this file.
        const std::string before = test::readFile(folder() / "Gate Tracer.ics");
        for (exportStruct& e : w->toexportdata) e.check->setChecked(false);
        // Unlike the state after every row has been sent, having nothing ticked does not disable
        // the button: the run starts, has 0 rows to send, and says so at the end.
        ASSERT_TRUE(w->exportB->isEnabled());
        w->exportB->click();
        EXPECT_EQ(w->exportL->text(), "Preparing to export...");
        EXPECT_EQ(w->exportPI->maximum(), 0);
        ASSERT_TRUE(finish(w));
        EXPECT_EQ(w->exportL->text(), QStringLiteral("Exporting task finished! No session to export; "
                                                     "\u2026/calendars/Gate Tracer.ics is unchanged."));
        EXPECT_EQ(test::readFile(folder() / "Gate Tracer.ics"), before);
        w->close();
    }
}

}  // namespace
}  // namespace gt
