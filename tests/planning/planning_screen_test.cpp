// The season planning screen offscreen, driven by its keys, clicks and scripted dialogs.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCalendarWidget>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/app_state.h"
#include "app/helpers/highlight_header.h"
#include "planning/ui/planningVC.h"
#include "planning/week/microcreatorVC.h"
#include "planning/week/week_totals.h"
#include "planning_fixture.h"
#include "records/coding/coding.h"
#include "records/coding/equality.h"
#include "records/planning/planning_documents.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace gt {
namespace {

// A stand-in for the week planner: records what it found when it was made.
struct PlannerProbe final : ViewControllerBase {
    // Static, because the screen makes the probe through the registry and the test has no handle
    // on it. -100 differs from the -1 of an empty selection, so a probe that was not made can be
    // told from one made with no week.
    static inline int madeWithMicro = -100;
    static inline int madeWithAthlete = -100;
    static inline int madeWithYear = -100;
    // The selection is copied during construction, so a screen that set the week only after making
    // the planner would leave the old value here.
    PlannerProbe() {
        madeWithMicro = appState().planningSelectedMicro;
        madeWithAthlete = appState().planningSelectedAthlete;
        madeWithYear = appState().planningSelectedYear;
    }
};

// Holds one app state, its scripted dialogs and the screen under test. A test fills the state,
// opens the screen, queues the answers its dialogs will need, and then sends keys or signals. The
// state has to outlive the screen, which TearDown sees to by resetting vc first.
class PlanningScreen : public test::TempDirTest {
protected:
    void SetUp() override {
        dialogs = test::installScriptedState(state);
        registerPlanningScreens();
        // Takes the planner's id after the real screens are registered, so a second click on a
        // week makes the probe, whose recorded values the test can read.
        registerController(QStringLiteral("microcreatorID"), [] { return std::make_unique<PlannerProbe>(); });
    }
    void TearDown() override {
        // Windows opened during a test are not held by the fixture and are handed to deleteLater.
        // The screen itself is left out, because vc owns it and a second deletion would hit freed
        // memory.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<ViewControllerBase*>(w) && w != vc.get()) w->deleteLater();
        vc.reset();
        QApplication::processEvents();
        // The global pointer is cleared before the state is destroyed, so that it does not point
        // at a dead object in between.
        installAppState(nullptr);
        state.reset();
    }
    void open() {
        vc = std::make_unique<planningVC>();
        vc->show();
        QApplication::processEvents();
    }
    // Fills the state before the screen is built. Ana is athlete 0 with seasons 2025 and 2026 at
    // indexes 0 and 1; Jan is athlete 1 with 2026 alone.
    void withPlanning() {
        state->curPlanning.coach = "Coach";
        state->curPlanning.athletes.push_back(test::plannedAthlete("Ana", {2025, 2026}));
        state->curPlanning.athletes.push_back(test::plannedAthlete("Jan", {2026}));
        open();
    }
    // Finds a widget by its object name. gtest's ASSERT macros work only in functions returning
    // void, so a missing widget is reported with EXPECT and its name, and null is still returned.
    template <class T>
    T* child(const char* name) const {
        T* w = vc->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString cell(const char* table, int row, int column) const {
        auto* t = child<QTableView>(table);
        return t->model()->index(row, column).data().toString();
    }
    // Emits the header's signal instead of clicking at a pixel, so a column scrolled out of view
    // can be chosen too. The column is the week's index, counted from 0.
    void clickHeader(const char* table, int column) {
        auto* t = child<QTableView>(table);
        emit t->horizontalHeader()->sectionClicked(column);
    }
    // The key goes to the screen itself, whichever child has the focus. Text meant for a field is
    // sent to that field with QTest::keyClicks instead.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(vc.get(), static_cast<Qt::Key>(k), mods);
    }
    QString status() const { return child<QLabel>("saveStatusL")->text(); }
    // A reference into the live planning, by default into Ana's 2025. Indexes start at 0, so
    // week(7) is week 8, and they are not checked. Writing through it does not tell the screen,
    // which is why the save tests call planningEdited() afterwards.
    microsplanning_v5& week(int w, int athlete = 0, int season = 0) {
        return state->curPlanning.athletes[static_cast<std::size_t>(athlete)]
            .year[static_cast<std::size_t>(season)]
            .micros[static_cast<std::size_t>(w)];
    }

