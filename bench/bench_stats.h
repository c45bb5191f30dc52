#pragma once
// The middle of a run's timings, for the benchmarks that compare medians.
#include <algorithm>
#include <vector>

namespace gt::bench {

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

}  // namespace gt::bench
