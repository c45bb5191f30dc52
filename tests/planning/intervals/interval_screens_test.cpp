// The definition and favourites windows offscreen: a template composed with steppers and typed
// values, the favourites' filters, details, removal and file, and a template put into an open
// session editor and saved into the week.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "planning/intervals/addnewIntervalsessionVC.h"
#include "planning/intervals/favouriteSessionsVC.h"
#include "planning/intervals/favourites.h"
#include "support/log_capture.h"
#include "week_screens_fixture.h"

namespace gt {
namespace {

QColor baseOf(const QLineEdit* field) {
    return field->palette().color(QPalette::Base);
}

// Counts lines equal to the whole text, so a message that merely contains it is not counted.
long countOf(const test::LogCapture& console, const std::string& line) {
    const auto lines = console.lines();
    return std::count(lines.begin(), lines.end(), line);
}

favInvervalSessions_v2 fav(std::string title, std::string rhythm, std::int64_t reps, double volume = 1.5) {
    return {std::move(title),
            "Lactic capacity",
            std::move(rhythm),
            "No",
            3,
            3.0,
            reps,
            0.5,
            0.25,
            "3 x 8",
            volume,
            7};
}

class IntervalWindows : public test::WeekScreens {
protected:
    // The base class sets up first. Animation is turned off because the tests read the window's
    // height directly after a click, when an animated panel would still be moving.
    void SetUp() override {
        WeekScreens::SetUp();
        addnewIntervalsessionVC::animate = false;
    }
    template <class T>
    T* open(const char* identifier) {
        // The cast comes before release(), which leaves made empty. The pointer returned owns
        // nothing and must not be used once the window has closed, so tests that close a window
        // open it again for a new one.
        auto made = instantiateController(QString::fromLatin1(identifier));
        T* window = qobject_cast<T*>(made.get());
        made.release()->presentInNewWindow();
        QApplication::processEvents();
        return window;
    }
    // setText does not emit editingFinished, which stands for Return or leaving the field, so it
    // is emitted by hand.
    static void type(QLineEdit* field, const QString& text) {
        field->setText(text);
        emit field->editingFinished();
    }
    static void selectRow(favouriteSessionsVC* w, int row) { w->favIntervalSessionsTV->selectRow(row); }
    static QStringList shownTitles(favouriteSessionsVC* w) {
        QStringList titles;
        for (int r = 0; r < w->favIntervalSessionsTV->rowCount(); ++r)
            titles << w->favIntervalSessionsTV->item(r, 0)->text();
        return titles;
    }
    void pressCtrl(QWidget* w, Qt::Key key, Qt::KeyboardModifiers extra = Qt::NoModifier) {
        QTest::keyClick(w, key, Qt::ControlModifier | extra);
    }
};

TEST_F(IntervalWindows, DefinitionComposesAndAddsATemplate) {
    auto* favourites = open<favouriteSessionsVC>("favouriteSessionsID");
    favourites->addnewB->click();
    QApplication::processEvents();
    auto defs = windows<addnewIntervalsessionVC>();
    ASSERT_EQ(defs.size(), 1u);
    addnewIntervalsessionVC* d = defs[0];
    // One item for each zone of the interval table.
    EXPECT_EQ(d->rhythmPUP->count(), 10);
    // The first zone is in place from the start.
    EXPECT_EQ(d->targetTF->text(), "Regenerational");
    EXPECT_EQ(d->titleTF->placeholderText(), "Regenerational");
    EXPECT_EQ(d->wupMinTF->text(), "15'");
    EXPECT_EQ(d->intensityTF->text(), "7");

    d->rhythmPUP->setCurrentIndex(2);
    // QComboBox emits activated only when a user chooses an item, so setting the index from code
    // has to be followed by the signal.
    emit d->rhythmPUP->activated(2);
    EXPECT_EQ(d->lactateTF->text(), "4-7 mmol/l");
    d->setsS->setValue(3);
    d->repsS->setValue(8);
    d->setsRestMinS->setValue(3);
    d->wtSecS->setValue(40);
    d->rSecS->setValue(20);
    EXPECT_EQ(d->setsTF->text(), "3");
    EXPECT_EQ(d->setsRestMinTF->text(), "3'");
    EXPECT_EQ(d->wtSecTF->text(), "40''");
    EXPECT_EQ(d->descriptionTextV->toPlainText(), "3 x (8 x (40'' / 20'')) / 3'\n\n4-7 mmol/l\n\n70-80%");
    // The untouched warm-up of 15 minutes counts: 900 s + 180 s + 3 x 8 x 60 s = 2520 s, or 0.70
    // h.
    EXPECT_EQ(d->volumeTF->placeholderText(), "0.70");

    // Typed minutes: a whole number only, shown with its mark.
    type(d->wupMinTF, "20");
    EXPECT_EQ(d->wupMinS->value(), 20);
    EXPECT_EQ(d->wupMinTF->text(), "20'");
    // Even the text the field itself shows, with its mark, is refused when typed. The refused text
    // stays in the field and the stepper keeps 20.
    for (const char* refused : {"20'", "20.5", " 20", ""}) {
        type(d->wupMinTF, QString::fromLatin1(refused));
        EXPECT_EQ(d->wupMinS->value(), 20) << refused;
        EXPECT_EQ(d->wupMinTF->text(), QString::fromLatin1(refused));
    }
    // Back to the default warm-up, because the volume of 0.7 stored further down depends on it.
    type(d->wupMinTF, "15");
    // Out of the stepper's range is brought into it.
    type(d->wtSecTF, "75");
    // Seconds end at 59, so 75 is neither kept nor carried over into the minutes.
    EXPECT_EQ(d->wtSecS->value(), 59);
    type(d->wtSecTF, "40");
    type(d->intensityTF, "8");
    EXPECT_EQ(d->intensityTF->text(), "8");
    EXPECT_EQ(d->intensityS->value(), 8.0);
    type(d->intensityTF, "8.5");
    // The field shows no fraction while the stepper keeps 8.5, so the shown text alone does not
    // tell the stored intensity.
    EXPECT_EQ(d->intensityTF->text(), "8");
    EXPECT_EQ(d->intensityS->value(), 8.5);
    type(d->intensityTF, "8");

    // The details panel: open, then closed again at the first height.
    const int height = d->window()->height();
    EXPECT_TRUE(d->intDetailsV->isHidden());
    d->intDetailsB->click();
    EXPECT_FALSE(d->intDetailsV->isHidden());
    EXPECT_EQ(d->window()->height(), height + 150);
    d->intDetailsB->click();
    EXPECT_TRUE(d->intDetailsV->isHidden());
    EXPECT_EQ(d->window()->height(), height);

    // A volume that is no number is refused: nothing added, the window stays.
    d->volumeTF->setText("lots");
    d->addsessionB->click();
    // The refusal has to happen before anything is added. Otherwise correcting the volume and
    // pressing again would leave two templates.
    EXPECT_TRUE(state->curPlanning.favintses.empty());
    EXPECT_EQ(baseOf(d->volumeTF), QColor(Qt::red));
    ASSERT_EQ(windows<addnewIntervalsessionVC>().size(), 1u);
    // An empty field is valid and takes the placeholder, 0.70, which is checked below as 0.7.
    d->volumeTF->clear();
    d->addsessionB->click();
    ASSERT_EQ(state->curPlanning.favintses.size(), 1u);
    const favInvervalSessions_v2& f = state->curPlanning.favintses[0];
    // No title was typed, so the one shown as placeholder, the zone's name, is stored.
    EXPECT_EQ(f.title, "Aerobic glucolytic");
    EXPECT_EQ(f.target, "Aerobic glucolytic");
    EXPECT_EQ(f.rhythm, "R2");
    EXPECT_EQ(f.brake, "No");
    EXPECT_EQ(f.sets, 3);
    EXPECT_EQ(f.reps, 8);
    EXPECT_EQ(f.volume, 0.7);
    EXPECT_EQ(f.setrest, 3.0);
    EXPECT_EQ(f.intensity, 8.0);
    // The definition window is gone only after events have been processed, so the check for closed
    // windows must come after this.
    QApplication::processEvents();
    EXPECT_TRUE(windows<addnewIntervalsessionVC>().empty());
    // The favourites window that was open all along shows the new entry without being opened
    // again.
    EXPECT_EQ(shownTitles(favourites), QStringList{"Aerobic glucolytic"});
}

TEST_F(IntervalWindows, TypedSetsAndRepetitionsAreTheSteppersValues) {
    auto* d = open<addnewIntervalsessionVC>("addnewIntervalsessionID");
    d->wtSecS->setValue(30);
    d->rSecS->setValue(30);
    d->setsRestMinS->setValue(3);
    // Typed as a coach does: select the field's text, type over it, press Return.
    const auto typeKeys = [](QLineEdit* field, const char* text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(text));
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
    };
    // The cases run one after the other in the same window and build on each other: 4a expects 99
    // sets because the case before it left the stepper there. Changing their order changes the
    // expected values.
    struct Case {
        const char* sets;
        const char* reps;
        int wantSets, wantReps;
        const char* shownSets;
        const char* firstLine;
    } cases[] = {
        {"4", "6", 4, 6, "4", "4 x (6 x (30'' / 30'')) / 3'"},
        {"150", "0", 99, 1, "99", "99 x (1 x (30'' / 30'')) / 3'"},  // brought into the steppers' bounds
        {"4a", "6", 99, 6, "4a", "99 x (6 x (30'' / 30'')) / 3'"},   // no number: the stepper keeps its value
        {"+5", "8", 5, 8, "5", "5 x (8 x (30'' / 30'')) / 3'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sets);
        typeKeys(d->setsTF, c.sets);
        typeKeys(d->repsTF, c.reps);
        EXPECT_EQ(d->setsS->value(), c.wantSets);
        EXPECT_EQ(d->repsS->value(), c.wantReps);
        EXPECT_EQ(d->setsTF->text(), QString::fromLatin1(c.shownSets));
        EXPECT_EQ(d->descriptionTextV->toPlainText().section(QLatin1Char('\n'), 0, 0),
                  QString::fromLatin1(c.firstLine));
    }
    // The last case is what gets stored: 5 sets of 8, with the description composed from them.
    d->addsessionB->click();
    ASSERT_EQ(state->curPlanning.favintses.size(), 1u);
    EXPECT_EQ(state->curPlanning.favintses[0].sets, 5);
    EXPECT_EQ(state->curPlanning.favintses[0].reps, 8);
    EXPECT_TRUE(state->curPlanning.favintses[0].description.starts_with("5 x (8 x (30'' / 30'')) / 3'"));
}

TEST_F(IntervalWindows, UntouchedDefinitionAndATypedVolume) {
    auto* d = open<addnewIntervalsessionVC>("addnewIntervalsessionID");
    d->titleTF->setText("Easy");
    d->addsessionB->click();
    // Adding closes the definition, so the second template needs a new window. It also starts from
    // the defaults again, which is why its title is not Easy.
    d = open<addnewIntervalsessionVC>("addnewIntervalsessionID");
    d->volumeTF->setText("2");
    d->addsessionB->click();
    ASSERT_EQ(state->curPlanning.favintses.size(), 2u);
    const favInvervalSessions_v2& a = state->curPlanning.favintses[0];
    EXPECT_EQ(a.title, "Easy");
    // The first zone supplies target and rhythm even if the zone list is never touched.
    EXPECT_EQ(a.target, "Regenerational");
    EXPECT_EQ(a.rhythm, "R0");
    EXPECT_EQ(a.sets, 1);
    EXPECT_EQ(a.reps, 1);
    EXPECT_EQ(a.setrest, 0.0);
    EXPECT_EQ(a.worktime, 0.0);
    EXPECT_EQ(a.workrest, 0.0);
    EXPECT_EQ(a.intensity, 7.0);
    EXPECT_EQ(a.volume, 1.0);  // no estimate yet
    EXPECT_EQ(state->curPlanning.favintses[1].volume, 2.0);
    EXPECT_EQ(state->curPlanning.favintses[1].title, "Regenerational");
}

TEST_F(IntervalWindows, FavouritesFilterShowAndRemoveTheChosenRow) {
    // The first and third entries share title and rhythm and differ in repetitions, which is how
    // the test can tell which of them was removed.
    state->curPlanning.favintses = {fav("Lactate ladder", "R4", 5), fav("Long aerobic", "R2", 8, 2),
                                    fav("Lactate ladder", "R4", 9)};
    auto* w = open<favouriteSessionsVC>("favouriteSessionsID");
    EXPECT_EQ(state->screens.curFavouriteSessionsVC.data(), w);
    EXPECT_FALSE(w->removeB->isEnabled());
    EXPECT_EQ(w->favIntervalSessionsTV->rowCount(), 3);
    // Set rest is shown with a decimal because it is a fraction of minutes, whereas the
    // repetitions in the next column are a whole count.
    EXPECT_EQ(w->favIntervalSessionsTV->item(0, 5)->text(), "3.0");  // set rest
    EXPECT_EQ(w->favIntervalSessionsTV->item(0, 6)->text(), "5");    // reps

    w->titleTF->setText("Lactate");
    w->rhythmTF->setText("R4");
    EXPECT_EQ(w->favIntervalSessionsTV->rowCount(), 2);
    // Filtering follows each change of the text, and case matters: the lower-case word finds
    // nothing.
    w->titleTF->setText("lactate");
    EXPECT_EQ(w->favIntervalSessionsTV->rowCount(), 0);
    w->titleTF->clear();
    w->rhythmTF->clear();
    ASSERT_EQ(w->favIntervalSessionsTV->rowCount(), 3);

    selectRow(w, 1);
    EXPECT_EQ(w->volumeTF->text(), "2.0 (h)");
    EXPECT_EQ(w->intesityTF->text(), "7.0");
    EXPECT_EQ(w->descriptionTextV->toPlainText(), "3 x 8");
    EXPECT_TRUE(w->removeB->isEnabled());
    selectRow(w, 0);
    EXPECT_EQ(w->volumeTF->text(), "1.5 (h)");

    // Declined: nothing changes.
    dialogs->answerAlert(1);
    // The answer was queued beforehand because the dialog is answered while click() is still
    // running. Answers are button positions, here 1 for No.
    w->removeB->click();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Careful!");
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              "Be aware that you are going to delete all your old data while creating new one.");
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"Delete", "No"}));
    EXPECT_EQ(state->curPlanning.favintses.size(), 3u);

    // The first of two equal templates is the one removed, under a filter in force.
    w->titleTF->setText("ladder");
    w->titleTF->setText("Lactate");
    // Under this filter row 0 is entry 0 and row 1 is entry 2, since Long aerobic is hidden. Rows
    // and entries no longer agree, so the removal has to map one to the other.
    ASSERT_EQ(w->favIntervalSessionsTV->rowCount(), 2);
    selectRow(w, 0);
    dialogs->answerAlert(0);
    w->removeB->click();
    ASSERT_EQ(state->curPlanning.favintses.size(), 2u);
    EXPECT_EQ(state->curPlanning.favintses[0].title, "Long aerobic");
    // The entry with 9 repetitions is still there, so the one with 5 was removed.
    EXPECT_EQ(state->curPlanning.favintses[1].reps, 9);
    // The whole list is shown again, the filter text still in its field.
    EXPECT_EQ(w->favIntervalSessionsTV->rowCount(), 2);
    EXPECT_EQ(w->titleTF->text(), "Lactate");
}

