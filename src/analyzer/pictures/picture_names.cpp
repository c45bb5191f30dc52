/*
 * Chooses file names and the kind of report from the analysis record, with isRaceWithRuns as the
 * one test behind both the report kind and the proposed name, so the two agree.
 */
#include "analyzer/pictures/picture_names.h"

#include "core/file_names.h"

namespace gt::analyzer {

QString chartPictureName(int position) {
    switch (position) {
        case 1:
            return QStringLiteral("data_splits_graph.png");
        case 2:
            return QStringLiteral("data_per_graph.png");
        case 3:
            return QStringLiteral("data_accu_graph.png");
        case 4:
            return QStringLiteral("data_accu_per_graph.png");
        default:
            return {};
    }
}

bool isRaceWithRuns(const splittakerdata031& record) {
    // The comparison is case-sensitive: "race" does not count as a race.
    return record.info.session == "Race" && !record.athletes.empty();
}

SessionReport sessionReportFor(const splittakerdata031& record) {
    return isRaceWithRuns(record) ? SessionReport::Race : SessionReport::Training;
}

QString defaultReportName(const splittakerdata031& record, ReportName form) {
    // The test also guarantees a first run for front(); a race without runs falls through to the
    // training names.
    if (isRaceWithRuns(record))
        return sanitizeFileName(
            QString::fromStdString(record.info.category + "_" + record.athletes.front().phase + "_report"));
    return form == ReportName::TrainingResults ? QStringLiteral("Training_results")
                                               : QStringLiteral("Training_report");
}

}  // namespace gt::analyzer
