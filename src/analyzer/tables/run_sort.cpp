/*
 * Sorts the runs of the analysis table by the column whose id is given, ascending or descending,
 * and flips the direction for the next press. sortRunsByColumn() picks the field and whether it
 * compares as text or number; sortText() and sortNumber() build one key per run, and
 * stableSortBy() reorders the runs by those keys. Runs with equal keys keep their previous order,
 * so sorting by one column and then another leaves the first order within ties.
 */
#include "analyzer/tables/run_sort.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>

#include "analyzer/playback/captions.h"
#include "analyzer/tables/table_columns.h"
#include "records/analysis/derived_values.h"

namespace gt::analyzer {

namespace {

// Composing to NFC makes "é" equal to "e" plus a combining accent. Comparison is by code point, so
// it is case-sensitive: "Z" (U+005A) comes before "a" (U+0061). UTF-32 also keeps characters above
// U+FFFF after all others, which UTF-16 surrogates would not.
std::u32string codePoints(const std::string& utf8) {
    const QList<uint> ucs = QString::fromStdString(utf8).normalized(QString::NormalizationForm_C).toUcs4();
    return std::u32string(ucs.begin(), ucs.end());
}

// A number key: `has` false for a run without the value (it goes last).
struct NumberKey {
    bool has = true;
    double value = 0;
};

// Sorts indices, not runs, so each run is moved just once at the end. `keys` must hold one entry
// per run in the runs' order, and `less` must be a strict ordering. Names B, A, C give the order
// 1, 0, 2.
template <class Key, class Less>
void stableSortBy(std::vector<analyzerdata>& runs, std::vector<Key> keys, Less less) {
    std::vector<std::size_t> order(runs.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return less(keys[a], keys[b]); });
    std::vector<analyzerdata> sorted;
    sorted.reserve(runs.size());
    for (std::size_t k : order) sorted.push_back(std::move(runs[k]));
    runs = std::move(sorted);
}

// `field` returns a reference, so the lambdas passed in must spell out `const std::string&`; a
// deduced return type would copy the string and leave the reference dangling.
void sortText(std::vector<analyzerdata>& runs, bool ascending,
              const std::function<const std::string&(const analyzerdata&)>& field) {
    std::vector<std::u32string> keys;
    keys.reserve(runs.size());
    for (const auto& r : runs) keys.push_back(codePoints(field(r)));
    stableSortBy(runs, std::move(keys), [ascending](const std::u32string& a, const std::u32string& b) {
        // Descending swaps the operands instead of negating the result: equal keys must compare
        // false both ways for std::stable_sort to be valid.
        return ascending ? a < b : b < a;
    });
}

// Ascending puts 0 (no time) and missing values after all others; descending puts missing
// values last and orders 0 as a number.
void sortNumber(std::vector<analyzerdata>& runs, bool ascending,
                const std::function<NumberKey(const analyzerdata&)>& field, bool zeroIsMissing) {
    std::vector<NumberKey> keys;
    keys.reserve(runs.size());
    for (const auto& r : runs) keys.push_back(field(r));
    stableSortBy(runs, std::move(keys), [ascending, zeroIsMissing](const NumberKey& a, const NumberKey& b) {
        // With zeroIsMissing, the values 0, 52.1, none, 50.3 sort ascending to 50.3, 52.1, 0,
        // none, and descending to 52.1, 50.3, 0, none.
        const bool aLast = !a.has || (ascending && zeroIsMissing && a.value == 0);
        const bool bLast = !b.has || (ascending && zeroIsMissing && b.value == 0);
        // Two runs that both go last count as equal and keep their order; otherwise the one with a
        // value comes first, whatever the direction.
        if (aLast || bLast) return !aLast && bLast;
        return ascending ? a.value < b.value : b.value < a.value;
    });
}

}  // namespace

bool textBefore(const QString& a, const QString& b) {
    return codePoints(a.toStdString()) < codePoints(b.toStdString());
}

