#pragma once
// The expected-time estimate of analysis files older than 0.18, which stored no perfect run and
// no expected times. It differs from the estimate the split taker keeps today (derived_values.h):
// twelve slots, split times from the eleventh on folded into slot 10, the sprint in the slot
// after the run's last split, and the largest and smallest ratios dropped after a descending
// sort. Files converted once keep these values, so the rule stays as it was.
#include <array>
#include <vector>

namespace gt {

struct RunTimes {
    const std::vector<double>* times;  // the run's split times
    double sprinttime;
};

struct ExpectedTime {
    double xPer;
    double xTime;
};

class ExpectedTimeEstimate {
public:
    static constexpr std::size_t slotCount = 12;

    // First pass over every run of the file, in file order.
    explicit ExpectedTimeEstimate(const std::vector<RunTimes>& runs);

    const std::array<double, slotCount>& bestSectionTimes() const { return best_; }
    // The sum of the twelve slots, slot 0 first.
    double perfectRun() const { return perfect_; }
    // Second pass, for one run.
    ExpectedTime of(const RunTimes& run) const;

private:
    std::array<double, slotCount> best_{};
    double perfect_ = 0;
};

// Runs of any layout: anything with sectioninfo.times and sectioninfo.sprinttime.
template <class Athlete>
std::vector<RunTimes> runTimesOf(const std::vector<Athlete>& athletes) {
    std::vector<RunTimes> runs;
    runs.reserve(athletes.size());
    for (const Athlete& a : athletes) runs.push_back({&a.sectioninfo.times, a.sectioninfo.sprinttime});
    return runs;
}

}  // namespace gt
