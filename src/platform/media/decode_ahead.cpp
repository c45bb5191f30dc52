// The reader's decode-ahead worker: one thread per reader that decodes, while the caller steps,
// the frames its next steps need, and indexes the key frames of transport streams when idle.
#include "core/regular_file.h"
#include "platform/media/frame_reader_impl.h"

#include <algorithm>
#include <deque>

namespace gt::media {

namespace {
// Frames kept on the side the coach steps away from (a step back the other way is instant).
constexpr int keepOpposite = 4;
// Stepping forward, the worker keeps this many decoded frames ahead of the playhead.
constexpr int forwardAhead = 8;

// One pass over the packets of a transport stream, a slice at a time.
class IndexScanner {
public:
    IndexScanner(const std::string& path, KeyFrameIndex& index) : index_(index) {
        AVFormatContext* raw = nullptr;
        if (notARegularFile(path) || avformat_open_input(&raw, path.c_str(), nullptr, nullptr) < 0) {
            finish();
            return;
        }
        fmt_.reset(raw);
        if (probeStreams(raw) < 0) {
            finish();
            return;
        }
        stream_ = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (stream_ < 0) {
            finish();
            return;
        }
        for (unsigned i = 0; i < raw->nb_streams; ++i)
            if (int(i) != stream_) raw->streams[i]->discard = AVDISCARD_ALL;
        // find_stream_info has read ahead: start again from the first byte.
        if (av_seek_frame(raw, -1, 0, AVSEEK_FLAG_BYTE) < 0) {
            finish();
            return;
        }
    }
    bool done() const { return done_; }

    void slice(int packets) {
        for (int i = 0; i < packets && !done_; ++i) {
            if (av_read_frame(fmt_.get(), pkt_.get()) < 0) return finish();
            if (pkt_->stream_index == stream_) {
                const std::int64_t pts = pkt_->pts != AV_NOPTS_VALUE ? pkt_->pts : pkt_->dts;
                if (pts != AV_NOPTS_VALUE) {
                    if ((pkt_->flags & AV_PKT_FLAG_KEY) && pkt_->pos >= 0) index_.add({pts, pkt_->pos});
                    index_.scannedTo(pts);
                }
            }
            av_packet_unref(pkt_.get());
        }
    }

private:
    void finish() {
        done_ = true;
        index_.finish();
        fmt_.reset();
    }

    KeyFrameIndex& index_;
    ff::InputContext fmt_;
    ff::Packet pkt_ = ff::makePacket();
    int stream_ = -1;
    bool done_ = false;
};
}  // namespace

void FrameReader::Impl::startWorker() {
    worker = std::thread([this] { runWorker(); });
}

void FrameReader::Impl::runWorker() {
    std::unique_ptr<StreamDecoder> ahead;
    std::unique_ptr<IndexScanner> scanner;
    if (needsIndex) scanner = std::make_unique<IndexScanner>(path, keyIndex);
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [&] {
            return quit || job.kind != JobKind::None || (scanner && !scanner->done()) || refit;
        });
        if (quit) break;
        if (refit) {
            refit = false;
            fitLocked();
            if ((standingBy() || restDecoders) && job.kind == JobKind::None) {
                // Standing by for another reader, or told the others need the room: the decoders'
                // pictures go until they are needed (the playhead's only while the caller does
                // not decode on it).
                restDecoders = false;
                lock.unlock();
                ahead.reset();
                if (std::unique_lock hold(mainMutex, std::try_to_lock); hold.owns_lock()) main->release();
                lock.lock();
                aheadThreads = 0;
            }
            continue;
        }
        if (job.kind == JobKind::None) {
            lock.unlock();
            scanner->slice(2000);
            lock.lock();
            continue;
        }
        const Job mine = job;
        jobRunning = true;
        lock.unlock();
        if (mine.kind == JobKind::Backward) {
            // Stepping back, the playhead's decoder idles: its threads' pictures go meanwhile.
            if (std::unique_lock hold(mainMutex, std::try_to_lock); hold.owns_lock()) main->release();
            decodeBackward(mine, ahead);
        } else {
            ahead.reset();
            decodeForward(mine);
        }
        lock.lock();
        aheadThreads = ahead ? ahead->threads() : 0;
        jobRunning = false;
        if (job.generation == mine.generation && job.kind == mine.kind && job.boundary == mine.boundary)
            job = {};
        changed.notify_all();
        if ((cache.direction() >= 0 || restDecoders) && ahead) {
            // No longer stepping back, or others need the room: the second decoder is not
            // needed until the coach steps back again.
            restDecoders = false;
            lock.unlock();
            ahead.reset();
            lock.lock();
            aheadThreads = 0;
        }
    }
    lock.unlock();
    ahead.reset();
}

