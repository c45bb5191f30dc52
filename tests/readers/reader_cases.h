/*
 * Builds a table that lets a test loop over unrelated readers as if they had one signature. Each
 * row joins a reader's size-limit kind and a sample file name with a callable that reduces the
 * reader's own error type to a std::string. A test creates the named file in its own folder,
 * passes the path to the callable and searches the returned text for the expected refusal.
 */
#pragma once
// The readers of files that come from outside, each through its own entry point, for the tests
// that give every one of them a file it must refuse.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "core/atomic_file.h"
#include "downloader/download_list_files.h"
#include "formats/analysis/analysis.h"
#include "formats/course/course_file.h"
#include "formats/legacy/keyed_archive.h"
#include "formats/lists/tests_file.h"
#include "formats/planning/planning.h"
#include "formats/selection/selection_file.h"
#include "formats/sensors/sensors.h"
#include "kit/official_results/official_documents.h"
#include "kit/official_results/results_csv.h"
#include "planning/heart_csv.h"
#include "planning/planning_files.h"
#include "selection/results_import.h"

namespace gt::test {

// The callables take the error without first checking that the read failed, so they are meant for
// files the reader must refuse.
struct ReaderCase {
    std::string label;
    // Has to be the kind the reader itself enforces: the size test makes a file of maxBytes + 1
    // and builds the expected message from this value.
    gt::FileKind kind;
    // A bare file name, joined to the test's folder. The two planning rows share a kind but have
    // different names.
    std::string name;
    std::function<std::string(const std::filesystem::path&)> read;  // the reader's error text
};

inline std::vector<ReaderCase> outsideFileReaders() {
    namespace fs = std::filesystem;
    // For the readers that take a QString. The lambdas capture it by copy because they outlive
    // this function inside the returned vector; a reference would dangle.
    const auto q = [](const fs::path& p) { return QString::fromStdString(p.string()); };
    return {
        {"analysis", gt::analysisFileKind, "s.gkx",
         [](const fs::path& p) { return gt::readAnalysisFile(p).error().message; }},
        {"course", gt::course::courseFileKind, "c.course",
         [](const fs::path& p) { return gt::course::readCourseFile(p).error().message(); }},
        {"selection series", gt::selectionSeriesFileKind, "s.selection",
         [](const fs::path& p) { return gt::readSelectionRaceFile(p).error().message; }},
        {"tests", gt::testsFileKind, "g.testing",
         [](const fs::path& p) { return gt::readTestsFile(p).error(); }},
        {"heart CSV", gt::planning::heartCsvFileKind, "h.csv",
         [](const fs::path& p) {
             // Needed as the import's target and dropped with the lambda, since just the error
             // text is of interest.
             gt::yearsplannings_v6 season{};
             return gt::planning::importHeartCsv(p, season).error();
         }},
        {"planning", gt::planningFileKind, "p.planning",
         [](const fs::path& p) { return gt::importPlanning(p).error().message; }},
        {"planning opened", gt::planningFileKind, "o.planning",
         [](const fs::path& p) { return gt::planning::openPlanningFile(p).error().reason; }},
        {"selection results", gt::selection::selectionResultsFileKind, "r.csv",
         [](const fs::path& p) {
             gt::selectionracesStruct_v3 series{};
             // One race and one category make the indices 0 and 0 passed below valid, so the
             // series itself gives no cause for an error.
             series.races.resize(1);
             series.categories.resize(1);
             return gt::selection::importResultsCSV(series, p, gt::selection::CsvLayout::Tacen, 0, 0).error;
         }},
        {"official results CSV", gt::official::resultsCsvFileKind, "results.csv",
         [q](const fs::path& p) {
             // Receives any imported runs and is thrown away; the refusal is read from readError.
             std::vector<gt::athletedata031> runs;
             return gt::official::importResultsCSV(q(p), runs).readError.toStdString();
         }},
        {"official document", gt::official::officialDocumentFileKind, "results.pdf",
         [q](const fs::path& p) { return gt::official::readDocumentFile(q(p)).error().toStdString(); }},
        {"boat motion", gt::boatMotionFileKind, "a.gkb",
         [](const fs::path& p) { return gt::readBoatMotionFile(p).error().message; }},
        {"fixed camera", gt::fixCameraFileKind, "a.gkf",
         [](const fs::path& p) { return gt::readFixCameraFile(p).error().message; }},
        {"keyed archive", gt::legacy::archiveFileKind, "old.gkw",
         [](const fs::path& p) { return gt::legacy::readKeyedArchiveFile(p).error().message(); }},
        {"download list", gt::downloader::downloadListFileKind, "l.gkd",
         [](const fs::path& p) {
             return gt::downloader::importDownloadListFile(p.string(), "K1M", "Final").error;
         }},
    };
}

}  // namespace gt::test
