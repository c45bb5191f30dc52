/*
 * Derives the controls of a race's two documents from whether bytes are held, and filters and
 * reads the files offered for them.
 */
#include "kit/official_results/official_documents.h"

#include <QFileInfo>

namespace gt::official {

DocumentControls documentControls(OfficialDocument document, const QByteArray& bytes) {
    const bool present = !bytes.isEmpty();
    const bool results = document == OfficialDocument::results;
    QString title;
    if (present)
        title = results ? QStringLiteral("Remove results") : QStringLiteral("Remove analysis");
    else
        title = results ? QStringLiteral("Add results") : QStringLiteral("Add analysis");
    return {title, present, !present};
}

std::optional<OfficialDocument> documentOfTag(int tag) {
    if (tag == 0) return OfficialDocument::results;
    if (tag == 1) return OfficialDocument::analysis;
    return std::nullopt;
}

bool acceptsDraggedDocument(const QStringList& draggedPaths) {
    if (draggedPaths.isEmpty() || draggedPaths.front().isEmpty()) return false;
    // Only the part after the last dot counts: "Results.PDF" is taken, "results.pdf.zip" is not.
    // The content is not looked at here.
    return QFileInfo(draggedPaths.front()).suffix().toLower() == QLatin1String("pdf");
}

Expected<QByteArray, QString> readDocumentFile(const QString& path) {
    const auto bytes = readWholeFile(path.toStdString(), officialDocumentFileKind);
    if (!bytes) return Unexpected(QString::fromStdString(bytes.error().reason));
    // This constructor copies the bytes, so the result does not depend on the local buffer.
    return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
}

}  // namespace gt::official
