#pragma once
// One run's video with its sensor data drawn over it: heart rate beside a pulsing heart, a
// panel per boat rotation, the impulse of every stroke, the roll and pitch pictures turning
// with their angles, and the boat's horizontal acceleration as a point in a target; the logo
// always. Two layouts: vertical (exportOverlayVideo, a 1080 x 1920 portrait cut from the
// middle of the video) and horizontal (exportAnalyzerOverlayVideo, the video's own size).
//
// The source is what the main player shows: a file, or a tag's stretch of it (`sourceStart`
// where the stretch begins). Every sample is placed on that by the screen's SensorClock, so the
// video shows the instants the screen shows, sync correction and tag offset included. Samples
// whose time or value is not a finite number are left out.
//
// Both run on the calling thread (an export task's worker) and hold one frame at a time.
#include <QString>
#include <QStringList>
#include <atomic>
#include <vector>

#include "analyzer/export/overlay_drawables.h"
#include "analyzer/playback/sensor_clock.h"
#include "platform/media/clip_cutter.h"
#include "platform/media/composition.h"
#include "platform/media/media_asset.h"
#include "records/sensors/boat_motion_session.h"
#include "records/sensors/sensor_samples.h"

namespace gt::analyzer {

struct OverlayExportRequest {
    QString name;                                             // the athlete: picks the side-view boat picture
    QString source;                                           // the video file
    media::MediaTime sourceStart = media::MediaTime::zero();  // where the player's item starts in it
    media::MediaTime clipLength;                              // how much of it goes into the movie
    smartAlldata_v4 session;                                  // strokes and heart samples
    std::vector<boatmotionrawdata_v5> boatMotion;
    SensorClock clock;    // sample dates to the item's time (0 at its start)
    QStringList options;  // "HR", "Roll", "Pitch", "Rotations", "Strokes", "Acceleration"
    QString destination;
    bool replaceExisting = false;  // only after the coach confirmed replacing the file
};

enum class OverlayLayout { Vertical, Horizontal };

// The composition of an export, from the source's facts (its upright size); the metadata to
// write are not part of it.
media::Composition overlayComposition(const OverlayExportRequest& request, OverlayLayout layout,
                                      const media::MediaAssetInfo& source);

// Open the source, build the composition, export with the source's metadata. Fail with the
// reason (a missing source, a file that exists, a folder that takes no file, cancel).
media::MediaResult<void> exportOverlayVideo(const OverlayExportRequest& request,
                                            const std::atomic<bool>* cancel = nullptr,
                                            const media::ProgressFn& progress = {});
media::MediaResult<void> exportAnalyzerOverlayVideo(const OverlayExportRequest& request,
                                                    const std::atomic<bool>* cancel = nullptr,
                                                    const media::ProgressFn& progress = {});

// The overlays of a request on a tree of the given size, without the video (for tests and the
// composition above).
OverlayTree buildOverlay(const OverlayExportRequest& request, OverlayLayout layout, QSize size);

}  // namespace gt::analyzer
