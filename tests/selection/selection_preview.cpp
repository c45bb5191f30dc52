// Opens the selection-races screen on a small scored series, for a look at it (not a test):
// selection_preview [--editor] [--race N] [--pdf FOLDER] (with --pdf the group reports and the
// summary are written into FOLDER and the program ends).
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QTimer>

#include "app/app_state.h"
#include "selection/screens/newselectionraceVC.h"
#include "selection/screens/selectionracesVC.h"
#include "selection/selection_pdf.h"
#include "series_fixture.h"
#include "support/scripted_dialogs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    gt::AppState state;
    gt::installAppState(&state);
    state.setDialogs(std::make_unique<gt::test::ScriptedDialogs>());
    auto s = gt::test::seriesWithRaces({"Tacen", "Bratislava", "Solkan", "Ivrea"});
    const char* names[] = {"KAUZER Peter", "NOVAK Jan", "SAVSEK Benjamin", "PRSKAVEC Jiri", "BOZIC Luka",
                           "KRAJNC Ziga",  "OBLAK Tim", "ZUPAN Matic",     "HORVAT Nik",    "MLAKAR Jure"};
    for (int i = 0; i < 10; ++i) {
        auto& a = gt::test::addAthlete(s, 0, names[i], 1996 + i, i % 2 ? "KKK Tacen" : "KK Soske Elektrarne");
        // The remainders mix the order from race to race; athlete 4, for example, gets 92.8, 93.5,
        // 89.2 and 93.0.
        gt::test::setTimes(a, {90.0 + i * 0.7, 91.5 + (i * 3) % 5, 89.2 + (i * 7) % 4, 92.0 + i % 3});
        a.racedata[1].pen = i % 3 * 2;
        if (i == 4) a.preselected = {true, false, false};
    }
    gt::test::setTimes(gt::test::addAthlete(s, 1, "KUHNLE Ana", 2004, "KK Ljubljana"), {101, 100, 99, 102});
    // Index 0 is the program itself, so a match is above 0. A --pdf without a folder after it is
    // ignored and the screen opens.
    if (const int at = int(args.indexOf(QStringLiteral("--pdf"))); at > 0 && at + 1 < args.size()) {
        const std::filesystem::path folder = args[at + 1].toStdString();
        auto files = gt::selection::groupResultPdfs(s, {{}, true, true}, folder, QDate::currentDate());
        for (auto& f : gt::selection::summaryPdfs(s, {}, folder / "Summary.pdf", QDate::currentDate()))
            files.push_back(std::move(f));
        // The list holds what could not be written, so the exit code is 0 when it is empty and 1
        // after a failure.
        return gt::selection::writeSelectionPdfs(files).empty() ? 0 : 1;
    }
    state.curSelectionRaces = s;
    gt::selectionracesVC vc;
    vc.show();
    // The editor is local to this block and has to outlive the event loop, hence the return inside
    // it; --race has no effect in this case.
    if (args.contains(QStringLiteral("--editor"))) {
        gt::newselectionraceVC editor;
        editor.hastolaod = true;
        editor.move(300, 200);
        editor.show();
        return app.exec();
    }
    // Runs once the event loop has started. The references it captures stay valid, since vc and
    // args live until exec returns.
    QTimer::singleShot(0, &vc, [&] {
        vc.updateStandings();
        if (const int at = int(args.indexOf(QStringLiteral("--race"))); at > 0 && at + 1 < args.size()) {
            auto* race = vc.findChild<QComboBox*>(QStringLiteral("racePUB"));
            race->setCurrentIndex(args[at + 1].toInt());
            // Changing the index in code does not emit activated, which Qt sends for a user's
            // choice, so it is sent by hand.
            emit race->activated(race->currentIndex());
        }
    });
    return app.exec();
}
