// The session editor offscreen: a new session's form, the environments, the number checks, the
// save into the week, the gym workout, the keys.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimeZone>

#include "app/stored_planning.h"
#include "planning/planning_files.h"
#include "planning/week/week_canvas_views.h"
#include "week_screens_fixture.h"

namespace gt {
namespace {

using test::plannedSession;

// Refused input shows up as a red Base colour in the field's palette, so the tests read that
// colour to learn which field was marked.
QColor baseOf(const QLineEdit* field) {
    return field->palette().color(QPalette::Base);
}

// A tag is the day as tens (1 is Monday) and the slot as units. The stored dayPosition is (day -
// 1) * 6 + slot - 1, so tag 22 is position 7 and tag 33 is position 14.
class SessionEditor : public test::WeekScreens {
protected:
    // Opens the canvas on first use, so a test can set up the week, the season or the selected
    // micro beforehand. Exactly one editor is expected; tests that need two double-click for
    // themselves. The count check does not stop the test and the result may be null, hence the
    // ASSERT_TRUE in the callers.
    newsessionVC* openEditor(int tag) {
        if (!canvas) openCanvas();
        doubleClick(tag);
        auto editors = windows<newsessionVC>();
        EXPECT_EQ(editors.size(), 1u);
        return editors.empty() ? nullptr : editors.back();
    }
    // Qt emits activated() for a user's choice, not for setCurrentIndex(), so the signal is
    // emitted by hand to run what hangs on it. A text the box lacks gives index -1 and clears the
    // selection.
    void choose(QComboBox* box, const QString& text) {
        box->setCurrentIndex(box->findText(text));
        emit box->activated(box->currentIndex());
    }
};

// Walks from White Water to Flat Water, Dry Session and back. The return matters as much as the
// way out: height, visible parts and default volume must be those of the start.
TEST_F(SessionEditor, NewSessionFormAndItsEnvironments) {
    newsessionVC* editor = openEditor(22);  // Tuesday 10:00
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->environmentPUB->currentText(), "White Water");
    EXPECT_EQ(editor->typeCB->count(), 6);
    EXPECT_EQ(editor->rhythmPUB->currentText(), "--");
    EXPECT_EQ(editor->rhythmPUB->count(), 9);
    for (QLineEdit* f : {editor->volumeTF, editor->intensityTF, editor->tsTF}) EXPECT_EQ(f->text(), "1");
    EXPECT_TRUE(editor->drytypesPUB->isHidden());
    EXPECT_TRUE(editor->dryexercisesV->isHidden());
    EXPECT_EQ(editor->gmtPUB->currentText(), QString::fromLatin1(QTimeZone::systemTimeZoneId()));
    EXPECT_EQ(editor->timeDP->dateTime(), QDateTime(monday.addDays(1), QTime(10, 0)));
    EXPECT_EQ(editor->btTF->text(), "1");
    // The spin box drives the text field beside it, so the two must agree after a step.
    editor->btS->setValue(3);
    EXPECT_EQ(editor->btTF->text(), "3");
    // One click turns the picker to the date and the next turns it back, so two clicks must end on
    // the time format.
    editor->timeplusB->click();
    editor->timeplusB->click();
    EXPECT_EQ(editor->timeDP->displayFormat(), "HH:mm");

