// The race report of a 40-run analysis of ten sections: laying it out, rendering its pages to
// pictures and writing the PDF, each figure also given per page.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "platform/pdf/pdf_document.h"
#include "reports/analysis_reports.h"

namespace {

// Builds the analysis in memory from fixed formulas, so each benchmark here lays out the same
// report.
gt::splittakerdata031 raceOf40Runs() {
    gt::splittakerdata031 a{};
    a.info.title = "Pau World Cup";
    a.info.place = "Pau";
    a.info.session = "Race";
    a.info.event = "World Cup";
    a.info.category = "MK1";
    a.info.totalsplits = 10;
    a.info.date = 757425600;
    a.info.splitTitles = {"Start", "Up 4",    "Up 7",  "Down 9", "Up 12",
                          "Up 14", "Down 17", "Up 19", "Up 22",  "Finish"};
    for (int r = 0; r < 40; ++r) {
        gt::athletedata031 run{};
        run.names = {"ATHLETE Number " + std::to_string(r)};
        // 30 runs in the first phase and 10 in the second.
        run.phase = r < 30 ? "H1" : "SF";
        run.cat = "MK1";
        // Times from 8.5 to 10.04: run 4, section 1 gives (28 + 3) % 23 = 8, so 9.06.
        for (int s = 0; s < 10; ++s) run.sectioninfo.times.push_back(8.5 + 0.07 * ((r * 7 + s * 3) % 23));
        for (double t : run.sectioninfo.times) run.sectioninfo.totaltime += t;
        a.athletes.push_back(std::move(run));
    }
    return a;
}

// Expects the pages of one iteration, not the total over the loop.
void setPerPage(benchmark::State& state, std::size_t pages) {
    state.counters["pages"] = double(pages);
    // The library multiplies the value by the iterations, divides by the time and inverts the
    // result, which leaves seconds per page: 8 pages over 100 iterations in 2 s are 400 pages a
    // second, shown as 0.0025.
    state.counters["per_page"] = benchmark::Counter(
        double(pages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RaceReportLayout(benchmark::State& state) {
    const auto analysis = raceOf40Runs();
    std::size_t pages = 0;
    for (auto _ : state) {
        auto laidOut = gt::raceReportPages(analysis);
        // Taken before the result goes out of scope; the same analysis is laid out in each
        // iteration, so the last count stands for all.
        pages = laidOut.size();
        benchmark::DoNotOptimize(laidOut);
    }
    setPerPage(state, pages);
}
BENCHMARK(BM_RaceReportLayout)->Unit(benchmark::kMillisecond);

void BM_RaceReportRenderPages(benchmark::State& state) {
    // Laid out once ahead of the loop, so the layout cost stays out of the rendering figure.
    const auto laidOut = gt::raceReportPages(raceOf40Runs());
    for (auto _ : state)
        for (const auto& page : laidOut) benchmark::DoNotOptimize(gt::pdf::renderPage(page));
    setPerPage(state, laidOut.size());
}
BENCHMARK(BM_RaceReportRenderPages)->Unit(benchmark::kMillisecond);

// The whole report as makeRaceReportPDF makes it, without the file write.
void BM_RaceReportPdf(benchmark::State& state) {
    const auto analysis = raceOf40Runs();
    std::size_t pages = 0;
    qsizetype bytes = 0;
    for (auto _ : state) {
        // Laid out inside the loop on purpose: this figure covers layout and PDF together, unlike
        // the two above.
        const auto laidOut = gt::raceReportPages(analysis);
        auto pdf = gt::pdf::pdfFromPages(laidOut);
        pages = laidOut.size();
        // Dereferenced without a check, so the benchmark relies on pdfFromPages having delivered a
        // document.
        bytes = pdf->size();
        benchmark::DoNotOptimize(pdf);
    }
    setPerPage(state, pages);
    state.counters["pdf_kB"] = double(bytes) / 1024.0;
}
BENCHMARK(BM_RaceReportPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Set before the application object exists, since Qt reads it on construction; a value given
    // from outside wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives to the end of main, so it outlasts all the benchmarks that use it.
    QGuiApplication app(argc, argv);  // fonts and pictures
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
