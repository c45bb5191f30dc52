// Opens the run analysis on three generated runs and a fixed camera, for a look at the two-player
// modes (not a test): playback_preview [compare|multi21] [--grab PATH].
#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/playback/playback.h"
#include "app/app_state.h"
#include "app/qt_dialogs.h"
#include "video_fixture.h"

using namespace gt;

namespace {
// Runs store their videos as Url values, so the path is turned into a file URL first.
Url urlOf(const std::filesystem::path& p) {
    return Url{QUrl::fromLocalFile(QString::fromStdString(p.string())).toString().toStdString()};
}
}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);  // preferences away from the user's own
    QApplication app(argc, argv);
    // The locals are destroyed in reverse order: the window goes first, while the folder with its
    // videos, the state and the application still exist.
    AppState state;
    installAppState(&state);
    state.setDialogs(std::make_unique<QtDialogs>());
    QTemporaryDir dir;
    const std::filesystem::path folder(dir.path().toStdString());
    const char* names[] = {"Ana Lopez", "Bea Martin", "Cai Novak"};
    mainAnalyzerVC vc;
    vc.show();
    auto& st = vc.state();
    for (int i = 0; i < 3; ++i) {
        test::VideoSpec spec;
        spec.name = "run" + std::to_string(i + 1) + ".mov";
        spec.seconds = 4;
        spec.width = 640;
        spec.height = 360;
        // The fixed format matters: QString::number() would by default keep six significant digits
        // and lose the start time.
        spec.copyright = QString::number(1688996434.25 + 100 * i, 'f', 2);
        analyzerdata r{};
        r.name = names[i];
        r.phase = "Final";
        r.pos = std::to_string(i + 1);
        r.videoname = {urlOf(test::makeVideo(folder, spec))};
        r.sectioninfo.times = {10.2 + i, 11.4};
        r.sectioninfo.comments = {"", ""};
        r.sectioninfo.realtime = 91.46 + i;
        r.sectioninfo.realpen = 2 * i;
        st.alldata.push_back(r);
    }
    test::VideoSpec fix;
    fix.name = "fix1.mov";
    fix.seconds = 5;
    fix.width = 640;
    fix.height = 360;
    // The camera starts half a second before the first run, so multi21 has an offset to show.
    fix.copyright = QString::number(1688996434.25 - 0.5, 'f', 2);
    st.alldata[0].fixcameras = {urlOf(test::makeVideo(folder, fix))};
    st.currentGKXdata = analyzer::placeholderAnalysis(0);
    st.currentGKXdata->info.session = "Race";
    st.totalsplits = 2;

    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // The first run is opened before the mode changes. In comparison it stays the main run, and
    // the next cell click fills the second player.
    vc.butfunc(0, "idS1");
    if (mode == "compare") {
        vc.toggleComparison();
        vc.butfunc(2, "idS1");
        vc.lockBA();
    } else if (mode == "multi21") {
        vc.toggleMulti21Mode();
    }
    for (int i = 0; i < 12; ++i) vc.playback().stepFrames(+1);
    // The flag is looked for in the last place but one and the path in the last, so --grab PATH
    // must end the command line. It also works without a mode.
    if (argc > 2 && std::strcmp(argv[argc - 2], "--grab") == 0) {
        // The timer runs once the event loop does, which gives the players 1.5 s to draw. The exit
        // code is 0 when the picture was saved, otherwise 1.
        QTimer::singleShot(1500, &app,
                           [&] { app.exit(vc.grab().save(QString::fromLocal8Bit(argv[argc - 1])) ? 0 : 1); });
    }
    return app.exec();
}
