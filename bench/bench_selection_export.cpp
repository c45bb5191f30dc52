// The selection-race PDF export of 4 categories of 60 athletes over 8 races (the three group
// reports of every category and the summary) against writing the same pages' pictures one file
// after another in the same run. The counter "ratio" is the export's time over the serial time:
// the export is to stay at 0.6 or below.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>

#include "platform/pdf/pdf_document.h"
#include "selection/selection_pdf.h"
#include "selection/series_edits.h"

namespace {

using Clock = std::chrono::steady_clock;

// Every name, birth year, club and time comes from the loop indices, so each run exports the same
// series.
gt::selectionracesStruct_v3 bigSeries() {
    auto s = gt::selection::newSeries(2024);
    // The races go in before the athletes, because newAthlete is given the number of races and the
    // loop over racedata fills as many results as the athlete has.
    for (int r = 0; r < 8; ++r)
        gt::selection::addRace(s.races, s.categories, "Race " + std::to_string(r + 1));
    // Categories 0 to 3 must already exist in the new series: they are indexed here, not added.
    for (std::size_t c = 0; c < 4; ++c)
        for (int i = 0; i < 60; ++i) {
            auto a = gt::selection::newAthlete("ATHLETE Number " + std::to_string(i), 1995 + i % 15,
                                               "Club " + std::to_string(i % 7), s.races.size());
            // Times run from 90 to 112: athlete 5 in race 2 gets 90 + (35 + 6) % 23 = 108.
            for (std::size_t r = 0; r < a.racedata.size(); ++r)
                a.racedata[r].resultTime = 90 + (i * 7 + r * 3) % 23;
            s.categories[c].athletes.push_back(std::move(a));
        }
    return s;
}

std::vector<gt::selection::PdfFile> allFiles(const gt::selectionracesStruct_v3& s,
                                             const std::filesystem::path& dir) {
    auto files = gt::selection::groupResultPdfs(s, {{}, true, false}, dir, QDate(2024, 6, 1));
    for (auto& f : gt::selection::summaryPdfs(s, {}, dir / "Summary 2024.pdf", QDate(2024, 6, 1)))
        files.push_back(std::move(f));
    return files;
}

// The export's time includes building the file list in allFiles, while the serial half writes the
// pages already built.
void BM_SelectionExport(benchmark::State& state) {
    QTemporaryDir tmp;
    const std::filesystem::path dir = tmp.path().toStdString();
    const auto series = bigSeries();
    double exportSeconds = 0, serialSeconds = 0;
    std::size_t pages = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const auto files = allFiles(series, dir);
        benchmark::DoNotOptimize(gt::selection::writeSelectionPdfs(files));
        const auto t1 = Clock::now();
        // The serial half is kept out of the library's reported time and measured by hand with t2
        // and t3.
        state.PauseTiming();
        const auto t2 = Clock::now();
        // Reset in each iteration, so the counter gives the pages of one export and not the sum of
        // both.
        pages = 0;
        for (const auto& f : files) {
            pages += f.pages.size();
            benchmark::DoNotOptimize(gt::pdf::writePdfFile(f.pages, f.path));
        }
        const auto t3 = Clock::now();
        state.ResumeTiming();
        exportSeconds += std::chrono::duration<double>(t1 - t0).count();
        serialSeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    state.counters["pages"] = double(pages);
    state.counters["ratio"] = serialSeconds > 0 ? exportSeconds / serialSeconds : 0;
}
BENCHMARK(BM_SelectionExport)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    // The platform has to be set before QGuiApplication is constructed, which picks it then; a
    // value already in the environment is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);  // fonts and pictures
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
