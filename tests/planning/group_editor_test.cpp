// The planning-group editor offscreen with scripted dialogs, its online panel against
// pyftpdlib on 127.0.0.1. Runs under TZ=Europe/Berlin.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "log_capture.h"
#include "planning/group_members.h"
#include "planning/online/planning_server_password.h"
#include "planning/season_builder.h"
#include "planning/season_tools/season_rules.h"
#include "planning/ui/newgroupVC.h"
#include "planning/ui/planningVC.h"
#include "planning_fixture.h"
#include "planning_server.h"
#include "platform/crypto/password_hash.h"
#include "records/coding/equality.h"
#include "records/planning/planning_group.h"
#include "support/scripted_dialogs.h"
#include "support/waits.h"

namespace gt {
namespace {

// Runs the planning-group editor through its widgets: the form for athletes and seasons first,
// then the online panel against a local server. Edits collect in the editor's vc->thedata, with
// names, permissions and passwords in the parallel lists of vc->members, and reach
// state->curPlanning on Save. Server work ends in groupNameChecked, groupFilePublished or
// groupMembersRead, which the tests await through spies attached beforehand. FixedWatcher stands
// in for the network check and reports the value it was made with.
struct FixedWatcher final : newgroupVC::NetworkWatcher {
    explicit FixedWatcher(bool on) : on(on) {}
    bool connected() const override { return on; }
    bool on;
};

// State, dialogs, secrets and the network answer are replaced before an editor exists. The server
// and the editor are started by the tests themselves through startServer() and open(), so that a
// test can first prepare the planning, preferences and server files that the editor is to find.
class GroupEditor : public test::TempDirTest {
protected:
    void SetUp() override {
        state = std::make_unique<AppState>();
        installAppState(state.get());
        auto d = std::make_unique<test::ScriptedDialogs>();
        // The plain pointer is taken before ownership moves to the state, and it must not be used
        // after the state is reset.
        dialogs = d.get();
        state->setDialogs(std::move(d));
        state->setSecrets(secrets);
        // The flag is read each time a watcher is made. Changing it in a test affects the next
        // watcher, not one that exists already.
        newgroupVC::makeNetworkWatcher = [this] { return std::make_unique<FixedWatcher>(online); };
        hashed = *crypto::hashPassword(test::kMemberPassword.toStdString(), 1000);
    }
    void TearDown() override {
        // The window goes first and the events left over run while the state is still installed;
        // the state is destroyed last.
        vc.reset();
        QApplication::processEvents();
        installAppState(nullptr);
        state.reset();
    }
    void startServer() {
        // install() gets the same secret store that the state holds, so the login it leaves there
        // is within the editor's reach. Call this before open() when the editor is to read from
        // the server at once.
        server = std::make_unique<test::PlanningServer>(qdir() + "/root");
        ASSERT_TRUE(server->running()) << server->output().toStdString();
        server->install(qdir() + "/gatetracer.ini", *secrets);
    }
    // The editor made and shown; `watch` attaches spies before its first events run (a quick
    // server answer can arrive while it is shown).
    void open(const std::function<void()>& watch = {}) {
        vc = std::make_unique<newgroupVC>();
        if (watch) watch();
        vc->show();
        QApplication::processEvents();
    }
    template <class T>
    T* child(const char* name) const {
        T* w = vc->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* button) { child<QPushButton>(button)->click(); }
    // The form filled and Add pressed (from "Edit" when needed).
    void add(const char* name, int year, QDate start = QDate(2024, 10, 7), const char* cat1 = "MK1",
             const char* cat2 = "-") {
        // One button has two steps: "Edit" opens the form and "Add" submits it. After a refused
        // add it still reads "Add", and pressing it here would submit the old form again.
        if (child<QPushButton>("editB")->text() == "Edit") click("editB");
        auto* athletes = child<QComboBox>("athletesPUB");
        athletes->setCurrentIndex(athletes->count() - 1);  // "Add new athlete"
        // setCurrentIndex() does not send activated, which Qt keeps for a user's choice, so the
        // test sends it.
        emit athletes->activated(athletes->currentIndex());
        child<QLineEdit>("coachnameTF")->setText("Coach Vale");
        child<QComboBox>("athletenameCB")->setEditText(name);
        child<QComboBox>("cat1PUB")->setCurrentText(cat1);
        child<QComboBox>("cat2PUB")->setCurrentText(cat2);
        // The year is set before the day, because a change of year moves the start day along. In
        // the other order the given date would be shifted.
        child<QSpinBox>("seasonyearStepper")->setValue(year);
        child<QDateEdit>("startdayDP")->setDate(start);
        click("editB");
    }
    // The editor's server work ends in one of its signals.
    bool waitFor(QSignalSpy& spy) { return spy.count() > 0 || spy.wait(gt::test::hangMs); }
    // The colour of the mark is held as a property, so it can be read without looking at pixels.
    QString mark() const { return child<QLabel>("checkIV")->property("checkColor").toString(); }
    // setText() does not send textEdited, which stands for the user's own typing, so it is sent by
    // hand.
    void typeGroup(const QString& name) {
        auto* field = child<QLineEdit>("onlineGroupTF");
        field->setText(name);
        emit field->textEdited(name);
    }
    void switchOn() { child<QCheckBox>("onlineS")->setChecked(true); }
    std::vector<std::string> years(std::size_t athlete) const {
        std::vector<std::string> out;
        for (const auto& s : state->curPlanning.athletes[athlete].year) out.push_back(std::to_string(s.year));
        return out;
    }
    // Searches the captured log and the settings files for the server's password, the member
    // password and the clear passwords in vc->members. Call it while the editor exists and each
    // member has a clear password: an empty entry is found in any text and would fail the check.
    void expectNoSecretAnywhere(const test::LogCapture& capture) {
        for (const auto& line : capture.lines()) {
            EXPECT_EQ(line.find(test::kServerPassword.toStdString()), std::string::npos) << line;
            EXPECT_EQ(line.find(test::kMemberPassword.toStdString()), std::string::npos) << line;
            for (const auto& p : vc->members.onlinePasswords)
                EXPECT_EQ(line.find(p), std::string::npos) << line;
        }
        QStringList settingsFiles{QSettings().fileName()};
        for (const QString& ini : QDir(qdir()).entryList({"*.ini", "*.conf"}, QDir::Files))
            settingsFiles << qdir() + "/" + ini;
        // Settings may still wait in memory; sync() writes them out before the files are read
        // directly.
        QSettings().sync();
        for (const QString& path : settingsFiles) {
            QFile f(path);
            // A settings file that was never written cannot be opened and has nothing to search.
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QByteArray text = f.readAll();
            EXPECT_FALSE(text.contains(test::kServerPassword.toUtf8())) << path.toStdString();
            EXPECT_FALSE(text.contains(test::kMemberPassword.toUtf8())) << path.toStdString();
            for (const auto& p : vc->members.onlinePasswords)
                EXPECT_FALSE(text.contains(QByteArray::fromStdString(p))) << path.toStdString();
        }
    }

