/*
 * Walks the text once, cutting it into lines, each line into fields and the first field into clock
 * pieces. All of this works on views into the caller's text, and nothing is copied until numbers
 * are stored in a row. A bad time or a short line drops the whole row, while a bad power or heart
 * rate only turns into 0. The rows hold plain numbers, so they stay valid after the text is gone.
 */
#include "kit/boatmotion/power_meter_csv.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/numbers.h"

namespace gt::boatmotion {

// The views point into `line`, so they live only as long as its characters do. Quotes have no
// special meaning. Empty fields are kept so that positions hold: "a,,b" gives three fields and
// "a," gives two, the last one empty.
std::vector<std::string_view> csvFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

namespace {

// At most two digits are let through, so v cannot pass 99 and cannot overflow. "7" and "07" both
// read as 7, while "007", "+7" and " 7" give nullopt.
std::optional<int> wholePiece(std::string_view piece, int limit) {
    if (piece.empty() || piece.size() > 2) return std::nullopt;
    int v = 0;
    for (char c : piece) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v > limit) return std::nullopt;
    return v;
}

std::optional<PowerMeterRow> timeOfDay(std::string_view text) {
    const auto pieces = [&] {
        std::vector<std::string_view> p;
        std::size_t start = 0;
        for (;;) {
            const std::size_t colon = text.find(':', start);
            p.push_back(
                text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
            if (colon == std::string_view::npos) return p;
            start = colon + 1;
        }
    }();
    // "12:30" gives two pieces and "12:30:05:1" four, so both are refused, as is "12:30:05.5",
    // whose last piece is longer than two characters.
    if (pieces.size() != 3) return std::nullopt;
    const auto h = wholePiece(pieces[0], 23), m = wholePiece(pieces[1], 59), s = wholePiece(pieces[2], 59);
    if (!h || !m || !s) return std::nullopt;
    PowerMeterRow row;
    row.hour = *h;
    row.minute = *m;
    row.second = *s;
    return row;
}

double numberOr0(std::string_view field) {
    return parseDecimalNumber(field).value_or(0.0);
}

// The fraction is cut toward zero, so 71.9 becomes 71. The range is tested while the value is
// still a double, because converting a double that does not fit an int is undefined behaviour.
int heartRateOf(std::string_view field) {
    const double v = std::trunc(numberOr0(field));
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(v);
}

}  // namespace

std::vector<PowerMeterRow> parsePowerMeterCsv(std::string_view text) {
    std::vector<PowerMeterRow> rows;
    bool header = true;
    std::size_t start = 0;
    // The test is <= so that the empty piece after a final "\n" is still visited; it has one field
    // and is skipped below. Setting start to size + 1 after the last line is what ends the loop.
    while (start <= text.size()) {
        const std::size_t lf = text.find('\n', start);
        std::string_view line =
            text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
        start = lf == std::string_view::npos ? text.size() + 1 : lf + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The first line is dropped whatever it holds, so a file without a header loses its first
        // row.
        if (header) {
            header = false;
            continue;
        }
        const auto fields = csvFields(line);
        // Field 4 is read below, so five fields are the least that keep the indexing in range.
        if (fields.size() < 5) continue;
        auto row = timeOfDay(fields[0]);
        if (!row) continue;
        row->power = numberOr0(fields[2]);
        row->hr = heartRateOf(fields[4]);
        rows.push_back(*row);
    }
    return rows;
}

}  // namespace gt::boatmotion
