// A session saved with 2,000 sessions in the program's index (the run analysis saves at each
// mark): the main thread's time of noteSessionSaved with the library closed, open on the index
// and open on the imported folder of the same 2,000 files, beside a one-file parse of the same
// file; the table's repaint after each save is timed apart. Limit: at most 5 ms (median) in each
// case.
// Then a mark saved on sessions of 0.5, 12 and 50 MB (long sensor recordings), as the run analysis
// notes it: the main thread's CPU time from the note until the row is in the index (the file is
// read on a thread of its own, its row's fields alone), beside the whole decode of the same file
// that the index made before, taken in turns. Limit: at most 5 ms on the main thread (median).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>

#include "analysis_tree.h"
#include "app/app_state.h"
#include "app/session_index/session_index.h"
#include "core/atomic_file.h"
#include "core/raw_file_writes.h"
#include "formats/sessions/sessions.h"
#include "records/coding/coding.h"
#include "sessions/sessionVC.h"

namespace {

using namespace gt::bench;
using Clock = std::chrono::steady_clock;

constexpr double limitMs = 5.0;
constexpr int saves = 60;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The file of save number i: spread over the tree.
std::filesystem::path savedFile(int i) {
    static const auto files = treeFiles();
    return files[static_cast<std::size_t>(i * 37) % files.size()];
}

double oneFileParseMs = 0;

void BM_OneFileParse(benchmark::State& state) {
    ensureTree();
    gt::SessionImportOptions options;
    options.workers = 1;
    std::vector<double> times;
    int i = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const gt::SessionImport one = gt::indexAnalysisFiles({savedFile(i++)}, {}, options);
        times.push_back(ms(Clock::now() - t0));
        if (one.rows.size() != 1) return state.SkipWithError("the file was not read");
    }
    oneFileParseMs = median(times);
    state.counters["median_ms"] = oneFileParseMs;
}
BENCHMARK(BM_OneFileParse)->Iterations(saves)->Unit(benchmark::kMillisecond);

// The program's index of the tree, as the start-up makes it.
void indexTree(gt::AppState& app) {
    gt::appendSessionImport(app, gt::indexMainFolder(treeRoot(), {}, {}));
}

void timeSaves(benchmark::State& state, gt::AppState& app, QTableView* table) {
    std::vector<double> times, paints;
    for (auto _ : state) {
        for (int i = 0; i < saves; ++i) {
            const auto t0 = Clock::now();
            gt::noteSessionSaved(app, savedFile(i));
            times.push_back(ms(Clock::now() - t0));
            if (!table) continue;
            // The table's repaint after the save, which any change of its rows costs.
            const auto t1 = Clock::now();
            table->viewport()->repaint();
            paints.push_back(ms(Clock::now() - t1));
        }
    }
    if (!paints.empty()) state.counters["repaint_ms"] = median(paints);
    if (app.sessionIndex.size() != treeFiles().size()) return state.SkipWithError("a save added a row");
    const double m = median(times);
    state.counters["median_ms"] = m;
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["one_file_parse_ms"] = oneFileParseMs;
    state.counters["over_one_file_parse"] = oneFileParseMs > 0 ? m / oneFileParseMs : 0;
    if (m > limitMs) {
        const std::string failure = "a save takes " + std::to_string(m) +
                                    " ms on the main thread, more than " + std::to_string(limitMs) +
                                    " (one-file parse " + std::to_string(oneFileParseMs) + " ms)";
        state.SkipWithError(failure.c_str());
    }
}

