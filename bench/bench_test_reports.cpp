// The physical-test reports of a squad: 30 sprint rows (90 strokes, 30 GPS samples) and 30
// figure-eight rows (5 laps) to their PDFs, the pages laid out and charted on this thread and the
// files written on the thread pool, against writing the same pages' pictures one file after
// another in the same run. The counter "ratio" is to stay at 0.6 or below.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>

#include "../tests/physical_tests/test_rows_fixture.h"
#include "physical_tests/reports/test_report_run.h"
#include "platform/charts/chart_picture.h"
#include "platform/pdf/pdf_document.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_TestReports(benchmark::State& state) {
    QTemporaryDir tmp;
    const std::filesystem::path analysisFile = std::filesystem::path(tmp.path().toStdString()) / "day.gkx";
    std::vector<gt::testStruct> sprints, eights;
    for (int i = 0; i < 30; ++i) {
        sprints.push_back(gt::test::sprintRow("Sprinter " + std::to_string(i)));
        eights.push_back(gt::test::eightRow("Paddler " + std::to_string(i)));
    }
    double reportSeconds = 0, serialSeconds = 0;
    std::size_t files = 0;
    for (auto _ : state) {
        const auto sprint = gt::tests::planSprintReports(sprints, analysisFile);
        const auto eight = gt::tests::planEightReports(eights, analysisFile, 5, 20);
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(gt::tests::writeTestReports(sprint));
        benchmark::DoNotOptimize(gt::tests::writeTestReports(eight));
        const auto t1 = Clock::now();
        state.PauseTiming();
        std::vector<std::pair<std::filesystem::path, std::vector<gt::pdf::Page>>> laidOut;
        for (const auto* plan : {&sprint, &eight})
            for (const auto& job : plan->jobs) laidOut.emplace_back(job.path, plan->layout(job.row));
        const auto t2 = Clock::now();
        files = 0;
        for (const auto& [path, pages] : laidOut) {
            ++files;
            benchmark::DoNotOptimize(gt::pdf::writePdfFile(pages, path));
        }
        const auto t3 = Clock::now();
        state.ResumeTiming();
        reportSeconds += std::chrono::duration<double>(t1 - t0).count();
        serialSeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    state.counters["files"] = double(files);
    state.counters["ratio"] = serialSeconds > 0 ? reportSeconds / serialSeconds : 0;
}
BENCHMARK(BM_TestReports)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);       // fonts, pictures and chart views
    gt::charts::installChartPainter();  // as the program does at start
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
