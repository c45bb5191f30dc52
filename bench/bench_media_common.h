#pragma once
// What the media benchmarks share: the clip folder, the ffmpeg command line, timing helpers
// and the process's peak memory.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "bench_stats.h"
#include "process_memory.h"

using Clock = std::chrono::steady_clock;

extern QTemporaryDir* folder;
extern QString gopClip;      // 1080p50, 16 s, a keyframe every 250 frames
extern QString noisyClip4k;  // 4K30, 20 s, a keyframe every 60 frames, made like a phone's: sensor noise,
                             // about 20 Mbit/s

// ffmpeg's command line, quiet and overwriting; true when it ends well.
inline bool ffmpeg(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), QStringList{"-hide_banner", "-loglevel", "error", "-y"} + args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
// The ffmpeg command line as ffmpeg() runs it, with what it took: its wall time and its own peak
// memory (the child's maximum resident set, as the kernel counts it when it ends).
struct MeasuredRun {
    bool ok = false;
    double seconds = 0;
    double peakMb = 0;
};
MeasuredRun measuredFfmpeg(const QStringList& args);
bool makeHoldClips();
bool makeCutClips();
// Bare libav exact seeks to these frames of a 30 fps clip, in turn (demuxer seek to the keyframe
// before, decode to the frame, one RGB32 conversion): the floor of any seek. Empty on failure.
std::vector<double> bareSeeksMs(const QString& clip, const std::vector<int>& frames);
// The same seeks made at once, each by its own decoder on its part of the machine's cores: the
// time until the last has its frame.
double bareSeeksSideBySideMs(const QString& clip, const std::vector<int>& frames);

// CPU seconds of every thread of this process (RUSAGE_SELF) or of the ended children
// (RUSAGE_CHILDREN: the ffmpeg command lines): the work done, whatever the machine's load.
inline double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Pages the process touched for the first time (minor page faults) so far.
inline long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

inline double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

using gt::bench::median;

inline double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5))];
}

using gt::bench::memoryMb;
using gt::bench::noteIdleCores;
using gt::bench::peakMb;
using gt::bench::resetPeakMemory;
using gt::bench::residentMb;
