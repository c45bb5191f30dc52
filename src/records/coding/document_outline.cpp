#include "records/coding/document_outline.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/side_by_side.h"

namespace gt::coding {
namespace {

// The parser refuses documents nested this deep; the outline leaves them to it.
constexpr std::int64_t kMaxNesting = 1024;
// The outline keeps only what lies this deep or shallower: the root's members (1) and the
// elements of its lists (2).
constexpr std::int64_t kOutlineDepth = 2;
constexpr std::size_t kMaxSegments = 16;

// One 64-byte block of the document, a bit a byte.
struct Masks {
    std::uint64_t quote = 0, backslash = 0, open = 0, close = 0, comma = 0, colon = 0, space = 0;
};

#if defined(__SSE2__)
std::uint64_t equal(const __m128i (&v)[4], char c) {
    const __m128i k = _mm_set1_epi8(c);
    std::uint64_t m = 0;
    for (int i = 0; i < 4; ++i)
        m |=
            static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v[i], k))))
            << (16 * i);
    return m;
}

Masks classify(const char* p) {
    __m128i v[4];
    for (int i = 0; i < 4; ++i) v[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    Masks m;
    m.quote = equal(v, '"');
    m.backslash = equal(v, '\\');
    m.open = equal(v, '{') | equal(v, '[');
    m.close = equal(v, '}') | equal(v, ']');
    m.comma = equal(v, ',');
    m.colon = equal(v, ':');
    m.space = equal(v, ' ') | equal(v, '\t') | equal(v, '\n') | equal(v, '\r');
    return m;
}
#else
Masks classify(const char* p) {
    Masks m;
    for (int i = 0; i < 64; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        switch (p[i]) {
            case '"':
                m.quote |= bit;
                break;
            case '\\':
                m.backslash |= bit;
                break;
            case '{':
            case '[':
                m.open |= bit;
                break;
            case '}':
            case ']':
                m.close |= bit;
                break;
            case ',':
                m.comma |= bit;
                break;
            case ':':
                m.colon |= bit;
                break;
            case ' ':
            case '\t':
            case '\n':
            case '\r':
                m.space |= bit;
                break;
            default:
                break;
        }
    }
    return m;
}
#endif

bool isScalarByte(char c) {
    switch (c) {
        case '"':
        case '\\':
        case '{':
        case '[':
        case '}':
        case ']':
        case ',':
        case ':':
        case ' ':
        case '\t':
        case '\n':
        case '\r':
            return false;
        default:
            return true;
    }
}

// Bits of the bytes escaped by a backslash; `carry` says whether the next block's first byte is.
std::uint64_t escapedBytes(std::uint64_t backslash, std::uint64_t& carry) {
    constexpr std::uint64_t even = 0x5555555555555555ULL;
    backslash &= ~carry;
    const std::uint64_t followsEscape = (backslash << 1) | carry;
    const std::uint64_t oddStarts = backslash & ~even & ~followsEscape;
    std::uint64_t evenStarts = 0;
    carry = __builtin_add_overflow(oddStarts, backslash, &evenStarts) ? 1 : 0;
    return (even ^ (evenStarts << 1)) & followsEscape;
}

// Bit i set when an odd number of bits at or below i are set.
std::uint64_t prefixXor(std::uint64_t x) {
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}

// Walks a stretch of the document a block at a time, telling for each block which bytes lie in
// strings (an opening quote counts in, a closing one out).
class Scanner {
public:
    Scanner(std::string_view json, std::size_t begin, std::size_t end, bool inString)
        : json_(json), at_(begin), end_(end), inString_(inString ? ~std::uint64_t{0} : 0) {}

    // False when the stretch is done. `valid` has a bit for each byte of the block in the stretch.
    bool next(Masks& m, std::uint64_t& in, std::uint64_t& valid, std::size_t& base) {
        if (at_ >= end_) return false;
        base = at_;
        const std::size_t n = std::min<std::size_t>(64, end_ - at_);
        if (n == 64) {
            m = classify(json_.data() + at_);
            valid = ~std::uint64_t{0};
        } else {
            char block[64];
            std::memset(block, ' ', sizeof block);
            std::memcpy(block, json_.data() + at_, n);
            m = classify(block);
            valid = (std::uint64_t{1} << n) - 1;
        }
        at_ += n;
        const std::uint64_t quotes = m.quote & ~escapedBytes(m.backslash, escape_);
        m.quote = quotes;
        in = prefixXor(quotes) ^ inString_;
        inString_ = std::uint64_t{0} - (in >> 63);
        return true;
    }
    bool inString() const { return inString_ != 0; }

private:
    std::string_view json_;
    std::size_t at_, end_;
    std::uint64_t inString_;
    std::uint64_t escape_ = 0;
};

struct Segment {
    std::size_t begin = 0, end = 0;
    bool startsInString = false;
    bool flipsString = false;  // an odd number of string quotes in it
    std::int64_t startDepth = 0;
    std::int64_t depthChange = 0;
    std::int64_t deepest = 0;          // the deepest nesting in it, from its start
    std::vector<std::size_t> shallow;  // positions of what the outline keeps, in order
};

Segment segmentOf(std::size_t begin, std::size_t end) {
    Segment s;
    s.begin = begin;
    s.end = end;
    return s;
}

// Segment bounds: no segment starts right after a backslash, so none starts on an escaped byte.
std::vector<Segment> segmentsOf(std::string_view json, std::size_t segmentBytes) {
    const std::size_t count =
        std::clamp<std::size_t>(json.size() / std::max<std::size_t>(segmentBytes, 1), 1, kMaxSegments);
    std::vector<Segment> segments;
    std::size_t begin = 0;
    for (std::size_t k = 1; k <= count; ++k) {
        std::size_t end = k == count ? json.size() : json.size() / count * k;
        while (end < json.size() && end > begin && json[end - 1] == '\\') ++end;
        if (end <= begin) continue;
        segments.push_back(segmentOf(begin, end));
        begin = end;
    }
    if (begin < json.size()) segments.push_back(segmentOf(begin, json.size()));
    return segments;
}

void countQuotes(std::string_view json, Segment& s) {
    Scanner scan(json, s.begin, s.end, false);
    Masks m;
    std::uint64_t in, valid;
    std::size_t base;
    while (scan.next(m, in, valid, base)) {
    }
    s.flipsString = scan.inString();
}

void measureDepth(std::string_view json, Segment& s) {
    Scanner scan(json, s.begin, s.end, s.startsInString);
    Masks m;
    std::uint64_t in, valid;
    std::size_t base;
    std::int64_t depth = 0, deepest = 0;
    while (scan.next(m, in, valid, base)) {
        const std::uint64_t open = m.open & ~in & valid, close = m.close & ~in & valid;
        if (depth + std::popcount(open) > deepest) {
            for (std::uint64_t bits = open | close; bits; bits &= bits - 1) {
                depth += (open >> std::countr_zero(bits)) & 1 ? 1 : -1;
                deepest = std::max(deepest, depth);
            }
        } else {
            depth += std::popcount(open) - std::popcount(close);
        }
    }
    s.depthChange = depth;
    s.deepest = deepest;
}

// The positions of the structural bytes at the outline's depth or shallower, and of the first
// byte of the strings and scalars there.
void collectShallow(std::string_view json, Segment& s) {
    Scanner scan(json, s.begin, s.end, s.startsInString);
    Masks m;
    std::uint64_t in, valid;
    std::size_t base;
    std::int64_t depth = s.startDepth;
    std::uint64_t scalarBefore = !s.startsInString && s.begin > 0 && isScalarByte(json[s.begin - 1]) ? 1 : 0;
    while (scan.next(m, in, valid, base)) {
        const std::uint64_t out = ~in & valid;
        const std::uint64_t open = m.open & out, close = m.close & out;
        const std::uint64_t scalar =
            out & ~(m.quote | m.open | m.close | m.comma | m.colon | m.space | m.backslash);
        const std::uint64_t scalarStarts = scalar & ~((scalar << 1) | scalarBefore);
        scalarBefore = scalar >> 63;
        if (depth - std::popcount(close) > kOutlineDepth) {  // all of the block lies deeper
            depth += std::popcount(open) - std::popcount(close);
            continue;
        }
        const std::uint64_t openingQuotes = m.quote & in & valid;
        const std::uint64_t other = ((m.comma | m.colon) & out) | openingQuotes | scalarStarts;
        for (std::uint64_t bits = open | close | other; bits; bits &= bits - 1) {
            const int i = std::countr_zero(bits);
            const std::uint64_t bit = std::uint64_t{1} << i;
            if (open & bit) {
                if (depth <= kOutlineDepth) s.shallow.push_back(base + i);
                ++depth;
            } else if (close & bit) {
                --depth;
                if (depth <= kOutlineDepth) s.shallow.push_back(base + i);
            } else if (depth <= kOutlineDepth) {
                s.shallow.push_back(base + i);
            }
        }
    }
}

// The structural bytes the walk reads: those of the outline's depth, in document order.
class Structurals {
public:
    Structurals(std::string_view json, std::vector<std::size_t> positions)
        : json_(json), positions_(std::move(positions)) {}
    std::size_t count() const { return positions_.size(); }
    std::size_t position(std::size_t i) const { return positions_[i]; }
    char at(std::size_t i) const { return json_[positions_[i]]; }

private:
    std::string_view json_;
    std::vector<std::size_t> positions_;
};

class Walk {
public:
    Walk(const Structurals& s, std::string_view json) : s_(s), json_(json) {}

    bool outline(DocumentOutline& out) {
        if (!is(0, '{')) return false;
        std::size_t i = 1;
        if (is(i, '}')) return i + 1 == s_.count();
        for (;;) {
            TopLevelMember member;
            if (!key(i, member.key)) return false;
            i += 2;  // the key and its ':'
            if (is(i, '[')) {
                if (!list(i, member)) return false;
            } else if (!skipValue(i)) {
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
    bool is(std::size_t i, char c) const { return i < s_.count() && s_.at(i) == c; }

    // A key: its quotes, and the ':' as the next structural byte.
    bool key(std::size_t i, std::string_view& out) const {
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
    bool list(std::size_t& i, TopLevelMember& member) {
        member.isList = true;
        member.list.begin = s_.position(i);
        ++i;
        if (!is(i, ']')) {
            for (;;) {
                const std::size_t begin = s_.position(i);
                if (!skipValue(i) || i >= s_.count()) return false;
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

    // Steps over one value starting at `i`.
    bool skipValue(std::size_t& i) {
        if (i >= s_.count()) return false;
        const char c = s_.at(i);
        if (c == ',' || c == ':' || c == ']' || c == '}') return false;
        ++i;
        if (c != '{' && c != '[') return true;
        for (std::size_t open = 1; i < s_.count(); ++i) {
            const char d = s_.at(i);
            if (d == '{' || d == '[') {
                ++open;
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

bool outlineDocument(std::string_view json, DocumentOutline& outline, std::size_t segmentBytes) {
    outline = {};
    if (json.empty()) return false;
    std::vector<Segment> segments = segmentsOf(json, segmentBytes);
    const std::size_t n = segments.size();

    // Three passes side by side over the segments, each needing what the one before told of
    // all the segments before: whether a segment starts in a string, then at what depth.
    forEachSideBySide(
        n, [&](std::size_t k) { countQuotes(json, segments[k]); }, kMaxSegments);
    for (std::size_t k = 1; k < n; ++k)
        segments[k].startsInString = segments[k - 1].startsInString != segments[k - 1].flipsString;
    if (segments.back().startsInString != segments.back().flipsString) return false;  // an unclosed string

    forEachSideBySide(
        n, [&](std::size_t k) { measureDepth(json, segments[k]); }, kMaxSegments);
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0) segments[k].startDepth = segments[k - 1].startDepth + segments[k - 1].depthChange;
        if (segments[k].startDepth + segments[k].deepest >= kMaxNesting) return false;
    }
    if (segments.back().startDepth + segments.back().depthChange != 0) return false;

    forEachSideBySide(
        n, [&](std::size_t k) { collectShallow(json, segments[k]); }, kMaxSegments);
    std::vector<std::size_t> positions;
    for (auto& s : segments) positions.insert(positions.end(), s.shallow.begin(), s.shallow.end());
    const Structurals structurals(json, std::move(positions));
    Walk walk(structurals, json);
    if (walk.outline(outline)) return true;
    outline = {};
    return false;
}

}  // namespace gt::coding
