// Opens the training analysis on a block of twelve generated training sessions of four athletes,
// for a look at it (not a test). An argument names a moment slice to choose ("Entry", ...).
#include <QApplication>
#include <QTemporaryDir>

#include "app/app_state.h"
#include "app/qt_dialogs.h"
#include "session_files.h"
#include "sessions/traininganalysisVC.h"

// Writes twelve small session files into a temporary folder, shows the training analysis screen
// and asks it to load them. The touches come from index arithmetic and not from chance, so each
// run shows the same pies. The state and its dialogs are installed before the screen is built, and
// the folder, being a local, lasts until the event loop has ended.
int main(int argc, char** argv) {
    using namespace gt::test;
    namespace fs = std::filesystem;
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    gt::AppState state;
    gt::installAppState(&state);
    state.setDialogs(std::make_unique<gt::QtDialogs>());
    const std::string athletes[] = {"Anna Berg", "Jon Dahl", "Eva Kral", "Ida Lind"};
    const std::string events[] = {"Gates 1-12", "Upstreams", "Full runs", "Offsets"};
    std::vector<fs::path> files;
    for (int s = 0; s < 12; ++s) {
        std::vector<gt::athletedata031> runs;
        for (int a = 0; a < 4; ++a) {
            std::vector<std::array<std::int64_t, 8>> pens;
            for (int k = 0; k < 3 + (s + a) % 4; ++k) {
                // For s = 1, a = 1, k = 0 this is 12, giving gate 13, gatekind 1, penkind 1 and
                // moment 0.
                const int v = s * 7 + a * 5 + k * 3;
                pens.push_back(
                    {1 + v % 18, 1 + v % 2, 1 + (v % 9 == 0), 1 + v % 3 % 2, 1 + v % 7, v % 4, v % 5, v % 6});
            }
            runs.push_back(run(athletes[a], {}, {}, {details(pens)}));
        }
        const fs::path file = fs::path(tmp.path().toStdString()) / ("block/day" + std::to_string(s) + ".gkx");
        files.push_back(
            writeSession(file, session(s % 2 ? "Tacen" : "Ivrea", "Training", events[s % 4], runs)));
    }
    gt::traininganalysisVC vc;
    vc.move(10, 10);
    vc.show();
    vc.loadTrainingFiles(files);
    if (argc > 1) {
        const QString label = QString::fromLocal8Bit(argv[1]);
        // Connected after the load was requested, so it relies on the signal coming later, from
        // the event loop.
        QObject::connect(&vc, &gt::traininganalysisVC::trainingsLoaded, &vc,
                         [&vc, label] { vc.applyChartSelection(gt::TrainingChart::movement, label); });
    }
    return app.exec();
}
