// The training screens filled: the split taker with ten runs of a seven-split course, the
// week planner with two sessions a day, the season planning and the interval windows.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "app/view_controller.h"
#include "filled_screens.h"
#include "planning/planning_files.h"
#include "planning/planning_fixture.h"
#include "planning/ui/adddataVC.h"
#include "planning/ui/planningVC.h"
#include "planning/week/canvas_geometry.h"
#include "planning/week/microcreatorVC.h"
#include "planning/week/week_canvas_views.h"
#include "planning/week/week_sessions.h"
#include "planning/week/week_totals.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "splittaker/splittakerVC.h"
#include "support/laptop_screen.h"
#include "support/largest_race.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace gt::test {

const std::vector<std::string>& longNames() {
    return longestStartListNames();
}

const std::vector<std::string>& fortyCharacterNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const char* third : {" Dvořáková", " Ibarrondo"})
            for (const std::string& name : longNames()) all.push_back(name + third);
        return all;
    }();
    return names;
}

namespace {

// Ten runs of a seven-split course, penalties on some, the names of a final's start list.
std::filesystem::path writeSevenSplitRace(const std::filesystem::path& dir) {
    std::vector<athletedata031> runs;
    for (int r = 0; r < 10; ++r) {
        std::vector<double> times;
        for (int s = 0; s < 7; ++s) times.push_back(11.37 + s * 1.91 + r * 0.43 + (s * r % 5) * 0.17);
        runs.push_back(makeRun(longNames()[std::size_t(r)], r < 5 ? "Semifinal" : "Final", "WK1",
                               tenSlots(times), r % 3 == 0 ? 52 : r % 2 * 2));
        runs.back().pos = r + 1;
    }
    auto record = makeAnalysis("Race", 7, runs);
    const auto path = dir / "final.gkx";
    writeFile(path, *encodeDocument(record));
    return path;
}

QWidget* splitTakerWithTenRuns(FillContext& c) {
    auto* screen = present<splittakerVC>("splitTaker");
    screen->openSplitsFileFromBrowser(QString::fromStdString(writeSevenSplitRace(c.dir).string()));
    expectRows(screen->window(), "splitsTV", 10);
    expectShown(screen->window(), {longNames()[0], longNames()[9]});
    return screen->window();
}

// Two athletes with two seasons each, the first with two sessions a day through the shown week:
// titles as long as a coach writes them, quantities as the session editor stores them (a TS of
// 4.8999999999999995 is what 1.63 h at intensity 3 gives).
void fillPlanning(AppState& state) {
    registerPlanningScreens();
    state.curPlanning.coach = "Coach Vale";
    state.curPlanning.athletes.push_back(plannedAthlete(longNames()[0], {2025, 2026}));
    state.curPlanning.athletes.push_back(plannedAthlete(longNames()[1], {2026}));
    auto& week = state.curPlanning.athletes[0].year[0].micros[11];
    static const char* const titles[] = {
        "Whitewater technique Tacen course", "Aerobic power EDIT intervals",
        "Upstream gates and offset moves",   "Gym strength and core stability",
        "Race simulation full runs x6",      "Lactate tolerance 8 x 40 s"};
    week.sessions.clear();
    for (int day = 0; day < 7; ++day)
        for (int part : {0, 3}) {
            const int position = day * 6 + part;
            sessioninmicro_v5 s = planning::blankSlotSession(week.monday, planning::tagOfPosition(position));
            const char* title = titles[(day * 2 + part / 3) % 6];
            s.titleanddes = {title, "Warm-up, 6 x gates 1-12, cool down", title};
            s.trainingplace = "Tacen";
            s.data[11] = 1;
            s.data[5 + day % 4] = 1;
            s.data[28] = 1.6333333333333333;
            s.data[29] = 3;
            s.data[30] = 4.8999999999999995;
            // A morning and an afternoon session, apart on the timeline.
            const int hour = part == 0 ? 8 : 16;
            s.trainingtimeInt = {hour, 0};
            s.trainingtime = planning::secondsSince2001(
                QDateTime(planning::localDateTime(week.monday).date().addDays(day), QTime(hour, 0)));
            week.sessions.push_back(s);
        }
    planning::recomputeWeekTotals(week);
    planning::sortWeekSessions(week);
    state.planningSelectedMicro = 11;
    state.planningSelectedAthlete = 0;
    state.planningSelectedYear = 0;
}

QWidget* weekPlanner(FillContext& c, int view) {
    fillPlanning(c.state);
    auto* canvas = present<microcreatorVC>("microcreatorID");
    c.state.screens.curMicrocreatorVC = canvas;
    // The week grid's tiles, built as the planner opens, draw their sessions' texts themselves.
    QStringList tiles;
    for (const QWidget* box : canvas->trainingsVs)
        tiles << static_cast<const planning_ui::SessionBox*>(box)->texts();
    for (const char* title : {"Whitewater technique Tacen course", "Lactate tolerance 8 x 40 s"})
        EXPECT_TRUE(tiles.contains(QString::fromLatin1(title))) << title << " is on no tile";
    if (view > 0) canvas->viewselectionSC->clickSegment(view);
    return canvas->window();
}

// The coach opens the season planning, then the group's planning file: twenty athletes under
// names of forty characters, the first two with their seasons filled.
planningVC* seasonPlanningOpeningTheGroupsFile(FillContext& c) {
    fillPlanning(c.state);
    for (std::size_t a = 2; a < fortyCharacterNames().size(); ++a)
        c.state.curPlanning.athletes.push_back(plannedAthlete(fortyCharacterNames()[a], {2026}));
    const auto file = c.dir / "group.planning";
    EXPECT_TRUE(planning::writePlanningFile(gt::chosenFile(file), c.state.curPlanning).has_value());
    c.state.curPlanning = {};
    auto* screen = present<planningVC>("planning");
    c.state.screens.curPlanningVC = screen;
    auto* dialogs = dynamic_cast<ScriptedDialogs*>(&c.state.dialogs());
    dialogs->answerOpenPanel({QString::fromStdString(file.string())});
    screen->openPlanningFile();
    QApplication::processEvents();
    EXPECT_EQ(c.state.curPlanning.athletes.size(), 20u) << "the group's planning did not open";
    expectShown(screen->window(), {longNames()[0], fortyCharacterNames()[19]});
    // Each name of forty characters is whole in the athlete box, none left to its tooltip.
    auto* athletes = screen->findChild<QComboBox*>(QStringLiteral("athletePUB"));
    for (int i = 0; i < athletes->count(); ++i) {
        athletes->setCurrentIndex(i);
        EXPECT_TRUE(athletes->toolTip().isEmpty())
            << "the athlete box cuts " << qPrintable(athletes->itemText(i));
    }
    athletes->setCurrentIndex(0);
    return screen;
}

// The data import of the first athlete's season, opened from the season planning's button: heart
// data from a CSV and the statistics of a folder of analysis files, each with its date shown.
QWidget* dataImportAfterTwoImports(FillContext& c) {
    planningVC* planning = seasonPlanningOpeningTheGroupsFile(c);
    planning->findChild<QPushButton*>(QStringLiteral("adddataB"))->click();
    QApplication::processEvents();
    adddataVC* screen = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!screen && top->isVisible())
            screen =
                qobject_cast<adddataVC*>(top) ? qobject_cast<adddataVC*>(top) : top->findChild<adddataVC*>();
    if (!screen) {
        ADD_FAILURE() << "Import data did not open";
        return planning->window();
    }
    const yearsplannings_v6& season = c.state.curPlanning.athletes[0].year[0];
    const QDate monday = planning::localDateTime(season.micros[3].monday).date();
    writeFile(c.dir / "heart.csv", "day;rMSSD\n" + monday.toString(Qt::ISODate).toStdString() + ";;41,5\n");
    std::filesystem::create_directories(c.dir / "sessions");
    writeSevenSplitRace(c.dir / "sessions");
    auto* dialogs = dynamic_cast<ScriptedDialogs*>(&c.state.dialogs());
    auto* table = screen->findChild<QTableWidget*>(QStringLiteral("adddataTV"));
    for (int row : {0, 1}) {
        dialogs->answerOpenPanel(
            {QString::fromStdString((row == 0 ? c.dir / "heart.csv" : c.dir / "sessions").string())});
        qobject_cast<QPushButton*>(table->cellWidget(row, 3))->click();
    }
    // The rows' cells of before the imports go as the event loop's next turn deletes them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    for (int row : {0, 1}) {
        const auto* date = qobject_cast<QLabel*>(table->cellWidget(row, 2));
        EXPECT_TRUE(date && date->text() != QLatin1String("Unknown")) << "row " << row << " was not imported";
    }
    return screen->window();
}

