/*
 * Runs VisionTrackerProcessor on small generated clips and checks what it reports to its delegate
 * and what it returns. A test opens a clip, shows the first frame, sets or detects the boxes, and
 * then tracks or steps; the reader only moves forward, so the order of these calls decides which
 * frames are left. The Recorder logs the calls, and the known motion of the drawn box gives the
 * expected positions. Frame counts matter throughout: the first frame is used by showFirstFrame,
 * and each tracking run drops one more before it numbers any.
 */
#include <gtest/gtest.h>

#include <QTransform>
#include <algorithm>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "platform/media/media_asset.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/video_fixture.h"
#include "tracking_clips.h"
#include "video_tools/tracking/vision_tracker_processor.h"

namespace gt::tracking {
namespace {
using namespace gt::tracking::test;

struct Shown {
    QSize size;
    // No value means that the call brought no new list; an empty list means that there are no
    // boxes. The tests tell the two apart.
    std::optional<QList<TrackedPolyRect>> rects;
    QImage image;
};

// Every delegate call: `order` holds 'n' (a number), 's' (a frame) and 'e' (the end) in order.
class Recorder : public VisionTrackerProcessorDelegate {
public:
    void showFrame(const std::optional<TrackingFrame>& frame, const QTransform& transform,
                   const std::optional<QList<TrackedPolyRect>>& rects) override {
        EXPECT_TRUE(transform.isIdentity());
        EXPECT_TRUE(frame.has_value());
        order += 's';
        // copy() takes its own pixels, so a kept picture does not depend on the frame's buffer
        // after the call. Without keepImages only the size is stored.
        shownList.push_back(Shown{frame ? frame->image.size() : QSize(), rects,
                                  keepImages && frame ? frame->image.copy() : QImage()});
    }
    void showFrameNumber(int n) override {
        order += 'n';
        numberList.push_back(n);
        // Runs inside the processor's call, after the number is recorded and before the matching
        // frame arrives, so a test can act in the middle of a run.
        if (onNumber) onNumber(n);
    }
    void trackingDidEnd() override { order += 'e'; }

    // Empties the records only: onNumber and keepImages stay set, so a test that runs twice has to
    // reset the hook itself.
    void clear() {
        order.clear();
        shownList.clear();
        numberList.clear();
    }
    const std::vector<int>& numbers() const { return numberList; }
    const std::vector<Shown>& shown() const { return shownList; }
    int ends() const { return int(std::count(order.begin(), order.end(), 'e')); }

