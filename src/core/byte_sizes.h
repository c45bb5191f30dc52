#pragma once
// Sizes in the texts people read. Every limit of the program is a binary size (16 << 20), so a
// megabyte here is 1,048,576 bytes throughout: a limit reads as the figure it was set to.
#include <cstdint>
#include <string>

namespace gt {

// "16 MB", "0.4 MB", "19.1 MB", "3000 MB": to the nearest tenth below 100 MB (no decimal when
// it is 0), to the nearest whole one above; a size that is not 0 reads as at least 0.1 MB.
std::string megabytesText(std::uint64_t bytes);

}  // namespace gt
