// The held back key: a coach holds the left arrow at a key-repeat of 25 steps a second, from
// the middle of a long GOP, on the Player as the screens use it. Reported per run: the time
// from each step to its frame on screen (median, p99, max), the steps over 50 ms ("freezes")
// and the peak memory over what the process held before the player opened.
// Targets: 1080p50 GOP 250: p99 <= 20 ms, no step over 50 ms; 4K30 GOP 60: p99 <= 40 ms, no
// step over 100 ms; peak memory at most the budget + 150 MB (at 4K a budget grown to hold a
// whole GOP, at most FrameBudget::readerCeilingBytes). A group of four 1080p50 players
// at different offsets: no step over 50 ms; four 4K players: peak memory <= 2.5 GB.
// On a clip made like a phone's (4K30, GOP 60, sensor noise, about 20 Mbit/s, 20 s), whose
// pictures take longer to decode: one player p99 <= 40 ms and no step over 50 ms, and so for a
// group of four stepping together (reported beside the one player's figures of the same run),
// peak memory of the four <= 2.5 GB. Four 4K players cannot each hold a group of pictures within
// that: their group steps the first player while the key is held (its steps are the ones timed)
// and the others catch up when the key is let go (caught_up_ms: from the release, right after
// the lead's last frame, until every player shows its own, each checked to be the frame its steps
// lead to), their seeks side by side: at most 1.2 times the slowest bare exact seek of the same
// frames (bare_seek_slowest_ms, taken in the same run; beside it the median of the four players'
// frames, bare_seek_ms, which counts the lead's that is not sought), with the four players' peak
// within 2.5 GB, and the pages first touched meanwhile (caught_up_faults). Beside them the same
// three bare seeks made at once, the cores shared out evenly (bare_side_by_side_ms): what three
// decoders side by side cost on this machine, against which the players' share of the threads by
// the work of each seek is measured: at most 1.0 times that (0.76-0.94 on a quiet machine; a
// quarter of the cores each, as before, took 1.2) and 1.3 for the clip made like a phone's
// (0.95-1.15), whose three seeks decode few frames each. Against one bare seek alone the
// catch-up took 1.06-1.27 times the slowest (1.8-2.0 before), which three decoders side by side
// cannot beat on a machine where the three bare seeks together take 1.2-1.6 times one alone.
// Every step time depends on idle cores: under load the decode-ahead falls behind.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>
#include <deque>
#include <memory>

#include "bench_media_common.h"
#include "platform/media/player.h"
#include "platform/media/player_group.h"

using namespace gt::media;

namespace {

QString clip4k;  // 4K30, 8 s, a keyframe every 60 frames

constexpr int stepMs = 40;  // 25 steps a second

struct HoldResult {
    std::vector<double> latencies;
    double peakMb = 0;
};

bool settleAll(const std::vector<Player*>& players) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (std::none_of(players.begin(), players.end(), [](Player* p) { return p->isBusy(); })) loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return std::none_of(players.begin(), players.end(), [](Player* p) { return p->isBusy(); });
}

// Steps `steps` times at 25 a second through `step`, timing each until every player shows it.
HoldResult hold(const std::vector<Player*>& players, const std::function<void()>& step, int steps,
                double baseMb) {
    HoldResult result;
    std::deque<Clock::time_point> asked;
    std::vector<int> shown(players.size(), 0);
    int done = 0, issued = 0;
    QEventLoop loop;
    for (std::size_t i = 0; i < players.size(); ++i) {
        QObject::connect(players[i], &Player::frameChanged, &loop, [&, i] {
            ++shown[i];
            while (!asked.empty() && *std::min_element(shown.begin(), shown.end()) > done) {
                result.latencies.push_back(ms(Clock::now() - asked.front()));
                asked.pop_front();
                if (++done == steps) loop.quit();
            }
        });
    }
    QTimer key;
    key.setTimerType(Qt::PreciseTimer);
    QObject::connect(&key, &QTimer::timeout, &loop, [&] {
        if (issued == steps) return key.stop();
        asked.push_back(Clock::now());
        ++issued;
        step();
    });
    resetPeakMemory();
    key.start(stepMs);
    QTimer::singleShot(steps * stepMs + 60000, &loop, &QEventLoop::quit);
    loop.exec();
    result.peakMb = peakMb() - baseMb;
    return result;
}

// The one noisy 4K player's p99 and max of this run, for the group beside it.
double oneNoisyP99 = 0, oneNoisyMax = 0;

