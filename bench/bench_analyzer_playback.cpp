// The run analysis's two-player modes on a 1080p50 clip with a keyframe every 250 frames, each
// against the bare FrameReader step measured in the same run:
//  - two players stepping together in a comparison (from the request to both frames shown):
//    median at most 2.5 x the bare nextFrame median;
//  - four players (two screens comparing) stepping together: at most 5 x;
//  - the same backwards, against the bare previousFrame median;
//  - two players playing at 1x for 10 s with the process pinned to four cores (as
//    `taskset -c 0-3` would): none dropped, neither skipped between two shown frames nor left
//    unshown because a player fell behind the clock (the frames due counted over the loop's
//    measured time, from each player's first frame); each skip is printed with its time.
// Each stepping case takes its bare steps in turns with its own (rounds of ten each, so the
// machine's load falls on both alike) and reports both medians, their ratio, the limit and
// `within_limit` (1 or 0), and the load average. A step ends when the last player has its
// frame; the views paint on the same thread meanwhile, as on screen. The bare steps alone and
// one bare Player step are reported beside them: the latter is the cost of the player's own
// thread hops.
#include <benchmark/benchmark.h>

#include <sched.h>
#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/playback/playback.h"
#include "app/app_state.h"
#include "bench_stats.h"
#include "platform/media/frame_reader.h"
#include "platform/media/player.h"

using namespace gt;
using Clock = std::chrono::steady_clock;

namespace {

QString gopClip;
constexpr int steps = 60;

class SilentDialogs final : public Dialogs {
public:
    int alert(const AlertRequest&) override { return 0; }
    std::optional<QStringList> openPanel(const OpenPanelRequest&) override { return std::nullopt; }
    std::optional<QString> savePanel(const SavePanelRequest&) override { return std::nullopt; }
};

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}
using gt::bench::median;

bool makeClip(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {"-hide_banner",
                                       "-loglevel",
                                       "error",
                                       "-y",
                                       "-f",
                                       "lavfi",
                                       "-i",
                                       "testsrc2=size=1920x1080:rate=50:duration=16",
                                       "-c:v",
                                       "libx264",
                                       "-preset",
                                       "veryfast",
                                       "-g",
                                       "250",
                                       "-keyint_min",
                                       "250",
                                       "-sc_threshold",
                                       "0",
                                       "-pix_fmt",
                                       "yuv420p",
                                       path});
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The middle of a GOP: frame 375 (7.5 s).
constexpr double startSeconds = 7.5;

void BM_BareNextFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto reader = media::FrameReader::open(gopClip);
        if (!reader) return state.SkipWithError("no clip");
        (void)(*reader)->frameAt({375, 50});
        std::vector<double> t;
        for (int i = 0; i < steps; ++i) {
            const auto t0 = Clock::now();
            if (!(*reader)->nextFrame()) return state.SkipWithError("step failed");
            t.push_back(ms(Clock::now() - t0));
        }
        state.counters["median_ms"] = median(t);
    }
}
BENCHMARK(BM_BareNextFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BareBackwardStep(benchmark::State& state) {
    for (auto _ : state) {
        auto reader = media::FrameReader::open(gopClip);
        if (!reader) return state.SkipWithError("no clip");
        (void)(*reader)->frameAt({375, 50});
        std::vector<double> t;
        for (int i = 0; i < steps; ++i) {
            const auto t0 = Clock::now();
            if (!(*reader)->previousFrame()) return state.SkipWithError("step failed");
            t.push_back(ms(Clock::now() - t0));
        }
        state.counters["median_ms"] = median(t);
    }
}
BENCHMARK(BM_BareBackwardStep)->Iterations(1)->Unit(benchmark::kMillisecond);

// One Player stepping, as a reference for what the player's own thread hops cost.
void BM_OnePlayerStepForward(benchmark::State& state) {
    for (auto _ : state) {
        media::Player player;
        if (!player.open(gopClip)) return state.SkipWithError("no clip");
        player.seek({375, 50});
        std::vector<media::Player*> players{&player};
        QEventLoop loop;
        QObject::connect(&player, &media::Player::frameChanged, &loop, &QEventLoop::quit);
        std::vector<double> t;
        for (int i = 0; i < steps + 1; ++i) {
            const auto t0 = Clock::now();
            player.stepForward();
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            loop.exec();
            if (i > 0) t.push_back(ms(Clock::now() - t0));
        }
        state.counters["median_ms"] = median(t);
    }
}
BENCHMARK(BM_OnePlayerStepForward)->Iterations(1)->Unit(benchmark::kMillisecond);

bool settle(const std::vector<media::Player*>& players) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (std::none_of(players.begin(), players.end(), [](media::Player* p) { return p->isBusy(); }))
            loop.quit();
    });
    poll.start(2);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return std::none_of(players.begin(), players.end(), [](media::Player* p) { return p->isBusy(); });
}

