#pragma once
// One run of a test report over the rows the screen shows: every reportable row becomes one
// PDF beside the analysis file, named after its athlete. A row's pages and charts are laid out
// on the caller's thread (the main thread: charts are drawn as they are placed), and its file is
// handed to the thread pool as soon as they are, so the writing of one athlete's report runs
// while the next one is laid out.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/expected.h"
#include "physical_tests/test_rows.h"
#include "platform/pdf/page.h"
#include "reports/report_charts.h"

namespace gt::tests {

struct TestReportJob {
    testStruct row;  // a copy: the screen's rows may change while the run goes on
    std::filesystem::path path;
};

// A row's pages, laid out.
using TestReportLayout = std::function<std::vector<pdf::Page>(const testStruct&)>;

struct TestReportPlan {
    std::vector<TestReportJob> jobs;
    std::vector<std::string> skipped;  // a console line per row that cannot be reported
    TestReportLayout layout;
};

// "<athlete><ending>" inside `folder`, each name made a single file name; a later row whose
// name was taken earlier in the same run gets "<athlete> (2)<ending>", "(3)", ... (freeFileName:
// a row that finds no free name gets the reason instead).
std::vector<Expected<std::filesystem::path, std::string>> reportFilePaths(
    const std::filesystem::path& folder, const std::vector<std::string>& athletes, const std::string& ending);

TestReportPlan planSprintReports(const std::vector<testStruct>& rows,
                                 const std::filesystem::path& analysisFile);
TestReportPlan planEightReports(const std::vector<testStruct>& rows,
                                const std::filesystem::path& analysisFile, int laps, int distance);

// The whole run on the calling thread: each job laid out, then written on the pool while the
// next is laid out; waits for the last file. The failures, in job order.
std::vector<std::string> writeTestReports(const TestReportPlan& plan);

}  // namespace gt::tests