void report(benchmark::State& state, const HoldResult& r, int steps, double budgetMb) {
    if (int(r.latencies.size()) < steps) return state.SkipWithError("not every step was shown");
    state.counters["median_ms"] = median(r.latencies);
    state.counters["p99_ms"] = percentile(r.latencies, 0.99);
    state.counters["max_ms"] = *std::max_element(r.latencies.begin(), r.latencies.end());
    state.counters["over_50ms"] =
        double(std::count_if(r.latencies.begin(), r.latencies.end(), [](double v) { return v > 50; }));
    state.counters["over_100ms"] =
        double(std::count_if(r.latencies.begin(), r.latencies.end(), [](double v) { return v > 100; }));
    state.counters["peak_mb"] = r.peakMb;
    if (budgetMb > 0) state.counters["peak_over_budget_mb"] = r.peakMb - budgetMb;
    state.SetIterationTime(steps * stepMs / 1000.0);
}

// One player: open, seek to `startFrame`, hold the back key for `steps` steps.
void holdOne(benchmark::State& state, const QString& path, MediaTime start, int steps,
             std::int64_t budget = FrameBudget::defaultReaderBytes) {
    for (auto _ : state) {
        const double base = residentMb();
        Player player;
        if (auto opened = player.open(path); !opened)
            return state.SkipWithError(opened.error().message().c_str());
        player.seek(start);
        if (!settleAll({&player})) return state.SkipWithError("the seek did not end");
        const auto r = hold(
            {&player}, [&] { player.stepBackward(); }, steps, base);
        report(state, r, steps, double(budget >> 20));
    }
}

void BM_HoldBackKey1080p50(benchmark::State& state) {
    holdOne(state, gopClip, {625, 50}, 500);
}
BENCHMARK(BM_HoldBackKey1080p50)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HoldBackKey4K30(benchmark::State& state) {
    holdOne(state, clip4k, {210, 30}, 200, FrameBudget::readerCeilingBytes);
}
BENCHMARK(BM_HoldBackKey4K30)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Four players in a group, each at its own offset (four runs compared side by side).
// `sideBySideLimit`: the catch-up at most this times the bare seeks side by side (0: not held).
void holdGroup(benchmark::State& state, const QString& path, std::vector<MediaTime> starts, int steps,
               double sideBySideLimit = 0) {
    for (auto _ : state) {
        const double base = residentMb();
        std::vector<std::unique_ptr<Player>> owned;
        std::vector<Player*> players;
        PlayerGroup group;
        for (const MediaTime& start : starts) {
            owned.push_back(std::make_unique<Player>());
            Player* p = owned.back().get();
            if (auto opened = p->open(path); !opened)
                return state.SkipWithError(opened.error().message().c_str());
            group.add(p);
            p->seek(start);
            players.push_back(p);
        }
        if (!settleAll(players)) return state.SkipWithError("the seeks did not end");
        // A budget too short for every player's group of pictures: the group serves the first
        // player while the key is held, and the others catch up after it (timed apart).
        const bool leadFirst = group.frameBudget()->isShort();
        std::vector<MediaTime> expected;
        for (Player* p : players) {
            const MediaTime frame = p->currentFrame().duration;
            expected.push_back(std::max(MediaTime::zero(frame.timescale),
                                        p->currentTime() - MediaTime{frame.value * steps, frame.timescale}));
        }
        auto r = hold(
            leadFirst ? std::vector<Player*>{players.front()} : players, [&] { group.stepBackward(); }, steps,
            base);
        const auto shown = Clock::now();
        const long faultsBefore = minorFaults();
        group.stepsEnded();  // the key let go
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!group.othersBehind() &&
                std::none_of(players.begin(), players.end(), [](Player* p) { return p->isBusy(); }))
                loop.quit();
        });
        poll.start(2);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        r.peakMb = peakMb() - base;
        state.counters["lead_first"] = leadFirst;
        const double caughtUp = ms(Clock::now() - shown);
        state.counters["caught_up_faults"] = double(minorFaults() - faultsBefore);
        state.counters["caught_up_ms"] = caughtUp;
        if (leadFirst) {
            std::vector<int> frames;
            for (const MediaTime& t : expected) frames.push_back(int(t.value * 30 / t.timescale));
            const std::vector<double> bare = bareSeeksMs(path, frames);
            if (bare.size() != frames.size()) return state.SkipWithError("the bare seeks failed");
            state.counters["bare_seek_ms"] = median(bare);
            state.counters["caught_up_over_bare_seek"] = caughtUp / median(bare);
            // Each of the others catches up by one seek of its own, side by side: the last one
            // shows its frame no sooner than the slowest of those seeks alone would.
            const double slowest = *std::max_element(bare.begin() + 1, bare.end());
            state.counters["bare_seek_slowest_ms"] = slowest;
            state.counters["caught_up_over_slowest_bare_seek"] = caughtUp / slowest;
            const double together =
                bareSeeksSideBySideMs(path, std::vector<int>(frames.begin() + 1, frames.end()));
            state.counters["bare_side_by_side_ms"] = together;
            state.counters["caught_up_over_bare_side_by_side"] = together > 0 ? caughtUp / together : 0;
            if (together > 0 && sideBySideLimit > 0 && caughtUp > sideBySideLimit * together) {
                // The counters are not shown beside a failure: its text carries the figures.
                const std::string failure =
                    "caught up in " + std::to_string(caughtUp) + " ms, " +
                    std::to_string(caughtUp / together) + " times the bare seeks side by side (" +
                    std::to_string(together) + " ms), more than " + std::to_string(sideBySideLimit) +
                    "; the slowest bare seek alone " + std::to_string(slowest) + " ms";
                return state.SkipWithError(failure.c_str());
            }
        }
        for (std::size_t i = 0; i < players.size(); ++i)
            if (players[i]->currentTime() != expected[i])
                return state.SkipWithError("a player ended on another frame");
        report(state, r, steps, double(group.frameBudget()->limit() >> 20));
    }
}

