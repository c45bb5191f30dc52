#pragma once
// What an export shows: time ranges of one or more assets placed on tracks, and drawables
// painted over every frame. Tracks are painted in order (the last on top), each turned upright
// by its asset's rotation (as the players show it), scaled, placed at its offset in the render
// picture and cut at its edges, with its opacity.
#include <QPainter>
#include <QPointF>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "platform/media/media_asset.h"
#include "platform/media/media_time.h"

namespace gt::media {

struct CompositionSegment {
    QString source;         // the asset's file
    MediaTime sourceStart;  // where the range starts in the asset
    MediaTime duration;     // how long it lasts
    MediaTime at;           // where it starts in the composition
};

struct CompositionTrack {
    std::vector<CompositionSegment> segments;  // in time order, not overlapping
    QPointF offset;  // where the upright picture's top-left corner lies, after scaling
    qreal opacity = 1.0;
    qreal scale = 1.0;  // of the upright picture, in both directions
};

// A picture painted over the video from `begin` to `end` (invalid end: to the end of the
// movie), fading in and out over the given seconds. `paint` gets the painter (its opacity
// already set) and the time within the composition.
struct Drawable {
    MediaTime begin = MediaTime::zero();
    MediaTime end;
    double fadeInSeconds = 0;
    double fadeOutSeconds = 0;
    std::function<void(QPainter&, QSize renderSize, MediaTime time)> paint;

    // 0 when not shown at `time`.
    qreal opacityAt(MediaTime time) const;
};

// A stretch of one asset, for the builders below.
struct ClipRange {
    QString source;
    MediaTime start;
    MediaTime end;  // invalid or not after start: to the end of the asset
};

struct Composition {
    enum class Layout { Stacked, SideBySide, Blended };

    QSize renderSize;
    std::vector<CompositionTrack> tracks;
    std::vector<Drawable> drawables;
    MediaTime frameDuration{1, 30};

    // The end of the last segment.
    MediaTime duration() const;
    int frameCount() const;  // frames of frameDuration until the end (the last may be cut short)

    // Two clips starting together: `first` on top (Stacked) or on the left (SideBySide) and
    // `second` below or on the right; Blended lays `second` at half opacity over `first`.
    // The cell is the upright size of `first`; the movie lasts as long as the longer clip.
    static MediaResult<Composition> twoClips(Layout layout, const ClipRange& first, const ClipRange& second);
};

}  // namespace gt::media
