// Opens the run analysis on three generated runs with boat-motion samples, for a look at what
// the input concern shows (not a test):
// input_preview [help|menu|table|chrono|turn|full|fullback|comparedraw|compareexport|chart|tags].
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "analyzer/drawing/drawing_layers.h"
#include "analyzer/input/screen_input.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/playback/playback.h"
#include "app/app_state.h"
#include "app/helpers/key_event_views.h"
#include "app/helpers/segmented_control.h"
#include "app/qt_dialogs.h"
#include "video_fixture.h"

using namespace gt;

namespace {
Url urlOf(const std::filesystem::path& p) {
    return Url{QUrl::fromLocalFile(QString::fromStdString(p.string())).toString().toStdString()};
}
// Shared base of the video stamps and the sample timestamps: run i begins at firstStart + 100 * i
// in both, so the two must change together.
constexpr double firstStart = 1688996434.25;
}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);  // preferences away from the user's own
    QApplication app(argc, argv);
    AppState state;
    installAppState(&state);
    state.setDialogs(std::make_unique<QtDialogs>());
    // Declared before the window, so it is destroyed after it: the generated videos stay on disk
    // for as long as the screen can play them.
    QTemporaryDir dir;
    const std::filesystem::path folder(dir.path().toStdString());
    const char* names[] = {"Ana Lopez", "Bea Martin", "Cai Novak"};
    mainAnalyzerVC vc;
    vc.show();
    auto& st = vc.state();
    for (int i = 0; i < 3; ++i) {
        test::VideoSpec spec;
        spec.name = "run" + std::to_string(i + 1) + ".MOV";
        spec.seconds = 4;
        spec.width = 640;
        spec.height = 360;
        // Fixed notation with two decimals keeps the full value, 1688996534.25 for the second run.
        // The default format would shorten it to six significant digits.
        spec.copyright = QString::number(firstStart + 100 * i, 'f', 2);
        analyzerdata r{};
        r.name = names[i];
        r.phase = "Final";
        r.pos = std::to_string(i + 1);
        r.videoname = {urlOf(test::makeVideo(folder, spec))};
        // Five section times for each run, matching totalsplits below. The second run gets 11.2,
        // 11.1, 10.3, 12.1 and 11.1, so the order of the runs differs from section to section.
        r.sectioninfo.times = {10.2 + i, 11.4 - 0.3 * i, 9.8 + 0.5 * i, 12.1, 10.9 + 0.2 * i};
        r.sectioninfo.pertimes = {0 + 9.8 * i, 2.0 + i, 5.1 - i, 0, 3.3 * i};
        r.sectioninfo.comments = {"", ""};
        r.sectioninfo.realtime = 91.46 + i;
        r.sectioninfo.realpen = 2 * i;
        // 80 samples 0.05 s apart span 0 to 3.95 s, just inside the 4 s video. The rotation
        // changes sign at sample 40, 2 s in, and the acceleration switches every 5 samples, or
        // 0.25 s.
        for (int k = 0; k < 80; ++k) {
            boatmotionrawdata_v5 s{};
            s.timestamp = firstStart + 100 * i + 0.05 * k;
            s.rotationRate.z = k < 40 ? 0.9 : -0.3;
            s.acceleration.y = k % 10 < 5 ? -1.7 : 0.8;
            s.attitude.pitch = 0.08;
            r.bm.push_back(s);
        }
        st.alldata.push_back(r);
    }
    st.currentGKXdata = analyzer::placeholderAnalysis(0);
    st.currentGKXdata->info.session = "Race";
    st.totalsplits = 5;

    // Without an argument, or with an unknown word, no branch below matches and the plain screen
    // stays open on the first run.
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    vc.butfunc(0, "idS1");
    // Runs once app.exec() is processing events, with the window up and the first run already
    // chosen. Capturing by reference works because main's locals live until exec returns.
    QTimer::singleShot(800, &vc, [&] {
        if (mode == "help") {
            vc.helpA();
        } else if (mode == "menu" || mode == "table") {
            // The point is mapped twice: into the window's coordinates to look up the menu, then
            // to global ones to place it. popup() returns at once, so the event loop carries on.
            QWidget* over = mode == "menu" ? static_cast<QWidget*>(vc.mainPV) : vc.splitsSV;
            const QPoint at = over->mapTo(&vc, QPoint(120, 60));
            if (QMenu* m = vc.input().contextMenuAt(at)) m->popup(vc.mapToGlobal(at));
        } else if (mode == "chrono") {
            // The comparison comes first, so that the click on row 2 picks the run to compare
            // with. The chronometer starts before the six steps, which gives its labels some time
            // to count.
            vc.toggleComparison();
            vc.butfunc(2, "idS1");
            vc.toggleChronometer();
            for (int i = 0; i < 6; ++i) vc.playback().stepFrames(+1);
        } else if (mode == "turn") {
            vc.markRotationAnalysis();
            for (int i = 0; i < 50; ++i) vc.playback().stepFrames(+1);
            // The second mark waits until the 50 steps have had time to show, so it falls on a
            // later frame than the first.
            QTimer::singleShot(600, &vc, [&] { vc.markRotationAnalysis(); });
        } else if (mode == "full") {
            vc.toggleFullScreenSensorMode();
        } else if (mode == "fullback") {
            vc.toggleFullScreenSensorMode();
            QTimer::singleShot(800, &vc, [&] { vc.toggleFullScreenSensorMode(); });
        } else if (mode == "comparedraw" || mode == "compareexport") {
            vc.toggleComparison();
            vc.butfunc(2, "idS1");
            // Both modes share the comparison set up above; the export one leaves the callback
            // here, before any drawing starts.
            if (mode == "compareexport") return vc.updateExportPanel();
            vc.toggleDrawingView();
            vc.drawing().selectDrawingTool(vc.arrowB);
            // An arrow on each player, as strokes from the drawing timer would leave them.
            const auto arrow = [&](QWidget* player, QPoint from, QPoint to) {
                // Moves the pointer to a point given in the player's own coordinates, then runs
                // one timer tick by hand in place of the running timer.
                const auto at = [&](QPoint p) {
                    const QPoint q = vc.drawingV->mapFromGlobal(player->mapToGlobal(p));
                    QMouseEvent move(QEvent::MouseMove, QPointF(q), vc.drawingV->mapToGlobal(QPointF(q)),
                                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                    QApplication::sendEvent(vc.drawingV, &move);
                    vc.drawing().drawingTimerTick();
                };
                at(from);
                at(to);
                // Ends the stroke, so the next arrow begins a new one instead of extending this
                // one.
                vc.drawing().handleDrawingMouseUp();
            };
            arrow(vc.mainPV, {120, 150}, {420, 260});
            arrow(vc.compPV, {150, 320}, {500, 250});
        } else if (mode == "tags") {
            // The tags pane as Ctrl+T opens it on a run of a file: its box has the keys.
            st.currentFileURL = QUrl::fromLocalFile(dir.filePath(QStringLiteral("race.gkx")));
            // The segment is chosen and its handler run before the pane is toggled, so it opens on
            // the tags.
            vc.comAndTagSC->setSelectedSegment(0);
            vc.comAndTagSCA();
            vc.toggleTimeLossView();
        } else if (mode == "chart") {
            // Each selection is followed by a direct call of its handler, and the chart is shown
            // last, when both choices are in place.
            vc.datatypePUB->setCurrentIndex(2);
            vc.datatypePUBA();
            vc.graphchoicePUB->setCurrentIndex(0);
            vc.graphchoicePUBA();
            vc.toggleSensorChart();
        }
    });
    return app.exec();
}