    std::unique_ptr<AppState> state;
    // Shared with the state; the fixture keeps its own pointer so that startServer() can store the
    // login in it.
    std::shared_ptr<keychain::MemorySecretStore> secrets = std::make_shared<keychain::MemorySecretStore>();
    test::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<newgroupVC> vc;
    std::unique_ptr<test::PlanningServer> server;
    // A finished hash of the member password, for group files that a test puts on the server.
    std::string hashed;
    bool online = true;
};

TEST_F(GroupEditor, ANewPlanningGetsItsFirstAthleteWithFiftyTwoWeeks) {
    open();
    auto* athletes = child<QComboBox>("athletesPUB");
    ASSERT_EQ(athletes->count(), 1);
    EXPECT_EQ(athletes->itemText(0), "Add new athlete");
    EXPECT_FALSE(athletes->isEnabled());
    EXPECT_EQ(child<QSpinBox>("seasonyearStepper")->value(), QDate::currentDate().year() + 1);
    const QDate firstMonday = child<QDateEdit>("startdayDP")->date();  // the nearest Monday from today
    EXPECT_EQ(firstMonday.dayOfWeek(), Qt::Monday);
    // From today up to six days ahead: on a Monday the day itself is the default.
    EXPECT_GE(firstMonday, QDate::currentDate());
    EXPECT_LT(firstMonday, QDate::currentDate().addDays(7));
    EXPECT_FALSE(child<QDateEdit>("startdayDP")->property("flagged").toBool());
    // The lists start with the coach's entry at index 0, before there is an athlete.
    ASSERT_EQ(vc->members.size(), 1u);
    EXPECT_EQ(child<QLineEdit>("onlineUserTF")->text(), "Coach");
    click("editB");
    EXPECT_EQ(child<QPushButton>("editB")->text(), "Add");
    EXPECT_TRUE(athletes->isEnabled());

    add("Ana", 2025);
    ASSERT_EQ(vc->thedata.athletes.size(), 1u);
    const auto& season = vc->thedata.athletes[0].year.at(0);
    ASSERT_EQ(season.micros.size(), 52u);
    EXPECT_EQ(season.micros.front().number, 1);
    EXPECT_EQ(season.micros.back().number, 52);
    // Week starts count seconds from 2001, and 978307200 turns them into Unix seconds. The
    // comparison is in local time, so it depends on the time zone the tests run under.
    const auto local = [](double since2001) {
        return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(since2001) + 978307200).toLocalTime();
    };
    EXPECT_EQ(local(season.micros.front().monday), QDateTime(QDate(2024, 10, 7), QTime(6, 0)));
    // Week 52 starts 51 x 7 = 357 days after week 1, which leads from 7 October 2024 to 29
    // September 2025, again at 06:00 local time.
    EXPECT_EQ(local(season.micros.back().monday), QDateTime(QDate(2025, 9, 29), QTime(6, 0)));
    EXPECT_EQ(child<QPushButton>("editB")->text(), "Edit");
    EXPECT_EQ(child<QTableWidget>("athletesTV")->rowCount(), 1);
    // Its member entry, with a password shown once here.
    EXPECT_EQ(vc->members.onlinePermissions, (std::vector<std::string>{"-1", "0"}));
    EXPECT_EQ(child<QLineEdit>("onlineUserTF")->text(), "Ana");
    EXPECT_EQ(child<QLineEdit>("onlinePasswordTF")->text().size(), 12);
    add("Jan", 2025);
    // "-1" marks the coach; an athlete's permission is the index in the athlete list, so the
    // second athlete gets "1".
    EXPECT_EQ(vc->members.onlinePermissions, (std::vector<std::string>{"-1", "0", "1"}));
}

TEST_F(GroupEditor, SeasonsOnceEachNewestFirstAfterSave) {
    open();
    add("Ana", 2025);
    // The same name and year once more: the season is refused with an alert and not added twice.
    add("Ana", 2025);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Careful!");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "That year is already existing in your database.");
    EXPECT_EQ(vc->thedata.athletes[0].year.size(), 1u);
    add("Ana", 2026);
    // The name matches the existing athlete, so the 2026 season joins that entry and no second Ana
    // appears.
    ASSERT_EQ(vc->thedata.athletes.size(), 1u);
    EXPECT_EQ(vc->thedata.athletes[0].year.size(), 2u);
    add("Jan", 2025, QDate(2024, 10, 7), "MK1", "-");
    // "-" in the second category stands for none and is not stored.
    EXPECT_EQ(vc->thedata.athletes[1].categories, (std::vector<std::string>{"MK1"}));
    EXPECT_TRUE(state->curPlanning.athletes.empty());  // nothing written back before Save
    click("saveB");
    ASSERT_EQ(state->curPlanning.athletes.size(), 2u);
    // They were added as 2025 and then 2026; Save turns the order round.
    EXPECT_EQ(years(0), (std::vector<std::string>{"2026", "2025"}));
    EXPECT_EQ(state->curPlanning.coach, "Coach Vale");
    EXPECT_FALSE(vc->isVisible());
}

TEST_F(GroupEditor, TheDefaultFirstMondayIsTakenAndARefusedDaySaysWhy) {
    open();
    click("editB");
    child<QLineEdit>("coachnameTF")->setText("Coach Vale");
    child<QComboBox>("athletenameCB")->setEditText("Ana");
    child<QComboBox>("cat1PUB")->setCurrentText("MK1");
    click("editB");  // the season and its first Monday as the editor opened
    ASSERT_EQ(vc->thedata.athletes.size(), 1u);
    EXPECT_TRUE(dialogs->alerts.empty());

    add("Jan", 2025, QDate(2024, 10, 10));  // a Thursday
    EXPECT_EQ(vc->thedata.athletes.size(), 1u);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].informativeText, "The first day of a season must be a Monday.");
}

