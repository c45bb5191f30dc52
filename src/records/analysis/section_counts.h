#pragma once
// The counts an analysis file's session and run records may hold: a session times 0 to 10
// sections (the split taker's ten section slots) on a course of 0 to 99 gates, whichever
// layout wrote it. Checked at decode
// time (record_checks.h), so a file claiming 300000000 sections is refused with the member's
// path instead of making a reader fill that many values.
#include <cstdint>

#include "records/coding/record_checks.h"

namespace gt {

inline constexpr std::int64_t maxSessionSections = 10;
// The gates of a course: at most 25 on a real course (the split taker's gates slider ends
// there); files of other writers are given room up to two-digit gate numbers. Our own folder
// sessions write 0. The screens draw a box or a button per gate of a section by this count.
inline constexpr std::int64_t maxCourseGates = 99;

template <class Info>
bool checkSessionCounts(const Info& info, coding::FailureTrail& trail) {
    return coding::countWithin(info.totalsplits, 0, maxSessionSections, "totalsplits", trail) &&
           coding::countWithin(info.gates, 0, maxCourseGates, "gates", trail);
}

}  // namespace gt
