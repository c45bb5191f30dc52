#pragma once
// The training report of a boat-motion session: a header (title, subtitle, athlete, place,
// date), an optional comment and a table of one row per work interval and one column per
// measure the coach chose, on as many A4 pages as it needs; each later page repeats the
// table's header row. The session creator calls makeBoatMotionReportPDF from its report
// button, once with the plain titles and, for weight-normalised values, once more with the
// per-kilogram titles under trainingReportFileName(name, true).
//
// Lays out fonts through the report pages' helpers: call it on the main thread.
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/pdf/page.h"
#include "records/sensors/boat_motion_session.h"
#include "reports/report_saving.h"

namespace gt::boatmotion {

inline constexpr double columnPitch = 53;
inline constexpr double cellWidth = 50;
inline constexpr double cellHeight = 20;
inline constexpr double headerCellHeight = 50;
inline constexpr double tableRowStep = 25;
inline constexpr double tableTopWithComment = 560;
inline constexpr double tableTopWithoutComment = 610;
inline constexpr double nextPageTableTop = 700;  // the repeated header row of later pages
inline constexpr double maxTableWidth = 575;     // 10 points from each page edge: eight measures fit

struct BoatMotionReport {
    QString title;                     // the caller puts "Report" for an empty title field
    QString subtitle;                  // and "Beta version" for an empty subtitle
    QString comments;                  // empty: none, and the table starts higher
    std::vector<std::string> columns;  // measure titles, in display order
    int repsPerSet = 0;                // a bar under the header and every repsPerSet-th row; 0: none
};

// The laid-out pages. A session without strokes gives the header and the table's header row.
std::vector<pdf::Page> boatMotionReportPages(const smartAlldata_v4& session, const BoatMotionReport& report);

// "Training report_<athlete>.pdf", or "..._WN.pdf" for per-kilogram values, safe as a file name.
QString trainingReportFileName(const std::string& athlete, bool perKilogram);

// The pages saved through the reports' saving rules: written straight into a "Downloads"
// folder, otherwise where the coach confirms in a save panel opened in url's folder with url's
// name. A failed write is said.
reports::SaveOutcome makeBoatMotionReportPDF(const smartAlldata_v4& session, const std::filesystem::path& url,
                                             const QString& title, const QString& subtitle,
                                             const QString& comments, const std::vector<std::string>& columns,
                                             int repsPerSet);

}  // namespace gt::boatmotion