    std::unique_ptr<AppState> state;
    // A plain pointer that the fixture does not delete. SetUp assigns it afresh, so a pointer kept
    // from before a SetUp is no longer the one in use.
    test::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<planningVC> vc;
};

TEST_F(PlanningScreen, AnEmptyPlanningShowsDashesZerosAndTakesNoClicks) {
    open();
    auto* athletes = child<QComboBox>("athletePUB");
    EXPECT_EQ(athletes->count(), 1);
    EXPECT_EQ(athletes->itemText(0), "---");
    for (const char* name : {"athletePUB", "yearPUB", "detailsB", "adddataB", "copyfromB"})
        EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;
    // With no athlete the total tables still answer for a week's cell, with "0" in the first and
    // in the last week (index 51), while the upper table's cell is empty.
    EXPECT_EQ(cell("middleTV", 0, 10), "0");
    EXPECT_EQ(cell("lowerTV", 2, 51), "0");
    EXPECT_EQ(cell("upperTV", 0, 3), "");
    clickHeader("middleTV", 4);
    // There is no week behind the column, so the selection stays at -1, and E then has no week to
    // open the editing panel for.
    EXPECT_EQ(vc->selectedMicro, -1);
    key(Qt::Key_E);
    EXPECT_FALSE(child<QFrame>("editingV")->isVisible());
    // The empty screen says what to do first, and how a planning comes back at the next start.
    auto* hint = child<QLabel>("startHintL");
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->text().startsWith("Start with New group, or open a planning with Ctrl+I."))
        << hint->text().toStdString();
    EXPECT_TRUE(hint->text().contains("Load planning at start-up")) << hint->text().toStdString();

