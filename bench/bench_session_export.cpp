// The session export and the training analysis against limits measured in the same run:
//  - copying 50 sessions with 10 MB videos (the copy export) against `cp -r` of the same tree:
//    at least 0.8 of its speed;
//  - ten 3 s clips of a 1080p50 source against the ffmpeg command line encoding the same
//    stretches (libx264, medium, crf 18, 30 fps): at least 0.7 of its speed;
//  - the training analysis reading the 2,000 files of analysis_tree.h against importSessions:
//    at most 1.2 times its time;
//  - a slice click's six pie updates over 10,000 touches: under one 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <chrono>
#include <iostream>

#include "analysis_tree.h"
#include "app/app_state.h"
#include "core/atomic_file.h"
#include "core/raw_file_writes.h"
#include "formats/sessions/sessions.h"
#include "platform/charts/pie_chart.h"
#include "sessions/export_job.h"
#include "sessions/session_export.h"
#include "sessions/training_data.h"
#include "sessions/traininganalysisVC.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using gt::bench::ensureTree;
using gt::bench::treeFiles;
using gt::bench::treeRoot;

double since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Waits without a time limit. A program that can't be started, crashes or exits with a code other
// than 0 gives false.
bool run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A fixed path, not a fresh one per run, so that files left there are found again by copyTree and
// clipSource.
fs::path scratch() {
    return fs::temp_directory_path() / "gt_bench_session_export";
}

// ---- copies -------------------------------------------------------------------------------

constexpr int copySessions = 50;
// Each baseline is left here for the benchmark that follows it, so the cp run has to be registered
// before the copy export. Zero means that the benchmark has not run, and the ratio counter is then
// left out.
double cpSeconds = 0, copySeconds = 0;

// Makes one folder per session, each with a 10 MB video and a record naming it, and returns the
// records' paths only. Files already there are not written again, so the second benchmark to call
// this gets the same tree cheaply.
std::vector<fs::path> copyTree() {
    const fs::path root = scratch() / "home/coach/Documents/Sessions";
    std::vector<fs::path> files;
    std::string video(10 << 20, '\0');
    // Multiplying the index gives bytes that vary instead of one long run of zeros: byte 1 is
    // 2654435761 >> 13 = 324027, whose low eight bits are 187.
    for (std::size_t i = 0; i < video.size(); ++i) video[i] = static_cast<char>((i * 2654435761u) >> 13);
    for (int s = 0; s < copySessions; ++s) {
        const fs::path folder = root / ("2024/S" + std::to_string(s));
        fs::create_directories(folder);
        const fs::path file = folder / "splits.gkx";
        if (!fs::exists(folder / "R1.mov")) (void)gt::writeFileAtomically(folder / "R1.mov", video);
        // The record is cut to one athlete with one video, named relative to its own folder. This
        // gives two files per session, the count BM_CopyExport checks.
        gt::splittakerdata031 record = gt::bench::sessionFile(s, 4, 2);
        record.athletes.resize(1);
        record.athletes[0].videoname = {"R1.mov"};
        if (!fs::exists(file)) (void)gt::writeFileAtomically(file, *gt::encodeDocument(record));
        files.push_back(file);
    }
    return files;
}

void BM_CpRecursive(benchmark::State& state) {
    copyTree();
    const fs::path from = scratch() / "home/coach/Documents/Sessions", to = scratch() / "cp_out";
    for (auto _ : state) {
        // The target must be gone before cp starts: with the folder present, cp -r would put the
        // copy in a subfolder of it. The removal stays outside the clock.
        fs::remove_all(to);
        const auto t0 = Clock::now();
        if (!run("cp", {"-r", QString::fromStdString(from.string()), QString::fromStdString(to.string())}))
            return state.SkipWithError("cp failed");
        // Overwritten in each iteration, so the ratio uses the last of the three runs, while the
        // library reports their mean.
        cpSeconds = since(t0);
        state.SetIterationTime(cpSeconds);
    }
    fs::remove_all(to);
}
BENCHMARK(BM_CpRecursive)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The clock covers planning the export as well as carrying it out, but not making the tree or
// clearing the target.
void BM_CopyExport(benchmark::State& state) {
    const std::vector<fs::path> files = copyTree();
    const fs::path to = scratch() / "export_out";
    for (auto _ : state) {
        fs::remove_all(to);
        const auto t0 = Clock::now();
        const gt::ExportReport report = gt::runExport(gt::planCopyExport(files, {}, to), false);
        copySeconds = since(t0);
        state.SetIterationTime(copySeconds);
        // 50 records and 50 videos make 100 copies. A run that leaves some out would look faster
        // than it is, so it ends as an error.
        if (report.copied != 2 * copySessions) return state.SkipWithError("not every file was copied");
    }
    fs::remove_all(to);
    // A ratio of speeds is the inverse ratio of times: 2 s for cp against 2.5 s for the export
    // gives 0.8.
    if (cpSeconds > 0) state.counters["speed_vs_cp"] = cpSeconds / copySeconds;
}
BENCHMARK(BM_CopyExport)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- clips --------------------------------------------------------------------------------

