#pragma once
// What one entry of a session's strokesData stands for. The session converter writes three
// kinds into the same record shape and tells them apart only by which values are zero:
//
//   stroke            rotation all zero, hand 1 or -1        (stroke values filled)
//   turn              stroke all zero (hand 0), rotation not (only in "Brantel Test" sessions)
//   segment boundary  rotation and stroke all zero
//
// Anything else (a filled rotation beside a stroke side, a hand of 2, stroke values with
// hand 0) is none of them and reads as Unknown rather than being guessed at.
#include <array>
#include <cstdint>

#include "records/sensors/boat_motion_session.h"

namespace gt {

enum class SessionRecordKind { Stroke, Turn, SegmentBoundary, Unknown };

bool isAllZero(const smartRotation& r);
bool isAllZero(const smartStraight_v3& s);  // hand included

SessionRecordKind sessionRecordKind(const smartRotation& rotation, const smartStraight_v3& stroke);
inline SessionRecordKind sessionRecordKind(const smartBMdata_v4& r) {
    return sessionRecordKind(r.rotation, r.stroke);
}
inline SessionRecordKind sessionRecordKind(const smartBMdata_v3& r) {
    return sessionRecordKind(r.rotation, r.stroke);
}

// The two boundary records of one segment mark: 0.01 s after the first marking sample, with
// the number of the segment that ends, and 0.01 s before the second, with the number of the
// segment that begins (endingSegment + 1). Timestamps on the motion clock (1970).
inline constexpr double segmentBoundaryOffset = 0.01;
std::array<smartBMdata_v4, 2> segmentBoundaryRecords(double firstMarkTimestamp, double secondMarkTimestamp,
                                                     std::int64_t endingSegment);

}  // namespace gt
