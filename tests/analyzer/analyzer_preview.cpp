// Opens an empty run-analysis screen for a look at it
// (analyzer_preview [--fullscreen-sensors | --drop-demo FOLDER] [--grab PATH]):
// with the first option, the full-screen sensor display with both gauges; with the second, a
// generated session (videos, a boat-motion recording, a fixed-camera file) is written into
// FOLDER and dropped on the screen as a coach would.
#include <QApplication>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <cstring>
#include <filesystem>

#include "analyzer/gauge2_view.h"
#include "analyzer/mainAnalyzerVC.h"
#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "app/qt_dialogs.h"
#include "core/atomic_file.h"
#include "core/folder_walk.h"
#include "core/raw_file_writes.h"
#include "platform/media/recording_start.h"
#include "records/coding/coding.h"
#include "records/sensors/boat_motion_defaults.h"
#include "records/sensors/fixed_camera_file.h"

namespace {

// Shows one analyzer screen, prepared as the command line asks, then either saves its picture or
// runs the event loop. main puts the settings and app state in place before the screen is built,
// because the screen comes up with what it finds there. writeDemoSession fills its records in
// memory, has video make the clips through ffmpeg, and writes the encoded documents last, so a
// failed clip leaves no new session file behind. Clip dates, run starts and motion samples are
// offsets from this one moment, which keeps them lined up.
constexpr double ten = 1714557600;  // 2024-05-01 10:00:00 UTC

// Blocks until ffmpeg ends. False means it did not start, took over 60 seconds or returned a
// nonzero code; start is in Unix seconds.
bool video(const std::filesystem::path& path, double start, int seconds) {
    const QString when = gt::media::descriptionDateText(
        QDateTime::fromMSecsSinceEpoch(qint64(start * 1000), Qt::UTC), QTimeZone::utc());
    QProcess p;
    // With -y a second run into the same folder overwrites the old clips.
    p.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                       QString("testsrc2=size=640x360:rate=25:duration=%1").arg(seconds), "-c:v", "libx264",
                       "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-metadata", "description=" + when,
                       "-movflags", "use_metadata_tags", QString::fromStdString(path.string())});
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

bool writeDemoSession(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    gt::splittakerdata031 a{};
    a.info.session = "Training";
    a.info.event = "Training";
    a.info.place = "Pau";
    a.info.title = "Morning gates";
    a.info.totalsplits = 2;
    // The record counts from the start of 2001, while the clip dates stay in Unix seconds.
    a.info.date = ten - gt::secondsFrom1970To2001;
    a.crossracedata = gt::emptyCrossdata030();
    const char* names[] = {"Ana Ruiz", "Bo Lind", "Cy Moreau"};
    gt::fixcamerafile_v4 cams{{"Pau", a.info.date}, {}, 0, 1};
    for (int n = 0; n < 3; ++n) {
        gt::athletedata031 run{};
        run.names = {names[n]};
        run.phase = std::to_string(n + 1);
        run.hand = "R";
        run.sectioninfo.splitnum = 2;
        // Runs begin a minute apart and their two 5-second clips 6 seconds apart: the second run
        // films at 10:01:00 and 10:01:06.
        const double start = ten + 60.0 * n;
        for (int s = 0; s < 2; ++s) {
            const std::string file = "run" + std::to_string(n + 1) + "_" + std::to_string(s + 1) + ".mov";
            if (!video(folder / file, start + 6 * s, 5)) return false;
            run.videoname.push_back(file);
            run.sectioninfo.times.push_back(4.5 + 0.3 * n + 0.2 * s);
            // One penalty in the whole session, on the second section of the second run. The total
            // adds times without it: 4.8 + 5.0 = 9.8.
            run.sectioninfo.pens.push_back(s == 1 && n == 1 ? 2 : 0);
            run.sectioninfo.totaltime += run.sectioninfo.times.back();
        }
        const std::string cam = "cam_" + std::to_string(n + 1) + ".mov";
        if (!video(folder / cam, start + 2, 3)) return false;
        cams.videos.push_back({names[n], cam, double(n)});
        a.athletes.push_back(std::move(run));
    }
    // Matches no run by name or time: the last run clip ends 131 seconds after ten, this one
    // starts at 400.
    if (!video(folder / "cam_stranger.mov", ten + 400, 3)) return false;
    cams.videos.push_back({"Dee Stranger", "cam_stranger.mov", 9});
    gt::bmrawdata_v5 r = gt::placeholderRecording(a.info.date, 68);
    // 3000 samples at 100 a second, from 5 seconds before the first run to about 25 after its
    // start, so both its clips are covered.
    for (int i = 0; i < 100 * 30; ++i) {
        gt::boatmotionrawdata_v5 s{};
        s.timestamp = ten - 5 + i / 100.0;
        // Integer division makes a square wave: 0 for samples 0 to 39, 0.3 for 40 to 79, and so
        // on.
        s.acceleration = {0.3 * ((i / 40) % 2), 0.1, 1};
        s.attitude = {0.05 * (i % 30) / 30.0, 0.02, 0.1};
        r.boatmotion.push_back(s);
    }
    return gt::writeFileAtomically(folder / "splits.gkx", *gt::encodeDocument(a)) &&
           gt::writeFileAtomically(folder / "cams.gkf", *gt::encodeDocument(cams)) &&
           gt::writeFileAtomically(folder / "Ana Ruiz.gkb", *gt::encodeDocument(r));
}

}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);  // preferences away from the user's own
    QApplication app(argc, argv);
    // Declared before the screen, so it is destroyed after it.
    gt::AppState state;
    gt::installAppState(&state);
    state.setDialogs(std::make_unique<gt::QtDialogs>());
    const bool sensors = argc > 1 && std::strcmp(argv[1], "--fullscreen-sensors") == 0;
    gt::Preferences prefs;
    // Written in both cases, so a plain start also clears what an earlier sensor start left
    // stored.
    prefs.setBool(gt::pref::gaugeImpulse, sensors);
    prefs.setBool(gt::pref::gaugeStrokerate, sensors);
    gt::mainAnalyzerVC vc;
    vc.show();
    if (sensors) {
        vc.toggleFullScreenSensorMode();
        vc.gaugeImpulseHV->setValue(120);
        vc.gaugeRotationHV->setMaxValue(400);
        vc.gaugeRotationHV->setSteperSplit(40);
        vc.gaugeRotationHV->setValue(260);
    }
    if (argc > 2 && std::strcmp(argv[1], "--drop-demo") == 0) {
        const std::filesystem::path folder = argv[2];
        // Exit code 2 means the demo could not be written, 1 below that the picture could not be
        // saved.
        if (!writeDemoSession(folder)) return 2;
        vc.openDroppedPaths({folder}, gt::walkFolder(folder, {{"gkx", "gkf"}, {}}).files);
    }
    // --grab PATH (last): saves the screen's picture instead of running.
    if (argc > 2 && std::strcmp(argv[argc - 2], "--grab") == 0) {
        // Pending layout and paint events run first, so the picture shows the finished screen.
        app.processEvents();
        return vc.grab().save(QString::fromLocal8Bit(argv[argc - 1])) ? 0 : 1;
    }
    return app.exec();
}
