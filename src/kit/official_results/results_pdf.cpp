/*
 * Extracts positioned words from a PDF through Poppler and rebuilds result rows from them. Each
 * page's words are collected once, then a band is swept down over them, and the text in each band
 * position goes to the line reader. One row list is carried through all pages, so the check for
 * repeated bibs also works across a page break. A second entry point returns the words without
 * interpreting them.
 */
#include "kit/official_results/results_pdf.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <memory>
#include <mutex>

#include "core/log.h"

namespace gt::official {

namespace {

// Poppler writes its complaints about damaged files to standard error; a broken download is
// reported by our own message instead.
void quietPoppler() {
    // The error function is global to Poppler, so it is installed once per process, however many
    // documents are read and from whichever threads.
    static std::once_flag once;
    std::call_once(once,
                   [] { poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr); });
}

std::vector<PageWord> pageWords(const poppler::page& page) {
    std::vector<PageWord> words;
    for (const auto& box : page.text_list()) {
        const auto utf8 = box.text().to_utf8();
        // Poppler gives these boxes with y growing downwards, which is why the sweep converts its
        // band instead of the words.
        const auto r = box.bbox();
        words.push_back({std::string(utf8.begin(), utf8.end()), r.left(), r.top(), r.right(), r.bottom()});
    }
    return words;
}

QString rowsLine(const resultsData& row) {
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(row.pos)
        .arg(row.bib)
        .arg(QString::fromStdString(row.name))
        .arg(row.time)
        .arg(row.pen);
}

}  // namespace

std::string sweepLineText(const std::vector<PageWord>& words, double pageHeight, double bottomEdge) {
    return sweepLineText(words, pageHeight, bottomEdge, sweepLeft, sweepWidth, sweepHeight);
}

std::string sweepLineText(const std::vector<PageWord>& words, double pageHeight, double bottomEdge,
                          double left, double width, double height) {
    // The rectangle in top-left coordinates.
    const double top = pageHeight - (bottomEdge + height);
    // On a page 842 high, a bottom edge of 687 with height 22 gives a band from y = 133 to y =
    // 155, measured from the top.
    const double bottom = pageHeight - bottomEdge;
    std::string text;
    for (const auto& w : words) {
        // Testing the centre lets a word that sticks out of the band still count whole. The edges
        // are inclusive, so a centre exactly on one belongs to the band.
        const double x = (w.left + w.right) / 2;
        const double y = (w.top + w.bottom) / 2;
        if (x < left || x > left + width || y < top || y > bottom) continue;
        if (!text.empty()) text += ' ';
        text += w.text;
    }
    return text;
}

void sweepPage(const std::vector<PageWord>& words, double pageHeight, const CountryCodes& countries,
               std::vector<resultsData>& rows) {
    // The last step is 800, giving a bottom edge of 687 - 800 = -113. The band is 22 high and
    // moves by 1, so a word stays inside for many successive steps and the same row is usually
    // read several times.
    for (int step = 0; step < sweepPositions; ++step) {
        const auto text = sweepLineText(words, pageHeight, sweepFirstBottom - step);
        if (text.empty()) continue;
        const auto reading = readResultLine(resultTokens(text), countries);
        // Ends this page only; the caller goes on with the next one.
        if (reading.verdict == LineVerdict::endOfPage) return;
        if (reading.verdict != LineVerdict::row) continue;
        // Only the last stored row is compared, so a bib that returns after a different one is
        // stored again.
        if (!rows.empty() && rows.back().bib == reading.row.bib) continue;
        rows.push_back(reading.row);
    }
}

Expected<std::vector<resultsData>, ResultsPdfError> readOfficialResultsPDF(const QByteArray& pdf,
                                                                           const QStringList& countries) {
    quietPoppler();
    using Kind = ResultsPdfError::Kind;
    if (!pdf.startsWith("%PDF-"))
        return Unexpected(
            ResultsPdfError{Kind::notAPdf, QStringLiteral("The results document is not a PDF file.")});
    // Poppler reads from the buffer without copying it, so `pdf` must stay alive and unchanged as
    // long as `doc` exists.
    std::unique_ptr<poppler::document> doc(
        poppler::document::load_from_raw_data(pdf.constData(), static_cast<int>(pdf.size())));
    if (!doc)
        return Unexpected(ResultsPdfError{
            Kind::notAPdf, QStringLiteral("The results document could not be opened as a PDF file.")});
    // A password-protected file still loads as a document object, so it needs this check of its
    // own before its pages are used.
    if (doc->is_locked())
        return Unexpected(ResultsPdfError{
            Kind::locked, QStringLiteral("The results document is protected by a password.")});

    CountryCodes codes;
    for (const auto& c : countries) codes.insert(c.toStdString());

    std::vector<resultsData> rows;
    // Separates a document without words, which is an error, from one with words but no result
    // rows, which succeeds with an empty list.
    bool anyText = false;
    for (int i = 0; i < doc->pages(); ++i) {
        std::unique_ptr<poppler::page> page(doc->create_page(i));
        if (!page) continue;
        log(QStringLiteral("Reading results page %1").arg(i + 1));
        const auto words = pageWords(*page);
        if (words.empty()) continue;
        anyText = true;
        sweepPage(words, page->page_rect().height(), codes, rows);
    }
    if (!anyText)
        return Unexpected(ResultsPdfError{
            Kind::noText,
            QStringLiteral("The results document holds no text to read (it may be a scanned image): "
                           "no results were taken from it.")});
    for (const auto& row : rows) log(rowsLine(row));
    log(QStringLiteral("I have %1 results").arg(rows.size()));
    return rows;
}

}  // namespace gt::official

namespace gt::official {

// Unlike the results reader, it treats a document without text as a success. A page that cannot be
// created is left out, so an index in the list need not match the page number.
Expected<std::vector<PdfPageWords>, ResultsPdfError> readPdfPageWords(const QByteArray& pdf) {
    using Kind = ResultsPdfError::Kind;
    quietPoppler();
    std::unique_ptr<poppler::document> doc(
        poppler::document::load_from_raw_data(pdf.constData(), static_cast<int>(pdf.size())));
    if (!doc)
        return Unexpected(ResultsPdfError{Kind::notAPdf, QStringLiteral("The document is not a PDF file.")});
    if (doc->is_locked())
        return Unexpected(
            ResultsPdfError{Kind::locked, QStringLiteral("The document is protected by a password.")});
    std::vector<PdfPageWords> pages;
    for (int i = 0; i < doc->pages(); ++i) {
        std::unique_ptr<poppler::page> page(doc->create_page(i));
        if (!page) continue;
        pages.push_back({page->page_rect().height(), pageWords(*page)});
    }
    return pages;
}

}  // namespace gt::official
