// The season planning's costs on a large planning: 12 athletes with 4 seasons of 52 weeks each,
// every week with its sessions and every season with daily heart data (about 15 MB of JSON).
// Opening the file and showing the first screen is compared with the bare decode of the same
// bytes; a season change and the combined chart with that decode too; and the main thread's
// share of Ctrl+S (the copy it takes) with the encode that runs on the worker.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <chrono>
#include <iostream>

#include "app/app_state.h"
#include "core/atomic_file.h"
#include "core/raw_file_writes.h"
#include "large_planning.h"
#include "planning/planning_files.h"
#include "planning/ui/planningVC.h"
#include "planning_fixture.h"
#include "records/coding/coding.h"

namespace {

// Answers every open panel with one file.
struct PanelAnswers final : gt::Dialogs {
    QString file;
    int alert(const gt::AlertRequest&) override { return 0; }
    std::optional<QStringList> openPanel(const gt::OpenPanelRequest&) override { return QStringList{file}; }
    std::optional<QString> savePanel(const gt::SavePanelRequest&) override { return std::nullopt; }
};

using Clock = std::chrono::steady_clock;
double since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

struct Fixture {
    QTemporaryDir dir;
    std::filesystem::path file;
    std::string bytes;
    Fixture() {
        file = std::filesystem::path(dir.path().toStdString()) / "large.planning";
        bytes = *gt::encodeDocument(gt::bench::largePlanning());
        (void)gt::writeFileAtomically(file, bytes);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

double decodeSeconds = 0, openSeconds = 0, seasonSeconds = 0, chartSeconds = 0, copySeconds = 0,
       encodeSeconds = 0;

void BM_BareDecode(benchmark::State& state) {
    const std::string& bytes = fixture().bytes;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto planning = gt::decodeDocument<gt::planningdatac_v6>(bytes);
        seconds += since(t0);
        benchmark::DoNotOptimize(planning);
    }
    decodeSeconds = seconds / static_cast<double>(state.iterations());
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_BareDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Ctrl+I on the screen as it first shows (no planning yet): the open, the screen refilled and
// drawn. The widgets themselves are made once per window (BM_ScreenWidgets).
void BM_OpenAndFirstScreen(benchmark::State& state) {
    auto& dialogs = static_cast<PanelAnswers&>(gt::appState().dialogs());
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gt::appState().curPlanning = {};
        gt::planningVC screen;
        screen.show();
        QApplication::processEvents();
        dialogs.file = QString::fromStdString(fixture().file.string());
        state.ResumeTiming();
        const auto t0 = Clock::now();
        screen.openPlanningFile();
        QApplication::processEvents();
        seconds += since(t0);
        state.PauseTiming();
        screen.close();
        gt::appState().curPlanning = {};
        state.ResumeTiming();
    }
    openSeconds = seconds / static_cast<double>(state.iterations());
    if (decodeSeconds > 0) state.counters["vs_decode"] = openSeconds / decodeSeconds;
}
BENCHMARK(BM_OpenAndFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_SeasonChange(benchmark::State& state) {
    gt::appState().curPlanning = *gt::decodeDocument<gt::planningdatac_v6>(fixture().bytes);
    gt::planningVC screen;
    screen.show();
    QApplication::processEvents();
    auto* seasons = screen.findChild<QComboBox*>(QStringLiteral("yearPUB"));
    double seconds = 0;
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % seasons->count();
        const auto t0 = Clock::now();
        seasons->setCurrentIndex(next);
        screen.yearPUBA();
        QApplication::processEvents();
        seconds += since(t0);
    }
    seasonSeconds = seconds / static_cast<double>(state.iterations());
    if (decodeSeconds > 0) state.counters["vs_decode"] = seasonSeconds / decodeSeconds;
}
BENCHMARK(BM_SeasonChange)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

void BM_CombinedChart(benchmark::State& state) {
    gt::appState().curPlanning = *gt::decodeDocument<gt::planningdatac_v6>(fixture().bytes);
    gt::planningVC screen;
    screen.show();
    QApplication::processEvents();
    screen.stepChartMode();
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        screen.showCombinedChart();
        QApplication::processEvents();
        seconds += since(t0);
    }
    chartSeconds = seconds / static_cast<double>(state.iterations());
    if (decodeSeconds > 0) state.counters["vs_decode"] = chartSeconds / decodeSeconds;
}
BENCHMARK(BM_CombinedChart)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

void BM_SaveEncode(benchmark::State& state) {
    const auto planning = *gt::decodeDocument<gt::planningdatac_v6>(fixture().bytes);
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto json = gt::encodeDocument(planning);
        seconds += since(t0);
        benchmark::DoNotOptimize(json);
    }
    encodeSeconds = seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveEncode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

// What Ctrl+S does on the main thread before the worker takes over: the copy of the planning.
void BM_SaveMainThreadShare(benchmark::State& state) {
    const auto planning = *gt::decodeDocument<gt::planningdatac_v6>(fixture().bytes);
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto copy = std::make_shared<const gt::planningdatac_v6>(gt::planning::snapshotPlanning(planning));
        seconds += since(t0);
        benchmark::DoNotOptimize(copy);
    }
    copySeconds = seconds / static_cast<double>(state.iterations());
    if (encodeSeconds > 0) state.counters["vs_encode"] = copySeconds / encodeSeconds;
}
BENCHMARK(BM_SaveMainThreadShare)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

// A new window of the screen on the large planning: its widgets made, filled and drawn.
void BM_ScreenWidgets(benchmark::State& state) {
    gt::appState().curPlanning = *gt::decodeDocument<gt::planningdatac_v6>(fixture().bytes);
    for (auto _ : state) {
        gt::planningVC screen;
        screen.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ScreenWidgets)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    gt::AppState appState;
    gt::installAppState(&appState);
    appState.setDialogs(std::make_unique<PanelAnswers>());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (decodeSeconds > 0) {
        std::cout << "open + first screen / bare decode: " << openSeconds / decodeSeconds << "\n";
        std::cout << "season change / bare decode: " << seasonSeconds / decodeSeconds << "\n";
        std::cout << "combined chart / bare decode: " << chartSeconds / decodeSeconds << "\n";
    }
    if (encodeSeconds > 0)
        std::cout << "Ctrl+S main-thread copy / encode: " << copySeconds / encodeSeconds << "\n";
    benchmark::Shutdown();
    gt::installAppState(nullptr);
    return 0;
}