    // A planning opened: the hint goes.
    const auto opened = file("team.planning");
    planningdatac_v6 team;
    team.coach = "Coach";
    team.athletes.push_back(test::plannedAthlete("Ana", {2026}));
    test::writeFile(opened, *encodeDocument(team));
    // The answer is queued before the key is sent, because the dialog opens while the key is being
    // handled.
    dialogs->answerOpenPanel({QString::fromStdString(opened.string())});
    key(Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(child<QWidget>("athletePUB")->isEnabled());
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(PlanningScreen, OpensAnOlderLayoutAndSaysWhyAJunkFileDoesNotOpen) {
    open();
    const auto older = file("older.planning");
    test::writeFile(older, test::planningDoc({3}));
    dialogs->answerOpenPanel({QString::fromStdString(older.string())});
    key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(state->curPlanning.athletes.size(), 1u);
    // The opened file becomes the current one, the target of the next Ctrl+S.
    EXPECT_EQ(state->planningFileURL, QUrl::fromLocalFile(QString::fromStdString(older.string())));
    EXPECT_TRUE(decodeDocument<planningdatac_v6>(test::readFile(older)));  // upgraded in place
    EXPECT_TRUE(child<QWidget>("athletePUB")->isEnabled());
    EXPECT_EQ(vc->selectedAthlete, 0);
    EXPECT_EQ(vc->selectedYear, 0);

    // A full copy, not a reference, so the comparison below would show any change that the failed
    // opening made to the planning in memory.
    const planningdatac_v6 before = state->curPlanning;
    test::writeFile(file("junk.planning"), "{junk");
    dialogs->answerOpenPanel({QString::fromStdString(file("junk.planning").string())});
    key(Qt::Key_I, Qt::ControlModifier);
    // The count covers the whole test, so exactly one alert also says that the older file opened
    // without one.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The planning could not be opened.");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.startsWith("junk.planning: "));
    EXPECT_TRUE(sameRecord(state->curPlanning, before));
    // A failed opening keeps the earlier file as the current one, so a later save cannot land on
    // the junk file, whose bytes also stay as they were.
    EXPECT_EQ(state->planningFileURL, QUrl::fromLocalFile(QString::fromStdString(older.string())));
    EXPECT_EQ(test::readFile(file("junk.planning")), "{junk");
}

TEST_F(PlanningScreen, SeasonChoiceHeadersAndTheWeekPlanner) {
    withPlanning();
    EXPECT_EQ(cell("upperTV", 0, 9), "WC1 Tacen");
    auto* seasons = child<QComboBox>("yearPUB");
    ASSERT_EQ(seasons->count(), 2);
    EXPECT_EQ(seasons->itemText(1), "2026");
    // Index 1 is Ana's 2026, which is not on screen yet. The upper table shows the event by its
    // initials and then the place: "Selection Race" at "Solkan" becomes "SR Solkan".
    week(3, 0, 1).place = "Solkan";
    week(3, 0, 1).event = "Selection Race";
    seasons->setCurrentIndex(1);
    // Qt sends activated only when a user picks an entry, not when setCurrentIndex is called, so
    // the test emits it by hand.
    emit seasons->activated(1);
    EXPECT_EQ(vc->selectedAthlete, 0);
    EXPECT_EQ(vc->selectedYear, 1);
    EXPECT_EQ(cell("upperTV", 0, 3), "SR Solkan");

    clickHeader("middleTV", 4);
    EXPECT_EQ(vc->selectedMicro, 4);
    // One click marks the same column in the four tables, whichever of them was clicked.
    for (const char* table : {"upperTV", "middleTV", "lowerTV", "testTV"}) {
        auto* header = qobject_cast<HighlightHeaderView*>(child<QTableView>(table)->horizontalHeader());
        ASSERT_NE(header, nullptr);
        EXPECT_TRUE(header->isMarked(4)) << table;
    }
    // The field shows the week as the coach counts it, one more than the index: index 4 reads "5".
    EXPECT_EQ(child<QLineEdit>("editmicroTF")->text(), "5");
    // The week's monday is kept in seconds from a different start than QDateTime's, so a fixed
    // offset is added before it is turned into a local date.
    EXPECT_EQ(child<QCalendarWidget>("microDP")->selectedDate(),
              QDateTime::fromSecsSinceEpoch(qint64(week(4, 0, 1).monday) + 978307200).date());
    // "extraID" selects nothing; the second click opens the planner with the week set first.
    clickHeader("upperTV", 52);
    EXPECT_EQ(vc->selectedMicro, 4);
    // Week 4 is already selected, so this click opens the planner. The probe's values then prove
    // that week, athlete and season were in the app state before the planner was built.
    clickHeader("upperTV", 4);
    EXPECT_EQ(PlannerProbe::madeWithMicro, 4);
    EXPECT_EQ(PlannerProbe::madeWithAthlete, 0);
    EXPECT_EQ(PlannerProbe::madeWithYear, 1);
    EXPECT_NE(state->screens.curMicrocreatorVC, nullptr);
}

TEST_F(PlanningScreen, KeysMoveEditAndStepTheChart) {
    withPlanning();
    auto* panel = child<QFrame>("editingV");
    key(Qt::Key_E);  // no week yet
    EXPECT_FALSE(panel->isVisible());
    // Starts one step before the end: the first Right goes from 50 to 51, and the second stays
    // there because 51 is the last week.
    clickHeader("middleTV", 50);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(vc->selectedMicro, 51);
    key(Qt::Key_Left, Qt::ControlModifier);  // arrows ignore the modifiers
    EXPECT_EQ(vc->selectedMicro, 50);

    // Kept as the base for the steps below. With the panel open each arrow changes the load by 1,
    // so up, up, down ends at load + 1.
    const double load = week(50).percentaje;
    key(Qt::Key_Up);  // panel closed: nothing
    EXPECT_EQ(week(50).percentaje, load);
    key(Qt::Key_E);
    EXPECT_TRUE(panel->isVisible());
    // The editing panel takes the place of the totals' row titles, which come back when E closes
    // it.
    EXPECT_FALSE(child<QWidget>("middleSV")->isVisible());
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Down);
    EXPECT_EQ(week(50).percentaje, load + 1);
    QTRY_COMPARE(status(), QString("Not Saved"));

    // Typing into a field is the field's: "Ease" toggles nothing and steps no chart.
    auto* place = child<QLineEdit>("editplaceTF");
    // "Ease" holds both an E and an a, which are shortcuts of the screen. The panel must stay open
    // and the chart mode must stay 1 while the field has the focus.
    place->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(place, "Ease");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(vc->toshowtest, 1);
    EXPECT_EQ(place->text(), "Ease");
    // Typing alone does not commit the text; the week takes it when the field reports that editing
    // has finished.
    emit place->editingFinished();
    EXPECT_EQ(week(50).place, "Ease");
    // The focus leaves the field again before the screen's own keys are tried further down.
    place->clearFocus();
    vc->setFocus();

    // A percentage that is no finite number turns the field red and keeps the week.
    auto* percent = child<QLineEdit>("editperTF");
    // The parser has to be strict: "nan" and "inf" are readable as numbers but not finite, "12,5"
    // has a decimal comma and " 12" a leading space. After each one the week still holds load + 1.
    for (const char* bad : {"nan", "inf", "12,5", " 12"}) {
        percent->setText(bad);
        emit percent->editingFinished();
        EXPECT_EQ(week(50).percentaje, load + 1) << bad;
        EXPECT_TRUE(percent->styleSheet().contains("red")) << bad;
    }
    // A good value clears the red and is written back in the field's own format, so "75" reads
    // "75.0".
    percent->setText("75");
    emit percent->editingFinished();
    EXPECT_EQ(week(50).percentaje, 75);
    EXPECT_EQ(percent->text(), "75.0");
    EXPECT_TRUE(percent->styleSheet().isEmpty());

    key(Qt::Key_E);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(child<QWidget>("middleSV")->isVisible());

    auto* bars = child<QWidget>("chartView");
    auto* combined = child<QWidget>("combinedChartView");
    // The screen starts in mode 1, the bars, so three presses of A go 1 to 2, 2 to 0 and 0 back to
    // 1. The combined chart is shown in both other modes.
    const int modes[] = {2, 0, 1};
    for (int mode : modes) {
        key(Qt::Key_A);
        EXPECT_EQ(vc->toshowtest, mode);
        EXPECT_EQ(combined->isVisible(), mode != 1);
        EXPECT_EQ(bars->isVisible(), mode == 1);
    }
}

TEST_F(PlanningScreen, SavesOnAWorkerAndSaveAsKeepsTheCurrentFile) {
    withPlanning();
    const auto current = file("team.planning");
    // The planning gets a file that does not exist yet. Ctrl+S then writes there without a panel;
    // no answer is queued for one.
    state->planningFileURL = QUrl::fromLocalFile(QString::fromStdString(current.string()));
    week(7).place = "Ivrea";
    key(Qt::Key_S, Qt::ControlModifier);
    // The write runs on a worker, so the test waits with the event loop running. Reading the file
    // straight after the key could come too early.
    QTRY_COMPARE(status(), QString("Saved"));
    auto back = decodeDocument<planningdatac_v6>(test::readFile(current));
    ASSERT_TRUE(back);
    EXPECT_TRUE(sameRecord(*back, state->curPlanning));

    const auto copy = file("copy.planning");
    dialogs->answerSavePanel(QString::fromStdString(copy.string()));
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(std::filesystem::exists(copy));
    // Save as writes a copy and the current file stays current, unlike the first save of a
    // planning without a file, which adopts the name chosen.
    EXPECT_EQ(state->planningFileURL, QUrl::fromLocalFile(QString::fromStdString(current.string())));

    // A cancelled panel writes nothing and leaves no "Saving..." behind.
    dialogs->cancelSavePanel();
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(status(), QString("Saved"));
    EXPECT_TRUE(dialogs->alerts.empty());
}

// A planning without a file: the first Ctrl+S asks where (from the main folder), the next ones
// and the quit's Save write that same file; Save as still asks, from that file's folder.
TEST_F(PlanningScreen, OnceSavedCtrlSWritesTheSameFileAgain) {
    const auto main = file("main");
    std::filesystem::create_directories(main);
    // With no planning file to go by, the panel starts in this folder and suggests
    // "planning.planning".
    state->mainFolderURL = QUrl::fromLocalFile(QString::fromStdString(main.string()));
    withPlanning();
    const auto chosen = file("plans/season2027.planning");
    std::filesystem::create_directories(chosen.parent_path());
    dialogs->answerSavePanel(QString::fromStdString(chosen.string()));
    key(Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(status(), QString("Saved"), 30000);
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].directory, QString::fromStdString(main.string()));
    EXPECT_EQ(dialogs->savePanels[0].suggestedName, "planning.planning");
    // From here on the planning has a file, and that is what spares the next saves a panel.
    EXPECT_EQ(state->planningFileURL, QUrl::fromLocalFile(QString::fromStdString(chosen.string())));

