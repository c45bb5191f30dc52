/*
 * Decodes an analysis file into the current record type, with one upgrade and one second attempt
 * when the first fails. Read and decode failures both come back as text naming the cause.
 */
#include "app/session_index/analysis_file_reader.h"

#include <QUrl>

#include "core/atomic_file.h"
#include "core/log.h"

namespace gt {
namespace {

Expected<splittakerdata031, QString> decodeFile(const QString& path) {
    const auto bytes = readWholeFile(path.toStdString());
    if (!bytes) return Unexpected(QString::fromStdString(bytes.error().path + ": " + bytes.error().reason));
    auto record = decodeDocument<splittakerdata031>(*bytes);
    if (!record) return Unexpected(path + QStringLiteral(": ") + QString::fromStdString(record.error().message()));
    return std::move(*record);
}

}  // namespace

Expected<splittakerdata031, QString> CurrentLayoutAnalysisReader::read(const QString& path) {
    auto first = decodeFile(path);
    // Any first failure leads to the upgrade, even an unreadable file; the caller then gets the
    // second attempt's result.
    if (first || !upgrade_) return first;
    log(first.error());
    log(QStringLiteral("Updating...") + QUrl::fromLocalFile(path).toString());
    upgrade_(path);
    return decodeFile(path);
}

}  // namespace gt
