// Opens a measurement, tracking or test screen on generated files, for a look at it (not a test):
//   video_tracking_preview distance   the measurement tool calibrated, then a distance measured
//   video_tracking_preview angle      the measurement tool with an angle
//   video_tracking_preview tracking   the object-tracking screen mid-run, two boxes followed
//   video_tracking_preview testclass  the developer test screen's chart of two sessions
//   video_tracking_preview single     the single-recording window
#include <QApplication>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>

#include "app/app_state.h"
#include "app/qt_dialogs.h"
#include "records/analysis/splittakerdata031.h"
#include "records/coding/coding.h"
#include "tracking_clips.h"
#include "video_tools/measurement/measurementplayerVC.h"
#include "video_tools/testscreens/singlerecordingVC.h"
#include "video_tools/testscreens/testclassVC.h"
#include "video_tools/tracking/videotrackingtestVC.h"

using namespace gt;
namespace fs = std::filesystem;

namespace {

// Lets a scene get past an open panel without a user: openPanel returns the prepared answer at
// once, while alerts and save panels still go to the real Qt dialogs.
class PreviewDialogs final : public Dialogs {
public:
    // Read at the moment a panel is asked for, so it must be filled before the call that opens
    // one.
    QStringList answer;
    int alert(const AlertRequest& r) override { return real.alert(r); }
    std::optional<QStringList> openPanel(const OpenPanelRequest&) override { return answer; }
    std::optional<QString> savePanel(const SavePanelRequest& r) override { return real.savePanel(r); }
    QtDialogs real;
};

// Delivers a left-button event synchronously, so the widget has handled it on return. The buttons
// argument is the state after the event, hence NoButton for a release.
void send(QWidget* w, QEvent::Type t, QPointF at, Qt::MouseButtons buttons) {
    QMouseEvent e(t, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void drag(QWidget* w, QPointF from, QPointF to) {
    send(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // Eight even steps give the widget a path rather than a jump, and the last one lands on the
    // end point before the release. From x 150 to 360 each step is 26.25, so the first move is at
    // 176.25.
    for (int k = 1; k <= 8; ++k) send(w, QEvent::MouseMove, from + (to - from) * (k / 8.0), Qt::LeftButton);
    send(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Builds a 12-second 1280x720 clip with two moving targets over a test pattern. A white 120x120
// square starts at (150, 260) and goes right 40 pixels a second, reaching x 630; a blue 90x140
// block starts at (900, 420) and rises 15 a second, reaching y 240. The tracking scene places its
// boxes by these starting positions, so change both together.
fs::path sceneClip(const fs::path& folder) {
    const auto out = folder / "scene.mp4";
    tracking::test::runFfmpeg(
        {"-f",
         "lavfi",
         "-i",
         "testsrc2=size=1280x720:rate=25:duration=12",
         "-f",
         "lavfi",
         "-i",
         "color=white:s=120x120:r=25:d=12",
         "-f",
         "lavfi",
         "-i",
         "color=0x2040ff:s=90x140:r=25:d=12",
         "-filter_complex",
         "[0][1]overlay=x='150+40*t':y=260[a];[a][2]overlay=x=900:y='420-15*t':shortest=1",
         "-c:v",
         "libx264",
         "-preset",
         "veryfast",
         "-pix_fmt",
         "yuv420p",
         tracking::test::pathText(out)});
    return out;
}

// Encodes one analysis document with an athlete per pair of position and times. The callers pass
// six times per run, matching totalsplits.
std::string session(std::vector<std::pair<std::int64_t, std::vector<double>>> runs) {
    splittakerdata031 s{};
    s.info.totalsplits = 6;
    for (auto& [pos, times] : runs) {
        athletedata031 a{};
        a.names = {"Runner"};
        a.pos = pos;
        a.sectioninfo.times = times;
        // One zero per time keeps pens and times the same length.
        a.sectioninfo.pens = std::vector<std::int64_t>(times.size(), 0);
        s.athletes.push_back(a);
    }
    return *encodeDocument(s);
}

}  // namespace

int main(int argc, char** argv) {
    // Switched before anything asks for a standard path, so that those paths resolve to the test
    // locations.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    AppState state;
    installAppState(&state);
    auto owned = std::make_unique<PreviewDialogs>();
    // The state takes ownership below; this plain pointer stays so that scenes can still set the
    // answer.
    PreviewDialogs* dialogs = owned.get();
    state.setDialogs(std::move(owned));
    QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    // No argument means tracking, and a word that matches no branch ends in the single-recording
    // window.
    const std::string what = argc > 1 ? argv[1] : "tracking";
    std::unique_ptr<ViewControllerBase> screen;

    if (what == "distance" || what == "angle") {
        auto* vc = new video_tools::measurementplayerVC;
        screen.reset(vc);
        vc->animate = false;
        vc->presentInNewWindow();
        dialogs->answer = {tracking::test::pathText(sceneClip(root))};
        vc->openMeasurementVideo();
        // The timer can fire only once app.exec runs, which gives the window time to show and lay
        // out. With vc as its context, it is dropped if the screen is destroyed first.
        QTimer::singleShot(600, vc, [vc, what] {
            const auto at = [vc](QPointF p) { return vc->theview->toQt(p); };
            if (what == "distance") {
                // Calibration comes before measuring: boat and category are chosen, with each
                // handler called directly after its index is set, and then a line is dragged with
                // segment 2 selected.
                vc->boatB->setCurrentIndex(1);
                vc->boatBA();
                vc->catB->setCurrentIndex(0);
                vc->catBA();
                vc->drawchoicesSC->clickSegment(2);
                drag(vc->theview, at({150, 250}), at({360, 250}));
                vc->drawchoicesSC->clickSegment(1);
                vc->drawchoicesSC->clickSegment(2);
                vc->drawchoicesSC->clickSegment(1);
                // The distance is given by two separate clicks, its end points, not by a drag.
                send(vc->theview, QEvent::MouseButtonPress, at({200, 150}), Qt::LeftButton);
                send(vc->theview, QEvent::MouseButtonRelease, at({200, 150}), Qt::NoButton);
                send(vc->theview, QEvent::MouseButtonPress, at({640, 330}), Qt::LeftButton);
                send(vc->theview, QEvent::MouseButtonRelease, at({640, 330}), Qt::NoButton);
            } else {
                vc->drawchoicesSC->clickSegment(0);
                drag(vc->theview, at({400, 420}), at({560, 180}));
            }
        });
    } else if (what == "tracking") {
        auto* vc = new tracking::videotrackingtestVC;
        screen.reset(vc);
        vc->presentInNewWindow();
        dialogs->answer = {tracking::test::pathText(sceneClip(root))};
        vc->openVideo();
        QTimer::singleShot(800, vc, [vc] {
            // Paints right now, because imageAreaRect is set by painting and the mapping below
            // would otherwise work from an empty or outdated area.
            vc->trackingView->repaint();
            const QRectF a = vc->trackingView->imageAreaRect;
            // Maps a pixel of the 1280x720 clip to the view. With an area of (0, 75, 800, 450),
            // the clip's centre (640, 360) becomes (400, 300).
            const auto at = [a](double x, double y) {
                return QPointF(a.x() + x / 1280 * a.width(), a.y() + y / 720 * a.height());
            };
            // Each box leaves 10 pixels around its target in the first frame: the square covers x
            // 150 to 270 and y 260 to 380, the block x 900 to 990 and y 420 to 560. Both are drawn
            // before the run is started.
            drag(vc->trackingView, at(140, 250), at(280, 390));
            drag(vc->trackingView, at(890, 410), at(1000, 570));
            vc->haddleStartStopButton();
        });
    } else if (what == "testclass") {
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before the folder is read.
        std::ofstream(root / "a.gkx") << session({{1, {10.2, 20.5, 18, 22, 15, 30}},
                                                  {2, {10, 20, 17.5, 21.6, 15.2, 29}},
                                                  {3, {10.8, 21, 18.4, 22.9, 15.8, 31}}});
        std::ofstream(root / "b.gkx")
            << session({{1, {11.1, 20, 17.9, 21, 16, 29.5}}, {2, {10.7, 20.6, 17.2, 21.9, 15.4, 29.9}}});
        auto* vc = new video_tools::testclassVC;
        screen.reset(vc);
        vc->presentInNewWindow();
        // The answer here is the folder holding both sessions, not a file.
        dialogs->answer = {dir.path()};
        vc->runPlacingTest();
    } else {
        auto* vc = new video_tools::singlerecordingVC;
        screen.reset(vc);
        vc->presentInNewWindow();
    }
    const int rc = app.exec();
    screen.release();  // the window owns it
    // The installed pointer refers to a local of main, so it is cleared before that object is
    // destroyed.
    installAppState(nullptr);
    return rc;
}