    // Two rounds, because the second one saves over a file that this same screen wrote before. The
    // place differs each time, so a save that wrote nothing would be seen in the file.
    for (const char* place : {"Ivrea", "Tacen"}) {
        week(7).place = place;
        planningEdited();
        key(Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(status(), QString("Saved"), 30000);
        auto back = decodeDocument<planningdatac_v6>(test::readFile(chosen));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->athletes[0].year[0].micros[7].place, place);
    }
    week(7).place = "Bratislava";
    planningEdited();
    // The file is read on the next line without any waiting, so saveChanges must have finished
    // writing when it returns true.
    ASSERT_TRUE(vc->saveChanges());  // the quit's Save
    EXPECT_EQ(decodeDocument<planningdatac_v6>(test::readFile(chosen))->athletes[0].year[0].micros[7].place,
              "Bratislava");
    EXPECT_EQ(dialogs->savePanels.size(), 1u);  // no second panel
    // Searches the whole temporary folder, so a stray planning beside the chosen one, for example
    // in the main folder, would fail the comparison.
    std::vector<std::string> plannings;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir()))
        if (e.path().extension() == ".planning")
            plannings.push_back(e.path().lexically_relative(dir()).string());
    EXPECT_EQ(plannings, std::vector<std::string>{"plans/season2027.planning"});

    dialogs->cancelSavePanel();
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The cancelled panel still counts as the second one. Its folder and suggested name now come
    // from the current file, not from the main folder.
    ASSERT_EQ(dialogs->savePanels.size(), 2u);
    EXPECT_EQ(dialogs->savePanels[1].directory, QString::fromStdString(chosen.parent_path().string()));
    EXPECT_EQ(dialogs->savePanels[1].suggestedName, "season2027.planning");
}