// Accepts an optional sign and digits only: "+7" gives 7 and "007" gives 7, while "", "-", "4a"
// and " 4" give none, as does a number too large for long long.
std::optional<long long> wholeNumber(const std::string& text) {
    std::size_t start = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) start = 1;
    if (start == text.size()) return std::nullopt;
    // Checking every character first also rejects "+-5", which from_chars would read as -5 once
    // the plus is skipped.
    for (std::size_t k = start; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    long long v = 0;
    // from_chars understands a leading minus but not a plus, so only the plus is stepped over.
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(first, text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// `minfirst` is both input and output: it gives this sort's direction and is reversed only after a
// sort. An unknown id returns false and leaves the runs and the flag as they were.
bool sortRunsByColumn(std::vector<analyzerdata>& runs, bool& minfirst, const QString& id) {
    const bool asc = minfirst;
    const int section = numberAfter(id, QStringLiteral("idS"));
    const int upstream = numberAfter(id, QStringLiteral("idUp"));
    if (id == QLatin1String("idName") || id == QLatin1String("idFolderName")) {
        sortText(runs, asc, [](const analyzerdata& r) -> const std::string& { return r.name; });
    } else if (id == QLatin1String("idPhase")) {
        // The first run alone decides how phases compare. As numbers 9 comes before 10, as text
        // "10" before "9". In a numeric sort, phases that are not whole numbers go last.
        if (!runs.empty() && wholeNumber(runs.front().phase)) {
            sortNumber(
                runs, asc,
                [](const analyzerdata& r) {
                    const auto n = wholeNumber(r.phase);
                    return NumberKey{n.has_value(), n ? double(*n) : 0.0};
                },
                false);
        } else {
            sortText(runs, asc, [](const analyzerdata& r) -> const std::string& { return r.phase; });
        }
    } else if (id == QLatin1String("idTotal")) {
        sortNumber(
            runs, asc,
            [](const analyzerdata& r) {
                return NumberKey{true, r.sectioninfo.totaltime};
            },
            true);
    } else if (section >= 1) {
        // Section ids count from 1, so section 3 reads times[2]; a run with fewer times counts as
        // missing.
        const auto s = std::size_t(section - 1);
        sortNumber(
            runs, asc,
            [s](const analyzerdata& r) {
                const auto& t = r.sectioninfo.times;
                return NumberKey{s < t.size(), s < t.size() ? t[s] : 0.0};
            },
            true);
    } else if (id == QLatin1String("idEvent")) {
        sortText(runs, asc, [](const analyzerdata& r) -> const std::string& { return r.event; });
    } else if (id == QLatin1String("idLocation")) {
        sortText(runs, asc, [](const analyzerdata& r) -> const std::string& { return r.location; });
    } else if (id == QLatin1String("idPos")) {
        sortText(runs, asc, [](const analyzerdata& r) -> const std::string& { return r.pos; });
    } else if (id == QLatin1String("idTime")) {
        // By the time the column shows: the official one, else the timed one; none goes last.
        sortNumber(
            runs, asc,
            [](const analyzerdata& r) {
                const auto race = raceTime(r.sectioninfo);
                return NumberKey{race.has_value(), race ? race->time : 0.0};
            },
            true);
    } else if (id == QLatin1String("idRealTime")) {
        sortNumber(
            runs, asc,
            [](const analyzerdata& r) {
                return NumberKey{true, r.sectioninfo.realtime};
            },
            true);
    } else if (id == QLatin1String("idSprint")) {
        sortNumber(
            runs, asc,
            [](const analyzerdata& r) {
                return NumberKey{hasSprintTime(r.sectioninfo), r.sectioninfo.sprinttime};
            },
            true);
    } else if (upstream >= 0) {
        // Upstreams count from 0, so the number is the index itself. Here 0 is an ordinary value
        // and sorts among the others.
        const auto k = std::size_t(upstream);
        sortNumber(
            runs, asc,
            [k](const analyzerdata& r) {
                return NumberKey{k < r.upstreams.size(), k < r.upstreams.size() ? r.upstreams[k].time : 0.0};
            },
            false);
    } else {
        return false;
    }
    minfirst = !asc;
    return true;
}

}  // namespace gt::analyzer
