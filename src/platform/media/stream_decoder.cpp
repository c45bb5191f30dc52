#include "platform/media/stream_decoder.h"

#include <QThread>

#include "core/regular_file.h"
#include "platform/media/frame_budget.h"
#include "platform/media/probed_file.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}
#include <sys/mman.h>

#include <algorithm>
#include <mutex>
#include <string_view>
#include <vector>

namespace gt::media {

namespace {
constexpr int maxBadPackets = 500;  // packets in a row that fail to decode before we give up

// Picture memory of our own, given back to the system when its last reference goes, except
// for a few buffers kept for reuse (a decoder streaming forward would otherwise map and fault
// in every picture afresh). The decoder's default pool keeps every buffer it ever handed out,
// so a decoder that filled the cache once would hold a cache's worth of memory for good.
class PictureMemory {
public:
    // A decoder in flight holds about as many pictures whatever their size (its threads' and
    // its references'): as many spares as that, so a 4K stream reuses its pictures as a 1080p
    // one does, within a ceiling for the memory they hold.
    static constexpr std::size_t keptPictures = 10;
    static constexpr std::size_t keptBytes = 128u << 20;
    static constexpr std::size_t hugePageBytes = 2u << 20;

    static PictureMemory& instance() {
        static auto* memory = new PictureMemory;  // never destroyed: pictures may outlive statics
        return *memory;
    }

    uint8_t* take(std::size_t size) {
        {
            std::lock_guard lock(mutex_);
            for (auto it = spare_.begin(); it != spare_.end(); ++it) {
                if (it->second != size) continue;
                uint8_t* data = it->first;
                spareBytes_ -= size;
                spare_.erase(it);
                return data;
            }
        }
        void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) return nullptr;
        // A 4K picture in small pages is some 3,000 page faults as the decoder first writes it,
        // which several decoders seeking side by side pay for every picture beyond the spares.
        if (size >= hugePageBytes) madvise(memory, size, MADV_HUGEPAGE);
        return static_cast<uint8_t*>(memory);
    }

    // The newest pictures stay spare and the oldest go: spares of a stream no longer decoded
    // (another size) would otherwise hold the room for good, and every picture of the stream
    // decoded now would be mapped and faulted in afresh.
    void give(uint8_t* data, std::size_t size) {
        std::vector<std::pair<uint8_t*, std::size_t>> unmapped;
        {
            std::lock_guard lock(mutex_);
            if (size > keptBytes) {
                unmapped.emplace_back(data, size);
            } else {
                spare_.emplace_back(data, size);
                spareBytes_ += size;
                while (spareBytes_ > keptBytes || spare_.size() > keptPictures) {
                    unmapped.push_back(spare_.front());
                    spareBytes_ -= spare_.front().second;
                    spare_.erase(spare_.begin());
                }
            }
        }
        for (auto [memory, bytes] : unmapped) munmap(memory, bytes);
    }

private:
    std::mutex mutex_;
    std::vector<std::pair<uint8_t*, std::size_t>> spare_;
    std::size_t spareBytes_ = 0;
};

void givePicture(void* opaque, uint8_t* data) {
    PictureMemory::instance().give(data, reinterpret_cast<std::size_t>(opaque));
}

int unpooledBuffer(AVCodecContext* s, AVFrame* f, int flags) {
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(f->format));
    if (!(s->codec->capabilities & AV_CODEC_CAP_DR1) || !desc ||
        (desc->flags & (AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_HWACCEL)) || f->width <= 0 || f->height <= 0)
        return avcodec_default_get_buffer2(s, f, flags);
    int w = f->width, h = f->height;
    int align[AV_NUM_DATA_POINTERS];
    avcodec_align_dimensions2(s, &w, &h, align);
    int linesize[4];
    if (av_image_fill_linesizes(linesize, AVPixelFormat(f->format), w) < 0)
        return avcodec_default_get_buffer2(s, f, flags);
    for (int i = 0; i < 4; ++i) linesize[i] = FFALIGN(linesize[i], std::max(64, align[i]));
    std::size_t planes[4] = {};
    const ptrdiff_t lines[4] = {linesize[0], linesize[1], linesize[2], linesize[3]};
    if (av_image_fill_plane_sizes(planes, AVPixelFormat(f->format), h, lines) < 0)
        return avcodec_default_get_buffer2(s, f, flags);
    std::size_t total = 16 + 64;
    for (std::size_t p : planes) total += FFALIGN(p, 64);
    total = FFALIGN(total, 4096);
    uint8_t* memory = PictureMemory::instance().take(total);
    if (!memory) return AVERROR(ENOMEM);
    f->buf[0] = av_buffer_create(memory, total, givePicture, reinterpret_cast<void*>(total), 0);
    if (!f->buf[0]) {
        PictureMemory::instance().give(memory, total);
        return AVERROR(ENOMEM);
    }
    uint8_t* at = memory;
    for (int i = 0; i < 4; ++i) {
        f->data[i] = planes[i] ? at : nullptr;
        f->linesize[i] = planes[i] ? linesize[i] : 0;
        at += FFALIGN(planes[i], 64);
    }
    f->extended_data = f->data;
    return 0;
}
}  // namespace

