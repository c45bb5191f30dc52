/*
 * Supplies the fixed title lists and picks, for one category title, the names of a ranking in
 * order of position.
 */
#include "downloader/name_lists.h"

#include <algorithm>

namespace gt::downloader {

QStringList fullCategoryList() {
    return {"MK1", "WK1", "MC1", "WC1", "FR", "DEMO", "MX1", "WX1"};
}

QStringList youthCategoryList() {
    QStringList out;
    // Yields pairs: "MK1 U23", "MK1 j", "WK1 U23" and so on.
    for (const char* c : {"MK1", "WK1", "MC1", "WC1", "MX1", "WX1"})
        out << QString(c) + " U23" << QString(c) + " j";
    return out;
}

QStringList phaseTitles() {
    return {"H1", "H2", "SF", "FL", "TEAMS", "EXTREME", "EXTREME FL"};
}

QStringList downloaderEvents() {
    return {"Olympic Games",  "WCH",         "WC1", "WC2", "WC3", "WC4", "WC5", "ICF", "EUROS", "ECACup",
            "Selection Race", "National Cup"};
}

QStringList seasonModes() {
    return {"2024", "Junior & U23", "Paris 2024", "Dodur AZO"};
}

std::vector<std::string> rankedNames(const std::vector<rankingCodable>& ranking, const std::string& title) {
    // Removes the youth suffix: "MK1 U23" and "MK1 j" both become "MK1".
    std::string c = title;
    if (c.find(" U23") != std::string::npos)
        c.resize(c.size() >= 4 ? c.size() - 4 : 0);
    else if (c.find(" j") != std::string::npos)
        c.resize(c.size() >= 2 ? c.size() - 2 : 0);
    struct Kept {
        std::int64_t pos;
        std::string name;
    };
    std::vector<Kept> kept;
    for (const rankingCodable& row : ranking) {
        if (row.category.empty()) continue;
        std::size_t i = 0;
        auto it = std::find(row.category.begin(), row.category.end(), c);
        if (it != row.category.end()) {
            // The matching category's index also selects the position.
            i = std::size_t(it - row.category.begin());
        } else if (c.size() >= 2 && c[1] == 'X' && row.category.front().find(c[0]) != std::string::npos) {
            // "MX1" takes rows whose first category contains "M", with their first position.
            i = 0;
        } else if (c == "FR" || c == "DEMO") {
            // These titles take every row that has a category.
            i = 0;
        } else {
            continue;
        }
        // A missing position counts as 0 and so sorts ahead of 1.
        kept.push_back({i < row.pos.size() ? row.pos[i] : 0, row.name});
    }
    // Stable, so equal positions keep the ranking's order.
    std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.pos < b.pos; });
    std::vector<std::string> out;
    for (auto& k : kept) out.push_back(std::move(k.name));
    return out;
}

}  // namespace gt::downloader
