#pragma once
// The test results as a ";"-separated file for a spreadsheet: one line per row as the screen
// shows it, with `laps` values of ten measures. A value a row does not have for a lap (a list
// shorter than the lap, or a value that is not finite) is an empty field, so every data line
// keeps 2 + 10 x laps + 1 fields.
#include <QString>
#include <filesystem>
#include <vector>

#include "core/atomic_file.h"
#include "physical_tests/test_rows.h"

namespace gt {

QString testsCsvText(const std::vector<testStruct>& rows, int laps);

// Written atomically, replacing any file there.
Expected<void, FileError> writeTestsCsv(const std::filesystem::path& file,
                                        const std::vector<testStruct>& rows, int laps);

}  // namespace gt
