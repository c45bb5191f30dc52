#pragma once
// One clip of a tagged moment: the stretch of the run video between the tag's two times,
// video only, upright as the player shows it, at 30 frames a second, with the credit line in
// the bottom sixth of the picture, written as a QuickTime movie (or MP4 by its name).
#include <QString>
#include <atomic>
#include <filesystem>

#include "platform/media/composition.h"
#include "records/coding/coding.h"

namespace gt {

struct ClipOutcome {
    enum class Kind { written, badStretch, failed, cancelled };
    Kind kind = Kind::failed;
    QString reason;
};

// The composition of the clip, or a bad-stretch reason when the times are not a stretch inside
// the source (invalid, end not after start, before its start or past its end).
media::MediaResult<media::Composition> clipComposition(const std::filesystem::path& source, CMTime start,
                                                       CMTime end);

// Writes the clip on the calling thread. `replace` only after the coach's "Replace".
ClipOutcome exportVideoClip(const std::filesystem::path& source, CMTime start, CMTime end,
                            const std::filesystem::path& target, bool replace,
                            const std::atomic<bool>* cancel = nullptr);

inline const QString badStretchMessage = QStringLiteral("Ups!");
inline const QString badStretchInformative = QStringLiteral(
    "Looks like the start or end of the videos are not well defined. Modify it and try again :)");

}  // namespace gt
