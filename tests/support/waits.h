#pragma once
// How long a test waits for an event (a server's answer, a player's frame, a worker's end)
// before it calls it a hang: far beyond what a machine loaded many times over takes, so only a
// hang reaches it, and within the suite's own timeout for one test.
namespace gt::test {

inline constexpr int hangMs = 5 * 60 * 1000;

}  // namespace gt::test
