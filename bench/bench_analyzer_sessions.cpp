// The mixed build of the run analysis (40 and 400 files of 10 runs: read, decode, runs made, the
// list's percentages and maxima) against its floor, measured by its work: the process's CPU time
// of the build (every thread's) against that of the same files read, parsed and checked as
// strictly as the typed decode checks them, with no record made (the strict check): the floor of
// any build that keeps the files' strict reading. The build runs on the load job's thread alone,
// or, as the screen runs it, a load job on the thread pool reads the files side by side with the
// pool's idle threads; side by side the floor is priced as sharing prices the same work: the
// strict check times what the bare simdjson parse shared out the same way costs against the bare
// parse on one thread, both taken in the same turns (1.5-2.25 with 40 files, 1.25-1.8 with 400,
// sixteen runs at load 2-9: each helper's first file costs about three times a warm one, its
// caches cold). Limit, either way: 2.5 times the floor. The typed decode makes every record the
// strict check walks, and making them may cost as much again as the walk itself (twice the
// floor); the load job's pool thread, woken on an idle virtual CPU, makes the build either of two
// levels from one run to the next (2.2-2.3 or 2.8-3.5 times the bare parse), a quarter more that
// the floor does not share. Measured: 1.46-1.98 times the floor on the thread alone, 1.47-1.72
// side by side (load 5-20). The earlier limits against the bare parse alone (3.7 on the thread
// alone, 5.8 and 4.3 side by side) had been set just above what the code did. What sharing itself
// costs (the helpers' old spin before they slept came to 6.05-6.50 and 4.46-4.68 times the bare
// parse) falls on the floor as well, so it is printed (the shared bare parse against the bare
// parse), not held here. Either way
// the load job runs on a pool thread and the list is let go on the screen's, as in the screen. The
// build and its peers are taken in turns in the same run and compared by their medians, so the
// shared machine's load falls on all alike. The ratios to the bare parse, to the thread alone and
// the wall clock's are printed beside: the wall clock depends on how quickly idle cores wake, so it
// is reported, not held to a limit. So are a build's context switches and page faults. Waking
// fewer helpers for a small build was measured to save little CPU (about 5 %) and to cost a third
// of its wall time.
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
// checked member by member as the typed decode checks it, with no record made. On a pool thread,
// where the build's load job runs: a pool thread waking on an idle virtual CPU costs more than
// the bench's own warm one, and the floor pays it alike.
Took strictCheck(const std::vector<fs::path>& paths) {
    return timed([&] {
        onPoolThread([&paths] {
            for (const auto& p : paths) {
                auto bytes = gt::readWholeFile(p);
                auto checked = gt::checkDocument<gt::splittakerdata031>(*bytes, bytes->capacity());
                benchmark::DoNotOptimize(checked);
            }
        });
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
    // The floor: the strict check, side by side priced by what sharing costs the bare parse.
    const double sharing = sideBySide ? median(sharedBareCpu) / median(bareCpu) : 1.0;
    const double floorCpu = median(checkCpu) * sharing;
    const double overFloor = median(buildCpu) / floorCpu;
    state.counters["cpu_times_floor"] = overFloor;
    // Making the records may cost as much again as the strict reading they come from, and the
    // pool thread's idle wake a quarter more.
    constexpr double overFloorLimit = 2.5;
    if (overFloor > overFloorLimit)
        fail(sideBySide ? "the strict check's, priced as shared out the same way" : "the strict check's",
             overFloor, overFloorLimit);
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
