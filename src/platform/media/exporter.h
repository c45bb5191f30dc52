#pragma once
// Renders a composition into an H.264 movie (MOV or MP4) at its frame duration (1/30 s):
// every output frame decodes the source frame on screen at that moment on each track, paints
// the tracks and the drawables with QPainter, and encodes the picture. Colour conversions run
// on several threads; the sources are decoded on their own threads while the previous frame
// is painted and encoded.
//
// Memory: bounded by the render size, not the length or the number of tracks. A track's reader
// is open only while one of its segments is on screen and keeps a few decoded frames (no
// decode-ahead); besides those, the export holds the two canvases and the encoder's own
// look-ahead and reference pictures (libx264 at its own thread count for up to a 1080p picture:
// an export is long, its speed counts more than a cut's). Each encoder thread and each picture
// of the look-ahead holds a picture of the render's size, so a larger render (two runs above or
// beside each other) shares out the threads and look-ahead of a 1080p export: a comparison of
// two runs holds about what the export of one does. The movie is written with its index first
// ("faststart"), to a hidden file that becomes the destination only when complete; the next
// export into the folder removes one that a killed export left.
#include <QObject>
#include <atomic>

#include "platform/media/clip_cutter.h"
#include "platform/media/composition.h"
#include "platform/media/media_error.h"

namespace gt::media {

class MediaTask;

struct ExportSettings {
    QString destination;  // .mov or .mp4; must not exist yet unless replaceExisting
    std::vector<std::pair<QString, QString>> metadata;
    int crf = 18;
    QString preset = QStringLiteral("medium");
    // Set only after an explicit "Replace" (an alert's button, or a save panel's confirmation).
    bool replaceExisting = false;
};

// The items of an asset worth carrying into an export: its own tags (creation date,
// description, copyrights, ...), without the container's technical ones.
std::vector<std::pair<QString, QString>> exportableMetadata(const MediaMetadata& metadata);

// The encoder's threads and look-ahead for a render (0, -1 and 0: libx264's own, up to 1080p).
struct EncoderShare {
    int threads = 0;
    int lookahead = -1;
    int lookaheadThreads = 0;
};
EncoderShare encoderShare(QSize renderSize);

class Exporter {
public:
    // Runs on the calling thread; meant for a worker (see startExport).
    static MediaResult<void> run(const Composition& composition, const ExportSettings& settings,
                                 const std::atomic<bool>* cancel = nullptr, const ProgressFn& progress = {});
};

MediaTask* startExport(const Composition& composition, const ExportSettings& settings,
                       QObject* parent = nullptr);

}  // namespace gt::media
