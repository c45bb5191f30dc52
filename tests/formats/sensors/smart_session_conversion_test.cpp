#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "formats/sensors/sensors.h"
#include "log_capture.h"
#include "recording_builder.h"
#include "records/sensors/session_record_kinds.h"

namespace {

using gt::SessionRecordKind;
using gt::test::Cycle;
using gt::test::kDt;
using gt::test::kStart;
using gt::test::LogCapture;
using gt::test::RecordingBuilder;

// A steady cycle of the builder (4 recovery samples at a = -0.2, 8 drive samples at a = 0.5,
// 0.125 s apart, 80 kg), worked out by hand:
//   catch = last recovery sample, exit = first recovery sample after the drive;
//   water phase 9 dt, aerial phase 3 dt, one stroke per 12 dt = 1.5 s: 40 a minute;
//   drive weights 1 2 4 2 4 2 4 1 over a = 0.5: S = 10, integral = 10 * 7dt / (3 * 8);
//   recovery weights 1 2 4 1 over a = -0.2: S = -1.6, integral = -1.6 * 3dt / (3 * 4).
constexpr double kWater = 9 * kDt;
constexpr double kAerial = 3 * kDt;
const double kImpulse = 80 * 9.81 * (10.0 * 7 * kDt / 24);
const double kRecoverySpeedChange = 9.81 * (-1.6 * 3 * kDt / 12);
const double kRollDegrees = 0.2 * 180 / std::numbers::pi;

std::vector<gt::smartBMdata_v4> ofKind(const gt::smartAlldata_v4& s, SessionRecordKind kind) {
    std::vector<gt::smartBMdata_v4> out;
    for (const auto& e : s.strokesData)
        if (gt::sessionRecordKind(e) == kind) out.push_back(e);
    return out;
}

void expectSteadyStroke(const gt::smartStraight_v3& st) {
    EXPECT_DOUBLE_EQ(st.waterPhase, kWater);
    EXPECT_DOUBLE_EQ(st.aerealPhase, kAerial);
    EXPECT_DOUBLE_EQ(st.aveAcce, 9.81 * 0.5);
    EXPECT_DOUBLE_EQ(st.maxAcce, 9.81 * 0.5);
    EXPECT_DOUBLE_EQ(st.impulse, kImpulse);
    EXPECT_DOUBLE_EQ(st.force, kImpulse / kWater);
    EXPECT_DOUBLE_EQ(st.aveDecce, kRecoverySpeedChange / kAerial);
    EXPECT_DOUBLE_EQ(st.roll, kRollDegrees);
}

TEST(SmartSessionConversionTest, AnEmptyRecordingGivesAnEmptySessionAndPrintsNothing) {
    RecordingBuilder b;
    b.recording().heart = {{736250400, 150}};
    b.recording().gps = {{736250400, 3, 46, 14}};
    LogCapture log;
    const auto s = gt::convertToSmartSession(b.recording());
    EXPECT_TRUE(s.strokesData.empty());
    EXPECT_TRUE(s.heart.empty());
    EXPECT_TRUE(s.gps.empty());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(s.info.name, "Ana");
    EXPECT_EQ(s.info.sessionKind, "Training");
    EXPECT_EQ(s.info.weight, 80);
}

TEST(SmartSessionConversionTest, SteadyStrokesGiveOneEntryEachWithTheirHandAndValues) {
    RecordingBuilder b;
    constexpr int cycles = 8;
    for (int c = 0; c < cycles; ++c) b.cycle({.yawStep = c % 2 == 0 ? 0.01 : -0.01});
    b.recovery(4);
    b.recording().heart = {{736250400, 150}};
    LogCapture log;
    const auto s = gt::convertToSmartSession(b.recording());

    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"Starting conversion v5 " + std::to_string(cycles * 12 + 4),
                                        "Checking turns...", "Turns 0"}));
    // The first stroke has no previous one, so no rate of its own: it makes no entry.
    ASSERT_EQ(s.strokesData.size(), static_cast<std::size_t>(cycles - 1));
    for (int j = 1; j < cycles; ++j) {
        SCOPED_TRACE(j);
        const auto& e = s.strokesData[static_cast<std::size_t>(j - 1)];
        EXPECT_EQ(gt::sessionRecordKind(e), SessionRecordKind::Stroke);
        // Made at the first recovery sample after the drive.
        EXPECT_EQ(e.timestamp, kStart + 12 * (j + 1) * kDt);
        EXPECT_EQ(e.segment, 1);
        EXPECT_EQ(e.stroke.hand, j % 2 == 0 ? -1 : 1);
        EXPECT_EQ(e.stroke.power, 0);  // no GPS
        expectSteadyStroke(e.stroke);
        EXPECT_DOUBLE_EQ(e.stroke.strokeRate, 40.0);
    }
    EXPECT_EQ(s.heart.size(), 1u);
}

