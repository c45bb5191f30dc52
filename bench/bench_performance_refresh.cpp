// The performance analysis's redraw after a pie-slice click with the penalty statistics shown:
// the statistics, new chart data and one offscreen paint of the window, against one offscreen
// paint of the unchanged window in the same run. The redraw must take at most twice the paint
// (ratio counter). The 300 race files of bench_performance_load are loaded once through the
// screen's own loading; "Star Athlete" has 60 races over 10 seasons.
//
// `bench_performance_refresh --show SECTION` opens the loaded screen in a window of its own
// instead (to look at it, for example under Xvfb with the screenshot tool).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <chrono>
#include <cstring>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "performance/performanceanalysisVC.h"
#include "performance_tree.h"
#include "platform/charts/pie_chart.h"

namespace {

using namespace gt::bench;

class SilentDialogs final : public gt::Dialogs {
public:
    int alert(const gt::AlertRequest&) override { return 0; }
    std::optional<QStringList> openPanel(const gt::OpenPanelRequest&) override { return std::nullopt; }
    std::optional<QString> savePanel(const gt::SavePanelRequest&) override { return std::nullopt; }
};

struct LoadedScreen {
    gt::AppState app;
    std::unique_ptr<gt::performanceanalysisVC> vc;

    explicit LoadedScreen(const QString& section) {
        gt::installAppState(&app);
        app.setDialogs(std::make_unique<SilentDialogs>());
        ensureTree();
        vc = std::make_unique<gt::performanceanalysisVC>();
        vc->resize(1500, 950);
        vc->show();
        QSignalSpy loaded(vc.get(), &gt::performanceanalysisVC::racesLoaded);
        vc->loadRaceFiles(files());
        loaded.wait(120000);
        for (std::size_t i = 0; i < vc->athletes.size(); ++i)
            if (vc->athletes[i].athlete == "Star Athlete") vc->athletesTV->selectRow(static_cast<int>(i));
        vc->previewPUB->setCurrentIndex(vc->previewPUB->findText(section));
        emit vc->previewPUB->activated(vc->previewPUB->currentIndex());
    }
    ~LoadedScreen() {
        vc.reset();
        gt::installAppState(nullptr);
    }
};

LoadedScreen* screen = nullptr;
double paintSeconds = 0;

void BM_PaintUnchangedWindow(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        QPixmap shot = screen->vc->grab();
        benchmark::DoNotOptimize(shot.cacheKey());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    paintSeconds = seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PaintUnchangedWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

// Clicks alternate between the "Left" slice of the direction pie and outside it, so every
// redraw changes what the other charts count.
void BM_SliceClickRedraw(benchmark::State& state) {
    gt::performanceanalysisVC& vc = *screen->vc;
    if (vc.directionPieChartView->spec().slices.size() < 3) return state.SkipWithError("no direction slices");
    bool chosen = false;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (chosen)
            emit vc.directionPieChartView->nothingSelected();
        else
            emit vc.directionPieChartView->sliceSelected(2);
        chosen = !chosen;
        QPixmap shot = vc.grab();
        benchmark::DoNotOptimize(shot.cacheKey());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const double mean = seconds / static_cast<double>(state.iterations());
    if (paintSeconds > 0) state.counters["ratio_vs_paint"] = mean / paintSeconds;  // at most 2
}
BENCHMARK(BM_SliceClickRedraw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

// The same clicks without the paint: what the statistics and the new chart data take alone.
void BM_SliceClickWithoutPaint(benchmark::State& state) {
    gt::performanceanalysisVC& vc = *screen->vc;
    bool chosen = false;
    for (auto _ : state) {
        if (chosen)
            emit vc.directionPieChartView->nothingSelected();
        else
            emit vc.directionPieChartView->sliceSelected(2);
        chosen = !chosen;
    }
}
BENCHMARK(BM_SliceClickWithoutPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

}  // namespace

int main(int argc, char** argv) {
    const bool look = argc == 3 && std::strcmp(argv[1], "--show") == 0;
    if (!look) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);  // preferences away from the user's own
    QApplication application(argc, argv);
    if (look) {
        LoadedScreen shown(QString::fromLocal8Bit(argv[2]));
        shown.vc->move(0, 0);
        shown.vc->resize(1580, 980);
        return QApplication::exec();
    }
    gt::charts::PieChartView::setAnimationsEnabled(false);
    LoadedScreen loaded(QStringLiteral("Penalty statistics"));
    screen = &loaded;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    screen = nullptr;
    return 0;
}
