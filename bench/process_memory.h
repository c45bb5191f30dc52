#pragma once
// This process's memory as the kernel counts it, for the benchmarks' memory figures.
#include <fstream>
#include <string>

namespace gt::bench {

// A figure of /proc/self/status in MB: "VmRSS:" the memory in use, "VmHWM:" its peak.
inline double memoryMb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(std::string(key).size())) / 1024.0;
    return 0;
}
inline double residentMb() {
    return memoryMb("VmRSS:");
}
inline double peakMb() {
    return memoryMb("VmHWM:");
}

// Starts the peak (VmHWM) again from the memory in use now.
inline void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace gt::bench