// Another program instance (or program) writes the planning file between its opening and the
// coach's Ctrl+S, or a Save As onto the same file: what it changed stays, the coach's changes go
// in beside it, and a week both changed is the coach's question.
TEST_F(PlanningScreen, AnotherWriterBetweenOpenAndSaveKeepsBothChanges) {
    struct Case {
        const char* name;
        std::string theirWeek7;  // empty: the other writer leaves week 8 alone
        // The index of the button pressed: 0 keeps mine, 1 keeps the file's, 2 cancels. -1 means
        // that no question may appear.
        int answer;              // to the question, when there is one
        std::string week7;
        bool saved;
        // Defaults to false, so the plain Ctrl+S rows can leave it out.
        bool saveAs = false;  // Ctrl+Shift+S with the file in use chosen in the panel
    } cases[] = {
        {"different weeks", "", -1, "Ivrea", true},
        {"one week, keep mine", "Tacen", 0, "Ivrea", true},
        {"one week, keep the file's", "Tacen", 1, "Tacen", true},
        {"one week, cancel", "Tacen", 2, "Tacen", false},
        {"save as, different weeks", "", -1, "Ivrea", true, true},
        {"save as, one week, keep mine", "Tacen", 0, "Ivrea", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new state and an empty list of alerts, or a message from the case
        // before would satisfy the checks. The file carries the case's name for the same reason.
        TearDown();
        SetUp();
        open();
        planningdatac_v6 written{};
        written.coach = "Coach";
        written.athletes = {test::plannedAthlete("Ana", {2025, 2026}), test::plannedAthlete("Jan", {2026})};
        const auto path = file(std::string(c.name) + ".planning");
        test::writeFile(path, *encodeDocument(written));
        dialogs->answerOpenPanel({QString::fromStdString(path.string())});
        key(Qt::Key_I, Qt::ControlModifier);
        ASSERT_EQ(state->curPlanning.athletes.size(), 2u);

        // The other writer: a week of Ana's, maybe the coach's week too, and a new athlete.
        planningdatac_v6 theirs = written;
        theirs.athletes[0].year[0].micros[2].place = "Pau";
        if (!c.theirWeek7.empty()) theirs.athletes[0].year[0].micros[7].place = c.theirWeek7;
        theirs.athletes.push_back(test::plannedAthlete("Eva", {2026}));
        // Written after the screen has read the file and before it saves, so the screen is now
        // working from an outdated version.
        test::writeFile(path, *encodeDocument(theirs));

        week(7).place = "Ivrea";
        planningEdited();
        if (c.answer >= 0) dialogs->answerAlert(c.answer);
        if (c.saveAs) dialogs->answerSavePanel(QString::fromStdString(path.string()));
        key(Qt::Key_S,
            c.saveAs ? Qt::ControlModifier | Qt::ShiftModifier : Qt::KeyboardModifiers(Qt::ControlModifier));
        // The question is recognised by its three buttons and the merge report by its wording, so
        // the checks do not depend on the order or number of alerts.
        const auto asked = [&] {
            return std::any_of(dialogs->alerts.begin(), dialogs->alerts.end(), [](const auto& a) {
                return a.buttons == QStringList{"Keep mine", "Keep the file's", "Cancel"};
            });
        };
        const auto told = [&] {
            return std::any_of(dialogs->alerts.begin(), dialogs->alerts.end(), [](const auto& a) {
                return a.message.contains("had changed in another program");
            });
        };
        // The save ends in "Saved" with the merge told, or in "Not Saved" after the question. A
        // QtTest wait would only return from the test when it ends otherwise, never fail it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return status() == QString(c.saved ? "Saved" : "Not Saved") && (c.saved ? told() : asked());
            },
            30000));
        EXPECT_EQ(asked(), c.answer >= 0);
        auto back = decodeDocument<planningdatac_v6>(test::readFile(path));
        ASSERT_TRUE(back);
        // Holds for Cancel too: nothing is written then, and the file is still the other writer's
        // with Ana, Jan and Eva.
        ASSERT_EQ(back->athletes.size(), 3u) << "the other writer's athlete stays";
        EXPECT_EQ(back->athletes[2].name, "Eva");
        EXPECT_EQ(back->athletes[0].year[0].micros[2].place, "Pau");
        EXPECT_EQ(back->athletes[0].year[0].micros[7].place, c.week7);
        // After Cancel the coach's "Ivrea" has not gone into the file, so screen and file are
        // compared only when the save went through.
        if (c.saved) {
            EXPECT_TRUE(sameRecord(*back, state->curPlanning)) << "the screen shows what the file holds";
        }
    }
}

