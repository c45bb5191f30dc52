// Opening a session with its media, against the bare work it cannot avoid, and the clips of a
// clip-mode fixed-camera file against the ffmpeg command line.
//  - 40 runs of 20 athletes, 7 videos a run, a 5-minute 100 Hz boat-motion recording per
//    athlete and a 40-entry fixed-camera file; a fresh copy of the folder per iteration, off the
//    clock. Against a single-threaded read and simdjson parse of the analysis file and the
//    recordings plus MediaAsset::open of every video, the two taken in turns in the same run and
//    compared by their medians. Target: at most 1.5 times.
//    The main thread's part is timed on its own (applying the opened session to a screen), and
//    as the longest stall of the main thread while the screen opens the session: target at most
//    100 ms.
//  - Ten 5 s clips cut from a 1080p50 recording made like a phone's (GOP 250, sensor noise,
//    about 20 Mbit/s; libx264, crf 18, preset medium) against the ffmpeg command line making
//    the same clips. Target: at least 0.8 of its speed (the median of the clips' ratios). Each clip
//    is made by both in turn (ours_speed_ratio_in_turn); BM_FfmpegCutTenClips then makes all
//    ten again on their own. The threads each keeps at work are printed beside: the limit needs
//    idle cores.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/sessions/fix_clip_extraction.h"
#include "analyzer/sessions/session_loader.h"
#include "analyzer/sessions/session_open.h"
#include "app/app_state.h"
#include "bench_stats.h"
#include "core/atomic_file.h"
#include "core/raw_file_writes.h"
#include "platform/media/clip_cutter.h"
#include "platform/media/media_asset.h"
#include "platform/media/recording_start.h"
#include "records/coding/coding.h"
#include "records/sensors/boat_motion_defaults.h"
#include "records/sensors/fixed_camera_file.h"
#include "thread_work.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

constexpr double t0 = 1714557600;  // 2024-05-01 10:00:00 UTC
constexpr int athletes = 20, runsPerAthlete = 2, clipsPerRun = 7;

// `threadsAtWork`, when given, takes the threads the command line kept at work on average.
bool ffmpeg(const QStringList& args, double* threadsAtWork = nullptr) {
    QProcess p;
    p.start("ffmpeg", QStringList{"-hide_banner", "-loglevel", "error", "-y"} + args);
    if (!p.waitForStarted(600000)) return false;
    gt::bench::ThreadWork work(pid_t(p.processId()));
    const bool ok = p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (threadsAtWork) *threadsAtWork = work.stop();
    return ok;
}

QString q(const fs::path& p) {
    return QString::fromStdString(p.string());
}

QString description(double at1970) {
    return gt::media::descriptionDateText(QDateTime::fromMSecsSinceEpoch(qint64(at1970 * 1000), Qt::UTC),
                                          QTimeZone::utc());
}

