// The race report of one event of four phases (60, 40, 30 and 10 runs, 10 sections): per page
// (overview, each phase's pages, upstream), building it against rendering the finished page
// model alone, in the same run. BM_RaceReportPageInTurns builds and renders in turns and
// compares the medians, so the shared machine's load falls on both alike: build_per_render is
// the figure to hold to 4 at most.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "performance/race_report/phase_analysis_pages.h"
#include "performance/race_report/race_overview_page.h"
#include "performance/race_report/race_upstream_page.h"
#include "platform/charts/chart_picture.h"
#include "platform/pdf/page_renderer.h"

namespace {

using namespace gt;
using namespace gt::race_reports;

// Read in step with fieldSizes: index p picks both, so phase 2 is "SF" with 30 runs.
const char* const phases[4] = {"H1", "H2", "SF", "FL"};
const int fieldSizes[4] = {60, 40, 30, 10};

// Makes the reported athlete's race in phase p, with the whole field attached. p indexes both
// tables above, so it must be 0 to 3. The figures come from indexes alone, so repeated runs
// measure the same work.
performanceracesstatisticStruct phaseRace(int p) {
    auto field = std::make_shared<std::vector<athletedata031>>();
    for (int r = 0; r < fieldSizes[p]; ++r) {
        // Value-initialised, as totaltime is summed onto its starting zero below.
        athletedata031 a{};
        // The run at index 3 carries the name request() asks for, and its pos of 4 agrees with
        // race.pos further down. Changing one means changing the others.
        a.names = {r == 3 ? "ATHLETE Anna" : "RIVAL " + std::to_string(r)};
        a.phase = phases[p];
        a.cat = "MK1";
        a.pos = r + 1;
        // Spreads the section times from 9.00 to 9.64 without random numbers: run 3, section 2
        // gives (21 + 6) % 17 = 10, so 9.4.
        for (int s = 0; s < 10; ++s) a.sectioninfo.times.push_back(9 + 0.04 * ((r * 7 + s * 3) % 17));
        for (double t : a.sectioninfo.times) a.sectioninfo.totaltime += t;
        a.sectioninfo.realtime = a.sectioninfo.totaltime + 1;
        a.sectioninfo.sprinttime = 1;
        // In these entries the first decimal figure is the sum of the other two: for run 3, 4.03 =
        // 2.0 + 2.03. The race's own entries below keep this too, with 4.05 = 2.0 + 2.05.
        for (int u = 0; u < 6; ++u)
            a.upstreams.push_back({u, 1 + u % 2, u % 6, {}, 4.0 + 0.01 * r, 2.0, 2.0 + 0.01 * r});
        field->push_back(std::move(a));
    }
    performanceracesstatisticStruct race;
    race.event = "WC1";
    race.phase = phases[p];
    race.category = "MK1";
    race.locationplace = "Pau";
    race.pos = 4;
    race.resultTime = 96;
    race.resultsOfInterest = {92, 94, 95, 97};
    race.totalsplits = 10;
    race.gates = 22;
    race.splitTitles = {"S1", "Up 4", "S3", "Up 9", "S5", "S6", "Up 14", "S8", "Up 19", "Finish"};
    // Sized before the next line writes to index 3; the other nine sections keep an empty record.
    race.pendetail.resize(10);
    race.pendetail[3].penkind = {1};
    for (int u = 0; u < 6; ++u) race.upstreamdata.push_back({u, 1 + u % 2, u % 6, {}, 4.05, 2.0, 2.05});
    // Set from the shared pointer made at the top, not from a copy of up to 60 runs.
    race.restAthletesData = field;
    return race;
}

// Built on the first call and then handed out by reference, so the benchmarks work on one and the
// same request.
const RaceReportRequest& request() {
    static const RaceReportRequest r = [] {
        RaceReportRequest in;
        in.athlete.athlete = "ATHLETE Anna";
        in.athlete.country = "FRA";
        performanceyearStruct season{2024, {}};
        // The phases go in by the order of the phases table, which is also the order that the page
        // numbers 1 to 4 and the labels in nameOf follow.
        for (int p = 0; p < 4; ++p) season.races.push_back(phaseRace(p));
        in.athlete.years = {season, {2023, {phaseRace(3)}}};
        in.season = 2024;
        in.eventTitle = "WC1";
        in.category = "MK1";
        in.raceYearTitle = "All";
        in.totalsplits = 10;
        return in;
    }();
    return r;
}

// Page 0 the overview, 1 to 4 a phase's pages, 5 the upstream page.
std::vector<ChartedPage> buildPage(int which) {
    // Each call makes its own context, so its cost is part of the build time. The copy also lets
    // the phase pages cut reportRaces down without touching another call's context.
    RaceReportContext c = *raceReportContext(request());
    if (which == 0) return {raceOverviewPage(c)};
    if (which == 5) return {raceUpstreamPage(c)};
    // Leaves a single race, so phaseAnalysisPages makes the pages of that phase alone: page 3
    // keeps reportRaces[2].
    c.reportRaces = {c.reportRaces[static_cast<std::size_t>(which - 1)]};
    return phaseAnalysisPages(c);
}

// Labels by the page numbers of buildPage; which must be 0 to 5, as the registrations below give
// it.
const char* nameOf(int which) {
    static const char* names[6] = {"overview",     "H1 (60 runs)", "H2 (40 runs)",
                                   "SF (30 runs)", "FL (10 runs)", "upstream"};
    return names[which];
}

void BM_RaceReportPageBuild(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(buildPage(which));
    state.SetLabel(nameOf(which));
}

void BM_RaceReportPageRender(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    // Built ahead of the loop, so only rendering is timed.
    const auto pages = buildPage(which);
    for (auto _ : state)
        for (const auto& page : pages) benchmark::DoNotOptimize(pdf::renderPage(page.page));
    state.SetLabel(nameOf(which));
    // One iteration renders the whole set, so the time has to be read against this count: a phase
    // may have several pages.
    state.counters["pages"] = double(pages.size());
}

// Takes its own copy because nth_element reorders the values. With an even count it gives the
// upper of the two middle values: {1, 2, 3, 4} gives 3.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// Each iteration: building the page, then rendering the page model made before the loop (the
// same model every time, as BM_RaceReportPageRender).
void BM_RaceReportPageInTurns(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    const int which = static_cast<int>(state.range(0));
    const auto model = buildPage(which);
    auto ms = [](clock::time_point a, clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    std::vector<double> build, render;
    for (auto _ : state) {
        const auto t0 = clock::now();
        // The pages are a temporary that dies at the end of this statement, so freeing them counts
        // as build time, not as render time.
        benchmark::DoNotOptimize(buildPage(which));
        const auto t1 = clock::now();
        for (const auto& page : model) benchmark::DoNotOptimize(pdf::renderPage(page.page));
        const auto t2 = clock::now();
        build.push_back(ms(t0, t1));
        render.push_back(ms(t1, t2));
    }
    const double b = median(build), r = median(render);
    state.counters["build_ms"] = b;
    state.counters["render_ms"] = r;
    // Stays 0 when there is no render time to divide by. A build of 12 ms against a render of 4 ms
    // gives 3, within the limit of 4.
    state.counters["build_per_render"] = r > 0 ? b / r : 0;
    state.SetLabel(nameOf(which));
}

BENCHMARK(BM_RaceReportPageBuild)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
// At least a second per page, to give the medians more iterations to draw on.
BENCHMARK(BM_RaceReportPageInTurns)->DenseRange(0, 5)->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceReportPageRender)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin when constructed. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);       // fonts and chart pictures
    gt::charts::installChartPainter();  // as the program does at start
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
