// A whole tracking run of a 10 s 1080p50 clip with two objects, pause 0, through the screen's
// worker (reader, trackers, processor, hand-over to this thread), against a bare
// FrameReader::nextFrame loop plus the same CSRT updates on the same frames, in the same run:
// at most 1.2 x. And the peak memory of the 10 s run against a 2 s run: within 100 MB, so a
// long video costs no more memory than a short one.
// Reports the seconds of both, the ratio, the peaks, and `within_limit` (1 or 0) for each.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include <opencv2/imgproc.hpp>
#include <opencv2/tracking.hpp>

#include "bench_media_common.h"
#include "platform/media/frame_reader.h"
#include "video_tools/tracking/tracking_worker.h"

using namespace gt;
using namespace gt::tracking;

namespace {

QString clip2s, clip10s;
// The two white boxes on the first frame (pixels of 1920 × 1080): they move right and down.
const cv::Rect kBoxA(200, 300, 160, 160), kBoxB(1200, 600, 120, 200);

bool makeClip(const QString& path, int seconds) {
    const QString d = QString::number(seconds);
    return ffmpeg({"-f",
                   "lavfi",
                   "-i",
                   "testsrc2=size=1920x1080:rate=50:duration=" + d,
                   "-f",
                   "lavfi",
                   "-i",
                   "color=white:s=160x160:r=50:d=" + d,
                   "-f",
                   "lavfi",
                   "-i",
                   "color=white:s=120x200:r=50:d=" + d,
                   "-filter_complex",
                   "[0][1]overlay=x='200+60*t':y=300[a];[a][2]overlay=x=1200:y='600-20*t':shortest=1",
                   "-c:v",
                   "libx264",
                   "-preset",
                   "veryfast",
                   "-g",
                   "50",
                   "-pix_fmt",
                   "yuv420p",
                   path});
}

QRectF normalised(const cv::Rect& r) {
    return {r.x / 1920.0, 1 - (r.y + r.height) / 1080.0, r.width / 1920.0, r.height / 1080.0};
}

// The screen's way: the first frame shown, two boxes, a run through the worker.
double workerRun(const QString& path, int* framesTracked) {
    TrackingWorker worker;
    auto p = std::make_shared<VisionTrackerProcessor>(path);
    p->delegate = &worker;
    p->setFramePause(0);
    int frames = 0;
    QEventLoop loop;
    QObject::connect(&worker, &TrackingWorker::frameShown, &worker, [&] { (void)worker.takeShown(); });
    QObject::connect(&worker, &TrackingWorker::frameNumberShown, &worker, [&](int n) { frames = n; });
    QObject::connect(&worker, &TrackingWorker::trackingEnded, &loop, &QEventLoop::quit);
    const auto start = Clock::now();
    worker.post([p] { (void)p->showFirstFrame(false); });
    worker.post([p] {
        p->objectsToTrack = {TrackedPolyRect::fromBox(normalised(kBoxA), paletteColor(0)),
                             TrackedPolyRect::fromBox(normalised(kBoxB), paletteColor(1))};
        (void)p->trackObjects(TrackedObjectType::object);
    });
    loop.exec();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (framesTracked) *framesTracked = frames;
    return seconds;
}

// The bare way: every frame read, the two boxes followed by CSRT on the same whole frames.
double bareRun(const QString& path, int* framesTracked) {
    const auto start = Clock::now();
    auto reader = media::FrameReader::open(path);
    if (!reader) return 0;
    cv::Ptr<cv::TrackerCSRT> a = cv::TrackerCSRT::create(), b = cv::TrackerCSRT::create();
    int frames = 0;
    bool started = false;
    while (auto frame = (*reader)->nextFrame()) {
        const cv::Mat bgra(frame->image.height(), frame->image.width(), CV_8UC4,
                           const_cast<uchar*>(frame->image.constBits()), size_t(frame->image.bytesPerLine()));
        cv::Mat bgr;
        cv::cvtColor(bgra, bgr, cv::COLOR_BGRA2BGR);
        if (!started) {
            a->init(bgr, kBoxA);
            b->init(bgr, kBoxB);
            started = true;
            continue;
        }
        cv::Rect ra, rb;
        a->update(bgr, ra);
        b->update(bgr, rb);
        ++frames;
    }
    if (framesTracked) *framesTracked = frames;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_TrackingRun(benchmark::State& state) {
    for (auto _ : state) {
        int bareFrames = 0, workerFrames = 0;
        const double bare = bareRun(clip10s, &bareFrames);
        const double worker = workerRun(clip10s, &workerFrames);
        resetPeakMemory();
        const double base = residentMb();
        (void)workerRun(clip2s, nullptr);
        const double peak2 = peakMb() - base;
        resetPeakMemory();
        (void)workerRun(clip10s, nullptr);
        const double peak10 = peakMb() - base;
        const double ratio = bare > 0 ? worker / bare : 0;
        state.counters["bare_s"] = bare;
        state.counters["worker_s"] = worker;
        state.counters["bare_frames"] = bareFrames;
        state.counters["worker_frames"] = workerFrames;
        state.counters["ratio"] = ratio;
        state.counters["limit"] = 1.2;
        state.counters["peak_2s_MB"] = peak2;
        state.counters["peak_10s_MB"] = peak10;
        state.counters["peak_growth_MB"] = peak10 - peak2;
        state.counters["within_limit"] = ratio <= 1.2 && peak10 - peak2 <= 100 ? 1 : 0;
    }
}
BENCHMARK(BM_TrackingRun)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    clip2s = dir.filePath("two.mp4");
    clip10s = dir.filePath("ten.mp4");
    std::fprintf(stderr, "Making the 1080p50 clips...\n");
    if (!makeClip(clip2s, 2) || !makeClip(clip10s, 10)) {
        std::fprintf(stderr, "ffmpeg could not make the clips\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
