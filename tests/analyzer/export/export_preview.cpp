// For a look at the exports (not a test):
//   export_preview sensor|compare   the run analysis with generated runs and its export panel open
//   export_preview frames FOLDER    writes an overlay video of each layout and both comparisons
//                                   into FOLDER with a PNG of a frame of each
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>

#include "analyzer/export/comparison_export.h"
#include "analyzer/export/sensor_overlay_export.h"
#include "analyzer/mainAnalyzerVC.h"
#include "app/app_state.h"
#include "app/qt_dialogs.h"
#include "platform/media/frame_reader.h"
#include "video_fixture.h"

using namespace gt;
using namespace gt::analyzer;

namespace {

// The same instant as the creation time given to the clips in makeClip, in seconds since 1970. The
// two must change together, because the sensor samples are laid out from this value and would
// otherwise fall outside the clip.
constexpr double start = 1714557600.0;

// Runs name their videos by file URL, while the export requests below take plain paths, so only
// the run data goes through here.
Url urlOf(const std::filesystem::path& p) {
    return Url{QUrl::fromLocalFile(QString::fromStdString(p.string())).toString().toStdString()};
}

// Six seconds at 25 fps, long enough for the last section mark of runOf at 5.5 s and for the six
// seconds of samples from addSensors.
std::filesystem::path makeClip(const std::filesystem::path& folder, const std::string& name, int w, int h) {
    test::VideoSpec spec;
    spec.name = name;
    spec.seconds = 6;
    spec.width = w;
    spec.height = h;
    spec.fps = 25;
    spec.creationTime = QStringLiteral("2024-05-01T10:00:00Z");
    return test::makeVideo(folder, spec);
}

// Fills the whole clip: 600 motion samples at 100 per second make 6 s. Strokes come every 0.8 s
// from 0 to 4.8 s.
void addSensors(analyzerdata& r) {
    for (int i = 0; i < 600; ++i) {
        boatmotionrawdata_v5 s{};
        s.timestamp = start + i / 100.0;
        s.attitude.roll = 0.25 * std::sin(i / 40.0);
        s.attitude.pitch = 0.12 * std::cos(i / 55.0);
        s.acceleration.x = 2 * std::sin(i / 13.0);
        s.acceleration.y = std::cos(i / 17.0);
        r.bm.push_back(s);
    }
    // Heart readings count their seconds from 2001, the other samples from 1970, hence the
    // subtraction. Without it the readings would lie decades away from the clip.
    for (int i = 0; i < 6; ++i) r.sbm.heart.push_back({start + i - secondsFrom1970To2001, 148.6 + 3 * i});
    for (int i = 0; i < 7; ++i) {
        smartBMdata_v4 s{};
        s.timestamp = start + 0.8 * i;
        // Only the fourth stroke, at 2.4 s, has a rotation time; the sensor pictures grabbed at
        // 2.5 and 2.6 s come just after it.
        s.rotation.rotationTime = i == 3 ? 0.6 : 0;
        s.rotation.aveRotSpeed = 1.2;
        s.rotation.rotSpeedPeak = 2.5;
        s.stroke.impulse = 35.5 + i;
        r.sbm.strokesData.push_back(s);
    }
}

// The per-section lists run in parallel, so each has two entries, and both sections use the same
// video. Only the first section's time differs between runs: 2.1 against 2.0 gives the comparison
// a difference to show.
analyzerdata runOf(const char* name, const std::filesystem::path& video, double times) {
    analyzerdata r{};
    r.name = name;
    r.phase = "Final";
    r.pos = "1";
    r.videoname = {urlOf(video), urlOf(video)};
    // Marks count in 600ths of a second: 2.5 s becomes 1500. The cast cuts off fractions, which
    // loses nothing for the half seconds used here.
    const auto at = [](double s) { return CMTime{std::int64_t(s * 600), 600, CMTime::Valid, 0}; };
    r.sectioninfo.cmtimes = {{at(0.5), at(2.5)}, {at(3.0), at(5.5)}};
    r.sectioninfo.times = {times, 2.4};
    r.sectioninfo.comments = {"", ""};
    r.sectioninfo.realtime = 91.46;
    r.sectioninfo.realpen = 2;
    return r;
}

// Each step runs only if the ones before it succeeded, so the first failure skips the rest and
// gives exit code 1. The source clip lives in a temporary folder that goes on return; the results
// stay in outFolder.
int frames(const QString& outFolder) {
    QTemporaryDir dir;
    const std::filesystem::path folder(dir.path().toStdString());
    const auto landscape = makeClip(folder, "landscape.mov", 1280, 720);
    analyzerdata ana = runOf("Ana Lopez", landscape, 2.1);
    analyzerdata bea = runOf("Bea Martin", landscape, 2.0);
    addSensors(ana);
    const auto grab = [&](const QString& movie, double seconds, const QString& png) {
        auto reader = media::FrameReader::open(movie);
        if (!reader) return false;
        auto f = (*reader)->frameAt(media::MediaTime::fromSeconds(seconds, (*reader)->info().timescale));
        return f && f->image.save(outFolder + "/" + png);
    };
    OverlayExportRequest r;
    r.name = QString::fromStdString(ana.name);
    r.source = QString::fromStdString(landscape.string());
    r.clipLength = media::MediaTime{6, 1};
    r.session = ana.sbm;
    r.boatMotion = ana.bm;
    r.clock = SensorClock{start, true, 0, 0};
    r.options = {"HR", "Roll", "Pitch", "Rotations", "Strokes", "Acceleration"};
    r.destination = outFolder + "/vertical.MOV";
    // Lets a second run into the same folder overwrite the movies of the first.
    r.replaceExisting = true;
    bool ok = exportOverlayVideo(r) && grab(r.destination, 2.5, "vertical.png");
    // The request is reused: source, clock and samples stay, and only the options and the
    // destination change between the three sensor exports.
    r.options = {"HR", "Roll", "Pitch"};
    r.destination = outFolder + "/horizontal.MOV";
    ok = ok && exportAnalyzerOverlayVideo(r) && grab(r.destination, 2.5, "horizontal.png");
    r.options = {"Rotations", "Strokes", "Acceleration"};
    r.destination = outFolder + "/horizontal2.MOV";
    ok = ok && exportAnalyzerOverlayVideo(r) && grab(r.destination, 2.6, "horizontal2.png");
    FullComparisonRequest f{ana, bea, 2, 1, {"Start", "Finish"}, outFolder + "/full.MOV", true};
    ok = ok && exportComparisonVideo(f) && grab(f.destination, 4.6, "full.png");
    f.viewchoice = 0;
    f.destination = outFolder + "/full0.MOV";
    ok = ok && exportComparisonVideo(f) && grab(f.destination, 4.6, "full0.png");
    RangeComparisonRequest c;
    // Both sides use the same clip, one second apart (1 to 3 s and 2 to 4 s), so the two pictures
    // laid over each other can be told apart.
    c.main = {{r.source, media::MediaTime{1, 1}, media::MediaTime{3, 1}, {}}};
    c.compared = {{r.source, media::MediaTime{2, 1}, media::MediaTime{4, 1}, {}}};
    c.viewchoice = 2;
    c.destination = outFolder + "/overlay.MOV";
    c.replaceExisting = true;
    ok = ok && exportRangeComparisonVideo(c) && grab(c.destination, 1.0, "range_overlay.png");
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);  // preferences away from the user's own
    QApplication app(argc, argv);
    AppState state;
    installAppState(&state);
    state.setDialogs(std::make_unique<QtDialogs>());
    // Any word other than "frames" and "compare" gives the sensor form.
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("sensor");
    if (mode == "frames") {
        const QString out = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::currentPath();
        QDir().mkpath(out);
        return frames(out);
    }
    // Declared before the screen, so it is destroyed after it and the video still exists while the
    // screen closes.
    QTemporaryDir dir;
    const std::filesystem::path folder(dir.path().toStdString());
    const auto video = makeClip(folder, "run1.mov", 640, 360);
    mainAnalyzerVC vc;
    vc.show();
    auto& st = vc.state();
    st.alldata = {runOf("Ana Lopez", video, 10.2), runOf("Bea Martin", video, 10.0)};
    // Only the first run gets samples; it is the one selected below, and the sensor form needs
    // boat motion.
    addSensors(st.alldata[0]);
    st.currentGKXdata = analyzer::placeholderAnalysis(0);
    st.currentGKXdata->info.session = "Race";
    // Nine matches the number of titles below and fills the comparison form with section buttons,
    // though the runs themselves have only two sections.
    st.totalsplits = mode == "compare" ? 9 : 2;
    st.sectiontitles = {"S-3", "4-7", "8-11", "12-15", "16-18", "19-20", "21-22", "23-F", "Up 7"};
    st.folderpath = QUrl::fromLocalFile(dir.path());
    // The order matters: the first run is chosen before comparing is switched on, and the second
    // after it, so that it becomes the compared one.
    vc.butfunc(0, "idS1");
    if (mode == "compare") {
        vc.toggleComparison();
        vc.butfunc(1, "idS1");
    }
    // This call toggles the panel and picks the form from the current state, so it comes once and
    // after the runs are chosen.
    vc.updateExportPanel();
    return app.exec();
}
