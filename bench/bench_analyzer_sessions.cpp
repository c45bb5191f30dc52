// The mixed build of the run analysis (40 and 400 files of 10 runs: read, decode, runs made, the
// list's percentages and maxima) against a single-threaded bare simdjson parse of the same files,
// measured by its work: the process's CPU time of the build (every thread's) against that of the
// bare parse. The build runs on the load job's thread alone, limit 3.7: a typed decode that makes
// every record, against a parse that makes none. On an idle machine the job's pool thread wakes
// on an idle virtual CPU and the figure is either 2.2-2.3 or 2.8-3.5 from one run to the next
// (seven runs at load 1-7); 2.0-2.6 at load 48 to 65. As the screen runs it, a load job on the
// thread pool reads the files side by side with the pool's idle threads: limit 5.8 times the bare
// parse with 40 files and 4.3 with 400 (idle: 3.7-5.5 and 3.4-4.0; 1.2-2.4 and 1.2-1.7 times the
// thread alone; at load 48 to 65, 1.1 to 1.56 times the thread alone): each helper's first file
// of a build costs about three times a warm one, its caches cold, and each file's runs are made
// apart and moved into the list. The helpers' old spin before they slept cost 6.05-6.50 and
// 4.46-4.68 times the bare parse, above these limits. The side by side is held to the bare parse
// rather than to the thread alone of the same run, whose idle-machine figure swings by half.
// Either way the load job runs on a pool thread and the list is let go on the screen's, as in the
// screen. The build and the bare parse are taken in turns in the same run and compared by their
// medians, so the shared machine's load falls on both alike. The wall-clock ratio is printed
// beside: it depends on how quickly idle cores wake, so it is reported, not held to a limit. So
// are a build's context switches and page faults, and, taken in the same turns, the CPU time of
// reading the files and checking them as strictly as the typed decode does without making any
// record: the floor of any build that keeps the files' strict reading. Side by side, the bare
// parse is also shared out the same way, in the same turns: its CPU against its own on one thread
// is what sharing alone costs (1.5-2.25 with 40 files, 1.25-1.8 with 400, sixteen runs at load
// 2-9), as much as the build's side by side against its thread alone (0.9-2.2 and 0.9-1.5 in the
// same runs). The build side by side against that shared bare parse is the steadiest figure,
// 2.08-2.32 at both sizes in those runs (the thread alone's, against the bare parse on one thread,
// 2.1-3.7): limit 2.5, however the machine prices sharing. A join that copied each file's runs
// into the list instead of moving them came to 2.61 with 40 files, where its 5.72 times the bare
// parse stayed under that limit. Waking fewer helpers for a small build was measured to save
// little CPU (about 5 %) and to cost a third of its wall time.
#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "analyzer/sessions/pool_share.h"
#include "analyzer/sessions/run_list_builders.h"
#include "bench_stats.h"
#include "core/atomic_file.h"
#include "core/raw_file_writes.h"
#include "mixed_session_file.h"
#include "records/analysis/run_analysis.h"
#include "records/coding/check.h"
#include "records/coding/coding.h"

namespace {

namespace fs = std::filesystem;

struct Files {
    QTemporaryDir dir;
    std::vector<fs::path> paths;
    explicit Files(int count) {
        for (int f = 0; f < count; ++f) {
            const fs::path p = fs::path(dir.path().toStdString()) / ("s" + std::to_string(f)) / "splits.gkx";
            fs::create_directories(p.parent_path());
            (void)gt::writeFileAtomically(p, *gt::encodeDocument(gt::bench::mixedSessionFile(f)));
            paths.push_back(p);
        }
    }
};
const std::vector<fs::path>& files(int count) {
    static std::map<int, std::unique_ptr<Files>> made;
    auto& f = made[count];
    if (!f) f = std::make_unique<Files>(count);
    return f->paths;
}

using Clock = std::chrono::steady_clock;
double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

using gt::bench::processCpuSeconds;

struct Took {
    double wall = 0;
    double cpu = 0;
    double releaseCpu = 0;  // the build's list let go, after its clock
    double switches = 0;    // context switches of every thread, voluntary or not
    double pageFaults = 0;  // minor ones: fresh pages the heap touched
};

rusage usageNow() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u;
}

