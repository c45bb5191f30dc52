/*
 * Classifies session entries by which of their values are exactly zero, and builds the pair of
 * empty entries that marks a segment change.
 */
#include "records/sensors/session_record_kinds.h"

namespace gt {

bool isAllZero(const smartRotation& r) {
    // Exact comparison is meant here: the smallest nonzero value makes the record count as filled,
    // and so does NaN.
    return r.rotationTime == 0.0 && r.rotSpeedPeak == 0.0 && r.aveRotSpeed == 0.0 && r.pushOutPeak == 0.0 &&
           r.pushOutAve == 0.0 && r.aveRoll == 0.0 && r.avePitch == 0.0;
}

bool isAllZero(const smartStraight_v3& s) {
    return s.strokeRate == 0.0 && s.aveAcce == 0.0 && s.maxAcce == 0.0 && s.force == 0.0 &&
           s.impulse == 0.0 && s.power == 0.0 && s.aveDecce == 0.0 && s.waterPhase == 0.0 &&
           s.aerealPhase == 0.0 && s.roll == 0.0 && s.hand == 0;
}

SessionRecordKind sessionRecordKind(const smartRotation& rotation, const smartStraight_v3& stroke) {
    const bool noRotation = isAllZero(rotation);
    const bool noStroke = isAllZero(stroke);
    // Tested first, because the noStroke test below would otherwise call a boundary a turn.
    if (noRotation && noStroke) return SessionRecordKind::SegmentBoundary;
    if (noRotation && (stroke.hand == 1 || stroke.hand == -1)) return SessionRecordKind::Stroke;
    // The rotation is known to be filled here, as the case of both being zero has already
    // returned.
    if (noStroke) return SessionRecordKind::Turn;
    return SessionRecordKind::Unknown;
}

std::array<smartBMdata_v4, 2> segmentBoundaryRecords(double firstMarkTimestamp, double secondMarkTimestamp,
                                                     std::int64_t endingSegment) {
    const smartRotation noRotation{0, 0, 0, 0, 0, 0, 0};
    const smartStraight_v3 noStroke{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Marks at 100.0 and 100.5 ending segment 3 give entries at 100.01 with 3 and 100.49 with 4.
    return {
        smartBMdata_v4{firstMarkTimestamp + segmentBoundaryOffset, noRotation, noStroke, endingSegment},
        smartBMdata_v4{secondMarkTimestamp - segmentBoundaryOffset, noRotation, noStroke, endingSegment + 1}};
}

}  // namespace gt
