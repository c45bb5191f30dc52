#pragma once
// The test import: the runs of one timed analysis file become test rows, one per run, with the
// sensor file of each run read from the analysis file's folder. A sensor file is named after
// the run's athlete: "<athlete>_8test.bms" (a test session, analysed lap by lap) for the
// figure-eight test, "<athlete>_Sprint.bms" (a boat-motion session, stroke by stroke) for the
// sprint. Progress and failures go to the console.
#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

#include "formats/upgrade_note.h"
#include "physical_tests/test_rows.h"

namespace gt {

inline const QString eightTestKind = QStringLiteral("8 Test");
inline const QString sprintTestKind = QStringLiteral("Sprint");

struct TestImport {
    // The analysis file read: the last "gkx" of the chosen paths. None when there was none, and
    // then the rows shown before stay as they are.
    std::optional<std::filesystem::path> analysisFile;
    std::vector<testStruct> rows;
    UpgradeNote note;  // the analysis file was of an older layout (and why it stays so on disk)
};

// The sensor file of a run: the athlete name made a single file name, so a name holding "/" or
// ".." still names a file inside the analysis file's folder.
std::filesystem::path testSessionFile(const std::filesystem::path& analysisFile, const std::string& athlete,
                                      const QString& kind);

// `kind` is eightTestKind or sprintTestKind (any other kind reads the file and gives no rows).
// `distance` and `turnLimit` are the figure-eight test's straight length and lap count.
TestImport importTests(const QString& kind, const std::vector<std::filesystem::path>& chosen, int distance,
                       int turnLimit);

}  // namespace gt
