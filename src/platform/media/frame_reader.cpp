#include "platform/media/frame_reader.h"

#include "platform/media/ffmpeg_handles.h"
#include "platform/media/frame_cache.h"

#include <QThread>
#include <algorithm>

namespace gt::media {

namespace {
constexpr int maxBadPackets = 500;  // packets in a row that fail to decode before we give up
}

struct FrameReader::Impl {
    MediaAssetInfo info;
    ff::InputContext fmt;
    ff::CodecContext dec;
    AVStream* st = nullptr;
    int stream = -1;
    ff::Packet pkt = ff::makePacket();
    FrameCache cache;
    ff::ImageConverter converter;
    std::string path;

    std::optional<std::int64_t> lastDecoded;  // pts of the frame the decoder gave last, this run
    bool decoderEof = false, flushSent = false;
    std::optional<std::int64_t> current;
    std::int64_t playhead = 0;
    const std::atomic<bool>* cancel = nullptr;

    explicit Impl(int capacity) : cache(capacity) {}

    bool cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
    MediaError error(MediaError::Kind kind, std::string reason) const { return {kind, path, std::move(reason)}; }

    std::int64_t toPts(MediaTime t) const {
        const MediaTime f = t.floorTo(info.timescale);
        return info.startPts + av_rescale_q_rnd(f.value, AVRational{1, info.timescale}, st->time_base,
                                                AVRounding(AV_ROUND_DOWN | AV_ROUND_PASS_MINMAX));
    }
    MediaTime toTime(std::int64_t pts) const {
        return {av_rescale_q(pts - info.startPts, st->time_base, AVRational{1, info.timescale}), info.timescale};
    }
    std::int64_t secondsInPts(int seconds) const { return av_rescale_q(seconds, AVRational{1, 1}, st->time_base); }

    // Next frame out of the decoder, in presentation order; nullopt at the end of the stream.
    MediaResult<std::optional<std::int64_t>> decodeOne() {
        int bad = 0;
        for (;;) {
            if (cancelled()) return gt::Unexpected(error(MediaError::Kind::Cancelled, "cancelled"));
            auto frame = ff::makeFrame();
            int r = avcodec_receive_frame(dec.get(), frame.get());
            if (r == 0) {
                std::int64_t pts = frame->best_effort_timestamp;
                if (pts == AV_NOPTS_VALUE) pts = frame->pts;
                if (pts == AV_NOPTS_VALUE) pts = lastDecoded ? *lastDecoded + 1 : info.startPts;
                if (lastDecoded && pts <= *lastDecoded) continue;  // out of order: not presentable
                const std::int64_t duration = std::max<std::int64_t>(0, frame->pkt_duration);
                cache.insert(pts, std::move(frame), duration, lastDecoded, playhead);
                lastDecoded = pts;
                return std::optional(pts);
            }
            if (r == AVERROR_EOF) {
                decoderEof = true;
                if (lastDecoded) cache.markLast(*lastDecoded);
                return std::optional<std::int64_t>();
            }
            if (r != AVERROR(EAGAIN)) return gt::Unexpected(error(MediaError::Kind::DecodeFailed, "decoding failed (" + ff::errorText(r) + ")"));
            if (flushSent) return gt::Unexpected(error(MediaError::Kind::DecodeFailed, "the decoder stalled"));
            r = av_read_frame(fmt.get(), pkt.get());
            if (r < 0) {
                flushSent = true;
                avcodec_send_packet(dec.get(), nullptr);
                continue;
            }
            if (pkt->stream_index == stream) {
                r = avcodec_send_packet(dec.get(), pkt.get());
                if (r < 0 && r != AVERROR(EAGAIN) && ++bad > maxBadPackets) {
                    av_packet_unref(pkt.get());
                    return gt::Unexpected(error(MediaError::Kind::DecodeFailed, "the video data cannot be decoded"));
                }
            }
            av_packet_unref(pkt.get());
        }
    }

    MediaResult<void> seekRaw(std::int64_t ts) {
        int r = -1;
        // To the very start by position where the format allows it: timestamp seeks in
        // transport streams may land on a later keyframe.
        if (ts <= info.startPts && !(fmt->iformat->flags & AVFMT_NO_BYTE_SEEK) && fmt->pb)
            r = av_seek_frame(fmt.get(), -1, 0, AVSEEK_FLAG_BYTE);
        if (r < 0) r = av_seek_frame(fmt.get(), stream, ts, AVSEEK_FLAG_BACKWARD);
        if (r < 0) r = avformat_seek_file(fmt.get(), stream, INT64_MIN, ts, ts, 0);
        if (r < 0) r = av_seek_frame(fmt.get(), stream, info.startPts, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY);
        if (r < 0) return gt::Unexpected(error(MediaError::Kind::DecodeFailed, "cannot seek (" + ff::errorText(r) + ")"));
        avcodec_flush_buffers(dec.get());
        lastDecoded.reset();
        decoderEof = flushSent = false;
        return {};
    }