    // Taken before any change of environment, as the base for the checks below: Flat Water keeps
    // it, Dry Session adds 218, White Water returns to it.
    const int height = editor->window()->height();
    choose(editor->environmentPUB, "Flat Water");
    EXPECT_EQ(editor->typeCB->count(), 3);
    EXPECT_EQ(editor->window()->height(), height);
    choose(editor->environmentPUB, "Dry Session");
    // The dry default raises the volume to 1.5, and tsTF follows at 1.5.
    EXPECT_EQ(editor->volumeTF->text(), "1.5");
    EXPECT_EQ(editor->tsTF->text(), "1.5");
    EXPECT_EQ(editor->window()->height(), height + 218);
    EXPECT_FALSE(editor->dryexercisesV->isHidden());
    EXPECT_TRUE(editor->focusV->isHidden());
    EXPECT_TRUE(editor->rhytmV->isHidden());
    EXPECT_EQ(editor->exnameCB->count(), 5);
    choose(editor->environmentPUB, "White Water");
    EXPECT_EQ(editor->window()->height(), height);
    EXPECT_TRUE(editor->dryexercisesV->isHidden());
    EXPECT_EQ(editor->volumeTF->text(), "1");
}

// No title is typed, yet the first text is the chosen type "Loops", the same as the third; the
// description sits between them.
TEST_F(SessionEditor, SavesAWhiteWaterSessionIntoTheWeek) {
    newsessionVC* editor = openEditor(22);
    ASSERT_TRUE(editor);
    editor->typeCB->setCurrentText(QStringLiteral("Loops"));
    editor->descriptionTextV->setPlainText(QStringLiteral("Gates 1-12"));
    editor->rhythmPUB->setCurrentIndex(2);
    editor->btS->setValue(3), editor->ttfS->setValue(2), editor->rpS->setValue(4);
    editor->volumeTF->setText("1.5"), editor->intensityTF->setText("2"), editor->tsTF->setText("3");
    editor->saveB->click();
    ASSERT_EQ(week().sessions.size(), 1u);
    const sessioninmicro_v5& s = week().sessions[0];
    EXPECT_EQ(s.titleanddes, (std::vector<std::string>{"Loops", "Gates 1-12", "Loops"}));
    // Checks all 31 entries, zeros included, so a value written to a wrong index fails too.
    // Entries 0 to 2 take the three spin boxes (3, 2, 4), and 28 to 30 take volume, intensity and
    // tsTF (1.5, 2, 3).
    for (std::size_t i = 0; i <= 30; ++i) {
        const double expected = i == 0                ? 3
                                : i == 1              ? 2
                                : i == 2              ? 4
                                : (i == 5 || i == 11) ? 1
                                : i == 28             ? 1.5
                                : i == 29             ? 2
                                : i == 30             ? 3
                                                      : 0;
        EXPECT_EQ(s.data[i], expected) << i;
    }
    EXPECT_EQ(s.dayPosition, 7);
    // The week's total is brought up to date by the save itself: with one session it equals that
    // session's volume.
    EXPECT_EQ(week().totalq[0], 1.5);
    // Pending events run first, so that the closing of the editor is complete when the windows are
    // counted.
    QApplication::processEvents();
    EXPECT_TRUE(windows<newsessionVC>().empty());
}

// Numbers are checked in two places: Save refuses the form, and quantitiesA() checks the edited
// field and recomputes tsTF as volume times intensity.
TEST_F(SessionEditor, NumbersMustBeFinite) {
    newsessionVC* editor = openEditor(22);
    ASSERT_TRUE(editor);
    const QColor volumeBefore = baseOf(editor->volumeTF);
    // Both fields are bad, and intensity is the one marked, so Save tests it before volume and
    // stops there. The week stays empty and the form stays open.
    editor->intensityTF->setText("abc");
    editor->volumeTF->setText("x");
    editor->saveB->click();
    EXPECT_EQ(baseOf(editor->intensityTF), QColor(Qt::red));
    EXPECT_EQ(baseOf(editor->volumeTF), volumeBefore) << "only the first refused field is marked";
    EXPECT_TRUE(week().sessions.empty());
    EXPECT_TRUE(editor->isVisible());

    editor->intensityTF->setText("2");
    // Qt's number parsing accepts "nan" and "inf", so a successful parse is not enough and
    // finiteness needs its own check.
    editor->volumeTF->setText("nan");
    // setText() emits neither textEdited nor editingFinished, so the test calls the handler
    // itself, passing the field that counts as edited.
    editor->quantitiesA(editor->volumeTF);
    EXPECT_EQ(baseOf(editor->volumeTF), QColor(Qt::red));
    // Each factor is finite, but 1e200 * 1e200 is 1e400, past the largest double of about 1.8e308.
    // The mark goes to the field passed in, and tsTF keeps its old text.
    editor->volumeTF->setText("1e200");
    editor->intensityTF->setText("1e200");
    const QString ts = editor->tsTF->text();
    editor->quantitiesA(editor->intensityTF);
    EXPECT_EQ(baseOf(editor->intensityTF), QColor(Qt::red)) << "the product would be infinite";
    EXPECT_EQ(editor->tsTF->text(), ts);
    // A valid pair recovers from the refusals: 2 * 1.5 is written as "3.0" and the red mark turns
    // white.
    editor->volumeTF->setText("2");
    editor->intensityTF->setText("1.5");
    editor->quantitiesA(editor->volumeTF);
    EXPECT_EQ(editor->tsTF->text(), "3.0");
    EXPECT_EQ(baseOf(editor->volumeTF), QColor(Qt::white));
    // The product field can be typed into as well, so Save must check it even when volume and
    // intensity are good.
    editor->tsTF->setText("inf");
    editor->saveB->click();
    EXPECT_EQ(baseOf(editor->tsTF), QColor(Qt::red));
    EXPECT_TRUE(week().sessions.empty());
}

// The workout is kept in the season's gymdata, apart from the session, and the two are tied by the
// same time. Saving therefore has to replace or move the record along with the session, never add
// a second one.
TEST_F(SessionEditor, GymWorkoutIsOneRecordOfTheSession) {
    newsessionVC* editor = openEditor(33);  // Wednesday 13:00
    ASSERT_TRUE(editor);
    choose(editor->environmentPUB, "Dry Session");
    editor->drytypesPUB->setCurrentIndex(7);  // Coordination
    editor->weigthPUB->setCurrentIndex(1);    // TRX
    // Fills the exercise row and presses the add button; a refused entry leaves the table as it
    // was and marks a field.
    auto add = [&](const char* name, const char* sets, const char* reps, const char* weight) {
        editor->exnameCB->setCurrentText(QString::fromLatin1(name));
        editor->setsTF->setText(sets), editor->repsTF->setText(reps), editor->weightTF->setText(weight);
        editor->addexB->click();
    };
    // Negative reps are refused here, although besureisint() below accepts "-3": that check looks
    // at whether the text is a whole number, not at its sign.
    add("Squats", "3", "-3", "100");
    EXPECT_EQ(baseOf(editor->repsTF), QColor(Qt::red));
    EXPECT_EQ(editor->exTV->rowCount(), 0);
    add("Squats", "3", "5", "100");
    // The same exercise with the same numbers a second time does not make a second row.
    add("Squats", "3", "5", "100");
    // 1e308 is still a finite double, but 3 * 2 times it is not. The weight is marked and Dips
    // gets no row.
    add("Dips", "3", "2", "1e308");
    EXPECT_EQ(baseOf(editor->weightTF), QColor(Qt::red));
    ASSERT_EQ(editor->exTV->rowCount(), 1);
    // Column 4 is computed, not typed: 117.46 agrees with 100 * 5^0.1 for five reps at 100.
    EXPECT_EQ(editor->exTV->item(0, 4)->text(), "117.46");
    EXPECT_EQ(editor->exTV->item(0, 3)->text(), "100.0");
    editor->setsTF->setText("2.5");
    editor->besureisint(editor->setsTF);
    EXPECT_EQ(baseOf(editor->setsTF), QColor(Qt::red));
    editor->setsTF->setText("-3");
    editor->besureisint(editor->setsTF);
    EXPECT_EQ(baseOf(editor->setsTF), QColor(Qt::white));
    editor->saveB->click();

    // Held by reference, so the later saves in this test are seen through it.
    yearsplannings_v6& season = state->curPlanning.athletes[0].year[0];
    ASSERT_EQ(week().sessions.size(), 1u);
    EXPECT_EQ(week().sessions[0].titleanddes[0], "Coordination");
    EXPECT_EQ(week().sessions[0].data[20], 1);
    EXPECT_EQ(week().sessions[0].data[25], 1);
    ASSERT_EQ(season.gymdata.size(), 1u);
    // The equal time is the link by which a reopened editor can belong to its workout; the later
    // save must keep both sides equal.
    EXPECT_EQ(season.gymdata[0].date, week().sessions[0].trainingtime);

    // Opened again: the workout and the gym kind are back; saved with a later time, the one
    // record moves with the session.
    editor = openEditor(33);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->weigthPUB->currentText(), "TRX");
    EXPECT_EQ(editor->drytypesPUB->currentText(), "Coordination");
    EXPECT_EQ(editor->exTV->rowCount(), 1);
    editor->saveB->click();
    EXPECT_EQ(season.gymdata.size(), 1u) << "saving again replaces the record";
    EXPECT_EQ(week().sessions[0].data[25], 1) << "the gym kind stays";
    editor = openEditor(33);
    ASSERT_TRUE(editor);
    // One hour later turns 13:00 into 14:00. The position 14 checked below is Wednesday's third
    // slot, 2 * 6 + 2, not the hour: a change of hour alone leaves the slot.
    editor->timeDP->setDateTime(editor->timeDP->dateTime().addSecs(3600));
    editor->saveB->click();
    ASSERT_EQ(season.gymdata.size(), 1u);
    EXPECT_EQ(season.gymdata[0].date, week().sessions[0].trainingtime);
    EXPECT_EQ(week().sessions[0].trainingtimeInt, (std::vector<std::int64_t>{14, 0}));
    EXPECT_EQ(week().sessions[0].dayPosition, 14);
}