template <class F>
Took timed(F&& f) {
    const rusage u0 = usageNow();
    const double c0 = processCpuSeconds();
    const auto t0 = Clock::now();
    f();
    Took took{seconds(Clock::now() - t0), processCpuSeconds() - c0};
    const rusage u1 = usageNow();
    took.switches = static_cast<double>((u1.ru_nvcsw - u0.ru_nvcsw) + (u1.ru_nivcsw - u0.ru_nivcsw));
    took.pageFaults = static_cast<double>(u1.ru_minflt - u0.ru_minflt);
    return took;
}

Took bareParse(const std::vector<fs::path>& paths, simdjson::dom::parser& parser) {
    return timed([&] {
        for (const auto& p : paths) {
            auto bytes = gt::readWholeFile(p);
            simdjson::dom::element doc;
            auto error = parser.parse(bytes->data(), bytes->size()).get(doc);
            benchmark::DoNotOptimize(error);
        }
    });
}

// Started on a pool thread, as the screen's load job is, and waited for without taking it over
// (a QFuture's result would run a job not yet started on the thread asking for it).
template <class F>
void onPoolThread(F job) {
    // Held by the job too: it may still be in set_value when get() returns.
    auto done = std::make_shared<std::promise<void>>();
    auto finished = done->get_future();
    QThreadPool::globalInstance()->start([done, job = std::move(job)]() mutable {
        job();
        done->set_value();
    });
    finished.get();
}

// The bare parse shared out with the pool's idle threads as the build shares its files: what
// running side by side alone costs this machine (cold helpers, cores that share caches and
// clocks), a floor under the build's side by side that no sharing of its items can go below.
Took sharedBareParse(const std::vector<fs::path>& paths) {
    return timed([&] {
        onPoolThread([&paths] {
            gt::analyzer::shareOut(paths.size(), [&](std::size_t i) {
                thread_local simdjson::dom::parser parser;
                auto bytes = gt::readWholeFile(paths[i]);
                simdjson::dom::element doc;
                auto error = parser.parse(bytes->data(), bytes->size()).get(doc);
                benchmark::DoNotOptimize(error);
            });
        });
    });
}

// The floor under any build that keeps the files' strict reading: each file read, parsed and
// checked member by member as the typed decode checks it, with no record made.
Took strictCheck(const std::vector<fs::path>& paths) {
    return timed([&] {
        for (const auto& p : paths) {
            auto bytes = gt::readWholeFile(p);
            auto checked = gt::checkDocument<gt::splittakerdata031>(*bytes, bytes->capacity());
            benchmark::DoNotOptimize(checked);
        }
    });
}

