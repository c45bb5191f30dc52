#pragma once
// The numbers behind the report and table cells: the colour of a time among the times of its
// column, the traffic-light ramp of a deviation, the potential (best sections) of an athlete or
// of the whole field, and the spread of an athlete's times. No widgets: logic libraries use it. Section lists
// may hold ten entries (the split taker writes ten) or eleven; a missing entry reads as an untimed section.
#include <QColor>
#include <array>
#include <string>
#include <vector>

#include "records/analysis/athletedata031.h"

namespace gt {

// The marker of a section time that is not to be counted.
inline constexpr double uncountedSectionTime = 99.99;

// The athlete as the reports show it: the first name entry, empty when there is none.
const std::string& firstNameEntry(const athletedata031& run);

// Section time `slot` of the run, 0 when its list has no such entry.
double sectionTime(const athletedata031& run, std::size_t slot);

// The percentile of the values for q from 0 (the smallest) to 1 (the largest), interpolated
// linearly at rank q x (count - 1). 0 for no values.
double percentile(std::vector<double> values, double q);

// The sample standard deviation (divisor count - 1); 0 for fewer than two values.
double sampleStandardDeviation(const std::vector<double>& values);

// Over the runs of the category, in order: lists 0 to 9 hold their section times 0 to 9, list 10
// their total times.
std::array<std::vector<double>, 11> categoryColumnValues(const std::string& category,
                                                         const std::vector<athletedata031>& runs);

// The band of a value among the values of its column, by their percentiles: green for the
// smallest, through white, to red for the largest. Values of 0 (untimed) are no reference
// unless the column holds nothing else. A value of 0, or an empty column, stays clear.
QColor valueBandColor(std::vector<double> values, double value);

// The same bands worked out once for a column, for colouring many of its cells.
struct ValueBands {
    bool empty = true;
    double smallest = 0;
    double largest = 0;
    std::array<double, 11> bounds{};  // the percentiles 0, 0.1, ..., 1
};
ValueBands valueBands(std::vector<double> values);
QColor bandColor(const ValueBands& bands, double value);

// valueBandColor of a time cell among the runs of the category. Column 1 to 10 is section 1 to
// 10, column 11 the total time; any other column stays clear.
QColor valueScaleColor(int column, const std::string& category, const std::vector<athletedata031>& runs,
                       double value);

// The traffic-light ramp of a value v against its limit m (opaque): 0 is green (20, 220, 20);
// up to m/2 - 0.5 it pales towards white as (x, 255, x), x = 20 + 470 v / (m - 1); up to
// m/2 + 0.5 white; up to m it reddens as (255, y, y), y = 542.22 - 470 v / (m - 1); anything
// else, negative values and values above m included, is red (255, 20, 20). Components are
// clamped to 0..255.
QColor trafficLightColor(double v, double m);

// Where the best of a section's times is: the smallest that is not 0, the first on ties;
// -1 when every time is 0 (or there is none).
int bestTimeIndex(const std::vector<double>& times);

// The best section times of the runs whose first name entry is `name` ("ALL": every run);
// entry 10 is the sum of the best times of sections 0 to 9.
std::array<double, 11> potentialRun(const std::string& name, const std::vector<athletedata031>& runs);

// The sample standard deviations of the athlete's section times 0 to 10 (neither 0 nor 99.99)
// and, in entry 11, of the total times of its runs whose first n sections are all counted.
std::array<double, 12> sectionDeviations(const std::string& name, const std::vector<athletedata031>& runs,
                                         int n);

}  // namespace gt