// Decodes the stretch before the oldest cached frame of the playhead's run, from its keyframe,
// and keeps the part of it that fits the budget (the frames nearest that oldest one).
void FrameReader::Impl::decodeBackward(const Job& job, std::unique_ptr<StreamDecoder>& ahead) {
    const auto stale = [&] { return quit || generation.load() != job.generation; };
    if (!ahead) {
        auto opened = StreamDecoder::open(path, dataStartPts, options.decoderThreads, threadPictureBytes());
        if (!opened) return;
        ahead = std::move(*opened);
        if (needsIndex) ahead->setKeyIndex(&keyIndex);
    }
    {
        std::lock_guard lock(mutex);
        // Served first, it takes the threads of every reader standing by for it. Else one share:
        // more threads would hold more pictures of their own, which two 4K players sharing a
        // budget need for a whole group of pictures each.
        ahead->setThreadShares(servedFirstNow() ? openReaders() : 1);
    }
    std::deque<DecodedFrame> kept;
    // Only the last part of the stretch can be kept: at most the budget's worth of frames
    // (from `keepFrom`, with room to spare for uneven frame times). Before it, frames that no
    // other refers to are not decoded at all; none from there is kept, and every frame is
    // decoded again for a while before `keepFrom`, so a skipped one never leaves a gap among
    // the kept ones, even when the decoder learns its reordering late.
    std::optional<std::int64_t> keepFrom, skipBefore;
    {
        std::lock_guard lock(mutex);
        if (auto stretch = keptStretchLocked(job.boundary)) {
            keepFrom = stretch->keepFrom;
            skipBefore = stretch->skipBefore;
        }
    }
    ahead->skipUnreferencedBefore(skipBefore);
    const auto drop = [&] {
        std::lock_guard lock(mutex);
        pendingBytes = 0;
        pendingFrames = 0;
    };
    auto first = ahead->seekFor(job.boundary - 1, stale);
    if (!first || !*first) {
        drop();
        std::lock_guard lock(mutex);
        failedBoundary = job.boundary;
        return;
    }
    {
        std::lock_guard lock(mutex);
        aheadThreads = ahead->threads();
        if (ahead->seekedFromStart()) streamFirst = (*first)->pts;
    }
    std::optional<DecodedFrame> f = std::move(*first);
    bool reached = false;
    while (f) {
        if (f->pts >= job.boundary) {
            reached = f->pts == job.boundary;
            break;
        }
        if (keepFrom && f->pts < *keepFrom) {
            if (stale()) return drop();
        } else {
            std::lock_guard lock(mutex);
            if (stale()) {
                pendingBytes = pendingFrames = 0;
                return;
            }
            // Room grows as the coach steps on: the frames passed on the other side go first.
            cache.trimOpposite(playhead, keepOpposite);
            const std::int64_t bytes = FrameCache::bytesOf(f->frame.get());
            kept.push_back(std::move(*f));
            pendingBytes += bytes;
            const std::int64_t room = limitLocked() - cache.bytes();
            while (kept.size() > 1 && pendingBytes > room) {
                pendingBytes -= FrameCache::bytesOf(kept.front().frame.get());
                kept.pop_front();
            }
            pendingFrames = int(kept.size());
        }
        auto next = ahead->decodeOne(stale);
        if (!next) return drop();
        if (!*next) break;
        f = std::move(*next);
    }
    std::lock_guard lock(mutex);
    pendingBytes = pendingFrames = 0;
    if (stale()) return;
    if (!reached) failedBoundary = job.boundary;
    // Newest first, so that if the budget has shrunk meanwhile the oldest are the ones let go.
    for (std::size_t i = kept.size(); i-- > 0;) {
        const std::int64_t pts = kept[i].pts;
        cache.setLimit(limitLocked());
        cache.insert(pts, std::move(kept[i].frame), kept[i].duration, std::nullopt, playhead, 0);
        if (i + 1 < kept.size())
            cache.link(pts, kept[i + 1].pts);
        else if (reached)
            cache.link(pts, job.boundary);
    }
    changed.notify_all();
}

