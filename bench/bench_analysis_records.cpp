// The record coder on a realistic analysis file: 20 runs of 100 s, each with boat motion at
// 100 Hz, watch motion at 50 Hz, heart rate and GPS at 1 Hz, full sections, penalties,
// upstreams, micro-splits, tags and time losses. Typed decode against a bare simdjson DOM parse
// of the same bytes, and encode throughput.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "analysis_document.h"
#include "mixed_session_file.h"
#include "records/analysis/analysis.h"
#include "records/analysis/run_analysis.h"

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
        runs.push_back(
            gt::makeAnalyzerdata(file.athletes[i], file.info,
                                 {{}, {}, gt::Url{"file:///s/a.gkx"}, static_cast<std::int64_t>(i), {}}));
    for (auto _ : state) {
        gt::computeDerivedFields(runs, 7);
        benchmark::DoNotOptimize(runs.data());
    }
}
BENCHMARK(BM_RunAnalysisCompute)->Unit(benchmark::kMicrosecond);

// The records' share of a mixed build, without the file system: 40 small session files of 10
// runs (in memory, padded as a file read leaves them), each decoded strictly and its runs taken
// over into one list, then the list's percentages; against a bare simdjson parse of the same
// bytes. The halves are taken in turns in each iteration and compared by their medians; the
// reported time is the records' half.
std::vector<std::string> sessionFiles() {
    std::vector<std::string> files;
    for (int f = 0; f < 40; ++f) {
        std::string bytes = *gt::encodeDocument(gt::bench::mixedSessionFile(f));
        bytes.reserve(bytes.size() + simdjson::SIMDJSON_PADDING);
        files.push_back(std::move(bytes));
    }
    return files;
}

void BM_SessionRunsAgainstBareParse(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::vector<std::string> files = sessionFiles();
    simdjson::dom::parser parser;
    std::vector<double> bare, records;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const auto& f : files) {
            simdjson::dom::element doc;
            auto error = parser.parse(f.data(), f.size(), false).get(doc);
            benchmark::DoNotOptimize(error);
        }
        const auto t1 = Clock::now();
        std::vector<gt::analyzerdata> runs;
        runs.reserve(400);
        for (const auto& f : files) {
            auto record = gt::decodeDocument<gt::splittakerdata031>(f, f.capacity());
            if (!record) return state.SkipWithError(record.error().message().c_str());
            for (std::size_t i = 0; i < record->athletes.size(); ++i)
                runs.push_back(gt::makeAnalyzerdata(
                    std::move(record->athletes[i]), record->info,
                    {{}, {}, gt::Url{"file:///s/splits.gkx"}, static_cast<std::int64_t>(i), {}}, true));
        }
        gt::computeDerivedFields(runs, 0, true);
        benchmark::DoNotOptimize(runs.data());
        const auto t2 = Clock::now();
        bare.push_back(std::chrono::duration<double>(t1 - t0).count());
        records.push_back(std::chrono::duration<double>(t2 - t1).count());
        state.SetIterationTime(records.back());
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const double b = median(bare), r = median(records);
    state.counters["bare_ms"] = b * 1e3;
    state.counters["records_ms"] = r * 1e3;
    state.counters["times_bare_parse"] = b > 0 ? r / b : 0;
}
BENCHMARK(BM_SessionRunsAgainstBareParse)->Iterations(400)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