double ffmpegClipSeconds = 0, ourClipSeconds = 0;
// The starts lie 3 s apart, as long as a clip, so the stretches touch without overlapping. The
// last ends at 31 s, inside the 32 s source.
constexpr double clipStarts[] = {1, 4, 7, 10, 13, 16, 19, 22, 25, 28};

// Encodes the test source once and reuses it while it exists. An empty path tells the callers that
// it could not be made. With -g 50 at 50 frames a second, keyframes are at most one second apart,
// which bounds how far a seek must decode before a clip's start.
fs::path clipSource() {
    const fs::path source = scratch() / "source1080p50.mov";
    if (fs::exists(source)) return source;
    fs::create_directories(scratch());
    run("ffmpeg", {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                   "testsrc2=size=1920x1080:rate=50:duration=32", "-c:v", "libx264", "-preset", "veryfast",
                   "-g", "50", "-pix_fmt", "yuv420p", QString::fromStdString(source.string())});
    return fs::exists(source) ? source : fs::path();
}

void BM_ClipsFfmpegCommandLine(benchmark::State& state) {
    const fs::path source = clipSource();
    if (source.empty()) return state.SkipWithError("no source video");
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // One process per clip, each finished before the next starts, so ten program starts are
        // part of the baseline. With -ss before -i ffmpeg seeks in the input instead of decoding
        // everything ahead of the clip.
        for (int i = 0; i < 10; ++i) {
            const fs::path out = scratch() / ("cli_" + std::to_string(i) + ".mov");
            if (!run("ffmpeg", {"-hide_banner", "-loglevel",
                                "error",        "-y",
                                "-ss",          QString::number(clipStarts[i]),
                                "-i",           QString::fromStdString(source.string()),
                                "-t",           "3",
                                "-an",          "-r",
                                "30",           "-c:v",
                                "libx264",      "-preset",
                                "medium",       "-crf",
                                "18",           "-pix_fmt",
                                "yuv420p",      QString::fromStdString(out.string())}))
                return state.SkipWithError("ffmpeg failed");
        }
        ffmpegClipSeconds = since(t0);
        state.SetIterationTime(ffmpegClipSeconds);
    }
}
BENCHMARK(BM_ClipsFfmpegCommandLine)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ClipExport(benchmark::State& state) {
    const fs::path source = clipSource();
    if (source.empty()) return state.SkipWithError("no source video");
    gt::ExportPlan plan;
    // All ten clips go into one plan, built before the clock starts. Times are counted in 1/600 s:
    // the last clip runs from 28 * 600 = 16800 to 31 * 600 = 18600.
    for (int i = 0; i < 10; ++i)
        plan.add({gt::ExportStep::Kind::clip,
                  source,
                  scratch() / ("ours_" + std::to_string(i) + ".mov"),
                  {},
                  gt::CMTime{static_cast<std::int64_t>(clipStarts[i] * 600), 600, 1, 0},
                  gt::CMTime{static_cast<std::int64_t>((clipStarts[i] + 3) * 600), 600, 1, 0}});
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const gt::ExportReport report = gt::runExport(plan, true);
        ourClipSeconds = since(t0);
        state.SetIterationTime(ourClipSeconds);
        // On failure the report's own text becomes the benchmark's error message.
        if (report.clips != 10) return state.SkipWithError(report.text().toStdString().c_str());
    }
    if (ffmpegClipSeconds > 0) state.counters["speed_vs_ffmpeg"] = ffmpegClipSeconds / ourClipSeconds;
}
BENCHMARK(BM_ClipExport)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- training analysis --------------------------------------------------------------------

double importSeconds = 0, trainingSeconds = 0;

// Has to run before BM_TrainingRead, which divides by the time stored here.
void BM_ImportSessions(benchmark::State& state) {
    ensureTree();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const gt::SessionImport index = gt::importSessions(treeRoot());
        importSeconds = since(t0);
        state.SetIterationTime(importSeconds);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_ImportSessions)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Listing, reading and merging are all timed, since the import it is compared with is also given
