// The hip-line detection over a whole clip on several workers: the points in the frames' order
// whatever order the workers finish in, the same points on any number of workers, and a
// failing detector, a failing model or a cancel ending the run with its reason.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "analyzer/overlays/hip_lines.h"
#include "hip_clip.h"
#include "platform/pose/onnx_pose_detector.h"

namespace gt::analyzer {
namespace {

constexpr int frameCount = 32;
constexpr int step = 3;  // the red block moves right by 3 pixels a frame over 128

struct Fixture {
    QTemporaryDir dir;
    QString clip;
    QString model;
};

Fixture& fixture() {
    static Fixture* f = [] {
        auto* out = new Fixture;
        out->clip = test::writeHipClip(
            out->dir.filePath(QStringLiteral("moving.mov")), QSize(128, 128), frameCount,
            [](int i) {
                return std::pair{QRect(8 + step * i, 32, 24, 24), QRect(80, 80, 24, 24)};
            },
            0);
        out->model = test::makeTinyPoseModel(out->dir.path(), 64, 64);
        return out;
    }();
    return *f;
}

// Finds the red block's left edge in the picture it is given (all three points there), after
// a wait that differs from call to call, so the workers finish out of order. `onCall` sees
// each call's number from 1 and may fail it.
class BlockFinder : public pose::PoseDetector {
public:
    using OnCall = std::function<std::optional<QString>(int)>;
    BlockFinder(std::atomic<int>& calls, OnCall onCall) : calls_(calls), onCall_(std::move(onCall)) {}

