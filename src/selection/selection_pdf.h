#pragma once
// The PDF reports of a selection-race series: per category and age group the race results and
// the standings, and a summary of the whole series. Pages are laid out here (cheap, on the
// caller's thread); rendering and writing them is writeSelectionPdfs, one job per file.
#include <QDate>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/pdf/page.h"
#include "platform/pdf/pdf_document.h"
#include "records/selection/selection_records.h"
#include "selection/scoring.h"

namespace gt::selection {

// The first page of every report: "Selection races report", the subtitle and the year.
pdf::Page coverPage(const QString& subtitle, bool summary, const QDate& today);

enum class TableKind {
    RaceTimes,  // P, SURNAME Name, Club, then each race's total time
    RaceXPer,   // the same columns, each race's x-time percentage
    Standings,  // P, SURNAME Name, Total, then each race's percentage, the worst struck through
};

// Where the table's columns go: the Part's sizes up to four races; a wider table is scaled as a
// whole, fonts included, to lie within 10 to 585 points.
struct SelectionTableGeometry {
    double left = 15;
    double fit = 1;
    std::vector<double> x;       // column x
    std::vector<double> widths;  // column widths
    double width = 0;            // band width
};
SelectionTableGeometry selectionTableGeometry(TableKind kind, std::size_t races);

// The table of a category on template pages: the section title on the first, the header band on
// every page, 23 rows a page. `group` chooses the preselection shown as "*" in the standings.
std::vector<pdf::Page> tablePages(TableKind kind, const QString& title, const srCategoryStruct_v3& category,
                                  const std::vector<sRaceStruct>& races, int group);

using PdfFile = pdf::PdfFile;

struct GroupPdfOptions {
    ScoringOptions scoring;      // the screen's options; the group is set per report
    bool includeResults = true;  // the standings section
    bool includeXTimes = false;  // the x-time percentages section
};

// "selection_results_<cat>_<group>.pdf" for every category, the name made a single file name.
std::string groupPdfFileName(const std::string& cat, int group);

// The three groups' reports of every category, each from the complete series filtered to its
// group and scored with the options.
std::vector<PdfFile> groupResultPdfs(const selectionracesStruct_v3& complete, const GroupPdfOptions& options,
                                     const std::filesystem::path& folder, const QDate& today);

// "Summary YYYY", the name proposed for the summary.
QString summaryFileName(const QDate& today);

// The summary at `chosen` (cover, overall page, a standings page per category and group) and
// the one-page "Selection races results.pdf" beside it.
std::vector<PdfFile> summaryPdfs(const selectionracesStruct_v3& complete, const ScoringOptions& options,
                                 const std::filesystem::path& chosen, const QDate& today);

// Renders and writes every file, one job per file on the thread pool; waits for them. The
// failures as "file name: reason".
std::vector<std::string> writeSelectionPdfs(const std::vector<PdfFile>& files);

}  // namespace gt::selection
