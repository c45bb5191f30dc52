/*
 * Works out, for a set of runs, the accumulated times, how far each time lies behind the best of
 * its column in percent, and where the colour scales end. It goes through the runs twice, because
 * no percentage can be known until the best times of all runs are.
 */
#include "video_tools/tableanalyzer/table_derived.h"

#include <algorithm>
#include <optional>

namespace gt::video_tools {

namespace {

// The smallest time taken, or the reference that stands for none. Only times above 0 count: 0
// is a split not taken and a sprint time below 0 says the run has none.
class Best {
public:
    void take(double v) {
        if (v > 0 && (!value_ || v < *value_)) value_ = v;
    }
    double orNone(double none) const { return value_.value_or(none); }

private:
    std::optional<double> value_;
};

// A time of 66 against a best of 60 gives 10, the best itself 0, and a time of 0 gives -100.
double behind(double value, double best) {
    return (value / best - 1) * 100;
}

double penaltyAt(const sectionmaindata& s, std::size_t k) {
    return k < s.pens.size() ? double(s.pens[k]) : 0.0;
}

}  // namespace

void computeTableDerived(std::vector<analyzerdata>& runs, ColourScaleEnds& ends) {
    // There are at least 12 entries, more if a run has more splits, so the vectors below can be
    // indexed by any run's split number.
    std::size_t entries = 12;
    for (const analyzerdata& r : runs) entries = std::max(entries, r.sectioninfo.times.size());

    std::vector<Best> times(entries), withPens(entries), sums(entries);
    Best total, sprint, real, totalWithPen;
    for (analyzerdata& r : runs) {
        sectionmaindata& s = r.sectioninfo;
        s.accutimes.clear();
        s.pertimes.clear();
        s.pertimesandpen.clear();
        s.peraccutimes.clear();
        double sum = 0;
        for (std::size_t k = 0; k < s.times.size(); ++k) {
            // The sum still holds just the splits before k here, so the split's own time is added
            // after this call.
            s.accutimes.push_back(accumulatedTime(s, k, sum));
            sum += s.times[k];
            times[k].take(s.times[k]);
            // The time is tested without its penalty. Otherwise a split not taken, with time 0 and
            // penalty 2, would enter as 2 and become the best.
            if (s.times[k] != 0) withPens[k].take(s.times[k] + penaltyAt(s, k));
            sums[k].take(s.accutimes.back());
        }
        total.take(s.totaltime);
        sprint.take(s.sprinttime);
        real.take(s.realtime);
        if (s.totaltime != 0) totalWithPen.take(s.totaltime + double(s.totalpen));
    }

    ends = ColourScaleEnds{};
    ends.sections.assign(entries, 0.0);
    auto grow = [](double& end, double p) {
        // The ends start at 0, so the -100 of a time not taken cannot lower them.
        if (p > end) end = p;
    };
    for (analyzerdata& r : runs) {
        sectionmaindata& s = r.sectioninfo;
        for (std::size_t k = 0; k < s.times.size(); ++k) {
            // When no run has a time for this split, the sentinel takes the best's place, which
            // keeps the division away from a missing value.
            s.pertimes.push_back(behind(s.times[k], times[k].orNone(sectionReferenceSentinel)));
            s.pertimesandpen.push_back(
                behind(s.times[k] + penaltyAt(s, k), withPens[k].orNone(sectionReferenceSentinel)));
            s.peraccutimes.push_back(behind(s.accutimes[k], sums[k].orNone(sectionReferenceSentinel)));
            grow(ends.sections[k], s.pertimes[k]);
        }
        s.totalpertime = behind(s.totaltime, total.orNone(totalReferenceSentinel));
        s.sprintpertime = behind(s.sprinttime, sprint.orNone(totalReferenceSentinel));
        s.realpertime = behind(s.realtime, real.orNone(totalReferenceSentinel));
        s.totalpertimeandpen =
            behind(s.totaltime + double(s.totalpen), totalWithPen.orNone(totalReferenceSentinel));
        grow(ends.total, s.totalpertime);
        grow(ends.sprint, s.sprintpertime);
        grow(ends.real, s.realpertime);
    }
}

}  // namespace gt::video_tools
