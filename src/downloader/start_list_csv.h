#pragma once
// The ICF start list (";"-separated, bib in field 1, name in field 2, a header line first).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/atomic_file.h"
#include "downloader/download_rows.h"

namespace gt::downloader {

// A start list of every boat of a race is a few tens of kilobytes.
inline constexpr FileKind startListFileKind{"start list", std::uint64_t{16} << 20};

struct StartListLine {
    std::vector<std::string> fields;
};

// Lines split at "\n" with one trailing "\r" dropped (a list saved with Windows line ends must
// match names as well as one saved without); the header is left out.
std::vector<StartListLine> splitStartList(std::string_view text);

// The first data line's field 0 or field 1 is a whole number. A list without data lines fails.
bool hasStartListStructure(const std::vector<StartListLine>& lines);

inline constexpr const char* startListNoDataText =
    "There is not any data yet.\n\nBefore adding a start list file, be sure you have added the athletes you "
    "want to "
    "download";
inline constexpr const char* startListStructureText =
    "The structure of the .csv is not a valid one.\n\nBe sure that the file provided by ICF has not being "
    "modified.";

// The most starters one start list (one category's race) may bring: real races have a few
// hundred at most, and every starter becomes a row, a video and an entry of the session's
// analysis file.
inline constexpr std::size_t maxStartListStarters = 2000;

// Why a list of `starters` runs is not used, or nothing: more than maxStartListStarters. The
// one reason for a CSV or PDF start list and a download list alike.
std::optional<std::string> startersRefusal(std::size_t starters);

// startersRefusal for the usable lines of a CSV start list.
std::optional<std::string> startListSizeRefusal(const std::vector<StartListLine>& lines);

// One new row per usable line (three fields or more, field 1 a whole number), for the pop-ups'
// category and phase.
std::vector<downloaderStruct> startListRows(const std::vector<StartListLine>& lines,
                                            const std::string& categoryTitle, const std::string& phaseTitle);

// Bibs from the list for the rows of the list's category and phase codes whose name a line
// carries (the last such line wins); those rows left at bib 0 are removed. Rows of any other
// category or phase are left alone, so a C1 row never takes a K1 video. Returns the removed
// rows' names; the list ends in list order.
std::vector<std::string> assignStartListBibs(std::vector<downloaderStruct>& rows,
                                             const std::vector<StartListLine>& lines,
                                             const std::string& categoryTitle, const std::string& phaseTitle);

}  // namespace gt::downloader