struct Session {
    QTemporaryDir dir;
    fs::path source;
    std::vector<fs::path> videos, recordings;
    bool ok = false;
    Session() {
        source = fs::path(dir.path().toStdString()) / "source";
        fs::create_directories(source);
        const fs::path base = source / "base.mov";
        if (!ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=10", "-c:v", "libx264",
                     "-preset", "ultrafast", "-pix_fmt", "yuv420p", q(base)}))
            return;
        gt::splittakerdata031 a{};
        a.info.session = "Training";
        a.info.event = "Training";
        a.info.totalsplits = clipsPerRun;
        a.info.date = t0 - gt::secondsFrom1970To2001;
        a.crossracedata = gt::emptyCrossdata030();
        gt::fixcamerafile_v4 cams{{"Pau", a.info.date}, {}, 0, 1};
        for (int k = 0; k < runsPerAthlete; ++k) {
            for (int n = 0; n < athletes; ++n) {
                gt::athletedata031 run{};
                run.names = {"Athlete " + std::to_string(n)};
                run.phase = std::to_string(k + 1);
                run.sectioninfo.splitnum = clipsPerRun;
                const double start = t0 + 150.0 * k;
                for (int c = 0; c < clipsPerRun; ++c) {
                    const std::string name = "a" + std::to_string(n) + "_r" + std::to_string(k) + "_c" +
                                             std::to_string(c) + ".mov";
                    if (!ffmpeg({"-i", q(base), "-c", "copy", "-metadata",
                                 "description=" + description(start + 12.0 * c), "-movflags",
                                 "use_metadata_tags", q(source / name)}))
                        return;
                    run.videoname.push_back(name);
                    run.sectioninfo.times.push_back(10);
                    videos.push_back(source / name);
                }
                cams.videos.push_back({run.names[0], run.videoname[3], double(k * athletes + n)});
                a.athletes.push_back(std::move(run));
            }
        }
        for (int n = 0; n < athletes; ++n) {
            gt::bmrawdata_v5 r = gt::placeholderRecording(a.info.date, 75);
            for (int i = 0; i < 300 * 100; ++i) {
                gt::boatmotionrawdata_v5 s{};
                s.timestamp = t0 + i / 100.0;
                s.acceleration = {0.01 * (i % 7), 0.02, 1};
                s.attitude = {0.1 * (i % 5), 0.01, 0.2};
                r.boatmotion.push_back(s);
                if (i % 100 == 0) {
                    r.heart.push_back({s.timestamp - gt::secondsFrom1970To2001, 120.0 + i % 9});
                    r.gps.push_back({s.timestamp - gt::secondsFrom1970To2001, 3.1, 43.3, -0.4});
                }
            }
            const fs::path p = source / ("Athlete " + std::to_string(n) + ".gkb");
            (void)gt::writeFileAtomically(p, *gt::encodeDocument(r));
            recordings.push_back(p);
        }
        (void)gt::writeFileAtomically(source / "splits.gkx", *gt::encodeDocument(a));
        (void)gt::writeFileAtomically(source / "cams.gkf", *gt::encodeDocument(cams));
        fs::remove(base);
        ok = true;
    }
    // A fresh folder of links to the source files: nothing the load writes or renames reaches them.
    fs::path freshCopy(int n) {
        const fs::path work = fs::path(dir.path().toStdString()) / ("work" + std::to_string(n));
        fs::remove_all(work);
        fs::create_directories(work);
        for (const auto& e : fs::directory_iterator(source))
            fs::create_hard_link(e.path(), work / e.path().filename());
        return work;
    }
};
Session& session() {
    static Session s;
    return s;
}

double bareReadParseAndOpen(const Session& s, simdjson::dom::parser& parser) {
    const auto start = Clock::now();
    std::vector<fs::path> files = s.recordings;
    files.push_back(s.source / "splits.gkx");
    for (const auto& f : files) {
        auto bytes = gt::readWholeFile(f);
        simdjson::dom::element doc;
        auto error = parser.parse(bytes->data(), bytes->size()).get(doc);
        benchmark::DoNotOptimize(error);
    }
    for (const auto& v : s.videos) benchmark::DoNotOptimize(gt::media::MediaAsset::open(q(v)).has_value());
    return seconds(Clock::now() - start);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Each iteration opens a fresh copy of the session and does the bare work, in alternating
// order; the reported time is the opening's, the ratio that of the two medians.
void BM_OpenSessionAgainstBareWork(benchmark::State& state) {
    auto& s = session();
    if (!s.ok) return state.SkipWithError("ffmpeg could not make the session");
    simdjson::dom::parser parser;
    std::vector<double> bare, open;
    std::size_t samples = 0;
    int n = 0;
    for (auto _ : state) {
        const fs::path work = s.freshCopy(n);
        double took = 0;
        for (int half = 0; half < 2; ++half) {
            if ((half == 0) == (n % 2 == 0)) {
                bare.push_back(bareReadParseAndOpen(s, parser));
                continue;
            }
            const auto start = Clock::now();
            auto opened = gt::analyzer::openSessionFile(work / "splits.gkx");
            took = seconds(Clock::now() - start);
            if (!opened.record || !opened.saveError.empty())
                return state.SkipWithError("the session did not open");
            samples = 0;
            for (const auto& r : opened.runs) samples += r.bm.size();
            open.push_back(took);
        }
        state.SetIterationTime(took);
        fs::remove_all(work);
        ++n;
    }
    const double bareMedian = median(bare), openMedian = median(open);
    state.counters["samples_taken"] = double(samples);
    state.counters["bare_ms"] = bareMedian * 1e3;
    state.counters["open_ms"] = openMedian * 1e3;
    state.counters["times_bare"] = bareMedian > 0 ? openMedian / bareMedian : 0;
}
BENCHMARK(BM_OpenSessionAgainstBareWork)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

class SilentDialogs final : public gt::Dialogs {
public:
    int alert(const gt::AlertRequest&) override { return 0; }
    std::optional<QStringList> openPanel(const gt::OpenPanelRequest&) override { return std::nullopt; }
    std::optional<QString> savePanel(const gt::SavePanelRequest&) override { return std::nullopt; }
};

// The main thread's share of the load: the opened session applied to a screen.
void BM_ApplyOpenedSessionOnTheMainThread(benchmark::State& state) {
    auto& s = session();
    if (!s.ok) return state.SkipWithError("ffmpeg could not make the session");
    gt::AppState app;
    gt::installAppState(&app);
    app.setDialogs(std::make_unique<SilentDialogs>());
    int n = 100;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path work = s.freshCopy(n++);
        auto opened = gt::analyzer::openSessionFile(work / "splits.gkx");
        auto screen = std::make_unique<gt::mainAnalyzerVC>();
        screen->show();
        state.ResumeTiming();
        const auto start = Clock::now();
        screen->sessions().applyOpenedSession(std::move(opened), QUrl::fromLocalFile(q(work / "splits.gkx")));
        state.SetIterationTime(seconds(Clock::now() - start));
        fs::remove_all(work);
    }
    gt::installAppState(nullptr);
}
BENCHMARK(BM_ApplyOpenedSessionOnTheMainThread)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The longest time the main thread is held while the screen opens the session as a coach's
// drop does: the load on the pool, the hand-over and the applying included. A 1 ms timer ticks
// on the main thread; the largest gap between its ticks is the stall.
void BM_LongestMainThreadStallWhileOpening(benchmark::State& state) {
    auto& s = session();
    if (!s.ok) return state.SkipWithError("ffmpeg could not make the session");
    gt::AppState app;
    gt::installAppState(&app);
    app.setDialogs(std::make_unique<SilentDialogs>());
    int n = 200;
    double stall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path work = s.freshCopy(n++);
        auto screen = std::make_unique<gt::mainAnalyzerVC>();
        screen->show();
        state.ResumeTiming();
        QEventLoop loop;
        QTimer tick;
        tick.setInterval(1);
        auto last = Clock::now();
        double longest = 0;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const auto now = Clock::now();
            longest = std::max(longest, seconds(now - last));
            last = now;
            if (!screen->sessions().isLoadingSession()) loop.quit();
        });
        tick.start();
        last = Clock::now();
        screen->loadAnalyzerSession(QUrl::fromLocalFile(q(work / "splits.gkx")));
        loop.exec();
        if (screen->state().alldata.size() < std::size_t(athletes * runsPerAthlete))
            return state.SkipWithError("the screen did not show the session's runs");
        stall = std::max(stall, longest);
        state.SetIterationTime(longest);
        screen.reset();
        fs::remove_all(work);
    }
    state.counters["longest_stall_ms"] = stall * 1e3;
    gt::installAppState(nullptr);
}
BENCHMARK(BM_LongestMainThreadStallWhileOpening)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// ---- clips ----------------------------------------------------------------------------------