TEST(SmartSessionConversionTest, ADriveIsIntegratedWithTheRecordersWeights) {
    // A rising drive tells the weights apart: 1 2 4 2 4 2 4 1 over 0.2 .. 1.6 give S = 18.6
    // (Simpson's 1 4 2 4 2 4 2 1 would give 17.4).
    RecordingBuilder b;
    const Cycle ramp{.driveProfile = {0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6}};
    b.cycle(ramp);
    b.cycle(ramp);
    b.recovery(4);
    const auto s = gt::convertToSmartSession(b.recording());
    ASSERT_EQ(s.strokesData.size(), 1u);  // the first stroke makes none
    const gt::smartStraight_v3& st = s.strokesData[0].stroke;
    EXPECT_DOUBLE_EQ(st.impulse, 80 * 9.81 * (18.6 * 7 * kDt / 24));
    EXPECT_DOUBLE_EQ(st.aveAcce, 9.81 * 0.9);
    EXPECT_DOUBLE_EQ(st.maxAcce, 9.81 * 1.6);
}

TEST(SmartSessionConversionTest, ATurnNeedsSixEntriesAHighYawRateAndEndsAtTheNextSignChange) {
    RecordingBuilder b;
    for (int c = 0; c < 10; ++c) b.cycle();
    b.recovery(4);
    // Too early: only 1 stroke entry exists by sample 26 (the first stroke makes none), so this
    // burst makes no turn.
    for (std::size_t i = 26; i <= 31; ++i) b.setRotationZ(i, 2.0);
    b.setRotationZ(32, -0.5);
    // A sign change at 95 starts the window afresh at 96; 98..103 turn at 2 rad/s, 104 ends it.
    b.setRotationZ(95, -0.1);
    for (std::size_t i = 98; i <= 103; ++i) b.setRotationZ(i, 2.0);
    b.setRotationZ(104, -0.5);
    LogCapture log;
    const auto s = gt::convertToSmartSession(b.recording());

    EXPECT_TRUE(log.contains("Turns 1"));
    const auto turns = ofKind(s, SessionRecordKind::Turn);
    ASSERT_EQ(turns.size(), 1u);
    const gt::smartBMdata_v4& t = turns[0];
    EXPECT_EQ(t.timestamp, b.timeOf(104));
    EXPECT_EQ(t.rotation.rotationTime, 8 * kDt);
    EXPECT_EQ(t.rotation.rotSpeedPeak, 2.0);
    EXPECT_DOUBLE_EQ(t.rotation.aveRotSpeed, (0.05 + 0.05 + 6 * 2.0 - 0.5) / 9);
    // Samples 96..104: recovery 96..99, drive from 100 with its -0.2 roll at 102.
    EXPECT_DOUBLE_EQ(t.rotation.aveRoll, (8 * 0.1 - 0.2) / 9);
    EXPECT_DOUBLE_EQ(t.rotation.avePitch, 0.02);
    EXPECT_EQ(t.rotation.pushOutPeak, 0);
    EXPECT_EQ(t.segment, 1);
    // Entries stay in the order they were made: the turn between the strokes at 96 and 108.
    ASSERT_EQ(s.strokesData.size(), 10u);
    EXPECT_EQ(s.strokesData[7].timestamp, b.timeOf(104));
    EXPECT_EQ(s.strokesData[6].timestamp, b.timeOf(96));
    EXPECT_EQ(s.strokesData[8].timestamp, b.timeOf(108));
}

