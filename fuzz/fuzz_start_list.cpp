// Any text given as a start list either is refused (no structure, too many starters) or gives
// rows and bibs: every row of the list's category and phase then has a bib from a line of the
// list, and the rows of other categories are left as they were.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "downloader/start_list_csv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gt::downloader;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lines = splitStartList(text);
    if (!hasStartListStructure(lines)) return 0;
    if (const auto refusal = startListSizeRefusal(lines)) {
        if (refusal->empty()) std::abort();  // every refusal says why
        return 0;
    }
    std::vector<downloaderStruct> rows = startListRows(lines, "MK1", "H1");
    if (rows.size() > maxStartListStarters) std::abort();
    downloaderStruct other;
    other.name = "Other";
    other.cat = "wc1";
    other.phase = "nht1";
    rows.push_back(other);
    for (std::size_t i = 0; i < rows.size(); i += 2) rows[i].bib = 0;
    (void)assignStartListBibs(rows, lines, "MK1", "H1");
    bool otherKept = false;
    for (const auto& r : rows) {
        if (r.name == "Other" && r.cat == "wc1")
            otherKept = r.bib == 0;
        else if (r.bib == 0)
            std::abort();  // a row of the list left without a bib is removed
    }
    if (!otherKept) std::abort();
    return 0;
}