TEST_F(IntervalWindows, TemplateGoesIntoTheOpenEditorAndIsSaved) {
    state->curPlanning.favintses = {fav("Sprint", "R6+", 5), fav("Lactic", "R3+", 6, 2),
                                    fav("Power", "R4", 8)};
    // The editor has to be open before a template is chosen, because choosing one without an
    // editor does nothing.
    openCanvas();
    doubleClick(22);  // Tuesday 10:00
    auto editors = windows<newsessionVC>();
    ASSERT_EQ(editors.size(), 1u);
    newsessionVC* editor = editors[0];

    struct Case {
        int row;
        const char* zone;
        const char* volume;
    };
    // All three templates go into the same editor. The favourites window closes after each use and
    // is opened anew, while the editor stays and has its zone and volume overwritten each time.
    for (const Case& c : std::vector<Case>{{0, "R6", "1.5"}, {1, "R3", "2.0"}, {2, "R4", "1.5"}}) {
        auto* w = open<favouriteSessionsVC>("favouriteSessionsID");
        selectRow(w, c.row);
        w->selectSessionB->click();
        QApplication::processEvents();
        EXPECT_TRUE(windows<favouriteSessionsVC>().empty());
        // The editor shows the folded zone: R6+ arrives as R6 and R3+ as R3.
        EXPECT_EQ(editor->rhythmPUB->currentText(), c.zone);
        EXPECT_EQ(editor->volumeTF->text(), c.volume);
        EXPECT_EQ(editor->environmentPUB->currentText(), "Flat Water");
        EXPECT_EQ(editor->typeCB->currentText(), "Intervalic");
    }
    // The first template filled the empty title; the later ones kept it.
    EXPECT_EQ(editor->titleTF->text(), "Sprint");
    EXPECT_EQ(editor->tsTF->text(), "10.5");  // 1.5 h at intensity 7
    editor->saveB->click();
    // Choosing a template only fills the editor's fields. The session comes into the week with the
    // save, and three choices still make one session.
    ASSERT_EQ(week().sessions.size(), 1u);
    const sessioninmicro_v5& s = week().sessions[0];
    EXPECT_EQ(s.data[12], 1);  // flat water
    EXPECT_EQ(s.data[11], 0);
    // The zones start at index 3, so R4 sits at 7. It comes from the last template chosen.
    EXPECT_EQ(s.data[3 + 4], 1);  // R4
    EXPECT_EQ(s.titleanddes[0], "Sprint");
    EXPECT_EQ(s.titleanddes[2], "Intervalic");
    // Neither sets nor repetitions nor times go into the session.
    EXPECT_EQ(s.data[28], 1.5);
}

