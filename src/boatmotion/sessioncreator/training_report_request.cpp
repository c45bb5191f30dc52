/*
 * Turns the raw contents of the report form into one request that says which report files to make
 * and with which columns. trainingReportRequest fills in default headings, has the typed
 * repetitions parsed by repsPerSetOf, and calls reportColumns once per file with the wanted kind
 * of label. Nothing is written to disk here; the result only carries paths and texts.
 */
#include "boatmotion/sessioncreator/training_report_request.h"

#include <QFile>
#include <limits>

#include "boatmotion/sessioncreator/creator_tables.h"
#include "boatmotion/training_report/boat_motion_report.h"
#include "core/numbers.h"

namespace gt::boatmotion {

int repsPerSetOf(const QString& text) {
    const auto n = parseWholeNumber(text.toStdString());
    // The range is tested before the cast because narrowing would silently change the number:
    // 3000000000 gives 0, not some wrapped value.
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(*n);
}

std::vector<std::string> reportColumns(const std::vector<bool>& optionsOn, bool perKilogram) {
    std::vector<std::string> columns;
    const auto& options = creatorReportOptions();
    // The shorter list ends the loop, so an option without a matching flag counts as switched off.
    for (std::size_t i = 0; i < options.size() && i < optionsOn.size(); ++i)
        if (optionsOn[i])
            columns.push_back((perKilogram ? options[i].toAddNameN : options[i].toAddName).toStdString());
    return columns;
}

TrainingReportRequest trainingReportRequest(const QString& title, const QString& subtitle,
                                            const QString& explanation, const QString& repsText,
                                            const std::vector<bool>& optionsOn, WeightNormalization choice,
                                            const std::filesystem::path& sessionFile,
                                            const std::string& sessionName) {
    TrainingReportRequest r;
    r.title = title.isEmpty() ? QStringLiteral("Report") : title;
    r.subtitle = subtitle.isEmpty() ? QStringLiteral("Beta version") : subtitle;
    r.explanation = explanation;
    r.repsPerSet = repsPerSetOf(repsText);
    const std::filesystem::path folder = sessionFile.parent_path();
    auto file = [&](bool wn) {
        return folder / QFile::encodeName(trainingReportFileName(sessionName, wn)).toStdString();
    };
    switch (choice) {
        case WeightNormalization::both:
            r.files.push_back({file(false), reportColumns(optionsOn, false)});
            r.files.push_back({file(true), reportColumns(optionsOn, true)});
            break;
        case WeightNormalization::weightNormalized:
            // A lone per-kilogram report keeps the plain file name; only "both" needs the second
            // name, so that its two files don't overwrite each other.
            r.files.push_back({file(false), reportColumns(optionsOn, true)});
            break;
        case WeightNormalization::normal:
            r.files.push_back({file(false), reportColumns(optionsOn, false)});
            break;
    }
    return r;
}

}  // namespace gt::boatmotion
