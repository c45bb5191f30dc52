// The side-by-side creator's export against the ffmpeg command line doing the same work in the
// same run: two 10 s 1080p clips side by side with the title band (libx264, preset medium,
// CRF 18, 30 fps, no sound) against hstack. Target: at least 0.7 of ffmpeg's speed. Peak
// memory of this process: a 60 s export within 100 MB of a 10 s one.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QProcess>
#include <functional>

#include "analyzer/videocreator/side_by_side.h"
#include "bench_media_common.h"

using namespace gt;
using namespace gt::analyzer;

QTemporaryDir* folder = nullptr;

bool ffmpeg(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), QStringList{"-hide_banner", "-loglevel", "error", "-y"} + args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

namespace {

QString clip60, clip10;
int outputs = 0;
double peak10 = 0;

QString output() { return folder->filePath(QStringLiteral("out%1.mov").arg(++outputs)); }

bool makeClips() {
    clip60 = folder->filePath("camera60.mov");
    clip10 = folder->filePath("camera10.mov");
    for (const auto& [path, seconds] : {std::pair{clip60, 60}, std::pair{clip10, 10}})
        if (!ffmpeg({"-f", "lavfi", "-i", QStringLiteral("testsrc2=size=1920x1080:rate=50:duration=%1").arg(seconds), "-c:v",
                     "libx264", "-preset", "ultrafast", "-g", "50", "-pix_fmt", "yuv420p", path}))
            return false;
    return true;
}

SideBySideRequest request(const QString& clip) {
    SideBySideRequest r;
    r.first = clip;
    r.second = clip;
    r.destination = output();
    return r;
}

double ours(const SideBySideRequest& r, benchmark::State& state, double* peak) {
    resetPeakMemory();
    const auto t0 = Clock::now();
    const auto done = exportSideBySide(r);
    const double seconds = ms(Clock::now() - t0) / 1000;
    *peak = peakMb();
    if (!done) state.SkipWithError(done.error().message().c_str());
    return seconds;
}

void BM_SideBySide10s(benchmark::State& state) {
    for (auto _ : state) {
        double peak = 0;
        const double mine = ours(request(clip10), state, &peak);
        const auto t0 = Clock::now();
        if (!ffmpeg({"-i", clip10, "-i", clip10, "-filter_complex", "[0:v]fps=30[a];[1:v]fps=30[b];[a][b]hstack", "-an",
                     "-c:v", "libx264", "-preset", "medium", "-crf", "18", output()}))
            state.SkipWithError("ffmpeg failed");
        const double theirs = ms(Clock::now() - t0) / 1000;
        peak10 = peak;
        state.counters["ours_s"] = mine;
        state.counters["ffmpeg_s"] = theirs;
        state.counters["speed_vs_ffmpeg"] = theirs / mine;  // target >= 0.7
        state.counters["peak_MB"] = peak;
        state.SetIterationTime(mine);
    }
}
BENCHMARK(BM_SideBySide10s)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_SideBySide60s(benchmark::State& state) {
    for (auto _ : state) {
        double peak = 0;
        const double mine = ours(request(clip60), state, &peak);
        state.counters["peak_MB"] = peak;
        state.counters["peak_over_10s_MB"] = peak - peak10;  // target <= 100
        state.SetIterationTime(mine);
    }
}
BENCHMARK(BM_SideBySide60s)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    folder = &dir;
    std::fprintf(stderr, "Making the 1080p50 clips...\n");
    if (!makeClips()) {
        std::fprintf(stderr, "ffmpeg could not make the clips\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
