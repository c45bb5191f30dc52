// Opens the week canvas on a sample planning, for a look at it (not a test):
// week_preview [--view 0|1|2] [--drag] [--editor TAG] [--dry] [--copy] [--tests] [--season]
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "planning/ui/planningVC.h"
#include "planning/week/canvas_geometry.h"
#include "planning/week/microcreatorVC.h"
#include "planning/week/newsessionVC.h"
#include "planning/week/week_sessions.h"
#include "planning/week/week_totals.h"
#include "planning_fixture.h"
#include "support/scripted_dialogs.h"

namespace {

// The session starts as a blank slot at 06:00 on the Monday, and its position is turned into the
// tag that blankSlotSession takes. The flags are unchecked indexes into data, so they must lie
// inside it. Volume goes in last: 1.5 writes 1.5, 3 and 4.5 to entries 28 to 30, over any flag set
// there.
gt::sessioninmicro_v5 session(const QDate& monday, int position, const char* title, const char* place,
                              std::initializer_list<int> flags, double volume) {
    gt::sessioninmicro_v5 s =
        gt::planning::blankSlotSession(gt::planning::secondsSince2001(QDateTime(monday, QTime(6, 0))),
                                       gt::planning::tagOfPosition(position));
    s.titleanddes = {title, "Warm-up, 6 x gates 1-12, cool down", title};
    s.trainingplace = place;
    for (int f : flags) s.data[static_cast<std::size_t>(f)] = 1;
    s.data[28] = volume, s.data[29] = 3, s.data[30] = volume * 3;
    return s;
}

// The point is in the canvas's own coordinates and sendEvent delivers at once. Moves and presses
// report the left button as held; a release reports none, since buttons describe the state after
// the event.
void send(QWidget* canvas, QEvent::Type type, QPoint at) {
    QMouseEvent e(type, QPointF(at), canvas->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &e);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Gives the number after an option, or -1 when the option is absent or last on the line. A
    // word that is not a number reads as 0.
    auto value = [&](const char* name) {
        const int at = int(args.indexOf(QString::fromLatin1(name)));
        return at > 0 && at + 1 < args.size() ? args[at + 1].toInt() : -1;
    };
    gt::AppState state;
    gt::installAppState(&state);
    state.setDialogs(std::make_unique<gt::test::ScriptedDialogs>());
    gt::registerPlanningScreens();
    state.curPlanning.athletes.push_back(gt::test::plannedAthlete("Ana Novak", {2026}));
    state.curPlanning.athletes.push_back(gt::test::plannedAthlete("Jan Kovac", {2026}));
    // A reference into the athletes vector: both athletes are added before it is taken, because
    // another push_back could move them and leave it dangling.
    auto& week = state.curPlanning.athletes[0].year[0].micros[11];
    const QDate monday = gt::planning::localDateTime(week.monday).date();
    // Position / 6 is the day and position % 6 the slot within it: 9 is Tuesday's fourth slot. No
    // position reaches 36, so Sunday stays empty.
    week.sessions = {session(monday, 0, "Gates", "Tacen", {11, 5}, 1.5),
                     session(monday, 3, "Intervals", "Lake Bled", {12, 7}, 1),
                     session(monday, 7, "Full runs", "Tacen", {11, 6}, 1.5),
                     session(monday, 9, "Gym", "Club", {13, 26}, 1.5),
                     session(monday, 14, "Loops", "Tacen", {11, 4}, 2),
                     session(monday, 16, "Run", "Forest", {22}, 1),
                     session(monday, 19, "Technique", "Ljubljanica", {11, 3}, 1.5),
                     session(monday, 24, "Stretching", "Club", {19}, 0.5),
                     session(monday, 26, "Race sim", "Tacen", {11, 9}, 1),
                     session(monday, 30, "Core", "Club", {21, 24}, 1)};
    gt::planning::recomputeWeekTotals(week);
    gt::planning::sortWeekSessions(week);
    // These indexes must name the same athlete, year and week as the reference filled above.
    state.planningSelectedMicro = 11;
    state.planningSelectedAthlete = 0;
    state.planningSelectedYear = 0;

    std::unique_ptr<gt::planningVC> season;
    if (args.contains(QStringLiteral("--season"))) {
        season = std::make_unique<gt::planningVC>();
        season->show();
        state.screens.curPlanningVC = season.get();
    }
    auto made = gt::instantiateController(QStringLiteral("microcreatorID"));
    auto* canvas = qobject_cast<gt::microcreatorVC*>(made.get());
    state.screens.curMicrocreatorVC = canvas;
    // Release ends the unique_ptr's ownership, so the window is not deleted when main's locals go.
    made.release()->presentInNewWindow();
    // The wait lets the event loop show the window before geometry is read. With canvas as
    // context, the call is dropped if the canvas dies first.
    QTimer::singleShot(300, canvas, [&, canvas] {
        if (const int view = value("--view"); view >= 0) canvas->viewselectionSC->clickSegment(view);
        if (args.contains(QStringLiteral("--drag"))) {
            const QPoint from = canvas->trainingsVs[0]->geometry().center();
            send(canvas->submainV, QEvent::MouseMove, from);
            send(canvas->submainV, QEvent::MouseButtonPress, from);
            // No release follows, so the drag stays in mid-air to be looked at.
            send(canvas->submainV, QEvent::MouseMove, from + QPoint(260, 140));
        }
        if (const int tag = value("--editor"); tag > 0) canvas->openEditorForSlot(tag);
        if (args.contains(QStringLiteral("--copy"))) canvas->importweekA();
        if (args.contains(QStringLiteral("--tests"))) canvas->addtestA();
    });
    return app.exec();
}