TEST_F(IntervalWindows, ATitleTheCoachTypedStaysWhenATemplateIsUsed) {
    state->curPlanning.favintses = {fav("Aerobic power", "R4", 8)};
    openCanvas();
    doubleClick(22);
    auto editors = windows<newsessionVC>();
    ASSERT_EQ(editors.size(), 1u);
    newsessionVC* editor = editors[0];
    editor->titleTF->setFocus();
    // The title is entered with key events, as a coach would, and is not saved before the template
    // is chosen. The template must therefore look at what the field holds at that moment.
    QTest::keyClicks(editor->titleTF, "6x1 min R4 intervals");
    auto* w = open<favouriteSessionsVC>("favouriteSessionsID");
    selectRow(w, 0);
    w->selectSessionB->click();
    QApplication::processEvents();
    EXPECT_EQ(editor->titleTF->text(), "6x1 min R4 intervals");
    EXPECT_EQ(editor->rhythmPUB->currentText(), "R4");
    editor->saveB->click();
    ASSERT_EQ(week().sessions.size(), 1u);
    EXPECT_EQ(week().sessions[0].titleanddes[0], "6x1 min R4 intervals");
    // The typed title does not keep the template from setting the session's type.
    EXPECT_EQ(week().sessions[0].titleanddes[2], "Intervalic");
}

