/*
 * Turns test rows into PDF files in two stages, a plan and then the writing. The sprint and
 * figure-eight planners differ in their file ending, gap check and layout, which they pass to one
 * shared template that separates jobs from skipped rows and gives each job its path. Planning lays
 * out no page: the layout is stored in the plan and called once per job when the files are
 * written.
 */
#include "physical_tests/reports/test_report_run.h"

#include <set>

#include "core/file_names.h"
#include "physical_tests/reports/eight_report.h"
#include "physical_tests/reports/sprint_report.h"
#include "platform/pdf/pdf_document.h"

namespace gt::tests {
namespace {

namespace fs = std::filesystem;

template <class Gap>
TestReportPlan plan(const std::vector<testStruct>& rows, const fs::path& analysisFile,
                    const std::string& ending, Gap gap, TestReportLayout layout) {
    TestReportPlan out;
    out.layout = std::move(layout);
    std::vector<std::string> names;
    for (const testStruct& row : rows) {
        if (const auto why = gap(row)) {
            out.skipped.push_back("No report for " + row.athlete + ": " + why->toStdString());
            continue;
        }
        // The path stays empty until all names are known. Jobs and names grow together, so
        // names[i] and later paths[i] belong to jobs[i].
        out.jobs.push_back({row, {}});
        names.push_back(row.athlete);
    }
    // Skipped rows are not in the list and so use up no name: if the first of two rows for "Ann"
    // has a gap, the second still gets the plain name.
    auto paths = reportFilePaths(analysisFile.parent_path(), names, ending);
    std::vector<TestReportJob> named;
    for (std::size_t i = 0; i < out.jobs.size(); ++i) {
        if (!paths[i]) {
            out.skipped.push_back("No report for " + out.jobs[i].row.athlete + ": " + paths[i].error());
            continue;
        }
        out.jobs[i].path = std::move(*paths[i]);
        named.push_back(std::move(out.jobs[i]));
    }
    out.jobs = std::move(named);
    return out;
}

}  // namespace

// The result has one entry per athlete in the same order, errors included; plan relies on this to
// match paths to jobs by index.
std::vector<Expected<fs::path, std::string>> reportFilePaths(const fs::path& folder,
                                                             const std::vector<std::string>& athletes,
                                                             const std::string& ending) {
    std::vector<Expected<fs::path, std::string>> paths;
    std::set<std::string> taken;
    for (const std::string& athlete : athletes) {
        // Only names given out in this call count as taken; the predicate does not look into the
        // folder.
        auto name = freeFileName(athlete, ending, [&](const std::string& n) { return taken.count(n) > 0; });
        if (!name) {
            paths.push_back(Unexpected(name.error()));
            continue;
        }
        taken.insert(*name);
        paths.push_back(folder / *name);
    }
    return paths;
}

TestReportPlan planSprintReports(const std::vector<testStruct>& rows, const fs::path& analysisFile) {
    return plan(rows, analysisFile, "_Sprint.pdf", sprintReportGap,
                [](const testStruct& row) { return reports::pagesOf(sprintReportPages(row)); });
}

TestReportPlan planEightReports(const std::vector<testStruct>& rows, const fs::path& analysisFile, int laps,
                                int distance) {
    return plan(
        rows, analysisFile, "_8test.pdf", [laps](const testStruct& row) { return eightReportGap(row, laps); },
        [laps, distance](const testStruct& row) {
            return reports::pagesOf(eightReportPages(row, laps, distance));
        });
}

std::vector<std::string> writeTestReports(const TestReportPlan& plan) {
    std::vector<QFuture<std::optional<std::string>>> writes;
    for (const TestReportJob& job : plan.jobs)
        writes.push_back(pdf::startPdfFileWrite({job.path, plan.layout(job.row)}));
    std::vector<std::string> failures;
    // Waiting starts only after every write has been started; result() blocks until that file is
    // done, and going through the futures in order keeps the failures in job order.
    for (auto& w : writes)
        if (auto failure = w.result()) failures.push_back(std::move(*failure));
    return failures;
}

}  // namespace gt::tests
