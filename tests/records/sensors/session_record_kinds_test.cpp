/*
 * Checks how a session record is classed from its rotation and stroke values, and how a segment
 * mark becomes a pair of records. The shared all-zero constants stand for an absent part, and rows
 * combine them with filled or nearly empty parts. The records made for a mark are then passed
 * through the same classification, which ties the two halves together.
 */
#include "records/sensors/session_record_kinds.h"

#include <gtest/gtest.h>

namespace {

using Kind = gt::SessionRecordKind;

const gt::smartRotation kNoRotation{0, 0, 0, 0, 0, 0, 0};
const gt::smartStraight_v3 kNoStroke{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const gt::smartRotation kTurn{1.2, 3.5, 2.1, 0, 0, 12.5, -3};
// The side is the last value and the only one that varies, so rows built from this differ in
// nothing else.
gt::smartStraight_v3 stroke(std::int64_t hand) {
    return {62.5, 1.25, 6.5, 310.5, 155.25, 420, -2.5, 0.5, 0.46, 4.5, hand};
}

TEST(SessionRecordKinds, KindsAreToldApartByWhichValuesAreZero) {
    gt::smartRotation oneRotationValue = kNoRotation;
    oneRotationValue.avePitch = 0.5;
    gt::smartStraight_v3 onlyHand = kNoStroke;
    onlyHand.hand = 1;
    gt::smartStraight_v3 oneStrokeValue = kNoStroke;
    // A stroke value with the side left at 0 fits no kind, unlike the reverse case above, where a
    // side alone makes a stroke.
    oneStrokeValue.aerealPhase = 0.1;

    struct Row {
        const char* what;
        gt::smartRotation rotation;
        gt::smartStraight_v3 stroke;
        Kind kind;
    } rows[] = {
        {"left stroke", kNoRotation, stroke(-1), Kind::Stroke},
        {"right stroke", kNoRotation, stroke(1), Kind::Stroke},
        {"stroke with only a side", kNoRotation, onlyHand, Kind::Stroke},
        {"turn", kTurn, kNoStroke, Kind::Turn},
        {"turn with one value", oneRotationValue, kNoStroke, Kind::Turn},
        {"boundary", kNoRotation, kNoStroke, Kind::SegmentBoundary},
        {"stroke values without a side", kNoRotation, oneStrokeValue, Kind::Unknown},
        {"side 2", kNoRotation, stroke(2), Kind::Unknown},
        {"turn and stroke at once", kTurn, stroke(1), Kind::Unknown},
        {"turn with a stroke value", kTurn, oneStrokeValue, Kind::Unknown},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(gt::sessionRecordKind(r.rotation, r.stroke), r.kind) << r.what;
        // The same two parts are wrapped in both record layouts, whose times count from different
        // epochs, to show that neither layout nor time sways the kind.
        const gt::smartBMdata_v4 current{1714557600, r.rotation, r.stroke, 1};
        const gt::smartBMdata_v3 older{736250400, r.rotation, r.stroke, 1};
        EXPECT_EQ(gt::sessionRecordKind(current), r.kind) << r.what;
        EXPECT_EQ(gt::sessionRecordKind(older), r.kind) << r.what;
    }
}

TEST(SessionRecordKinds, AMarkGivesTwoBoundariesBetweenItsSamples) {
    // The samples are 0.02 s apart, so 0.01 s after the first and 0.01 s before the second meet at
    // the same time, .51. The first record closes segment 3 and the second opens segment 4.
    const auto b = gt::segmentBoundaryRecords(1714557600.5, 1714557600.52, 3);
    EXPECT_DOUBLE_EQ(b[0].timestamp, 1714557600.51);
    EXPECT_EQ(b[0].segment, 3);
    EXPECT_DOUBLE_EQ(b[1].timestamp, 1714557600.51);
    EXPECT_EQ(b[1].segment, 4);
    for (const auto& r : b) EXPECT_EQ(gt::sessionRecordKind(r), Kind::SegmentBoundary);
    // With a gap of 10 s the two times no longer meet: each stays 0.01 s inside its own sample.
    const auto wide = gt::segmentBoundaryRecords(10, 20, 1);
    EXPECT_DOUBLE_EQ(wide[0].timestamp, 10.01);
    EXPECT_DOUBLE_EQ(wide[1].timestamp, 19.99);
}

}  // namespace
