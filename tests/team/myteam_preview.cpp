// Opens the team screen on a small roster with one race chosen, and the athlete editor beside
// it, for a look at both (not a test).
#include <QApplication>

#include "app/app_state.h"
#include "app/qt_dialogs.h"
#include "platform/charts/chart_picture.h"
#include "team/ui/myTeamVC.h"
#include "team/ui/newAthleteForMyTeamVC.h"
#include "team_fixtures.h"

int main(int argc, char** argv) {
    using namespace gt::test;
    QApplication app(argc, argv);
    gt::charts::installChartPainter();  // as the program does at start
    gt::AppState state;
    // The state is a local installed by address, so it is declared before the windows and
    // destroyed after them.
    gt::installAppState(&state);
    state.setDialogs(std::make_unique<gt::QtDialogs>());
    // Dates count in seconds: adding 86400 below puts the later phases of the second race on the
    // following day.
    const double june = localDate(2024, 6, 14);
    state.myTeamList = {
        athleteOf(
            "Anna Berg",
            {categoryOf("WK1",
                        {seasonOf(2024, {gt::mtRaceStruct{"Pau",
                                                          "WC2",
                                                          25,
                                                          {phaseOf("H1", 12, 95.0, 2, june),
                                                           phaseOf("H2", 5, 93.51, 0, june)}},
                                         gt::mtRaceStruct{
                                             "Tacen",
                                             "EUROS",
                                             3,
                                             {phaseOf("H1", 4, 91.2, 0, june),
                                              phaseOf("SF", 2, 90.8, 2, june + 86400),
                                              phaseOf("FL", 3, 89.9, 0, june + 86400)}}}),
                         seasonOf(2023)})}),
        athleteOf("Jon Dahl", {categoryOf("MK1", {seasonOf(2024)})}),
    };
    // Registered before the screen is built.
    gt::registerTeamScreens();
    gt::myTeamVC vc;
    vc.move(20, 20);
    vc.show();
    // Lets the shown window handle its pending events before choices are made in it.
    app.processEvents();
    // The athlete comes first, since the race index counts within the races then listed: 1 is the
    // second race of the 2024 season.
    vc.chooseAthlete(0);
    vc.chooseRace(1);
    // The editor is a child of the screen but also a local. Declared after it, the editor is
    // destroyed first and leaves its parent's child list, so the parent does not delete a stack
    // object.
    gt::newAthleteForMyTeamVC editor(&vc);
    editor.edit(state.myTeamList[0], 0);
    editor.move(980, 20);
    editor.show();
    return app.exec();
}
