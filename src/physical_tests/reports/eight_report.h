#pragma once
// The figure-eight test report of one athlete: a cover, an introduction naming the lap count
// and the gate distance, and fourteen measure pages, each charting the athlete's per-lap values
// with a note and, for five measures, averages and total changes.
#include <QString>
#include <optional>
#include <vector>

#include "physical_tests/test_rows.h"
#include "reports/report_charts.h"

namespace gt::tests {

extern const std::vector<QString> eightTestReportSections;

// Why the row cannot be reported with `laps` laps (a lap count below 1, or a per-lap list the
// pages read lap by lap holding fewer values); none when it can.
std::optional<QString> eightReportGap(const testStruct& row, int laps);

// Sixteen pages; call only for a row without a gap.
std::vector<reports::ChartedPage> eightReportPages(const testStruct& row, int laps, int distance);

}  // namespace gt::tests
