/*
 * Forwards each form of output to the matching writeFileAtomically overload and hands its error
 * back unchanged, so text, Qt byte arrays and piecewise output share one write path.
 */
#include "core/output_file.h"

#include "core/raw_file_writes.h"

namespace gt {

Expected<void, FileError> writeOutputFile(const std::filesystem::path& file, std::string_view bytes) {
    return writeFileAtomically(file, bytes);
}

Expected<void, FileError> writeOutputFile(const std::filesystem::path& file, const QByteArray& bytes) {
    // The size is passed explicitly, so zero bytes inside a PDF or picture do not cut it short.
    // The view borrows the array's memory for this call.
    return writeFileAtomically(file, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

Expected<void, FileError> writeOutputFile(const std::filesystem::path& file, const BytePieces& next) {
    return writeFileAtomically(file, next);
}

}  // namespace gt