TEST_F(GroupEditor, FieldsAreFlaggedAndNothingIsAdded) {
    open();
    // A Tuesday: red, nothing added; a Monday clears it.
    add("Ana", 2025, QDate(2024, 10, 8));
    EXPECT_TRUE(vc->thedata.athletes.empty());
    EXPECT_TRUE(child<QDateEdit>("startdayDP")->property("flagged").toBool());
    EXPECT_EQ(child<QPushButton>("editB")->text(), "Add");  // still adding
    // The day is checked again on each change, so the flag goes without another press of Add.
    child<QDateEdit>("startdayDP")->setDate(QDate(2024, 10, 7));
    EXPECT_FALSE(child<QDateEdit>("startdayDP")->property("flagged").toBool());
    // No first category.
    add("Ana", 2025, QDate(2024, 10, 7), "-");
    EXPECT_TRUE(vc->thedata.athletes.empty());
    EXPECT_TRUE(child<QComboBox>("cat1PUB")->property("flagged").toBool());
    // No coach.
    child<QComboBox>("cat1PUB")->setCurrentText("MK1");
    // With the category filled in, the missing coach is the one reason left to refuse the next
    // press.
    child<QLineEdit>("coachnameTF")->clear();
    click("editB");
    EXPECT_TRUE(child<QLineEdit>("coachnameTF")->property("flagged").toBool());
    // A year typed by hand that is no number.
    child<QLineEdit>("coachnameTF")->setText("Coach Vale");
    // The text field beside the stepper accepts letters, so the year must be checked when Add is
    // pressed.
    child<QLineEdit>("seasonyearTF")->setText("20x6");
    click("editB");
    EXPECT_TRUE(vc->thedata.athletes.empty());
    ASSERT_EQ(dialogs->alerts.size(), 1u);  // the Tuesday's only
    EXPECT_EQ(dialogs->alerts[0].informativeText, "The first day of a season must be a Monday.");
}

// A refusal says why on the line under its field, and neither the flag nor the line moves the form.
TEST_F(GroupEditor, ARefusedFieldSaysWhyUnderItWithoutMovingTheForm) {
    open();
    vc->resize(820, 560);
    QApplication::processEvents();
    auto* day = child<QDateEdit>("startdayDP");
    auto* coach = child<QLineEdit>("coachnameTF");
    auto* dayReason = child<QLabel>("startdayReasonL");
    auto* coachReason = child<QLabel>("coachReasonL");
    // The two reason labels are measured along with the fields. Their space has to be reserved
    // while they are empty, since a label that grew with its text would give another rectangle.
    const auto geometries = [&] {
        std::vector<QRect> out;
        for (QWidget* w :
             std::initializer_list<QWidget*>{coach, child<QTableWidget>("athletesTV"), day,
                                             child<QPushButton>("editB"), dayReason, coachReason})
            out.push_back(w->geometry());
        return out;
    };
    const auto before = geometries();
    EXPECT_TRUE(dayReason->text().isEmpty());
    EXPECT_TRUE(coachReason->text().isEmpty());

    // The form has not been opened with Edit yet: a picked day is judged at once, not at Add.
    day->setDate(QDate(2026, 10, 8));  // a Thursday picked
    QApplication::processEvents();
    EXPECT_TRUE(day->property("flagged").toBool());
    EXPECT_EQ(dayReason->text(), "The first day of a season must be a Monday.");
    EXPECT_TRUE(dayReason->isVisible());
    EXPECT_EQ(geometries(), before);

    click("editB");  // Edit -> Add
    coach->clear();
    child<QComboBox>("athletenameCB")->setEditText("Ana");
    child<QComboBox>("cat1PUB")->setCurrentText("MK1");
    click("editB");
    QApplication::processEvents();
    EXPECT_TRUE(vc->thedata.athletes.empty());
    EXPECT_EQ(coachReason->text(), "Enter the coach's name.");
    EXPECT_TRUE(coachReason->isVisible());
    EXPECT_EQ(geometries(), before);

    // Answered: the lines empty again.
    coach->setFocus();
    // Real key events are used so that the field sees the coach's typing, which is what clears the
    // reason.
    QTest::keyClicks(coach, "Coach Vale");
    EXPECT_TRUE(coachReason->text().isEmpty());
    day->setDate(QDate(2026, 10, 5));
    EXPECT_TRUE(dayReason->text().isEmpty());
    EXPECT_EQ(geometries(), before);
}