// Two program instances each changing the sessions of one week: a session is merged on its own,
// by its day, slot and title, so different sessions keep both changes without a question, the
// same session changed differently is the question, and the message says what was done.
TEST_F(PlanningScreen, TwoWritersOfOneWeekMergeItSessionBySession) {
    // Builds a session from its position in the week, six slots to a day. Position 14 is day 14 /
    // 6 = 2, so 8 January, and slot 14 % 6 = 2, so 7 + 3 * 2 = 13:00. The other fields are the
    // same for each session, which leaves position, title and place as the differences.
    const auto session = [](std::int64_t dayPosition, const char* title, const char* place) {
        sessioninmicro_v5 s{};
        s.dateinInts = {2025, 1, 6 + dayPosition / 6};
        s.trainingtimeInt = {7 + 3 * int(dayPosition % 6), 0};
        s.trainingtimezones = "Europe/Madrid";
        s.trainingplace = place;
        s.titleanddes = {title, "", "Loops"};
        s.data.assign(42, 0);
        s.data[11] = 1;
        s.data[28] = 1.5;
        s.dayPosition = dayPosition;
        return s;
    };
    using Sessions = std::vector<sessioninmicro_v5>;
    // What both writers start from. A session equal to this one counts as unchanged on that side.
    const Sessions read = {session(0, "Loops", "Pau"), session(7, "Gates", "Pau")};
    struct Case {
        const char* name;
        // Each side's full list of sessions after its edit, not just the changes. A session
        // missing from a list was removed or moved by that writer.
        Sessions mine, theirs;
        int answer;  // to the question, when there is one
        // In the second case Gates moves from position 7 to 14 here while the other side still has
        // it at 7. The result has 14 and not 7: the move removes one session and adds another. In
        // the third case the question is about Monday alone, and the other writer's Tuesday change
        // comes in without one.
        Sessions expected;
        // A part of the message expected after the save, not its full text.
        const char* told;
    } cases[] = {
        {"different sessions",
         {session(0, "Loops", "Ivrea"), read[1]},
         {read[0], session(7, "Gates", "Tacen")},
         -1,
         {session(0, "Loops", "Ivrea"), session(7, "Gates", "Tacen")},
         "kept both changes"},
        {"a session moved here, one added there",
         {read[0], session(14, "Gates", "Pau")},
         {read[0], read[1], session(24, "Sprints", "Pau")},
         -1,
         {read[0], session(14, "Gates", "Pau"), session(24, "Sprints", "Pau")},
         "kept both changes"},
        {"one session, keep mine",
         {session(0, "Loops", "Ivrea"), read[1]},
         {session(0, "Loops", "Tacen"), session(7, "Gates", "Tacen")},
         0,
         {session(0, "Loops", "Ivrea"), session(7, "Gates", "Tacen")},
         "replaced the file's Ana 2025 week 1 session Monday 1 with yours"},
        {"one session, keep the file's",
         {session(0, "Loops", "Ivrea"), read[1]},
         {session(0, "Loops", "Tacen"), read[1]},
         1,
         {session(0, "Loops", "Tacen"), read[1]},
         "kept the file's Ana 2025 week 1 session Monday 1 instead of yours"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        open();
        planningdatac_v6 written{};
        written.coach = "Coach";
        written.athletes = {test::plannedAthlete("Ana", {2025})};
        written.athletes[0].year[0].micros[0].sessions = read;
        // The stored totals have to fit the sessions on both sides, or the week would differ in
        // more than the sessions the case is about.
        planning::recomputeWeekTotals(written.athletes[0].year[0].micros[0]);  // as the editor's save
        const auto path = file(std::string(c.name) + ".planning");
        test::writeFile(path, *encodeDocument(written));
        dialogs->answerOpenPanel({QString::fromStdString(path.string())});
        key(Qt::Key_I, Qt::ControlModifier);
        ASSERT_EQ(state->curPlanning.athletes.size(), 1u);

        planningdatac_v6 theirs = written;
        theirs.athletes[0].year[0].micros[0].sessions = c.theirs;
        planning::recomputeWeekTotals(theirs.athletes[0].year[0].micros[0]);
        test::writeFile(path, *encodeDocument(theirs));
        week(0).sessions = c.mine;
        planning::recomputeWeekTotals(week(0));
        // The sessions were put straight into the state, so the screen has to be told that there
        // is something to save.
        planningEdited();
        if (c.answer >= 0) dialogs->answerAlert(c.answer);
        key(Qt::Key_S, Qt::ControlModifier);
        // Returns an empty text until the merge has been reported, so the wait below can check for
        // the status and the message together.
        const auto toldText = [&] {
            for (const auto& a : dialogs->alerts)
                if (a.message.contains("had changed in another program")) return a.message;
            return QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(status() == QString("Saved") && !toldText().isEmpty(), 30000);
        const auto question = std::find_if(dialogs->alerts.begin(), dialogs->alerts.end(), [](const auto& a) {
            return a.buttons == QStringList{"Keep mine", "Keep the file's", "Cancel"};
        });
        EXPECT_EQ(question != dialogs->alerts.end(), c.answer >= 0);
        if (question != dialogs->alerts.end()) {
            // The label is made from the position: 0 is the first day and the first slot, hence
            // "Monday 1".
            EXPECT_TRUE(question->informativeText.contains("Both changed Ana 2025 week 1 session Monday 1."))
                << question->informativeText.toStdString();
        }
        EXPECT_TRUE(toldText().contains(QString::fromLatin1(c.told))) << toldText().toStdString();
        auto back = decodeDocument<planningdatac_v6>(test::readFile(path));
        ASSERT_TRUE(back);
        const microsplanning_v5& w = back->athletes[0].year[0].micros[0];
        EXPECT_TRUE(sameRecord(w.sessions, c.expected));
        // The second case ends with three sessions although this side had two, so totals carried
        // over from this side would be wrong.
        EXPECT_EQ(w.total[0], std::int64_t(c.expected.size())) << "the counters count the sessions kept";
        EXPECT_TRUE(sameRecord(*back, state->curPlanning)) << "the screen shows what the file holds";
    }
}

TEST_F(PlanningScreen, ANameWithoutThePlanningExtensionGetsItAndOpensAgain) {
    struct Case {
        const char* typed;
        const char* written;
    } cases[] = {
        {"ana_2027.gkplan", "ana_2027.gkplan.planning"},
        {"ana_2028", "ana_2028.planning"},
        {"ana_2029.Planning", "ana_2029.Planning"},
    };
    withPlanning();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs->answerSavePanel(QString::fromStdString(file(c.typed).string()));
        key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(file(c.written)), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(status(), QString("Saved"), 30000);
        // Where the name was changed, the name as typed must not exist as a second file. The third
        // case keeps its name, so the check would contradict the save.
        if (std::string(c.typed) != c.written) {
            EXPECT_FALSE(std::filesystem::exists(file(c.typed)));
        }
    }
    // What was saved opens again through Ctrl+I.
    dialogs->answerOpenPanel({QString::fromStdString(file("ana_2027.gkplan.planning").string())});
    key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_FALSE(dialogs->openPanels.empty());
    // The open panel lists only this extension, which is why a file saved without it could not be
    // picked again.
    EXPECT_EQ(dialogs->openPanels.back().extensions, QStringList{"planning"});
    EXPECT_TRUE(dialogs->alerts.empty());
    ASSERT_EQ(state->curPlanning.athletes.size(), 2u);
    EXPECT_EQ(state->planningFileURL,
              QUrl::fromLocalFile(QString::fromStdString(file("ana_2027.gkplan.planning").string())));
}

TEST_F(PlanningScreen, TheWeekTotalsRowNamesTheMeanIntensityForWhatItIs) {
    // 2.7 h of sessions at intensity 7 and no distance: the third line is no distance in km.
    withPlanning();
    QStringList titles;
    // Collects the text of each label in the panel. The wanted title is a single label of three
    // lines, so it is compared with its line breaks.
    for (QLabel* l : child<QWidget>("middleSV")->findChildren<QLabel*>()) titles << l->text();
    EXPECT_TRUE(titles.contains("Sessions\nHours\nIntensity")) << titles.join('|').toStdString();
}

TEST_F(PlanningScreen, TheWeekPlannerOpenedWithoutAWeekSaysWhy) {
    // As from the menu: no planning, so the selection names no week.
    microcreatorVC planner;
    planner.show();
    QApplication::processEvents();
    auto* shown = planner.findChild<QLabel*>("microDP");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->text().startsWith("No week to plan")) << shown->text().toStdString();
    // No week, no week number; ">" has none to step to.
    auto* number = planner.findChild<QLineEdit*>("selectedmicroTF");
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(number->text().isEmpty()) << number->text().toStdString();
    auto* next = planner.findChild<QPushButton*>("nextB");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isEnabled());
    // Called directly because the disabled button would swallow a click. The step itself must also
    // leave the number empty when no week is selected.
    planner.changeWeek(">");
    EXPECT_TRUE(number->text().isEmpty()) << number->text().toStdString();
    // The picture, Copy week, Tests and Calendar have no week to work on: they wait, and the line
    // and their tips say for what, rather than saving an empty grid or opening greyed buttons.
    EXPECT_TRUE(shown->text().contains("open a week first")) << shown->text().toStdString();
    for (const char* name : {"printtestB", "importweekB", "addtestB", "exporttocalendarB"}) {
        SCOPED_TRACE(name);
        auto* button = planner.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->toolTip(), "Open a week first");
        // Counted afresh for each button, so a window opened by this click is what would change
        // the number.
        const auto before = QApplication::topLevelWidgets().size();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(QApplication::topLevelWidgets().size(), before) << "nothing opens";
    }
}

