#pragma once
// The race video downloader's download list ("gkd"): one category and the runs to fetch. The
// first layout (gkdData) lacks the per-entry fix flag; it is read, converted and rewritten,
// never written. A current file also decodes as gkdData, so the current layout is tried first.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

struct gkdSingleData_v2 {
    std::string name;
    std::string phase;  // "H1", "H2", "SF", "FL", ...
    std::int64_t bib;
    bool fix;  // the check mark of the downloader's fix column
};
GT_RECORD(gkdSingleData_v2, name, phase, bib, fix)

struct gkdData_v2 {
    std::string cat;  // the category of every entry
    std::vector<gkdSingleData_v2> athletes;
};
GT_RECORD(gkdData_v2, cat, athletes)

struct gkdSingleData {
    std::string name;
    std::string phase;
    std::int64_t bib;
};
GT_RECORD(gkdSingleData, name, phase, bib)

struct gkdData {
    std::string cat;
    std::vector<gkdSingleData> athletes;
};
GT_RECORD(gkdData, cat, athletes)

// Same category, same entries in the same order, each with fix false.
gkdData_v2 upgradeDownloadList(const gkdData& old);

// A download list read in either layout: the current layout first, then version 1 converted.
// wasVersion1 tells the import to rewrite the file in the current layout.
struct DownloadListRead {
    gkdData_v2 list;
    bool wasVersion1;
};
Expected<DownloadListRead, DecodeError> readDownloadList(std::string_view bytes);

}  // namespace gt