// A screen comparing two runs of the clip, both players at `startSeconds`.
struct ComparingScreen {
    std::unique_ptr<mainAnalyzerVC> vc;

    bool open() {
        vc = std::make_unique<mainAnalyzerVC>();
        vc->show();
        auto& st = vc->state();
        analyzerdata run{};
        run.name = "Ana";
        run.videoname = {Url{QUrl::fromLocalFile(gopClip).toString().toStdString()}};
        run.sectioninfo.times = {10};
        run.sectioninfo.comments = {""};
        st.alldata = {run, run};
        st.alldata[1].name = "Bea";
        vc->butfunc(0, "idS1");
        vc->toggleComparison();
        vc->butfunc(1, "idS1");
        for (media::PlayerView* v : views()) {
            // The videos are read off the window's thread.
            if (!v->player() || !settle({v->player()}) || !v->player()->hasItem()) return false;
            v->player()->seek(media::MediaTime::fromSeconds(startSeconds, v->player()->asset()->timescale));
        }
        return true;
    }
    std::vector<media::PlayerView*> views() const { return {vc->mainPV, vc->compPV}; }
};

// The bare reader's steps, taken in turns with the screens' so the machine's load falls on both
// alike: a reader of its own at the same frame, stepping the same way.
struct BareStepper {
    std::unique_ptr<media::FrameReader> reader;
    int direction = 1;

    bool open(int dir) {
        direction = dir;
        auto opened = media::FrameReader::open(gopClip);
        if (!opened) return false;
        reader = std::move(*opened);
        return bool(reader->frameAt(media::MediaTime::fromSeconds(startSeconds, reader->info().timescale)));
    }
    bool step(std::vector<double>& times) {
        const auto t0 = Clock::now();
        const bool ok = bool(direction > 0 ? reader->nextFrame() : reader->previousFrame());
        times.push_back(ms(Clock::now() - t0));
        return ok;
    }
};

// Each step asked of every screen at once, timed until every player has shown its frame, in
// rounds that take turns with the bare reader's steps; the medians of both are compared.
void stepScreens(benchmark::State& state, int screenCount, int direction, double factor) {
    constexpr int rounds = 6;
    for (auto _ : state) {
        std::vector<ComparingScreen> screens(static_cast<std::size_t>(screenCount));
        std::vector<media::Player*> players;
        for (auto& s : screens) {
            if (!s.open()) return state.SkipWithError("the screen could not load the clip");
            for (media::PlayerView* v : s.views()) players.push_back(v->player());
        }
        if (!settle(players)) return state.SkipWithError("the seeks did not end");
        BareStepper bare;
        if (!bare.open(direction)) return state.SkipWithError("no clip");
        // Timed by the players' own frame signals: the step ends when the last player shows it.
        std::vector<double> t, bareTimes;
        std::vector<bool> shown(players.size(), false);
        QEventLoop loop;
        for (std::size_t k = 0; k < players.size(); ++k)
            QObject::connect(players[k], &media::Player::frameChanged, &loop, [&, k] {
                shown[k] = true;
                if (std::all_of(shown.begin(), shown.end(), [](bool b) { return b; })) loop.quit();
            });
        for (int round = 0; round < rounds; ++round) {
            for (int i = 0; i < steps / rounds; ++i)
                if (!bare.step(bareTimes)) return state.SkipWithError("a bare step failed");
            for (int i = 0; i < steps / rounds; ++i) {
                std::fill(shown.begin(), shown.end(), false);
                const auto t0 = Clock::now();
                for (auto& s : screens) s.vc->playback().stepFrames(direction);
                QTimer::singleShot(10000, &loop, &QEventLoop::quit);
                loop.exec();
                t.push_back(ms(Clock::now() - t0));
                if (!settle(players)) return state.SkipWithError("a step did not end");
            }
        }
        const double m = median(t), bareMs = median(bareTimes);
        state.counters["median_ms"] = m;
        state.counters["bare_ms"] = bareMs;
        state.counters["ratio"] = bareMs > 0 ? m / bareMs : 0;
        state.counters["limit_ms"] = bareMs * factor;
        state.counters["within_limit"] = m <= bareMs * factor ? 1 : 0;
        state.counters["load_1min"] = gt::bench::oneMinuteLoad();
    }
}

void BM_TwoPlayersStepForward(benchmark::State& state) {
    stepScreens(state, 1, +1, 2.5);
}
void BM_FourPlayersStepForward(benchmark::State& state) {
    stepScreens(state, 2, +1, 5.0);
}
void BM_TwoPlayersStepBackward(benchmark::State& state) {
    stepScreens(state, 1, -1, 2.5);
}
void BM_FourPlayersStepBackward(benchmark::State& state) {
    stepScreens(state, 2, -1, 5.0);
}
BENCHMARK(BM_TwoPlayersStepForward)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FourPlayersStepForward)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoPlayersStepBackward)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FourPlayersStepBackward)->Iterations(1)->Unit(benchmark::kMillisecond);