TEST_F(GroupEditor, TheNameFieldIsFlaggedOnlyByTheCoachsOwnEdit) {
    open();
    auto* name = child<QComboBox>("athletenameCB");
    EXPECT_FALSE(name->property("flagged").toBool());  // an editor just opened shows no mistake
    QTest::keyClicks(name->lineEdit(), "A");
    EXPECT_FALSE(name->property("flagged").toBool());
    // The field is now as empty as when the editor opened, but this time the coach emptied it, and
    // that raises the flag.
    QTest::keyClick(name->lineEdit(), Qt::Key_Backspace);
    EXPECT_TRUE(name->property("flagged").toBool());
    QTest::keyClicks(name->lineEdit(), "Ana");
    EXPECT_FALSE(name->property("flagged").toBool());
}

TEST_F(GroupEditor, TheStepperMovesTheStartDayIntoTheYearBefore) {
    open();
    auto* day = child<QDateEdit>("startdayDP");
    auto* stepper = child<QSpinBox>("seasonyearStepper");
    // The year comes before the day here too, as setting it afterwards would move the day.
    stepper->setValue(2027);
    day->setDate(QDate(2026, 10, 5));  // a Monday
    // Stepped with the arrow key as the coach does: the first day stays a Monday, unflagged.
    stepper->setFocus();
    QTest::keyClick(stepper, Qt::Key_Up);
    EXPECT_EQ(child<QLineEdit>("seasonyearTF")->text(), "2028");
    // Season 2028 starts in autumn 2027. There 5 October is a Tuesday, so the day becomes Monday
    // the 4th.
    EXPECT_EQ(day->date(), QDate(2027, 10, 4));
    EXPECT_FALSE(day->property("flagged").toBool());
    QTest::keyClick(stepper, Qt::Key_Down);
    // Stepping back returns to the day it started from, so a step up and down does not make the
    // date drift.
    EXPECT_EQ(day->date(), QDate(2026, 10, 5));
    // A day that is no Monday keeps its day and month.
    day->setDate(QDate(2024, 10, 10));
    stepper->setValue(2026);
    // Season 2026 starts in 2025, so 10 October 2024 becomes 10 October 2025. That is a Friday and
    // is left so: the shift to a Monday applies when the day was a Monday before.
    EXPECT_EQ(day->date(), QDate(2025, 10, 10));
}

TEST_F(GroupEditor, NameButtonsSelectAndDeselectAndDeleteRenumbersTheMembers) {
    open();
    add("Ana", 2025);
    add("Ben", 2025);
    add("Cara", 2025);
    // Index 2 is Ben, after the coach at 0 and Ana at 1. The password is kept here to show later
    // that it moves along with him.
    const std::string benPassword = vc->members.onlinePasswords[2];
    auto* ana = vc->findChild<QPushButton*>("athleteB0");
    ASSERT_NE(ana, nullptr);
    ana->click();
    EXPECT_EQ(vc->selectedAthelte, 0);
    EXPECT_EQ(child<QLineEdit>("onlineUserTF")->text(), "Ana");
    // A second press on the selected name takes the selection back to -1, and the panel shows the
    // coach's entry again.
    vc->findChild<QPushButton*>("athleteB0")->click();
    EXPECT_EQ(vc->selectedAthelte, -1);
    EXPECT_EQ(child<QLineEdit>("onlineUserTF")->text(), "Coach");

    // Delete with nobody selected does nothing; "Cancel" keeps the athlete.
    vc->setFocus();
    QTest::keyClick(vc.get(), Qt::Key_Backspace);
    EXPECT_TRUE(dialogs->alerts.empty());
    vc->findChild<QPushButton*>("athleteB0")->click();
    // Answers are button positions: 1 is the second button, "Cancel".
    dialogs->answerAlert(1);
    QTest::keyClick(vc.get(), Qt::Key_Backspace);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].informativeText, "Are you sure you want to delete Ana?");
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"Delete", "Cancel"}));
    EXPECT_EQ(vc->thedata.athletes.size(), 3u);
    // Typed into a field, the keys are the field's.
    auto* email = child<QLineEdit>("emailTF");
    email->setFocus();
    QTest::keyClicks(email, "s");
    QTest::keyClick(email, Qt::Key_Backspace);
    QTest::keyClick(email, Qt::Key_Delete);
    EXPECT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(vc->thedata.athletes.size(), 3u);
    vc->setFocus();
    // No answer is queued this time, and the athlete is gone afterwards: the scripted alert then
    // counts as its first button, "Delete".
    QTest::keyClick(vc.get(), Qt::Key_Delete);
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    ASSERT_EQ(vc->thedata.athletes.size(), 2u);
    EXPECT_EQ(vc->thedata.athletes[0].name, "Ben");
    EXPECT_EQ(vc->members.onlineUsers, (std::vector<std::string>{"Coach", "Ben", "Cara"}));
    // Permissions are athlete indices and are numbered afresh: Ben goes from "1" to "0" and Cara
    // from "2" to "1". Passwords are not made anew, so Ben's moves from index 2 to 1.
    EXPECT_EQ(vc->members.onlinePermissions, (std::vector<std::string>{"-1", "0", "1"}));
    EXPECT_EQ(vc->members.onlinePasswords[1], benPassword);
}

