#pragma once
// The coding path of a failure ("athletes[3].sections[0].times[2]"), built only while a
// failed decode or encode unwinds, so the successful path costs nothing.
#include <string>
#include <string_view>
#include <vector>

namespace gt::coding {

class FailureTrail {
public:
    void fail(std::string_view reason) { reason_ = reason; }
    // A failure of the document as a whole (not valid JSON, out of memory): it has no path.
    void failDocument(std::string_view reason) {
        reason_ = reason;
        whole_ = true;
    }
    void pushKey(std::string_view key) {
        if (!whole_) segments_.emplace_back(key);
    }
    void pushIndex(std::size_t index) {
        if (!whole_) segments_.push_back('[' + std::to_string(index) + ']');
    }

    const std::string& reason() const { return reason_; }
    std::string path() const;

private:
    std::string reason_;
    std::vector<std::string> segments_;  // innermost first
    bool whole_ = false;
};

inline std::string FailureTrail::path() const {
    std::string p;
    for (auto it = segments_.rbegin(); it != segments_.rend(); ++it) {
        if (!p.empty() && (*it)[0] != '[') p.push_back('.');
        p += *it;
    }
    return p;
}

}  // namespace gt::coding