    // Seeks so that the first frame decoded is at or before `target` (or is the stream's first
    // frame); gives that first frame, nullopt when the stream has none from there.
    MediaResult<std::optional<std::int64_t>> seekFor(std::int64_t target) {
        std::int64_t ts = target;
        for (int attempt = 0;; ++attempt) {
            if (auto s = seekRaw(ts); !s) return gt::Unexpected(s.error());
            auto first = decodeOne();
            if (!first) return first;
            const bool fromStart = ts <= info.startPts;
            if (fromStart || attempt >= 4 || (*first && **first <= target)) return first;
            // The demuxer landed after the target (keyframe times are decode times, transport
            // streams are searched by position) or past the last keyframe: step back further.
            ts = attempt == 3 ? info.startPts : ts - secondsInPts(1 << attempt);
        }
    }

    bool forwardReaches(std::int64_t target) const {
        if (!lastDecoded || decoderEof || *lastDecoded >= target) return false;
        const int idx = av_index_search_timestamp(st, target, AVSEEK_FLAG_BACKWARD);
        if (idx >= 0) {
            if (const AVIndexEntry* e = avformat_index_get_entry(st, idx)) return e->timestamp <= *lastDecoded;
        }
        return target - *lastDecoded <= secondsInPts(2);
    }

    // The frame on screen at `target`.
    MediaResult<std::int64_t> locate(std::int64_t target) {
        playhead = target;
        if (auto hit = cache.covering(target)) return *hit;
        std::int64_t pending = 0;
        bool hasPending = false, firstOfRun = false;
        if (!forwardReaches(target)) {
            auto first = seekFor(target);
            if (!first) return gt::Unexpected(first.error());
            if (!*first) return gt::Unexpected(error(MediaError::Kind::DecodeFailed, "the video has no frames"));
            pending = **first;
            hasPending = firstOfRun = true;
        }
        for (;;) {
            const std::optional<std::int64_t> previous = lastDecoded;
            std::int64_t pts;
            if (hasPending) {
                pts = pending;
                hasPending = false;
            } else {
                auto r = decodeOne();
                if (!r) return gt::Unexpected(r.error());
                if (!*r) {
                    if (lastDecoded) return *lastDecoded;  // past the last frame: the last one stays
                    return gt::Unexpected(error(MediaError::Kind::DecodeFailed, "the video has no frames"));
                }
                pts = **r;
                firstOfRun = false;
            }
            if (pts == target) return pts;
            if (pts > target) {
                if (firstOfRun || !previous) return pts;  // before the first frame: the first frame
                return *previous;
            }
            const auto* e = cache.find(pts);
            if (e && e->duration > 0 && pts + e->duration > target) return pts;
            firstOfRun = false;
        }
    }

    // The frame after `pts`.
    MediaResult<std::optional<std::int64_t>> after(std::int64_t pts) {
        playhead = pts;
        if (const auto* e = cache.find(pts)) {
            if (e->next && cache.find(*e->next)) return std::optional(*e->next);
            if (e->last) return std::optional<std::int64_t>();
        }
        if (!(lastDecoded && *lastDecoded == pts && !decoderEof) && !forwardReaches(pts + 1)) {
            auto first = seekFor(pts);
            if (!first) return first;
            if (*first && **first > pts) return first;
        }
        for (;;) {
            auto r = decodeOne();
            if (!r || !*r || **r > pts) return r;
        }
    }

    // A frame's duration is the distance to its successor: when that is not yet known and the
    // decoder stands right after the frame, one more frame is decoded (it is the next step's).
    void learnSuccessor(std::int64_t pts) {
        const auto* e = cache.find(pts);
        if (!e || e->next || e->last || !lastDecoded || *lastDecoded != pts || decoderEof) return;
        (void)decodeOne();
    }

    VideoFrame makeVideoFrame(std::int64_t pts) {
        learnSuccessor(pts);
        VideoFrame out;
        const auto* e = cache.find(pts);
        out.time = toTime(pts);
        std::int64_t d = 0;
        if (e) d = e->next ? *e->next - pts : e->duration;
        if (e && d <= 0 && e->last) {
            const std::int64_t end = info.startPts + av_rescale_q(info.duration.value, AVRational{1, info.timescale},
                                                                  st->time_base);
            d = std::max<std::int64_t>(0, end - pts);
        }
        out.duration = {av_rescale_q(d, st->time_base, AVRational{1, info.timescale}), info.timescale};
        if (e) out.image = converter.toImage(e->frame.get());
        current = pts;
        return out;
    }

