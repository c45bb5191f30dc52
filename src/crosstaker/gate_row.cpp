/*
 * Builds a gate row and what hangs on it, with the button tags as the link. gateRow packs gate
 * number and kind into the tags, splitTimeTemplate sizes its entries from them in row order, and
 * toggleUpstream edits the list from which the next row is built.
 */
#include "crosstaker/gate_row.h"

#include <algorithm>

namespace gt::crosstaker {

std::vector<GateButton> gateRow(std::int64_t gates, std::int64_t rollAfter,
                                const std::vector<std::int64_t>& upGates) {
    std::vector<GateButton> row;
    if (gates < 0) return row;
    const std::int64_t last = gates + 2;
    row.reserve(static_cast<std::size_t>(last + 1));
    for (std::int64_t i = 0; i <= last; ++i) {
        if (i == 0) {
            row.push_back({QStringLiteral("S"), 0, TitleColour::plain});
        } else if (i == last) {
            row.push_back({QStringLiteral("F"), last, TitleColour::plain});
        } else if (i - 1 == rollAfter) {
            row.push_back({QStringLiteral("Roll"), rollAfter * 100 + rollKind, TitleColour::plain});
        } else {
            // Gates past the roll sit one place further right: 3 gates with the roll after gate 1
            // give S, 1, Roll, 2, 3, F. A negative rollAfter makes no roll and shifts nothing.
            const std::int64_t n = (rollAfter >= 0 && i - 1 > rollAfter) ? i - 1 : i;
            const bool up = std::find(upGates.begin(), upGates.end(), n) != upGates.end();
            row.push_back({QString::number(n), n * 100 + (up ? upstreamKind : plainKind),
                           up ? TitleColour::upstream : TitleColour::gate});
        }
    }
    return row;
}

std::vector<std::vector<CMTime>> splitTimeTemplate(const std::vector<GateButton>& row) {
    std::vector<std::vector<CMTime>> entries;
    entries.reserve(row.size());
    for (const GateButton& b : row) entries.emplace_back(b.tag % 100 == 0 ? 1u : 2u, CMTime::zero());
    return entries;
}

// The tag alone decides, not the list, so the row must be rebuilt before the same gate is clicked
// again; a stale plain tag would add its number twice.
void toggleUpstream(std::vector<std::int64_t>& upGates, std::int64_t tag) {
    const std::int64_t n = tagGate(tag);
    if (tagKind(tag) == plainKind)
        upGates.push_back(n);
    else
        std::erase(upGates, n);
}

}  // namespace gt::crosstaker
