#include "physical_tests/reports/test_report_run.h"

#include <set>

#include "core/file_names.h"
#include "physical_tests/reports/eight_report.h"
#include "physical_tests/reports/sprint_report.h"

namespace gt::tests {
namespace {

namespace fs = std::filesystem;

template <class Gap, class Pages>
TestReportRun prepare(const std::vector<testStruct>& rows, const fs::path& analysisFile, const std::string& ending,
                      Gap gap, Pages pages) {
    TestReportRun run;
    std::vector<const testStruct*> reported;
    for (const testStruct& row : rows) {
        if (const auto why = gap(row)) {
            run.skipped.push_back("No report for " + row.athlete + ": " + why->toStdString());
            continue;
        }
        reported.push_back(&row);
    }
    std::vector<std::string> names;
    for (const testStruct* row : reported) names.push_back(row->athlete);
    const auto paths = reportFilePaths(analysisFile.parent_path(), names, ending);
    for (std::size_t i = 0; i < reported.size(); ++i)
        run.files.push_back({paths[i], reports::pagesOf(pages(*reported[i]))});
    return run;
}

}  // namespace

std::vector<fs::path> reportFilePaths(const fs::path& folder, const std::vector<std::string>& athletes,
                                      const std::string& ending) {
    std::vector<fs::path> paths;
    std::set<std::string> taken;
    for (const std::string& athlete : athletes) {
        std::string name = sanitizeFileName(athlete + ending);
        for (int n = 2; taken.count(name); ++n) name = sanitizeFileName(athlete + " (" + std::to_string(n) + ")" + ending);
        taken.insert(name);
        paths.push_back(folder / name);
    }
    return paths;
}

TestReportRun prepareSprintReports(const std::vector<testStruct>& rows, const fs::path& analysisFile) {
    return prepare(rows, analysisFile, "_Sprint.pdf", sprintReportGap, sprintReportPages);
}

TestReportRun prepareEightReports(const std::vector<testStruct>& rows, const fs::path& analysisFile, int laps,
                                  int distance) {
    return prepare(
        rows, analysisFile, "_8test.pdf", [laps](const testStruct& row) { return eightReportGap(row, laps); },
        [laps, distance](const testStruct& row) { return eightReportPages(row, laps, distance); });
}

}  // namespace gt::tests
