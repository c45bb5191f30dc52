#pragma once
// The middle of a run's timings, for the benchmarks that compare medians, the process's CPU
// time and the machine's load printed beside them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace gt::bench {

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

// The CPU time of every thread of this process so far, in seconds: the work done, whatever the
// idle cores.
inline double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The machine's load average over the last minute; 0 when it cannot be read.
inline double oneMinuteLoad() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : 0;
}

// For a limit that holds only while cores are idle: says so in the output, with the load, which
// it returns for the bench's own lines.
inline double noteIdleCores(benchmark::State& state) {
    const double load = oneMinuteLoad();
    state.counters["load_1min"] = load;
    state.SetLabel("limit needs idle cores");
    return load;
}

}  // namespace gt::bench