void BM_HoldBackKeyGroupOf4x1080p50(benchmark::State& state) {
    holdGroup(state, gopClip, {{625, 50}, {600, 50}, {700, 50}, {740, 50}}, 500);
}
BENCHMARK(BM_HoldBackKeyGroupOf4x1080p50)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HoldBackKeyGroupOf4x4K30(benchmark::State& state) {
    holdGroup(state, clip4k, {{210, 30}, {200, 30}, {230, 30}, {239, 30}}, 150, 1.0);
}
BENCHMARK(BM_HoldBackKeyGroupOf4x4K30)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the last frame back over eight GOP boundaries.
void BM_HoldBackKeyNoisy4K30(benchmark::State& state) {
    holdOne(state, noisyClip4k, {599, 30}, 500, FrameBudget::readerCeilingBytes);
    oneNoisyP99 = state.counters["p99_ms"];
    oneNoisyMax = state.counters["max_ms"];
    state.counters["limits_met"] = oneNoisyP99 <= 40 && oneNoisyMax <= 50;
    noteIdleCores(state);
}
BENCHMARK(BM_HoldBackKeyNoisy4K30)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HoldBackKeyGroupOf4xNoisy4K30(benchmark::State& state) {
    holdGroup(state, noisyClip4k, {{599, 30}, {589, 30}, {579, 30}, {569, 30}}, 500, 1.3);
    const double p99 = state.counters["p99_ms"], max = state.counters["max_ms"];
    state.counters["p99_over_one"] = oneNoisyP99 > 0 ? p99 / oneNoisyP99 : 0;
    state.counters["max_over_one"] = oneNoisyMax > 0 ? max / oneNoisyMax : 0;
    state.counters["limits_met"] = p99 <= 40 && max <= 50 && state.counters["peak_mb"] <= 2560;
    noteIdleCores(state);
}
BENCHMARK(BM_HoldBackKeyGroupOf4xNoisy4K30)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

QString noisyClip4k;

bool makeHoldClips() {
    clip4k = folder->filePath("gop60_4k30.mov");
    noisyClip4k = folder->filePath("gop60_4k30_noisy.mov");
    return ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=3840x2160:rate=30:duration=8", "-c:v", "libx264",
                   "-preset", "ultrafast", "-g", "60", "-keyint_min", "60", "-sc_threshold", "0", "-bf", "2",
                   "-pix_fmt", "yuv420p", clip4k}) &&
           ffmpeg({"-f",
                   "lavfi",
                   "-i",
                   "testsrc2=size=3840x2160:rate=30:duration=20",
                   "-vf",
                   "noise=alls=12:allf=t",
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
                   "60",
                   "-keyint_min",
                   "60",
                   "-sc_threshold",
                   "0",
                   "-pix_fmt",
                   "yuv420p",
                   noisyClip4k});
}