void BM_SessionSavedLibraryClosed(benchmark::State& state) {
    ensureTree();
    gt::AppState app;
    gt::installAppState(&app);
    indexTree(app);
    timeSaves(state, app, nullptr);
    gt::installAppState(nullptr);
}
BENCHMARK(BM_SessionSavedLibraryClosed)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SessionSavedLibraryOnIndex(benchmark::State& state) {
    ensureTree();
    gt::AppState app;
    gt::installAppState(&app);
    indexTree(app);
    {
        gt::sessionVC browser;
        browser.resize(1280, 800);
        browser.show();
        QApplication::processEvents();
        timeSaves(state, app, browser.findChild<QTableView*>("infoTV"));
    }
    gt::installAppState(nullptr);
}
BENCHMARK(BM_SessionSavedLibraryOnIndex)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SessionSavedLibraryOnFolder(benchmark::State& state) {
    ensureTree();
    gt::AppState app;
    gt::installAppState(&app);
    indexTree(app);
    {
        gt::sessionVC browser;
        browser.resize(1280, 800);
        browser.show();
        QApplication::processEvents();
        QEventLoop loop;
        QObject::connect(&browser, &gt::sessionVC::sessionsLoaded, &loop, &QEventLoop::quit);
        browser.loadDroppedFolder(QUrl::fromLocalFile(QString::fromStdString(treeRoot().string())));
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);
        if (browser.isLoading()) loop.exec();
        if (browser.allRows().size() != treeFiles().size())
            return state.SkipWithError("the folder did not load");
        timeSaves(state, app, browser.findChild<QTableView*>("infoTV"));
        if (browser.isLoading()) state.SkipWithError("a save read the folder again");
    }
    gt::installAppState(nullptr);
}
BENCHMARK(BM_SessionSavedLibraryOnFolder)->Iterations(1)->Unit(benchmark::kMillisecond);

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A session of about `megabytes`, its runs' boat-motion recordings as long as that takes.
std::filesystem::path sessionOfSize(double megabytes) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("gt_bench_saved_" + std::to_string(int(megabytes * 10)) + ".gkx");
    const double perSample = double(gt::encodeDocument(sessionFile(1, 2000))->size() -
                                    gt::encodeDocument(sessionFile(1, 1000))->size()) /
                             1000.0;
    const double base = double(gt::encodeDocument(sessionFile(1, 0))->size());
    const int samples = std::max(0, int((megabytes * 1e6 - base) / perSample));
    (void)gt::writeFileAtomically(path, *gt::encodeDocument(sessionFile(1, samples)));
    return path;
}

// Arguments: the file's size in tenths of a MB.
void BM_MarkSavedOnALargeSession(benchmark::State& state) {
    const double megabytes = double(state.range(0)) / 10;
    const auto file = sessionOfSize(megabytes);
    gt::AppState app;
    gt::installAppState(&app);
    gt::noteSessionSaved(app, file);
    if (app.sessionIndex.size() != 1) return state.SkipWithError("the session was not indexed");
    gt::SessionImportOptions whole;
    whole.workers = 1;
    std::vector<double> mainCpu, untilApplied, wholeDecode;
    const auto decodeWhole = [&] {
        const auto t0 = Clock::now();
        const gt::SessionImport one = gt::indexAnalysisFiles({file}, {}, whole);
        wholeDecode.push_back(ms(Clock::now() - t0));
        return one.rows.size() == 1;
    };
    const auto noteAsAtAMark = [&] {
        const gt::eventdataRef before = app.sessionIndex.front();
        const auto t0 = Clock::now();
        const double cpu0 = threadCpuMs();
        gt::noteSessionSaved(file);
        // Idle between the checks: the loop waits in the system, costing the thread nothing.
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (app.sessionIndex.front() != before) loop.quit();
        });
        check.start(1);
        loop.exec();
        mainCpu.push_back(threadCpuMs() - cpu0);
        untilApplied.push_back(ms(Clock::now() - t0));
    };
    int turn = 0;
    for (auto _ : state) {
        // Who goes first turns round, so neither always meets a warmer cache.
        if (turn++ % 2 == 0) noteAsAtAMark();
        if (!decodeWhole()) return state.SkipWithError("the whole decode failed");
        if (turn % 2 == 0) noteAsAtAMark();
    }
    state.counters["file_MB"] = double(std::filesystem::file_size(file)) / 1e6;
    gt::installAppState(nullptr);
    std::filesystem::remove(file);
    const double m = median(mainCpu);
    state.counters["main_thread_cpu_ms"] = m;
    state.counters["until_applied_ms"] = median(untilApplied);
    state.counters["whole_decode_ms"] = median(wholeDecode);
    std::cerr << "a mark on " << megabytes << " MB: main thread " << m << " ms (limit " << limitMs
              << "), the row applied after " << median(untilApplied) << " ms; the whole decode "
              << median(wholeDecode) << " ms\n";
    if (m > limitMs) {
        const std::string failure = "a mark on a " + std::to_string(megabytes) + " MB session takes " +
                                    std::to_string(m) + " ms of the main thread, more than " +
                                    std::to_string(limitMs) + " (the whole decode " +
                                    std::to_string(median(wholeDecode)) + " ms)";
        state.SkipWithError(failure.c_str());
    }
}
BENCHMARK(BM_MarkSavedOnALargeSession)
    ->Arg(5)
    ->Arg(120)
    ->Arg(500)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