    std::string order;
    std::vector<Shown> shownList;
    std::vector<int> numberList;
    std::function<void(int)> onNumber;
    bool keepImages = false;
};

class TrackingProcessor : public gt::test::TempDirTest {
protected:
    void SetUp() override {
        gt::test::TempDirTest::SetUp();
        // A skip in SetUp also keeps the test body from running.
        if (!gt::test::ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is needed for the clips";
    }
    std::unique_ptr<VisionTrackerProcessor> open(const std::filesystem::path& clip) {
        auto p = std::make_unique<VisionTrackerProcessor>(pathText(clip));
        // The processor reports to the fixture's recorder, which outlives it because the tests
        // hold the processor in a local variable.
        p->delegate = &recorder;
        p->setFramePause(0);
        return p;
    }
    Recorder recorder;
};

// The normalised box (y up) of a pixel rectangle of a w × h frame.
QRectF normalised(double x, double y, double bw, double bh, double w, double h) {
    return {x / w, 1 - (y + bh) / h, bw / w, bh / h};
}

TEST_F(TrackingProcessor, RectanglesFoundOnTheFirstFrameTakeThePaletteInOrder) {
    struct Case {
        QStringList boxes;
        int expected;
    };
    QStringList twelve;
    // Squares with sides from 60 to 115 on a 160-pixel grid: they stay apart and inside 640 × 480,
    // the last one ending at 605 across and 445 down.
    for (int i = 0; i < 12; ++i)
        twelve
            << QStringLiteral("%1:%2:%3:%3").arg(10 + (i % 4) * 160).arg(10 + (i / 4) * 160).arg(60 + i * 5);
    // Twelve boxes give ten results, the most the detector returns.
    const Case cases[] = {{{"20:20:300:200", "380:40:200:150", "60:300:120:100"}, 3}, {twelve, 10}};
    int k = 0;
    for (const Case& c : cases) {
        recorder.clear();
        const auto clip = boxesClip(dir(), c.boxes, "boxes" + std::to_string(k++) + ".mp4");
        ASSERT_FALSE(clip.empty());
        auto p = open(clip);
        ASSERT_TRUE(p->showFirstFrame(true));
        const auto shown = recorder.shown();
        ASSERT_EQ(shown.size(), 1u);
        ASSERT_TRUE(shown[0].rects);
        ASSERT_EQ(shown[0].rects->size(), c.expected);
        for (int i = 0; i < c.expected; ++i) EXPECT_EQ((*shown[0].rects)[i].color, paletteColor(i)) << i;
        EXPECT_EQ(p->initialRectObservations.size(), std::size_t(c.expected));
    }
}

TEST_F(TrackingProcessor, ADrawnBoxIsFollowedFromFrameOneWithinTenPixels) {
    const auto clip = movingBoxClip(dir());
    ASSERT_FALSE(clip.empty());
    for (TrackingLevel level : {TrackingLevel::accurate, TrackingLevel::fast}) {
        recorder.clear();
        auto p = open(clip);
        p->trackingLevel = level;
        ASSERT_TRUE(p->showFirstFrame(false));  // frame 0, on which the box is drawn
        // The drawn box leaves a margin of 4 pixels around the white square, so its edges lie
        // inside the tracked region.
        p->objectsToTrack = {
            TrackedPolyRect::fromBox(normalised(movingBoxLeft(0) - 4, kMovingBoxTop - 4, kMovingBoxSide + 8,
                                                kMovingBoxSide + 8, 320, 240),
                                     paletteColor(0))};
        // Drops the record of frame 0, so that the lists below hold the tracking run alone.
        recorder.clear();
        ASSERT_TRUE(p->trackObjects(TrackedObjectType::object));

        // 50 frames: frame 0 shown before, frame 1 dropped, frames 2 to 49 numbered 1 to 48.
        std::vector<int> expected(48);
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(recorder.numbers(), expected);
        ASSERT_EQ(recorder.ends(), 1);
        // Each number just before its frame, the end last.
        std::string expectedOrder;
        for (int i = 0; i < 48; ++i) expectedOrder += "ns";
        EXPECT_EQ(recorder.order, expectedOrder + "e");
        const auto shown = recorder.shown();
        ASSERT_EQ(shown.size(), 48u);
        for (std::size_t k = 0; k < shown.size(); ++k) {
            ASSERT_TRUE(shown[k].rects);
            ASSERT_EQ(shown[k].rects->size(), 1);
            const TrackedPolyRect& r = shown[k].rects->front();
            EXPECT_EQ(r.color, paletteColor(0));
            const QRectF b = r.boundingBox();
            // Back to pixels with y down: a box with y 0.4 and height 68 / 240 has its centre at
            // (1 - 0.4 - 0.1417) * 240 = 110, the middle of the square.
            const double centreX = (b.x() + b.width() / 2) * 320,
                         centreY = (1 - b.y() - b.height() / 2) * 240;
            const int frameIndex = int(k) + 2;
            // The square's centre moves from 70 at frame 0 to 148.4 at frame 49, so a tracker that
            // stayed at the start would soon fall outside the 10 pixels.
            EXPECT_NEAR(centreX, movingBoxLeft(frameIndex) + kMovingBoxSide / 2, 10)
                << int(level) << " frame " << frameIndex;
            EXPECT_NEAR(centreY, kMovingBoxTop + kMovingBoxSide / 2, 10)
                << int(level) << " frame " << frameIndex;
        }
    }
}

TEST_F(TrackingProcessor, CancelEndsAfterTheFrameInHandAndTheEndOfTheVideoFailsLater) {
    const auto clip = movingBoxClip(dir());
    ASSERT_FALSE(clip.empty());
    auto p = open(clip);
    ASSERT_TRUE(p->showFirstFrame(false));
    p->objectsToTrack = {TrackedPolyRect::fromBox(normalised(36, 76, 68, 68, 320, 240), paletteColor(0))};
    // The request comes between number 3 and its frame, which is why three frames are still shown.
    recorder.onNumber = [&](int n) {
        if (n == 3) p->requestCancel();
    };
    recorder.clear();
    EXPECT_TRUE(p->trackObjects(TrackedObjectType::object));  // a cancel is no error
    EXPECT_EQ(recorder.numbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(recorder.shown().size(), 3u);  // the frame in hand is still shown
    EXPECT_EQ(recorder.ends(), 1);

    // The reader goes on where the run stopped; a run to the end leaves nothing to read.
    recorder.onNumber = nullptr;
    p->objectsToTrack.clear();
    recorder.clear();
    // The earlier cancel must not carry over: this run has to reach the end. It drops frame 5 and
    // numbers frames 6 to 49, which makes 44.
    ASSERT_TRUE(p->trackObjects(TrackedObjectType::object));
    const auto numbers = recorder.numbers();
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.front(), 1);
    EXPECT_EQ(int(numbers.size()), 50 - 1 - 4 - 1);  // shown, 1 dropped + 3 tracked, 1 dropped
    for (const Shown& s : recorder.shown()) {
        ASSERT_TRUE(s.rects);  // no boxes: every frame still shown, with an empty list
        EXPECT_TRUE(s.rects->isEmpty());
    }
    EXPECT_EQ(recorder.ends(), 1);

    recorder.clear();
    const auto reshown = p->showFirstFrame(false);
    ASSERT_FALSE(reshown);
    EXPECT_EQ(reshown.error(), VisionTrackerProcessorError::firstFrameReadFailed);
    EXPECT_EQ(errorMessage(reshown.error()), "Cannot read the first frame from selected video.");
    const auto stepped = p->stepFrame(+1);
    ASSERT_FALSE(stepped);
    EXPECT_EQ(errorName(stepped.error()), "firstFrameReadFailed");
    const auto tracked = p->trackObjects(TrackedObjectType::object);
    ASSERT_FALSE(tracked);
    EXPECT_EQ(tracked.error(), VisionTrackerProcessorError::firstFrameReadFailed);
    // Failed calls report through their result alone: no number, no frame and no end reaches the
    // delegate.
    EXPECT_TRUE(recorder.order.empty());
}

// Scans the row through the middle of the square, y = 110, from the left and returns the first
// bright column, or -1 if there is none.
int leftEdgeOfTheBox(const QImage& image) {
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, int(kMovingBoxTop + kMovingBoxSide / 2))) > 128) return x;
    return -1;
}

