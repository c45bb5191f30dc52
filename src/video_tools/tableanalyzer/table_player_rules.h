#pragma once
// The rules of the table analyzer's player window that need no widget: which file shows a run's
// section and where the section starts in it, the speeds the S key steps through, and the
// chronometer's difference colours.
#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "kit/playback/rates.h"
#include "platform/media/media_time.h"
#include "records/analysis/analyzerdata.h"

namespace gt::video_tools {

// The extensions tried, in order, when a run's video is not on disk under its stored name.
const std::vector<QString>& tablePlayerExtensions();  // mov, MP4, mp4, MPG, mpg

struct SectionVideo {
    QString stored;                         // the stored path (its file name names the video to the coach)
    std::optional<QString> found;           // the file on disk, none when it exists under no extension
    std::optional<media::MediaTime> start;  // the section's first mark; none: the video's start
};

// Section `section` (from 1) of the run: its entry of the video list and the first media time
// of its entry of the marks. None when the run has no video for the section.
std::optional<SectionVideo> sectionVideo(const analyzerdata& run, int section);

// The speed after `rate`: 1, 3/4, 1/2, 1/4, then 1 again; none for any other rate (it stays).
std::optional<analyzer::PlaybackRate> nextTableRate(float rate);

// The chronometer's difference field: from 0 up (the main run took longer) a red border and
// orange text, below 0 a black border and green text.
struct DifferenceColours {
    QColor border;
    QColor text;
};
DifferenceColours differenceColours(bool ahead);

}  // namespace gt::video_tools
