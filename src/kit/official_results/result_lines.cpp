/*
 * Reads one line of a results document, already split into tokens, into a row with position, bib,
 * name, time and penalty. The nation code's place in the line selects a first layout, and the
 * layout says which token holds which field. If the numbers do not parse, the next layout of the
 * same family is tried; once they parse, time plus penalty must equal the total, or the line is
 * dropped. That sum is what tells a rightly guessed layout from a wrong one.
 */
#include "kit/official_results/result_lines.h"

#include <optional>

#include "core/numbers.h"

namespace gt::official {

namespace {

constexpr std::size_t minTokens = 8;
constexpr std::size_t maxTokens = 13;
constexpr std::size_t noToken = static_cast<std::size_t>(-1);

bool isNumeric(const std::string& token) {
    return parseDecimalNumber(token).has_value();
}

enum class Layout { A, B1, B2, B3, C1, C2, C3a, C3b, C3c, D1, D2 };

// Where a layout finds its fields. `pos` is noToken when the position is the token right after
// the last name token (layout B1).
struct Fields {
    std::size_t time, pen, total, bib, pos;
    std::size_t nameFrom;  // the name is taken from here to the last token
    std::size_t excluded;  // the nation token kept out of the name, or noToken
    bool posRequired = false;
};

// Indexes are counted from the start, from the nation n or from the token count c. C3a, C3b and
// C3c differ in how many tokens follow the total: one, none and two. The subtractions cannot wrap,
// because c is at least 8 and B1 is chosen only when n is c - 2.
Fields fieldsOf(Layout layout, std::size_t n, std::size_t c) {
    switch (layout) {
        case Layout::A:
            return {1, 2, 3, 5, 4, 5, noToken, true};
        case Layout::B1:
            return {n + 1, n - 2, n - 1, 0, noToken, 0, n};
        case Layout::B2:
            return {n + 1, 2, 3, 4, 0, 0, n};
        case Layout::B3:
            return {n + 1, 3, 4, 5, 0, 0, n};
        case Layout::C1:
            return {5, 2, 3, 6, 0, 5, noToken};
        case Layout::C2:
            return {5, 6, 7, 3, 2, 0, 4};
        case Layout::C3a:
            return {c - 4, c - 3, c - 2, 1, 0, 0, 4};
        case Layout::C3b:
            return {c - 3, c - 2, c - 1, 1, 0, 0, 4};
        case Layout::C3c:
            return {c - 5, c - 4, c - 3, 1, 0, 0, 4};
        case Layout::D1:
            return {c - 4, c - 3, c - 2, 1, 0, 0, n};
        case Layout::D2:
            return {c - 3, c - 2, c - 1, 1, 0, 0, n};
    }
    return {};
}

// The next layout to try on the same line when this one's numbers do not parse.
std::optional<Layout> parseFallback(Layout layout) {
    // The chains must stay free of cycles, since the loop in readResultLine ends only when a
    // layout parses or no next one is left.
    switch (layout) {
        case Layout::B1:
            return Layout::B2;
        case Layout::B2:
            return Layout::B3;
        case Layout::C1:
            return Layout::C3a;
        case Layout::C3a:
            return Layout::C3b;
        case Layout::C3b:
            return Layout::C3c;
        case Layout::D1:
            return Layout::D2;
        default:
            return std::nullopt;
    }
}

struct Numbers {
    double time;
    std::int64_t pen;
    double total;
};

std::optional<Numbers> numbersOf(const std::vector<std::string>& t, const Fields& f) {
    if (f.time >= t.size() || f.pen >= t.size() || f.total >= t.size()) return std::nullopt;
    const auto time = parseDecimalNumber(t[f.time]);
    const auto pen = parseWholeNumber(t[f.pen]);
    const auto total = parseDecimalNumber(t[f.total]);
    if (!time || !pen || !total) return std::nullopt;
    return Numbers{*time, *pen, *total};
}

// Both sides are rounded because a sum of doubles can miss the printed total in its last bits.
bool addsUp(const Numbers& n) {
    return roundToHundredths(n.total) == roundToHundredths(n.time + static_cast<double>(n.pen));
}

LineReading dropped() {
    return {LineVerdict::dropped, {}};
}

// The row of a layout whose numbers add up.
LineReading finishRow(const std::vector<std::string>& t, const Fields& f, const Numbers& numbers) {
    resultsData row;
    if (f.posRequired) {
        const auto pos = f.pos < t.size() ? parseWholeNumber(t[f.pos]) : std::nullopt;
        if (!pos) return dropped();
        row.pos = *pos;
    }
    const auto bib = f.bib < t.size() ? parseWholeNumber(t[f.bib]) : std::nullopt;
    if (!bib) return dropped();
    row.bib = *bib;

    std::size_t lastNameToken = noToken;
    for (std::size_t i = f.nameFrom; i < t.size(); ++i) {
        // Numbers, the mark "Q" and the nation are skipped wherever they stand, so the name may be
        // spread over the line.
        if (i == f.excluded || t[i] == "Q" || isNumeric(t[i])) continue;
        if (!row.name.empty()) row.name += ' ';
        row.name += t[i];
        lastNameToken = i;
    }
    // A row without a name can match no athlete.
    if (row.name.empty()) return dropped();

    if (!f.posRequired) {
        // Example for B1: in "12 LAST First 4 2 98.50 SVK 96.50" the nation is token 6 of 8, 96.50
        // + 2 gives 98.50, the last name token is 2, and token 3 gives position 4. The name is
        // known to be non-empty here, so lastNameToken is a real index. An unreadable position
        // becomes 0 and the row is kept.
        const std::size_t posToken = f.pos != noToken ? f.pos : lastNameToken + 1;
        const auto pos = posToken < t.size() ? parseWholeNumber(t[posToken]) : std::nullopt;
        row.pos = pos.value_or(0);
    }
    row.time = numbers.time;
    row.pen = numbers.pen;
    return {LineVerdict::row, row};
}

}  // namespace

std::vector<std::string> resultTokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::string current;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r') {
            if (!current.empty()) tokens.push_back(std::move(current));
            // A moved-from string has no specified content, so it is cleared before the next
            // token.
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) tokens.push_back(std::move(current));
    return tokens;
}

