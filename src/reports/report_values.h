#pragma once
// The numbers behind the analysis reports' cells: the colour of a time among the times of its
// category, the potential (best sections) of an athlete or of the whole field, and the spread
// of an athlete's times. Section lists may hold ten entries (the split taker writes ten) or
// eleven; a missing entry reads as an untimed section.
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

// The background of a time cell: green for the fastest of its column among the runs of the
// category, through white, to red for the slowest. Column 1 to 10 is section 1 to 10, column 11
// the total time. A time of 0 stays clear.
QColor valueScaleColor(int column, const std::string& category, const std::vector<athletedata031>& runs,
                       double value);

// The best section times of the runs whose first name entry is `name` ("ALL": every run);
// entry 10 is the sum of the best times of sections 0 to 9.
std::array<double, 11> potentialRun(const std::string& name, const std::vector<athletedata031>& runs);

// The sample standard deviations of the athlete's section times 0 to 10 (neither 0 nor 99.99)
// and, in entry 11, of the total times of its runs whose first n sections are all counted.
std::array<double, 12> sectionDeviations(const std::string& name, const std::vector<athletedata031>& runs, int n);

}  // namespace gt
