/*
 * Scans the kernel's /proc/meminfo for one line and converts its figure from units of 1024 bytes.
 */
#include "core/available_memory.h"

#include <cstdio>

namespace gt {

std::optional<std::uint64_t> availableMemory() {
    std::FILE* f = std::fopen("/proc/meminfo", "re");
    if (!f) return std::nullopt;
    char line[256];
    // Stays empty when no line matches, as on kernels without that field.
    std::optional<std::uint64_t> out;
    while (std::fgets(line, sizeof line, f))
        if (unsigned long long kb = 0; std::sscanf(line, "MemAvailable: %llu kB", &kb) == 1) {
            out = static_cast<std::uint64_t>(kb) * 1024;
            break;
        }
    std::fclose(f);
    return out;
}

}  // namespace gt
