// Opens the season planning screen on a sample planning, for a look at it (not a test):
// planning_preview [--week N] [--edit] [--combined] [--import] [--copy]
// --copy copies Ana's 2025 onto her 2026 and shows the copy's week 11 beside the season copy window.
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <QLabel>
#include <QPushButton>
#include "app/app_state.h"

#include "planning/season_tools/copyyearVC.h"
#include "planning/ui/adddataVC.h"
#include "planning/ui/planningVC.h"
#include "planning/week/week_sessions.h"
#include "planning_fixture.h"
#include "support/scripted_dialogs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Locals are destroyed in reverse order, so the state declared here outlives the screens
    // declared further down that use it.
    gt::AppState state;
    gt::installAppState(&state);
    state.setDialogs(std::make_unique<gt::test::ScriptedDialogs>());
    gt::registerPlanningScreens();
    state.curPlanning.coach = "Coach";
    state.curPlanning.athletes.push_back(gt::test::plannedAthlete("Ana Novak", {2025, 2026}));
    state.curPlanning.athletes.push_back(gt::test::plannedAthlete("Jan Kovac", {2026}));
    auto& season = state.curPlanning.athletes[0].year[0];
    // One reading a day, 86400 seconds apart, for 300 days. The values swing between 60 and 99:
    // day 3 gives 60 + 39 = 99, day 4 gives 60 + 52 % 40 = 72.
    for (int d = 0; d < 300; ++d)
        season.heartdata.variability.push_back(
            {season.micros[0].monday + d * 86400.0, 0, 0, 60.0 + (d * 13) % 40, 0, 0, 0});
    // This branch and the --import one run their own event loop and return, so --week, --edit and
    // --combined have no effect beside them.
    if (args.contains(QStringLiteral("--copy"))) {
        auto copy = std::make_unique<gt::copyyearVC>();
        copy->tocopyAthlete = 0;
        copy->tocopyYear = 1;
        // Released so that the unique_ptr does not delete a window that is still on screen.
        gt::copyyearVC* window = copy.release();
        window->presentInNewWindow();
        // With the window as context, the timer does nothing if the window is destroyed within the
        // four seconds.
        QTimer::singleShot(4000, window, [window, &state] {
            window->findChild<QPushButton*>(QStringLiteral("acceptB"))->click();
            const auto& week = state.curPlanning.athletes[0].year[1].micros[10];
            auto* shown = new QLabel(QStringLiteral("Season %1, week 11 after the copy: %2")
                                         .arg(state.curPlanning.athletes[0].year[1].year)
                                         .arg(gt::planning::localDateTime(week.monday)
                                                  .toString(QStringLiteral("ddd d MMM yyyy HH:mm"))));
            shown->setMargin(20);
            shown->move(60, 400);
            shown->show();
        });
        return app.exec();
    }
    if (args.contains(QStringLiteral("--import"))) {
        gt::adddataVC data;
        data.show();
        return app.exec();
    }
    gt::planningVC vc;
    vc.show();
    QTimer::singleShot(0, &vc, [&] {
        // Index 0 is the program's own name, hence at > 0. A --week at the very end has no number
        // after it and is skipped; a word that is no number reaches selectWeek as 0.
        if (const int at = int(args.indexOf(QStringLiteral("--week"))); at > 0 && at + 1 < args.size())
            vc.selectWeek(args[at + 1].toInt());
        if (args.contains(QStringLiteral("--edit"))) vc.toggleEditingPanel();
        if (args.contains(QStringLiteral("--combined"))) vc.stepChartMode();
    });
    return app.exec();
}
