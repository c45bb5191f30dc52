// The record coder on a realistic analysis file: 20 runs of 100 s, each with boat motion at
// 100 Hz, watch motion at 50 Hz, heart rate and GPS at 1 Hz, full sections, penalties,
// upstreams, micro-splits, tags and time losses. Typed decode against a bare simdjson DOM parse
// of the same bytes, and encode throughput.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cmath>

#include "analysis_document.h"
#include "records/analysis/analysis.h"

namespace {

using gt::bench::analysisDocument;

void BM_AnalysisBareDomParse(benchmark::State& state) {
    const std::string& doc = analysisDocument();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        auto r = parser.parse(doc.data(), doc.size(), true);
        benchmark::DoNotOptimize(r.error());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
    state.counters["file_MB"] = static_cast<double>(doc.size()) / 1e6;
}
BENCHMARK(BM_AnalysisBareDomParse)->Unit(benchmark::kMillisecond);

void BM_AnalysisDecode(benchmark::State& state) {
    const std::string& doc = analysisDocument();
    for (auto _ : state) {
        auto r = gt::decodeDocument<gt::splittakerdata031>(doc);
        if (!r) state.SkipWithError(r.error().message().c_str());
        benchmark::DoNotOptimize(r.has_value());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_AnalysisDecode)->Unit(benchmark::kMillisecond);

void BM_AnalysisEncode(benchmark::State& state) {
    const auto file = *gt::decodeDocument<gt::splittakerdata031>(analysisDocument());
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto r = gt::encodeDocument(file);
        bytes += r->size();
        benchmark::DoNotOptimize(r->data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_AnalysisEncode)->Unit(benchmark::kMillisecond);

// The run analysis's computation over the loaded runs, with their sensor data.
void BM_RunAnalysisCompute(benchmark::State& state) {
    const auto file = *gt::decodeDocument<gt::splittakerdata031>(analysisDocument());
    std::vector<gt::analyzerdata> runs;
    for (std::size_t i = 0; i < file.athletes.size(); ++i)
        runs.push_back(gt::makeAnalyzerdata(file.athletes[i], file.info,
                                            {{}, {}, gt::Url{"file:///s/a.gkx"}, static_cast<std::int64_t>(i), {}}));
    for (auto _ : state) {
        gt::computeDerivedFields(runs, 7);
        benchmark::DoNotOptimize(runs.data());
    }
}
BENCHMARK(BM_RunAnalysisCompute)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
