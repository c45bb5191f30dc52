// Opens the session browser on a season of 300 generated sessions, one of them shown in detail,
// for a look at it (not a test). An argument is typed into the place search first.
#include <QApplication>
#include <QLineEdit>
#include <QTableView>

#include "app/app_state.h"
#include "app/qt_dialogs.h"
#include "session_rows.h"
#include "sessions/sessionVC.h"

// Fills an AppState with dialogs, 300 index rows and the known athlete and tag names before the
// browser window is built on it. Once the window is shown, the argument goes into the place search
// and a row is selected, then the event loop takes over.
int main(int argc, char** argv) {
    using namespace gt::test;
    QApplication app(argc, argv);
    gt::AppState state;
    gt::installAppState(&state);
    state.setDialogs(std::make_unique<gt::QtDialogs>());
    const QString places[] = {"Augsburg", "Tacen", "Pau", "La Seu", "Bratislava", "Prague Troja"};
    const QString athletes[] = {"Anna Berg", "Jon Dahl", "Eva Kral", "Ida Lind", "Ben Ott"};
    const QString events[] = {"K1M", "K1W", "C1M", "C1W"};
    const QStringList tagNames = {"hit", "roll", "late entry", "good line", "upstream 7"};
    // The differing moduli mix the values: i = 13 gives month 2, day 14, hour 11, Tacen, Ida Lind
    // with Anna Berg, and the tags "late entry"'s neighbours "good line" and "upstream 7".
    for (int i = 0; i < 300; ++i) {
        // The day runs from 1 to 28, so it exists in each month.
        RowSpec s(localSeconds2001(2024, 1 + i % 12, 1 + i % 28, 8 + i % 10), places[i % 6]);
        s.athletes = {athletes[i % 5], athletes[(i + 2) % 5]};
        // Two tag lists per session; the second is empty when i divides by 3.
        s.tags = {{tagNames[i % 5]}, i % 3 ? QStringList{tagNames[(i + 1) % 5]} : QStringList{}};
        s.comments = i % 4 ? "Session comments:\nwindy, lines at gate " + QString::number(i % 18) : QString();
        s.bm = i % 7 == 0;
        s.fix = i % 5 == 0;
        s.watched = i % 3 == 0 ? "Yes" : "No";
        s.event = events[i % 4];
        state.sessionIndex.push_back(rowOf(s));
    }
    state.sessionAthleteNames = QStringList(std::begin(athletes), std::end(athletes));
    state.sessionTagNames = tagNames;
    gt::sessionVC vc;
    vc.resize(1500, 900);
    vc.move(10, 10);
    vc.show();
    app.processEvents();
    if (argc > 1)
        if (auto* place = vc.findChild<QLineEdit*>("locationsearchTF"))
            place->setText(QString::fromLocal8Bit(argv[1]));
    if (auto* table = vc.findChild<QTableView*>("infoTV")) table->selectRow(2);
    return app.exec();
}