TEST_F(PlanningScreen, AnUnwritableTargetIsSaidAndNothingIsLost) {
    withPlanning();
    // A folder where the planning file should be: no write replaces it, whoever runs the test.
    const auto current = file("team.planning");
    // Puts a file inside the folder, so the folder is not empty and its content can show
    // afterwards that the failed save left it alone.
    test::writeFile(current / "inside", "kept");
    state->planningFileURL = QUrl::fromLocalFile(QString::fromStdString(current.string()));
    key(Qt::Key_S, Qt::ControlModifier);
    // The save runs on a worker: a busy machine may take a while to get to it.
    QTRY_COMPARE_WITH_TIMEOUT(status(), QString("Not Saved"), 30000);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The planning could not be saved.");
    EXPECT_EQ(test::readFile(current / "inside"), "kept");
    // The planning in memory survives the failed save, so the coach can still save it elsewhere.
    EXPECT_EQ(state->curPlanning.athletes.size(), 2u);

    // The folders of this path do not exist, and saving does not create them.
    dialogs->answerSavePanel(QString::fromStdString(file("missing/folder/x.planning").string()));
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The status already reads "Not Saved" from the first failure and would pass at once. The
    // second alert is what shows that this save has ended.
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts.size(), std::size_t{2}, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(status(), QString("Not Saved"), 30000);
}