// Two players at 1x for 10 s on four cores: every frame due is shown.
void BM_TwoPlayersPlayOnFourCores(benchmark::State& state) {
    cpu_set_t before, four;
    sched_getaffinity(0, sizeof(before), &before);
    CPU_ZERO(&four);
    for (int c = 0; c < 4; ++c) CPU_SET(c, &four);
    sched_setaffinity(0, sizeof(four), &four);
    for (auto _ : state) {
        ComparingScreen s;
        if (!s.open()) return state.SkipWithError("the screen could not load the clip");
        std::vector<media::Player*> players{s.vc->mainPV->player(), s.vc->compPV->player()};
        for (media::Player* p : players) p->seek(media::MediaTime::zero(p->asset()->timescale));
        if (!settle(players)) return state.SkipWithError("the seeks did not end");
        std::vector<std::vector<std::int64_t>> shown(players.size());
        std::vector<std::vector<double>> shownAt(players.size());  // ms after the start
        const auto started = Clock::now();
        QEventLoop loop;
        for (std::size_t i = 0; i < players.size(); ++i)
            QObject::connect(players[i], &media::Player::frameChanged, &loop, [&, i] {
                const auto t = players[i]->currentFrame().time;
                if (!shown[i].empty() && shown[i].back() == t.value) return;
                shown[i].push_back(t.value);
                shownAt[i].push_back(ms(Clock::now() - started));
            });
        s.vc->togglePlayPause();
        // A precise timer: the default coarse one may end the run up to 5 % (25 frames) early
        // or late, which read as frames dropped or gained.
        QTimer::singleShot(10000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        const double window = ms(Clock::now() - started);
        s.vc->togglePlayPause();
        // Due: the frames whose time came while the loop ran, counted from the first shown.
        double worst = 0;
        for (std::size_t i = 0; i < players.size(); ++i) {
            state.counters["shown_" + std::to_string(i + 1)] = double(shown[i].size());
            if (shown[i].empty()) return state.SkipWithError("a player showed nothing");
            const double due = std::floor((window - shownAt[i][0]) / 20.0) + 1;
            worst = std::max(worst, due - double(shown[i].size()));
        }
        state.counters["window_ms"] = window;
        // A frame is dropped when it is never shown: skipped between two shown ones, or left
        // unshown at the end because the player fell behind (one frame of slack for the last,
        // which the loop's end may cut).
        state.counters["behind_worst"] = std::max(0.0, worst - 1);
        // Frames skipped between two shown ones, and how late each was shown against the
        // clock started by the first: a trace of where the drops fall.
        double dropped = std::max(0.0, worst - 1);
        for (std::size_t i = 0; i < players.size(); ++i) {
            const auto& t = shown[i];
            if (t.size() < 2) continue;
            const std::int64_t step = players[i]->asset()->timescale / 50;
            int skipped = 0;
            std::vector<double> late;
            for (std::size_t k = 1; k < t.size(); ++k) {
                const std::int64_t gap = (t[k] - t[k - 1]) / std::max<std::int64_t>(1, step);
                if (gap > 1) {
                    skipped += int(gap - 1);
                    std::fprintf(stderr,
                                 "player %zu: %lld frames skipped before frame %lld, shown at %.1f ms\n",
                                 i + 1, (long long)(gap - 1), (long long)(t[k] / step), shownAt[i][k]);
                }
                late.push_back(shownAt[i][k] - shownAt[i][0] - double(t[k] - t[0]) / step * 20.0);
            }
            std::sort(late.begin(), late.end());
            std::fprintf(
                stderr,
                "player %zu: first frame at %.1f ms, %d skipped, lateness median %.1f ms, max %.1f ms\n",
                i + 1, shownAt[i][0], skipped, late[late.size() / 2], late.back());
            state.counters["skipped_" + std::to_string(i + 1)] = skipped;
            dropped = std::max(dropped, double(skipped));
        }
        state.counters["dropped_worst"] = dropped;
        std::fprintf(stderr, "two players at 1x on four cores: %.0f of 500 dropped at worst (limit 0)\n",
                     dropped);
        if (dropped > 0) state.SkipWithError("a player dropped frames at 1x");
    }
    sched_setaffinity(0, sizeof(before), &before);
}
BENCHMARK(BM_TwoPlayersPlayOnFourCores)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);  // preferences away from the user's own
    QApplication application(argc, argv);
    QTemporaryDir dir;
    gopClip = dir.filePath("gop250_1080p50.mov");
    std::fprintf(stderr, "Making the 1080p50 clip...\n");
    if (!makeClip(gopClip)) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    AppState app;
    installAppState(&app);
    app.setDialogs(std::make_unique<SilentDialogs>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    installAppState(nullptr);
    return 0;
}
