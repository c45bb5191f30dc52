// Upgrading an old-layout planning whose seasons hold N bare race dates (two bytes each in the
// file): each would become ten empty penalty records. The figure that matters is the reader's
// peak memory over its start against the file's size; the upgrade refuses the dates it cannot
// make within its bounds, so the ratio stays small however many dates a file lists.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <string>

#include "core/log.h"
#include "formats/planning/planning.h"
#include "process_memory.h"
#include "records/coding/coding.h"
#include "records/planning/planning_old_layouts.h"

namespace {

void BM_UpgradeOldPlanningOfBareRaceDates(benchmark::State& state) {
    const auto dates = static_cast<std::size_t>(state.range(0));
    gt::yearsplannings_v1 season{};
    season.year = 2023;
    season.statisticsdata.racedata.date.assign(dates, 0.0);
    const gt::planningdatac_v2 planning{
        "Coach", {gt::athletesplanning_v1{"Ana", "", "", {}, {}, {season}}}, {}};
    const std::string stored = *gt::encodeDocument(planning);
    QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath("team.planning").toStdString();
    const gt::ScopedLogSink quiet([](std::string_view) {});
    bool upgraded = false;
    double peakOverStart = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << stored;
        gt::bench::resetPeakMemory();
        const double before = gt::bench::residentMb();
        state.ResumeTiming();
        const auto read = gt::convertPlanningtoNewVersion(file);
        upgraded = bool(read);
        benchmark::DoNotOptimize(read);
        peakOverStart = std::max(peakOverStart, gt::bench::peakMb() - before);
    }
    const double fileMb = static_cast<double>(stored.size()) / (1 << 20);
    state.counters["file_MB"] = fileMb;
    state.counters["peak_MB_over_start"] = peakOverStart;
    state.counters["peak_per_file_size"] = peakOverStart / fileMb;
    state.counters["upgraded"] = upgraded ? 1 : 0;
}
BENCHMARK(BM_UpgradeOldPlanningOfBareRaceDates)
    ->Arg(2000)
    ->Arg(200000)
    ->Arg(2000000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
