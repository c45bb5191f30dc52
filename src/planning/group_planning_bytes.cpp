#include "planning/group_planning_bytes.h"

#include <array>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "core/side_by_side.h"
#include "planning/planning_files.h"
#include "records/coding/coding.h"
#include "records/planning/planning_records.h"

namespace gt::planning {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string_view in(std::string_view text) const { return text.substr(begin, end - begin); }
};

// Finds where JSON values end, without checking them: the strict decoders check every part.
// Only strings (with their escapes) and brackets are followed.
class Scanner {
public:
    explicit Scanner(std::string_view text) : s_(text) {}
    std::size_t at() const { return i_; }
    void skipSpace() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
    }
    bool next(char c) {
        skipSpace();
        return i_ < s_.size() && s_[i_] == c;
    }
    bool take(char c) {
        if (!next(c)) return false;
        ++i_;
        return true;
    }
    // A string starting here; its raw text (between the quotes) in `raw`.
    bool string(std::string_view& raw) {
        if (!next('"')) return false;
        const std::size_t open = i_++;
        for (;;) {
            const void* q = std::memchr(s_.data() + i_, '"', s_.size() - i_);
            if (!q) return false;
            const std::size_t quote = static_cast<std::size_t>(static_cast<const char*>(q) - s_.data());
            std::size_t backslashes = 0;
            while (s_[quote - 1 - backslashes] == '\\') ++backslashes;  // stops at the opening quote
            i_ = quote + 1;
            if (backslashes % 2 == 0) {
                raw = s_.substr(open + 1, quote - open - 1);
                return true;
            }
        }
    }
    bool value() {
        skipSpace();
        if (i_ >= s_.size()) return false;
        std::string_view ignored;
        const char c = s_[i_];
        if (c == '"') return string(ignored);
        if (c == '{' || c == '[') return container();
        while (i_ < s_.size() && !endsScalar(s_[i_])) ++i_;
        return true;
    }

