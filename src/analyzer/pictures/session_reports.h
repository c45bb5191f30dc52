#pragma once
// The session-wide files of the run analysis (its PDF report, the training results) and its
// pictures, each written atomically to a destination the coach chose. A failure
// comes back with its reason and is printed, never silent.
//
// The report builders lay their texts out with widget helpers: call these on the main thread.
#include <QByteArray>
#include <QString>
#include <filesystem>

#include "core/expected.h"
#include "records/analysis/splittakerdata031.h"

class QImage;

namespace gt::analyzer {

// The report the session gets (the race report for a race with runs, else the training
// report), written to `destination`.
Expected<void, QString> writeSessionReport(const splittakerdata031& record,
                                           const std::filesystem::path& destination);
// The training results, for every kind of session.
Expected<void, QString> writeTrainingResults(const splittakerdata031& record,
                                             const std::filesystem::path& destination);
// A picture written as PNG; an empty picture or one that does not encode writes nothing.
Expected<void, QString> writePngPicture(const QImage& picture, const std::filesystem::path& destination);

}  // namespace gt::analyzer