struct Recording {
    QTemporaryDir dir;
    fs::path file;
    bool ok = false;
    Recording() {
        file = fs::path(dir.path().toStdString()) / "long.mov";
        // Made like a phone's: sensor noise, about 20 Mbit/s, a keyframe every 5 s.
        ok = ffmpeg({"-f",
                     "lavfi",
                     "-i",
                     "testsrc2=size=1920x1080:rate=50:duration=60",
                     "-vf",
                     "noise=alls=14:allf=t",
                     "-c:v",
                     "libx264",
                     "-preset",
                     "veryfast",
                     "-b:v",
                     "20M",
                     "-maxrate",
                     "24M",
                     "-bufsize",
                     "40M",
                     "-g",
                     "250",
                     "-keyint_min",
                     "250",
                     "-sc_threshold",
                     "0",
                     "-pix_fmt",
                     "yuv420p",
                     "-metadata",
                     "copyright=" + QString::number(qint64(t0)),
                     "-movflags",
                     "use_metadata_tags",
                     q(file)});
    }
};
Recording& recording() {
    static Recording r;
    return r;
}
double oursCutSeconds = 0;

void BM_CutTenFixCameraClips(benchmark::State& state) {
    auto& r = recording();
    if (!r.ok) return state.SkipWithError("ffmpeg could not make the recording");
    for (auto _ : state) {
        gt::splittakerdata031 a{};
        a.athletes.push_back({});
        a.athletes[0].names = {"Ana"};
        a.athletes[0].phase = "1";
        for (int m = 0; m < 10; ++m) {
            const double from = t0 + 5.0 * m + 1 - gt::secondsFrom1970To2001;
            a.athletes[0].fixMarkDates.push_back({1, {from, from + 5}});
        }
        const fs::path out = fs::path(r.dir.path().toStdString()) / "ours";
        fs::remove_all(out);
        fs::create_directories(out);
        fs::create_hard_link(r.file, out / "long.mov");
        gt::analyzer::VideoFactsCache videos;
        const auto start = Clock::now();
        const auto plan = gt::analyzer::buildFixClipJobs(
            a, gt::fixcamerafile_v4{{}, {{"", "long.mov", 0}}, 1, 1}, out, videos);
        if (plan.jobs.size() != 10) return state.SkipWithError("the plan has not ten clips");
        // Each clip is also made by the ffmpeg command line right after ours, so that the
        // machine's load falls on both alike; the ratio compares the two totals.
        double oursTotal = seconds(Clock::now() - start), ffmpegTotal = 0;  // the plan is ours too
        const fs::path theirs = fs::path(r.dir.path().toStdString()) / "ffmpeg_in_turn";
        fs::create_directories(theirs);
        int m = 0;
        std::vector<double> ratios;  // ffmpeg's time over ours, clip by clip
        std::vector<double> oursAtWork, theirsAtWork;
        for (const auto& job : plan.jobs) {
            const auto oursStart = Clock::now();
            gt::media::ClipRequest request;
            request.source = q(job.recording);
            request.start = gt::media::MediaTime::fromSeconds(job.startSeconds, job.timescale);
            request.end = gt::media::MediaTime::fromSeconds(job.endSeconds, job.timescale);
            request.destination = q(job.saveTo);
            request.description = job.description;
            request.copyrights = job.copyrights;
            gt::bench::ThreadWork work;
            auto cut = gt::media::ClipCutter::cut(request);
            oursAtWork.push_back(work.stop());
            if (!cut) return state.SkipWithError(cut.error().message().c_str());
            const double oursClip = seconds(Clock::now() - oursStart);
            oursTotal += oursClip;
            const auto ffmpegStart = Clock::now();
            if (!ffmpeg({"-ss", QString::number(job.startSeconds, 'f', 3), "-i", q(r.file), "-t",
                         QString::number(job.endSeconds - job.startSeconds, 'f', 3), "-an", "-c:v", "libx264",
                         "-preset", "medium", "-crf", "18", "-pix_fmt", "yuv420p",
                         q(theirs / ("c" + std::to_string(m++) + ".mov"))},
                        &theirsAtWork.emplace_back()))
                return state.SkipWithError("ffmpeg failed");
            const double theirClip = seconds(Clock::now() - ffmpegStart);
            ffmpegTotal += theirClip;
            ratios.push_back(theirClip / oursClip);
        }
        std::sort(ratios.begin(), ratios.end());
        const double medianRatio = (ratios[4] + ratios[5]) / 2;
        state.counters["ours_speed_ratio_median"] = medianRatio;
        const double oursThreads = median(oursAtWork), theirThreads = median(theirsAtWork);
        state.counters["ours_threads_at_work"] = oursThreads;
        state.counters["ffmpeg_threads_at_work"] = theirThreads;
        const double load = gt::bench::noteIdleCores(state);
        std::fprintf(
            stderr,
            "ten clips: ours %.1f s, ffmpeg in turn %.1f s; speed %.2f of ffmpeg (median of the ten clips; "
            "limit 0.8); threads at work ours %.1f, ffmpeg %.1f (medians; the speed on idle cores follows "
            "them); load %.1f\n",
            oursTotal, ffmpegTotal, medianRatio, oursThreads, theirThreads, load);
        oursCutSeconds = oursTotal;
        state.counters["ours_s"] = oursTotal;
        state.counters["ffmpeg_in_turn_s"] = ffmpegTotal;
        state.counters["ours_speed_ratio_in_turn"] = ffmpegTotal / oursTotal;
        state.SetIterationTime(oursCutSeconds);
    }
}
BENCHMARK(BM_CutTenFixCameraClips)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FfmpegCutTenClips(benchmark::State& state) {
    auto& r = recording();
    if (!r.ok) return state.SkipWithError("ffmpeg could not make the recording");
    for (auto _ : state) {
        const fs::path out = fs::path(r.dir.path().toStdString()) / "ffmpeg";
        fs::create_directories(out);
        const auto start = Clock::now();
        for (int m = 0; m < 10; ++m) {
            if (!ffmpeg({"-ss", QString::number(5 * m + 1), "-i", q(r.file), "-t", "5", "-an", "-c:v",
                         "libx264", "-preset", "medium", "-crf", "18", "-pix_fmt", "yuv420p",
                         q(out / ("c" + std::to_string(m) + ".mov"))}))
                return state.SkipWithError("ffmpeg failed");
        }
        const double took = seconds(Clock::now() - start);
        if (oursCutSeconds > 0) state.counters["ours_speed_ratio"] = took / oursCutSeconds;
        state.SetIterationTime(took);
    }
}
BENCHMARK(BM_FfmpegCutTenClips)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
