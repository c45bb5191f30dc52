/*
 * Keeps one key per list position together with a weak reference to the row it was made for, and a
 * hash map from key to position. A lookup first brings these in step with the caller's list,
 * making keys for just the positions whose row has changed.
 */
#include "formats/sessions/session_row_keys.h"

#include "core/file_urls.h"

namespace gt {

namespace {

// Compares ownership, not addresses: a new row placed at a freed row's address is still a
// different row.
bool same(const std::weak_ptr<eventdata>& keyed, const eventdataRef& row) {
    return !keyed.owner_before(row) && !row.owner_before(keyed) && !keyed.expired();
}

}  // namespace

std::string SessionRowKeys::keyOf(const std::filesystem::path& file) {
    return samePathKey(file).string();
}

std::string SessionRowKeys::keyOf(const eventdata& row) {
    return keyOf(localPathOf(row.fileurl));
}

void SessionRowKeys::setKey(std::size_t at, const eventdataRef& row, std::string key) {
    if (at >= keys_.size()) {
        keyed_.resize(at + 1);
        keys_.resize(at + 1);
    }
    // Erased only if the entry points here, as it may have moved to an earlier row. When B leaves
    // A, B, C, D, position 1 takes over C; position 2, still keyed C, must then leave that entry
    // alone.
    if (const auto old = at_.find(keys_[at]); old != at_.end() && old->second == at) at_.erase(old);
    keyed_[at] = row;
    keys_[at] = std::move(key);
    // The first of two rows of one file is the one found.
    const auto [it, added] = at_.try_emplace(keys_[at], at);
    if (!added && it->second > at) it->second = at;
}

void SessionRowKeys::adopt(const std::vector<eventdataRef>& rows, std::size_t from,
                           const std::vector<std::string>& keys) {
    for (std::size_t i = 0; i < keys.size() && from + i < rows.size(); ++i)
        setKey(from + i, rows[from + i], keys[i]);
}

void SessionRowKeys::keyRows(const std::vector<eventdataRef>& rows) {
    if (keys_.size() > rows.size()) {
        for (std::size_t at = rows.size(); at < keys_.size(); ++at)
            if (const auto old = at_.find(keys_[at]); old != at_.end() && old->second == at) at_.erase(old);
        keyed_.resize(rows.size());
        keys_.resize(rows.size());
    }
    for (std::size_t at = 0; at < rows.size(); ++at)
        if (rows[at] && (at >= keyed_.size() || !same(keyed_[at], rows[at])))
            setKey(at, rows[at], keyOf(*rows[at]));
}

std::optional<std::size_t> SessionRowKeys::find(const std::vector<eventdataRef>& rows,
                                                const std::string& key) {
    // For an unchanged list this costs one pointer comparison per row and no filesystem lookup.
    keyRows(rows);
    const auto it = at_.find(key);
    if (it == at_.end() || it->second >= rows.size()) return std::nullopt;
    return it->second;
}

void SessionRowKeys::replaced(const std::vector<eventdataRef>& rows, std::size_t at) {
    // Without this the next find would see an unknown row and make its key again.
    if (at < rows.size() && at < keyed_.size()) keyed_[at] = rows[at];
}

}  // namespace gt
