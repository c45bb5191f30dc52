// Opening the run-analysis screen against opening the split taker, and the hand scene's first
// render and repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QStandardPaths>

#include "analyzer/analyzer_views.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/screen/hand_scene.h"
#include "app/app_state.h"
#include "splittaker/splittakerVC.h"

namespace {

// Times two whole screens through one shared template, and the hand picture through separate
// benchmarks that load the model before their loops start. Everything is drawn into images on Qt's
// offscreen platform, under the QApplication that main creates first. The screen benchmarks also
// install an application state whose dialogs answer at once, so no pass can wait for a user. A
// hand model that does not load ends its benchmark with an error instead of a time.
class SilentDialogs final : public gt::Dialogs {
public:
    int alert(const gt::AlertRequest&) override { return 0; }
    std::optional<QStringList> openPanel(const gt::OpenPanelRequest&) override { return std::nullopt; }
    std::optional<QString> savePanel(const gt::SavePanelRequest&) override { return std::nullopt; }
};

// Construction, set-up (the first show) and the first paint at 1600 x 1000.
template <typename Screen>
void openScreen(benchmark::State& state) {
    gt::AppState app;
    gt::installAppState(&app);
    app.setDialogs(std::make_unique<SilentDialogs>());
    for (auto _ : state) {
        // Built inside the loop, so each pass pays for a fresh screen; hiding and destroying it at
        // the end of the body count in the time too.
        Screen screen;
        screen.resize(1600, 1000);
        screen.show();
        QImage first = screen.grab().toImage();
        benchmark::DoNotOptimize(first.constBits());
        screen.hide();
    }
    // Taken out while `app` still exists, because it is a local that is destroyed on return.
    gt::installAppState(nullptr);
}

void BM_OpenAnalyzerScreen(benchmark::State& state) {
    openScreen<gt::mainAnalyzerVC>(state);
}
void BM_OpenSplitTaker(benchmark::State& state) {
    openScreen<gt::splittakerVC>(state);
}
BENCHMARK(BM_OpenAnalyzerScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSplitTaker)->Unit(benchmark::kMillisecond);

// The hand panel is 320 x 240 points, drawn at two pixels per point.
void BM_HandSceneFirstRender(benchmark::State& state) {
    const auto scene = gt::analyzer::HandScene::load(gt::analyzer::HandScene::resourcePath());
    if (!scene) return state.SkipWithError("no hand model");
    for (auto _ : state) {
        QImage picture = scene->render({320, 240}, 2);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_HandSceneFirstRender)->Unit(benchmark::kMillisecond);

void BM_HandSceneRepaint(benchmark::State& state) {
    auto scene = gt::analyzer::HandScene::load(gt::analyzer::HandScene::resourcePath());
    if (!scene) return state.SkipWithError("no hand model");
    gt::analyzer::HandSceneView view;
    view.resize(320, 240);
    // The view takes over the scene and outlives the loop, so whatever it keeps after one paint is
    // there for the next.
    view.setScene(std::move(*scene));
    QImage target(640, 480, QImage::Format_ARGB32_Premultiplied);
    // 320 x 240 points at ratio 2 fill the 640 x 480 pixels exactly, and the painter's coordinates
    // stay in points.
    target.setDevicePixelRatio(2);
    for (auto _ : state) {
        QPainter p(&target);
        view.paint(p);
    }
}
BENCHMARK(BM_HandSceneRepaint)->Unit(benchmark::kMicrosecond);

// The same picture drawn straight, for the repaint to be measured against.
void BM_BareDrawImage(benchmark::State& state) {
    auto scene = gt::analyzer::HandScene::load(gt::analyzer::HandScene::resourcePath());
    if (!scene) return state.SkipWithError("no hand model");
    gt::analyzer::HandSceneView view;
    view.resize(320, 240);
    view.setScene(std::move(*scene));
    // Fetched before the loop, so a pass times only the painter's set-up and the draw; the repaint
    // benchmark also makes a painter per pass, which keeps the two comparable.
    const QImage picture = view.picture();
    QImage target(640, 480, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(2);
    for (auto _ : state) {
        QPainter p(&target);
        p.drawImage(QPointF(0, 0), picture);
    }
}
BENCHMARK(BM_BareDrawImage)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which chooses its platform plugin while it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);  // preferences away from the user's own
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
