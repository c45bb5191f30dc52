/*
 * Edits the downloader's row vector in place. A row's run code and download name depend on its
 * category, phase and bib, so the functions here that change a phase or bib rebuild both strings
 * through RephaseCodes. Row indexes are positions at the time of the call: after a sort, a removal
 * or a reconciliation, indexes held by the caller may point at other rows.
 */
#include "downloader/download_rows.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_map>

#include "downloader/run_codes.h"

namespace gt::downloader {
namespace {
// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
}  // namespace

void sortIntoListOrder(std::vector<downloaderStruct>& rows) {
    // The less important key is sorted first, and the second sort must be stable to keep its
    // order. From wk1/4, mk1/5, mk1/3 the first sort gives mk1/3, wk1/4, mk1/5 and the second
    // wk1/4, mk1/3, mk1/5.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.bib < b.bib; });
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.cat > b.cat; });
}

void removeRows(std::vector<downloaderStruct>& rows, std::vector<int> indexes) {
    // Erasing from the highest index down keeps the lower ones valid. Indexes 1, 3, 1 become 3, 1;
    // a repeated 1 would otherwise remove the row that moved into its place.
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
    // Each non-empty list as its category and its names, the last line of a name winning:
    // every row is then looked up once per list instead of walking every line.
    struct Listed {
        std::string cat;
        // The keys view the names inside `lists` and the values point at its lines, so `lists`
        // must stay unchanged while this index is in use.
        std::unordered_map<std::string_view, const bibsData*> byName;
    };
    std::vector<Listed> listed;
    for (const allBibsData& list : lists) {
        if (list.bibs.empty()) continue;
        Listed l{lower(list.cat), {}};
        l.byName.reserve(list.bibs.size());
        for (const bibsData& line : list.bibs) l.byName[line.name] = &line;
        listed.push_back(std::move(l));
    }
    std::vector<std::string> removed;
    auto keep = [&](downloaderStruct& row) {
        // Rows of another phase stay untouched, as the fetched lists say nothing about them.
        if (row.phase != codes.phaseCode) return true;
        const std::string cat = lower(row.cat);
        for (const Listed& list : listed) {
            // When no list has the row's category, the loop passes over all of them and the row is
            // kept as it was.
            if (list.cat != cat) continue;
            const auto found = list.byName.find(row.name);
            if (found == list.byName.end()) {
                removed.push_back(row.name);
                return false;
            }
            const bibsData& line = *found->second;
            row.bib = line.bib;
            row.downloadString = codes.runCode(row.cat, line.bib);
            row.nametodownload = codes.downloadName(row.cat, line.bib, line.name);
        }
        return true;
    };
    std::vector<downloaderStruct> kept;
    kept.reserve(rows.size());
    // Kept rows move to a new vector in their old order, which avoids shifting the rest at each
    // removal.
    for (downloaderStruct& row : rows)
        if (keep(row)) kept.push_back(std::move(row));
    rows = std::move(kept);
    return removed;
}

}  // namespace gt::downloader
