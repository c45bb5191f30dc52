/*
 * Replaces a file of an older layout with its upgraded bytes and words the outcome for the
 * console. writeUpgradedFile takes the encoding's result as it is, so a failed encoding and a
 * failed write end in the same report, and the caller can go on with the record it holds in
 * memory.
 */
#include "formats/rewrite_in_place.h"

#include <QUrl>

#include "core/file_urls.h"
#include "core/guarded_rewrite.h"
#include "core/log.h"

namespace gt {

std::string fileUrlText(const std::filesystem::path& file) {
    return fileUrlOf(file).toString(QUrl::FullyEncoded).toStdString();
}

std::string describeFileError(const FileError& error) {
    const std::string path = validUtf8(error.path);
    return path.empty() ? error.reason : path + ": " + error.reason;
}

void logKeptOlderLayout(const std::filesystem::path& file, const std::string& reason) {
    log("Could not update " + fileUrlText(file) + " in place (" + reason +
        "): it is read from memory and keeps its older layout until it can be rewritten");
}

Expected<void, std::string> writeUpgradedFile(const std::filesystem::path& file, const std::string& readHash,
                                              const Expected<std::string, EncodeError>& bytes) {
    // The line comes before the encoding, so it is printed whether or not the write succeeds.
    log("I am wriwriting in " + fileUrlText(file));
    std::string error;
    if (!bytes) {
        error = bytes.error().message();
    } else {
        // The hash of the bytes that were decoded is what ties the replacement to the file the
        // upgrade read.
        auto done = replaceIfUnchanged(file, readHash, *bytes, changedWhileConverted);
        if (done) return {};
        error = done.error();
        // This refusal is recognised by its text, the constant passed in above, and skips the
        // "Failed to create file" lines.
        if (error == changedWhileConverted) {
            logKeptOlderLayout(file, error);
            return Unexpected(error);
        }
    }
    log("Failed to create file");
    log(bytes ? describeFileError(FileError{file.string(), error}) : error);
    logKeptOlderLayout(file, error);
    return Unexpected(error);
}

}  // namespace gt