TEST_F(TrackingProcessor, StepsShowTheFollowingFramesWithoutANewList) {
    const auto clip = movingBoxClip(dir(), 1.0);
    ASSERT_FALSE(clip.empty());
    auto p = open(clip);
    recorder.keepImages = true;
    ASSERT_TRUE(p->showFirstFrame(false));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(p->stepFrame(+1));
    const auto& shown = recorder.shown();
    ASSERT_EQ(shown.size(), 11u);
    // A step shows its frame without a list, unlike a tracking run without boxes, which passes an
    // empty one.
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_FALSE(shown[i].rects.has_value());
    EXPECT_NEAR(leftEdgeOfTheBox(shown[0].image), movingBoxLeft(0), 2);
    // After ten steps the left edge is at 40 + 40 * 10 / 25 = 56, so a skipped or repeated frame,
    // worth 1.6 pixels, adds to any error.
    EXPECT_NEAR(leftEdgeOfTheBox(shown[10].image), movingBoxLeft(10), 2);
}

TEST_F(TrackingProcessor, AVideoWithAnOddNameOpens) {
    const auto clip = movingBoxClip(dir(), 0.4);
    ASSERT_FALSE(clip.empty());
    // The characters # and % have a meaning in URLs, and the name also has spaces, quotes and
    // letters outside ASCII. The file opens only if the path is taken literally.
    const auto odd = dir() / "Žan Kovač — run #2 (100%) 'final'.mp4";
    std::filesystem::copy_file(clip, odd);
    auto p = open(odd);
    EXPECT_TRUE(p->hasReader());
    EXPECT_TRUE(p->showFirstFrame(false));
    EXPECT_EQ(recorder.shown().size(), 1u);
}

TEST_F(TrackingProcessor, WithoutAReaderEveryOperationFailsAndSaysWhy) {
    gt::test::writeFile(dir() / "notes.mp4", "not a video");
    const std::filesystem::path cases[] = {dir() / "missing.mp4", dir() / "notes.mp4"};
    for (const auto& file : cases) {
        // The capture has to exist before open(), because the message is logged while the
        // processor is being created.
        gt::test::LogCapture log;
        auto p = open(file);
        EXPECT_FALSE(p->hasReader());
        bool said = false;
        for (const std::string& line : log.lines())
            said |= line.rfind("Failed to create AVAssetReader object: ", 0) == 0;
        EXPECT_TRUE(said) << file;
        // The three calls run in this order while the list is built, before the first result is
        // checked.
        for (const TrackerResult& r :
             {p->showFirstFrame(true), p->stepFrame(+1), p->trackObjects(TrackedObjectType::rectangle)}) {
            ASSERT_FALSE(r);
            EXPECT_EQ(r.error(), VisionTrackerProcessorError::readerInitializationFailed);
        }
        EXPECT_TRUE(recorder.order.empty());
    }
}

