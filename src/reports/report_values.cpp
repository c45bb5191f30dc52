/*
 * Works out the numbers and colours of report cells from lists of runs. For a cell colour,
 * valueScaleColor gathers the column's times within a category, valueBands turns them into
 * percentile bounds and bandColor finds the band of the value. The potential and the deviations
 * are gathered per athlete by first name entry instead. A time of 0 means untimed throughout, and
 * sectionTime supplies that 0 for entries a run lacks, so lists of differing length can be read
 * alike.
 */
#include "reports/report_values.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace gt {
namespace {

constexpr std::size_t columnSlots = 10;  // the reports show at most ten sections

double sum(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0);
}

// The marker is compared exactly, so only a time stored as that very constant is left out.
bool counted(double time) {
    return time != 0 && time != uncountedSectionTime;
}

QColor rgb(int r, int g, int b, double alpha = 1.0) {
    return QColor::fromRgbF(r / 255.0f, g / 255.0f, b / 255.0f, float(alpha));
}

struct Band {
    double upper;  // q of the band's upper percentile
    QColor colour;
};

// Entry k colours the values above bounds[k] up to and including bounds[k + 1] of ValueBands, so
// the entries must stay in rising order. The bounds array holds one more element than this table.
const std::array<Band, 10>& bands() {
    static const std::array<Band, 10> table{{
        {0.1, rgb(80, 255, 80)},
        {0.2, rgb(150, 255, 150)},
        {0.3, rgb(180, 255, 180)},
        {0.4, rgb(220, 255, 220)},
        {0.5, rgb(255, 255, 255)},
        {0.6, rgb(255, 255, 255)},
        {0.7, rgb(255, 220, 220)},
        {0.8, rgb(255, 180, 180)},
        {0.9, rgb(255, 150, 150)},
        {1.0, rgb(255, 0, 0, 0.8)},
    }};
    return table;
}

}  // namespace

const std::string& firstNameEntry(const athletedata031& run) {
    // Static, so that the returned reference stays valid after the call.
    static const std::string none;
    return run.names.empty() ? none : run.names.front();
}

double sectionTime(const athletedata031& run, std::size_t slot) {
    const auto& times = run.sectioninfo.times;
    return slot < times.size() ? times[slot] : 0.0;
}

// For 10, 20, 30, 40 and q = 0.5 the rank is 1.5, halfway between 20 and 30, so the result is 25.
// The list is taken by value because it is sorted here.
double percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    q = std::clamp(q, 0.0, 1.0);
    const double rank = q * double(values.size() - 1);
    const auto lower = std::size_t(std::floor(rank));
    // No upper neighbour to interpolate with: q is 1 or there is a single value.
    if (lower + 1 >= values.size()) return values.back();
    const double fraction = rank - double(lower);
    return values[lower] + fraction * (values[lower + 1] - values[lower]);
}

// For 2, 4, 6 the mean is 4, the squares add up to 8, and 8 / 2 gives a deviation of 2.
double sampleStandardDeviation(const std::vector<double>& values) {
    if (values.size() < 2) return 0;
    const double mean = sum(values) / double(values.size());
    double squares = 0;
    for (double v : values) squares += (v - mean) * (v - mean);
    return std::sqrt(squares / double(values.size() - 1));
}

std::array<std::vector<double>, 11> categoryColumnValues(const std::string& category,
                                                         const std::vector<athletedata031>& runs) {
    std::array<std::vector<double>, 11> lists;
    for (const auto& run : runs) {
        if (run.cat != category) continue;
        // A missing section is added as 0, so within a category all lists have the same length and
        // the same run order.
        for (std::size_t k = 0; k < columnSlots; ++k) lists[k].push_back(sectionTime(run, k));
        lists[columnSlots].push_back(run.sectioninfo.totaltime);
    }
    return lists;
}

ValueBands valueBands(std::vector<double> list) {
    ValueBands out;
    // Untimed runs are no reference, unless nothing else is there.
    if (sum(list) > 0) list.erase(std::remove(list.begin(), list.end(), 0.0), list.end());
    if (list.empty()) return out;
    std::sort(list.begin(), list.end());
    out.empty = false;
    out.smallest = list.front();
    out.largest = list.back();
    out.bounds[0] = percentile(list, 0);
    for (std::size_t k = 0; k < bands().size(); ++k) out.bounds[k + 1] = percentile(list, bands()[k].upper);
    return out;
}