MediaResult<std::unique_ptr<StreamDecoder>> StreamDecoder::open(const std::string& path,
                                                                std::int64_t startPts, int threads,
                                                                std::int64_t threadPictureBytes) {
    ff::quietLogs();
    if (auto refusal = notARegularFile(path)) return mediaError(MediaError::Kind::OpenFailed, {}, *refusal);
    AVFormatContext* raw = nullptr;
    if (int r = avformat_open_input(&raw, path.c_str(), nullptr, nullptr); r < 0)
        return mediaError(MediaError::Kind::OpenFailed, path,
                          "cannot open the file (" + ff::errorText(r) + ")");
    ff::InputContext fmt(raw);
    if (int r = probeStreams(raw); r < 0)
        return mediaError(MediaError::Kind::OpenFailed, path, "not a readable media file");
    return open(std::move(fmt), path, startPts, threads, threadPictureBytes);
}

MediaResult<std::unique_ptr<StreamDecoder>> StreamDecoder::open(ff::InputContext probed,
                                                                const std::string& path,
                                                                std::int64_t startPts, int threads,
                                                                std::int64_t threadPictureBytes) {
    std::unique_ptr<StreamDecoder> d(new StreamDecoder);
    d->path_ = path;
    d->startPts_ = startPts;
    d->fixedThreads_ = threads;
    d->threadPictureBytes_ = threadPictureBytes;
    d->fmt_ = std::move(probed);
    AVFormatContext* raw = d->fmt_.get();
    d->stream_ = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, &d->codec_, 0);
    if (d->stream_ < 0 || !d->codec_)
        return mediaError(MediaError::Kind::NoVideo, path,
                          "the file has no video stream that can be decoded");
    d->st_ = raw->streams[d->stream_];
    for (unsigned i = 0; i < raw->nb_streams; ++i)
        if (int(i) != d->stream_) raw->streams[i]->discard = AVDISCARD_ALL;
    if (auto r = d->openCodec(d->wantedThreads()); !r) return gt::Unexpected(r.error());
    return d;
}

MediaResult<void> StreamDecoder::openCodec(int threads) {
    dec_.reset(avcodec_alloc_context3(codec_));
    if (!dec_ || avcodec_parameters_to_context(dec_.get(), st_->codecpar) < 0)
        return gt::Unexpected(error(MediaError::Kind::OpenFailed, "cannot set up the video decoder"));
    dec_->pkt_timebase = st_->time_base;
    dec_->get_buffer2 = unpooledBuffer;
    dec_->thread_count = threads;
    dec_->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    if (int r = avcodec_open2(dec_.get(), codec_, nullptr); r < 0)
        return gt::Unexpected(
            error(MediaError::Kind::OpenFailed, "cannot open the video decoder (" + ff::errorText(r) + ")"));
    return {};
}