private:
    static bool endsScalar(char c) {
        return c == ',' || c == '}' || c == ']' || c == ' ' || c == '\n' || c == '\r' || c == '\t';
    }
    static constexpr std::array<bool, 256> kMarks = [] {
        std::array<bool, 256> m{};
        for (unsigned char c : std::string_view("\"{}[]")) m[c] = true;
        return m;
    }();
    bool container() {
        std::size_t depth = 0;
        std::string_view ignored;
        while (i_ < s_.size()) {
            const auto c = static_cast<unsigned char>(s_[i_]);
            if (!kMarks[c]) {
                ++i_;
            } else if (c == '"') {
                if (!string(ignored)) return false;
            } else if (c == '{' || c == '[') {
                ++depth;
                ++i_;
            } else {
                ++i_;
                if (--depth == 0) return true;
            }
        }
        return false;
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

// Where the elements of the object's member `key` lie, that member being a list of objects.
// Nothing when the text is not such an object, or the key is missing, listed twice or escaped:
// the whole decode then decides.
std::optional<std::vector<Span>> listElements(std::string_view object, std::string_view key) {
    Scanner sc(object);
    std::optional<std::vector<Span>> found;
    if (!sc.take('{')) return std::nullopt;
    if (sc.take('}')) return std::nullopt;
    for (;;) {
        std::string_view name;
        if (!sc.string(name) || name.find('\\') != std::string_view::npos || !sc.take(':')) return std::nullopt;
        if (name == key) {
            if (found || !sc.take('[')) return std::nullopt;
            found.emplace();
            if (!sc.take(']')) {
                for (;;) {
                    if (!sc.next('{')) return std::nullopt;
                    const std::size_t begin = sc.at();
                    if (!sc.value()) return std::nullopt;
                    found->push_back({begin, sc.at()});
                    if (sc.take(',')) continue;
                    if (sc.take(']')) break;
                    return std::nullopt;
                }
            }
        } else if (!sc.value()) {
            return std::nullopt;
        }
        if (sc.take(',')) continue;
        if (sc.take('}')) break;
        return std::nullopt;
    }
    return found;
}

// The text with the list's elements taken out: "[" and "]" with the space between the first
// element's start and the last one's end gone.
std::string withoutElements(std::string_view text, const std::vector<Span>& elements) {
    if (elements.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size() - (elements.back().end - elements.front().begin));
    out.append(text.substr(0, elements.front().begin)).append(text.substr(elements.back().end));
    return out;
}

std::string joinPath(const std::string& where, const std::string& path) {
    if (path.empty()) return where;
    return where + (path.front() == '[' ? "" : ".") + path;
}

// One part of the check: a text to decode strictly as one record type, and where it lies.
struct Part {
    enum class Type { Planning, Athlete, Season } type;
    std::string shell;      // the text, when it is a shell made here
    std::string_view text;  // else the text, in the downloaded bytes
    std::string where;      // "athletes[2].year[1]"
    bool madeHere = false;
    std::string_view bytes() const { return madeHere ? std::string_view(shell) : text; }
};

std::optional<DecodeError> check(const Part& part) {
    std::optional<DecodeError> failed;
    auto note = [&](const DecodeError& e) { failed = DecodeError{joinPath(part.where, e.path), e.reason}; };
    switch (part.type) {
    case Part::Type::Planning:
        if (auto r = decodeDocument<planningdatac_v6>(part.bytes()); !r) note(r.error());
        break;
    case Part::Type::Athlete:
        if (auto r = decodeDocument<athletesplanning_v6>(part.bytes()); !r) note(r.error());
        break;
    case Part::Type::Season:
        if (auto r = decodeDocument<yearsplannings_v6>(part.bytes()); !r) note(r.error());
        break;
    }
    return failed;
}

// The planning's parts: the document without its athletes, each athlete without its seasons,
// each season (an athlete whose seasons cannot be told apart is one part).
std::vector<Part> partsOf(std::string_view body, const std::vector<Span>& athletes) {
    std::vector<std::optional<std::vector<Span>>> seasons(athletes.size());
    forEachSideBySide(athletes.size(), [&](std::size_t a) { seasons[a] = listElements(athletes[a].in(body), "year"); });
    std::vector<Part> parts;
    parts.push_back({Part::Type::Planning, withoutElements(body, athletes), {}, {}, true});
    for (std::size_t a = 0; a < athletes.size(); ++a) {
        const std::string_view athlete = athletes[a].in(body);
        const std::string where = "athletes[" + std::to_string(a) + "]";
        if (!seasons[a]) {
            parts.push_back({Part::Type::Athlete, {}, athlete, where, false});
            continue;
        }
        parts.push_back({Part::Type::Athlete, withoutElements(athlete, *seasons[a]), {}, where, true});
        for (std::size_t y = 0; y < seasons[a]->size(); ++y)
            parts.push_back({Part::Type::Season, {}, (*seasons[a])[y].in(athlete), where + ".year[" + std::to_string(y) + "]", false});
    }
    return parts;
}

// The whole document decoded as one: the verdict when the parts cannot be told apart.
Expected<SplicedPlanning, AthleteSwapError> replaceByDecoding(std::string_view body, std::size_t index,
                                                          std::string_view athleteJson) {
    using Kind = AthleteSwapError::Kind;
    auto planning = decodeDocument<planningdatac_v6>(body);
    if (!planning) return Unexpected(AthleteSwapError{Kind::NotAPlanning, planning.error().message(), 0});
    if (index >= planning->athletes.size())
        return Unexpected(AthleteSwapError{Kind::NoSuchAthlete, {}, planning->athletes.size()});
    auto athlete = decodeDocument<athletesplanning_v6>(athleteJson);
    if (!athlete) return Unexpected(AthleteSwapError{Kind::NotAPlanning, athlete.error().message(), 0});
    planning->athletes[index] = std::move(*athlete);
    auto encoded = encodePlanning(*planning);
    if (!encoded) return Unexpected(AthleteSwapError{Kind::NotAPlanning, encoded.error().message(), 0});
    SplicedPlanning out;
    out.whole = std::move(*encoded);
    out.pieces = {out.whole};
    return out;
}

}  // namespace

std::string SplicedPlanning::joined() const {
    std::size_t size = 0;
    for (std::string_view p : pieces) size += p.size();
    std::string out;
    out.reserve(size);
    for (std::string_view p : pieces) out.append(p);
    return out;
}

Expected<SplicedPlanning, AthleteSwapError> replaceEncodedAthlete(std::string_view groupPlanning, std::size_t index,
                                                                  std::string_view athleteJson,
                                                                  const std::function<void(const SplicedPlanning&)>& besideTheCheck) {
    using Kind = AthleteSwapError::Kind;
    std::string_view body = groupPlanning;
    if (body.substr(0, kByteOrderMark.size()) == kByteOrderMark) body.remove_prefix(kByteOrderMark.size());
    const auto athletes = listElements(body, "athletes");
    if (!athletes) return replaceByDecoding(body, index, athleteJson);

    SplicedPlanning out;
    const bool held = index < athletes->size();
    if (held) {
        const Span& replaced = (*athletes)[index];
        out.pieces = {body.substr(0, replaced.begin), athleteJson, body.substr(replaced.end)};
    }

    std::vector<std::optional<DecodeError>> failures;
    std::thread checking([&] {
        const std::vector<Part> parts = partsOf(body, *athletes);
        failures.resize(parts.size());
        forEachSideBySide(parts.size(), [&](std::size_t p) { failures[p] = check(parts[p]); });
    });
    if (besideTheCheck && held) besideTheCheck(out);
    checking.join();

    for (const auto& failure : failures)
        if (failure) return Unexpected(AthleteSwapError{Kind::NotAPlanning, failure->message(), 0});
    if (!held) return Unexpected(AthleteSwapError{Kind::NoSuchAthlete, {}, athletes->size()});
    return out;
}

}  // namespace gt::planning
