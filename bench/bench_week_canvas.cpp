// The week canvas with all 42 slots filled, offscreen: one step of a drag (the ghost 10 points
// further, its old and new places repainted) and a drop (the grid rebuilt and painted), against
// a bare QPainter paint of the same 42 boxes, texts and images into a 1500 x 1124 image in the
// same run. A drag must keep up with the pointer: the step at most half the bare paint and under
// a 60 Hz frame (16.7 ms); the drop at most four bare paints and under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <iostream>
#include <map>

#include "app/app_state.h"
#include "app/images.h"
#include "core/log.h"
#include "planning/ui/planningVC.h"
#include "planning/week/canvas_geometry.h"
#include "planning/week/microcreatorVC.h"
#include "planning/week/week_sessions.h"
#include "records/planning/planned_session.h"

namespace {

double bareSeconds = 0, stepSeconds = 0, dropSeconds = 0;

const int kinds[][3] = {{11, 5, -1}, {12, 7, -1}, {22, 24, -1}, {19, 25, -1}, {21, 26, -1}, {13, 27, -1}};

gt::planningdatac_v6 filledPlanning() {
    gt::planningdatac_v6 planning{};
    gt::athletesplanning_v6 athlete{};
    athlete.name = "Ana";
    gt::yearsplannings_v6 season{};
    season.year = 2026;
    QDate monday(2026, 1, 5);
    for (int w = 0; w < 52; ++w)
        season.micros.push_back(gt::newWeek(
            w + 1, gt::planning::secondsSince2001(QDateTime(monday.addDays(7 * w), QTime(6, 0)))));
    gt::microsplanning_v5& week = season.micros[11];
    for (int p = 0; p < 42; ++p) {
        gt::sessioninmicro_v5 s = gt::planning::blankSlotSession(week.monday, gt::planning::tagOfPosition(p));
        s.titleanddes = {"Session " + std::to_string(p + 1), "Warm-up, 6 x gates 1-12, cool down", "Loops"};
        s.trainingplace = "Tacen";
        for (int f : kinds[p % 6])
            if (f >= 0) s.data[static_cast<std::size_t>(f)] = 1;
        s.data[28] = 1.5, s.data[29] = 2, s.data[30] = 3;
        week.sessions.push_back(s);
    }
    athlete.year.push_back(std::move(season));
    planning.athletes.push_back(std::move(athlete));
    return planning;
}

struct Canvas {
    gt::microcreatorVC* screen = nullptr;
    Canvas() {
        gt::AppState& state = gt::appState();
        state.curPlanning = filledPlanning();
        state.planningSelectedMicro = 11;
        state.planningSelectedAthlete = 0;
        state.planningSelectedYear = 0;
        auto made = gt::instantiateController(QStringLiteral("microcreatorID"));
        screen = qobject_cast<gt::microcreatorVC*>(made.get());
        state.screens.curMicrocreatorVC = screen;
        made.release()->presentInNewWindow();
        QApplication::processEvents();
    }
    ~Canvas() {
        screen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void mouse(QEvent::Type type, QPoint at) const {
        QMouseEvent e(type, QPointF(at), screen->submainV->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(screen->submainV, &e);
    }
    // A slot's centre on the canvas as drawn (narrower than laid out in a narrow window).
    QPoint centre(int position) const {
        return screen->trainingsVs[static_cast<std::size_t>(position)]->geometry().center();
    }
};

// What the canvas shows, drawn straight with QPainter: the bar the widgets must beat.
void BM_BarePaint(benchmark::State& state) {
    const gt::microsplanning_v5& week = gt::appState().curPlanning.athletes[0].year[0].micros[11];
    std::map<std::string, QPixmap> images;
    for (const char* name : {"slalom", "flatwater", "running", "stretching", "core", "gym"})
        images[name] = gt::productPixmap(QString::fromLatin1(name), QSize(50, 50));
    QImage image(1500, 1124, QImage::Format_ARGB32_Premultiplied);
    QFont plain, bold;
    plain.setPixelSize(13);
    bold.setPixelSize(14);
    bold.setBold(true);
    const gt::planning::BoxLabels frames = gt::planning::slotLabelFrames();
    QElapsedTimer timer;
    std::int64_t rounds = 0;
    timer.start();
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        for (const gt::sessioninmicro_v5& s : week.sessions) {
            const QRectF slot = gt::planning::toQt(gt::planning::slotFrame(
                static_cast<int>(s.dayPosition) / 6, static_cast<int>(s.dayPosition) % 6));
            const gt::planning::SessionLook look = gt::planning::sessionLook(s);
            painter.fillRect(slot, QColor(int(look.colour.r), int(look.colour.g), int(look.colour.b)));
            auto at = [&](const gt::planning::Frame& f) {
                return gt::planning::toQt(f, 120).translated(slot.topLeft());
            };
            painter.drawPixmap(at(frames.image).topLeft(), images[look.image]);
            painter.setFont(plain);
            painter.drawText(at(frames.place), Qt::AlignCenter, QString::fromStdString(s.trainingplace));
            painter.drawText(at(frames.time), Qt::AlignCenter,
                             gt::planning::localDateTime(s.trainingtime).toString(QStringLiteral("HH:mm")));
            painter.drawText(at(frames.description), Qt::AlignLeft | Qt::TextWordWrap,
                             QString::fromStdString(s.titleanddes[1]));
            painter.setFont(bold);
            painter.drawText(at(frames.title), Qt::AlignCenter, QString::fromStdString(s.titleanddes[0]));
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        ++rounds;
    }
    bareSeconds = timer.nsecsElapsed() / 1e9 / static_cast<double>(rounds);
}
BENCHMARK(BM_BarePaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// One step of a drag: the ghost moves 10 points and its old and new places are repainted.
void BM_DragStep(benchmark::State& state) {
    Canvas canvas;
    const QPoint from = canvas.centre(8);
    canvas.mouse(QEvent::MouseMove, from);
    canvas.mouse(QEvent::MouseButtonPress, from);
    QWidget* canvasView = canvas.screen->submainV;
    int step = 0;
    QElapsedTimer timer;
    std::int64_t rounds = 0;
    timer.start();
    for (auto _ : state) {
        const QRect before = canvas.screen->shadowExample->geometry();
        const QPoint at = from + QPoint(step++ % 2 == 0 ? 10 : 0, 0);  // 10 points each step
        canvas.mouse(QEvent::MouseMove, at);
        canvasView->repaint(before.united(canvas.screen->shadowExample->geometry()));
        ++rounds;
    }
    stepSeconds = timer.nsecsElapsed() / 1e9 / static_cast<double>(rounds);
    canvas.mouse(QEvent::MouseButtonRelease, from);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// The drop: the week changed, the grid rebuilt from the week and the canvas painted.
void BM_Drop(benchmark::State& state) {
    Canvas canvas;
    const QPoint at = canvas.centre(8);
    double total = 0;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        canvas.mouse(QEvent::MouseMove, at);
        canvas.mouse(QEvent::MouseButtonPress, at);  // picked up: not part of the drop
        QElapsedTimer timer;
        timer.start();
        canvas.mouse(QEvent::MouseButtonRelease, at);
        canvas.screen->submainV->repaint();
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
        ++rounds;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    dropSeconds = total / static_cast<double>(rounds);
}
BENCHMARK(BM_Drop)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    gt::AppState appState;
    gt::installAppState(&appState);
    gt::registerPlanningScreens();
    gt::ScopedLogSink quiet([](std::string_view) {});  // the screens' console lines would drown the table
    {
        // The bare paint reads the same week the canvas shows.
        appState.curPlanning = filledPlanning();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (bareSeconds > 0) {
        std::cout << "drag step / bare paint: " << stepSeconds / bareSeconds << " (at most 0.5), "
                  << stepSeconds * 1000 << " ms (under 16.7)\n";
        std::cout << "drop / bare paint: " << dropSeconds / bareSeconds << " (at most 4), "
                  << dropSeconds * 1000 << " ms (under 100)\n";
    }
    benchmark::Shutdown();
    gt::installAppState(nullptr);
    return 0;
}
