#pragma once
// The side-by-side video: two marked stretches of two video files starting together, side by
// side (the first on the left) or one above the other (the first on top), each upright as its
// player shows it, the first giving the cell size and the second unscaled, with a one-line
// title in the band along the picture's bottom-left sixth; 30 frames per second, no sound. The
// movie lasts as long as the longer stretch.
#include <QString>
#include <atomic>

#include "platform/media/clip_cutter.h"
#include "platform/media/composition.h"

namespace gt::analyzer {

inline const QString sideBySideTitle = QStringLiteral("Created with Gate Tracer");

// The title left by the creator's timing test: its last step (n = 100,000) writes n / 100
// followed by ")". A still text shows the same whatever its layer's timing.
QString timingTestTitle();

// The movie's file name: the typed name when there is one, else the two videos' names joined
// by "_vs_"; ".mov" is appended either way ("race1.mov" gives "race1.mov.mov"). Typed text and
// file names are outside text: the name can never leave the folder chosen.
QString sideBySideFileName(const QString& typed, const QString& videoname1, const QString& videoname2);

struct SideBySideRequest {
    QString first, second;  // the two video files
    // Start marks (invalid: the video's start) and end marks. Only the first video's end mark
    // decides: unset, each stretch runs to its video's end; set, each ends at its own mark.
    media::MediaTime start1, start2, end1, end2;
    bool sideBySide = true;  // false: one above the other
    QString title = sideBySideTitle;
    QString destination;  // never replaced: an existing file fails the export
};

// Opens both files (a file without a video stream fails here, with the reason).
media::MediaResult<media::Composition> sideBySideComposition(const SideBySideRequest& request);
media::MediaResult<void> exportSideBySide(const SideBySideRequest& request,
                                          const std::atomic<bool>* cancel = nullptr,
                                          const media::ProgressFn& progress = {});

}  // namespace gt::analyzer
