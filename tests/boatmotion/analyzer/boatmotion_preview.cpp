// Shows the analyzer (two windows side by side, or the velocity estimate) or the sprint-test
// screen on generated recordings, for a look under Xvfb:
//   boatmotion_preview analyzer | velocity | sprinttest
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>

#include "app/app_state.h"
#include "boatmotion/analyzer/bmAnalyzerVC.h"
#include "boatmotion/boatmotion_screens.h"
#include "boatmotion/sprinttest/sprinttestVC.h"
#include "core/atomic_file.h"
#include "core/raw_file_writes.h"
#include "platform/charts/chart_picture.h"
#include "records/coding/coding.h"

namespace {

using namespace gt;
namespace fs = std::filesystem;

bmrawdata_v5 strokes(double seconds, double rate, double push) {
    bmrawdata_v5 r{};
    for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * 100); ++i) {
        const double t = 0.01 * static_cast<double>(i);
        // Phase is the fraction of the current stroke: the first 40 % is a half-sine drive, the
        // rest has none. At rate 1.2 and t = 1 s the phase is 0.2, so drive is 1 and, with push
        // 0.5, y is -0.5; between drives y is +0.15.
        const double phase = std::fmod(t * rate, 1.0);
        const double drive = phase < 0.4 ? std::sin(phase / 0.4 * M_PI) : 0.0;
        boatmotionrawdata_v5 s{};
        s.timestamp = 1714557600 + t;
        s.acceleration = {0.03 * std::sin(t * 7), -(push * drive - 0.15 * (1 - drive)), 0.98};
        // The terms in t * rate * M_PI run at half the stroke frequency, so their sign flips from
        // one stroke to the next.
        s.rotationRate = {0.2 * std::sin(t * 3), 0.1 * std::cos(t * 5), 0.3 * std::sin(t * rate * M_PI)};
        s.attitude = {0.03 * std::sin(t), 0.15 * std::sin(t * rate * M_PI), 0.2 * std::sin(t * 0.2)};
        r.boatmotion.push_back(s);
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    gt::charts::installChartPainter();  // as the program does at start
    AppState state;
    installAppState(&state);
    boatmotion::registerAnalyzerScreens();
    boatmotion::registerSprintTestScreens();
    const QString what = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("analyzer");
    // The folder is deleted when this object goes out of scope, so it has to live until exec
    // returns for the screens to read the recordings.
    QTemporaryDir tmp;
    const fs::path dir(tmp.path().toStdString());
    std::vector<fs::path> files;
    int k = 0;
    // k makes the three recordings differ: 40, 50 and 60 s long, at 1.2, 1.35 and 1.5 strokes a
    // second.
    for (const char* name : {"Lake run 3", "Lake run 4", "Canal sprint"}) {
        const fs::path p = dir / (std::string(name) + ".gkb");
        (void)writeFileAtomically(p, *encodeDocument(strokes(40 + 10 * k, 1.2 + 0.15 * k, 0.5 + 0.1 * k)));
        files.push_back(p);
        ++k;
    }
    if (what == QLatin1String("sprinttest")) {
        auto* vc = new boatmotion::sprinttestVC;
        vc->resize(1560, 960);
        vc->move(20, 20);
        vc->show();
        std::vector<boatmotiondata> samples;
        // The range reference keeps the temporary recording alive for the whole loop. Dates move
        // from the 1970 epoch to the 2001 one, and 3 s earlier.
        for (const auto& s : strokes(30, 1.3, 0.6).boatmotion)
            samples.push_back({s.timestamp - secondsFrom1970To2001 - 3,
                               s.acceleration,
                               s.rotationRate,
                               s.attitude,
                               s.gravity,
                               {}});
        vc->startdate = samples.front().date;
        vc->takeRecording(samples);
        vc->athletenameCB->setEditText(QStringLiteral("Jana Holub"));
        vc->computeSprint(300, 2400);
        vc->athletenameCB->setEditText(QStringLiteral("Emil Varga"));
        vc->computeSprint(600, 1500);
        vc->selectedAthlete = 0;
        vc->reloadSplits();
        vc->redrawResultsChart();
        vc->redrawRecordingChart();
        return app.exec();
    }
    auto* first = new boatmotion::bmAnalyzerVC;
    first->resize(790, 700);
    first->move(0, 20);
    first->show();
    first->loadRecordings({files[0], files[1]});
    boatmotion::bmAnalyzerVC* second = nullptr;
    // Only "analyzer" opens the second window; another word leaves one, and "velocity" also draws
    // the estimate in it.
    if (what == QLatin1String("analyzer")) {
        second = new boatmotion::bmAnalyzerVC;
        second->resize(790, 700);
        second->move(805, 20);
        second->show();
        second->loadRecordings({files[2]});
    }
    // Connected after loadRecordings, so this relies on the signal arriving later, from the event
    // loop. The indexes toggled match the two files loaded above.
    QObject::connect(first, &boatmotion::bmAnalyzerVC::loadsFinished, first, [first, what] {
        first->toggleRecordingShown(0);
        first->toggleRecordingShown(1);
        first->buttonsView->cycle(7);
        first->buttonsView->cycle(7);
        first->setSliderSeconds(12);
        first->redrawAnalyzerChart();
        if (what == QLatin1String("velocity")) first->drawVelocityChart();
    });
    if (second)
        QObject::connect(second, &boatmotion::bmAnalyzerVC::loadsFinished, second, [second] {
            second->toggleRecordingShown(0);
            second->buttonsView->cycle(3);
        });
    return app.exec();
}
