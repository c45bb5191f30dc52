#pragma once
// What the media benchmarks share: the clip folder, the ffmpeg command line, timing helpers
// and the process's peak memory.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

extern QTemporaryDir* folder;
extern QString gopClip;  // 1080p50, 16 s, a keyframe every 250 frames

bool ffmpeg(const QStringList& args);
bool makeHoldClips();
bool makeCutClips();

inline double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

inline double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5))];
}

// Resident memory in MB: now, and the peak since the last resetPeakMemory().
inline double memoryMb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(std::string(key).size())) / 1024.0;
    return 0;
}
inline double residentMb() { return memoryMb("VmRSS:"); }
inline double peakMb() { return memoryMb("VmHWM:"); }
inline void resetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}
