// Opens the run-analysis screen on a made-up race of six runs (or, with --largest, ten runs of
// seven splits under the longest start-list names), for a look at its tables
// (tables_preview [--dark] [--training] [--largest] [--pane] [--grab PATH]).
#include <QApplication>
#include <QComboBox>
#include <QPalette>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>

#include "analyzer/mainAnalyzerVC.h"
#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "app/qt_dialogs.h"
#include "core/atomic_file.h"
#include "core/raw_file_writes.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "support/largest_race.h"

// Writes a made-up race to a temporary folder, opens it in the analyzer window and keeps the
// window running. The record goes through a real file, so it is encoded and loaded as a session
// is. Two timers do the rest: after 800 ms a cell is chosen and the optional views are opened, and
// with --grab a picture is saved after 1500 ms and the program ends.
int main(int argc, char** argv) {
    // Set before the standard paths are first asked for, so that they point to test folders and
    // not to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    auto has = [&](const char* flag) {
        for (int k = 1; k < argc; ++k)
            if (std::strcmp(argv[k], flag) == 0) return true;
        return false;
    };
    if (has("--dark")) {
        QPalette p;
        p.setColor(QPalette::Window, QColor(40, 40, 40));
        p.setColor(QPalette::Base, QColor(30, 30, 30));
        p.setColor(QPalette::Text, QColor(230, 230, 230));
        p.setColor(QPalette::WindowText, QColor(230, 230, 230));
        p.setColor(QPalette::Button, QColor(60, 60, 60));
        p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        QApplication::setPalette(p);
    }
    gt::AppState state;
    gt::installAppState(&state);
    state.setDialogs(std::make_unique<gt::QtDialogs>());
    gt::Preferences prefs;
    prefs.setText(gt::pref::colorMode, has("--training") ? "Training" : "Race");
    prefs.setBool(gt::pref::penaltiesVisible, true);
    // The folder is deleted when main returns, so it lasts as long as the event loop.
    QTemporaryDir dir;
    std::vector<gt::athletedata031> runs;
    const char* names[] = {"Anna", "Anna", "Bea", "Bea", "Cleo", "Cleo"};
    for (int r = 0; r < 6; ++r) {
        std::vector<double> times;
        for (int s = 0; s < 5; ++s) times.push_back(18 + 0.37 * ((r * 7 + s * 3) % 9));
        // The remainder gives varied times that repeat on each start: run 1, section 2 has (7 + 6)
        // % 9 = 4, so 18 + 1.48 = 19.48. They lie between 18 and 20.96.
        auto run = gt::test::makeRun(names[r], std::to_string(r % 2 + 1), "K1", times);
        run.sectioninfo.pens.assign(10, 0);
        run.sectioninfo.pens[1] = r == 2 ? 2 : 0;
        run.sectioninfo.comments.assign(11, "");
        run.sectioninfo.comments[2] = r == 1 ? "late on 7" : "";
        run.customData = {gt::customData020{0, {"entry"}, {{300, 600, 1, 0}, {900, 600, 1, 0}}, "", -1, {}}};
        runs.push_back(run);
    }
    auto record = has("--largest") ? gt::test::largestRace() : gt::test::makeAnalysis("Training", 5, runs);
    const auto file = std::filesystem::path(dir.path().toStdString()) / "splits.gkx";
    (void)gt::writeFileAtomically(file, *gt::encodeDocument(record));
    gt::mainAnalyzerVC vc;
    vc.show();
    // Within a smaller screen, as the program opens it.
    if (const QScreen* screen = vc.screen())
        vc.resize(vc.size().boundedTo(screen->availableGeometry().size()));
    vc.loadAnalyzerSession(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    QTimer::singleShot(800, &vc, [&] {
        vc.butfunc(1, QStringLiteral("idS2"));
        if (has("--pane")) vc.toggleTimeLossView();
        if (has("--potential")) vc.showhidenopotential();
    });
    // Counts only as the last argument but one, with the path after it. The exit code is 0 when
    // the picture was saved and 1 when it was not.
    if (argc > 2 && std::strcmp(argv[argc - 2], "--grab") == 0) {
        QTimer::singleShot(1500, &vc,
                           [&] { app.exit(vc.grab().save(QString::fromLocal8Bit(argv[argc - 1])) ? 0 : 1); });
    }
    return app.exec();
}