// Decodes on from the newest frame of the playhead's run, on the playhead's decoder, while it
// stands there; lets go of the decoder between frames when the caller wants it.
void FrameReader::Impl::decodeForward(const Job& job) {
    const auto stale = [&] { return quit || mainWanted.load() || generation.load() != job.generation; };
    std::int64_t newest = job.boundary;
    for (;;) {
        if (stale()) return;
        std::unique_lock hold(mainMutex, std::try_to_lock);
        if (!hold.owns_lock()) return;  // the caller has it
        if (main->lastDecoded() != newest || main->atEnd()) {
            // Moved or let go since: it no longer stands where the run goes on.
            std::lock_guard lock(mutex);
            if (mainNewest == newest) mainNewest.reset();
            return;
        }
        auto r = main->decodeOne(stale);
        if (!r) return;
        std::lock_guard lock(mutex);
        if (!*r) {
            cache.markLast(newest);
            return;
        }
        const std::int64_t pts = (**r).pts;
        keepLocked(std::move(**r), newest);
        newest = pts;
        const auto run = cache.runAround(playhead);
        if (!run || newest < run->first || newest > run->last) return;  // the coach is elsewhere
        // Frames kept from an earlier decode (a seek further on) may lie ahead in the run: the
        // decoder goes on through them, so that it stands at the run's end before the coach does.
        if (newest == run->last && run->after >= forwardAhead) return;
    }
}

// After a step: gives the worker its next stretch when the cached frames in the stepping
// direction run low.
void FrameReader::Impl::scheduleLocked() {
    if (!options.decodeAhead || streaming || quit || !current || standingBy()) return;
    const int direction = cache.direction();
    if (direction == 0 || job.kind != JobKind::None || jobRunning) return;
    const auto run = cache.runAround(*current);
    const std::int64_t frameBytes = cache.frameBytes();
    if (!run || frameBytes <= 0) return;
    const std::int64_t share = limitLocked();
    const std::int64_t capacity = share / frameBytes;
    if (direction < 0) {
        if (streamFirst && run->first <= *streamFirst) return;
        if (failedBoundary && *failedBoundary == run->first) return;
        // Start early, while most of the budget's frames still lie ahead of the coach, so the
        // stretch is decoded before they run out: the room it fills grows as the coach steps.
        if (run->before >= capacity - std::max<std::int64_t>(2 * keepOpposite, capacity / 5)) return;
        cache.trimOpposite(*current, keepOpposite);
        if (share - cache.bytes() < frameBytes) return;
        job = {JobKind::Backward, run->first, generation.load()};
    } else {
        // The playhead's decoder met frames kept from an earlier decode and stopped inside the
        // run: it decodes on through them now, not once the coach reaches their end.
        if (mainNewest && *mainNewest >= run->first && *mainNewest < run->last) {
            job = {JobKind::Forward, *mainNewest, generation.load()};
            changed.notify_all();
            return;
        }
        if (run->after >= forwardAhead) return;
        if (const auto* e = cache.find(run->last); !e || e->last) return;
        job = {JobKind::Forward, run->last, generation.load()};
    }
    changed.notify_all();
}

}  // namespace gt::media