// A day stepped with the Date / time picker, by key or by the mouse on its arrow, is what Save
// stores; the hour stays the one shown. Read back from the planning file.
TEST_F(SessionEditor, TheDateAndTimeChangedInThePickerAreWhatSaveStores) {
    struct Case {
        const char* how;
        bool mouse;
    };
    for (const Case& c : {Case{"key", false}, Case{"mouse", true}}) {
        SCOPED_TRACE(c.how);
        // Set anew for each case, because the case before has moved its session to Monday.
        week().sessions = {plannedSession(monday.addDays(1), 7, 6, "Tue tech")};
        newsessionVC* editor = openEditor(21);  // Tuesday 24 March 07:00
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->timeDP->dateTime(), QDateTime(monday.addDays(1), QTime(7, 0)));
        editor->timeplusB->click();  // the picker shows the date
        QApplication::processEvents();
        QDateTimeEdit* picker = editor->timeDP;
        picker->setFocus();
        // A step acts on the current section, so the day must be selected before the key or the
        // arrow is used.
        picker->setCurrentSection(QDateTimeEdit::DaySection);
        if (c.mouse) {
            QStyleOptionSpinBox option;
            option.initFrom(picker);
            option.subControls = QStyle::SC_SpinBoxDown;
            // The style decides where the arrow lies, so its rectangle is asked for rather than
            // assumed; the click lands in its centre.
            const QRect down =
                picker->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, picker);
            QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, down.center());
        } else {
            QTest::keyClick(picker, Qt::Key_Down);
        }
        EXPECT_EQ(picker->date(), monday);
        editor->timeplusB->click();  // back to the time
        QApplication::processEvents();
        // Back on the time display, the new day and the old 07:00 must both have survived the
        // switch.
        EXPECT_EQ(picker->dateTime(), QDateTime(monday, QTime(7, 0)));
        editor->saveB->click();
        QApplication::processEvents();

        const auto file = this->file("season.planning");
        // Written and opened again, so the checks below read what the file holds, not what is in
        // memory.
        ASSERT_TRUE(planning::writePlanningFile(gt::chosenFile(file), state->curPlanning));
        auto back = planning::openPlanningFile(file);
        ASSERT_TRUE(back);
        const auto& sessions = back->athletes[0].year[0].micros[shownWeek].sessions;
        ASSERT_EQ(sessions.size(), 1u);
        EXPECT_EQ(planning::localDateTime(sessions[0].trainingtime), QDateTime(monday, QTime(7, 0)));
        EXPECT_EQ(sessions[0].trainingtimeInt, (std::vector<std::int64_t>{7, 0}));
        // A new day moves the session: its day list and its slot follow, the slot of the day kept.
        EXPECT_EQ(sessions[0].dateinInts, (std::vector<std::int64_t>{2026, 3, 23}));
        // Position 6 is Tuesday's first slot; one day less is 6 - 6 = 0, Monday's first.
        EXPECT_EQ(sessions[0].dayPosition, 0);
        // An editor left open would be counted by openEditor() in the next case.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<newsessionVC*>(w)) w->close();
        QApplication::processEvents();
    }
}

