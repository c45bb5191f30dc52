// The reader's share of its frame budget: what the cache may hold beside the decoders' own
// pictures, the room one group of pictures needs, the threads a reader catching up takes, and
// the decoders let go while they idle.
#include <QThread>
#include <algorithm>
#include <cmath>

#include "platform/media/frame_reader_impl.h"

namespace gt::media {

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

}  // namespace gt::media
