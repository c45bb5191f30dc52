#include "formats/rewrite_in_place.h"

#include <QString>
#include <QUrl>

#include "core/log.h"

namespace gt {

std::string fileUrlText(const std::filesystem::path& file) {
    return QUrl::fromLocalFile(QString::fromStdString(file.string())).toString(QUrl::FullyEncoded).toStdString();
}

std::string describeFileError(const FileError& error) {
    return error.path.empty() ? error.reason : error.path + ": " + error.reason;
}

bool writeUpgradedFile(const std::filesystem::path& file, const Expected<std::string, EncodeError>& bytes) {
    // The line comes before the encoding, so it is printed whether or not the write succeeds.
    log("I am wriwriting in " + fileUrlText(file));
    if (!bytes) {
        log("Failed to create file");
        log(bytes.error().message());
        return false;
    }
    if (auto written = writeFileAtomically(file, *bytes); !written) {
        log("Failed to create file");
        log(describeFileError(written.error()));
        return false;
    }
    return true;
}

}  // namespace gt
