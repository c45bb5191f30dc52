// File names of athletes and events are sanitised on every save and export.
#include <benchmark/benchmark.h>

#include "core/file_names.h"

// The name is built before the loop, so the time covers the sanitising call and the release of its
// result.
static void BM_SanitizeCleanName(benchmark::State& state) {
    const std::string name = "splits_MK1_H1_Prague_World_Cup_2026.gkx";
    for (auto _ : state) benchmark::DoNotOptimize(gt::sanitizeFileName(name));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * name.size()));
}
BENCHMARK(BM_SanitizeCleanName);

static void BM_SanitizeHostileName(benchmark::State& state) {
    // Nine characters of dots, separators and a tab, then 400 letters: 409 bytes, the input length
    // on which the throughput is based.
    const std::string name = std::string("../..//\\\t") + std::string(400, 'x');
    for (auto _ : state) benchmark::DoNotOptimize(gt::sanitizeFileName(name));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * name.size()));
}
BENCHMARK(BM_SanitizeHostileName);

BENCHMARK_MAIN();
