#pragma once
// The analysis file in the current layout alone, neither upgraded nor rewritten: for the readers
// that leave an older file as it is (the session export, the split taker's reopened file).
// Every other reader opens analysis files through readAnalysisFile (analysis.h).
#include <filesystem>

#include "core/expected.h"
#include "formats/stored_file.h"
#include "records/analysis/splittakerdata031.h"

namespace gt {

Expected<splittakerdata031, StoredFileError> readCurrentAnalysisFile(const std::filesystem::path& file);

}  // namespace gt
