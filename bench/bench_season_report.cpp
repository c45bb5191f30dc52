// The season review of 30 races (three seasons of ten, 40 runs a race file, 10 sections) with
// its seven sections: per section, the page's figures alone, the whole page (figures, layout
// and chart pictures), and rendering the finished page model, so the three compare directly.
// BM_SeasonSectionInTurns takes the three in turns in one run and compares their medians, so
// the shared machine's load falls on all alike: build_per_render is the figure to hold to 4 at
// most, data_per_build to a tenth.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "performance/season_report/career_penalty_page.h"
#include "performance/season_report/overview_page.h"
#include "performance/season_report/penalty_analysis_page.h"
#include "performance/season_report/penalty_causes_page.h"
#include "performance/season_report/season_report.h"
#include "performance/season_report/split_analysis_page.h"
#include "performance/season_report/split_deviation_page.h"
#include "performance/season_report/upstream_analysis_page.h"
#include "performance/season_report/xtimes_page.h"
#include "platform/charts/chart_picture.h"
#include "platform/pdf/page_renderer.h"

namespace {

using namespace gt;
using namespace gt::season_reports;

// The index is the section number used throughout, and the text is what sectionPages selects by.
// The order must match the cases in sectionData, or the data and build figures of different
// sections would be compared.
const char* const titles[7] = {
    "Overview",          "Split Analysis", "Split Analysis 2", "Penalty Analysis", "Penalty Analysis 2",
    "Upstream Analysis", "xTimes"};
// The athlete's races go through all five; the field's runs use the first four only.
const char* const phases[5] = {"H1", "H2", "SF", "FL", "TEAMS"};

// One run of the field, made from its index alone; run 3 is "ATHLETE 3", the athlete under report.
athletedata031 fieldRun(int r) {
    athletedata031 a{};
    a.names = {"ATHLETE " + std::to_string(r)};
    a.phase = phases[r % 4];
    a.cat = "MK1";
    a.pos = r + 1;
    // The first decimal figure is the sum of the next two: run 5 has 4.05 = 2.0 + 2.05.
    for (int u = 0; u < 6; ++u)
        a.upstreams.push_back({u, 1 + u % 2, u % 6, {}, 4.0 + 0.01 * r, 2.0, 2.0 + 0.01 * r});
    return a;
}

// Makes the whole input from loop indexes, with no random numbers, so timings of different runs
// can be compared.
SeasonReportInput thirtyRaces() {
    SeasonReportInput in;
    in.athlete.athlete = "ATHLETE 3";
    in.athlete.country = "FRA";
    in.reportSeason = "2024";
    in.raceYearTitle = "All";
    in.totalsplits = 10;
    in.reportCategory = "MK1";
    for (int y = 0; y < 3; ++y) {
        performanceyearStruct season{2025 - y, {}};
        for (int e = 0; e < 10; ++e) {
            // Each race has its own field of 40 runs, so the report goes through 1,200 runs in
            // all.
            auto field = std::make_shared<std::vector<athletedata031>>();
            for (int r = 0; r < 40; ++r) field->push_back(fieldRun(r));
            performanceracesstatisticStruct race;
            // Four races to an event: 0 to 3 are WC1, 4 to 7 WC2, and 8 and 9 WC3.
            race.event = "WC" + std::to_string(e / 4 + 1);
            race.phase = phases[e % 5];
            race.category = "MK1";
            race.pos = e % 12 + 1;
            race.gates = 22;
            // Runs from -3.0 to 1.5, so negative, zero (race 6) and positive differences all
            // occur.
            race.xTimeDiff = -3.0 + 0.5 * e;
            for (int s = 0; s < 10; ++s) {
                // Between 9.0 and 9.5, and so above the 8.8 set as the minimum: race 2, section 1
                // gives (14 + 3) % 11 = 6, so 9.3.
                race.times.push_back(9.0 + 0.05 * ((e * 7 + s * 3) % 11));
                race.mintimes.push_back(8.8);
                pendata030 p;
                // Race 1 has penalties in sections 2, 5 and 8. The remainders vary the details
                // from section to section: section 5 there gets {5}, {2}, {1}, {2}, {5}, {1}, {0},
                // {5}, {0}.
                if ((e + s) % 3 == 0)
                    p = {{s}, {1 + s % 2}, {1}, {s % 3}, {s % 8}, {s % 4}, {s % 5}, {s % 6}, {0}};
                // Added for sections without a penalty too, so that the index in pendetail stays
                // the section number.
                race.pendetail.push_back(p);
            }
            for (int u = 0; u < 6; ++u) race.upstreamdata.push_back({u, 1 + u % 2, u % 6, {}, 4.2, 2.1, 2.1});
            race.restAthletesData = field;
            season.races.push_back(std::move(race));
            // Reads the event back from the season because race was moved from on the line above.
            if (y == 0) in.races.push_back({"Pau", season.races.back().event, season.year, true});
        }
        in.athlete.years.push_back(std::move(season));
    }
    // Four entries for each of eight years, 32 in all; r is also added to the athlete's figure,
    // which goes from 11 to 14.
    for (int r = 1; r <= 4; ++r)
        for (int y = 2017; y <= 2024; ++y)
            in.rankingHistory.push_back({y, r, "MK1", {{"ATHLETE 3", "FRA", 10 + r, 200.f}}});
    return in;
}

// Made once and shared by reference, so the benchmarks do not copy the 30 races.
const SeasonReportInput& input() {
    static const SeasonReportInput in = thirtyRaces();
    return in;
}

// Runs just the calculation behind one section, with no layout. The case numbers follow titles,
// and anything outside 0 to 5 falls to xTimes, so a new section needs its own case.
void sectionData(int section) {
    const SeasonReportInput& in = input();
    switch (section) {
        case 0:
            benchmark::DoNotOptimize(overviewData(in, ReportKind::seasonReview));
            break;
        case 1:
            benchmark::DoNotOptimize(splitAnalysisData(in, ReportKind::seasonReview));
            break;
        case 2:
            benchmark::DoNotOptimize(splitDeviationData(in));
            break;
        case 3:
            benchmark::DoNotOptimize(penaltyAnalysisData(in));
            break;
        case 4:
            benchmark::DoNotOptimize(penaltyCausesData(in));
            break;
        case 5:
            benchmark::DoNotOptimize(upstreamAnalysisData(in));
            break;
        default:
            benchmark::DoNotOptimize(xTimesData(in, ReportKind::seasonReview));
            break;
    }
}

void BM_SeasonSectionData(benchmark::State& state) {
    const int section = static_cast<int>(state.range(0));
    for (auto _ : state) sectionData(section);
    state.SetLabel(titles[section]);
}

void BM_SeasonSectionBuild(benchmark::State& state) {
    // Converted ahead of the loop, so the string is not part of the measurement.
    const QString title = QLatin1String(titles[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(sectionPages(input(), title, ReportKind::seasonReview));
    state.SetLabel(titles[state.range(0)]);
}

void BM_SeasonSectionRender(benchmark::State& state) {
    // Built once beforehand, which keeps layout and charts out of the render time.
    const auto pages = sectionPages(input(), QLatin1String(titles[state.range(0)]), ReportKind::seasonReview);
    for (auto _ : state)
        for (const auto& page : pages) benchmark::DoNotOptimize(pdf::renderPage(page.page));
    state.SetLabel(titles[state.range(0)]);
}

// By value, since nth_element reorders what it is given: BM_SeasonSectionInTurns passes data twice
// and relies on it being unchanged. Of an even count it takes the upper middle value, and an empty
// list gives 0.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// Each iteration: the data function, building the section's pages, and rendering the section's
// page model made before the loop (the same model every time, as the render benchmark above).
void BM_SeasonSectionInTurns(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    const int section = static_cast<int>(state.range(0));
    const QString title = QLatin1String(titles[section]);
    // Kept apart from the pages built in the loop, so that rendering works on the same pages each
    // time and its time does not include making them.
    const auto model = sectionPages(input(), title, ReportKind::seasonReview);
    auto ms = [](clock::time_point a, clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    std::vector<double> data, build, render;
    for (auto _ : state) {
        // The four time points share their borders: each one ends a step and starts the next, so
        // nothing between the steps goes uncounted.
        const auto t0 = clock::now();
        sectionData(section);
        const auto t1 = clock::now();
        // The pages are destroyed at the end of this statement, before t2, so their release counts
        // as building.
        benchmark::DoNotOptimize(sectionPages(input(), title, ReportKind::seasonReview));
        const auto t2 = clock::now();
        for (const auto& page : model) benchmark::DoNotOptimize(pdf::renderPage(page.page));
        const auto t3 = clock::now();
        data.push_back(ms(t0, t1));
        build.push_back(ms(t1, t2));
        render.push_back(ms(t2, t3));
    }
    const double b = median(build), r = median(render);
    state.counters["data_ms"] = median(data);
    state.counters["build_ms"] = b;
    state.counters["render_ms"] = r;
    state.counters["build_per_render"] = r > 0 ? b / r : 0;
    // The build works out the figures again for itself, so this is the share they take of it: 0.5
    // ms of data against 8 ms of build gives 0.0625, under the tenth allowed. A build time of zero
    // gives 0 instead of a division by zero.
    state.counters["data_per_build"] = b > 0 ? median(data) / b : 0;
    state.SetLabel(titles[section]);
}

// Both ends are included, so 0 to 6 covers the seven titles. The range must not go past them, as
// the section number indexes the table unchecked.
BENCHMARK(BM_SeasonSectionData)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
// Runs each section for at least a second, so the medians rest on more samples.
BENCHMARK(BM_SeasonSectionInTurns)->DenseRange(0, 6)->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeasonSectionBuild)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeasonSectionRender)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to precede the QApplication, which chooses its platform when it is made; offscreen lets
    // the benchmark run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);       // fonts and chart pictures
    gt::charts::installChartPainter();  // as the program does at start
    // argc and argv pass through both libraries: Qt takes out the options it knows first, then the
    // benchmark library reads its own from what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