TEST_F(IntervalWindows, TsOfAFavouriteIsShownToTwoDecimalsAndStoredAsComputed) {
    state->curPlanning.favintses = {fav("Aerobic", "R2", 8, 0.7)};
    openCanvas();
    doubleClick(22);
    auto editors = windows<newsessionVC>();
    ASSERT_EQ(editors.size(), 1u);
    newsessionVC* editor = editors[0];
    auto* w = open<favouriteSessionsVC>("favouriteSessionsID");
    selectRow(w, 0);
    w->selectSessionB->click();
    QApplication::processEvents();
    EXPECT_EQ(editor->volumeTF->text(), "0.7");
    EXPECT_EQ(editor->tsTF->text(), "4.9");  // 0.7 h at intensity 7
    editor->saveB->click();
    ASSERT_EQ(week().sessions.size(), 1u);
    // In double arithmetic 0.7 x 7 is slightly below 4.9. Reading the shown text back on saving
    // would store 4.9 itself, which this exact comparison would notice.
    EXPECT_EQ(week().sessions[0].data[30], 0.7 * 7.0) << "the value behind the shown text is kept";
}

TEST_F(IntervalWindows, NoRowOrNoEditorDoesNothing) {
    state->curPlanning.favintses = {fav("Sprint", "R6+", 5)};
    auto* w = open<favouriteSessionsVC>("favouriteSessionsID");
    // Each of the two clicks lacks one thing, first the row and then the editor. In both cases the
    // window must stay open, as closing it would look like a template had been taken.
    w->selectSessionB->click();  // no row
    selectRow(w, 0);
    w->selectSessionB->click();  // no editor open
    QApplication::processEvents();
    EXPECT_EQ(windows<favouriteSessionsVC>().size(), 1u);
    w->favIntervalSessionsTV->clearSelection();
    EXPECT_TRUE(w->volumeTF->text().isEmpty());
    EXPECT_FALSE(w->removeB->isEnabled());
    // click() on a disabled button does nothing, so not even the question before deleting appears.
    w->removeB->click();
    EXPECT_TRUE(dialogs->alerts.empty());
}

