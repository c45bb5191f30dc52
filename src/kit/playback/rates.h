#pragma once
// The four playback rates the rate button steps through, by the title it shows.
#include <QString>
#include <optional>

namespace gt::analyzer {

struct PlaybackRate {
    QString title;  // "1/1", "3/4", "1/2", "1/4"
    float rate = 1.0f;
};

// The rate after the one titled `title`: "1/1" -> "3/4" (0.75) -> "1/2" (0.5) -> "1/4" (0.25)
// -> "1/1" (1.0). None for any other title (the rate stays).
std::optional<PlaybackRate> nextPlaybackRate(const QString& title);

// The title of the first rate, 1.0.
inline QString firstRateTitle() {
    return QStringLiteral("1/1");
}

}  // namespace gt::analyzer
