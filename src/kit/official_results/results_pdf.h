#pragma once
// Reading the result rows of an official results document. Each page's words (with their
// boxes) are swept line by line by a thin rectangle moved down the page one point at a time;
// the words inside it form one line, which result_lines.h reads.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "core/expected.h"
#include "kit/official_results/result_lines.h"
#include "kit/official_results/results_data.h"

namespace gt::official {

// One word of a page, its box in points from the page's top-left corner.
struct PageWord {
    std::string text;  // UTF-8
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The sweep, in the document's own coordinates (points, origin at the bottom left): a
// rectangle 600 wide and 22 high from x = 22, its bottom edge from 687 down to -113.
inline constexpr double sweepLeft = 22;
inline constexpr double sweepWidth = 600;
inline constexpr double sweepHeight = 22;
inline constexpr int sweepFirstBottom = 687;
inline constexpr int sweepPositions = 801;

// The text of the words whose box centre lies inside the rectangle with the given bottom edge,
// in the page's reading order, joined by blanks.
std::string sweepLineText(const std::vector<PageWord>& words, double pageHeight, double bottomEdge);

// The same within any band: `left` and `width` across, `height` up from `bottomEdge`.
std::string sweepLineText(const std::vector<PageWord>& words, double pageHeight, double bottomEdge,
                          double left, double width, double height);

// Reads one page into `rows`, top to bottom, dropping a row whose bib repeats the last row of
// `rows`; stops at the page's "Report" or "----" line.
void sweepPage(const std::vector<PageWord>& words, double pageHeight, const CountryCodes& countries,
               std::vector<resultsData>& rows);

struct ResultsPdfError {
    enum class Kind { notAPdf, locked, noText } kind;
    QString message;  // for the user
};

// The words of every page of a document, with the page's height; a page without text gives no
// words. An error for bytes that are no PDF or a locked one.
struct PdfPageWords {
    double height = 0;
    std::vector<PageWord> words;
};
Expected<std::vector<PdfPageWords>, ResultsPdfError> readPdfPageWords(const QByteArray& pdf);

// The rows of every page, in reading order. Text is needed: a scanned document has none, and
// says so instead of giving an empty list that looks like "no results". Console lines only for
// diagnosis.
Expected<std::vector<resultsData>, ResultsPdfError> readOfficialResultsPDF(const QByteArray& pdf,
                                                                           const QStringList& countries);

}  // namespace gt::official