    MediaResult<VideoFrame> deliver(std::int64_t pts) {
        VideoFrame f = makeVideoFrame(pts);
        if (f.image.isNull()) return gt::Unexpected(error(MediaError::Kind::DecodeFailed, "the picture cannot be converted"));
        return f;
    }
};

FrameReader::FrameReader(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
FrameReader::~FrameReader() = default;

MediaResult<std::unique_ptr<FrameReader>> FrameReader::open(const QString& path) { return open(path, Options{}); }

MediaResult<std::unique_ptr<FrameReader>> FrameReader::open(const QString& path, Options options) {
    auto asset = MediaAsset::open(path);
    if (!asset) return gt::Unexpected(asset.error());
    auto impl = std::make_unique<Impl>(options.cacheCapacity);
    impl->info = asset->info();
    impl->path = path.toStdString();
    AVFormatContext* raw = nullptr;
    if (int r = avformat_open_input(&raw, impl->path.c_str(), nullptr, nullptr); r < 0)
        return mediaError(MediaError::Kind::OpenFailed, impl->path, "cannot open the file (" + ff::errorText(r) + ")");
    impl->fmt.reset(raw);
    if (int r = avformat_find_stream_info(raw, nullptr); r < 0)
        return mediaError(MediaError::Kind::OpenFailed, impl->path, "not a readable media file");
    const AVCodec* codec = nullptr;
    impl->stream = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (impl->stream < 0 || !codec)
        return mediaError(MediaError::Kind::NoVideo, impl->path, "the file has no video stream that can be decoded");
    impl->st = raw->streams[impl->stream];
    for (unsigned i = 0; i < raw->nb_streams; ++i)
        if (int(i) != impl->stream) raw->streams[i]->discard = AVDISCARD_ALL;
    impl->dec.reset(avcodec_alloc_context3(codec));
    if (!impl->dec || avcodec_parameters_to_context(impl->dec.get(), impl->st->codecpar) < 0)
        return mediaError(MediaError::Kind::OpenFailed, impl->path, "cannot set up the video decoder");
    impl->dec->pkt_timebase = impl->st->time_base;
    impl->dec->thread_count = options.decoderThreads > 0 ? options.decoderThreads
                                                         : std::clamp(QThread::idealThreadCount(), 1, 16);
    impl->dec->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    if (int r = avcodec_open2(impl->dec.get(), codec, nullptr); r < 0)
        return mediaError(MediaError::Kind::OpenFailed, impl->path, "cannot open the video decoder (" + ff::errorText(r) + ")");
    return std::unique_ptr<FrameReader>(new FrameReader(std::move(impl)));
}

const MediaAssetInfo& FrameReader::info() const { return d->info; }

MediaResult<VideoFrame> FrameReader::frameAt(MediaTime time) {
    if (!time.isValid()) return mediaError(MediaError::Kind::OutOfRange, d->path, "no time given");
    auto pts = d->locate(d->toPts(time));
    if (!pts) return gt::Unexpected(pts.error());
    return d->deliver(*pts);
}

MediaResult<VideoFrame> FrameReader::nextFrame() {
    if (!d->current) return frameAt(MediaTime::zero(d->info.timescale));
    auto pts = d->after(*d->current);
    if (!pts) return gt::Unexpected(pts.error());
    if (!*pts) return mediaError(MediaError::Kind::OutOfRange, d->path, "already at the last frame");
    return d->deliver(**pts);
}

MediaResult<VideoFrame> FrameReader::previousFrame() {
    if (!d->current) return frameAt(MediaTime::zero(d->info.timescale));
    const std::int64_t cur = *d->current;
    d->playhead = cur;
    if (auto pred = d->cache.predecessorOf(cur)) return d->deliver(*pred);
    auto pts = d->locate(cur - 1);
    if (!pts) return gt::Unexpected(pts.error());
    if (*pts >= cur) return mediaError(MediaError::Kind::OutOfRange, d->path, "already at the first frame");
    return d->deliver(*pts);
}

MediaTime FrameReader::currentTime() const { return d->current ? d->toTime(*d->current) : MediaTime{}; }

MediaResult<int> FrameReader::readRange(MediaTime start, MediaTime end,
                                        const std::function<bool(const VideoFrame&)>& visit) {
    if (!(start < end)) return 0;
    auto frame = frameAt(start);
    int count = 0;
    while (frame) {
        if (count > 0 && !(frame->time < end)) break;
        frame->index = count;
        ++count;
        if (!visit(*frame)) break;
        frame = nextFrame();
    }
    if (!frame && frame.error().kind != MediaError::Kind::OutOfRange) return gt::Unexpected(frame.error());
    return count;
}

void FrameReader::setCancelFlag(const std::atomic<bool>* flag) { d->cancel = flag; }
int FrameReader::cachedFrameCount() const { return d->cache.size(); }
int FrameReader::cacheCapacity() const { return d->cache.capacity(); }

}  // namespace gt::media
