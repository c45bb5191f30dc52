// The team reports of a generated team of 30 (team_roster.h): the whole chain as the team screen
// runs it (the four reports laid out, then rendered and written) against writing the same laid-out
// pages again with writePdfFile, in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <iostream>

#include "app/installation/installation_settings.h"
#include "platform/charts/chart_picture.h"
#include "platform/pdf/pdf_document.h"
#include "team/ui/team_report_chain.h"
#include "team_roster.h"

namespace {

// Measures the full report chain first and the PDF writing alone second, each over a fresh copy of
// the generated team and in its own temporary folder. The two means meet in these variables: the
// writing benchmark runs last and publishes chain over write, so a chain of 3 s against a write of
// 2 s gives 1.5. Registration order therefore matters, and the counter is left out when the chain
// was filtered out or failed.
double chainSeconds = 0, writeSeconds = 0;

void BM_TeamReportChain(benchmark::State& state) {
    const auto team = gt::bench::generatedTeam();
    QTemporaryDir folder;
    const gt::InstallationSettings installation;
    std::size_t pages = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const auto reports = gt::layOutTeamReports(team, gt::TeamReportYears{2026}, installation);
        const auto result = gt::writeTeamReports(reports, QDir(folder.path()));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // Fewer than four written reports would shorten the time, so the run ends before a mean is
        // stored.
        if (result.written.size() != 4) {
            state.SkipWithError("a report was not written");
            return;
        }
        // Reset on each pass, so the counter gives the pages of one chain and not the sum of both
        // iterations; counted after the clock was read.
        pages = 0;
        for (const auto& r : reports) pages += r.pages.size();
    }
    chainSeconds = seconds / static_cast<double>(state.iterations());
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_TeamReportChain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_WriteLaidOutPages(benchmark::State& state) {
    const auto team = gt::bench::generatedTeam();
    QTemporaryDir folder;
    // Laid out once, before the loop, so the timed part holds only writePdfFile and the building
    // of the paths.
    const auto reports = gt::layOutTeamReports(team, gt::TeamReportYears{2026}, gt::InstallationSettings{});
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (const auto& r : reports) {
            // The names repeat on each iteration, so the second pass writes over the files of the
            // first.
            const auto path = std::filesystem::path(QDir(folder.path()).filePath(r.fileName).toStdString());
            if (!gt::pdf::writePdfFile(r.pages, path)) {
                state.SkipWithError("a report was not written");
                return;
            }
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    writeSeconds = seconds / static_cast<double>(state.iterations());
    if (writeSeconds > 0 && chainSeconds > 0) state.counters["chain_vs_write"] = chainSeconds / writeSeconds;
}
BENCHMARK(BM_WriteLaidOutPages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    // Must be set before the QApplication below is constructed, since Qt picks its platform plugin
    // there; offscreen lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    gt::charts::installChartPainter();  // as the program does at start
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (writeSeconds > 0)
        std::cout << "team report chain / writing its pages: " << chainSeconds / writeSeconds << "\n";
    benchmark::Shutdown();
    return 0;
}
