#pragma once
// How much memory a reader may still take before it makes records that a file only promises.
#include <cstdint>
#include <optional>

namespace gt {

// Free memory as the kernel counts it (MemAvailable), or nothing when it cannot tell.
std::optional<std::uint64_t> availableMemory();

}  // namespace gt
