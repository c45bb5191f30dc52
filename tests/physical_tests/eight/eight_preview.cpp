// Opens the figure-eight test screen (or, with --analyzer, the analyzer) on a generated test,
// for a look at it (not a test): eight_preview [--analyzer | --results | --chart].
#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTimer>

#include "app/app_state.h"
#include "eight_fixture.h"
#include "eight_recordings.h"
#include "physical_tests/eight/eight_screens.h"
#include "physical_tests/eight/eighttestVC.h"
#include "physical_tests/eight/eighttestanalyzerVC.h"
#include "platform/charts/chart_picture.h"
#include "records/analysis/splittakerdata031.h"
#include "support/scripted_dialogs.h"
#include "video_fixture.h"

using namespace gt::test::fig8;

// Generates five runs in a temporary folder, opens one of two screens on them and hands over to
// the event loop. The loop prepares data for both screens whichever is asked for: recordings named
// after the athlete for the analyzer, and recordings named after the video for the test screen.
// With --analyzer the function returns from that branch, so --results and --chart then have no
// effect. The folder is removed when main returns, so its files last as long as the window runs.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    gt::charts::installChartPainter();  // as the program does at start
    gt::AppState state;
    gt::installAppState(&state);
    state.setDialogs(std::make_unique<gt::test::ScriptedDialogs>());
    gt::eight::registerEightTestScreens();
    QTemporaryDir tmp;
    const std::filesystem::path dir = tmp.path().toStdString();
    const std::vector<std::string> names{"Mario Rossi", "Clara Diaz", "Ari Koskinen", "Ben Oak",
                                         "Lea Brandt"};
    std::vector<gt::test::fig8::TestRun> runs;
    std::vector<Run> archiveRuns;
    for (std::size_t k = 0; k < names.size(); ++k) {
        // Each athlete gets a different length and turn spacing. For k = 0 that is 9000 samples
        // 0.01 s apart, or 90 s, with a turn every 260 samples and the first at sample 130.
        std::vector<double> z = turningSeries(9000 + 400 * k, 260 + 20 * k);
        writeBytes(dir / (names[k] + ".gkb"), currentRecording(z));
        runs.push_back(
            {names[k], {0.0, 20.1 + 0.3 * double(k), 19.8, 20.5 - 0.2 * double(k), 20.0 + 0.1 * double(k)}});
        Run r(names[k], "run" + std::to_string(k) + ".mov");
        r.splits = {18.0 + 0.1 * double(k), 18.5, 18.2 + 0.05 * double(k), 18.4, 18.1 - 0.1 * double(k)};
        r.total = 90.5 + double(k);
        archiveRuns.push_back(r);
        // The start is 2024-05-01T10:00:00Z counted from 2001, the same moment as the video's
        // creation time below, so that samples and picture share one time axis.
        writeBytes(dir / ("run" + std::to_string(k) + ".gkb"),
                   boatMotionArchive(turningSeries(800, 210 + 10 * k), 1714557600.0 - 978307200.0));
    }
    if (app.arguments().contains(QStringLiteral("--analyzer"))) {
        writeBytes(dir / "test.gkx", analysisFile<gt::splittakerdata031>(runs, 7.5e8));
        auto vc = gt::instantiateController(QStringLiteral("eighttestanalyzer"));
        auto* analyzer = static_cast<gt::eight::eighttestanalyzerVC*>(vc.get());
        analyzer->show();
        analyzer->loadEightTestFile(dir / "test.gkx");
        analyzer->selectedAthlete = 1;
        analyzer->selectedData = 5;
        analyzer->highlightDataColumn();
        analyzer->showEightTestChart();
        return app.exec();
    }
    // A video is made for run0 alone; the other four runs name .mov files that the folder does not
    // hold.
    gt::test::VideoSpec spec;
    spec.name = "run0.mov";
    spec.seconds = 8;
    spec.width = 640;
    spec.height = 360;
    spec.creationTime = QStringLiteral("2024-05-01T10:00:00Z");
    gt::test::makeVideo(dir, spec);
    writeBytes(dir / "test.gkw", splitArchive(archiveRuns, "MK1"));
    auto vc = gt::instantiateController(QStringLiteral("eighttest"));
    auto* screen = static_cast<gt::eight::eighttestVC*>(vc.get());
    screen->show();
    screen->importEightTestFile(QString::fromStdString((dir / "test.gkw").string()));
    screen->chooseAthlete(1);
    screen->seriesButtons[5]->setChecked(true);
    screen->loadVideoAtSplit(2);
    if (app.arguments().contains(QStringLiteral("--results"))) screen->fullresultsA();
    if (app.arguments().contains(QStringLiteral("--chart"))) screen->singleClickOnTableDos(2);
    return app.exec();
}
