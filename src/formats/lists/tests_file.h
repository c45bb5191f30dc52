#pragma once
// The tests file of a group ("testing"): one testsData_v1 as JSON, no version mark. Reading
// needs both "group" and "athletes"; keys the record does not know are dropped.
#include <filesystem>
#include <string>

#include "core/atomic_file.h"
#include "core/expected.h"
#include "core/guarded_rewrite.h"
#include "records/lists/physical_tests.h"

namespace gt {

// The error says why (the file's reason, or the decoder's path and reason).
// A group's tests of many seasons, samples and all, stay far below this.
inline constexpr FileKind testsFileKind{"tests", std::uint64_t{256} << 20};

Expected<testsData_v1, std::string> readTestsFile(const std::filesystem::path& file);
// Writes the record as the chosen file (writeChosenFile: only over the file as it was chosen,
// atomically). The file a record was read from is saved through saveRecordOverRead.
Expected<void, std::string> writeTestsFile(const ChosenFile& file, const testsData_v1& data);

}  // namespace gt