// The screen's build of a new list: a load job on the pool reads the files (side by side, or on
// the job's thread alone) and computes the list's percentages and maxima; the screen's thread
// takes the result. The build ends there: the screen keeps the list, and letting it go is the
// work of whatever replaces it, timed apart. Negative times: the build did not make every run.
// The job is waited for as the screen's watcher waits, never run on the waiting thread: a
// QFuture's result would run a job not yet started on the thread asking for it, here the
// bench's own, whose caches the bare parse and the last list's release have just warmed.
Took mixedBuild(const std::vector<fs::path>& paths, bool sideBySide) {
    bool whole = false;
    gt::analyzer::MixedBuild build;
    Took took = timed([&] {
        onPoolThread([&] { build = gt::analyzer::readMixedSession(paths, {}, {}, 0, sideBySide, 0); });
        whole = build.runs.size() == 10 * paths.size() && build.maxima;
    });
    took.releaseCpu = timed([&] { build = {}; }).cpu;
    return whole ? took : Took{-1, -1};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Arguments: 1 the files read side by side (the screen's way), 0 on the load job's thread alone;
// the number of files. Each iteration times the build, the bare parse and the strict check, the
// first of them changing from one iteration to the next; the reported time is the build's.
void BM_MixedBuildAgainstBareParse(benchmark::State& state) {
    const auto& paths = files(static_cast<int>(state.range(1)));
    const bool sideBySide = state.range(0) != 0;
    simdjson::dom::parser parser;
    std::vector<double> bareWall, bareCpu, buildWall, buildCpu, releaseCpu, checkCpu, switches, pageFaults,
        sharedBareCpu;
    int turn = 0;
    // Side by side, the bare parse shared out is taken in the same turns.
    const int legs = sideBySide ? 4 : 3;
    for (auto _ : state) {
        Took b, m, c, s;
        // Who goes first turns round, so none always starts on a cooler cache.
        for (int leg = 0; leg < legs; ++leg) {
            switch ((turn + leg) % legs) {
                case 0:
                    b = bareParse(paths, parser);
                    break;
                case 1:
                    m = mixedBuild(paths, sideBySide);
                    break;
                case 2:
                    c = strictCheck(paths);
                    break;
                default:
                    s = sharedBareParse(paths);
            }
        }
        if (m.wall < 0) return state.SkipWithError("the build did not make every run");
        ++turn;
        bareWall.push_back(b.wall);
        bareCpu.push_back(b.cpu);
        buildWall.push_back(m.wall);
        buildCpu.push_back(m.cpu);
        releaseCpu.push_back(m.releaseCpu);
        checkCpu.push_back(c.cpu);
        switches.push_back(m.switches);
        pageFaults.push_back(m.pageFaults);
        if (sideBySide) sharedBareCpu.push_back(s.cpu);
        state.SetIterationTime(m.wall);
    }
    const double cpuRatio = median(buildCpu) / median(bareCpu);
    state.counters["bare_cpu_ms"] = median(bareCpu) * 1e3;
    state.counters["build_cpu_ms"] = median(buildCpu) * 1e3;
    state.counters["release_cpu_ms"] = median(releaseCpu) * 1e3;  // not in the build's time
    state.counters["cpu_times_bare_parse"] = cpuRatio;
    // What the strict reading alone costs, whatever is built on it.
    state.counters["strict_check_cpu_times_bare_parse"] = median(checkCpu) / median(bareCpu);
    // A build's context switches and minor page faults, every thread's.
    state.counters["build_switches"] = median(switches);
    state.counters["build_page_faults"] = median(pageFaults);
    state.counters["bare_ms"] = median(bareWall) * 1e3;
    state.counters["build_ms"] = median(buildWall) * 1e3;
    // The wall clock's ratio: with the files side by side it depends on idle cores waking.
    state.counters["wall_times_bare_parse"] = median(buildWall) / median(bareWall);
    // The thread alone runs first (see the registrations), its ratio kept for the side by side.
    static std::map<std::int64_t, double> aloneRatio;
    if (!sideBySide) aloneRatio[state.range(1)] = cpuRatio;
    const double alone = aloneRatio.count(state.range(1)) ? aloneRatio[state.range(1)] : 0;
    if (sideBySide && alone > 0) state.counters["cpu_times_thread_alone"] = cpuRatio / alone;
    if (sideBySide) {
        // The bare parse's own price of being shared out, and the build against it: both shared
        // the same way in the same turns, so what sharing costs falls on both alike.
        const double sharedRatio = median(sharedBareCpu) / median(bareCpu);
        state.counters["shared_bare_cpu_times_bare_parse"] = sharedRatio;
        state.counters["cpu_times_shared_bare_parse"] = median(buildCpu) / median(sharedBareCpu);
    }
    auto fail = [&](const std::string& what, double ratio, double limit) {
        // The counters are not shown beside a failure: its text carries the figures.
        const std::string failure = "the build's CPU time is " + std::to_string(ratio) + " times " + what +
                                    ", more than " + std::to_string(limit) + " (" +
                                    std::to_string(median(buildCpu) * 1e3) + " ms against " +
                                    std::to_string(median(bareCpu) * 1e3) + " ms; wall clock " +
                                    std::to_string(median(buildWall) / median(bareWall)) +
                                    "; reading, parsing and checking the files alone " +
                                    std::to_string(median(checkCpu) / median(bareCpu)) + ")";
        state.SkipWithError(failure.c_str());
    };
    const double limit = !sideBySide ? 3.7 : state.range(1) <= 40 ? 5.8 : 4.3;
    if (cpuRatio > limit) return fail("the bare parse's", cpuRatio, limit);
    constexpr double sharedLimit = 2.5;
    if (sideBySide && median(buildCpu) / median(sharedBareCpu) > sharedLimit)
        fail("the bare parse's shared out the same way", median(buildCpu) / median(sharedBareCpu),
             sharedLimit);
}
BENCHMARK(BM_MixedBuildAgainstBareParse)
    ->Args({0, 40})
    ->Args({1, 40})
    ->Iterations(400)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixedBuildAgainstBareParse)
    ->Args({0, 400})
    ->Args({1, 400})
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