TEST_F(IntervalWindows, FavouritesFileExportAndImport) {
    auto* w = open<favouriteSessionsVC>("favouriteSessionsID");
    const QString empty = QString::fromStdString(file("empty list.ptr").string());
    // One alert answer is queued for the question before the export. The second alert counted
    // below is the notice after writing.
    dialogs->answerAlert(0);
    dialogs->answerSavePanel(empty);
    pressCtrl(w->favIntervalSessionsTV, Qt::Key_E);
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[0].message, "Careful!");
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"Export", "Cancel"}));
    // The file written, and the way to it.
    EXPECT_EQ(dialogs->alerts[1].message,
              QString::fromStdString("Favourite sessions written to \u2026/" + dir().filename().string() +
                                     "/empty list.ptr"));
    EXPECT_EQ(dialogs->alerts[1].buttons, (QStringList{"OK", "Show file"}));
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].title, "Save Example...");
    EXPECT_EQ(dialogs->savePanels[0].prompt, "Save to file");
    EXPECT_EQ(dialogs->savePanels[0].nameFieldLabel, "Pick a name");
    EXPECT_EQ(dialogs->savePanels[0].extensions, QStringList{"ptr"});
    EXPECT_EQ(test::readFile(file("empty list.ptr")), R"({"favintses":[]})");

    // Ctrl+Shift+E, or E alone, does nothing; nor does Ctrl+E declined.
    pressCtrl(w->favIntervalSessionsTV, Qt::Key_E, Qt::ShiftModifier);
    QTest::keyClick(w->favIntervalSessionsTV, Qt::Key_E);
    dialogs->answerAlert(1);
    pressCtrl(w->favIntervalSessionsTV, Qt::Key_E);
    // Two alerts came from the first export and one from the declined question. The chord with
    // Shift and the bare key added none, and the save panel was not opened again.
    EXPECT_EQ(dialogs->alerts.size(), 3u);
    EXPECT_EQ(dialogs->savePanels.size(), 1u);

    // Round trip, typed-in filter field focused: the chord is the window's.
    state->curPlanning.favintses = {fav("Sprint", "R6+", 5), fav("Lactic", "R3+", 6, 2)};
    const QString both = QString::fromStdString(file("two.ptr").string());
    dialogs->answerAlert(0);
    dialogs->answerSavePanel(both);
    // With the focus in a text field the shortcut must still reach the window and not be taken as
    // input to the field.
    w->titleTF->setFocus();
    pressCtrl(w->titleTF, Qt::Key_E);
    // Emptied so that the two entries checked below can only have come from the file.
    state->curPlanning.favintses.clear();
    dialogs->answerOpenPanel({both});
    pressCtrl(w->favIntervalSessionsTV, Qt::Key_I);
    ASSERT_EQ(dialogs->openPanels.size(), 1u);
    EXPECT_EQ(dialogs->openPanels[0].extensions, QStringList{"ptr"});
    EXPECT_FALSE(dialogs->openPanels[0].allowsMultipleSelection);
    ASSERT_EQ(state->curPlanning.favintses.size(), 2u);
    EXPECT_EQ(state->curPlanning.favintses[1].rhythm, "R3+");
    EXPECT_EQ(w->favIntervalSessionsTV->rowCount(), 2);

    // A file lacking a key, or none at all: the list is kept, said on the console only.
    const std::string lacking =
        R"({"favintses":[{"title":"T","target":"t","rhythm":"R1","brake":"No","sets":1,"setrest":0,"reps":1,)"
        R"("worktime":0,"workrest":0,"description":"","volume":1}]})";
    test::writeFile(file("lacking.ptr"), lacking);
    // Created before the failing imports, because their message is looked for in what it captures.
    // The export checks further down read from the same capture.
    test::LogCapture console;
    for (const char* name : {"lacking.ptr", "missing.ptr"}) {
        dialogs->answerOpenPanel({QString::fromStdString(file(name).string())});
        pressCtrl(w->favIntervalSessionsTV, Qt::Key_I);
    }
    EXPECT_EQ(state->curPlanning.favintses.size(), 2u);
    // One line for each of the two files, whether a key is lacking or the file is not there.
    EXPECT_EQ(countOf(console, "no bueno"), 2);
    const std::size_t alertsBefore = dialogs->alerts.size();

    // An unwritable place: the alert, and nothing else.
    test::writeFile(file("plain"), "x");
    dialogs->answerAlert(0);
    dialogs->answerSavePanel(QString::fromStdString((file("plain") / "f.ptr").string()));
    pressCtrl(w->favIntervalSessionsTV, Qt::Key_E);
    // The question before the export and the error, but no notice of a written file. The count is
    // relative to alertsBefore, so earlier steps do not matter.
    ASSERT_EQ(dialogs->alerts.size(), alertsBefore + 2);
    EXPECT_EQ(dialogs->alerts.back().message, "Error");
    EXPECT_EQ(dialogs->alerts.back().informativeText, "Failed to save image.");
    EXPECT_EQ(dialogs->alerts.back().buttons, QStringList{"OK"});
    EXPECT_EQ(countOf(console, "Failed to create file"), 1);

    // A cancelled panel writes nothing.
    dialogs->answerAlert(0);
    // The question is answered with Export, so it is the save panel that is cancelled here and not
    // the alert before it.
    dialogs->cancelSavePanel();
    pressCtrl(w->favIntervalSessionsTV, Qt::Key_E);
    EXPECT_EQ(countOf(console, "User Cancelled"), 1);
}

}  // namespace
}  // namespace gt
