#pragma once
// Shortest round-trip text of a real: the fewest significant digits that read back as exactly
// the same value (nearest to it when several have that many), in the same characters
// std::to_chars(first, last, v) writes, so stored files stay byte for byte as they were, in
// about two thirds of libstdc++'s time.
#include <cstddef>

namespace gt::coding {

// The longest text writeShortestReal writes: sign, 17 digits, point and "e-308".
inline constexpr std::size_t kShortestRealMaxChars = 24;
// The room it needs at `out`: it copies whole runs of digits and may write past the text's end.
inline constexpr std::size_t kShortestRealBufferSize = 40;

// Writes v (finite) at `out`, which has kShortestRealBufferSize bytes, and returns the text's end.
// Plain decimals are used while they are not longer than the exponent form ("0.001",
// "123400000", "1e-07", "1.5e+300"); a plain whole number above 2^53 is written with its exact
// digits, as to_chars does.
char* writeShortestReal(char* out, double v);
char* writeShortestReal(char* out, float v);

}  // namespace gt::coding
