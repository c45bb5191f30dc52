#include "records/coding/document_outline.h"

#include "records/coding/decode_side_by_side.h"

#include <simdjson.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace gt::coding {
namespace {

// The structural characters of the document ({ } [ ] : , and the first byte of every string and
// scalar), in order, from simdjson's first stage: the kernel chosen for this machine at run
// time, a few gigabytes a second, without the tape and the values of a whole parse.
class Structurals {
public:
    bool index(std::string_view json) {
        if (simdjson::get_active_implementation()->create_dom_parser_implementation(json.size(), simdjson::DEFAULT_MAX_DEPTH, parser_) !=
            simdjson::SUCCESS)
            return false;
        adviseHugePages(parser_->structural_indexes.get(), json.size() * 4);
        bytes_ = reinterpret_cast<const std::uint8_t*>(json.data());
        if (parser_->stage1(bytes_, json.size(), simdjson::stage1_mode::regular) != simdjson::SUCCESS) return false;
        at_ = parser_->structural_indexes.get();
        count_ = parser_->n_structural_indexes;
        return true;
    }
    std::uint32_t count() const { return count_; }
    std::size_t position(std::uint32_t i) const { return at_[i]; }
    char at(std::uint32_t i) const { return static_cast<char>(bytes_[at_[i]]); }

private:
    std::unique_ptr<simdjson::internal::dom_parser_implementation> parser_;
    const std::uint8_t* bytes_ = nullptr;
    const std::uint32_t* at_ = nullptr;
    std::uint32_t count_ = 0;
};

class Walk {
public:
    Walk(const Structurals& s, std::string_view json) : s_(s), json_(json) {}

    bool outline(DocumentOutline& out) {
        if (!is(0, '{')) return false;
        std::uint32_t i = 1;
        if (is(i, '}')) return i + 1 == s_.count();
        for (;;) {
            TopLevelMember member;
            if (!key(i, member.key)) return false;
            i += 2;  // the key and its ':'
            if (is(i, '[')) {
                if (!list(i, member)) return false;
            } else if (!skipValue(i, 1)) {
                return false;
            }
            out.members.push_back(std::move(member));
            if (is(i, ',')) {
                ++i;
            } else if (is(i, '}')) {
                return i + 1 == s_.count();  // nothing after the root
            } else {
                return false;
            }
        }
    }

private:
    bool is(std::uint32_t i, char c) const { return i < s_.count() && s_.at(i) == c; }

    // A key: its quotes, and the ':' as the next structural character.
    bool key(std::uint32_t i, std::string_view& out) const {
        if (!is(i, '"') || !is(i + 1, ':')) return false;
        const std::size_t open = s_.position(i);
        std::size_t close = s_.position(i + 1);
        while (close > open && json_[close] != '"') --close;
        if (close <= open) return false;
        out = json_.substr(open + 1, close - open - 1);
        // An escaped key could spell another key once unescaped: leave such documents whole.
        return out.find('\\') == std::string_view::npos;
    }

    // At the list's '['; leaves `i` after its ']'.
    bool list(std::uint32_t& i, TopLevelMember& member) {
        member.isList = true;
        member.list.begin = s_.position(i);
        ++i;
        if (!is(i, ']')) {
            for (;;) {
                const std::size_t begin = s_.position(i);
                if (!skipValue(i, 2)) return false;
                if (i >= s_.count()) return false;
                member.elements.push_back({begin, s_.position(i)});
                if (is(i, ']')) break;
                if (!is(i, ',')) return false;
                ++i;
            }
        }
        member.list.end = s_.position(i) + 1;
        ++i;
        return true;
    }

    // Steps over one value starting at `i`, at nesting `depth`.
    bool skipValue(std::uint32_t& i, std::size_t depth) {
        if (i >= s_.count()) return false;
        const char c = s_.at(i);
        if (c == ',' || c == ':' || c == ']' || c == '}') return false;
        ++i;
        if (c != '{' && c != '[') return true;
        std::size_t open = 1;
        const std::uint32_t n = s_.count();
        for (; i < n; ++i) {
            const char d = s_.at(i);
            if (d == '{' || d == '[') {
                if (depth + ++open >= simdjson::DEFAULT_MAX_DEPTH) return false;
            } else if ((d == '}' || d == ']') && --open == 0) {
                ++i;
                return true;
            }
        }
        return false;
    }

    const Structurals& s_;
    std::string_view json_;
};

}  // namespace

bool outlineDocument(std::string_view json, DocumentOutline& outline) {
    outline = {};
    if (json.empty() || json.size() > simdjson::SIMDJSON_MAXSIZE_BYTES) return false;
    Structurals structurals;
    if (!structurals.index(json)) return false;
    Walk walk(structurals, json);
    if (walk.outline(outline)) return true;
    outline = {};
    return false;
}

}  // namespace gt::coding
