/*
 * Finds the title in a ring of four and returns its successor; after the last, index 3, (3 + 1) %
 * 4 leads back to 0.
 */
#include "kit/playback/rates.h"

#include <array>

namespace gt::analyzer {

std::optional<PlaybackRate> nextPlaybackRate(const QString& title) {
    static const std::array<PlaybackRate, 4> cycle{
        {{"1/1", 1.0f}, {"3/4", 0.75f}, {"1/2", 0.5f}, {"1/4", 0.25f}}};
    for (std::size_t i = 0; i < cycle.size(); ++i)
        if (cycle[i].title == title) return cycle[(i + 1) % cycle.size()];
    return std::nullopt;
}

}  // namespace gt::analyzer