TEST_F(GroupEditor, CancelLeavesThePlanningAsItWas) {
    state->curPlanning.coach = "Coach";
    state->curPlanning.athletes.push_back(test::plannedAthlete("Ana", {2025}));
    state->onlinePlanningPermission = 3;  // admitted as an athlete: no group file is read
    // A full copy, compared after a new athlete, a new season and a new coach's name have been
    // entered and dropped.
    const planningdatac_v6 before = state->curPlanning;
    test::LogCapture capture;
    open();
    // No group was read, so the lists stay empty and do not start with a coach entry as in a new
    // planning.
    EXPECT_EQ(vc->members.size(), 0u);
    add("Jan", 2026);
    add("Ana", 2027);
    child<QLineEdit>("coachnameTF")->setText("Somebody else");
    click("cancelB");
    EXPECT_TRUE(sameRecord(state->curPlanning, before));
    EXPECT_FALSE(vc->isVisible());
    // Reading a group logs one of these two lines, so the absence of both shows that no read took
    // place.
    EXPECT_FALSE(capture.contains("JSONDecoder YES"));
    EXPECT_FALSE(capture.contains("JSONDecoder NO"));
}

TEST_F(GroupEditor, ModifyGroupShowsTheStoredMondayAndTheTypedCoachReplacesTheName) {
    // The group's coming season starts on the second Monday of October, not on the default day.
    const int year = QDate::currentDate().year() + 1;
    // The walk from 1 October ends on the first Monday, between the 1st and the 7th. Seven days
    // more give the second Monday, between the 8th and the 14th.
    QDate stored(year - 1, 10, 1);
    while (stored.dayOfWeek() != Qt::Monday) stored = stored.addDays(1);
    stored = stored.addDays(7);
    state->curPlanning.coach = "Marko Sedej";
    athletesplanning_v6 ana{};
    ana.name = "Ana";
    ana.categories = {"WK1"};
    ana.year = {planning::newSeason(year, stored)};
    state->curPlanning.athletes.push_back(ana);
    state->onlinePlanningPermission = 3;
    open();
    auto* day = child<QDateEdit>("startdayDP");
    auto* stepper = child<QSpinBox>("seasonyearStepper");
    EXPECT_EQ(stepper->value(), year);
    EXPECT_EQ(day->date(), stored);
    EXPECT_FALSE(day->property("flagged").toBool());
    stepper->setValue(year + 1);  // a season the group does not hold: the day moves a year on
    // The dates depend on today's year, so the expected day is worked out with the season rule
    // itself and not written as a fixed date.
    EXPECT_EQ(day->date(), planning::seasonStartDay(year + 1, stored));
    stepper->setValue(year);
    // Back on a season that the group holds, its stored day shows again.
    EXPECT_EQ(day->date(), stored);

    // Typing the coach's name into the field that shows it replaces it.
    auto* coach = child<QLineEdit>("coachnameTF");
    EXPECT_EQ(coach->text(), "Marko Sedej");
    // Mouse focus arrives as it does when the coach clicks into the field. If the typing were
    // added to the shown text, the name would stand there twice.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(coach, &focusIn);
    // Lets work queued by the focus change run before the first key arrives.
    QApplication::processEvents();
    QTest::keyClicks(coach, "Marko Sedej");
    EXPECT_EQ(coach->text(), "Marko Sedej");
    click("saveB");
    EXPECT_EQ(state->curPlanning.coach, "Marko Sedej");
}

TEST_F(GroupEditor, KeyIPrintsTheStartDay) {
    open();
    child<QDateEdit>("startdayDP")->setDate(QDate(2024, 10, 7));
    test::LogCapture capture;
    vc->setFocus();
    QTest::keyClick(vc.get(), Qt::Key_I);
    EXPECT_TRUE(capture.contains("THE DAY"));
    EXPECT_TRUE(capture.contains("2"));  // Monday, counting from Sunday 1
    EXPECT_TRUE(
        capture.contains(QDateTime(QDate(2024, 10, 7), QTime(10, 0)).toString(Qt::ISODate).toStdString()));
}

// ---- Online panel ---------------------------------------------------------------------------

TEST_F(GroupEditor, TheSwitchNeedsANetwork) {
    online = false;
    open();
    switchOn();
    // The refused switch goes back to off, so a later attempt is a real change and runs the check
    // again.
    EXPECT_FALSE(child<QCheckBox>("onlineS")->isChecked());
    EXPECT_FALSE(child<QFrame>("onlineV")->isVisible());
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Careful!");
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              "For creating an online file, internet connection is needed.\n\nCheck your WiFi connection and "
              "try again.");
    online = true;  // the second watcher made on the next try says yes
    test::LogCapture capture;
    switchOn();
    EXPECT_TRUE(child<QFrame>("onlineV")->isVisible());
    EXPECT_TRUE(capture.contains("Internet Connection Available!"));
}

TEST_F(GroupEditor, TheNameCheckAgainstTheServersFolder) {
    startServer();
    for (const char* f : {"alpha.planinfo", "alpha.planning", "beta.planinfo"})
        test::writeFile(server->path(f), "{}");
    open();
    switchOn();
    QSignalSpy checked(vc.get(), &newgroupVC::groupNameChecked);
    struct Case {
        const char* name;
        const char* mark;
        bool takenAlert;
    };
    // "Beta" meets beta.planinfo, so case does not matter in the comparison. The names with a
    // slash or dots are refused as names, and so is the one kept for the S key's test file; these
    // turn red without the alert that a name is taken.
    const Case cases[] = {{"Beta", "red", true}, {"gamma", "green", false},
                          {"a/b", "red", false}, {"..", "red", false},
                          {".", "red", false},   {"gatetracer-selftest", "red", false}};
    for (const Case& c : cases) {
        dialogs->alerts.clear();
        checked.clear();
        typeGroup(c.name);
        click("onlineCheckB");
        ASSERT_TRUE(waitFor(checked)) << c.name;
        EXPECT_EQ(mark(), c.mark) << c.name;
        EXPECT_TRUE(child<QLabel>("checkIV")->isVisibleTo(vc.get())) << c.name;
        // Red alone does not tell a taken name from a refused one; the alert's title does.
        const bool taken = !dialogs->alerts.empty() && dialogs->alerts[0].message == "Group name taken!";
        EXPECT_EQ(taken, c.takenAlert) << c.name;
        if (taken) {
            EXPECT_EQ(dialogs->alerts[0].informativeText, "Please use another name");
        }
    }
    // Checking leaves no trace: the folder holds the same three files after six checks.
    EXPECT_EQ(server->files(), (QStringList{"alpha.planinfo", "alpha.planning", "beta.planinfo"}));
    // A listing that fails: red.
    server->stop();
    checked.clear();
    typeGroup("gamma");
    click("onlineCheckB");
    ASSERT_TRUE(waitFor(checked));
    // -1 reports a failed listing. "gamma" was green a moment ago and must not pass as free when
    // the server cannot be asked.
    EXPECT_EQ(checked.front().front().toInt(), -1);
    EXPECT_EQ(mark(), "red");
}

