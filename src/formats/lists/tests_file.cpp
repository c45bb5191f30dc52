/*
 * Moves a testsData_v1 record between memory and its JSON file, turning the errors of the storage
 * layer into plain text that callers can show.
 */
#include "formats/lists/tests_file.h"

#include "formats/stored_file.h"

namespace gt {

Expected<testsData_v1, std::string> readTestsFile(const std::filesystem::path& file) {
    auto read = readStoredFile<testsData_v1>(file, testsFileKind);
    if (!read && read.error().read)
        return Unexpected(read.error().read->path + ": " + read.error().read->reason);
    if (!read) return Unexpected(file.string() + ": " + read.error().decode.message());
    return std::move(*read);
}

Expected<void, std::string> writeTestsFile(const ChosenFile& file, const testsData_v1& data) {
    auto bytes = encodeDocument(data);
    // Encoding comes first, so a record that fails to encode leaves the file untouched.
    if (!bytes) return Unexpected(bytes.error().message());
    if (auto written = writeChosenFile(file, *bytes); !written)
        return Unexpected(file.file.string() + ": " + written.error());
    return {};
}

}  // namespace gt
