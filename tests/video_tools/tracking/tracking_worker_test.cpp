/*
 * Checks the worker that runs tracking away from the calling thread, first with plain items and
 * then with a real run over a generated clip. Work goes in through post, and a semaphore released
 * by the last item tells the test when it may read what the items wrote. In the tracking run the
 * worker is also the processor's delegate, so results come back as signals and as one pending
 * frame fetched with takeShown.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <mutex>
#include <vector>

#include "support/temp_dir.h"
#include "support/video_fixture.h"
#include "tracking_clips.h"
#include "video_tools/tracking/tracking_worker.h"

namespace gt::tracking {
namespace {
using namespace gt::tracking::test;

TEST(TrackingWorkerTest, ItemsRunInOrderOffTheCallersThread) {
    TrackingWorker worker;
    std::mutex m;
    std::vector<int> order;
    std::vector<QThread*> threads;
    QSemaphore done;
    for (int i = 0; i < 20; ++i)
        worker.post([&, i] {
            std::lock_guard lock(m);
            order.push_back(i);
            threads.push_back(QThread::currentThread());
        });
    // Posted last, so with items run in order its release means that the twenty before it have
    // finished.
    worker.post([&] { done.release(); });
    ASSERT_TRUE(done.tryAcquire(1, 10000));
    std::vector<int> expected(20);
    for (int i = 0; i < 20; ++i) expected[std::size_t(i)] = i;
    EXPECT_EQ(order, expected);
    for (QThread* t : threads) {
        EXPECT_NE(t, QThread::currentThread());
        EXPECT_EQ(t, threads.front());
    }
}

class TrackingWorkerRun : public gt::test::TempDirTest {};

TEST_F(TrackingWorkerRun, AScreenThatIsBehindGetsTheNewestFrameOnceAndEveryNumberInOrder) {
    if (!gt::test::ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is needed for the clip";
    const auto clip = movingBoxClip(dir(), 1.0);
    ASSERT_FALSE(clip.empty());
    TrackingWorker worker;
    QSignalSpy shown(&worker, &TrackingWorker::frameShown);
    QSignalSpy numbers(&worker, &TrackingWorker::frameNumberShown);
    QSignalSpy ended(&worker, &TrackingWorker::trackingEnded);
    auto p = std::make_shared<VisionTrackerProcessor>(pathText(clip));
    p->delegate = &worker;
    p->setFramePause(0);
    QSemaphore done;
    TrackerResult result;
    worker.post([&] { (void)p->showFirstFrame(false); });
    worker.post([&] {
        p->objectsToTrack = {
            TrackedPolyRect::fromBox({36.0 / 320, 1 - 144.0 / 240, 68.0 / 320, 68.0 / 240}, paletteColor(3))};
        result = p->trackObjects(TrackedObjectType::object);
        done.release();
    });
    // This thread takes nothing while the run goes: the frames wait in one place, not in a queue.
    ASSERT_TRUE(done.tryAcquire(1, 60000));
    ASSERT_TRUE(result);
    // This thread has handled no events since the run began, so whatever was queued for it is
    // delivered here, and the counts mean something only afterwards.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.count(), 1);
    ASSERT_EQ(numbers.count(), 23);
    // The numbers run from 1 to 23 without a gap, although just one picture was announced.
    for (int i = 0; i < numbers.count(); ++i) EXPECT_EQ(numbers[i][0].toInt(), i + 1);
    EXPECT_EQ(ended.count(), 1);
    // Taking the frame empties the slot, which is why the second call below yields nothing.
    const auto last = worker.takeShown();
    ASSERT_TRUE(last && last->image && last->rects);
    EXPECT_EQ(last->image->size(), QSize(320, 240));
    ASSERT_EQ(last->rects->size(), 1);
    EXPECT_EQ(last->rects->front().color, paletteColor(3));
    EXPECT_FALSE(worker.takeShown());  // taken
}

}  // namespace
}  // namespace gt::tracking
