/*
 * Hands a session record to the PDF builders, or a picture to the PNG encoder, and brings each
 * outcome down to success or a reason text that callers can show. Pictures are encoded in memory
 * first, so a failed encoding leaves the destination untouched.
 */
#include "analyzer/pictures/session_reports.h"

#include <QBuffer>
#include <QImage>

#include "analyzer/pictures/picture_names.h"
#include "core/log.h"
#include "core/output_file.h"
#include "reports/analysis_reports.h"

namespace gt::analyzer {

namespace {

// The builders print a failed write themselves.
Expected<void, QString> reported(const Expected<void, pdf::PdfError>& written) {
    // Only the reason is passed on: logging here as well would print a builder's failure twice.
    if (written) return {};
    return Unexpected(written.error().reason);
}

}  // namespace

Expected<void, QString> writeSessionReport(const splittakerdata031& record,
                                           const std::filesystem::path& destination) {
    return reported(sessionReportFor(record) == SessionReport::Race
                        ? makeRaceReportPDF(record, destination)
                        : makeTrainingReportPDF(record, destination));
}

Expected<void, QString> writeTrainingResults(const splittakerdata031& record,
                                             const std::filesystem::path& destination) {
    return reported(makeTrainingResultsPDF(record, destination));
}

Expected<void, QString> writePngPicture(const QImage& picture, const std::filesystem::path& destination) {
    QByteArray png;
    QBuffer buffer(&png);
    // The checks run left to right, so a null picture is turned away before the buffer is opened
    // or the encoder asked.
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG") ||
        png.isEmpty()) {
        const QString reason = QStringLiteral("the picture could not be encoded as PNG");
        log(QStringLiteral("save file error: ") + reason);
        return Unexpected(reason);
    }
    // The size is passed along because PNG data contains zero bytes, where a plain C string would
    // end.
    const auto written =
        writeOutputFile(destination, std::string_view(png.constData(), std::size_t(png.size())));
    if (written) return {};
    const QString reason = QString::fromStdString(written.error().path + ": " + written.error().reason);
    log(QStringLiteral("save file error: ") + reason);
    return Unexpected(reason);
}

}  // namespace gt::analyzer
