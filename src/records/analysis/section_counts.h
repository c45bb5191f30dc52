#pragma once
// The counts an analysis file's session and run records may hold: a session times 0 to 10
// sections (the split taker's ten section slots), whichever layout wrote it. Checked at decode
// time (record_checks.h), so a file claiming 300000000 sections is refused with the member's
// path instead of making a reader fill that many values.
#include <cstdint>

#include "records/coding/record_checks.h"

namespace gt {

inline constexpr std::int64_t maxSessionSections = 10;

template <class Info>
bool checkSessionCounts(const Info& info, coding::FailureTrail& trail) {
    return coding::countWithin(info.totalsplits, 0, maxSessionSections, "totalsplits", trail);
}

}  // namespace gt
