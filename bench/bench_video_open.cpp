// A video dropped on the split taker and on the cross taker, and a run chosen in the run analysis,
// from the drop or the click to its first frame on screen, each against a bare libav open of the same 4K
// phone-like clip (open, probe, decoder, first frame, RGB), taken in turns five times and compared by the
// medians. The drop's main-thread time is its CPU time on that thread from the drop until the frame is shown
// (the event loop waits in the system meanwhile). Limits: at most 1.1 times the bare open, and at most 50 ms
// on the main thread.
#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}
#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QThread>
#include <QTimer>
#include <ctime>
#include <functional>
#include <string>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/playback/playback.h"
#include "app/app_state.h"
#include "bench_media_common.h"
#include "crosstaker/crosstakerVC.h"
#include "platform/media/player.h"
#include "splittaker/splittakerVC.h"

QTemporaryDir* folder = nullptr;

namespace {

constexpr double overBareLimit = 1.1;
constexpr double mainThreadLimitMs = 50;
QString phoneClip;

class SilentDialogs final : public gt::Dialogs {
public:
    int alert(const gt::AlertRequest&) override { return 0; }
    std::optional<QStringList> openPanel(const gt::OpenPanelRequest&) override { return std::nullopt; }
    std::optional<QString> savePanel(const gt::SavePanelRequest&) override { return std::nullopt; }
};

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// libav alone: what any open of the file to its first picture costs. -1 on failure.
double bareOpenMs(const QString& clip) {
    const auto t0 = Clock::now();
    AVFormatContext* fmt = nullptr;
    const QByteArray path = clip.toUtf8();
    if (avformat_open_input(&fmt, path.constData(), nullptr, nullptr) < 0) return -1;
    double took = -1;
    avformat_find_stream_info(fmt, nullptr);
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    AVCodecContext* dec = index >= 0 ? avcodec_alloc_context3(codec) : nullptr;
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    if (dec && avcodec_parameters_to_context(dec, fmt->streams[index]->codecpar) >= 0) {
        dec->thread_count = std::clamp(QThread::idealThreadCount(), 1, 16);
        dec->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
        bool got = false;
        if (avcodec_open2(dec, codec, nullptr) >= 0)
            while (!got && av_read_frame(fmt, pkt) >= 0) {
                if (pkt->stream_index == index) avcodec_send_packet(dec, pkt);
                av_packet_unref(pkt);
                got = avcodec_receive_frame(dec, frame) == 0;
            }
        if (!got) {
            avcodec_send_packet(dec, nullptr);
            got = avcodec_receive_frame(dec, frame) == 0;
        }
        if (got) {
            QImage rgb(frame->width, frame->height, QImage::Format_RGB32);
            SwsContext* sws =
                sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                               frame->height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
            uint8_t* planes[1] = {rgb.bits()};
            const int lines[1] = {int(rgb.bytesPerLine())};
            sws_scale(sws, frame->data, frame->linesize, 0, frame->height, planes, lines);
            sws_freeContext(sws);
            took = ms(Clock::now() - t0);
        }
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&dec);
    avformat_close_input(&fmt);
    return took;
}

struct DropTook {
    double untilShownMs = -1;
    double mainThreadMs = 0;
};

// The coach's drop: `drop` hands the screen the video; `shown` gives the player once the screen
// shows the video in it with its first frame asked for and decoded (null until then).
DropTook timeDrop(const std::function<void()>& drop, const std::function<gt::media::Player*()>& shown) {
    const auto t0 = Clock::now();
    const double cpu0 = threadCpuMs();
    drop();
    gt::media::Player* player = nullptr;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if ((player = shown())) loop.quit();
    });
    check.start(1);
    loop.exec();
    DropTook took{ms(Clock::now() - t0), threadCpuMs() - cpu0};
    if (!player->hasItem() || player->currentFrame().image.isNull()) took.untilShownMs = -1;
    return took;
}