int StreamDecoder::threads() const {
    return dec_ ? dec_->thread_count : 0;
}

int StreamDecoder::wantedThreads() const {
    if (fixedThreads_ > 0) return fixedThreads_;
    // Each frame thread holds a picture of its own: at 4K many threads cost more memory than
    // they gain in speed.
    const std::int64_t picture = std::int64_t(st_->codecpar->width) * st_->codecpar->height * 3 / 2;
    const int byMemory =
        picture > 0 ? int(std::clamp<std::int64_t>(threadPictureBytes_ / picture, 2, 16)) : 16;
    const int share = decoderThreads();
    const int cores = std::max(share, QThread::idealThreadCount());
    if (const int asked = seekThreads_.load(); asked > 0) return std::min({asked, cores, byMemory});
    return std::min(std::min(threadShares_ * share, cores), byMemory);
}

void StreamDecoder::release() {
    dec_.reset();
    lastDecoded_.reset();
    eof_ = flushSent_ = false;
}

std::int64_t StreamDecoder::secondsInPts(double seconds) const {
    return av_rescale_q(std::int64_t(seconds * 1000), AVRational{1, 1000}, st_->time_base);
}

MediaResult<std::optional<DecodedFrame>> StreamDecoder::decodeOne(const Cancelled& cancelled) {
    if (!dec_) return gt::Unexpected(error(MediaError::Kind::DecodeFailed, "the decoder was not started"));
    int bad = 0;
    for (;;) {
        if (cancelled && cancelled()) return gt::Unexpected(error(MediaError::Kind::Cancelled, "cancelled"));
        auto frame = ff::makeFrame();
        int r = avcodec_receive_frame(dec_.get(), frame.get());
        if (r == 0) {
            framesDecoded_.fetch_add(1, std::memory_order_relaxed);
            // The decoder's own presentation time after reordering; the guessed one only
            // when a frame has none (its guess may switch to decode times mid-stream).
            std::int64_t pts = frame->pts;
            if (pts == AV_NOPTS_VALUE) pts = frame->best_effort_timestamp;
            if (pts == AV_NOPTS_VALUE) pts = lastDecoded_ ? *lastDecoded_ + 1 : startPts_;
            if (lastDecoded_ && pts <= *lastDecoded_) continue;  // out of order: not presentable
            lastDecoded_ = pts;
            DecodedFrame out;
            out.pts = pts;
            out.duration = std::max<std::int64_t>(0, frame->pkt_duration);
            out.frame = std::move(frame);
            return std::optional(std::move(out));
        }
        if (r == AVERROR_EOF) {
            eof_ = true;
            return std::optional<DecodedFrame>();
        }
        if (r != AVERROR(EAGAIN)) {
            // A threaded decoder reports a broken packet here, frames later; the frames after
            // it still come (a file cut off mid-packet, a damaged stretch).
            if (++bad > maxBadPackets)
                return gt::Unexpected(
                    error(MediaError::Kind::DecodeFailed, "decoding failed (" + ff::errorText(r) + ")"));
            continue;
        }
        if (flushSent_) return gt::Unexpected(error(MediaError::Kind::DecodeFailed, "the decoder stalled"));
        r = av_read_frame(fmt_.get(), pkt_.get());
        if (r < 0) {
            // The end of the data, or data that breaks off (a file cut short): what was read is
            // all there is.
            flushSent_ = true;
            avcodec_send_packet(dec_.get(), nullptr);
            continue;
        }
        if (pkt_->stream_index == stream_) {
            // Per packet: frame threads take the setting with each packet they are given.
            dec_->skip_frame = skipBefore_ && pkt_->pts != AV_NOPTS_VALUE && pkt_->pts < *skipBefore_
                                   ? AVDISCARD_NONREF
                                   : AVDISCARD_DEFAULT;
            r = avcodec_send_packet(dec_.get(), pkt_.get());
            if (r < 0 && r != AVERROR(EAGAIN) && ++bad > maxBadPackets) {
                av_packet_unref(pkt_.get());
                return gt::Unexpected(
                    error(MediaError::Kind::DecodeFailed, "the video data cannot be decoded"));
            }
        }
        av_packet_unref(pkt_.get());
    }
}