    Expected<std::vector<pose::BodyPoseObservation>, pose::PoseError> detect(const QImage& frame) override {
        const int call = ++calls_;
        std::this_thread::sleep_for(std::chrono::milliseconds((call * 7) % 5));
        if (onCall_)
            if (auto failure = onCall_(call)) return Unexpected(pose::PoseError{*failure});
        int left = -1;
        for (int x = 0; x < frame.width() && left < 0; ++x)
            for (int y = 0; y < frame.height(); ++y)
                if (const QRgb p = frame.pixel(x, y); qRed(p) > 128 && qGreen(p) < 100) {
                    left = x;
                    break;
                }
        if (left < 0) return std::vector<pose::BodyPoseObservation>{};
        const pose::JointPoint at{QPointF((left + 0.5) / frame.width(), 0.5), 1.0f};
        pose::BodyPoseObservation person;
        person.torso = std::array<std::optional<pose::JointPoint>, 3>{at, at, at};
        return std::vector<pose::BodyPoseObservation>{person};
    }

private:
    std::atomic<int>& calls_;
    OnCall onCall_;
};

DetectorFactory finders(std::atomic<int>& calls, BlockFinder::OnCall onCall = {}) {
    return [&calls, onCall]() -> Expected<std::unique_ptr<pose::PoseDetector>, pose::PoseError> {
        return std::unique_ptr<pose::PoseDetector>(new BlockFinder(calls, onCall));
    };
}

// The picture the detectors get is the model's size: 128 → 256 across, so 6 a frame.
const QSize inputSize(256, 64);
const QSizeF view(256, 100);

TEST(HipDetection, PointsComeInTheFramesOrderWhateverOrderTheWorkersFinishIn) {
    ASSERT_FALSE(fixture().clip.isEmpty());
    std::vector<std::vector<QPointF>> first;
    for (const int workers : {1, 3, 8}) {
        std::atomic<int> calls{0};
        std::vector<std::vector<QPointF>> points;
        std::vector<double> progress;
        const std::atomic<bool> cancel{false};
        const auto r = detectHipLinesInVideo(
            fixture().clip, finders(calls), inputSize, view, points, cancel,
            [&](double p) { progress.push_back(p); }, workers);
        ASSERT_TRUE(r) << r.error().message();
        EXPECT_EQ(calls, frameCount) << workers;
        ASSERT_EQ(points.size(), std::size_t(frameCount)) << workers;
        for (int i = 0; i < frameCount; ++i) {
            ASSERT_EQ(points[std::size_t(i)].size(), 3u);
            // The block's left edge at 8 + 3i of 128, within a pixel of the small picture.
            EXPECT_NEAR(points[std::size_t(i)][0].x(), (8.0 + step * i) * 2, 2.5)
                << workers << " frame " << i;
            if (i > 0) {
                EXPECT_GT(points[std::size_t(i)][0].x(), points[std::size_t(i) - 1][0].x()) << workers;
            }
        }
        if (first.empty()) first = points;
        EXPECT_EQ(points, first) << workers;
        ASSERT_EQ(progress.size(), std::size_t(frameCount));
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << workers;
        EXPECT_GT(progress.back(), 0.9);
    }
}

TEST(HipDetection, TheModelFindsTheSameHipsOnOneWorkerAsOnTheMachinesWorkers) {
    ASSERT_FALSE(fixture().clip.isEmpty());
    ASSERT_FALSE(fixture().model.isEmpty());
    const std::atomic<bool> cancel{false};
    std::vector<std::vector<QPointF>> many, one;
    const auto r =
        detectHipLinesInVideo(fixture().clip, fixture().model, QSize(64, 64), view, many, cancel, {});
    ASSERT_TRUE(r) << r.error().message();
    const DetectorFactory model = []() -> Expected<std::unique_ptr<pose::PoseDetector>, pose::PoseError> {
        auto d = pose::OnnxPoseDetector::open(fixture().model, QSize(64, 64));
        if (!d) return Unexpected(d.error());
        return std::unique_ptr<pose::PoseDetector>(std::move(*d));
    };
    ASSERT_TRUE(detectHipLinesInVideo(fixture().clip, model, QSize(64, 64), view, one, cancel, {}, 1));
    ASSERT_EQ(many.size(), std::size_t(frameCount));
    EXPECT_EQ(many, one);
    // The left hip (the red block) moves right over the clip.
    EXPECT_LT(many.front().back().x() + 100, many.back().back().x());
}

TEST(HipDetection, AFailureOrACancelEndsTheRunEarlyWithItsReason) {
    ASSERT_FALSE(fixture().clip.isEmpty());
    struct Case {
        const char* name;
        int workers;
        int failAt;       // the detection call that fails (0: none)
        int cancelAt;     // the call that cancels (0: none)
        bool badFactory;  // the second detector cannot be made
        media::MediaError::Kind kind;
        const char* reason;
    };
    const Case cases[] = {
        {"detector fails, one worker", 1, 6, 0, false, media::MediaError::Kind::DecodeFailed,
         "no joints in frame 6"},
        {"detector fails, four workers", 4, 6, 0, false, media::MediaError::Kind::DecodeFailed,
         "no joints in frame 6"},
        {"cancelled", 3, 0, 4, false, media::MediaError::Kind::Cancelled, "cancelled"},
        {"a detector cannot be made", 3, 0, 0, true, media::MediaError::Kind::DecodeFailed,
         "no second model"},
    };
    for (const Case& c : cases) {
        std::atomic<int> calls{0};
        std::atomic<bool> cancel{false};
        const BlockFinder::OnCall onCall = [&](int call) -> std::optional<QString> {
            if (call == c.cancelAt) cancel = true;
            if (call == c.failAt) return QStringLiteral("no joints in frame %1").arg(call);
            return std::nullopt;
        };
        std::atomic<int> made{0};
        DetectorFactory factory = finders(calls, onCall);
        if (c.badFactory)
            factory = [&,
                       inner = factory]() -> Expected<std::unique_ptr<pose::PoseDetector>, pose::PoseError> {
                if (++made == 2) return Unexpected(pose::PoseError{QStringLiteral("no second model")});
                return inner();
            };
        std::vector<std::vector<QPointF>> points;
        const auto r =
            detectHipLinesInVideo(fixture().clip, factory, inputSize, view, points, cancel, {}, c.workers);
        ASSERT_FALSE(r) << c.name;
        EXPECT_EQ(r.error().kind, c.kind) << c.name;
        EXPECT_NE(r.error().message().find(c.reason), std::string::npos)
            << c.name << ": " << r.error().message();
        // The reading stopped: not every frame went to a detector.
        EXPECT_LT(calls, frameCount) << c.name;
        EXPECT_LT(points.size(), std::size_t(frameCount)) << c.name;
    }
}

TEST(HipDetection, AFileWithoutVideoOrAModelThatIsNoneIsAClearError) {
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("notes.mov"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a video");
    }
    std::atomic<int> calls{0};
    const std::atomic<bool> cancel{false};
    std::vector<std::vector<QPointF>> points;
    EXPECT_FALSE(detectHipLinesInVideo(text, finders(calls), inputSize, view, points, cancel, {}, 3));
    EXPECT_EQ(calls, 0);
    const auto r = detectHipLinesInVideo(fixture().clip, text, QSize(64, 64), view, points, cancel, {});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, media::MediaError::Kind::OpenFailed);
    EXPECT_NE(r.error().message().find("not an ONNX model"), std::string::npos) << r.error().message();
    EXPECT_TRUE(points.empty());
}

}  // namespace
}  // namespace gt::analyzer
