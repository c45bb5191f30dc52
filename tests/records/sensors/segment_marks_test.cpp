/*
 * Checks how marking samples split a motion recording into numbered segments. Short patterns are
 * turned into samples, and the table gives the expected marks and segment numbers for each
 * pattern, run with both the current and an older sample type. A separate test changes one field
 * at a time to show which fields make a sample a mark.
 */
#include "records/sensors/segment_marks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 'm' a marking sample, '.' a measurement.
template <class Sample>
std::vector<Sample> samples(const std::string& pattern) {
    // One template serves both sample types because they list time and the four vectors in the
    // same order. The time starts at 0.02 and grows with each sample.
    std::vector<Sample> out;
    double t = 0;
    for (char c : pattern) {
        const bool mark = c == 'm';
        // Only the four fields that make a mark are zero in a marking sample.
        out.push_back({t += 0.02,
                       {mark ? 0.0 : 0.3, mark ? 0.0 : -0.1, 0.98},
                       {0.1, 0.2, 0.3},
                       {0.05, mark ? 0.0 : 0.02, mark ? 0.0 : 1.1},
                       {0, 0, -1}});
    }
    return out;
}

// marks holds the index of the first sample of each pair. segments has one number per sample, with
// 0 for the two samples of a pair.
struct Row {
    const char* pattern;
    std::vector<std::size_t> marks;
    std::vector<std::int64_t> segments;
};

// In the last row the pairs start at 1 and 6, the single m at 4 stays in segment 2, and the final
// sample gets 3. With four m in a row the number rises twice, so no sample gets 2.
const Row kRows[] = {
    {"", {}, {}},
    {"...", {}, {1, 1, 1}},
    {".m.", {}, {1, 1, 1}},  // a single zero sample is a measurement
    {"m", {}, {1}},
    {"..mm..", {2}, {1, 1, 0, 0, 2, 2}},
    {"mm.", {0}, {0, 0, 2}},  // nothing before the first mark: segment 1 is empty
    {"..mm", {2}, {1, 1, 0, 0}},
    {"mmm.", {0}, {0, 0, 2, 2}},  // pairs do not overlap
    {"mmmm.", {0, 2}, {0, 0, 0, 0, 3}},
    {".mm.m.mm.", {1, 6}, {1, 0, 0, 2, 2, 2, 0, 0, 3}},
};

TEST(SegmentMarks, SegmentsAreNumberedFromOneAndEveryPairRaisesTheNumber) {
    for (const Row& r : kRows) {
        EXPECT_EQ(gt::segmentMarks(samples<gt::boatmotionrawdata_v5>(r.pattern)), r.marks) << r.pattern;
        EXPECT_EQ(gt::segmentNumbers(samples<gt::boatmotionrawdata_v5>(r.pattern)), r.segments) << r.pattern;
        // Recordings of the older layouts carry the same marks.
        EXPECT_EQ(gt::segmentMarks(samples<gt::boatmotionrawdata>(r.pattern)), r.marks) << r.pattern;
        EXPECT_EQ(gt::segmentNumbers(samples<gt::boatmotionrawdata>(r.pattern)), r.segments) << r.pattern;
    }
}

// The fields are compared with zero exactly, without a tolerance: 1e-9 is enough to spoil a mark,
// while -0.0 equals 0.0 and does not.
TEST(SegmentMarks, OnlyTheFourMarkingFieldsCount) {
    const gt::boatmotionrawdata_v5 mark = samples<gt::boatmotionrawdata_v5>("m")[0];
    ASSERT_TRUE(gt::isMarkingSample(mark));
    struct Spoil {
        const char* field;
        void (*apply)(gt::boatmotionrawdata_v5&);
        bool stillMarks;
    } spoils[] = {
        {"acceleration.x", [](gt::boatmotionrawdata_v5& s) { s.acceleration.x = 1e-9; }, false},
        {"acceleration.y", [](gt::boatmotionrawdata_v5& s) { s.acceleration.y = -0.5; }, false},
        {"attitude.roll", [](gt::boatmotionrawdata_v5& s) { s.attitude.roll = 0.1; }, false},
        {"attitude.yaw", [](gt::boatmotionrawdata_v5& s) { s.attitude.yaw = -3; }, false},
        {"negative zero", [](gt::boatmotionrawdata_v5& s) { s.attitude.yaw = -0.0; }, true},
        {"acceleration.z", [](gt::boatmotionrawdata_v5& s) { s.acceleration.z = 0.7; }, true},
        {"attitude.pitch", [](gt::boatmotionrawdata_v5& s) { s.attitude.pitch = 0.7; }, true},
        {"rotation rate",
         [](gt::boatmotionrawdata_v5& s) {
             s.rotationRate = {1, 1, 1};
         },
         true},
        {"gravity",
         [](gt::boatmotionrawdata_v5& s) {
             s.gravity = {1, 1, 1};
         },
         true},
    };
    for (const Spoil& sp : spoils) {
        // Each row starts from a fresh copy of the mark, so a change made by one row cannot hide
        // the effect of the next.
        gt::boatmotionrawdata_v5 s = mark;
        sp.apply(s);
        EXPECT_EQ(gt::isMarkingSample(s), sp.stillMarks) << sp.field;
    }
}

}  // namespace
