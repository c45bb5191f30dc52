/*
 * Maps numeric status codes to their printed names and finished media results to a status or a
 * readable reason.
 */
#include "analyzer/export/export_status.h"

namespace gt::analyzer {

// Takes a plain int, so a code outside the enum can arrive and falls through to the default.
QString exportStatusName(int code) {
    switch (code) {
        case 0:
            return QStringLiteral("unkown");
        case 1:
            return QStringLiteral("waiting");
        case 2:
            return QStringLiteral("exporting");
        case 3:
            return QStringLiteral("completed");
        case 4:
            return QStringLiteral("failed");
        case 5:
            return QStringLiteral("cancelled");
        default:
            return QStringLiteral("NO");
    }
}

ExportStatus statusOf(const media::MediaResult<void>& result) {
    // Success must be ruled out first, because error() is meaningful for a failed result alone.
    if (result) return ExportStatus::completed;
    return result.error().kind == media::MediaError::Kind::Cancelled ? ExportStatus::cancelled
                                                                     : ExportStatus::failed;
}

QString errorText(const media::MediaError& error) {
    return QString::fromStdString(error.message());
}

}  // namespace gt::analyzer