// The twenty athletes of the group's planning in the season planning's state, as the copy
// windows find them; `identifier` opened over them.
QWidget* copyWindowOfTheGroup(FillContext& c, const char* identifier) {
    fillPlanning(c.state);
    for (std::size_t a = 2; a < fortyCharacterNames().size(); ++a)
        c.state.curPlanning.athletes.push_back(plannedAthlete(fortyCharacterNames()[a], {2026}));
    std::swap(c.state.curPlanning.athletes[0].name, c.state.curPlanning.athletes[10].name);
    QWidget* window = present<QWidget>(identifier)->window();
    expectShown(window, {fortyCharacterNames()[10], fortyCharacterNames()[19]});
    return window;
}

QWidget* seasonPlanning(FillContext& c) {
    fillPlanning(c.state);
    c.state.curPlanning.athletes[0].year[0].micros[9].place = "La Seu d'Urgell";
    c.state.curPlanning.athletes[0].year[0].micros[10].place = "Bratislava-Čunovo Whitewater Park";
    auto* screen = present<planningVC>("planning");
    c.state.screens.curPlanningVC = screen;
    screen->selectWeek(11);
    expectShown(screen->window(), {"Bratislava-Čunovo Whitewater Park"});
    return screen->window();
}

}  // namespace

std::vector<FilledScreen> trainingScreens() {
    return {
        {"splitTaker/tenRuns", splitTakerWithTenRuns},
        {"microcreatorID/week", [](FillContext& c) { return weekPlanner(c, 0); }},
        {"microcreatorID/dayParts", [](FillContext& c) { return weekPlanner(c, 1); }},
        {"microcreatorID/timeline", [](FillContext& c) { return weekPlanner(c, 2); }},
        {"planning/season", seasonPlanning},
        {"planning/groupsFile",
         [](FillContext& c) { return seasonPlanningOpeningTheGroupsFile(c)->window(); }},
        {"adddataID/twoImports", dataImportAfterTwoImports},
        {"copyweekID/groupOfTwenty", [](FillContext& c) { return copyWindowOfTheGroup(c, "copyweekID"); }},
        {"copytoID/groupOfTwenty", [](FillContext& c) { return copyWindowOfTheGroup(c, "copytoID"); }},
        {"newgroupID/season",
         [](FillContext& c) {
             fillPlanning(c.state);
             return present<QWidget>("newgroupID")->window();
         }},
        {"addnewIntervalsessionID/intervals",
         [](FillContext& c) {
             fillPlanning(c.state);
             return present<QWidget>("addnewIntervalsessionID")->window();
         }},
    };
}

