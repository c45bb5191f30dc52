/*
 * Rounds in integer arithmetic by adding half a unit before dividing.
 */
#include "core/byte_sizes.h"

#include <algorithm>

namespace gt {

std::string megabytesText(std::uint64_t bytes) {
    constexpr std::uint64_t mib = std::uint64_t{1} << 20;
    // From 99.95 MB, tenths would round to 100 anyway.
    if (bytes >= 100 * mib - mib / 20) return std::to_string((bytes + mib / 2) / mib) + " MB";
    // One byte gives 0 tenths, raised to 1.
    const std::uint64_t tenths = std::max<std::uint64_t>(bytes > 0 ? 1 : 0, (bytes * 10 + mib / 2) / mib);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return text + " MB";
}

}  // namespace gt