// Monday 4 January 2027 at 07:00, moved in the editor to Tuesday 5 January at 09:30 with the
// keys: the planning file holds the new day in all three of its fields and the canvas draws the
// session on Tuesday, as after a move on the canvas; a day of another week is refused and said.
TEST_F(SessionEditor, ADateChangeMovesTheSessionToItsNewDay) {
    state->curPlanning.athletes[0].year[0] = test::livelySeason(2027);
    // The season, the selected micro and monday are replaced together, before openEditor() opens
    // the canvas on them.
    state->planningSelectedMicro = 0;
    monday = QDate(2027, 1, 4);
    week(0).sessions = {plannedSession(monday, 7, 1, "Mon tech")};  // Monday's second slot
    // The tag follows the slot, not the hour: a 07:00 session in the second slot is opened with
    // 12.
    newsessionVC* editor = openEditor(12);
    ASSERT_TRUE(editor);
    QDateTimeEdit* picker = editor->timeDP;
    ASSERT_EQ(picker->dateTime(), QDateTime(monday, QTime(7, 0)));
    editor->timeplusB->click();  // the picker shows the date
    QApplication::processEvents();
    picker->setFocus();
    picker->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(picker, Qt::Key_Up);
    editor->timeplusB->click();  // back to the time
    QApplication::processEvents();
    picker->setFocus();
    picker->setCurrentSection(QDateTimeEdit::HourSection);
    // Two steps take 07 to 09, and thirty single minutes below take 00 to 30.
    for (int k = 0; k < 2; ++k) QTest::keyClick(picker, Qt::Key_Up);
    picker->setCurrentSection(QDateTimeEdit::MinuteSection);
    for (int k = 0; k < 30; ++k) QTest::keyClick(picker, Qt::Key_Up);
    ASSERT_EQ(picker->dateTime(), QDateTime(monday.addDays(1), QTime(9, 30)))
        << picker->dateTime().toString(Qt::ISODate).toStdString();
    editor->saveB->click();
    QApplication::processEvents();
    EXPECT_TRUE(dialogs->alerts.empty());

    const auto file = this->file("season.planning");
    ASSERT_TRUE(planning::writePlanningFile(gt::chosenFile(file), state->curPlanning));
    auto back = planning::openPlanningFile(file);
    ASSERT_TRUE(back);
    const auto& sessions = back->athletes[0].year[0].micros[0].sessions;
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(planning::localDateTime(sessions[0].trainingtime), QDateTime(QDate(2027, 1, 5), QTime(9, 30)));
    EXPECT_EQ(sessions[0].dateinInts, (std::vector<std::int64_t>{2027, 1, 5}));
    EXPECT_EQ(sessions[0].trainingtimeInt, (std::vector<std::int64_t>{9, 30}));
    // One day later is six positions on: 1 + 6 = 7.
    EXPECT_EQ(sessions[0].dayPosition, 7) << "Tuesday's second slot";
    // Returns the texts drawn at a position, or an empty list when no session box is there, which
    // is how Monday's slot is shown to be vacant.
    auto texts = [&](int position) {
        auto* box =
            dynamic_cast<planning_ui::SessionBox*>(canvas->trainingsVs[static_cast<std::size_t>(position)]);
        return box ? box->texts() : QStringList{};
    };
    EXPECT_TRUE(texts(7).contains("Mon tech"));
    EXPECT_TRUE(texts(7).contains("09:30"));
    EXPECT_TRUE(texts(1).isEmpty()) << "nothing left on Monday";

    // The next Monday is another week's: nothing is saved, and the coach reads why.
    editor = openEditor(22);
    ASSERT_TRUE(editor);
    picker = editor->timeDP;
    editor->timeplusB->click();
    QApplication::processEvents();
    picker->setFocus();
    picker->setCurrentSection(QDateTimeEdit::DaySection);
    // Six days from Tuesday 5 January is Monday 11 January, the first day past the week's Sunday.
    for (int k = 0; k < 6; ++k) QTest::keyClick(picker, Qt::Key_Up);
    ASSERT_EQ(picker->date(), QDate(2027, 1, 11));
    editor->saveB->click();
    QApplication::processEvents();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The session could not be saved.");
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              "Its date, Monday 11 January, is not in this week. Pick a day from Monday 4 January to "
              "Sunday 10 January.");
    // The refused save must leave the stored session on Tuesday, in its slot.
    EXPECT_EQ(week(0).sessions.size(), 1u);
    EXPECT_EQ(week(0).sessions[0].dayPosition, 7);
    EXPECT_TRUE(editor->isVisible()) << "the form stays for another day";
}

