// Reading a legacy keyed archive whose root list refers to 100,000 and to 2 million objects
// (3 MB and 62 MB, the latter just under the reader's 64 MB limit). The reader walks each
// array once, so the time per object stays the same from the small archive to the large one;
// the fitted complexity should come out as O(N), and the large archive reads in a few seconds.
#include <benchmark/benchmark.h>

#include "formats/legacy/keyed_archive.h"
#include "keyed_archive_builder.h"
#include "process_memory.h"

namespace {

void BM_ReadKeyedArchive(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::string bytes = gt::test::textListArchive(count);
    if (bytes.size() > gt::legacy::maxArchiveBytes)
        return state.SkipWithError("the archive is over the limit");
    gt::bench::resetPeakMemory();
    const double before = gt::bench::residentMb();
    for (auto _ : state) {
        const auto value = gt::legacy::readKeyedArchive(bytes);
        if (!value || !value->list() || value->list()->size() != count)
            return state.SkipWithError(value ? "the root list came out short"
                                             : value.error().message().c_str());
        benchmark::DoNotOptimize(value->list()->data());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
    state.counters["archive_MB"] = static_cast<double>(bytes.size()) / 1e6;
    state.counters["peak_MB_over_start"] = gt::bench::peakMb() - before;
}
BENCHMARK(BM_ReadKeyedArchive)
    ->Arg(100000)
    ->Arg(2000000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
