// The turn analysis over boat-motion samples: the window walk, the texts and the clipboard.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "analyzer/input/rotation_analysis.h"

namespace gt::analyzer {
namespace {

constexpr double t0 = 1700000000.0;
constexpr double deg = std::numbers::pi / 180.0;

// Samples at 0.1 s steps from t0: turn rates (º/s), lateral accelerations and pitches (º).
std::vector<boatmotionrawdata_v5> samples(const std::vector<double>& ratesDeg,
                                          const std::vector<double>& lateral,
                                          const std::vector<double>& pitchDeg = {}) {
    std::vector<boatmotionrawdata_v5> out;
    for (std::size_t k = 0; k < ratesDeg.size(); ++k) {
        boatmotionrawdata_v5 s{};
        s.timestamp = t0 + 0.1 * double(k);
        s.rotationRate.z = ratesDeg[k] * deg;
        s.acceleration.y = k < lateral.size() ? lateral[k] : 0.0;
        s.attitude.pitch = (k < pitchDeg.size() ? pitchDeg[k] : 0.0) * deg;
        out.push_back(s);
    }
    return out;
}

TEST(RotationAnalysisTest, ATurnIsMeasuredUntilItsFirstReversal) {
    // Turning right, a reversal at sample 3, back to the starting way at 4.
    const auto s = samples({40, 80, 60, -10, 20}, {1.0, -2.0, -3.0, 0.5, 0.5}, {2, 4, 6, 8, 10});
    const RotationResult r = analyseRotation(s, 0, 4);
    EXPECT_NEAR(*r.rotationTime, 0.3, 1e-6);
    EXPECT_NEAR(*r.maxRotation, 80, 1e-9);
    EXPECT_NEAR(*r.aveRotation, 50, 1e-9);  // 40, 80, 60, 20: every sample turning that way
    EXPECT_NEAR(*r.avePitch, (2 + 4 + 6 + 10) / 4.0, 1e-9);
    // Stretches of -a by sign of a: [-1], [2, 3], [-0.5, -0.5]: the second has the largest push.
    EXPECT_NEAR(*r.maxPush, 3.0, 1e-9);
    EXPECT_NEAR(*r.avePush, 2.5, 1e-9);
    const RotationTexts t = rotationTexts(r);
    EXPECT_EQ(t.time, "0.30 s");
    EXPECT_EQ(t.maxRotation, "80.00 º/s");
    EXPECT_EQ(t.aveRotation, "50.00 º/s");
    EXPECT_EQ(t.maxPush, "3.00 m/s²");
    EXPECT_EQ(t.avePush, "2.50 m/s²");
    EXPECT_EQ(t.avePitch, "5.50 º");
    EXPECT_EQ(
        rotationClipboardText(t.time, t.maxRotation, t.aveRotation, t.maxPush, t.avePitch),
        "Rotation Analysis\nRotation time: 0.30 s\nMaximum rotation: 80.00 º/s\nAverage rotation: 50.00 "
        "º/s\nMaximum push out: 3.00 m/s²\nAverage pitch: 5.50 º");
}

TEST(RotationAnalysisTest, WindowsEdgeCases) {
    // A left turn: negative rates count, the first rate at or above 0 ends the time.
    RotationResult r = analyseRotation(samples({-30, -50, 0, -20}, {0.2, 0.2, 0.2, 0.2}), 0, 3);
    EXPECT_NEAR(*r.rotationTime, 0.2, 1e-6);
    EXPECT_NEAR(*r.maxRotation, 50, 1e-9);
    // One sample: the time is 0.00 s.
    r = analyseRotation(samples({30}, {-1.0}), 0, 0);
    EXPECT_EQ(rotationTexts(r).time, "0.00 s");
    EXPECT_EQ(rotationTexts(r).maxRotation, "30.00 º/s");
    // No reversal: the time runs to the end mark.
    r = analyseRotation(samples({10, 20, 30}, {-1, -1, -1}), 0, 2);
    EXPECT_NEAR(*r.rotationTime, 0.2, 1e-6);
    // Lateral acceleration that never pushes out (all -a <= 0): max 0.00, average "-".
    r = analyseRotation(samples({10, 20, 30}, {1, 2, 3}), 0, 2);
    EXPECT_EQ(rotationTexts(r).maxPush, "0.00 m/s²");
    EXPECT_EQ(rotationTexts(r).avePush, "-");
}

TEST(RotationAnalysisTest, AWindowWithoutATurnShowsDashesNotGarbage) {
    const auto s = samples({10, 20, 30, 40}, {-1, -1, -1, -1});
    const struct {
        const char* what;
        std::vector<boatmotionrawdata_v5> samples;
        std::size_t k0, k1;
    } cases[] = {
        {"end before start", s, 3, 1},
        {"a start past the samples", s, 9, 9},
        {"an end past the samples", s, 0, 9},
        {"no sample turning the starting way", samples({0, 0, 0}, {-1, -1, -1}), 0, 2},
        {"no samples", {}, 0, 0},
    };
    for (const auto& c : cases) {
        const RotationTexts t = rotationTexts(analyseRotation(c.samples, c.k0, c.k1));
        for (const QString& field : {t.time, t.maxRotation, t.aveRotation, t.maxPush, t.avePush, t.avePitch})
            EXPECT_EQ(field, "-") << c.what;
    }
    // A garbled pitch gives no average pitch, not "nan º".
    auto bad = samples({10, 20}, {-1, -1}, {1, 2});
    bad[1].attitude.pitch = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(rotationTexts(analyseRotation(bad, 0, 1)).avePitch, "-");
}

TEST(RotationAnalysisTest, NumbersRoundHalvesAwayFromZeroBeforeFormatting) {
    const struct {
        double v;
        const char* shown;
    } cases[] = {{0.125, "0.13"},  {-0.125, "-0.13"}, {12.345, "12.35"},
                 {-0.001, "0.00"}, {2.0, "2.00"},     {std::numeric_limits<double>::infinity(), "-"}};
    for (const auto& c : cases) EXPECT_EQ(rotationNumber(c.v), QString(c.shown)) << c.v;
}

TEST(RotationAnalysisTest, MarksFindTheNearestSampleWithinReach) {
    const auto s = samples({1, 2, 3, 4}, {});
    const double start = t0 - 5.0;  // the video began 5 s before the first sample
    EXPECT_EQ(nearestSample(s, start, 5.0), 0u);
    EXPECT_EQ(nearestSample(s, start, 5.26), 3u);
    EXPECT_EQ(nearestSample(s, start, 5.14), 1u);
    EXPECT_EQ(nearestSample(s, start, 99.0), 3u);
    EXPECT_FALSE(nearestSample(s, start, 200000.0));
    EXPECT_FALSE(nearestSample({}, start, 5.0));
    EXPECT_DOUBLE_EQ(rotationMarkSeconds(10.0, 0.5, -2.0), 11.5);
}

TEST(RotationAnalysisTest, PressesGoStartEndResetAndAnUnusableStateResets) {
    const struct {
        bool usable;
        std::size_t marks;
        RotationStep step;
        bool badge, append;
    } cases[] = {
        {true, 0, RotationStep::started, true, true},  {true, 1, RotationStep::computed, false, true},
        {true, 3, RotationStep::reset, false, true},   {true, 2, RotationStep::computed, false, false},
        {false, 0, RotationStep::reset, false, false}, {false, 1, RotationStep::reset, false, false},
    };
    for (const auto& c : cases) {
        const RotationPress p = rotationPress(c.usable, c.marks);
        EXPECT_EQ(p.step, c.step) << c.marks;
        EXPECT_EQ(p.showStartBadge, c.badge) << c.marks;
        EXPECT_EQ(p.appendMark, c.append) << c.marks;
    }
}

}  // namespace
}  // namespace gt::analyzer
