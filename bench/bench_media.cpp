// Frame stepping and export speed of the media layer on clips made at start-up.
//  - 1080p50 H.264 with a keyframe every 250 frames: 50 forward steps, 50 backward steps
//    after a seek into the middle of a GOP, and a bare libavcodec decode of one frame (the
//    limit). Targets: median backward step <= 1.5 x median forward step, both < 20 ms; the
//    forward median over the bare decode stays what it was (within 1.2 times).
//  - A side-by-side export of two 10 s 1080p clips at 30 fps against the ffmpeg command line
//    doing the same stack (libx264, preset medium, crf 18, x264's own threads and look-ahead):
//    ours at least 0.7 of its speed. Taken in turns five times and compared by the medians, for
//    two 1080p clips side by side (3840x1080) and stacked (1920x2160) and two 4K clips side by
//    side (7680x2160): at least 0.95 of ffmpeg's speed, within a peak for the whole process of
//    1.5 GB (4K: 3.5 GB, half of ffmpeg's own; x264 at 4 threads alone took 2.75 GB in ffmpeg),
//    each printed beside ffmpeg's. The export's share of the encoder (exporter.cpp) is chosen from grids of
//    both measured side by side.
//  - The held back key (bench_media_hold.cpp), the MPEG-TS seek and the 2-second cut
//    (bench_media_cut.cpp).
#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}
#include <spawn.h>
#include <sys/wait.h>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <vector>

#include "bench_media_common.h"
#include "platform/media/composition.h"
#include "platform/media/exporter.h"
#include "platform/media/frame_reader.h"

using namespace gt::media;

QTemporaryDir* folder = nullptr;
QString gopClip, clipA, clipB, clipA4k, clipB4k;

namespace {

double oursSeconds = 0, ffmpegSeconds = 0;
constexpr double speedLimit = 0.95;
constexpr double peakBudgetMb = 1536;
// Two 4K pictures side by side do not fit that at a useful speed: with 4 threads and 10 pictures
// of look-ahead ffmpeg took 2.75 GB and 0.8 of its own speed. Held to half of what its own takes.
constexpr double peakBudget4kMb = 3584;
constexpr const char* peakBudget4kWhy = "half of ffmpeg's own";

bool makeClips() {
    gopClip = folder->filePath("gop250_1080p50.mov");
    clipA = folder->filePath("a_1080p30.mov");
    clipB = folder->filePath("b_1080p30.mov");
    return ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=50:duration=16", "-c:v", "libx264",
                   "-preset", "veryfast", "-g", "250", "-keyint_min", "250", "-sc_threshold", "0", "-pix_fmt",
                   "yuv420p", gopClip}) &&
           ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30:duration=10", "-c:v", "libx264",
                   "-preset", "veryfast", "-pix_fmt", "yuv420p", clipA}) &&
           ffmpeg({"-f", "lavfi", "-i", "testsrc=size=1920x1080:rate=30:duration=10", "-c:v", "libx264",
                   "-preset", "veryfast", "-pix_fmt", "yuv420p", clipB});
}

// Two 4 s 4K30 clips for the 7680x2160 export (short: x264 medium encodes a few such pictures a
// second).
bool makeClips4k() {
    clipA4k = folder->filePath("a_2160p30.mov");
    clipB4k = folder->filePath("b_2160p30.mov");
    return ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=3840x2160:rate=30:duration=4", "-c:v", "libx264",
                   "-preset", "veryfast", "-threads", "4", "-pix_fmt", "yuv420p", clipA4k}) &&
           ffmpeg({"-f", "lavfi", "-i", "testsrc=size=3840x2160:rate=30:duration=4", "-c:v", "libx264",
                   "-preset", "veryfast", "-threads", "4", "-pix_fmt", "yuv420p", clipB4k});
}

void report(benchmark::State& state, const std::vector<double>& steps) {
    state.counters["median_ms"] = median(steps);
    state.counters["max_ms"] = *std::max_element(steps.begin(), steps.end());
    state.counters["first_ms"] = steps.front();
}

