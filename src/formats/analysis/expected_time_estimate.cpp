#include "formats/analysis/expected_time_estimate.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace gt {
namespace {

constexpr std::size_t lastSplitSlot = 10;
constexpr std::size_t lastSlot = ExpectedTimeEstimate::slotCount - 1;

void offer(double& slot, double time) {
    if (time != 0 && (slot == 0 || time < slot)) slot = time;
}

}  // namespace

ExpectedTimeEstimate::ExpectedTimeEstimate(const std::vector<RunTimes>& runs) {
    for (const RunTimes& run : runs) {
        std::size_t s = 0;
        for (double t : *run.times) {
            if (s == lastSlot) s = lastSplitSlot;
            offer(best_[s], t);
            ++s;
        }
        offer(best_[s], run.sprinttime);  // s is at most 11 here
    }
    for (double b : best_) perfect_ += b;
}

ExpectedTime ExpectedTimeEstimate::of(const RunTimes& run) const {
    const std::vector<double>& times = *run.times;
    std::vector<double> ratios;
    ratios.reserve(times.size() + 1);
    // Up to eleven split times each read their own slot; a longer run reads its later ones from
    // slot 10 and its sprint from slot 11, where the first pass put them.
    for (std::size_t j = 0; j < times.size(); ++j)
        if (times[j] > 0) ratios.push_back(times[j] / best_[std::min(j, lastSplitSlot)]);
    ratios.push_back(run.sprinttime / best_[std::min(times.size(), lastSlot)]);

    // Descending, with a not-a-number ratio (a sprint of 0 over an empty slot) placed last, so
    // that it is the one the second removal takes. std::sort itself cannot order NaN.
    const auto numbers =
        std::partition(ratios.begin(), ratios.end(), [](double r) { return !std::isnan(r); });
    std::sort(ratios.begin(), numbers, std::greater<double>());
    ratios.erase(ratios.begin());
    if (!ratios.empty()) ratios.pop_back();

    double xPer = 0;
    if (!ratios.empty()) {
        double sum = 0;
        for (double r : ratios) sum += r;
        if (sum != INFINITY) xPer = sum / static_cast<double>(ratios.size());
    }
    // Damaged times (huge or of mixed sign) can still give an infinite or undefined mean; a
    // record holding one could not be written at all.
    if (!std::isfinite(xPer)) xPer = 0;
    double xTime = perfect_ * xPer;
    if (!std::isfinite(xTime)) xTime = 0;
    return {xPer, xTime};
}

}  // namespace gt
