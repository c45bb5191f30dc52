#include "planning/group_planning_bytes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "core/side_by_side.h"
#include "formats/planning/planning_server_files.h"
#include "planning/planning_files.h"
#include "records/coding/coding.h"
#include "records/planning/planning_records.h"

namespace gt::planning {

std::size_t findBytes(std::string_view text, std::string_view what, std::size_t from) {
    if (from > text.size()) return std::string_view::npos;
    const void* at = memmem(text.data() + from, text.size() - from, what.data(), what.size());
    return at ? static_cast<std::size_t>(static_cast<const char*>(at) - text.data()) : std::string_view::npos;
}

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

struct ListAt {
    std::size_t open = 0;  // the list's "["
    std::vector<Span> elements;
};

// Where the elements of the object's member `key` lie, that member being a list of objects.
// Nothing when the text is not such an object, or the key is missing, listed twice or escaped:
// the whole decode then decides.
std::optional<ListAt> listElements(std::string_view object, std::string_view key) {
    Scanner sc(object);
    std::optional<ListAt> found;
    if (!sc.take('{')) return std::nullopt;
    if (sc.take('}')) return std::nullopt;
    for (;;) {
        std::string_view name;
        if (!sc.string(name) || name.find('\\') != std::string_view::npos || !sc.take(':'))
            return std::nullopt;
        if (name == key) {
            if (found || !sc.next('[')) return std::nullopt;
            found.emplace();
            found->open = sc.at();
            sc.take('[');
            if (!sc.take(']')) {
                for (;;) {
                    if (!sc.next('{')) return std::nullopt;
                    const std::size_t begin = sc.at();
                    if (!sc.value()) return std::nullopt;
                    found->elements.push_back({begin, sc.at()});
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

// All places of `what` in text[from, to), searched on several threads.
std::vector<std::size_t> findAllSideBySide(std::string_view text, std::string_view what, std::size_t from,
                                           std::size_t to) {
    constexpr std::size_t chunks = 8;
    std::vector<std::vector<std::size_t>> found(chunks);
    const std::size_t length = to - from;
    forEachSideBySide(chunks, [&](std::size_t c) {
        const std::size_t begin = from + length * c / chunks;
        const std::size_t end = from + length * (c + 1) / chunks;  // matches starting before it
        const std::string_view searched = text.substr(0, std::min(to, end + what.size() - 1));
        for (std::size_t p = findBytes(searched, what, begin); p != std::string_view::npos && p < end;
             p = findBytes(searched, what, p + 1))
            found[c].push_back(p);
    });
    std::vector<std::size_t> all;
    for (const auto& f : found) all.insert(all.end(), f.begin(), f.end());
    return all;
}

// Our encoder writes a list of records one after the other, each opening with its first member,
// so "},{"<first>":" stands between two of them: the boundaries are found by searching for
// that, far quicker than following every value. The scan of what is left around them confirms
// that they are the object's own `key` list; the parts' strict decoding confirms the rest.
std::optional<std::vector<Span>> guessedElements(std::string_view object, std::string_view key,
                                                 std::size_t begin, std::size_t end, std::string_view between,
                                                 bool sideBySide) {
    if (begin >= end) return std::nullopt;
    std::vector<std::size_t> at;
    if (sideBySide) {
        at = findAllSideBySide(object, between, begin, end);
    } else {
        const std::string_view searched = object.substr(0, end);
        for (std::size_t p = findBytes(searched, between, begin); p != std::string_view::npos;
             p = findBytes(searched, between, p + 1))
            at.push_back(p);
    }
    std::vector<Span> spans;
    std::size_t from = begin;
    for (std::size_t p : at) {
        spans.push_back({from, p + 1});
        from = p + 2;
    }
    spans.push_back({from, end});
    const auto around = listElements(withoutElements(object, spans), key);
    if (!around || !around->elements.empty() || around->open != begin - 1) return std::nullopt;
    return spans;
}

// The athletes, each opening with its name, the favourites after them.
std::optional<std::vector<Span>> guessAthletes(std::string_view body) {
    const std::size_t at = findBytes(body, kFirstAthlete, 0);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t begin = at + kAthleteList.size();
    // The favourites close our encoder's document: looked for from the end, not across 15 MB of
    // athletes. Valid JSON holds this only between members (its quote is never escaped).
    const std::size_t last = body.rfind(kAfterLastAthlete);
    if (last == std::string_view::npos || last < begin) return std::nullopt;
    return guessedElements(body, "athletes", begin, last + 1, kBetweenAthletes, true);
}

// An athlete's seasons, each opening with its year, the athlete's last member.
std::optional<std::vector<Span>> guessSeasons(std::string_view athlete) {
    constexpr std::string_view list = "\"year\":[";
    if (!athlete.ends_with("}]}")) return std::nullopt;
    const std::size_t at = findBytes(athlete, "\"year\":[{\"year\":", 0);
    if (at == std::string_view::npos) return std::nullopt;
    return guessedElements(athlete, "year", at + list.size(), athlete.size() - 2, "},{\"year\":", false);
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

// `file`: the first byte of the file the part lies in, whose seasons `ahead` may have checked.
std::optional<DecodeError> check(const Part& part, const char* file, const SeasonsCheckedAhead* ahead) {
    std::optional<DecodeError> failed;
    auto note = [&](const DecodeError& e) { failed = DecodeError{joinPath(part.where, e.path), e.reason}; };
    if (ahead && part.type == Part::Type::Season && !part.madeHere)
        if (const auto known =
                ahead->verdict(static_cast<std::size_t>(part.text.data() - file), part.text.size())) {
            if (*known) note(DecodeError{(*known)->path, (*known)->reason});
            return failed;
        }
    switch (part.type) {
        case Part::Type::Planning:
            if (auto r = checkGroupPlanning(part.bytes()); !r) note(r.error());
            break;
        case Part::Type::Athlete:
            if (auto r = checkGroupPlanningAthlete(part.bytes()); !r) note(r.error());
            break;
        case Part::Type::Season:
            if (auto r = checkGroupPlanningSeason(part.bytes()); !r) note(r.error());
            break;
    }
    return failed;
}

// The planning's parts: the document without its athletes, each athlete without its seasons,
// each season (an athlete whose seasons cannot be told apart is one part).
std::vector<Part> partsOf(std::string_view body, const std::vector<Span>& athletes, bool guess) {
    std::vector<std::optional<std::vector<Span>>> seasons(athletes.size());
    forEachSideBySide(athletes.size(), [&](std::size_t a) {
        const std::string_view athlete = athletes[a].in(body);
        if (guess) seasons[a] = guessSeasons(athlete);
        if (!seasons[a])
            if (auto list = listElements(athlete, "year")) seasons[a] = std::move(list->elements);
    });
    std::vector<Part> parts;
    parts.push_back({Part::Type::Planning, withoutElements(body, athletes), {}, {}, true});
    for (std::size_t a = 0; a < athletes.size(); ++a) {
        const std::string_view athlete = athletes[a].in(body);
        const std::string where = "athletes[" + std::to_string(a) + "]";
        if (!seasons[a]) {
            parts.push_back({Part::Type::Athlete, {}, athlete, where, false});
            continue;
        }
        const std::vector<Span>& years = *seasons[a];
        parts.push_back({Part::Type::Athlete, withoutElements(athlete, years), {}, where, true});
        for (std::size_t y = 0; y < years.size(); ++y)
            parts.push_back({Part::Type::Season,
                             {},
                             years[y].in(athlete),
                             where + ".year[" + std::to_string(y) + "]",
                             false});
    }
    return parts;
}

// The whole document decoded as one: the verdict when the parts cannot be told apart.
Expected<SplicedPlanning, AthleteSwapError> replaceByDecoding(std::string_view body, std::size_t index,
                                                              std::string_view athleteJson) {
    using Kind = AthleteSwapError::Kind;
    auto planning = readGroupPlanning(body);
    if (!planning) return Unexpected(AthleteSwapError{Kind::NotAPlanning, planning.error().message(), 0});
    if (index >= planning->athletes.size())
        return Unexpected(AthleteSwapError{Kind::NoSuchAthlete, {}, planning->athletes.size()});
    auto athlete = readGroupPlanningAthlete(athleteJson);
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

namespace {

// The splice at the athletes found, checked part by part beside `besideTheCheck`; `guess` for
// parts found by guessing.
Expected<SplicedPlanning, AthleteSwapError> spliceChecked(
    std::string_view body, const std::vector<Span>& athletes, bool guess, std::size_t index,
    std::string_view athleteJson, const std::function<void(const SplicedPlanning&)>& besideTheCheck,
    const char* file, const SeasonsCheckedAhead* ahead) {
    using Kind = AthleteSwapError::Kind;
    SplicedPlanning out;
    const bool held = index < athletes.size();
    if (held) {
        const Span& replaced = athletes[index];
        out.pieces = {body.substr(0, replaced.begin), athleteJson, body.substr(replaced.end)};
    }

    std::vector<std::optional<DecodeError>> failures;
    std::thread checking([&] {
        const std::vector<Part> parts = partsOf(body, athletes, guess);
        failures.resize(parts.size());
        // The coach waits for this: as many threads as the machine has, up to 16.
        forEachSideBySide(
            parts.size(), [&](std::size_t p) { failures[p] = check(parts[p], file, ahead); }, 16);
    });
    if (besideTheCheck && held) besideTheCheck(out);
    checking.join();

    for (const auto& failure : failures)
        if (failure) return Unexpected(AthleteSwapError{Kind::NotAPlanning, failure->message(), 0});
    if (!held) return Unexpected(AthleteSwapError{Kind::NoSuchAthlete, {}, athletes.size()});
    return out;
}

}  // namespace

void SeasonsCheckedAhead::check(std::size_t offset, std::string_view season) {
    std::optional<Failure> failure;
    if (auto checked = checkGroupPlanningSeason(season); !checked)
        failure = Failure{checked.error().path, checked.error().reason};
    std::lock_guard lock(m_);
    verdicts_[{offset, season.size()}] = std::move(failure);
}

std::optional<std::optional<SeasonsCheckedAhead::Failure>> SeasonsCheckedAhead::verdict(
    std::size_t offset, std::size_t size) const {
    std::lock_guard lock(m_);
    const auto found = verdicts_.find({offset, size});
    if (found == verdicts_.end()) return std::nullopt;
    return found->second;
}

Expected<SplicedPlanning, AthleteSwapError> replaceEncodedAthlete(
    std::string_view groupPlanning, std::size_t index, std::string_view athleteJson,
    const std::function<void(const SplicedPlanning&)>& besideTheCheck, const SeasonsCheckedAhead* ahead) {
    std::string_view body = groupPlanning;
    if (body.substr(0, kByteOrderMark.size()) == kByteOrderMark) body.remove_prefix(kByteOrderMark.size());
    // A part that fails after a guess may only be a wrong guess: the document is followed then.
    if (const auto guessed = guessAthletes(body)) {
        auto out = spliceChecked(body, *guessed, true, index, athleteJson, besideTheCheck,
                                 groupPlanning.data(), ahead);
        if (out || out.error().kind != AthleteSwapError::Kind::NotAPlanning) return out;
    }
    const auto athletes = listElements(body, "athletes");
    if (!athletes) return replaceByDecoding(body, index, athleteJson);
    return spliceChecked(body, athletes->elements, false, index, athleteJson, besideTheCheck,
                         groupPlanning.data(), ahead);
}

}  // namespace gt::planning