// The smallest value is tested first because the bands exclude their lower bound. With bounds 10,
// 11, ... 20, a value of 12.5 lies above bounds[2] and not above bounds[3], so it takes the third
// colour. When ties make two bounds equal, that band is empty and is passed over. A value outside
// the column's range stays clear.
QColor bandColor(const ValueBands& b, double value) {
    if (value == 0 || b.empty) return Qt::transparent;
    if (value == b.smallest) return rgb(0, 255, 0);
    for (std::size_t k = 0; k < bands().size(); ++k)
        if (b.bounds[k] < value && value <= b.bounds[k + 1]) return bands()[k].colour;
    if (value == b.largest) return rgb(255, 20, 20);
    return Qt::transparent;
}

QColor valueBandColor(std::vector<double> list, double value) {
    if (value == 0) return Qt::transparent;
    return bandColor(valueBands(std::move(list)), value);
}

// The column's lists are gathered and sorted anew on each call; to colour many cells of one
// column, use valueBands once and bandColor per cell.
QColor valueScaleColor(int column, const std::string& category, const std::vector<athletedata031>& runs,
                       double value) {
    if (column < 1 || column > 11) return Qt::transparent;
    return valueBandColor(std::move(categoryColumnValues(category, runs)[std::size_t(column - 1)]), value);
}

// With m = 10, v = 2 gives x = 20 + 940 / 9, about 124, a light green; 5 is white; 8 gives y of
// about 124, a light red. Both ramps reach 255 where they meet the white range. With m = 1 the
// white range covers everything above 0 up to 1, so the division by m - 1 is not reached.
QColor trafficLightColor(double v, double m) {
    auto channel = [](double c) { return float(std::clamp(c, 0.0, 255.0) / 255.0); };
    auto colour = [&](double r, double g, double b) {
        return QColor::fromRgbF(channel(r), channel(g), channel(b));
    };
    if (v == 0) return colour(20, 220, 20);
    if (v > 0 && v <= m / 2 - 0.5) {
        const double x = 20 + 470 * v / (m - 1);
        return colour(x, 255, x);
    }
    if (v > 0 && v <= m / 2 + 0.5) return colour(255, 255, 255);
    if (v > 0 && v <= m) {
        const double y = 542.22 - 470 * v / (m - 1);
        return colour(255, y, y);
    }
    return colour(255, 20, 20);
}

int bestTimeIndex(const std::vector<double>& times) {
    int best = -1;
    for (std::size_t k = 0; k < times.size(); ++k)
        if (times[k] != 0 && (best < 0 || times[k] < times[std::size_t(best)])) best = int(k);
    return best;
}

// Runs with sections 5.1, 6.0 and 5.3, 5.8 give 5.1 and 5.8, with 10.9 in entry 10. A section
// without a time gives 0 and adds nothing to the sum.
std::array<double, 11> potentialRun(const std::string& name, const std::vector<athletedata031>& runs) {
    std::array<std::vector<double>, 10> sections;
    const bool everyone = name == "ALL";
    for (const auto& run : runs) {
        if (!everyone && firstNameEntry(run) != name) continue;
        const auto& times = run.sectioninfo.times;
        for (std::size_t j = 0; j < times.size() && j < sections.size(); ++j) sections[j].push_back(times[j]);
    }
    std::array<double, 11> best{};
    for (std::size_t j = 0; j < sections.size(); ++j) {
        const int b = bestTimeIndex(sections[j]);
        best[j] = b < 0 ? 0.0 : sections[j][std::size_t(b)];
    }
    best[10] = std::accumulate(best.begin(), best.begin() + 10, 0.0);
    return best;
}

std::array<double, 12> sectionDeviations(const std::string& name, const std::vector<athletedata031>& runs,
                                         int n) {
    std::array<double, 12> out{};
    std::vector<double> totals;
    std::array<std::vector<double>, 11> sections;
    for (const auto& run : runs) {
        if (firstNameEntry(run) != name) continue;
        bool complete = true;
        // A single uncounted section keeps the run's total out, but not its other sections: with n
        // = 3 and times 5.1, 0, 6.2, the loop below still takes 5.1 and 6.2. With n = 0 the total
        // of every run of the athlete counts.
        for (int j = 0; j < n; ++j) complete = complete && counted(sectionTime(run, std::size_t(j)));
        if (complete) totals.push_back(run.sectioninfo.totaltime);
        for (std::size_t j = 0; j < sections.size(); ++j) {
            const double t = sectionTime(run, j);
            if (counted(t)) sections[j].push_back(t);
        }
    }
    for (std::size_t j = 0; j < sections.size(); ++j) out[j] = sampleStandardDeviation(sections[j]);
    out[11] = sampleStandardDeviation(totals);
    return out;
}

}  // namespace gt
