/*
 * Turns the entries of an interest list that match the chosen category into download rows, which
 * share one set of category, phase and run codes and differ in name and download name.
 */
#include "downloader/athletes_of_interest.h"

#include "downloader/run_codes.h"

namespace gt::downloader {

bool interestCategoryMatches(const std::string& entryCat, const std::string& title) {
    auto has = [](const std::string& s, char c) { return s.find(c) != std::string::npos; };
    if (entryCat == title) return true;
    // Without an 'X' in the title only the exact match above counts. With "MX1", the entry "MK1"
    // matches because both hold an 'M', while "WK1" shares neither letter and is left out.
    if (!has(title, 'X')) return false;
    return (has(entryCat, 'M') && has(title, 'M')) || (has(entryCat, 'W') && has(title, 'W'));
}

std::vector<downloaderStruct> interestRows(const poiStruct& list, const std::string& categoryTitle,
                                           const std::string& phaseTitle, int dayOfMonth,
                                           const std::string& bibText) {
    const InterestCodes codes = interestCodes(categoryTitle, phaseTitle, dayOfMonth, bibText);
    std::vector<downloaderStruct> rows;
    for (const poiCatsStruct& entry : list.cats) {
        if (!interestCategoryMatches(entry.cat, categoryTitle)) continue;
        for (const poiAthStruct& athlete : entry.athletes) {
            downloaderStruct row;
            row.name = athlete.name;
            row.cat = codes.categoryCode;
            row.phase = codes.phaseCode;
            row.downloadString = codes.runCode;
            row.nametodownload = codes.downloadName(athlete.name);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace gt::downloader
