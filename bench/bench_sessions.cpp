// The session browser's costs over 2,000 generated sessions (analysis_tree.h): a keystroke's
// rebuild of the shown list against a bare pass testing the same fields with a plain contains,
// keystrokes typed into the place search of an offscreen browser (repaint included), and the
// browser's folder loading against the formats layer's importSessions of the same tree.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <chrono>
#include <iostream>

#include "analysis_tree.h"
#include "app/app_state.h"
#include "formats/sessions/sessions.h"
#include "sessions/sessionVC.h"
#include "sessions/session_filters.h"
#include "sessions/session_loading.h"

namespace {

using namespace gt::bench;

// BM_ReloadSessions holds its loaded row count against this number, and generatedRows makes as
// many rows, so both follow a change of the tree's size.
constexpr std::size_t treeFileCount = static_cast<std::size_t>(folderCount * filesPerFolder);

// Rows built in memory from sessionFile, so the benchmarks that use them need no ensureTree. The
// paths come from treeFiles, which must give at least treeFileCount of them.
std::vector<gt::eventdataRef> generatedRows() {
    std::vector<gt::eventdataRef> rows;
    const auto files = treeFiles();
    for (int i = 0; i < static_cast<int>(treeFileCount); ++i) {
        gt::splittakerdata031 s = sessionFile(i);
        // Every third session is in Augsburg and every odd one mentions a gate, so the two meet in
        // one session of six: i = 3, 9, 15.
        s.info.place = (i % 3 ? "Tacen " : "Augsburg ") + std::to_string(i);
        s.info.comments = i % 2 ? "windy, lines at gate 5" : "rain";
        rows.push_back(
            std::make_shared<gt::eventdata>(gt::sessionRowOf(files[static_cast<std::size_t>(i)], s, false)));
    }
    return rows;
}

gt::SessionCriteria keystroke() {
    gt::SessionCriteria c;
    c.location = "aug";
    c.comments = "gate";
    // BM_BareFieldPass spells these two tags out in its own loop, "hit" wanted and "entry 3"
    // unwanted; change both places together or the ratio compares different searches.
    c.tags = {{"hit", true, false}, {"entry 3", false, true}};
    return c;
}

// Mean seconds per iteration, handed from one benchmark to a later one and to main. Zero means not
// measured, as when a command-line filter leaves a benchmark out, hence the tests before each
// division.
double rebuildSeconds = 0, bareSeconds = 0, loadSeconds = 0, importSeconds = 0;

void BM_KeystrokeRebuild(benchmark::State& state) {
    gt::SessionFilter filter;
    // Outside the timed loop: the rows are handed over once, and only apply is measured.
    filter.setRows(generatedRows());
    const gt::SessionCriteria c = keystroke();
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto shown = filter.apply(c);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(shown);
    }
    // The library may call this function several times while it looks for an iteration count; the
    // last call's mean stays.
    rebuildSeconds = seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_KeystrokeRebuild)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same fields tested once each with a plain contains and no sort: the floor of a rebuild.
void BM_BareFieldPass(benchmark::State& state) {
    const auto rows = generatedRows();
    const gt::SessionCriteria c = keystroke();
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        std::vector<gt::eventdataRef> shown;
        for (const auto& r : rows) {
            bool tagged = false;
            // Both tag conditions must hold within one run. A session with the runs {hit, entry 3}
            // and {hit} passes through its second run; with the first alone it fails.
            for (const QStringList& run : r->tags)
                tagged = tagged || (run.contains("hit") && !run.contains("entry 3"));
            if (r->locationplace.contains(c.location) && r->comments.contains(c.comments) && tagged)
                shown.push_back(r);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(shown);
    }
    bareSeconds = seconds / static_cast<double>(state.iterations());
    // Needs BM_KeystrokeRebuild to have run before, which the order of registration gives.
    if (bareSeconds > 0) state.counters["rebuild_vs_bare"] = rebuildSeconds / bareSeconds;
}
BENCHMARK(BM_BareFieldPass)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Five letters typed into the place search, each rebuilding the list and repainting the table.
void BM_TypingIntoThePlaceSearch(benchmark::State& state) {
    gt::AppState app;
    // Installed before the browser is made and taken away after the inner block has destroyed it,
    // so the browser never outlives the state.
    gt::installAppState(&app);
    app.sessionIndex = generatedRows();
    {
        gt::sessionVC browser;
        browser.show();
        // Handles the events of showing the window now, so that their cost doesn't fall on the
        // first letter.
        QApplication::processEvents();
        auto* field = browser.findChild<QLineEdit*>("locationsearchTF");
        auto* table = browser.findChild<QTableView*>("infoTV");
        double worst = 0;
        for (auto _ : state) {
            // Each iteration types from an empty field: "t", "ta", up to "tacen". Clearing stays
            // out of the worst keystroke but counts in the benchmark's own time.
            field->clear();
            for (const char letter : std::string("tacen")) {
                const auto t0 = std::chrono::steady_clock::now();
                QTest::keyClick(field, letter);
                // repaint draws at once, inside the clock; update would only queue the drawing for
                // the event loop.
                table->viewport()->repaint();
                // The slowest single letter over all iterations, not a mean.
                worst = std::max(
                    worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            }
        }
        state.counters["worst_keystroke_ms"] = worst * 1000;
    }
    gt::installAppState(nullptr);
}
BENCHMARK(BM_TypingIntoThePlaceSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportSessions(benchmark::State& state) {
    ensureTree();
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // The result is destroyed after the clock has been read, so freeing it isn't counted.
        const gt::SessionImport index = gt::importSessions(treeRoot());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(index);
    }
    importSeconds = seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ImportSessions)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// The worker half of reloadSessions: the browser's folder loading of the same tree.
void BM_ReloadSessions(benchmark::State& state) {
    ensureTree();
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const gt::SessionFolderLoad load = gt::loadSessionFolders({treeRoot()}, {});
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // An incomplete load would pass for a fast one, so it ends the benchmark and leaves
        // loadSeconds as it was.
        if (load.rows.size() != treeFileCount) {
            state.SkipWithError("not every file was loaded");
            return;
        }
    }
    loadSeconds = seconds / static_cast<double>(state.iterations());
    if (importSeconds > 0) state.counters["vs_session_import"] = loadSeconds / importSeconds;
}
BENCHMARK(BM_ReloadSessions)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, whose constructor picks the platform plugin; offscreen needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize takes the flags it knows out of argv, so whatever is left here is a mistake and
    // ends the program with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (bareSeconds > 0)
        std::cout << "keystroke rebuild / bare pass: " << rebuildSeconds / bareSeconds << "\n";
    if (importSeconds > 0)
        std::cout << "reloadSessions / importSessions: " << loadSeconds / importSeconds << "\n";
    benchmark::Shutdown();
    return 0;
}