// The week planner as it opens on a 1280 x 800 screen, with two sessions on each of the seven
// days: the week grid and the timeline show Monday to Sunday side by side, every tile, column
// and day label inside the canvas's viewport, and the day parts every column up to TS, with no
// scrolling sideways.
class WeekPlannerAt1280 : public TempDirTest {
protected:
    void SetUp() override { installScriptedState(state); }
    void TearDown() override {
        discardOpenWindows();
        installAppState(nullptr);
        state.reset();
    }
    // The views of `views` lying outside the canvas's viewport, by name and place, a line each.
    static QString outsideViewport(const microcreatorVC* canvas, const std::vector<QWidget*>& views) {
        QStringList outside;
        const QWidget* viewport = canvas->mainSV->viewport();
        for (const QWidget* view : views) {
            const QRect at(view->mapTo(viewport, QPoint(0, 0)), view->size());
            // Only sideways: the canvas is taller than the window and scrolls up and down.
            if (at.left() < 0 || at.right() > viewport->rect().right())
                outside << QStringLiteral("%1 %2 at x %3..%4 of %5")
                               .arg(view->objectName(), view->property("text").toString())
                               .arg(at.left())
                               .arg(at.right())
                               .arg(viewport->width());
        }
        return outside.join(QLatin1Char('\n'));
    }
    std::unique_ptr<AppState> state;
};

