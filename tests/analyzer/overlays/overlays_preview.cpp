// Opens the run analysis on a generated run with boat, watch, heart, stroke and GPS streams, for a
// look at its overlays (not a test): overlays_preview chart|both|fullscreen|drawing|lines [MODEL]
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <cstring>

#include "analyzer/drawing/drawing_layers.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/overlays/line_detection.h"
#include "analyzer/overlays/sensor_readout.h"
#include "app/app_state.h"
#include "app/helpers/key_event_views.h"
#include "app/preferences/preferences.h"
#include "app/qt_dialogs.h"
#include "hip_clip.h"
#include "platform/charts/chart_render.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"
#include "support/video_fixture.h"

using namespace gt;

namespace {

constexpr double clipStart = 1688996434.0;

Url urlOf(const QString& p) {
    return Url{QUrl::fromLocalFile(p).toString().toStdString()};
}

analyzerdata sensorRun(const QString& video) {
    analyzerdata r{};
    r.name = "Ana Lopez";
    r.phase = "Final";
    r.pos = "1";
    r.videoname = {urlOf(video)};
    r.sectioninfo.times = {10.0};
    r.sectioninfo.comments = {""};
    r.sectioninfo.cmtimes = {{CMTime{0, 600, CMTime::Valid, 0}}};
    r.sectioninfo.realtime = 91.5;
    // 1200 samples 0.01 s apart cover the 12 s of the generated clip. The waves have different
    // frequencies, so the curves can be told apart on screen.
    for (int i = 0; i < 1200; ++i) {
        const double t = i * 0.01;
        boatmotionrawdata_v5 b{};
        b.timestamp = clipStart + t;
        b.acceleration = {0.4 * std::sin(t * 3), 0.3 * std::cos(t * 2), 0.1 * std::sin(t * 7)};
        b.rotationRate = {0.5 * std::sin(t * 2), 0.2 * std::cos(t), 1.2 * std::sin(t * 0.8)};
        b.attitude = {0.08 * std::sin(t * 1.3), 0.2 * std::sin(t * 1.7), 0.3 * t};
        b.gravity = {0.1, 0.2, 0.97};
        r.bm.push_back(b);
        // The watch gets each second step, so 50 samples a second against the boat's 100.
        if (i % 2 == 0) {
            watchmotiondata_v5 w{};
            w.timestamp = clipStart + t;
            w.acceleration = {0.8 * std::sin(t * 4), 0.2, 0.5 * std::cos(t * 4)};
            w.rotationRate = {1.5 * std::sin(t * 4), 0.3, 0.2};
            w.attitude = {0.6 * std::sin(t * 4), 0.1, 0.1};
            w.gravity = {0.5 * std::sin(t * 4), 0.5, 0.7};
            r.watch.push_back(w);
        }
    }
    // Heart and GPS times count from 2001, while boat, watch and stroke times count from 1970.
    // Mixing the two would move a stream far away from the clip.
    const double since2001 = clipStart - analyzer::seconds1970To2001;
    for (int i = 0; i < 12; ++i) {
        r.heart.push_back({since2001 + i, 150 + 2.5 * i});
        smartBMdata_v4 s{};
        s.timestamp = clipStart + 0.3 + i * 0.9;
        s.stroke.hand = i % 2 ? 1 : -1;
        // Each third stroke, starting with the first, has impulse 0, so the overlays also meet
        // strokes without a value. The others grow from 43 at i = 1 to 73 at i = 11.
        s.stroke.impulse = i % 3 ? 40 + 3 * i : 0;
        r.sbm.strokesData.push_back(s);
    }
    for (int i = 0; i < 40; ++i)
        r.sbm.gps.push_back(
            {since2001 + i * 0.3, 3, 46.2 + 0.00002 * i, 7.1 + 0.00003 * i + 0.00001 * std::sin(i * 0.5)});
    return r;
}

void pointer(mainAnalyzerVC& vc, QPointF p) {
    QMouseEvent move(QEvent::MouseMove, p, vc.drawingV->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent returns only after the layer has handled the move, so a tick called right
    // afterwards comes after the new position.
    QApplication::sendEvent(vc.drawingV, &move);
}

// Plays one stroke without a mouse: each point is a move followed by a drawing tick called by
// hand, and the mouse-up at the end closes the stroke.
void stroke(mainAnalyzerVC& vc, std::initializer_list<QPointF> points) {
    for (QPointF p : points) {
        pointer(vc, p);
        vc.drawing().drawingTimerTick();
    }
    vc.drawing().handleDrawingMouseUp();
}

}  // namespace

int main(int argc, char** argv) {
    // Set before anything asks for a standard path, so that QStandardPaths gives test locations
    // instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    AppState state;
    installAppState(&state);
    state.setDialogs(std::make_unique<QtDialogs>());
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("chart");
    // Declared before the window, so it is destroyed after it: the clip and model files stay on
    // disk until the window and its player are gone.
    QTemporaryDir dir;
    Preferences prefs;
    // The overlays are switched on before the window is created further down.
    for (const char* key : {pref::fullscreenBMRoll, pref::fullscreenBMPitch, pref::fullscreenHR,
                            pref::gaugeImpulse, pref::gaugeStrokerate, pref::fullscreenBMScatter})
        prefs.setBool(key, true);
    QString video;
    if (mode == QLatin1String("lines")) {
        video = test::writeHipClip(
            dir.filePath(QStringLiteral("hips.mov")), QSize(640, 360), 30,
            [](int i) {
                // Both blocks move 8 right and 2 down a frame. At the last frame, 29, the right
                // one ends at x 472, still inside the 640 wide picture.
                return std::pair{QRect(120 + 8 * i, 150 + 2 * i, 40, 30),
                                 QRect(200 + 8 * i, 120 + 2 * i, 40, 30)};
            },
            media::EncoderSettings{}.crf);
        const QString model =
            argc > 2 ? QString::fromLocal8Bit(argv[2]) : test::makeTinyPoseModel(dir.path(), 64, 64);
        prefs.setText(pref::poseModelFile, model);
        // The generated model is made for 64 by 64 input. The setting also applies to a model
        // named on the command line, which has to accept that size.
        prefs.setText(pref::poseModelInputSize, QStringLiteral("64x64"));
    } else {
        test::VideoSpec spec;
        spec.name = "run.mov";
        spec.seconds = 12;
        spec.width = 640;
        spec.height = 360;
        spec.copyright = QString::number(clipStart, 'f', 2);
        video = QString::fromStdString(
            test::makeVideo(std::filesystem::path(dir.path().toStdString()), spec).string());
    }
    mainAnalyzerVC vc;
    vc.show();
    auto& st = vc.state();
    st.alldata = {sensorRun(video)};
    st.currentGKXdata = analyzer::placeholderAnalysis(0);
    st.currentGKXdata->info.session = "Race";
    st.totalsplits = 1;
    // Opens the first run, so the run list, the analysis and the split count have to be filled in
    // before this call.
    vc.butfunc(0, "idS1");
    // Runs once the event loop is going and the window has had 700 ms to open the clip. Capturing
    // locals by reference works because main stays in exec() while the timers fire.
    QTimer::singleShot(700, &vc, [&] {
        media::Player* player = vc.mainPV->player();
        if (player) player->seek(media::MediaTime::fromSeconds(4.0, 600));
        if (mode == QLatin1String("chart") || mode == QLatin1String("both")) {
            // Button 8 goes to state 2 and the others to 1. The states are set before the graph
            // choice is applied below.
            for (int k : {0, 1, 3, 8, 9, 10}) st.bmcontrolBsState[std::size_t(k)] = k == 8 ? 2 : 1;
            vc.chartView->show();
            st.ischartvisible = true;
            vc.graphchoicePUB->setEnabled(true);
            vc.graphchoicePUB->setCurrentIndex(mode == QLatin1String("both") ? 3 : 1);
            // Setting the index from code does not send the combo box's activated signal, so the
            // handler is called directly.
            vc.graphchoicePUBA();
            vc.smartBMV->show();
            vc.smartBMV->raise();
        } else if (mode == QLatin1String("fullscreen")) {
            vc.toggleFullScreenSensorMode();
            vc.bmtimerFull.start();
            if (player) player->setRate(1.0);
        } else if (mode == QLatin1String("drawing")) {
            vc.toggleDrawingView();
            const QSizeF s = vc.drawingV->size();
            auto tool = [&](QPushButton* b, QColor c) {
                vc.choosecolorA(c);
                vc.drawing().selectDrawingTool(b);
            };
            tool(vc.lineB, QColor(255, 200, 0));
            stroke(vc, {{40, 60}, {60, 70}, {90, 75}, {120, 95}, {150, 100}});
            tool(vc.line2B, QColor(0, 160, 255));
            stroke(vc, {{40, 150}, {250, 130}});
            tool(vc.arrowB, QColor(255, 60, 60));
            stroke(vc, {{300, 80}, {450, 160}});
            tool(vc.boxB, QColor(0, 220, 120));
            stroke(vc, {{500, 60}, {620, 150}});
            tool(vc.circleB, QColor(220, 0, 220));
            stroke(vc, {{640, 60}, {760, 150}});
            tool(vc.compassB, QColor(255, 0, 0));
            // The angle takes two strokes from the same vertex, one for each leg. These legs,
            // (130, 0) and (80, -100), enclose about 51 degrees.
            stroke(vc, {{200, 420}, {330, 420}});
            stroke(vc, {{200, 420}, {280, 320}});
            tool(vc.pasilloB, QColor(255, 230, 0));
            stroke(vc, {{420, 300}, {520, 380}});
            tool(vc.planeLineB, QColor(0, 255, 255));
            // The x values are shares of the layer's width, so this stroke scales with the window
            // while the others use fixed points.
            stroke(vc, {{s.width() * 0.1, 500}, {s.width() * 0.5, 470}});
        } else if (mode == QLatin1String("lines")) {
            vc.datatypePUB->setCurrentIndex(vc.datatypePUB->count() - 2);
            vc.selectFixCamerasSection();
            vc.lineOptionPUB->setCurrentIndex(2);
            vc.applyLineOption();
            vc.lines().startLineDetection();
        }
    });
    // Fires about 1.8 s after the detection was started in the 700 ms callback, which leaves it
    // that long to find the points before the line is added.
    if (mode == QLatin1String("lines"))
        QTimer::singleShot(2500, &vc, [&] { vc.lines().addDetectedLine(vc.lineAddB); });
    return app.exec();
}
