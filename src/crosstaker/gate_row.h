#pragma once
// The gate row of the kayak-cross timing screen: one button per point a coach marks on the
// video (start, gates, roll, finish). A button's tag carries its meaning: the remainder by 100
// is the kind (0 plain point, 1 upstream gate, 2 roll) and the quotient the gate number (for the
// roll, the gate it follows). The finish's tag is its index, so it is none of the three kinds.
#include <QString>
#include <cstdint>
#include <vector>

#include "records/analysis/crossdata030.h"

namespace gt::crosstaker {

enum class TitleColour {
    plain,     // "S", "Roll", "F"
    gate,      // green (0, 200, 0)
    upstream,  // red (200, 0, 0)
};

struct GateButton {
    QString title;
    std::int64_t tag = 0;
    TitleColour colour = TitleColour::plain;
};

inline std::int64_t tagKind(std::int64_t tag) {
    return tag % 100;
}
inline std::int64_t tagGate(std::int64_t tag) {
    return tag / 100;
}
inline constexpr std::int64_t plainKind = 0;
inline constexpr std::int64_t upstreamKind = 1;
inline constexpr std::int64_t rollKind = 2;

// The row for `gates` gates (G) with the roll after gate `rollAfter` (R): G + 3 buttons. When R
// exceeds G no roll button is made and the gates run 1 ... G + 1. A gate whose number is in
// `upGates` is an upstream gate.
std::vector<GateButton> gateRow(std::int64_t gates, std::int64_t rollAfter,
                                const std::vector<std::int64_t>& upGates);

// One entry per button: one zero time for the start and plain gates, two for every other
// button (upstream gates, the roll, the finish).
std::vector<std::vector<CMTime>> splitTimeTemplate(const std::vector<GateButton>& row);

// A click on a button while upstream editing is on: a plain point adds its gate number to the
// upstream gates, any other button removes every occurrence of its number.
void toggleUpstream(std::vector<std::int64_t>& upGates, std::int64_t tag);

}  // namespace gt::crosstaker
