// The caller's side of the playhead's decoder: media times and stream times, the frame on screen
// at a time and the one after a frame (from the cache, decoding on, or by a seek that decodes
// only what the cache can keep), the frames kept as they are decoded, and the frame delivered as
// a picture. Also the first frame and, for a file cut short, the real end, found at open.
#include <algorithm>

#include "platform/media/frame_reader_impl.h"

namespace gt::media {

std::int64_t FrameReader::Impl::toPts(MediaTime t) const {
    const MediaTime f = t.floorTo(info.timescale);
    return info.startPts + av_rescale_q_rnd(f.value, AVRational{1, info.timescale}, st()->time_base,
                                            AVRounding(AV_ROUND_DOWN | AV_ROUND_PASS_MINMAX));
}

MediaTime FrameReader::Impl::toTime(std::int64_t pts) const {
    return {av_rescale_q(pts - info.startPts, st()->time_base, AVRational{1, info.timescale}),
            info.timescale};
}

void FrameReader::Impl::keepLocked(DecodedFrame&& f, std::optional<std::int64_t> previous) {
    mainNewest = f.pts;
    cache.setLimit(limitLocked());
    cache.insert(f.pts, std::move(f.frame), f.duration, previous, playhead, pendingBytes);
    changed.notify_all();
}

void FrameReader::Impl::keep(DecodedFrame&& f, std::optional<std::int64_t> previous) {
    std::lock_guard lock(mutex);
    keepLocked(std::move(f), previous);
}

void FrameReader::Impl::noteEnd() {
    std::lock_guard lock(mutex);
    if (auto last = main->lastDecoded()) cache.markLast(*last);
}

MediaResult<std::optional<DecodedFrame>> FrameReader::Impl::seekMain(std::int64_t target,
                                                                     std::optional<std::int64_t> skipBefore) {
    ++seeks;
    main->skipUnreferencedBefore(skipBefore);
    auto first = main->seekFor(target, [this] { return cancelled(); });
    // The stream's first frame may be one skipped.
    if (first && *first && main->seekedFromStart() && !skipBefore) {
        std::lock_guard lock(mutex);
        streamFirst = (*first)->pts;
    }
    return first;
}

// The frame on screen at `target`. Frames the cache cannot keep before it are decoded only
// when others refer to them.
MediaResult<std::int64_t> FrameReader::Impl::locate(std::int64_t target) {
    auto located = locateFrom(target, true);
    if (located && !*located) located = locateFrom(target, false);  // decoding every frame finds it
    if (!located) return gt::Unexpected(located.error());
    if (!*located) return gt::Unexpected(error(MediaError::Kind::DecodeFailed, "the frame cannot be found"));
    return **located;
}

// Nullopt when the frame before the target may be one skipped (see below).
MediaResult<std::optional<std::int64_t>> FrameReader::Impl::locateFrom(std::int64_t target, bool skipUnkept) {
    {
        std::lock_guard lock(mutex);
        playhead = target;
        if (auto hit = cache.covering(target)) return std::optional(*hit);
    }
    std::optional<DecodedFrame> pending;
    std::optional<std::int64_t> skipBefore;
    bool firstOfRun = false;
    // The last frame decoded, whose span only the next frame ends: decoding on tells, without a
    // seek (a caller asking for every frame in turn lands there each time). Later targets in its
    // GOP are the decoder's forward reach; earlier ones, or ones past the next keyframe, a seek.
    // Decoding on gives only the frames after it: when the cache has let the last one go (a
    // refit, the frames a step back trims), a target within its span needs a seek to have it
    // again, so the decoder's position is used only while that frame is held.
    const std::optional<std::int64_t> last = main->lastDecoded();
    const bool lastHeld = last && [&] {
        std::lock_guard lock(mutex);
        return cache.find(*last) != nullptr;
    }();
    const bool fromLast = lastHeld && *last == target && !main->atEnd();
    // The skipping and the threads chosen for this seek end with this call (a seek sets its own).
    struct SeekSettingsEnd {
        StreamDecoder& decoder;
        ~SeekSettingsEnd() {
            decoder.skipUnreferencedBefore(std::nullopt);
            decoder.setSeekThreads(0);
        }
    } seekSettingsEnd{*main};
    if (!fromLast && !(lastHeld && main->forwardReaches(target))) {
        int threads = 0;
        {
            std::lock_guard lock(mutex);
            if (skipUnkept) {
                if (auto stretch = keptStretchLocked(target)) skipBefore = stretch->skipBefore;
            }
            threads = catchUpThreadsLocked(target);
        }
        main->setSeekThreads(threads);
        auto first = seekMain(target, skipBefore);
        lastSeekThreads = main->threads();
        if (!first) return gt::Unexpected(first.error());
        if (!*first) return gt::Unexpected(error(MediaError::Kind::DecodeFailed, "the video has no frames"));
        pending = std::move(*first);
        firstOfRun = true;
    }
    std::optional<std::int64_t> previous = main->lastDecoded();
    if (pending) previous.reset();  // a new run starts with it
    for (;;) {
        DecodedFrame f;
        if (pending) {
            f = std::move(*pending);
            pending.reset();
        } else {
            auto r = main->decodeOne([this] { return cancelled(); });
            if (!r) return gt::Unexpected(r.error());
            if (!*r) {
                noteEnd();
                if (previous) return previous;  // past the last frame: the last one stays
                if (skipBefore) return std::optional<std::int64_t>();  // the last ones were skipped
                return gt::Unexpected(error(MediaError::Kind::DecodeFailed, "the video has no frames"));
            }
            f = std::move(**r);
            firstOfRun = false;
        }
        const std::int64_t pts = f.pts;
        // Among the frames skipped: neither kept nor a neighbour of the next one decoded.
        if (skipBefore && pts < *skipBefore) continue;
        // Only the next frame's time ends a frame's span: the container's duration for it is
        // no promise (uneven spans, reordered packets), so the frame after is decoded first.
        keep(std::move(f), previous);
        if (pts == target) return std::optional(pts);
        if (pts > target) {
            // Its predecessor may be one of the frames not decoded (a gap in the frame times
            // wider than the stretch decoded whole): the caller seeks again, decoding every one.
            if (!previous && skipBefore && !firstOfRun) return std::optional<std::int64_t>();
            if (firstOfRun || !previous)
                return std::optional(pts);  // before the first frame: the first frame
            return previous;
        }
        previous = pts;
        firstOfRun = false;
    }
}

// The frame after `pts`.
MediaResult<std::optional<std::int64_t>> FrameReader::Impl::after(std::int64_t pts) {
    {
        std::lock_guard lock(mutex);
        playhead = pts;
        if (const auto* e = cache.find(pts)) {
            if (e->next && cache.find(*e->next)) return std::optional(*e->next);
            if (e->last) return std::optional<std::int64_t>();
        }
    }
    std::optional<std::int64_t> previous = main->lastDecoded();
    if (!(previous && *previous == pts && !main->atEnd()) && !main->forwardReaches(pts + 1)) {
        auto first = seekMain(pts);
        if (!first) return gt::Unexpected(first.error());
        if (!*first) return std::optional<std::int64_t>();
        const std::int64_t p = (*first)->pts;
        keep(std::move(**first), std::nullopt);
        if (p > pts) return std::optional(p);
        previous = p;
    }
    for (;;) {
        auto r = main->decodeOne([this] { return cancelled(); });
        if (!r) return gt::Unexpected(r.error());
        if (!*r) {
            noteEnd();
            return std::optional<std::int64_t>();
        }
        const std::int64_t p = (**r).pts;
        keep(std::move(**r), previous);
        if (p > pts) return std::optional(p);
        previous = p;
    }
}

// A frame's duration is the distance to its successor: when that is not yet known and the
// decoder stands right after the frame, one more frame is decoded (it is the next step's).
void FrameReader::Impl::learnSuccessor(std::int64_t pts) {
    {
        std::lock_guard lock(mutex);
        const auto* e = cache.find(pts);
        if (!e || e->next || e->last) return;
    }
    MainLock hold(*this);
    if (main->lastDecoded() != pts || main->atEnd()) return;
    auto r = main->decodeOne([this] { return cancelled(); });
    if (!r) return;
    if (!*r) return noteEnd();
    keep(std::move(**r), pts);
}

MediaResult<VideoFrame> FrameReader::Impl::deliver(std::int64_t pts) {
    {
        std::lock_guard lock(mutex);
        playhead = pts;
    }
    learnSuccessor(pts);
    VideoFrame out;
    out.time = toTime(pts);
    ff::Frame picture;
    std::int64_t d = 0;
    {
        std::lock_guard lock(mutex);
        const auto* e = cache.find(pts);
        if (e) {
            picture.reset(av_frame_clone(e->frame.get()));  // a reference: no copy
            // Until the next frame; the last one until the stream's end, or for as long as
            // its packet says when the stream ends before it.
            d = e->next ? *e->next - pts : e->duration;
            if (!e->next && e->last) {
                const std::int64_t end =
                    info.startPts +
                    av_rescale_q(info.duration.value, AVRational{1, info.timescale}, st()->time_base);
                if (end > pts) d = end - pts;
            }
        }
        current = pts;
        playhead = pts;
        scheduleLocked();
    }
    out.duration = {av_rescale_q(d, st()->time_base, AVRational{1, info.timescale}), info.timescale};
    if (picture && options.rgbImages) {
        out.image = converter.toImage(picture.get(), options.pictureSize);
    } else if (picture) {
        out.picture = std::shared_ptr<const AVFrame>(picture.release(), [](const AVFrame* f) {
            AVFrame* owned = const_cast<AVFrame*>(f);
            av_frame_free(&owned);
        });
    }
    if (out.image.isNull() && !out.picture)
        return gt::Unexpected(error(MediaError::Kind::DecodeFailed, "the picture cannot be converted"));
    return out;
}

// Media times count from the first frame the decoder gives from the start of the data. The
// container's start time need not be that frame's (frames reordered before it, packets decoded
// only to be dropped): the times move to the frame, the duration with them. The frame is kept,
// so the first frameAt costs nothing more.
void FrameReader::Impl::findFirst() {
    dataStartPts = info.startPts;
    auto first = main->seekFor(info.startPts, {});
    if (!first || !*first) return;
    const std::int64_t pts = (*first)->pts;
    if (pts != info.startPts) {
        const std::int64_t shift =
            av_rescale_q(info.startPts - pts, st()->time_base, AVRational{1, info.timescale});
        info.duration.value = std::max<std::int64_t>(0, info.duration.value + shift);
        dataStartPts = std::min(info.startPts, pts);
        info.startPts = pts;
        main->setStartPts(dataStartPts);
    }
    std::lock_guard lock(mutex);
    streamFirst = pts;
    keepLocked(std::move(**first), std::nullopt);
}

// For a file whose index promises more than the file holds: decodes the last stretch the data
// still has, so that the duration is the one the data really has.
MediaResult<void> FrameReader::Impl::findEnd() {
    AVFormatContext* fmt = main->format();
    const std::int64_t size = fmt->pb ? avio_size(fmt->pb) : -1;
    AVStream* s = st();
    const int count = avformat_index_get_entries_count(s);
    if (size <= 0 || count <= 0) return {};
    const AVIndexEntry* lastEntry = avformat_index_get_entry(s, count - 1);
    if (!lastEntry || lastEntry->pos + lastEntry->size <= size) return {};
    // The last keyframe whose data is all there.
    std::optional<std::int64_t> key;
    for (int i = 0; i < count; ++i) {
        const AVIndexEntry* e = avformat_index_get_entry(s, i);
        if (!e || e->pos + e->size > size) break;
        if (e->flags & AVINDEX_KEYFRAME) key = e->timestamp;
    }
    incomplete = true;
    std::int64_t end = info.startPts;
    if (key) {
        auto first = main->seekFor(*key, {});
        if (first && *first) {
            std::int64_t last = (*first)->pts, duration = (*first)->duration;
            for (;;) {
                auto r = main->decodeOne({});
                if (!r || !*r) break;
                last = (*r)->pts;
                duration = (*r)->duration;
            }
            if (duration <= 0 && info.frameRate.num > 0)
                duration = av_rescale_q(1, AVRational{info.frameRate.den, info.frameRate.num}, s->time_base);
            end = last + std::max<std::int64_t>(1, duration);
        }
    }
    endPts = end;
    info.duration = toTime(end);
    return {};
}

}  // namespace gt::media