TEST_F(SessionEditor, TypingIntoAFieldIsText) {
    QWidget season;
    auto* middle = new QTableView(&season);
    middle->setObjectName(QStringLiteral("middleTV"));
    state->screens.curPlanningVC = &season;
    const QColor before = middle->palette().color(QPalette::Base);
    newsessionVC* editor = openEditor(22);
    ASSERT_TRUE(editor);
    editor->titleTF->setFocus();
    QTest::keyClicks(editor->titleTF, QStringLiteral("Intervals I"));
    EXPECT_EQ(editor->titleTF->text(), "Intervals I");
    EXPECT_EQ(middle->palette().color(QPalette::Base), before);
    editor->saveB->setFocus();
    QTest::keyClick(editor->saveB, Qt::Key_I);
    EXPECT_EQ(middle->palette().color(QPalette::Base), QColor(Qt::red));
    // The widget is local to this test, so the shared state must drop its pointer before the
    // widget is destroyed.
    state->screens.curPlanningVC = nullptr;
}

// A zone name missing from the system's list must still be shown as the current choice; otherwise
// an untouched save would replace the stored zone. The hour must not shift either.
TEST_F(SessionEditor, AStoredZoneTheSystemListLacksIsKept) {
    sessioninmicro_v5 s = plannedSession(monday, 10, 1, "Gates");
    s.trainingtimezones = "Local/Club time";
    week().sessions.push_back(s);
    newsessionVC* editor = openEditor(12);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->gmtPUB->currentText(), "Local/Club time");
    editor->saveB->click();
    EXPECT_EQ(week().sessions[0].trainingtimezones, "Local/Club time");
    EXPECT_EQ(week().sessions[0].trainingtimeInt, (std::vector<std::int64_t>{10, 0}));
}

