/*
 * Works out the timing and layout an export follows: how visible a drawable is at an instant, how
 * long the movie runs and how many frames that takes. twoClips opens both assets just to read
 * their length and size, then returns plain data. Duration and frame count are computed from the
 * tracks on each call, so they follow later changes to the segments.
 */
#include "platform/media/composition.h"

#include <algorithm>
#include <cmath>

namespace gt::media {

qreal Drawable::opacityAt(MediaTime time) const {
    if (time < begin || (end.isValid() && !(time < end))) return 0;
    qreal opacity = 1;
    if (fadeInSeconds > 0) opacity = std::min(opacity, qreal((time - begin).seconds() / fadeInSeconds));
    // The lower of the two fades wins, so overlapping fades never add up. With an end at 4 s and a
    // one-second fade-out, 3.75 s gives 0.25; without a valid end there is no fade-out.
    if (fadeOutSeconds > 0 && end.isValid())
        opacity = std::min(opacity, qreal((end - time).seconds() / fadeOutSeconds));
    return std::clamp(opacity, qreal(0), qreal(1));
}

MediaTime Composition::duration() const {
    MediaTime end = MediaTime::zero(frameDuration.timescale);
    for (const auto& track : tracks)
        for (const auto& s : track.segments)
            if (end < s.at + s.duration) end = s.at + s.duration;
    return end;
}

int Composition::frameCount() const {
    const MediaTime d = duration();
    if (!frameDuration.isValid() || frameDuration.value <= 0) return 0;
    // ceil(d / frameDuration), exactly
    const __int128 num = __int128(d.value) * frameDuration.timescale;
    // Cross-multiplying in 128 bits avoids both rounding and overflow. A remainder adds a frame:
    // 1010/1000 s at 1/30 s gives 30300 over 1000, hence 31 frames.
    const __int128 den = __int128(frameDuration.value) * d.timescale;
    return num <= 0 ? 0 : int((num + den - 1) / den);
}

MediaResult<Composition> Composition::twoClips(Layout layout, const ClipRange& first,
                                               const ClipRange& second) {
    auto a = MediaAsset::open(first.source);
    if (!a) return gt::Unexpected(a.error());
    auto b = MediaAsset::open(second.source);
    if (!b) return gt::Unexpected(b.error());
    const auto segment = [](const ClipRange& r, const MediaAsset& asset) {
        const MediaTime start = r.start.isValid() ? r.start : MediaTime::zero(asset.timescale());
        const MediaTime end =
            (r.end.isValid() && start < r.end) ? std::min(r.end, asset.duration()) : asset.duration();
        return CompositionSegment{r.source, start, end - start, MediaTime::zero(asset.timescale())};
    };
    // The second clip is placed by this size but not scaled to it.
    const QSize cell = a->info().displaySize();
    Composition c;
    CompositionTrack t1{{segment(first, *a)}, QPointF(0, 0), 1.0};
    CompositionTrack t2{{segment(second, *b)}, QPointF(0, 0), 1.0};
    switch (layout) {
        case Layout::Stacked:
            c.renderSize = QSize(cell.width(), 2 * cell.height());
            t2.offset = QPointF(0, cell.height());
            break;
        case Layout::SideBySide:
            c.renderSize = QSize(2 * cell.width(), cell.height());
            t2.offset = QPointF(cell.width(), 0);
            break;
        case Layout::Blended:
            c.renderSize = cell;
            t2.opacity = 0.5;
            break;
    }
    c.tracks = {std::move(t1), std::move(t2)};
    return c;
}

}  // namespace gt::media