// The last match wins, so a name part that looks like a code does not hide a nation further right.
// 0 means none was found, and a code in the first token reads the same way.
std::size_t nationIndex(const std::vector<std::string>& tokens, const CountryCodes& countries) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const auto& t = tokens[i];
        if (t.size() != 3 || isNumeric(t)) continue;
        bool upper = true;
        for (char ch : t)
            if (ch >= 'a' && ch <= 'z') upper = false;
        if (upper && countries.count(t)) n = i;
    }
    return n;
}

LineReading readResultLine(const std::vector<std::string>& t, const CountryCodes& countries) {
    const std::size_t c = t.size();
    if (c < minTokens || c > maxTokens) return {LineVerdict::ignored, {}};
    if (t[0] == "Report" || t[0].find("----") != std::string::npos) return {LineVerdict::endOfPage, {}};

    const std::size_t n = nationIndex(t, countries);
    Layout layout = n == 0 ? Layout::A : n == c - 2 ? Layout::B1 : n == 4 ? Layout::C1 : Layout::D1;
    for (;;) {
        const Fields f = fieldsOf(layout, n, c);
        const auto numbers = numbersOf(t, f);
        if (!numbers) {
            const auto next = parseFallback(layout);
            if (!next) return dropped();
            layout = *next;
            continue;
        }
        if (addsUp(*numbers)) return finishRow(t, f, *numbers);
        // Only the first layout of a nation in fifth place has a second reading of its numbers.
        if (layout != Layout::C1) return dropped();
        // C1 and C2 both have the nation at index 4 but keep penalty and total on opposite sides
        // of it: tokens 2 and 3, or 6 and 7. The time is token 5 in both.
        const Fields second = fieldsOf(Layout::C2, n, c);
        const auto secondNumbers = numbersOf(t, second);
        if (!secondNumbers || !addsUp(*secondNumbers)) return dropped();
        return finishRow(t, second, *secondNumbers);
    }
}

}  // namespace gt::official