TEST_F(GroupEditor, WithoutAPasswordStoreTheCheckAsksForTheServersPasswordAndSaysARefusal) {
    startServer();
    auto none = std::make_unique<keychain::MemorySecretStore>();
    // A store without a backend fails on use. The fallback around it is what lets a typed password
    // serve for the rest of the run.
    none->failWith(keychain::SecretError{keychain::SecretError::NoBackend, keychain::noPasswordStoreReason});
    state->setSecrets(
        std::make_shared<keychain::FallbackSecretStore>(std::move(none), [](const QString&) {}));
    // The typed password outlives an editor, so one left by another test in this process would
    // keep the request from appearing.
    forgetTypedPlanningServerPassword(loadInstallationSettings());
    open();
    add("Ana", 2025);
    switchOn();
    QSignalSpy checked(vc.get(), &newgroupVC::groupNameChecked);
    typeGroup("Slalom");
    struct Case {
        const char* why;
        QString typed;
        const char* mark;
        QString reason;
    };
    // The order matters: a refused password must not be kept, or the second check would use it and
    // not ask again.
    const Case cases[] = {
        {"a wrong password", "guess", "red", "The server refused the login (530)."},
        {"the right one, asked again", test::kServerPassword, "green", ""},
    };
    for (const Case& c : cases) {
        checked.clear();
        const std::size_t asked = dialogs->passwordRequests.size();
        dialogs->answerPassword(c.typed);
        click("onlineCheckB");
        ASSERT_TRUE(waitFor(checked)) << c.why;
        EXPECT_EQ(dialogs->passwordRequests.size(), asked + 1) << c.why;
        EXPECT_EQ(mark(), c.mark) << c.why;
        EXPECT_EQ(child<QLabel>("checkReasonL")->text(), c.reason) << c.why;
    }
    EXPECT_TRUE(dialogs->passwordRequests.back().informativeText.contains(keychain::noPasswordStoreReason));
    // Kept for this run: publishing does not ask again, and leaves only the group file.
    QSignalSpy published(vc.get(), &newgroupVC::groupFilePublished);
    click("addOnlineB");
    ASSERT_TRUE(waitFor(published));
    EXPECT_TRUE(published.front().front().toBool());
    // Still the two requests made by the checks.
    EXPECT_EQ(dialogs->passwordRequests.size(), 2u);
    // The group name is typed as "Slalom" and the file name is in lower case.
    EXPECT_EQ(server->files(), QStringList{"slalom.planinfo"});
}

TEST_F(GroupEditor, PublishingWritesHashesUnderAFreeNameOnly) {
    startServer();
    test::writeFile(server->path("taken.planinfo"), "{\"theirs\":1}");
    test::LogCapture capture;
    open();
    add("Ana", 2025);
    add("Jan", 2025);
    switchOn();
    QSignalSpy published(vc.get(), &newgroupVC::groupFilePublished);
    QSignalSpy checked(vc.get(), &newgroupVC::groupNameChecked);
    // A taken name is never overwritten, even typed after a green check.
    typeGroup("Taken");
    click("addOnlineB");
    // Publishing starts with a name check of its own. For a taken name the work ends there, so
    // this signal is awaited and groupFilePublished must stay silent.
    ASSERT_TRUE(waitFor(checked));
    EXPECT_EQ(test::readFile(server->path("taken.planinfo")), "{\"theirs\":1}");
    EXPECT_EQ(published.count(), 0);
    // A free one.
    typeGroup("Slalom");
    click("addOnlineB");
    ASSERT_TRUE(waitFor(published));
    EXPECT_TRUE(published.front().front().toBool());
    auto info = decodeDocument<planninginfo_v1>(server->read("slalom.planinfo"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->people, (std::vector<std::string>{"Coach", "Ana", "Jan"}));
    EXPECT_EQ(info->permissions, (std::vector<std::string>{"-1", "0", "1"}));
    // The saved date also counts seconds from 2001; the comparison with the clock allows five
    // seconds either way.
    const auto savedAt = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(info->savedDate) + 978307200);
    EXPECT_LE(std::abs(savedAt.secsTo(QDateTime::currentDateTime())), 5);
    const std::string text = server->read("slalom.planinfo");
    // For the coach, Ana and Jan alike, the file must hold a hash, must not contain the clear
    // password anywhere, and the hash must verify against the clear password the editor still has.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(crypto::isHashedPassword(info->passwords[i]));
        EXPECT_EQ(text.find(vc->members.onlinePasswords[i]), std::string::npos);
        EXPECT_TRUE(crypto::verifyPassword(vc->members.onlinePasswords[i], info->passwords[i]));
    }
    // Comes last so that the log and settings of both attempts, the refused and the successful
    // one, are searched.
    expectNoSecretAnywhere(capture);
}

