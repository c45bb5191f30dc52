#pragma once
// The developer test of the podium against the ideal run: for every analysis file below a
// folder, how far the first- and the third-placed athletes were behind the run made of the
// file's fastest split times, split by split, in percent; then the average per split over the
// files.
#include <QString>
#include <filesystem>
#include <vector>

#include "records/analysis/splittakerdata031.h"

namespace gt::video_tools {

struct FilePlacing {
    std::vector<double> first;  // percent behind the ideal run, per timed split
    std::vector<double> third;
    bool counted = false;  // false: the file has no splits (totalsplits below 1)
};

// One file. Splits past totalsplits are left out, a missing penalty counts 0; a split nobody
// timed keeps 999.99 s as its best time, as the test always had it.
FilePlacing placingOf(const splittakerdata031& record);

// The mean per split over the lists that reach that split, as long as the longest list; empty
// without lists (never a division by zero).
std::vector<double> averagePerSplit(const std::vector<std::vector<double>>& lists);

// "[1.5, 3.0]": shortest round-trip numbers, separated by a comma and a blank.
QString listText(const std::vector<double>& values);

struct PlacingTestResult {
    std::vector<double> fpersFirst;
    std::vector<double> fpersThird;
    bool completed = false;  // false: a file could not be read even after its upgrade
};

// Every analysis file below `folder` through the versioned reader (older layouts are upgraded
// in place on the way), with the console lines of the test. Blocks; run it off the screen's thread.
PlacingTestResult runPlacingTest(const std::filesystem::path& folder);

}  // namespace gt::video_tools