TEST(SmartSessionConversionTest, ARunOfZeroSamplesStartsOneSegmentPerPairWithTwoMarkersEach) {
    RecordingBuilder b;
    for (int c = 0; c < 5; ++c) b.cycle();
    b.recovery(2);  // 60: the fifth stroke, 61: its exit
    const std::size_t z0 = b.zero();
    b.pause(100);  // the recorder paused between segments
    const std::size_t z1 = b.zero();
    const std::size_t z2 = b.zero();
    const std::size_t firstDrive = b.cycle();
    b.cycle();
    b.recovery(4);
    LogCapture log;
    const auto s = gt::convertToSmartSession(b.recording());

    const auto lines = log.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ADDING New segmet"), 2);
    const auto markers = ofKind(s, SessionRecordKind::SegmentBoundary);
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_DOUBLE_EQ(markers[0].timestamp, b.timeOf(z0) + 0.01);
    EXPECT_EQ(markers[0].segment, 1);
    EXPECT_DOUBLE_EQ(markers[1].timestamp, b.timeOf(z1) - 0.01);
    EXPECT_EQ(markers[1].segment, 2);
    EXPECT_DOUBLE_EQ(markers[2].timestamp, b.timeOf(z1) + 0.01);
    EXPECT_EQ(markers[2].segment, 2);
    EXPECT_DOUBLE_EQ(markers[3].timestamp, b.timeOf(z2) - 0.01);
    EXPECT_EQ(markers[3].segment, 3);

    // The first stroke of the recording and the first after the pause make no entry: neither
    // has a stroke before it to be timed from (the one before the pause lies 100 s back).
    const auto strokes = ofKind(s, SessionRecordKind::Stroke);
    ASSERT_EQ(strokes.size(), 5u);
    EXPECT_EQ(strokes[3].segment, 1);
    for (const auto& e : strokes) EXPECT_DOUBLE_EQ(e.stroke.strokeRate, 40.0) << e.timestamp - kStart;
    // The second after the pause is a steady stroke of its own.
    const gt::smartBMdata_v4& after = strokes[4];
    EXPECT_EQ(after.segment, 3);
    EXPECT_EQ(after.timestamp, b.timeOf(firstDrive + 20));
    expectSteadyStroke(after.stroke);
    EXPECT_EQ(after.stroke.hand, -1);
}

TEST(SmartSessionConversionTest, ABrantelTestIsCutIntoMinutesWithoutMarkers) {
    RecordingBuilder b("Brantel Test");
    for (int c = 0; c < 100; ++c) b.cycle();  // 150 s
    b.recovery(4);
    LogCapture log;
    const auto s = gt::convertToSmartSession(b.recording());

    EXPECT_FALSE(log.contains("ADDING New segmet"));
    EXPECT_TRUE(ofKind(s, SessionRecordKind::SegmentBoundary).empty());
    ASSERT_FALSE(s.strokesData.empty());
    for (const auto& e : s.strokesData) {
        const double since = e.timestamp - kStart;
        EXPECT_EQ(e.segment, 1 + (since > 60) + (since > 120)) << since;
    }
    EXPECT_EQ(s.strokesData.back().segment, 3);
}

