// The record coder on a realistic boat-motion recording (100,000 samples, about 25 MB):
// typed decode against a bare simdjson DOM parse of the same bytes, and encode throughput.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <cmath>

#include "records/sensors/sensor_samples.h"

namespace {

// The document is built once, on the first call, and every later call returns the same string.
// Each benchmark calls this before its loop, so building and encoding the samples stay out of the
// measured time. The values depend on i alone, so every run of the program works on the same
// samples.
const std::string& recordingDocument() {
    static const std::string doc = [] {
        std::vector<gt::boatmotionrawdata_v5> samples;
        samples.reserve(100000);
        for (int i = 0; i < 100000; ++i) {
            const double t = 1714557600.0 + i * 0.01;
            samples.push_back({t,
                               {std::sin(i * 0.1) * 0.8, std::cos(i * 0.07) * 0.3, -1.0 + 0.01 * std::sin(i)},
                               {0.02 * i / 1000.0, -0.5 + 0.001 * (i % 1000), 0.25},
                               {0.01 * std::sin(i * 0.01), 0.2 * std::cos(i * 0.03), 1.5 + 0.0001 * i},
                               {0.001 * (i % 7), -0.002 * (i % 11), -0.99}});
        }
        return *gt::encodeDocument(samples);
    }();
    return doc;
}

double secondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The bare parse's best of five, measured once; the typed decode reports its speed against it.
double bareParseSeconds() {
    static const double best = [] {
        simdjson::dom::parser parser;
        // Starts above any real parse time, so the first run always replaces it.
        double b = 1e9;
        // One parser serves all five runs. The first has to allocate its buffers and the later
        // ones can reuse them, so taking the minimum drops that cost.
        for (int i = 0; i < 5; ++i)
            b = std::min(b, secondsOf([&] {
                             // The last argument lets simdjson copy the text into a padded buffer
                             // first, so that copy counts as part of the bare time.
                             auto r =
                                 parser.parse(recordingDocument().data(), recordingDocument().size(), true);
                             benchmark::DoNotOptimize(r.error());
                         }));
        return b;
    }();
    return best;
}

void BM_BareDomParse(benchmark::State& state) {
    const std::string& doc = recordingDocument();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        auto r = parser.parse(doc.data(), doc.size(), true);
        benchmark::DoNotOptimize(r.error());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_BareDomParse)->Unit(benchmark::kMillisecond);

void BM_TypedDecode(benchmark::State& state) {
    const std::string& doc = recordingDocument();
    // Taken before the loop, so the five reference parses don't count towards this benchmark's
    // time.
    const double bare = bareParseSeconds();
    double total = 0;
    for (auto _ : state) {
        // The decode is timed here as well because the counter needs a mean in seconds: with a
        // bare parse of 0.01 s and 20 decodes in 0.4 s, the mean is 0.02 s and the counter 0.5.
        total += secondsOf([&] {
            auto r = gt::decodeDocument<std::vector<gt::boatmotionrawdata_v5>>(doc);
            benchmark::DoNotOptimize(r.has_value());
        });
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
    // 1.0 would be as fast as the bare parse; the target is at least 0.5.
    state.counters["speed_vs_bare_parse"] = bare / (total / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TypedDecode)->Unit(benchmark::kMillisecond);

void BM_Encode(benchmark::State& state) {
    // Decoded once outside the loop, so the loop measures encoding alone.
    const auto samples = *gt::decodeDocument<std::vector<gt::boatmotionrawdata_v5>>(recordingDocument());
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto r = gt::encodeDocument(samples);
        bytes += r->size();
        benchmark::DoNotOptimize(r->data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
