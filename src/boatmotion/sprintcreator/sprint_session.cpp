/*
 * Assembles the finished sprint test into a session record, proposes file names for it and its
 * report, and writes the encoded session to the file the user chose.
 */
#include "boatmotion/sprintcreator/sprint_session.h"

#include "core/file_names.h"
#include "records/coding/coding.h"
#include "records/sensors/sensor_file_names.h"

namespace gt::boatmotion {

smartAlldata_v3 sprintTestSession(const std::string& athlete, double testDate, double weight,
                                  std::vector<smartBMdata_v3> records, std::vector<heartmotiondata> heart,
                                  std::vector<gpsrawdata> gps) {
    smartAlldata_v3 session;
    // Filled by position, so the values must follow the order of the info type's fields.
    session.info = {testDate, "", athlete, "test", weight, 0, 0, 0, 0};
    session.strokesData = std::move(records);
    session.heart = std::move(heart);
    session.gps = std::move(gps);
    return session;
}

QString sprintSessionFileName(const QString& athlete) {
    // The suffix joins before sanitizing, so the whole name is checked; its size is passed because
    // a view need not end in a zero byte.
    return sanitizeFileName(
        athlete +
        QString::fromLatin1(sprintSessionSuffix.data(), static_cast<qsizetype>(sprintSessionSuffix.size())));
}

QString sprintReportFileName(const QString& athlete) {
    return sanitizeFileName(athlete + QStringLiteral("_report.pdf"));
}

Expected<void, std::string> writeSprintTestSession(const ChosenFile& file, const smartAlldata_v3& session) {
    // Encoding finishes before the file is touched, so a failure here writes nothing.
    const auto bytes = encodeDocument(session);
    if (!bytes) return Unexpected(bytes.error().message());
    if (auto written = writeChosenFile(file, *bytes); !written) return Unexpected(std::move(written.error()));
    return {};
}

}  // namespace gt::boatmotion
