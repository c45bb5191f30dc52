#pragma once
// The race report written beside a saved analysis file: A4 pages (595 x 842 points), each
// drawn as one picture at twice its point size, with the runs' section times, the total, the
// penalties and the session's perfect run.
#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "core/expected.h"
#include "platform/pdf/page.h"
#include "records/analysis/splittakerdata031.h"

namespace gt::splittaker {

// The laid-out pages: a title, the table of runs (continued on further pages) and the
// potential run.
std::vector<pdf::Page> raceReportPages(const splittakerdata031& record);

// The PDF's bytes; never empty for a record, even one without runs.
QByteArray raceReportPdf(const splittakerdata031& record);

// Written atomically to `path`; the error says why it could not be.
Expected<void, std::string> writeRaceReportPdf(const splittakerdata031& record, const QString& path);

}  // namespace gt::splittaker