double forwardMedian = 0, backwardMedian = 0;

void BM_StepForward(benchmark::State& state) {
    for (auto _ : state) {
        auto reader = FrameReader::open(gopClip);
        if (!reader) return state.SkipWithError(reader.error().message().c_str());
        (void)(*reader)->frameAt({100, 50});
        std::vector<double> steps;
        for (int i = 0; i < 50; ++i) {
            const auto t0 = Clock::now();
            auto f = (*reader)->nextFrame();
            steps.push_back(ms(Clock::now() - t0));
            if (!f) return state.SkipWithError(f.error().message().c_str());
        }
        report(state, steps);
        forwardMedian = median(steps);
        state.counters["cached_frames"] = (*reader)->cachedFrameCount();
        state.SetIterationTime(std::accumulate(steps.begin(), steps.end(), 0.0) / 1000);
    }
}
BENCHMARK(BM_StepForward)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StepBackwardAfterSeekIntoGop(benchmark::State& state) {
    for (auto _ : state) {
        auto reader = FrameReader::open(gopClip);
        if (!reader) return state.SkipWithError(reader.error().message().c_str());
        const auto s0 = Clock::now();
        (void)(*reader)->frameAt({375, 50});  // the middle of the second GOP (250..499)
        state.counters["seek_ms"] = ms(Clock::now() - s0);
        std::vector<double> steps;
        for (int i = 0; i < 50; ++i) {
            const auto t0 = Clock::now();
            auto f = (*reader)->previousFrame();
            steps.push_back(ms(Clock::now() - t0));
            if (!f) return state.SkipWithError(f.error().message().c_str());
        }
        report(state, steps);
        backwardMedian = median(steps);
        state.counters["cached_frames"] = (*reader)->cachedFrameCount();
        state.counters["backward_over_forward"] = forwardMedian > 0 ? backwardMedian / forwardMedian : 0;
        state.SetIterationTime(std::accumulate(steps.begin(), steps.end(), 0.0) / 1000);
    }
}
BENCHMARK(BM_StepBackwardAfterSeekIntoGop)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The limit: libavcodec alone (same threading as the reader), one frame after another.
void BM_BareDecodeOneFrame(benchmark::State& state) {
    for (auto _ : state) {
        AVFormatContext* fmt = nullptr;
        const QByteArray path = gopClip.toUtf8();
        if (avformat_open_input(&fmt, path.constData(), nullptr, nullptr) < 0)
            return state.SkipWithError("open");
        avformat_find_stream_info(fmt, nullptr);
        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        AVCodecContext* dec = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(dec, fmt->streams[index]->codecpar);
        dec->thread_count = std::clamp(QThread::idealThreadCount(), 1, 16);
        dec->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
        avcodec_open2(dec, codec, nullptr);
        AVPacket* pkt = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        std::vector<double> steps;
        int frames = 0;
        auto t0 = Clock::now();
        while (frames < 150 && av_read_frame(fmt, pkt) >= 0) {
            if (pkt->stream_index == index) avcodec_send_packet(dec, pkt);
            av_packet_unref(pkt);
            while (avcodec_receive_frame(dec, frame) == 0) {
                if (++frames > 100) steps.push_back(ms(Clock::now() - t0));  // after the pipeline has filled
                t0 = Clock::now();
            }
        }
        report(state, steps);
        state.counters["fps"] = 1000.0 / median(steps);
        state.counters["forward_over_bare"] = forwardMedian / median(steps);
        av_frame_free(&frame);
        av_packet_free(&pkt);
        avcodec_free_context(&dec);
        avformat_close_input(&fmt);
        state.SetIterationTime(std::accumulate(steps.begin(), steps.end(), 0.0) / 1000);
    }
}
BENCHMARK(BM_BareDecodeOneFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ExportSideBySide(benchmark::State& state) {
    for (auto _ : state) {
        auto c = Composition::twoClips(Composition::Layout::SideBySide, {clipA, {}, {}}, {clipB, {}, {}});
        if (!c) return state.SkipWithError(c.error().message().c_str());
        const QString out = folder->filePath("ours.mov");
        QFile::remove(out);
        const auto t0 = Clock::now();
        auto done = Exporter::run(*c, {out, {}, 18, QStringLiteral("medium")});
        oursSeconds = ms(Clock::now() - t0) / 1000;
        if (!done) return state.SkipWithError(done.error().message().c_str());
        state.counters["frames"] = c->frameCount();
        state.counters["fps"] = c->frameCount() / oursSeconds;
        state.SetIterationTime(oursSeconds);
    }
}
BENCHMARK(BM_ExportSideBySide)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FfmpegHstack(benchmark::State& state) {
    for (auto _ : state) {
        const QString out = folder->filePath("ffmpeg.mov");
        const auto t0 = Clock::now();
        const bool ok =
            ffmpeg({"-i", clipA, "-i", clipB, "-filter_complex", "[0:v][1:v]hstack=inputs=2", "-r", "30",
                    "-c:v", "libx264", "-preset", "medium", "-crf", "18", "-pix_fmt", "yuv420p", "-an", out});
        ffmpegSeconds = ms(Clock::now() - t0) / 1000;
        if (!ok) return state.SkipWithError("ffmpeg failed");
        state.counters["fps"] = 300 / ffmpegSeconds;
        state.counters["ours_speed_ratio"] = oursSeconds > 0 ? ffmpegSeconds / oursSeconds : 0;
        state.SetIterationTime(ffmpegSeconds);
    }
}
BENCHMARK(BM_FfmpegHstack)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Two clips exported together and the ffmpeg command line stacking the same two, for one
// picture size; each with the budget its peak is held to.
struct TwoClipExport {
    const char* name;  // for the printed line
    Composition::Layout layout;
    const QString* first;
    const QString* second;
    const char* filter;  // ffmpeg's stack of the same two
    QSize size;          // the picture the two make
    double budgetMb;
    const char* budgetWhy;
};

// The process's own peak over the export (its memory in use before counts in).
MeasuredRun exportTwo(const TwoClipExport& e) {
    auto c = Composition::twoClips(e.layout, {*e.first, {}, {}}, {*e.second, {}, {}});
    if (!c) return {};
    const QString out = folder->filePath("ours_in_turns.mov");
    QFile::remove(out);
    resetPeakMemory();
    const auto t0 = Clock::now();
    auto done = Exporter::run(*c, {out, {}, 18, QStringLiteral("medium")});
    return {bool(done), ms(Clock::now() - t0) / 1000, peakMb()};
}

MeasuredRun ffmpegStack(const TwoClipExport& e) {
    return measuredFfmpeg({"-i", *e.first, "-i", *e.second, "-filter_complex",
                           QStringLiteral("[0:v][1:v]%1=inputs=2").arg(QLatin1String(e.filter)), "-r", "30",
                           "-c:v", "libx264", "-preset", "medium", "-crf", "18", "-pix_fmt", "yuv420p", "-an",
                           folder->filePath("ffmpeg_in_turns.mov")});
}

// Five of each in turns, compared by the medians: at least 0.95 of ffmpeg's speed, within the
// budget for the whole process, both printed beside ffmpeg's.
void exportInTurns(benchmark::State& state, const TwoClipExport& e) {
    for (auto _ : state) {
        std::vector<double> ours, theirs, oursPeak, theirPeak;
        const double cpu0 = cpuSeconds(RUSAGE_SELF), children0 = cpuSeconds(RUSAGE_CHILDREN);
        for (int round = 0; round < 5; ++round) {
            const bool oursFirst = round % 2 == 0;  // neither always starts on a cooler machine
            const MeasuredRun a = oursFirst ? exportTwo(e) : ffmpegStack(e);
            const MeasuredRun b = oursFirst ? ffmpegStack(e) : exportTwo(e);
            const MeasuredRun& o = oursFirst ? a : b;
            const MeasuredRun& f = oursFirst ? b : a;
            if (!o.ok) return state.SkipWithError("the export failed");
            if (!f.ok) return state.SkipWithError("ffmpeg failed");
            ours.push_back(o.seconds);
            theirs.push_back(f.seconds);
            oursPeak.push_back(o.peakMb);
            theirPeak.push_back(f.peakMb);
        }
        const double ratio = median(theirs) / median(ours);
        const double peak = *std::max_element(oursPeak.begin(), oursPeak.end());
        const double theirMaxPeak = *std::max_element(theirPeak.begin(), theirPeak.end());
        const double oursCpu = (cpuSeconds(RUSAGE_SELF) - cpu0) / 5,
                     theirCpu = (cpuSeconds(RUSAGE_CHILDREN) - children0) / 5;
        state.counters["ours_median_s"] = median(ours);
        state.counters["ffmpeg_median_s"] = median(theirs);
        state.counters["ours_speed_ratio"] = ratio;
        state.counters["ours_peak_MB"] = peak;
        state.counters["ffmpeg_peak_MB"] = theirMaxPeak;
        state.counters["ours_cpu_s"] = oursCpu;
        state.counters["ffmpeg_cpu_s"] = theirCpu;
        state.SetIterationTime(median(ours));
        const EncoderShare share = encoderShare(e.size);
        char line[640];
        std::snprintf(line, sizeof line,
                      "%s, %dx%d: ours %.3f s, ffmpeg %s %.3f s (medians of 5), speed %.2f of ffmpeg's "
                      "(limit %.2f); peak ours %.0f MB, ffmpeg %.0f MB (budget %.0f MB: %s); CPU per export "
                      "ours %.1f s, ffmpeg %.1f s; the encoder's share: %d threads, look-ahead %d",
                      e.name, e.size.width(), e.size.height(), median(ours), e.filter, median(theirs), ratio,
                      speedLimit, peak, theirMaxPeak, e.budgetMb, e.budgetWhy, oursCpu, theirCpu,
                      share.threads, share.lookahead);
        std::fprintf(stderr, "%s\n", line);
        // The failure's text carries the figures: the counters are not shown beside it.
        if (ratio < speedLimit)
            state.SkipWithError((std::string("the export is slower than ffmpeg allows: ") + line).c_str());
        else if (peak > e.budgetMb)
            state.SkipWithError((std::string("the export holds more than its budget: ") + line).c_str());
    }
}

void BM_ExportSideBySideInTurns(benchmark::State& state) {
    exportInTurns(state, {"side by side", Composition::Layout::SideBySide, &clipA, &clipB, "hstack",
                          QSize(3840, 1080), peakBudgetMb, "a laptop's share"});
}
BENCHMARK(BM_ExportSideBySideInTurns)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ExportStackedInTurns(benchmark::State& state) {
    exportInTurns(state, {"stacked", Composition::Layout::Stacked, &clipA, &clipB, "vstack",
                          QSize(1920, 2160), peakBudgetMb, "a laptop's share"});
}
BENCHMARK(BM_ExportStackedInTurns)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Export4kSideBySideInTurns(benchmark::State& state) {
    exportInTurns(state, {"4K side by side", Composition::Layout::SideBySide, &clipA4k, &clipB4k, "hstack",
                          QSize(7680, 2160), peakBudget4kMb, peakBudget4kWhy});
}
BENCHMARK(BM_Export4kSideBySideInTurns)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

MeasuredRun measuredFfmpeg(const QStringList& args) {
    QList<QByteArray> texts{"ffmpeg", "-hide_banner", "-loglevel", "error", "-y"};
    for (const QString& a : args) texts << a.toUtf8();
    std::vector<char*> argv;
    for (QByteArray& t : texts) argv.push_back(t.data());
    argv.push_back(nullptr);
    const auto t0 = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0) return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return {};
    const double seconds = ms(Clock::now() - t0) / 1000;
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, seconds, double(usage.ru_maxrss) / 1024.0};
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    folder = &dir;
    std::fprintf(stderr, "Making the 1080p clips...\n");
    if (!makeClips() || !makeClips4k() || !makeHoldClips() || !makeCutClips()) {
        std::fprintf(stderr, "ffmpeg could not make the clips\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
