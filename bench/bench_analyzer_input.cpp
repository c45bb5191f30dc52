// The run analysis's input concern, each against a reference measured in the same run:
//  - the runs chart of 300 runs of 10 sections, rebuilt and painted (1200 x 400) with its
//    level-ended curves, at most 1.5 times the same chart with straight segments;
//  - the copy of a 1 GB section video (written beside the target, synced, moved in) at least 0.8
//    of the speed of `cp` followed by `sync` of the copy, the same durability.
// Over its limit a benchmark ends with an error.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChart>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "analyzer/input/copy_name.h"
#include "analyzer/input/runs_chart_data.h"
#include "analyzer/input/runs_chart_view.h"
#include "platform/charts/chart_render.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::vector<gt::analyzerdata> manyRuns(int runs, int sections) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> time(9.0, 14.0);
    std::vector<gt::analyzerdata> out(static_cast<std::size_t>(runs));
    for (int r = 0; r < runs; ++r) {
        auto& run = out[std::size_t(r)];
        run.name = "Run " + std::to_string(r + 1);
        for (int s = 0; s < sections; ++s) run.sectioninfo.times.push_back(time(random));
    }
    return out;
}

double chartSeconds(const std::vector<gt::analyzerdata>& runs, bool smooth) {
    const auto start = Clock::now();
    const auto lines = gt::analyzer::runsChartLines(runs, 10, 0);
    gt::charts::ChartCanvas canvas(gt::analyzer::makeRunsChart(*lines, 10, false, smooth));
    const QImage picture = canvas.renderImage(QSize(1200, 400), 1.0, Qt::white);
    benchmark::DoNotOptimize(picture.constBits());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_RunsChartAgainstStraightLines(benchmark::State& state) {
    const auto runs = manyRuns(300, 10);
    (void)chartSeconds(runs, true);  // fonts and caches warm for both
    double smooth = 0, straight = 0;
    for (auto _ : state) {
        const double s = chartSeconds(runs, true);
        const double t = chartSeconds(runs, false);
        state.SetIterationTime(s);
        smooth += s;
        straight += t;
    }
    const double ratio = smooth / straight;
    state.counters["ratio"] = ratio;
    state.counters["straight_ms"] = 1000.0 * straight / double(state.iterations());
    if (ratio > 1.5) state.SkipWithError("the curved chart takes more than 1.5 times the straight one");
}
BENCHMARK(BM_RunsChartAgainstStraightLines)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

struct Clip {
    fs::path folder;
    fs::path source;
    Clip() {
        folder = fs::temp_directory_path() / ("gt-bench-input-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        source = folder / "run3.MOV";
        QFile f(QString::fromStdString(source.string()));
        if (!f.open(QIODevice::WriteOnly)) return;
        std::mt19937_64 random(11);
        QByteArray block(4 << 20, Qt::Uninitialized);
        for (int i = 0; i + 8 <= block.size(); i += 8) {
            const std::uint64_t v = random();
            std::memcpy(block.data() + i, &v, 8);
        }
        for (int i = 0; i < 256; ++i) {  // 1 GB, each block a little different
            block[0] = char(i);
            f.write(block);
        }
    }
    ~Clip() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

double cpSeconds(const fs::path& from, const fs::path& to) {
    const auto start = Clock::now();
    QProcess::execute(QStringLiteral("cp"),
                      {QString::fromStdString(from.string()), QString::fromStdString(to.string())});
    QProcess::execute(QStringLiteral("sync"), {QString::fromStdString(to.string())});
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_VideoCopyAgainstCp(benchmark::State& state) {
    static Clip clip;
    const QString source = QString::fromStdString(clip.source.string());
    const fs::path ours = clip.folder / "clip.MOV", theirs = clip.folder / "cp.MOV";
    (void)cpSeconds(clip.source, theirs);  // the source in the page cache for both
    double mine = 0, cp = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto copied = gt::analyzer::copyVideoFile(source, QString::fromStdString(ours.string()), true);
        const double m = std::chrono::duration<double>(Clock::now() - start).count();
        if (!copied) {
            state.SkipWithError(copied.error().toStdString().c_str());
            return;
        }
        state.SetIterationTime(m);
        mine += m;
        cp += cpSeconds(clip.source, theirs);
    }
    const double speed = cp / mine;  // our speed as a share of cp's
    state.counters["speed_of_cp"] = speed;
    state.counters["MB_per_s"] = 1024.0 * double(state.iterations()) / mine;
    std::fprintf(stderr, "copy %.0f ms, cp and sync %.0f ms per 1 GB\n",
                 1000.0 * mine / double(state.iterations()), 1000.0 * cp / double(state.iterations()));
    if (speed < 0.8) state.SkipWithError("the copy runs at less than 0.8 of the speed of cp");
}
BENCHMARK(BM_VideoCopyAgainstCp)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
