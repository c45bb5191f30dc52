#pragma once
// The 30-second sprint test report of one athlete: a cover, an introduction and eleven chart
// pages, one per measure, charted stroke by stroke over the time of the sprint with a few
// figures (peak, time to peak, drop at the end, average, variations from start to end).
#include <QString>
#include <optional>
#include <vector>

#include "physical_tests/test_rows.h"
#include "reports/report_charts.h"

namespace gt::tests {

// The page order after the cover and the introduction.
extern const std::vector<QString> sprintReportSections;

// Why the row cannot be reported (fewer than four strokes, fewer than three GPS samples, lists
// of unequal lengths); none when it can.
std::optional<QString> sprintReportGap(const testStruct& row);

// Thirteen pages; call only for a row without a gap.
std::vector<reports::ChartedPage> sprintReportPages(const testStruct& row);

}  // namespace gt::tests