TEST_F(WeekPlannerAt1280, ShowsMondayToSundayWithoutScrollingSideways) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1280, 800));
    FillContext context{dir(), *state};
    weekPlanner(context, 0);
    auto* canvas = qobject_cast<microcreatorVC*>(state->screens.curMicrocreatorVC.data());
    ASSERT_TRUE(canvas);
    for (int i = 0; i < 8; ++i) QApplication::processEvents();
    ASSERT_LE(canvas->window()->width(), 1280);

    struct Case {
        int segment;
        const char* view;
        std::vector<std::vector<QWidget*>> (*shown)(const microcreatorVC*);
    };
    const Case cases[] = {
        {0, "week grid",
         [](const microcreatorVC* c) {
             return std::vector<std::vector<QWidget*>>{c->trainingsVs,
                                                       {c->day2TFs.begin(), c->day2TFs.end()}};
         }},
        {1, "day parts",
         [](const microcreatorVC* c) {
             std::vector<QWidget*> cells(c->titlesTFs.begin(), c->titlesTFs.end());
             for (const std::vector<QWidget*>& row : c->trainingsTFs)
                 cells.insert(cells.end(), row.begin(), row.end());
             return std::vector<std::vector<QWidget*>>{cells, {c->daynamesTFs.begin(), c->daynamesTFs.end()}};
         }},
        {2, "timeline",
         [](const microcreatorVC* c) {
             return std::vector<std::vector<QWidget*>>{
                 c->day3TrainingVs, c->setup3Vs, {c->day3TFs.begin(), c->day3TFs.end()}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        canvas->viewselectionSC->clickSegment(c.segment);
        QApplication::processEvents();
        for (const std::vector<QWidget*>& list : c.shown(canvas)) {
            ASSERT_FALSE(list.empty());
            const QString outside = outsideViewport(canvas, list);
            EXPECT_TRUE(outside.isEmpty()) << qPrintable(outside);
        }
        EXPECT_FALSE(canvas->mainSV->horizontalScrollBar()->isVisible() &&
                     canvas->mainSV->horizontalScrollBar()->maximum() > 0)
            << "no scrolling sideways";
    }

    // The tiles of a narrower canvas still stand for their own slots: Sunday's evening session
    // is dragged to Saturday's evening slot.
    canvas->viewselectionSC->clickSegment(0);
    QApplication::processEvents();
    const auto centre = [canvas](int position) {
        return canvas->trainingsVs[std::size_t(position)]->geometry().center();
    };
    const auto send = [canvas](QEvent::Type type, QPoint at) {
        QMouseEvent e(type, QPointF(at), canvas->submainV->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas->submainV, &e);
    };
    send(QEvent::MouseMove, centre(39));
    send(QEvent::MouseButtonPress, centre(39));
    send(QEvent::MouseMove, centre(33));
    send(QEvent::MouseButtonRelease, centre(33));
    const auto& sessions = state->curPlanning.athletes[0].year[0].micros[11].sessions;
    int atSaturdayEvening = 0, atSundayEvening = 0;
    for (const sessioninmicro_v5& s : sessions) {
        atSaturdayEvening += s.dayPosition == 33;
        atSundayEvening += s.dayPosition == 39;
    }
    EXPECT_EQ(atSaturdayEvening, 2) << "Saturday's own and Sunday's, dropped onto it";
    EXPECT_EQ(atSundayEvening, 0);
}

}  // namespace gt::test
