#pragma once
// Rows of a session list found by their file with one hash lookup. A row's key (samePathKey of
// its file, a filesystem lookup) is made once, when the row joins the list, preferably on the
// worker that read it, so a save does not look up every row's file again.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "records/sessions/eventdata.h"

namespace gt {

class SessionRowKeys {
public:
    // The key of a session file: the same for every spelling of its path.
    static std::string keyOf(const std::filesystem::path& file);
    // The key of a row, made from its file URL.
    static std::string keyOf(const eventdata& row);

    // Keys made elsewhere for rows[from], rows[from + 1], ...
    void adopt(const std::vector<eventdataRef>& rows, std::size_t from, const std::vector<std::string>& keys);
    // The position of the row of `key` in `rows`. Rows this object has not keyed (added or
    // replaced by a row of another file since) are keyed first.
    std::optional<std::size_t> find(const std::vector<eventdataRef>& rows, const std::string& key);
    // rows[at] was replaced by a row of the same file: its key stays.
    void replaced(const std::vector<eventdataRef>& rows, std::size_t at);

private:
    void keyRows(const std::vector<eventdataRef>& rows);
    void setKey(std::size_t at, const eventdataRef& row, std::string key);

    // Per position: the row the key was made for (a row let go since never matches again) and
    // its key; the position of the first row of each key.
    std::vector<std::weak_ptr<eventdata>> keyed_;
    std::vector<std::string> keys_;
    std::unordered_map<std::string, std::size_t> at_;
};

}  // namespace gt
