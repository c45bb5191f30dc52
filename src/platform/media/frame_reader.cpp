// The reader's public calls: open, the frame at a time and its neighbours (from the cache while
// the worker decodes ahead), a stretch read in order, the budget and screen settings, and the
// test hooks.
#include "platform/media/frame_reader.h"

#include <algorithm>
#include <chrono>

#include "platform/media/frame_reader_impl.h"

namespace gt::media {

void FrameReader::Impl::cancelJobLocked() {
    if (job.kind == JobKind::None && !jobRunning) return;
    ++generation;
    job = {};
    changed.notify_all();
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