TEST_F(GroupEditor, SaveWithTheSwitchOnAsksAndNoWritesNothing) {
    startServer();
    open();
    add("Ana", 2025);
    switchOn();
    typeGroup("Slalom");
    dialogs->answerAlert(1);  // "No"
    click("saveB");
    ASSERT_FALSE(dialogs->alerts.empty());
    EXPECT_EQ(dialogs->alerts.back().message, "Online option selected");
    EXPECT_EQ(dialogs->alerts.back().informativeText, "Do you want to add an online file?");
    EXPECT_EQ(dialogs->alerts.back().buttons, (QStringList{"Yes", "No"}));
    // "No" applies to the online file alone: the editor closes and the planning is saved.
    EXPECT_FALSE(vc->isVisible());
    EXPECT_TRUE(server->files().isEmpty());
    EXPECT_EQ(state->curPlanning.athletes.size(), 1u);
}

TEST_F(GroupEditor, SaveWithYesPublishesThenCloses) {
    startServer();
    open();
    add("Ana", 2025);
    switchOn();
    typeGroup("Slalom");
    QSignalSpy published(vc.get(), &newgroupVC::groupFilePublished);
    dialogs->answerAlert(0);  // "Yes"
    click("saveB");
    // The upload goes on after the click has returned, so the file and the closed window are
    // checked once the signal has come.
    ASSERT_TRUE(waitFor(published));
    EXPECT_TRUE(server->has("slalom.planinfo"));
    EXPECT_FALSE(vc->isVisible());
}

TEST_F(GroupEditor, TheGroupOfThePlanningIsReadAtSetUpAndItsPasswordsNeverShown) {
    startServer();
    // Name, password and permission belong together by index. Jan's entry is in clear text, so the
    // editor meets hashed and clear entries in one group.
    server->put(
        "slalom.planinfo",
        planninginfo_v1{{"Coach", "Ana", "Jan"}, {hashed, hashed, "older-clear"}, {"-1", "0", "1"}, 1.0});
    // Names the group and the user, with the coach's permission "-1"; with this entry the editor
    // reads the group file as it opens.
    Preferences().setTextList(pref::planningOnline, {"Slalom", "Coach", "", "-1"});
    state->curPlanning.coach = "Coach";
    state->curPlanning.athletes.push_back(test::plannedAthlete("Ana", {2025}));
    state->curPlanning.athletes.push_back(test::plannedAthlete("Jan", {2025}));
    test::LogCapture capture;
    // The spy needs an editor that open() has yet to make, so it is created in the callback and
    // held by a pointer.
    std::unique_ptr<QSignalSpy> spy;
    open([&] { spy = std::make_unique<QSignalSpy>(vc.get(), &newgroupVC::groupMembersRead); });
    QSignalSpy& read = *spy;
    ASSERT_TRUE(waitFor(read));
    EXPECT_TRUE(read.front().front().toBool());
    EXPECT_TRUE(capture.contains("JSONDecoder YES"));
    EXPECT_EQ(vc->members.onlineUsers, (std::vector<std::string>{"Coach", "Ana", "Jan"}));
    EXPECT_EQ(child<QLineEdit>("onlineGroupTF")->text(), "Slalom");
    vc->findChild<QPushButton*>("athleteB1")->click();
    EXPECT_EQ(child<QLineEdit>("onlineUserTF")->text(), "Jan");
    // A password read from the server is not put into the field, not even one stored in clear; the
    // placeholder tells that there is one.
    EXPECT_TRUE(child<QLineEdit>("onlinePasswordTF")->text().isEmpty());
    EXPECT_EQ(child<QLineEdit>("onlinePasswordTF")->placeholderText(), "stored, not shown");

    // Its own group may be published again: the older clear entry is hashed then.
    switchOn();
    QSignalSpy published(vc.get(), &newgroupVC::groupFilePublished);
    click("addOnlineB");
    ASSERT_TRUE(waitFor(published));
    auto info = decodeDocument<planninginfo_v1>(server->read("slalom.planinfo"));
    ASSERT_TRUE(info);
    // An entry that is a hash already goes back unchanged. Hashed a second time, it would no
    // longer accept the member's password.
    EXPECT_EQ(info->passwords[0], hashed);
    EXPECT_TRUE(crypto::isHashedPassword(info->passwords[2]));
    EXPECT_TRUE(crypto::verifyPassword("older-clear", info->passwords[2]));
    // The file was put there with the date 1.0, so a later date shows that it has been written
    // anew.
    EXPECT_GT(info->savedDate, 1.0);
}

TEST_F(GroupEditor, AnUnreadableGroupLeavesEmptyListsThatANewGroupFillsAfresh) {
    startServer();
    // No file of this name is on the server, so the read at opening fails.
    Preferences().setTextList(pref::planningOnline, {"Missing", "Coach", "", "-1"});
    state->curPlanning.coach = "Coach";
    state->curPlanning.athletes.push_back(test::plannedAthlete("Ana", {2025}));
    test::LogCapture capture;
    std::unique_ptr<QSignalSpy> spy;
    open([&] { spy = std::make_unique<QSignalSpy>(vc.get(), &newgroupVC::groupMembersRead); });
    QSignalSpy& read = *spy;
    ASSERT_TRUE(waitFor(read));
    EXPECT_FALSE(read.front().front().toBool());
    EXPECT_TRUE(capture.contains("JSONDecoder NO"));
    EXPECT_EQ(vc->members.size(), 0u);
    add("Jan", 2025);  // not appended at a wrong place
    // With no coach entry at index 0, Jan's entry would land in the coach's place, so nothing is
    // added until publishing.
    EXPECT_EQ(vc->members.size(), 0u);
    switchOn();
    typeGroup("Fresh");
    QSignalSpy published(vc.get(), &newgroupVC::groupFilePublished);
    click("addOnlineB");
    ASSERT_TRUE(waitFor(published));
    auto info = decodeDocument<planninginfo_v1>(server->read("fresh.planinfo"));
    ASSERT_TRUE(info);
    // Publishing rebuilds the empty lists from the athletes, with the coach first, so Ana from the
    // planning and Jan from the form both get their entries.
    EXPECT_EQ(info->people, (std::vector<std::string>{"Coach", "Ana", "Jan"}));
    EXPECT_EQ(info->permissions, (std::vector<std::string>{"-1", "0", "1"}));
    EXPECT_EQ(child<QLineEdit>("onlinePasswordTF")->text().size(), 12);  // the new coach password, shown once
}

