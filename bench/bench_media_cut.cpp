// Seeking in camera transport streams and cutting clips.
//  - A 1080p50 .mts with a keyframe every 5 s: exact seeks into the middle of its GOPs against
//    libavformat/libavcodec sent straight to the known keyframe's byte position and decoding
//    on to the same frame. Target: ours at most 1.2 times that.
//  - The 2-second cut (frames 100 to 200 of the 1080p50 clip) against the ffmpeg command line
//    doing the same cut and encode. Targets: peak memory <= 300 MB, speed >= 0.7 of ffmpeg's.
#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}
#include <QFile>
#include <QThread>
#include <map>

#include "bench_media_common.h"
#include "platform/media/clip_cutter.h"
#include "platform/media/frame_reader.h"

using namespace gt::media;

namespace {

QString mtsClip;
const int mtsTargets[] = {130, 380, 620, 870, 180, 700};  // frames, mid-GOP (GOPs of 250)
double oursSeekMs = 0, oursCutSeconds = 0;

void BM_MtsExactSeek(benchmark::State& state) {
    for (auto _ : state) {
        auto reader = FrameReader::open(mtsClip);
        if (!reader) return state.SkipWithError(reader.error().message().c_str());
        // The index of key frames is built in the background: the seeks start once it is.
        for (int i = 0; i < 2000 && (*reader)->indexedKeyFrames() < 4; ++i) QThread::msleep(10);
        QThread::msleep(200);
        std::vector<double> times;
        for (int n : mtsTargets) {
            const auto t0 = Clock::now();
            auto f = (*reader)->frameAt({n, 50});
            times.push_back(ms(Clock::now() - t0));
            if (!f) return state.SkipWithError(f.error().message().c_str());
        }
        oursSeekMs = median(times);
        state.counters["median_ms"] = oursSeekMs;
        state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
        state.SetIterationTime(oursSeekMs / 1000);
    }
}
BENCHMARK(BM_MtsExactSeek)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The limit: the demuxer sent to the key frame's byte position, the decoder run to the frame.
void BM_MtsSeekFromKnownKeyFrame(benchmark::State& state) {
    for (auto _ : state) {
        const QByteArray path = mtsClip.toUtf8();
        AVFormatContext* fmt = nullptr;
        if (avformat_open_input(&fmt, path.constData(), nullptr, nullptr) < 0) return state.SkipWithError("open");
        avformat_find_stream_info(fmt, nullptr);
        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        AVStream* st = fmt->streams[index];
        AVPacket* pkt = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        // Where the key frames are (pts -> byte position), and the first pts.
        std::map<std::int64_t, std::int64_t> keys;
        av_seek_frame(fmt, -1, 0, AVSEEK_FLAG_BYTE);
        std::int64_t firstPts = INT64_MAX;
        while (av_read_frame(fmt, pkt) >= 0) {
            if (pkt->stream_index == index && pkt->pts != AV_NOPTS_VALUE) {
                firstPts = std::min(firstPts, pkt->pts);
                if (pkt->flags & AV_PKT_FLAG_KEY) keys[pkt->pts] = pkt->pos;
            }
            av_packet_unref(pkt);
        }
        AVCodecContext* dec = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(dec, st->codecpar);
        dec->thread_count = decoderThreads();
        dec->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
        avcodec_open2(dec, codec, nullptr);
        std::vector<double> times;
        for (int n : mtsTargets) {
            const std::int64_t target = firstPts + av_rescale_q(n, AVRational{1, 50}, st->time_base);
            const std::int64_t pos = std::prev(keys.upper_bound(target))->second;
            const auto t0 = Clock::now();
            av_seek_frame(fmt, -1, pos, AVSEEK_FLAG_BYTE);
            avcodec_flush_buffers(dec);
            bool found = false;
            while (!found && av_read_frame(fmt, pkt) >= 0) {
                if (pkt->stream_index == index) avcodec_send_packet(dec, pkt);
                av_packet_unref(pkt);
                while (avcodec_receive_frame(dec, frame) == 0) {
                    if (frame->best_effort_timestamp >= target) found = true;
                    av_frame_unref(frame);
                }
            }
            times.push_back(ms(Clock::now() - t0));
        }
        const double bare = median(times);
        state.counters["median_ms"] = bare;
        state.counters["ours_over_bare"] = bare > 0 ? oursSeekMs / bare : 0;
        av_frame_free(&frame);
        av_packet_free(&pkt);
        avcodec_free_context(&dec);
        avformat_close_input(&fmt);
        state.SetIterationTime(bare / 1000);
    }
}
BENCHMARK(BM_MtsSeekFromKnownKeyFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CutTwoSeconds(benchmark::State& state) {
    for (auto _ : state) {
        const QString out = folder->filePath("cut_ours.mov");
        QFile::remove(out);
        const double base = residentMb();
        resetPeakMemory();
        ClipRequest request;
        request.source = gopClip;
        request.start = {100, 50};
        request.end = {200, 50};
        request.destination = out;
        const auto t0 = Clock::now();
        auto done = ClipCutter::cut(request);
        oursCutSeconds = ms(Clock::now() - t0) / 1000;
        if (!done) return state.SkipWithError(done.error().message().c_str());
        state.counters["peak_mb"] = peakMb() - base;
        state.counters["frames"] = done->frames;
        state.SetIterationTime(oursCutSeconds);
    }
}
BENCHMARK(BM_CutTwoSeconds)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FfmpegCutTwoSeconds(benchmark::State& state) {
    for (auto _ : state) {
        const QString out = folder->filePath("cut_ffmpeg.mov");
        const auto t0 = Clock::now();
        const bool ok = ffmpeg({"-ss", "2", "-i", gopClip, "-t", "2", "-an", "-c:v", "libx264", "-preset", "medium", "-crf",
                                "18", "-bf", "0", "-pix_fmt", "yuv420p", out});
        const double seconds = ms(Clock::now() - t0) / 1000;
        if (!ok) return state.SkipWithError("ffmpeg failed");
        state.counters["ours_speed_ratio"] = oursCutSeconds > 0 ? seconds / oursCutSeconds : 0;
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_FfmpegCutTwoSeconds)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

bool makeCutClips() {
    mtsClip = folder->filePath("gop250_1080p50.mts");
    return ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=50:duration=20", "-c:v", "libx264", "-preset",
                   "veryfast", "-g", "250", "-keyint_min", "250", "-sc_threshold", "0", "-pix_fmt", "yuv420p", mtsClip});
}