// only the root folder.
void BM_TrainingRead(benchmark::State& state) {
    ensureTree();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const std::vector<fs::path> files = gt::listAnalysisFiles(treeRoot());
        const gt::TrainingRead read = gt::readTrainingFiles(files);
        gt::TrainingData data;
        for (const gt::TrainingFile& f : read.files) gt::mergeTrainingFile(data, f);
        trainingSeconds = since(t0);
        state.SetIterationTime(trainingSeconds);
        if (read.files.size() != files.size()) return state.SkipWithError("not every file was read");
    }
    if (importSeconds > 0) state.counters["time_vs_import"] = trainingSeconds / importSeconds;
}
BENCHMARK(BM_TrainingRead)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

double worstClickMs = 0;

// Answers every dialog at once, alerts with 0 and file panels with no choice, so that no dialog
// waits for a user during the run.
class SilentDialogs final : public gt::Dialogs {
public:
    int alert(const gt::AlertRequest&) override { return 0; }
    std::optional<QStringList> openPanel(const gt::OpenPanelRequest&) override { return std::nullopt; }
    std::optional<QString> savePanel(const gt::SavePanelRequest&) override { return std::nullopt; }
};

void BM_SliceClick(benchmark::State& state) {
    // Turned off before the screen is made, so the clicks are timed without chart animations.
    gt::charts::PieChartView::setAnimationsEnabled(false);
    const fs::path file = scratch() / "touches.gkx";
    {
        gt::splittakerdata031 record = gt::bench::sessionFile(1, 0, 0);
        record.info.session = "Training";
        record.athletes.resize(1);
        record.athletes[0].names = {"Ana"};
        // The lists run in parallel: entry i of each describes touch i, so every pass must append
        // once to all nine.
        gt::pendata030 d{};
        for (int i = 0; i < 10000; ++i) {
            d.gate.push_back(i % 25);
            d.gatekind.push_back(1 + i % 2);
            // Every eleventh touch, starting with the first, gets 2 and the others 1, which makes
            // 910 twos in 10,000.
            d.penkind.push_back(1 + (i % 11 == 0));
            // The two remainders apply from left to right: i % 3 gives 0, 1, 2, and % 2 turns that
            // into 0, 1, 0, so the values repeat as 1, 2, 1.
            d.polekind.push_back(1 + i % 3 % 2);
            d.penway.push_back(1 + i % 7);
            d.moment.push_back(i % 4);
            d.direction.push_back(i % 5);
            d.style.push_back(i % 6);
            d.eye.push_back(0);
        }
        record.athletes[0].sectioninfo.pendetails = {d};
        fs::create_directories(scratch());
        (void)gt::writeFileAtomically(file, *gt::encodeDocument(record));
    }
    // The state and its dialogs are in place before the screen is constructed. As the screen is
    // declared later, it is also destroyed before the state.
    gt::AppState app;
    gt::installAppState(&app);
    app.setDialogs(std::make_unique<SilentDialogs>());
    gt::traininganalysisVC screen;
    screen.show();
    // Loading goes on after this call returns, so events are processed until it has ended.
    // Otherwise the first clicks could be timed on a screen without its touches.
    screen.loadTrainingFiles({file});
    while (screen.isLoading()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const QString labels[] = {"Entry", "Crossing", "Exit"};
    int k = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // The labels take turns, so no click repeats the selection of the one before it.
        screen.applyChartSelection(gt::TrainingChart::movement, labels[k++ % 3]);
        const double ms = since(t0) * 1000;
        // The limit applies to the slowest click, not the mean, so the maximum over all iterations
        // is kept.
        worstClickMs = std::max(worstClickMs, ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["worst_ms"] = worstClickMs;
    // The installed state is a local variable, so the global pointer to it is cleared before the
    // function returns.
    gt::installAppState(nullptr);
}
BENCHMARK(BM_SliceClick)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which chooses its platform when constructed. It replaces any
    // value from the environment, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize takes out the flags it knows. Whatever is left, such as a mistyped filter, ends
    // the program here before the long benchmarks start.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // Each divisor is tested first, because a filter on the command line may have left its
    // benchmark out and its time at zero.
    if (copySeconds > 0)
        std::cout << "copy export speed / cp -r: " << cpSeconds / copySeconds << " (at least 0.8)\n";
    if (ourClipSeconds > 0)
        std::cout << "clip export speed / ffmpeg: " << ffmpegClipSeconds / ourClipSeconds
                  << " (at least 0.7)\n";
    if (importSeconds > 0)
        std::cout << "training read / importSessions: " << trainingSeconds / importSeconds
                  << " (at most 1.2)\n";
    std::cout << "slice click, worst: " << worstClickMs << " ms (under 16.7)\n";
    benchmark::Shutdown();
    // Only the copy tree and its export are deleted. The clip source stays, so the next run can
    // skip encoding it.
    fs::remove_all(scratch() / "home");
    fs::remove_all(scratch() / "export_out");
    return 0;
}