TEST_F(GroupEditor, ListsThatDoNotFitTheAthletesAreNotPublished) {
    startServer();
    open();
    add("Ana", 2025);
    // Index 0 belongs to the coach and has to read "-1". "0" is the first athlete's permission, so
    // the lists no longer fit the athletes.
    vc->members.onlinePermissions[0] = "0";  // as a hand-edited group file could leave them
    switchOn();
    typeGroup("Slalom");
    click("addOnlineB");
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The group could not be published.");
    // Gives an upload started by mistake the chance to run before the folder is checked.
    QApplication::processEvents();
    EXPECT_TRUE(server->files().isEmpty());
}

TEST_F(GroupEditor, KeySWritesTheTestGroupFileWithHashesOnly) {
    startServer();
    open();
    add("Ana Novak", 2025);
    QSignalSpy published(vc.get(), &newgroupVC::groupFilePublished);
    // The key has to reach the window itself and not a field.
    vc->setFocus();
    QTest::keyClick(vc.get(), Qt::Key_S);
    ASSERT_TRUE(waitFor(published));
    auto info = decodeDocument<planninginfo_v1>(server->read("gatetracer-selftest.planinfo"));
    ASSERT_TRUE(info);
    // The test file has a form of its own: names in lower case, the athlete by first name, and
    // words as permissions where a published group has "-1" and athlete indices.
    EXPECT_EQ(info->people, (std::vector<std::string>{"coach vale", "ana"}));
    EXPECT_EQ(info->permissions, (std::vector<std::string>{"all", "athlete"}));
    for (const auto& p : info->passwords) EXPECT_TRUE(crypto::isHashedPassword(p));
    // Typed into a field, S is a letter.
    auto* field = child<QLineEdit>("onlineGroupTF");
    field->setFocus();
    // Drops the signal of the first S, so that the count below speaks for the typed letter alone.
    published.clear();
    QTest::keyClicks(field, "s");
    QApplication::processEvents();
    EXPECT_EQ(field->text(), "s");
    EXPECT_EQ(published.count(), 0);
}

TEST_F(GroupEditor, SaveRefreshesThePlanningScreen) {
    // The planning screen is open before the group exists. The test calls nothing on it after
    // Save, so the changed pop-up and button text show that saving reaches an open screen.
    registerPlanningScreens();
    auto screen = std::make_unique<planningVC>();
    screen->show();
    QApplication::processEvents();
    open();
    add("Ana", 2025);
    click("saveB");
    auto* athletes = screen->findChild<QComboBox*>("athletePUB");
    ASSERT_NE(athletes, nullptr);
    EXPECT_TRUE(athletes->isEnabled());
    EXPECT_NE(athletes->findText("Ana"), -1);
    EXPECT_EQ(screen->findChild<QPushButton*>("newgroupB")->text(), "Modify group");
}

TEST_F(GroupEditor, TheSavedLampTellsWhetherTheGroupIsInAFile) {
    registerPlanningScreens();
    // Runs the pending events before reading, so that an update of the lamp still in the queue
    // counts.
    const auto status = [](const planningVC& screen) {
        QApplication::processEvents();
        return screen.findChild<QLabel*>("saveStatusL")->text();
    };
    auto screen = std::make_unique<planningVC>();
    screen->show();
    EXPECT_EQ(status(*screen), "Saved") << "an empty planning has nothing to save";
    open();
    add("Ana", 2025);
    click("saveB");
    EXPECT_EQ(status(*screen), "Not Saved");
    // The screen closed and opened again: the group is still in no file.
    screen.reset();
    screen = std::make_unique<planningVC>();
    screen->show();
    // The new screen cannot know what the old one saw, so the unsaved mark must be kept outside
    // the screens.
    EXPECT_EQ(status(*screen), "Not Saved");
    EXPECT_TRUE(screen->hasUnsavedChanges());

    const QString target = qdir() + "/group.planning";
    dialogs->answerSavePanel(target);
    QTest::keyClick(screen.get(), Qt::Key_S, Qt::ControlModifier);
    // The lamp is polled, as saving may end after the key press. Each try calls status() again and
    // so runs the events as well.
    QTRY_COMPARE_WITH_TIMEOUT(status(*screen), QString("Saved"), 30000);
    EXPECT_TRUE(QFile::exists(target));
    screen.reset();
    screen = std::make_unique<planningVC>();
    screen->show();
    // The finished save is remembered across screens just as the unsaved change was.
    EXPECT_EQ(status(*screen), "Saved");
    EXPECT_FALSE(screen->hasUnsavedChanges());

    // A change made in another window (the week planner's way: change, then refresh the places).
    state->curPlanning.athletes[0].year[0].micros[4].place = "Tacen";
    screen->refreshPlaceFields();
    // The place was written straight into the shared planning, past the screen's own fields; the
    // refresh must still turn the lamp.
    EXPECT_EQ(status(*screen), "Not Saved");
}

}  // namespace
}  // namespace gt
