#include "platform/media/frame_reader.h"

#include "platform/media/frame_reader_impl.h"

#include <QFileInfo>
#include <QThread>
#include <algorithm>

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

namespace {
// The decoder's own pictures (one per thread, and two more) and the RGB ones on their way to the
// screen (the one converted, the one shown, the one read ahead).
std::int64_t reserveBytes(std::int64_t frameBytes, int threads, QSize size) {
    return frameBytes * (threads + 2) + 3 * std::int64_t(size.width()) * size.height() * 4;
}
}  // namespace

// The reader served first takes no more than it would alone (a group of pictures), with the
// pictures of the threads it takes from the others.
std::int64_t FrameReader::Impl::shareLocked() const {
    const std::int64_t share = budget->share(shown, servedFirst);
    if (!servedFirstNow()) return share;
    const int moreThreads = std::max(0, aheadThreads - main->wantedThreads());
    return std::min(share, ownBudgetBytes() + moreThreads * cache.frameBytes());
}

std::int64_t FrameReader::Impl::limitLocked() const {
    if (streaming) return 0;
    const std::int64_t share = shareLocked();
    const int threads = std::max(main->wantedThreads(), aheadThreads);
    return std::max(share / 2, share - reserveBytes(cache.frameBytes(), threads, info.size));
}

std::int64_t FrameReader::Impl::longestGopPts() const {
    AVStream* s = st();
    const int count = avformat_index_get_entries_count(s);
    if (count < 2) return 0;
    // Asked for every frame kept while a player is served first: the index is walked again only
    // when the demuxer has added to it.
    if (count != gopIndexEntries) {
        std::int64_t longest = 0;
        std::optional<std::int64_t> key;
        for (int i = 0; i < count; ++i) {
            const AVIndexEntry* e = avformat_index_get_entry(s, i);
            if (!e) continue;
            if (key) longest = std::max(longest, e->timestamp - *key);
            if (e->flags & AVINDEX_KEYFRAME) key = e->timestamp;
        }
        gopIndexEntries = count;
        longestGop = longest;
    }
    return longestGop;
}

std::int64_t FrameReader::Impl::bytesForOneGop() const {
    AVStream* s = st();
    const AVRational rate = s->avg_frame_rate;
    const std::int64_t frameBytes = cache.frameBytes();
    const std::int64_t longest = longestGopPts();
    if (longest <= 0 || rate.num <= 0 || rate.den <= 0 || frameBytes <= 0) return 0;
    const std::int64_t twoSeconds = av_rescale(2, rate.num, rate.den);
    const std::int64_t frames = std::min(twoSeconds, av_rescale_q(longest, s->time_base, av_inv_q(rate)) + 1);
    // A few frames more: the one on screen and those passed on the other side.
    return (frames + 6) * frameBytes + reserveBytes(frameBytes, main->wantedThreads(), info.size);
}

// Only a reader that decodes ahead (a player's) steps back; one that cuts or exports reads on.
std::int64_t FrameReader::Impl::extraForGop() const {
    if (!options.decodeAhead) return 0;
    return std::max<std::int64_t>(0, bytesForOneGop() - FrameBudget::defaultReaderBytes);
}

std::int64_t FrameReader::Impl::ownBudgetBytes() const {
    if (!options.decodeAhead || options.cacheBytes != FrameBudget::defaultReaderBytes)
        return options.cacheBytes;
    return std::clamp(bytesForOneGop(), options.cacheBytes, FrameBudget::readerCeilingBytes);
}

void FrameReader::Impl::fitLocked() {
    cache.setLimit(limitLocked());
    cache.fit(playhead);
}

