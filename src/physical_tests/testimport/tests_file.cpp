/*
 * Reads and writes a tests record as an encoded document, turning file and encoding failures alike
 * into one text.
 */
#include "physical_tests/testimport/tests_file.h"

namespace gt {

Expected<testsData_v1, std::string> readTestsFile(const std::filesystem::path& file) {
    auto bytes = readWholeFile(file, testsFileKind);
    if (!bytes) return Unexpected(bytes.error().path + ": " + bytes.error().reason);
    auto decoded = decodeDocument<testsData_v1>(*bytes, bytes->capacity());
    // The decoding error is given the path here, as the file error above brings its own.
    if (!decoded) return Unexpected(file.string() + ": " + decoded.error().message());
    return std::move(*decoded);
}

Expected<void, std::string> writeTestsFile(const std::filesystem::path& file, const testsData_v1& data) {
    // Encoding comes first, so a record that cannot be encoded leaves the file untouched.
    auto bytes = encodeDocument(data);
    if (!bytes) return Unexpected(bytes.error().message());
    if (auto written = writeFileAtomically(file, *bytes); !written)
        return Unexpected(written.error().path + ": " + written.error().reason);
    return {};
}

}  // namespace gt