TEST(SmartSessionConversionTest, OnlyDrivesAboveTheSinglePrecisionThresholdAndOfMoreThanFiveSamplesCount) {
    struct Case {
        const char* name;
        Cycle cycle;
        int cycles;
        std::size_t strokes;
    };
    const std::vector<Case> cases{
        // 0.100000001 is above the double 0.1 but below the recorder's float 0.1.
        {"peak at 0.100000001", {.driveA = 0.100000001}, 6, 0},
        {"peak at 0.1000001", {.driveA = 0.1000001}, 6, 5},  // the first makes none
        {"weak drive", {.driveA = 0.05}, 6, 0},
        {"five drive samples, once", {.drive = 5}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingBuilder b;
        for (int k = 0; k < c.cycles; ++k) b.cycle(c.cycle);
        b.recovery(4);
        EXPECT_EQ(gt::convertToSmartSession(b.recording()).strokesData.size(), c.strokes);
    }
}

TEST(SmartSessionConversionTest, PowerUsesTheNearestGpsSpeedWithin990Seconds) {
    RecordingBuilder b;
    for (int c = 0; c < 6; ++c) b.cycle();
    b.recovery(4);
    const double toDate = -978307200.0;                          // motion clock (1970) to dates (2001)
    b.recording().gps = {{kStart - 2000 + toDate, 9.0, 46, 14},  // too far from every stroke
                         {kStart + 2 + toDate, 3.0, 46, 14},
                         {kStart + 10 + toDate, 4.0, 46, 14}};
    const auto s = gt::convertToSmartSession(b.recording());
    ASSERT_EQ(s.strokesData.size(), 5u);
    EXPECT_EQ(s.gps.size(), 3u);
    // Strokes at 3, 4.5, 6 (a tie: the first sample wins), 7.5 and 9 s (the one at 1.5 s makes none).
    const std::vector<double> speeds{3, 3, 3, 4, 4};
    for (std::size_t j = 0; j < speeds.size(); ++j)
        EXPECT_DOUBLE_EQ(s.strokesData[j].stroke.power, kImpulse * speeds[j] / kWater) << j;

    b.recording().gps = {{kStart - 2000 + toDate, 9.0, 46, 14}};
    for (const auto& e : gt::convertToSmartSession(b.recording()).strokesData) EXPECT_EQ(e.stroke.power, 0);
}

TEST(SmartSessionConversionTest, StrokesFasterThanThreeTimesTheMeanOrThan220AreDropped) {
    {
        // Seven timed strokes at 40 a minute and one at 200: the mean of the eight is 60.
        RecordingBuilder b;
        for (int c = 0; c < 8; ++c) b.cycle();
        b.cycle({.dt = 0.3 / 12});
        b.recovery(4);
        const auto s = gt::convertToSmartSession(b.recording());
        ASSERT_EQ(s.strokesData.size(), 7u);
        for (const auto& e : s.strokesData) EXPECT_LT(e.stroke.strokeRate, 41);
    }
    {
        // Every stroke at 250 a minute: under three times the mean, over 220; none stays.
        RecordingBuilder b;
        for (int c = 0; c < 8; ++c) b.cycle({.dt = 0.02});
        b.recovery(4);
        EXPECT_TRUE(gt::convertToSmartSession(b.recording()).strokesData.empty());
    }
}

TEST(SmartSessionConversionTest, OddInputStaysFiniteAndEncodes) {
    // A single sample, all samples on one timestamp, and a recording of zero samples only.
    std::vector<gt::bmrawdata_v5> recordings;
    {
        RecordingBuilder b;
        b.sample(0.5);
        recordings.push_back(b.recording());
    }
    {
        RecordingBuilder b;
        for (int c = 0; c < 4; ++c) b.cycle({.dt = 0});
        b.recovery(4, -0.2, 0);
        recordings.push_back(b.recording());
    }
    {
        RecordingBuilder b;
        for (int k = 0; k < 3; ++k) b.zero();
        recordings.push_back(b.recording());
    }
    for (const auto& r : recordings) {
        const auto s = gt::convertToSmartSession(r);
        EXPECT_TRUE(gt::encodeDocument(s)) << r.boatmotion.size();
    }
}

}  // namespace