TEST_F(PlanningScreen, ExportsTheCombinedChartAsAPicture) {
    withPlanning();
    auto& season = state->curPlanning.athletes[0].year[0];
    // Twenty daily readings give the combined chart something to draw beside the loads.
    for (int d = 0; d < 20; ++d)
        season.heartdata.variability.push_back({season.micros[0].monday + d * 86400.0, 0, 0, 50, 0, 0, 0});
    const auto png = file("chart.png");
    dialogs->answerSavePanel(QString::fromStdString(png.string()));
    key(Qt::Key_D);
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].suggestedName, "combinedChart");
    // Read without waiting, so the picture must be complete when the key has been handled. Its
    // size is fixed and does not follow the window.
    QImage picture(QString::fromStdString(png.string()));
    EXPECT_EQ(picture.size(), QSize(1420, 400));
    EXPECT_EQ(picture.pixelColor(700, 390), QColor(Qt::white));  // the white band below the chart
    ASSERT_FALSE(dialogs->alerts.empty()) << "the picture says where it went";
    // The path is shortened to an ellipsis, the last folder and the file name, which keeps the
    // message short wherever the folder lies.
    EXPECT_EQ(dialogs->alerts.back().message,
              QString::fromStdString("Chart picture written to \u2026/" + dir().filename().string() +
                                     "/chart.png"));
    EXPECT_EQ(dialogs->alerts.back().buttons, (QStringList{"OK", "Show file"}));

    dialogs->cancelSavePanel();
    key(Qt::Key_D);
    // Counts the entries of the folder: the first picture is still the only one after the
    // cancelled panel.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir()), {}), 1);
}

TEST_F(PlanningScreen, ChartBarsSelectWeeksAndTheDatePickerPicksByDay) {
    withPlanning();
    vc->chartWeekSelected(0);  // week 1's bar selects nothing
    EXPECT_EQ(vc->selectedMicro, -1);
    vc->chartWeekSelected(1);
    EXPECT_EQ(vc->selectedMicro, 1);
    vc->clearWeekSelection();
    EXPECT_EQ(vc->selectedMicro, -1);

    // A click on a bar selects its week; a click above the bars clears the selection.
    auto* chart = child<QChartView>("chartView");
    QChart* c = chart->chart();
    ASSERT_FALSE(c->series().isEmpty());
    // Turns a chart value into a point to click, from value to chart, from chart to scene and from
    // scene to the viewport, which is where the mouse event goes.
    const auto at = [&](QPointF value) {
        return chart->mapFromScene(c->mapToScene(c->mapToPosition(value, c->series().front())));
    };
    // Sets the height of the bar at index 3 to 90, so a click at 60 lands inside it and one at 100
    // above it. The refresh is needed because the state was changed behind the chart's back.
    week(3).percentaje = 90;
    vc->refreshLoadChart();
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, at(QPointF(3, 60)));
    EXPECT_EQ(vc->selectedMicro, 3);
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, at(QPointF(3, 100)));
    EXPECT_EQ(vc->selectedMicro, -1);

    // The Monday of week index 4 as the coach picks it (its day) lies in week index 4.
    auto* picker = child<QCalendarWidget>("microDP");
    const QDate monday = QDateTime::fromSecsSinceEpoch(qint64(week(4).monday) + 978307200).date();
    // Two days after Monday is the Wednesday of the same week, so a day in the middle of a week
    // has to find its week and not only the Monday itself.
    emit picker->clicked(monday.addDays(2));
    EXPECT_EQ(vc->selectedMicro, 4);
    // A day in no week keeps the selection at 4, unlike a click above the bars, which clears it.
    emit picker->clicked(monday.addYears(3));  // outside the season: nothing changes
    EXPECT_EQ(vc->selectedMicro, 4);
}

}  // namespace
}  // namespace gt