// Two editors on one week follow their sessions by who they are, not by their rows: a save by
// the first re-sorts the week, and the second's save still lands on its own session; a session
// deleted meanwhile is said so, and nothing is saved.
TEST_F(SessionEditor, TwoEditorsOnOneWeekEachSaveTheirOwnSession) {
    week().sessions = {plannedSession(monday.addDays(1), 10, 7, "Loops"),
                       plannedSession(monday.addDays(2), 10, 13, "Sprints")};
    openCanvas();
    // Clicked directly, since openEditor() expects a single editor and this test keeps two.
    doubleClick(32);  // Wednesday 10:00: "Sprints", row 1
    ASSERT_EQ(windows<newsessionVC>().size(), 1u);
    newsessionVC* sprints = windows<newsessionVC>().front();
    ASSERT_EQ(sprints->titleTF->text(), "Sprints");
    doubleClick(12);  // Monday 10:00: a new session
    newsessionVC* monday10 = nullptr;
    for (newsessionVC* e : windows<newsessionVC>())
        if (e != sprints) monday10 = e;
    ASSERT_NE(monday10, nullptr);

    // The new Monday session sorts first: "Sprints" is row 2 now, "Loops" row 1.
    monday10->titleTF->setText(QStringLiteral("Easy"));
    monday10->saveB->click();
    ASSERT_EQ(week().sessions.size(), 3u);
    EXPECT_EQ(week().sessions[1].titleanddes[0], "Loops");

    // This editor was opened on row 1, which now holds "Loops". A save by the remembered row would
    // overwrite that session.
    sprints->titleTF->setText(QStringLiteral("Sprints 2"));
    sprints->saveB->click();
    ASSERT_EQ(week().sessions.size(), 3u);
    // Sessions are told apart by dayPosition here, because the rows have changed: 1 is Easy, 7 is
    // Loops, 13 is Sprints.
    for (const sessioninmicro_v5& s : week().sessions) {
        if (s.dayPosition == 13) {
            EXPECT_EQ(s.titleanddes[0], "Sprints 2");
        }
        if (s.dayPosition == 7) {
            EXPECT_EQ(s.titleanddes[0], "Loops") << "the other session is untouched";
        }
        if (s.dayPosition == 1) {
            EXPECT_EQ(s.titleanddes[0], "Easy");
        }
    }
    QApplication::processEvents();
    ASSERT_TRUE(windows<newsessionVC>().empty());

    // Two editors on "Sprints": one empties it, the other's save says so and stores nothing.
    doubleClick(32);
    doubleClick(32);
    const auto onSprints = windows<newsessionVC>();
    ASSERT_EQ(onSprints.size(), 2u);
    // Emptying removes the session from the week, three down to two, while the second editor still
    // refers to it.
    onSprints[0]->emptyB->click();
    ASSERT_EQ(week().sessions.size(), 2u);
    onSprints[1]->titleTF->setText(QStringLiteral("Sprints 3"));
    const std::size_t asked = dialogs->alerts.size();
    // Called directly rather than through the button, so the returned refusal can be checked along
    // with the alert.
    EXPECT_FALSE(onSprints[1]->saveSessionIntoWeek());
    ASSERT_EQ(dialogs->alerts.size(), asked + 1);
    EXPECT_EQ(dialogs->alerts.back().message, "The session is no longer in the week.");
    ASSERT_EQ(week().sessions.size(), 2u);
    for (const sessioninmicro_v5& s : week().sessions) EXPECT_NE(s.titleanddes[0], "Sprints 3");
}