// Five drops of the 4K clip on a screen, in turns with the bare open, held to the limits.
void measureDrops(benchmark::State& state, const char* what, const std::function<void()>& drop,
                  const std::function<gt::media::Player*()>& shown) {
    (void)bareOpenMs(phoneClip);  // the file in the page cache for both
    std::vector<double> ours, mainThread, bare;
    for (auto _ : state) {
        for (int round = 0; round < 5; ++round) {
            const bool oursFirst = round % 2 == 0;  // neither always starts on a cooler machine
            if (!oursFirst) bare.push_back(bareOpenMs(phoneClip));
            const DropTook took = timeDrop(drop, shown);
            if (oursFirst) bare.push_back(bareOpenMs(phoneClip));
            if (took.untilShownMs < 0) return state.SkipWithError("the video did not show");
            if (bare.back() < 0) return state.SkipWithError("the bare open failed");
            ours.push_back(took.untilShownMs);
            mainThread.push_back(took.mainThreadMs);
        }
        state.SetIterationTime(median(ours) / 1000);
    }
    const double ratio = median(ours) / median(bare);
    state.counters["ours_median_ms"] = median(ours);
    state.counters["bare_median_ms"] = median(bare);
    state.counters["ours_over_bare"] = ratio;
    state.counters["main_thread_ms"] = median(mainThread);
    char line[400];
    std::snprintf(line, sizeof line,
                  "4K %s to first frame: ours %.0f ms, bare open %.0f ms (medians of 5), %.2f "
                  "times the bare (limit %.2f); main thread %.1f ms (limit %.0f)",
                  what, median(ours), median(bare), ratio, overBareLimit, median(mainThread),
                  mainThreadLimitMs);
    std::fprintf(stderr, "%s\n", line);
    if (ratio > overBareLimit)
        state.SkipWithError(
            (std::string("the video opens slower than the bare open allows: ") + line).c_str());
    else if (median(mainThread) > mainThreadLimitMs)
        state.SkipWithError((std::string("the open holds the main thread too long: ") + line).c_str());
}

// The screen shown at the window's size, with dialogs that answer nothing.
template <class Screen>
void measureDropsOn(benchmark::State& state, const char* what, const std::function<void(Screen&)>& drop,
                    const std::function<gt::media::Player*(Screen&)>& shown) {
    gt::AppState app;
    gt::installAppState(&app);
    app.setDialogs(std::make_unique<SilentDialogs>());
    {
        Screen screen;
        screen.resize(1280, 800);
        screen.show();
        QApplication::processEvents();
        measureDrops(
            state, what, [&] { drop(screen); }, [&] { return shown(screen); });
    }
    gt::installAppState(nullptr);
}

void BM_RunVideoDroppedOnTheSplitTaker(benchmark::State& state) {
    measureDropsOn<gt::splittakerVC>(
        state, "drop on the split taker", [](gt::splittakerVC& s) { s.importRunVideo(phoneClip); },
        [](gt::splittakerVC& s) {
            gt::media::Player* p = s.player();
            return p && !p->isBusy() ? p : nullptr;
        });
}
BENCHMARK(BM_RunVideoDroppedOnTheSplitTaker)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The cross taker keeps the video shown until the dropped one is open.
void BM_VideoDroppedOnTheCrossTaker(benchmark::State& state) {
    measureDropsOn<gt::crosstakerVC>(
        state, "drop on the cross taker", [](gt::crosstakerVC& s) { s.openDroppedVideo(phoneClip); },
        [](gt::crosstakerVC& s) {
            gt::media::Player* p = s.player();
            return !s.isOpeningVideo() && p && !p->isBusy() ? p : nullptr;
        });
}
BENCHMARK(BM_VideoDroppedOnTheCrossTaker)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A click on the run's first section in the run analysis; the player lets the video go before each
// click, so every one reads it anew.
void BM_RunChosenInTheRunAnalysis(benchmark::State& state) {
    measureDropsOn<gt::mainAnalyzerVC>(
        state, "run chosen in the run analysis",
        [](gt::mainAnalyzerVC& s) {
            auto& st = s.state();
            if (st.alldata.empty()) {
                gt::analyzerdata run{};
                run.name = "Ana";
                run.videoname = {gt::Url{QUrl::fromLocalFile(phoneClip).toString().toStdString()}};
                run.sectioninfo.times = {10};
                run.sectioninfo.comments = {""};
                st.alldata = {run};
            }
            if (s.mainPV->player()) s.playback().blank(s.mainPV, {});
            s.butfunc(0, "idS1");
        },
        [](gt::mainAnalyzerVC& s) {
            gt::media::Player* p = s.mainPV->player();
            return p && p->hasItem() && !p->isBusy() ? p : nullptr;
        });
}
BENCHMARK(BM_RunChosenInTheRunAnalysis)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir dir;
    folder = &dir;
    phoneClip = dir.filePath("phone_4k30.mov");
    std::fprintf(stderr, "Making a 4K phone-like clip...\n");
    // Sensor noise at about 20 Mbit/s, as a phone records; 3 s is enough for an open.
    if (!ffmpeg({"-f",       "lavfi",
                 "-i",       "testsrc2=size=3840x2160:rate=30:duration=3",
                 "-vf",      "noise=alls=12:allf=t",
                 "-c:v",     "libx264",
                 "-preset",  "veryfast",
                 "-b:v",     "20M",
                 "-maxrate", "24M",
                 "-bufsize", "40M",
                 "-g",       "60",
                 "-pix_fmt", "yuv420p",
                 phoneClip})) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
