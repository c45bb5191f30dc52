// The memory the run analysis's video exports hold, from two 1080p50 runs of 20 s made by
// ffmpeg before the benchmarks run: one run exported alone (a 1920x1080 movie), then the two
// compared in full (two sections of 10 s each, one above the other and side by side) and over
// their marked range side by side. Each figure is the peak of this process over what it held
// before the export. Budget: every comparison within 1.2 GB, near what the single export takes.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QUrl>

#include "analyzer/export/comparison_export.h"
#include "bench_media_common.h"
#include "platform/media/exporter.h"

using namespace gt;
using namespace gt::analyzer;
using gt::media::MediaTime;

QTemporaryDir* folder = nullptr;

namespace {

constexpr double budgetMb = 1200;
QString runA, runB;
double singlePeak = 0;

QString output() {
    static int outputs = 0;
    return folder->filePath(QStringLiteral("out%1.mov").arg(++outputs));
}

bool makeRuns() {
    runA = folder->filePath("runA.mov");
    runB = folder->filePath("runB.mov");
    for (const auto& [path, source] : {std::pair{runA, "testsrc2"}, std::pair{runB, "smptehdbars"}})
        if (!ffmpeg({"-f", "lavfi", "-i", QStringLiteral("%1=size=1920x1080:rate=50:duration=20").arg(source),
                     "-c:v", "libx264", "-preset", "ultrafast", "-g", "50", "-pix_fmt", "yuv420p", path}))
            return false;
    return true;
}

void measure(benchmark::State& state, const std::function<media::MediaResult<void>()>& work) {
    for (auto _ : state) {
        const double before = residentMb();
        resetPeakMemory();
        const auto t0 = Clock::now();
        const auto done = work();
        const double seconds = ms(Clock::now() - t0) / 1000;
        if (!done) {
            state.SkipWithError(done.error().message().c_str());
            return;
        }
        const double peak = peakMb() - before;
        state.counters["peak_over_start_MB"] = peak;
        state.counters["budget_MB"] = budgetMb;
        if (singlePeak > 0) state.counters["over_single_MB"] = peak - singlePeak;
        state.SetIterationTime(seconds);
    }
}

void BM_SingleRunExport(benchmark::State& state) {
    media::Composition c;
    c.renderSize = QSize(1920, 1080);
    c.tracks.push_back({{{runA, MediaTime::zero(), MediaTime{20, 1}, MediaTime::zero()}}, QPointF(0, 0)});
    measure(state, [&] {
        media::ExportSettings settings;
        settings.destination = output();
        return media::Exporter::run(c, settings);
    });
    singlePeak = state.counters["peak_over_start_MB"];
}
BENCHMARK(BM_SingleRunExport)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_FullComparison(benchmark::State& state) {
    FullComparisonRequest r;
    for (analyzerdata* run : {&r.runA, &r.runB}) {
        *run = analyzerdata{};
        run->name = run == &r.runA ? "Ana" : "Bea";
        run->phase = "Final";
        const QString& video = run == &r.runA ? runA : runB;
        for (int k = 0; k < 2; ++k) {
            run->videoname.push_back(Url{QUrl::fromLocalFile(video).toString().toStdString()});
            run->sectioninfo.cmtimes.push_back(
                {CMTime{k * 6000, 600, CMTime::Valid, 0}, CMTime{(k + 1) * 6000, 600, CMTime::Valid, 0}});
            run->sectioninfo.times.push_back(10 + 0.1 * k);
        }
    }
    r.totalsplits = 2;
    r.viewchoice = int(state.range(0));
    r.splitTitles = {"Upstream", "Finish"};
    measure(state, [&] {
        r.destination = output();
        return exportComparisonVideo(r);
    });
}
BENCHMARK(BM_FullComparison)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_RangeComparisonSideBySide(benchmark::State& state) {
    RangeComparisonRequest r;
    r.main = {{runA, MediaTime{0, 1}, {}, {}}};
    r.compared = {{runB, MediaTime{0, 1}, {}, {}}};
    r.viewchoice = 1;
    measure(state, [&] {
        r.destination = output();
        return exportRangeComparisonVideo(r);
    });
}
BENCHMARK(BM_RangeComparisonSideBySide)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    folder = &dir;
    std::fprintf(stderr, "Making two 1080p50 runs of 20 s...\n");
    if (!makeRuns()) {
        std::fprintf(stderr, "ffmpeg could not make the runs\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
