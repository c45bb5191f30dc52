// For a look at the creator and the run analysis's pictures (not a test):
//   videocreator_preview creator [stacked]   the creator with two generated clips imported
//   videocreator_preview pictures FOLDER     writes a frame picture with a drawing, the splits
//                                            picture and the three reports of a race into FOLDER
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include "analyzer/drawing/drawing_layers.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/videocreator/videocreatorVC.h"
#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "kit/drawing/drawing_views.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"
#include "scripted_dialogs.h"
#include "video_fixture.h"

using namespace gt;

namespace {

// Four seconds at 25 fps give 100 frames, numbered from 0, so a time of n/25 s falls on frame n.
// The clip is written into the given folder, which has to outlive the players that read it.
QString makeClip(const QString& folder, const std::string& name, int w, int h) {
    test::VideoSpec spec;
    spec.name = name;
    spec.seconds = 4;
    spec.width = w;
    spec.height = h;
    spec.fps = 25;
    return QString::fromStdString(test::makeVideo(folder.toStdString(), spec).string());
}

// The total is summed here so that it agrees with the splits: 21.3, 30.2 and 25.1 make 76.6. The
// sum relies on the braces that start the record empty.
athletedata031 runOf(const std::string& name, std::vector<double> times) {
    athletedata031 a{};
    a.names = {name};
    a.phase = "SF";
    a.cat = "MK1";
    a.sectioninfo.times = times;
    for (double t : times) a.sectioninfo.totaltime += t;
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    AppState state;
    installAppState(&state);
    auto scripted = std::make_unique<test::ScriptedDialogs>();
    // The state takes ownership in the next line, so this plain pointer is kept to queue answers
    // and read alerts. It is good for as long as the state holds the dialogs.
    test::ScriptedDialogs* dialogs = scripted.get();
    state.setDialogs(std::move(scripted));
    QTemporaryDir dir;
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("creator");

    if (mode == QLatin1String("creator")) {
        videocreatorVC vc;
        vc.show();
        // The answer has to be queued before the import, which asks for its file during the call.
        dialogs->answerOpenPanel({makeClip(dir.path(), "Ana_run2.mov", 1280, 720)});
        vc.import1();
        dialogs->answerOpenPanel({makeClip(dir.path(), "Bea_run1.mov", 1280, 720)});
        vc.import2A();
        // Whatever the second argument says, its presence alone selects the stacked layout.
        if (argc > 2) vc.viewSC->clickSegment(1);
        vc.setterA();
        return app.exec();
    }

    // A mode other than "creator" ends up here. Without a folder argument the pictures go into the
    // temporary folder, which is deleted when main returns, so name a folder to keep them.
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.path();
    QDir().mkpath(folder);
    mainAnalyzerVC vc;
    vc.show();
    auto& st = vc.state();
    const QString video = makeClip(dir.path(), "Ana_S1.mov", 1280, 720);
    analyzerdata run{};
    run.name = "Ana";
    run.phase = "SF";
    run.pos = "1";
    run.videoname = {Url{QUrl::fromLocalFile(video).toString().toStdString()}};
    // The marks are 60/600 = 0.1 s and 1800/600 = 3 s, both inside the four second clip.
    run.sectioninfo.cmtimes = {{CMTime{60, 600, CMTime::Valid, 0}, CMTime{1800, 600, CMTime::Valid, 0}}};
    run.sectioninfo.times = {10.0};
    run.sectioninfo.comments = {""};
    run.sectioninfo.realtime = 10.0;
    st.alldata = {run};
    st.currentGKXdata = analyzer::placeholderAnalysis(0);
    st.currentGKXdata->info.session = "Race";
    st.currentGKXdata->info.category = "MK1";
    st.currentGKXdata->info.title = "Pau World Cup";
    // Three titles, a count of 3 and three times per athlete belong together; change them as one.
    // The split count of 1 set further down on the state is separate and goes with the filmed
    // run's single time.
    st.currentGKXdata->info.splitTitles = {"Start", "Up 4", "Finish"};
    st.currentGKXdata->info.totalsplits = 3;
    st.currentGKXdata->athletes = {runOf("Ana Sola", {21.3, 30.2, 25.1}),
                                   runOf("Bea Ruiz", {22.0, 29.5, 26.4}),
                                   runOf("Carla Vidal", {21.9, 31.0, 24.8})};
    st.totalsplits = 1;
    st.sectiontitles = {"Start"};
    st.folderpath = QUrl::fromLocalFile(folder);
    vc.rebuildSplitsTableColumns(st.totalsplits, {"Start"});
    vc.reloadRunTables();
    vc.butfunc(0, "idS1");
    // The timers fire only once app.exec() below runs the event loop. The first wait gives the
    // video time to open, the second gives the seek time to show its frame. Capturing by reference
    // works because main stays inside exec() until quit.
    QTimer::singleShot(1500, &vc, [&] {
        // 37/25 s is 1.48 s, the clip's frame 37.
        vc.mainPV->player()->seek(media::MediaTime{37, 25});
        QTimer::singleShot(1000, &vc, [&] {
            vc.choosecolorA(QColor(255, 200, 0));
            vc.drawing().resetDrawingViews();
            vc.drawing().latestDrawingView()->drawArrow(QPointF(100, 100), QPointF(400, 300));
            // This only queues the answer for the next save panel, so each call stands directly
            // before the action that will ask for a file name.
            const auto save = [&](const QString& name) {
                dialogs->answerSavePanel(QDir(folder).filePath(name));
            };
            save("frame.png");
            vc.savepictureto3();
            save("splits.png");
            vc.savesplitspictureto();
            save("race_report.pdf");
            vc.saveReportTo();
            save("training_results.pdf");
            vc.saveTrainingResultsReportTo();
            // The same report call runs twice; the session is changed in between so that the
            // second one reports a training instead of a race.
            st.currentGKXdata->info.session = "Training";
            save("training_report.pdf");
            vc.saveReportTo();
            // The scripted dialogs collect alerts instead of showing them, so a failed save would
            // go unnoticed without this printout.
            for (const AlertRequest& a : dialogs->alerts)
                std::fprintf(stderr, "alert: %s %s\n", qPrintable(a.message), qPrintable(a.informativeText));
            app.quit();
        });
    });
    return app.exec();
}