TEST_F(TrackingProcessor, FoundRectanglesAreFollowedByTheirCorners) {
    const auto clip = boxesClip(dir(), {"40:40:240:180", "380:260:180:140"}, "still.mp4", 1.0);
    ASSERT_FALSE(clip.empty());
    auto p = open(clip);
    // Detection has to run here: objectsToTrack is left unset, so the rectangles to follow come
    // from this first frame.
    ASSERT_TRUE(p->showFirstFrame(true));
    const auto first = recorder.shown();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_TRUE(first[0].rects && first[0].rects->size() == 2);
    recorder.clear();
    gt::test::LogCapture log;
    ASSERT_TRUE(p->trackObjects(TrackedObjectType::rectangle));
    EXPECT_TRUE(log.contains("rectangle"));
    const auto shown = recorder.shown();
    ASSERT_EQ(shown.size(), 8u);  // 10 frames: one shown, one dropped
    for (const Shown& s : shown) {
        ASSERT_TRUE(s.rects);
        ASSERT_EQ(s.rects->size(), 2);
        for (int i = 0; i < 2; ++i) {
            const TrackedPolyRect& r = (*s.rects)[i];
            const TrackedPolyRect& was = (*first[0].rects)[i];
            EXPECT_EQ(r.color, paletteColor(i));
            EXPECT_EQ(r.style, TrackedPolyRectStyle::solid);  // every corner found
            EXPECT_NEAR(r.topLeft.x() * 640, was.topLeft.x() * 640, 3);
            EXPECT_NEAR(r.bottomRight.y() * 480, was.bottomRight.y() * 480, 3);
        }
    }
}

TEST_F(TrackingProcessor, ATurnedClipIsTrackedUpright) {
    const auto flat = movingBoxClip(dir(), 1.0);
    ASSERT_FALSE(flat.empty());
    const auto turned = turnedClip(flat, 90);
    ASSERT_FALSE(turned.empty());
    const auto asset = media::MediaAsset::open(pathText(turned));
    ASSERT_TRUE(asset);
    ASSERT_NE(asset->rotation(), 0);
    // Where the stored box lies in the upright picture.
    QTransform t;
    // Turning about the origin can move the frame to negative coordinates, so upright() shifts by
    // the turned frame's corner. At 90 degrees the box (40, 80, 60, 60) maps to x from -140 to
    // -80, and adding 240 puts it at (100, 40).
    t.rotate(asset->rotation());
    const QRectF shownFrame = t.mapRect(QRectF(0, 0, 320, 240));
    const auto upright = [&](QRectF stored) { return t.mapRect(stored).translated(-shownFrame.topLeft()); };

    auto p = open(turned);
    recorder.keepImages = true;
    ASSERT_TRUE(p->showFirstFrame(false));
    std::vector<Shown> shown = recorder.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].size, QSize(240, 320));
    const QRectF start = upright({movingBoxLeft(0), kMovingBoxTop, kMovingBoxSide, kMovingBoxSide});
    EXPECT_GT(qGray(shown[0].image.pixel(start.center().toPoint())), 200);  // the box, upright

    p->objectsToTrack = {TrackedPolyRect::fromBox(
        normalised(start.x() - 4, start.y() - 4, start.width() + 8, start.height() + 8, 240, 320),
        paletteColor(0))};
    recorder.clear();
    ASSERT_TRUE(p->trackObjects(TrackedObjectType::object));
    shown = recorder.shown();
    // 25 frames less the one shown and the one dropped leave 23, so the last one shown is frame
    // 24, used for the expected position below.
    ASSERT_EQ(shown.size(), 23u);
    const QRectF b = shown.back().rects->front().boundingBox();
    const QPointF centre((b.x() + b.width() / 2) * 240, (1 - b.y() - b.height() / 2) * 320);
    const QPointF expected =
        upright({movingBoxLeft(24), kMovingBoxTop, kMovingBoxSide, kMovingBoxSide}).center();
    EXPECT_NEAR(centre.x(), expected.x(), 10);
    EXPECT_NEAR(centre.y(), expected.y(), 10);
}

TEST_F(TrackingProcessor, TheTrackersNeverLoadTheOpenCvWindowLibrary) {
    const auto clip = movingBoxClip(dir(), 0.4);
    ASSERT_FALSE(clip.empty());
    auto p = open(clip);
    ASSERT_TRUE(p->showFirstFrame(true));
    p->objectsToTrack = {TrackedPolyRect::fromBox(normalised(36, 76, 68, 68, 320, 240), paletteColor(0))};
    ASSERT_TRUE(p->trackObjects(TrackedObjectType::object));
    // On Linux this lists the files mapped into the process. It is read after detection and
    // tracking, so libraries loaded on first use are included.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        EXPECT_EQ(line.find("libopencv_highgui"), std::string::npos) << line;
        EXPECT_EQ(line.find("libQt5"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace gt::tracking
