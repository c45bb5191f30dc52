#include "downloader/download_rows.h"

#include <algorithm>
#include <cctype>

#include "downloader/run_codes.h"

namespace gt::downloader {
namespace {
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
}  // namespace

void sortIntoListOrder(std::vector<downloaderStruct>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.bib < b.bib; });
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.cat > b.cat; });
}

void removeRows(std::vector<downloaderStruct>& rows, std::vector<int> indexes) {
    std::sort(indexes.begin(), indexes.end(), std::greater<>());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    for (int i : indexes)
        if (i >= 0 && i < int(rows.size())) rows.erase(rows.begin() + i);
}

void changePhaseOfRows(std::vector<downloaderStruct>& rows, const std::vector<int>& selected,
                       const std::string& phaseTitle) {
    const RephaseCodes codes = rephaseCodes(phaseTitle);
    std::vector<int> ordered = selected;
    std::sort(ordered.begin(), ordered.end());
    for (int i : ordered) {
        if (i < 0 || i >= int(rows.size())) continue;
        downloaderStruct& row = rows[std::size_t(i)];
        row.phase = codes.phaseCode;
        row.nametodownload = codes.downloadName(row.cat, row.bib, row.name);
        row.downloadString = codes.runCode(row.cat, row.bib);
    }
}

std::vector<std::string> reconcileRowsWithStartLists(std::vector<downloaderStruct>& rows,
                                                     const std::vector<allBibsData>& lists,
                                                     const std::string& phaseTitle) {
    const RephaseCodes codes = fetchedListCodes(phaseTitle);
    std::vector<std::string> removed;
    for (std::size_t r = 0; r < rows.size();) {
        downloaderStruct& row = rows[r];
        bool remove = false;
        if (row.phase == codes.phaseCode) {
            for (const allBibsData& list : lists) {
                if (lower(list.cat) != lower(row.cat) || list.bibs.empty()) continue;
                bool found = false;
                for (const bibsData& line : list.bibs) {
                    if (line.name != row.name) continue;
                    found = true;
                    row.bib = line.bib;
                    row.downloadString = codes.runCode(row.cat, line.bib);
                    row.nametodownload = codes.downloadName(row.cat, line.bib, line.name);
                }
                if (!found) {
                    remove = true;
                    break;
                }
            }
        }
        if (remove) {
            removed.push_back(row.name);
            rows.erase(rows.begin() + std::ptrdiff_t(r));
        } else {
            ++r;
        }
    }
    return removed;
}

}  // namespace gt::downloader
