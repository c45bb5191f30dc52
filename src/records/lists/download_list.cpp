#include "records/lists/download_list.h"

namespace gt {

gkdData_v2 upgradeDownloadList(const gkdData& old) {
    gkdData_v2 out{old.cat, {}};
    out.athletes.reserve(old.athletes.size());
    for (const gkdSingleData& e : old.athletes) out.athletes.push_back({e.name, e.phase, e.bib, false});
    return out;
}

Expected<DownloadListRead, DecodeError> readDownloadList(std::string_view bytes) {
    auto current = decodeDocument<gkdData_v2>(bytes);
    if (current) return DownloadListRead{std::move(*current), false};
    auto old = decodeDocument<gkdData>(bytes);
    // The current layout's failure says more about a file that fits neither.
    if (!old) return Unexpected(std::move(current).error());
    return DownloadListRead{upgradeDownloadList(*old), true};
}

}  // namespace gt