void FrameReader::Impl::keepLocked(DecodedFrame&& f, std::optional<std::int64_t> previous) {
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

std::optional<FrameReader::Impl::KeptStretch> FrameReader::Impl::keptStretchLocked(std::int64_t end) const {
    AVStream* s = st();
    const AVRational rate = s->avg_frame_rate;
    const std::int64_t frameBytes = cache.frameBytes();
    if (rate.num <= 0 || rate.den <= 0 || frameBytes <= 0) return std::nullopt;
    const std::int64_t capacity = limitLocked() / frameBytes;
    const auto frames = [&](std::int64_t n) { return av_rescale_q(n, av_inv_q(rate), s->time_base); };
    // Room to spare for uneven frame times.
    const std::int64_t keepFrom = end - frames(capacity + capacity / 4 + 2);
    return KeptStretch{keepFrom, keepFrom - frames(fullyDecodedBeforeKept)};
}

int FrameReader::Impl::catchUpThreadsLocked(std::int64_t target) const {
    const int readers = openReaders();
    if (!standingBy() || readers < 2) return 0;
    AVStream* s = st();
    const AVRational rate = s->avg_frame_rate;
    const std::optional<std::int64_t> key = main->keyFrameBefore(target);
    const std::int64_t gop = longestGopPts();
    if (!key || gop <= 0 || rate.num <= 0 || rate.den <= 0) return 0;
    const std::int64_t frame = std::max<std::int64_t>(1, av_rescale_q(1, av_inv_q(rate), s->time_base));
    const double work = double(std::clamp(target - *key, std::int64_t(0), gop) + frame) / double(gop + frame);
    const double even = double(std::max(1, QThread::idealThreadCount())) / double(readers - 1);
    return std::max({2, int(even), int(std::lround(2 * work * even))});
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

void FrameReader::Impl::restLocked() {
    if (!worker.joinable()) return;
    // By the worker: freeing a decoder waits for its threads, which the caller must not.
    refit = restDecoders = true;
    changed.notify_all();
}

void FrameReader::Impl::restWhileStandingBy() {
    std::lock_guard lock(mutex);
    if (standingBy()) restLocked();
}

void FrameReader::Impl::cancelJobLocked() {
    if (job.kind == JobKind::None && !jobRunning) return;
    ++generation;
    job = {};
    changed.notify_all();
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

FrameReader::Impl::~Impl() {
    {
        std::lock_guard lock(mutex);
        quit = true;
        ++generation;
        changed.notify_all();
    }
    if (worker.joinable()) worker.join();
    if (budget && joined) budget->leave(extraBytes, shown);
    readerClosed();
}

FrameReader::FrameReader(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
FrameReader::~FrameReader() = default;

MediaResult<std::unique_ptr<FrameReader>> FrameReader::open(const QString& path) {
    return open(path, Options{});
}

MediaResult<std::unique_ptr<FrameReader>> FrameReader::open(const QString& path, Options options) {
    auto probed = probeFile(path);
    if (!probed) return gt::Unexpected(probed.error());
    readerOpened();  // before the decoder takes its share of the threads
    auto impl = std::make_unique<Impl>();
    impl->info = std::move(probed->info);
    impl->path = path.toStdString();
    impl->options = options;
    impl->shown = options.shown;
    impl->budget = options.budget ? options.budget : std::make_shared<FrameBudget>(options.cacheBytes);
    impl->cache.setLimit(impl->budget->share());
    auto main = StreamDecoder::open(std::move(probed->format), impl->path, impl->info.startPts,
                                    options.decoderThreads, impl->threadPictureBytes());
    if (!main) return gt::Unexpected(main.error());
    impl->main = std::move(*main);
    impl->needsIndex =
        impl->main->format()->iformat && std::string_view(impl->main->format()->iformat->name) == "mpegts";
    if (impl->needsIndex) impl->main->setKeyIndex(&impl->keyIndex);
    impl->findFirst();
    if (auto end = impl->findEnd(); !end) return gt::Unexpected(end.error());
    // Now that a frame's size is known: room for a whole group of pictures.
    {
        std::lock_guard lock(impl->mutex);
        if (options.budget)
            impl->extraBytes = impl->extraForGop();
        else
            impl->budget->setLimit(impl->ownBudgetBytes());
        impl->budget->join(impl->extraBytes, impl->shown);
        impl->joined = true;
    }
    if (options.decodeAhead || impl->needsIndex) impl->startWorker();
    return std::unique_ptr<FrameReader>(new FrameReader(std::move(impl)));
}

const MediaAssetInfo& FrameReader::info() const {
    return d->info;
}
bool FrameReader::isIncomplete() const {
    return d->incomplete;
}

MediaResult<VideoFrame> FrameReader::frameAt(MediaTime time) {
    if (!time.isValid()) return mediaError(MediaError::Kind::OutOfRange, d->path, "no time given");
    // Any time before the first frame shows the first frame.
    const std::int64_t target = std::max(d->toPts(time), d->info.startPts);
    if (d->incomplete && target >= d->endPts)
        return mediaError(
            MediaError::Kind::Incomplete, d->path,
            QString::asprintf("the file is incomplete: its data ends at %.1f s", d->info.duration.seconds())
                .toStdString());
    std::optional<std::int64_t> hit;
    {
        std::unique_lock lock(d->mutex);
        d->playhead = target;
        hit = d->cache.covering(target);
        // Just before the stretch the worker is decoding (a screen that steps back by small
        // seeks): wait for the stretch, not for a seek of our own.
        while (!hit && d->job.kind == Impl::JobKind::Backward && target < d->job.boundary &&
               d->job.boundary - target <= d->main->secondsInPts(2)) {
            if (d->cancelled()) return mediaError(MediaError::Kind::Cancelled, d->path, "cancelled");
            d->changed.wait_for(lock, std::chrono::milliseconds(20));
            hit = d->cache.covering(target);
        }
        if (!hit) {
            d->cancelJobLocked();  // a seek elsewhere
            d->cache.setDirection(0);
        } else if (d->current && *hit != *d->current) {
            // Small moves through the cache count as steps: the worker decodes ahead of them.
            d->cache.setDirection(*hit < *d->current ? -1 : +1);
        }
    }
    if (hit) return d->deliver(*hit);
    MediaResult<std::int64_t> pts = [&] {
        Impl::MainLock hold(*d);
        return d->locate(target);
    }();
    if (!pts) return gt::Unexpected(pts.error());
    auto shown = d->deliver(*pts);
    d->restWhileStandingBy();
    return shown;
}

MediaResult<VideoFrame> FrameReader::nextFrame() {
    if (!d->current) return frameAt(MediaTime::zero(d->info.timescale));
    const std::int64_t cur = *d->current;
    std::optional<std::int64_t> cached;
    {
        std::lock_guard lock(d->mutex);
        d->playhead = cur;
        d->cache.setDirection(+1);
        if (d->job.kind == Impl::JobKind::Backward) d->cancelJobLocked();
        if (const auto* e = d->cache.find(cur); e && e->next && d->cache.find(*e->next)) cached = *e->next;
    }
    if (cached) return d->deliver(*cached);  // decoded ahead: no need to wait for the decoder
    // Waits for the frame the worker may be decoding on the playhead's decoder, if any.
    MediaResult<std::optional<std::int64_t>> pts = [&] {
        Impl::MainLock hold(*d);
        return d->after(cur);
    }();
    if (!pts) return gt::Unexpected(pts.error());
    if (!*pts) return mediaError(MediaError::Kind::OutOfRange, d->path, "already at the last frame");
    return d->deliver(**pts);
}

MediaResult<VideoFrame> FrameReader::previousFrame() {
    if (!d->current) return frameAt(MediaTime::zero(d->info.timescale));
    const std::int64_t cur = *d->current;
    {
        std::unique_lock lock(d->mutex);
        d->playhead = cur;
        d->cache.setDirection(-1);
        if (d->job.kind == Impl::JobKind::Forward) d->cancelJobLocked();
        for (;;) {
            if (auto pred = d->cache.predecessorOf(cur)) {
                lock.unlock();
                return d->deliver(*pred);
            }
            // The worker is decoding the stretch that ends here: wait for it, not for a seek.
            if (d->job.kind != Impl::JobKind::Backward || d->job.boundary != cur) break;
            if (d->cancelled()) return mediaError(MediaError::Kind::Cancelled, d->path, "cancelled");
            d->changed.wait_for(lock, std::chrono::milliseconds(20));
        }
        d->cancelJobLocked();
    }
    MediaResult<std::int64_t> pts = [&] {
        Impl::MainLock hold(*d);
        return d->locate(cur - 1);
    }();
    if (!pts) return gt::Unexpected(pts.error());
    if (*pts >= cur) return mediaError(MediaError::Kind::OutOfRange, d->path, "already at the first frame");
    return d->deliver(*pts);
}

MediaTime FrameReader::currentTime() const {
    return d->current ? d->toTime(*d->current) : MediaTime{};
}

MediaResult<int> FrameReader::readRange(MediaTime start, MediaTime end,
                                        const std::function<bool(const VideoFrame&)>& visit) {
    if (!(start < end)) return 0;
    {
        std::lock_guard lock(d->mutex);
        d->cancelJobLocked();
        d->streaming = true;
        d->cache.setDirection(+1);
    }
    auto frame = frameAt(start);
    int count = 0;
    while (frame) {
        if (count > 0 && !(frame->time < end)) break;
        frame->index = count;
        ++count;
        if (!visit(*frame)) break;
        frame = nextFrame();
    }
    {
        std::lock_guard lock(d->mutex);
        d->streaming = false;
    }
    if (!frame && frame.error().kind != MediaError::Kind::OutOfRange) return gt::Unexpected(frame.error());
    return count;
}

struct PictureConverter::Impl {
    ff::ImageConverter converter;
};

PictureConverter::PictureConverter() : d(std::make_unique<Impl>()) {}
PictureConverter::~PictureConverter() = default;

QImage PictureConverter::toImage(const AVFrame& picture, QSize size) {
    return d->converter.toImage(&picture, size);
}

void FrameReader::setCancelFlag(const std::atomic<bool>* flag) {
    d->cancel = flag;
}

void FrameReader::setFrameBudget(std::shared_ptr<FrameBudget> budget) {
    std::lock_guard lock(d->mutex);
    const bool own = !budget;
    if (own) budget = std::make_shared<FrameBudget>(d->ownBudgetBytes());
    if (budget == d->budget) return;
    d->budget->leave(d->extraBytes, d->shown);
    d->budget = std::move(budget);
    d->extraBytes = own ? 0 : d->extraForGop();
    d->budget->join(d->extraBytes, d->shown);
    d->fitLocked();
}

void FrameReader::setShown(bool shown) {
    std::lock_guard lock(d->mutex);
    if (shown == d->shown) return;
    d->shown = shown;
    if (!d->joined) return;
    d->budget->setShown(d->extraBytes, shown);
    d->fitLocked();
}

void FrameReader::setServedFirst(bool first) {
    std::lock_guard lock(d->mutex);
    d->servedFirst = first;
    if (d->standingBy()) d->cancelJobLocked();  // nothing decoded ahead while standing by
    if (!d->worker.joinable()) {
        return d->fitLocked();
    }
    // The worker lets go of the frames beyond the new share and, standing by, of the decoders'
    // pictures: freeing them takes a while (a decoder waits for its threads), which the caller
    // (a player group on the screen's thread) must not wait for.
    d->refit = true;
    d->changed.notify_all();
}

void FrameReader::restIdleDecoders() {
    std::lock_guard lock(d->mutex);
    d->restLocked();
}

std::int64_t FrameReader::cachedBytes() const {
    std::lock_guard lock(d->mutex);
    return d->cache.bytes() + d->pendingBytes;
}

int FrameReader::cachedFrameCount() const {
    std::lock_guard lock(d->mutex);
    return d->cache.size() + d->pendingFrames;
}

std::int64_t FrameReader::cacheLimit() const {
    std::lock_guard lock(d->mutex);
    return d->shareLocked();
}

bool FrameReader::isDecodingAhead() const {
    std::lock_guard lock(d->mutex);
    return d->job.kind != Impl::JobKind::None || d->jobRunning;
}

}  // namespace gt::media

namespace gt::media {
int FrameReader::indexedKeyFrames() const {
    return d->keyIndex.size();
}
int FrameReader::seekCount() const {
    return d->seeks;
}
int FrameReader::framesDecoded() const {
    return d->main->framesDecoded();
}

int FrameReader::lastSeekThreads() const {
    return d->lastSeekThreads.load();
}

int FrameReader::decoderThreadsHeld() const {
    int held = 0;
    {
        std::lock_guard hold(d->mainMutex);
        held = d->main->threads();
    }
    std::lock_guard lock(d->mutex);
    return held + d->aheadThreads;
}
}  // namespace gt::media