// The editor's close asks about a form not saved into the week; Cancel (the button) does not.
TEST_F(SessionEditor, ClosingWithAnEditedFormAsks) {
    week().sessions = {plannedSession(monday.addDays(1), 10, 7, "Loops")};
    newsessionVC* editor = openEditor(22);
    ASSERT_TRUE(editor);
    // Loading a session into the form must not count as an edit, or closing an untouched editor
    // would ask.
    EXPECT_FALSE(editor->hasUnsavedChanges());
    editor->titleTF->setText(QStringLiteral("Loops 2"));
    EXPECT_TRUE(editor->hasUnsavedChanges());
    // The answer is set before close(), which raises the question and needs the reply at once.
    // Button 2 keeps the window open, so close() returns false; button 0 saves and lets it close.
    dialogs->answerAlert(2);  // Cancel
    EXPECT_FALSE(editor->close());
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Save the changes to the session?");
    dialogs->answerAlert(0);  // Save
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(week().sessions[0].titleanddes[0], "Loops 2");
    // Saving the form changes the planning in memory, not its file, so the planning must now count
    // as different from the stored one.
    EXPECT_FALSE(planning::isStoredPlanning(state->curPlanning, storedPlanning(*state).get()))
        << "the planning holds a change its file does not";

    editor = openEditor(22);
    ASSERT_TRUE(editor);
    editor->titleTF->setText(QStringLiteral("Loops 3"));
    // Alerts pile up over the test, so the count is taken just before Cancel. The edit to "Loops
    // 3" is dropped without a question and the week keeps "Loops 2".
    const std::size_t asked = dialogs->alerts.size();
    editor->cancelB->click();
    EXPECT_EQ(dialogs->alerts.size(), asked) << "the Cancel button is the coach's answer";
    EXPECT_EQ(week().sessions[0].titleanddes[0], "Loops 2");
}

}  // namespace
}  // namespace gt
