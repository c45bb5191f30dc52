// The run analysis's overlays: one rebuild of the sensor chart of a 10-minute run against the
// 50 ms tick that calls it; the hip-line detection of a 10 s 1080p clip with a tiny model
// against a bare read of every frame; and the detection's peak memory for 60 s against 10 s.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/overlays/hip_lines.h"
#include "app/app_state.h"
#include "bench_stats.h"
#include "platform/charts/chart_render.h"
#include "platform/media/frame_reader.h"
#include "platform/media/player.h"

using namespace gt;
using Clock = std::chrono::steady_clock;

namespace {

// main fills these paths before any benchmark runs, and the files sit in its temporary directory,
// so they are valid only until main returns.
QString script;  // the tiny model's maker, beside the tests
QString folder;
QString smallClip, clip10, clip60, model;
constexpr double clipStart = 1688996434.0;

// Answers at once, alerts with 0 and panels with no choice, so a modal dialog cannot hold up an
// unattended run.
class SilentDialogs final : public Dialogs {
public:
    int alert(const AlertRequest&) override { return 0; }
    std::optional<QStringList> openPanel(const OpenPanelRequest&) override { return std::nullopt; }
    std::optional<QString> savePanel(const SavePanelRequest&) override { return std::nullopt; }
};

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The CPU time of every thread of this process so far, in ms: beside the wall times it tells
// whether a half does more work or only waited longer for a loaded machine's cores.
double cpuMs() {
    return gt::bench::processCpuSeconds() * 1e3;
}

bool run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // -1 waits without a limit, since encoding the 60 s clip may outlast the default 30 s timeout.
    // A program that cannot start, crashes or exits with a nonzero code gives false.
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool makeClip(const QString& path, const QString& size, int seconds, const QString& copyright = {}) {
    QStringList args{
        "-hide_banner", "-loglevel",
        "error",        "-y",
        "-f",           "lavfi",
        "-i",           QStringLiteral("testsrc2=size=%1:rate=30:duration=%2").arg(size).arg(seconds),
        "-c:v",         "libx264",
        "-preset",      "veryfast",
        "-pix_fmt",     "yuv420p"};
    if (!copyright.isEmpty()) args << "-metadata" << QStringLiteral("copyright=%1").arg(copyright);
    // The output path goes last because ffmpeg applies options to the file named after them.
    args << path;
    return run(QStringLiteral("ffmpeg"), args);
}

// The peak resident size of this process since the last reset, in MB.
double peakMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The line gives the size in kB after the six characters of "VmHWM:". stod skips the blanks
    // and stops at the unit, so 204800 kB comes back as 200.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}
void resetPeak() {
    // On Linux, writing 5 here sets the peak back to the present resident size. The temporary
    // stream closes at the end of the statement, so the reset is done before the function returns.
    std::ofstream("/proc/self/clear_refs") << "5";
}

analyzerdata tenMinuteRun() {
    analyzerdata r{};
    r.name = "Ana";
    r.phase = "F";
    r.videoname = {Url{QUrl::fromLocalFile(smallClip).toString().toStdString()}};
    r.sectioninfo.times = {600.0};
    r.sectioninfo.cmtimes = {{CMTime{0, 600, CMTime::Valid, 0}}};
    // Ten minutes around the clip: boat at 100 Hz, watch at 50 Hz, strokes every second.
    const double from = clipStart - 300;
    // 60000 samples of 0.01 s make 600 s, from 300 s before the clip's start to 300 s after it.
    // The moment 5 s into the clip is therefore sample 30500 here, 15250 in the watch data and 305
    // in the strokes.
    for (int i = 0; i < 60000; ++i) {
        boatmotionrawdata_v5 b{};
        b.timestamp = from + i * 0.01;
        b.acceleration = {std::sin(i * 0.01), std::cos(i * 0.013), 0.1};
        b.rotationRate = {0.2 * std::sin(i * 0.002), 0.3, -1.0 + 0.001 * (i % 1000)};
        b.attitude = {0.1, 0.05 * std::sin(i * 0.001), 0.2};
        b.gravity = {0.1, 0.2, 0.97};
        r.bm.push_back(b);
    }
    for (int i = 0; i < 30000; ++i) {
        watchmotiondata_v5 w{};
        w.timestamp = from + i * 0.02;
        w.acceleration = {0.5, 0.2, std::sin(i * 0.02)};
        w.gravity = {0.5, 0.5, 0.7};
        r.watch.push_back(w);
    }
    for (int i = 0; i < 600; ++i) {
        smartBMdata_v4 s{};
        s.timestamp = from + i;
        s.stroke.hand = i % 2 ? 1 : -1;
        s.stroke.impulse = 40 + i % 10;
        r.sbm.strokesData.push_back(s);
    }
    return r;
}

void BM_UpdateSensorDisplaysOfATenMinuteRun(benchmark::State& state) {
    auto vc = std::make_unique<mainAnalyzerVC>();
    vc->show();
    QApplication::processEvents();
    // The run goes straight into the screen's state, without a session file. totalsplits is 1 to
    // match its single section.
    vc->state().alldata = {tenMinuteRun()};
    vc->state().totalsplits = 1;
    vc->butfunc(0, "idS1");
    media::Player* player = vc->mainPV->player();
    // qWaitFor keeps the event loop running while it waits, so the player's loading can go on.
    // Measuring starts only once the item is there and the player is idle.
    if (!player || !QTest::qWaitFor([&] { return player->hasItem() && !player->isBusy(); }, 20000))
        return state.SkipWithError("the clip did not load");
    player->pause();
    player->seek(media::MediaTime::fromSeconds(5.0, 600));
    // Waits for the seek to end, so that none is still under way during the timed updates.
    if (!QTest::qWaitFor([&] { return !player->isBusy(); }, 10000)) return state.SkipWithError("no seek");
    // Gives the 13 entries the pattern 1, 1, 2: entries 2, 5, 8 and 11 get 2, the others 1.
    for (int k = 0; k < 13; ++k) vc->state().bmcontrolBsState[std::size_t(k)] = k % 3 == 2 ? 2 : 1;
    vc->chartView->show();
    vc->state().ischartvisible = true;
    vc->graphchoicePUB->setCurrentIndex(3);  // both charts: every series and both row columns
    vc->graphchoicePUBA();
    // With the timer stopped, the processEvents calls below cannot run extra updates from it
    // between the measured ones.
    vc->bmtimer.stop();
    std::vector<double> times;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        vc->updateSensorDisplays(0, vc->chartView, vc->mainPV, vc->state().startdate);
        times.push_back(ms(Clock::now() - t0));
        // Painting stays out of the times vector, and so out of median_ms, but it does count in
        // the time the benchmark library reports for the iteration.
        QApplication::processEvents();  // the charts paint, as between two ticks
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["share_of_50ms_tick"] = median / 50.0;  // within 0.25
}
BENCHMARK(BM_UpdateSensorDisplaysOfATenMinuteRun)->Iterations(60)->Unit(benchmark::kMillisecond);

// A bare read of every frame at full size, as a player or an export reads them. Opening counts
// on both sides: the detection opens its reader (and its model) too.
double bareReadMs(int& frames) {
    const auto t0 = Clock::now();
    media::FrameReader::Options options;
    options.decodeAhead = false;
    auto reader = media::FrameReader::open(clip10, options);
    // Failure is reported as -1, which no measured time can be, and frames is then left as it was.
    if (!reader) return -1;
    const auto& info = (*reader)->info();
    std::uint64_t sum = 0;
    const auto n = (*reader)->readRange(media::MediaTime::zero(info.timescale), info.duration,
                                        [&](const media::VideoFrame& f) {
                                            // Reading one byte of each frame makes the sum depend
                                            // on every frame delivered. Returning true asks for
                                            // the next one.
                                            sum += f.image.constBits()[0];
                                            return true;
                                        });
    benchmark::DoNotOptimize(sum);
    if (!n) return -1;
    frames = *n;
    return ms(Clock::now() - t0);
}

// Sorts its own copy, so the caller's order stays. The vector must hold at least one value; the
// seven rounds give index 3, the middle one.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The two halves in turns (which goes first alternates each round) and compared by their
// medians, so the shared machine's load falls on both alike.
void BM_DetectHipLinesAgainstBareRead10s1080p(benchmark::State& state) {
    const int rounds = int(state.range(0));
    for (auto _ : state) {
        std::vector<double> bare, detect, bareCpu, detectCpu;
        int frames = 0;
        std::size_t people = 0;
        for (int round = 0; round < rounds; ++round) {
            for (int half = 0; half < 2; ++half) {
                const double cpu0 = cpuMs();
                // Round 0 reads first and then detects, round 1 detects first, and so on. Over
                // seven rounds the bare read leads four times and the detection three.
                if ((half == 0) == (round % 2 == 0)) {
                    const double t = bareReadMs(frames);
                    if (t < 0) return state.SkipWithError("the bare read failed");
                    bare.push_back(t);
                    bareCpu.push_back(cpuMs() - cpu0);
                } else {
                    std::vector<std::vector<QPointF>> points;
                    const std::atomic<bool> cancel{false};
                    const auto t0 = Clock::now();
                    // The model input size must agree with the one main hands to the script, which
                    // takes the same two numbers in the order 256, 192.
                    const auto r = analyzer::detectHipLinesInVideo(clip10, model, QSize(192, 256),
                                                                   QSizeF(800, 550), points, cancel, {});
                    detect.push_back(ms(Clock::now() - t0));
                    detectCpu.push_back(cpuMs() - cpu0);
                    if (!r) return state.SkipWithError(r.error().message().c_str());
                    people = points.size();
                }
            }
        }
        state.counters["frames"] = frames;
        state.counters["frames_with_hips"] = double(people);
        state.counters["bare_read_ms"] = median(bare);
        state.counters["detect_ms"] = median(detect);
        state.counters["bare_read_cpu_ms"] = median(bareCpu);
        state.counters["detect_cpu_ms"] = median(detectCpu);
        // A bare read of 3000 ms against a detection of 3600 ms gives 0.83. Higher is better for
        // the detection.
        state.counters["speed_of_bare_read"] = median(bare) / median(detect);  // at least 0.8
    }
}
// All rounds run inside one iteration, so the time the library reports covers both halves of all
// seven; the counters hold the medians for each half.
BENCHMARK(BM_DetectHipLinesAgainstBareRead10s1080p)->Arg(7)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DetectionPeakMemory60sAgainst10s(benchmark::State& state) {
    for (auto _ : state) {
        auto peakOf = [](const QString& clip) {
            std::vector<std::vector<QPointF>> points;
            const std::atomic<bool> cancel{false};
            resetPeak();
            // Read right after the reset, this is the present resident size. Memory kept from an
            // earlier detection is thus in the baseline and not charged to this clip.
            const double before = peakMB();
            (void)analyzer::detectHipLinesInVideo(clip, model, QSize(192, 256), QSizeF(800, 550), points,
                                                  cancel, {});
            return std::max(0.0, peakMB() - before);
        };
        const double ten = peakOf(clip10);
        const double sixty = peakOf(clip60);
        state.counters["peak_MB_10s"] = ten;
        state.counters["peak_MB_60s"] = sixty;
        // The 60 s clip has 1500 more frames at 30 a second. Holding them all at 4 bytes a pixel
        // would add about 12 GB, so a small difference shows that memory does not grow with the
        // clip's length.
        state.counters["extra_MB_60s"] = sixty - ten;  // within 50
    }
}
BENCHMARK(BM_DetectionPeakMemory60sAgainst10s)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin when constructed. It
    // replaces a value set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Sends the standard paths to Qt's test locations, away from the user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    QTemporaryDir dir;
    folder = dir.path();
    script = QStringLiteral(GT_TINY_POSE_SCRIPT);
    smallClip = dir.filePath("small.mov");
    clip10 = dir.filePath("ten_1080p.mov");
    clip60 = dir.filePath("sixty_1080p.mov");
    model = dir.filePath("tiny_pose.onnx");
    std::fprintf(stderr, "Making the clips and the model...\n");
    // Only the small clip carries the start time. The 'f' format writes all digits, 1688996434.00,
    // where the default six significant digits would round it to 1.689e+09. The first step that
    // fails ends the chain, and main returns 1 without running a benchmark.
    if (!makeClip(smallClip, "320x240", 10, QString::number(clipStart, 'f', 2)) ||
        !makeClip(clip10, "1920x1080", 10) || !makeClip(clip60, "1920x1080", 60) ||
        !run(QStringLiteral("/usr/bin/python3"),
             {script, model, QStringLiteral("256"), QStringLiteral("192")})) {
        std::fprintf(stderr, "the clips or the model could not be made\n");
        return 1;
    }
    AppState app;
    installAppState(&app);
    app.setDialogs(std::make_unique<SilentDialogs>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // app is a local of main, so the installed pointer is cleared before the object goes away.
    installAppState(nullptr);
    return 0;
}