MediaResult<void> StreamDecoder::seekRaw(std::int64_t ts) {
    AVFormatContext* fmt = fmt_.get();
    int r = -1;
    const bool byBytes = !(fmt->iformat->flags & AVFMT_NO_BYTE_SEEK) && fmt->pb;
    // To the very start by position where the format allows it: timestamp seeks in transport
    // and program streams may land on a later keyframe. Not in Matroska: from a byte position
    // it resumes at the next cluster, the second one from 0; its cues find the first.
    const bool matroska = std::string_view(fmt->iformat->name).find("matroska") != std::string_view::npos;
    if (ts <= startPts_ && byBytes && !matroska) r = av_seek_frame(fmt, -1, 0, AVSEEK_FLAG_BYTE);
    if (r < 0 && byBytes && index_) {
        if (auto key = index_->keyBefore(ts)) r = av_seek_frame(fmt, -1, key->pos, AVSEEK_FLAG_BYTE);
    }
    if (r < 0) r = av_seek_frame(fmt, stream_, ts, AVSEEK_FLAG_BACKWARD);
    if (r < 0) r = avformat_seek_file(fmt, stream_, INT64_MIN, ts, ts, 0);
    if (r < 0) r = av_seek_frame(fmt, stream_, startPts_, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY);
    if (r < 0)
        return gt::Unexpected(
            error(MediaError::Kind::DecodeFailed, "cannot seek (" + ff::errorText(r) + ")"));
    // Other readers opened or closed since: take this decoder's new share of the threads.
    if (const int want = wantedThreads(); !dec_ || want != threads()) {
        if (auto opened = openCodec(want); !opened) return opened;
    } else {
        avcodec_flush_buffers(dec_.get());
    }
    lastDecoded_.reset();
    eof_ = flushSent_ = false;
    return {};
}

MediaResult<std::optional<DecodedFrame>> StreamDecoder::seekFor(std::int64_t target,
                                                                const Cancelled& cancelled) {
    std::int64_t ts = target;
    for (int attempt = 0;; ++attempt) {
        if (auto s = seekRaw(ts); !s) return gt::Unexpected(s.error());
        auto first = decodeOne(cancelled);
        if (!first) return first;
        const bool fromStart = ts <= startPts_;
        fromStart_ = fromStart;
        if (fromStart || attempt >= 4 || (*first && (*first)->pts <= target)) return first;
        // The demuxer landed after the target (keyframe times are decode times, transport
        // streams are searched by position) or past the last keyframe: step back further.
        ts = attempt == 3 ? startPts_ : ts - secondsInPts(double(1 << attempt));
    }
}

std::optional<std::int64_t> StreamDecoder::keyFrameBefore(std::int64_t target) const {
    if (index_) {
        if (auto key = index_->keyBefore(target)) return key->pts;
    }
    const int idx = av_index_search_timestamp(st_, target, AVSEEK_FLAG_BACKWARD);
    if (idx >= 0) {
        if (const AVIndexEntry* e = avformat_index_get_entry(st_, idx)) return e->timestamp;
    }
    return std::nullopt;
}

bool StreamDecoder::forwardReaches(std::int64_t target) const {
    if (!lastDecoded_ || eof_ || *lastDecoded_ >= target) return false;
    if (auto key = keyFrameBefore(target)) return *key <= *lastDecoded_;
    return target - *lastDecoded_ <= secondsInPts(2);
}

}  // namespace gt::media
