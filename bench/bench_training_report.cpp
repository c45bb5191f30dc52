// The boat-motion training report of a two-hour session (15,000 strokes, 40 intervals, all 21
// measure columns): building its pages against rendering them (renderPage), per page, in the
// same run. Building a page must take at most half of rendering it (ratio counter; above it
// the benchmark reports an error).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>

#include "boatmotion/training_report/boat_motion_report.h"
#include "boatmotion/training_report/interval_metrics.h"
#include "core/log.h"
#include "platform/pdf/page_renderer.h"

namespace {

// Builds one synthetic session and compares the cost of laying out its report with the cost of
// rendering the resulting pages. The render benchmark reports a figure of its own, while the build
// benchmark times its own rendering before its loop and judges the ratio on that, so it can also
// be run alone. Both use the same report settings and silence the log while they work.
constexpr int strokeCount = 15000, intervals = 40;
constexpr double sessionSeconds = 7200, allowedRatio = 0.5;

gt::smartAlldata_v4 twoHourSession() {
    gt::smartAlldata_v4 s{};
    s.info = {757425600, "Seu d'Urgell", "Ana Perez", "Intervals", 62, 2.1, 0.07, 0.45, 0.7};
    // Work and rest segments alternate, 80 in all: 15000 / 80 gives 187 strokes each by integer
    // division.
    const int perSegment = strokeCount / (2 * intervals);
    const double step = sessionSeconds / strokeCount;
    for (int i = 0; i < strokeCount; ++i) {
        gt::smartBMdata_v4 b{};
        b.timestamp = 1714557600.0 + i * step;
        // Segments count from 1. 80 × 187 covers 14960 strokes, so the last 40 would land in
        // segment 81; the cap keeps them in 80.
        b.segment = std::min<std::int64_t>(i / perSegment + 1, 2 * intervals);
        const bool work = b.segment % 2 == 1;
        // Odd segments are work, the rate sliding from 90 to 88.14 over 187 strokes; in rest each
        // stroke whose index divides by 7 has rate 0, the others 40.
        b.stroke.strokeRate = work ? 90 - 0.01 * (i % perSegment) : (i % 7 ? 40 : 0);
        b.stroke.impulse = 110 + (i * 37 % 41) * 0.3;
        b.stroke.power = 300 + (i * 13 % 29);
        b.stroke.hand = i % 2 ? 1 : -1;
        s.strokesData.push_back(b);
    }
    // One heart sample a second for the two hours, climbing from 120 to 179 and starting over each
    // minute.
    for (int h = 0; h < 7200; ++h) s.heart.push_back({757425600 + h * 1.0, 120.0 + h % 60});
    return s;
}

const gt::boatmotion::BoatMotionReport& report() {
    static const gt::boatmotion::BoatMotionReport r{"Report", "Beta version", "Intervals of 90 s",
                                                    gt::boatmotion::intervalColumnTitles(), 4};
    return r;
}

double renderPerPage = 0;

void BM_TrainingReportRenderPages(benchmark::State& state) {
    const gt::ScopedLogSink quiet([](std::string_view) {});
    const auto pages = gt::boatmotion::boatMotionReportPages(twoHourSession(), report());
    for (auto _ : state)
        for (const auto& page : pages) benchmark::DoNotOptimize(gt::pdf::renderPage(page));
    state.counters["pages"] = double(pages.size());
    // The two flags multiply the pages by the iterations, divide by the time and invert the
    // result, giving seconds per page: 10 pages in 200 ms show as 20 ms.
    state.counters["per_page"] = benchmark::Counter(
        double(pages.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TrainingReportRenderPages)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TrainingReportBuildPages(benchmark::State& state) {
    const gt::ScopedLogSink quiet([](std::string_view) {});
    const auto session = twoHourSession();
    // Rendering measured here too, so the two figures come from the same moment of the run.
    const auto laidOut = gt::boatmotion::boatMotionReportPages(session, report());
    const auto r0 = std::chrono::steady_clock::now();
    constexpr int renderRounds = 3;
    for (int k = 0; k < renderRounds; ++k)
        for (const auto& page : laidOut) benchmark::DoNotOptimize(gt::pdf::renderPage(page));
    // Three rounds over the pages are averaged to steady the figure, hence the division by rounds
    // times pages.
    renderPerPage = std::chrono::duration<double>(std::chrono::steady_clock::now() - r0).count() /
                    (renderRounds * double(laidOut.size()));

    double seconds = 0;
    std::size_t pages = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto built = gt::boatmotion::boatMotionReportPages(session, report());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        pages = built.size();
        benchmark::DoNotOptimize(built);
    }
    // Mean time of one build, spread over the pages of the last build; the session is the same on
    // each pass. Building at 4 ms a page against rendering at 10 ms gives 0.4, which passes.
    const double buildPerPage = seconds / static_cast<double>(state.iterations()) / double(pages);
    state.counters["pages"] = double(pages);
    const double ratio = buildPerPage / renderPerPage;
    state.counters["ratio_build_vs_render"] = ratio;  // at most 0.5
    if (ratio > allowedRatio) state.SkipWithError("building a page takes more than half of rendering it");
}
BENCHMARK(BM_TrainingReportBuildPages)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Set only when the caller has chosen no platform, and before the application object reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts and the page pictures
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
