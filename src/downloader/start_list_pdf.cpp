/*
 * Turns a start-list PDF into bib and name pairs, and builds the address such a PDF is fetched
 * from. readStartListPdf slides a band down each page and hands the band's text to one
 * StartListCollector, which keeps what parseStartListLine accepts. Text that fits neither of the
 * two line forms is dropped there without an error.
 */
#include "downloader/start_list_pdf.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "core/numbers.h"
#include "downloader/start_list_csv.h"
#include "kit/official_results/results_pdf.h"

namespace gt::downloader {

QString startListUnit(const QString& phaseTitle) {
    if (phaseTitle == "H2") return "HEAT000200";
    if (phaseTitle == "SF") return "SFNL000100";
    if (phaseTitle == "FL") return "FNL-000100";
    // Every other title, an empty one included, gets this unit too.
    return "HEAT000100";
}

QUrl startListAddress(const QUrl& base, int year, const QString& raceCode, const QString& categoryTitle,
                      const QString& phaseTitle) {
    if (!base.isValid() || base.host().isEmpty()) return {};
    // Trailing slashes go, so a base set with or without them gives the same address and no double
    // slash.
    QString root = base.toString(QUrl::FullyEncoded);
    while (root.endsWith('/')) root.chop(1);
    const QString file =
        "CSL" + categoryTitle + QString(16, '-') + startListUnit(phaseTitle) + "--@Startlist.pdf";
    return QUrl(root + "/canoe/CS_" + QString::number(year) + "/siwidata/" +
                    QString::fromLatin1(QUrl::toPercentEncoding(raceCode)) + "/" +
                    QString::fromLatin1(QUrl::toPercentEncoding(file, "@")),
                QUrl::StrictMode);
}

std::optional<bibsData> parseStartListLine(const std::string& lineText) {
    std::string text = lineText;
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) return std::nullopt;
    auto join = [&](std::size_t from, std::size_t to) {
        std::string s;
        for (std::size_t i = from; i < to; ++i) s += (s.empty() ? "" : " ") + words[i];
        return s;
    };
    // A leading bib needs a name after it: "12 SURNAME Firstname" gives bib 12 and the other two
    // words, a lone "12" gives nothing.
    if (auto bib = parseWholeNumber(words.front())) {
        if (words.size() < 2) return std::nullopt;
        return bibsData{*bib, join(1, words.size())};
    }
    std::string up = words.front();
    std::transform(up.begin(), up.end(), up.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    // A bib at the end counts only when the first word equals its own upper-case form, so "Page 3"
    // is no athlete while "SURNAME Firstname 12" is.
    if (up != words.front() || words.size() < 2) return std::nullopt;
    if (auto bib = parseWholeNumber(words.back())) return bibsData{*bib, join(0, words.size() - 1)};
    return std::nullopt;
}

void StartListCollector::addLine(const std::string& lineText) {
    auto line = parseStartListLine(lineText);
    if (!line) return;
    // Bands 22 points high move by 5, so one printed line can turn up in several bands running.
    // Only the last kept bib is compared: 12, 12, 14 keeps two athletes, 12, 14, 12 keeps three.
    if (!athletes_.empty() && athletes_.back().bib == line->bib) return;
    athletes_.push_back(std::move(*line));
}

Expected<std::vector<bibsData>, std::string> readStartListPdf(const QByteArray& pdf) {
    auto pages = official::readPdfPageWords(pdf);
    if (!pages) return Unexpected(std::string("The start list is not a readable PDF."));
    StartListCollector collector;
    for (const official::PdfPageWords& page : *pages) {
        if (page.words.empty()) continue;
        for (int k = 0; k < startListSweepPositions; ++k) {
            const double y = startListSweepFirstBottom - startListSweepStep * k;
            const std::string line = official::sweepLineText(page.words, page.height, y, startListSweepLeft,
                                                             startListSweepWidth, startListSweepHeight);
            if (!line.empty()) collector.addLine(line);
        }
    }
    if (auto refusal = startersRefusal(collector.athletes().size())) return Unexpected(*refusal);
    return collector.athletes();
}

std::string startListSummary(std::size_t athletes, const std::string& category) {
    return "Got " + std::to_string(athletes) + " athletes in  " + category;
}

}  // namespace gt::downloader
