#pragma once
// One run of a test report over the rows the screen shows: every reportable row becomes one
// PDF beside the analysis file, named after its athlete. Pages and charts are laid out by the
// caller's thread (the main thread: charts are drawn as they are placed); rendering and writing
// the files is pdf::writePdfFiles, one job per athlete on the thread pool.
#include <filesystem>
#include <string>
#include <vector>

#include "physical_tests/test_rows.h"
#include "platform/pdf/pdf_document.h"

namespace gt::tests {

struct TestReportRun {
    std::vector<pdf::PdfFile> files;
    std::vector<std::string> skipped;  // a console line per row that cannot be reported
};

// "<athlete><ending>" inside `folder`, each name made a single file name; a later row whose
// name was taken earlier in the same run gets "<athlete> (2)<ending>", "(3)", ...
std::vector<std::filesystem::path> reportFilePaths(const std::filesystem::path& folder,
                                                   const std::vector<std::string>& athletes,
                                                   const std::string& ending);

TestReportRun prepareSprintReports(const std::vector<testStruct>& rows, const std::filesystem::path& analysisFile);
TestReportRun prepareEightReports(const std::vector<testStruct>& rows, const std::filesystem::path& analysisFile,
                                  int laps, int distance);

}  // namespace gt::tests
