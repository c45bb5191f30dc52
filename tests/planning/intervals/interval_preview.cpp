// Opens the favourites window on sample templates, and optionally the definition window or the
// calendar export of a sample week, for a look at them (not a test):
// interval_preview [--define] [--details] [--calendar]
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "planning/intervals/addnewIntervalsessionVC.h"
#include "planning/intervals/favouriteSessionsVC.h"
#include "planning/ui/planningVC.h"
#include "planning/week/canvas_geometry.h"
#include "planning/week/week_sessions.h"
#include "planning_fixture.h"
#include "support/scripted_dialogs.h"

// Without options the favourites window alone is opened. --define adds the definition window, and
// --details has an effect only together with it. --calendar takes a branch of its own that returns
// before the favourites are opened.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    gt::AppState state;
    // The state is installed before any controller is made, and as a local of main it outlives the
    // event loop that the windows run in.
    gt::installAppState(&state);
    state.setDialogs(std::make_unique<gt::test::ScriptedDialogs>());
    gt::registerPlanningScreens();
    gt::addnewIntervalsessionVC::animate = false;
    // Work and rest are minutes, so 40.0 / 60 is 40 seconds, and the volume is in hours.
    state.curPlanning.favintses = {
        {"Aerobic glucolytic", "Aerobic glucolytic", "R2", "No", 3, 3.0, 8, 40.0 / 60, 20.0 / 60,
         "3 x (8 x (40'' / 20'')) / 3'\n\n4-7 mmol/l\n\n70-80%", 0.7, 7},
        {"Lactate ladder", "Lactic capacity", "R4", "Yes", 4, 2.5, 5, 4.5, 1.5, "4 x (5 x (5' / 2')) / 3'",
         2.29, 9},
        {"Starts", "Alactic power", "R6+", "No", 2, 4, 6, 0.25, 1.5, "2 x (6 x (15'' / 90'')) / 4'", 1.0, 10},
    };
    if (args.contains(QStringLiteral("--calendar"))) {
        state.curPlanning.athletes.push_back(gt::test::plannedAthlete("Ana Novak", {2026}));
        auto& week = state.curPlanning.athletes[0].year[0].micros[11];
        // The slot decides the session's tag within the week. One session gets a different title
        // and another a distant time zone, so that both can be seen in the export.
        for (int slot : {0, 3, 7, 14}) {
            gt::sessioninmicro_v5 s =
                gt::planning::blankSlotSession(week.monday, gt::planning::tagOfPosition(slot));
            s.titleanddes = {slot == 3 ? "Intervals" : "Gates", "6 x gates 1-12", ""};
            s.trainingplace = "Tacen";
            s.trainingtimezones = slot == 7 ? "Asia/Tokyo" : "Europe/Ljubljana";
            s.data[28] = 1.5;
            week.sessions.push_back(s);
        }
        auto made = gt::instantiateController(QStringLiteral("exportcalendarID"));
        // The same index as micros[11] above. It is set before the window is presented, so that
        // the sample week is the one selected.
        made->setProperty("selectedMicro", 11);
        made.release()->presentInNewWindow();
        return app.exec();
    }
    gt::instantiateController(QStringLiteral("favouriteSessionsID")).release()->presentInNewWindow();
    if (args.contains(QStringLiteral("--define"))) {
        auto made = gt::instantiateController(QStringLiteral("addnewIntervalsessionID"));
        // The typed pointer is taken before release(), after which made is empty.
        auto* d = static_cast<gt::addnewIntervalsessionVC*>(made.get());
        made.release()->presentInNewWindow();
        // The click waits for the first turn of the event loop, when the window has been
        // presented. With d as context the call is dropped should the window be gone by then.
        if (args.contains(QStringLiteral("--details")))
            QTimer::singleShot(0, d, [d] { d->intDetailsB->click(); });
    }
    return app.exec();
}
