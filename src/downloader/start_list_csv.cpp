/*
 * Reads a semicolon-separated start list and either makes download rows from it or gives bibs to
 * rows that already exist. splitStartList produces the lines that all the other steps take, two
 * checks judge their shape and number, and both row functions draw their codes from
 * startListCodes. Lines without a name or a whole-number bib are passed over silently.
 */
#include "downloader/start_list_csv.h"

#include <algorithm>
#include <unordered_map>

#include "core/numbers.h"
#include "downloader/run_codes.h"

namespace gt::downloader {
namespace {
// Always returns at least one field, as an empty line gives one empty field; hasStartListStructure
// reads the first field on the strength of this. Empty fields keep their place, so "12;;X" gives
// three, and quotes have no meaning.
std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t semi = line.find(';', start);
        out.emplace_back(
            line.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start));
        if (semi == std::string_view::npos) break;
        start = semi + 1;
    }
    return out;
}

// The bib is the second field and the name the third.
bool usable(const StartListLine& line) {
    return line.fields.size() >= 3 && parseWholeNumber(line.fields[1]);
}
}  // namespace

// The first line is dropped whatever it holds. A final newline leaves one last line with an empty
// field, which usable() later rejects.
std::vector<StartListLine> splitStartList(std::string_view text) {
    std::vector<StartListLine> lines;
    std::size_t start = 0;
    bool header = true;
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string_view line =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!header) lines.push_back({splitFields(line)});
        header = false;
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

// Judges the first line after the header alone. A number in either of the first two fields is
// enough, a looser test than usable().
bool hasStartListStructure(const std::vector<StartListLine>& lines) {
    if (lines.empty()) return false;
    const auto& f = lines.front().fields;
    if (parseWholeNumber(f[0])) return true;
    return f.size() > 1 && parseWholeNumber(f[1]).has_value();
}

// Counts usable lines only, so blank or broken ones do not push a list over the limit.
std::optional<std::string> startListSizeRefusal(const std::vector<StartListLine>& lines) {
    return startersRefusal(static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [](const StartListLine& l) { return usable(l); })));
}

std::optional<std::string> startersRefusal(std::size_t starters) {
    if (starters <= maxStartListStarters) return std::nullopt;
    return "The start list has " + std::to_string(starters) +
           " starters, more than one race can have (at most " + std::to_string(maxStartListStarters) +
           ").\n\nBe sure that the file is the start list of one race.";
}

std::vector<downloaderStruct> startListRows(const std::vector<StartListLine>& lines,
                                            const std::string& categoryTitle, const std::string& phaseTitle) {
    const StartListCodes codes = startListCodes(categoryTitle, phaseTitle);
    std::vector<downloaderStruct> rows;
    for (const StartListLine& line : lines) {
        if (!usable(line)) continue;
        const std::int64_t bib = *parseWholeNumber(line.fields[1]);
        downloaderStruct row;
        row.name = line.fields[2];
        row.cat = codes.categoryCode;
        row.phase = codes.phaseCode;
        row.bib = bib;
        row.downloadString = codes.runCode(bib);
        row.nametodownload = codes.downloadName(bib, row.name);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> assignStartListBibs(std::vector<downloaderStruct>& rows,
                                             const std::vector<StartListLine>& lines,
                                             const std::string& categoryTitle,
                                             const std::string& phaseTitle) {
    const StartListCodes codes = startListCodes(categoryTitle, phaseTitle);
    auto ofThisList = [&](const downloaderStruct& r) {
        return r.cat == codes.categoryCode && r.phase == codes.phaseCode;
    };
    // Each name's bib from its last line, looked up once per row.
    std::unordered_map<std::string_view, std::int64_t> bibs;
    // The keys are views into the names held by `lines`, which stays unchanged while the map is in
    // use.
    for (const StartListLine& line : lines)
        if (usable(line)) bibs[line.fields[2]] = *parseWholeNumber(line.fields[1]);
    for (downloaderStruct& row : rows) {
        if (!ofThisList(row)) continue;
        const auto found = bibs.find(row.name);
        // A row the list does not name keeps its bib and codes.
        if (found == bibs.end()) continue;
        row.bib = found->second;
        row.downloadString = codes.runCode(row.bib);
        row.nametodownload = codes.downloadName(row.bib, row.name);
    }
    std::vector<std::string> removed;
    // Going backwards means an erase shifts only rows already visited, and inserting at the front
    // restores their original order in `removed`. Rows of this category and phase still at bib 0
    // go; one with an earlier bib stays though the list lacks it.
    for (std::size_t i = rows.size(); i-- > 0;) {
        if (ofThisList(rows[i]) && rows[i].bib == 0) {
            removed.insert(removed.begin(), rows[i].name);
            rows.erase(rows.begin() + std::ptrdiff_t(i));
        }
    }
    // Sorting waits until the bibs are final and the rows without one are gone.
    sortIntoListOrder(rows);
    return removed;
}

}  // namespace gt::downloader
