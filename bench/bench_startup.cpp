// The start-up's session-index build over a main folder of 2,000 current analysis files
// (analysis_tree.h): the worker half and the main-thread half StartupSequence runs, with its
// progress posted to the main thread for every file, reported as a ratio to the formats layer's
// importSessions of the same tree in the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QObject>
#include <chrono>
#include <iostream>

#include "analysis_tree.h"
#include "app/app_state.h"
#include "app/session_index/session_index.h"
#include "formats/sessions/sessions.h"

namespace {

using namespace gt::bench;

// Times two ways of indexing one generated tree and sets the second against the first. The plain
// import leaves its mean seconds in importSeconds; the start-up benchmark divides its own mean by
// that, so it has to be registered after it. Either figure stays zero when its benchmark is
// filtered out or fails, and the ratio is then left out of both the counter and the line main
// prints.
constexpr std::size_t treeFileCount = static_cast<std::size_t>(folderCount * filesPerFolder);

double importSeconds = 0, startupSeconds = 0;

void BM_SessionImport(benchmark::State& state) {
    ensureTree();
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const gt::SessionImport index = gt::importSessions(treeRoot());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // A short index would make the import look fast, so the run stops here, before
        // importSeconds is set.
        if (index.rows.size() != treeFileCount) {
            state.SkipWithError("not every file was indexed");
            return;
        }
        benchmark::DoNotOptimize(index);
    }
    importSeconds = seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SessionImport)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_StartupSessionIndex(benchmark::State& state) {
    ensureTree();
    // Receiver for the queued progress calls: it lives in this thread, so they run here, whichever
    // thread reports the progress.
    QObject mainThread;
    double seconds = 0;
    for (auto _ : state) {
        gt::AppState app;
        std::size_t shown = 0;
        const auto t0 = std::chrono::steady_clock::now();
        gt::SessionImportOptions options;
        // Captures shown by reference although the queued call runs later, so the calls must be
        // delivered before the iteration's variables go out of scope.
        options.progress = [&mainThread, &shown](std::size_t done, std::size_t total) {
            QMetaObject::invokeMethod(
                &mainThread,
                [&shown, done, total] {
                    // Formats the text so its cost is timed; the text is never empty, so each
                    // delivered call adds exactly 1.
                    shown +=
                        QStringLiteral("Importing session file(s)... %1/%2").arg(done).arg(total).size() > 0;
                },
                Qt::QueuedConnection);
        };
        const gt::SessionImport import = gt::indexMainFolder(treeRoot(), gt::sessionIndexFiles(app), options);
        // Runs the queued calls inside the timed span and while shown still exists; without it
        // shown would stay 0 and the check below would fail.
        QCoreApplication::processEvents();
        gt::appendSessionImport(app, import);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (app.sessionIndex.size() != treeFileCount || shown != treeFileCount) {
            state.SkipWithError("not every file was indexed and shown");
            return;
        }
    }
    startupSeconds = seconds / static_cast<double>(state.iterations());
    if (importSeconds > 0) state.counters["vs_session_import"] = startupSeconds / importSeconds;
}
BENCHMARK(BM_StartupSessionIndex)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (importSeconds > 0 && startupSeconds > 0)
        std::cout << "start-up session index / importSessions, " << treeFileCount
                  << " files: " << startupSeconds / importSeconds << "\n";
    benchmark::Shutdown();
    return 0;
}
