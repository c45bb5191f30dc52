#include "platform/media/video_encoder.h"

#include "core/atomic_file.h"
#include "platform/media/ffmpeg_handles.h"

extern "C" {
#include <libavutil/opt.h>
}
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gt::media {

namespace {
// libx264 asks for transparent huge pages on each buffer of 2 MB or more, and a huge page is
// resident as soon as one byte of it is touched: every thread's output buffer, sized for the
// largest picture and mostly unused, then costs 2 MB, as do buffers touched in part (29 MB at
// 1080p with eight threads). While such an encoder is open the process takes ordinary pages;
// its own setting comes back when the last one closes. Only new mappings are concerned, and no
// other code of ours asks for huge pages.
class OrdinaryPages {
public:
    OrdinaryPages() {
        Shared& s = shared();
        std::lock_guard lock(s.mutex);
        if (s.open++ == 0) {
            s.previous = prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0);
            if (s.previous == 0) prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
        }
    }
    ~OrdinaryPages() {
        Shared& s = shared();
        std::lock_guard lock(s.mutex);
        if (--s.open == 0 && s.previous == 0) prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);
    }
    OrdinaryPages(const OrdinaryPages&) = delete;
    OrdinaryPages& operator=(const OrdinaryPages&) = delete;

private:
    // The encoders open in the process, and its own setting from before the first of them.
    struct Shared {
        std::mutex mutex;
        int open = 0;
        int previous = 0;
    };
    static Shared& shared() {
        static Shared s;
        return s;
    }
};
// ".<name>.<8 hex digits>.part": the name an export's movie has while it is written.
bool isExportTemporary(std::string_view name) {
    constexpr std::string_view suffix = ".part";
    constexpr std::size_t digits = 8;
    if (name.size() < 1 + 1 + 1 + digits + suffix.size() || name.front() != '.' ||
        name.substr(name.size() - suffix.size()) != suffix)
        return false;
    const std::string_view tail = name.substr(name.size() - suffix.size() - digits - 1, digits + 1);
    return tail.front() == '.' && std::all_of(tail.begin() + 1, tail.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// An export killed while it wrote leaves its hidden movie behind, as large as it had grown:
// the next export into the folder removes those no live export holds (each keeps a lock on
// its own while it writes).
void removeDeadExportTemporaries(const std::string& folder) {
    removeUnheldTemporaries(folder, isExportTemporary);
}
}  // namespace

struct VideoEncoder::Impl {
    // First, so that it ends after the encoder has given back its memory.
    std::optional<OrdinaryPages> pages;
    std::string destination, temporary;
    bool replaceExisting = false;
    ff::OutputContext out;
    ff::CodecContext enc;
    AVStream* st = nullptr;
    ff::Frame yuv = ff::makeFrame();
    ff::Packet pkt = ff::makePacket();
    ff::ImageConverter converter;
    std::map<std::int64_t, std::int64_t> durations;  // pts -> duration of the frames in flight
    bool headerWritten = false, finished = false;
    int lock = -1;  // held on the temporary while it is written

    MediaError error(MediaError::Kind kind, std::string reason) const {
        return {kind, destination, std::move(reason)};
    }
    MediaResult<void> send(AVFrame* frame, std::int64_t pts, std::int64_t duration);
    AVFrame* writableYuv();

    ~Impl() {
        out.reset();
        enc.reset();
        if (!finished && !temporary.empty()) {
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
        }
        if (lock >= 0) ::close(lock);
    }

    MediaResult<void> drain() {
        for (;;) {
            int r = avcodec_receive_packet(enc.get(), pkt.get());
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return {};
            if (r < 0)
                return gt::Unexpected(
                    error(MediaError::Kind::WriteFailed, "encoding failed (" + ff::errorText(r) + ")"));
            // The duration is set before rescaling, or MP4 durations come out short.
            if (auto it = durations.find(pkt->pts); it != durations.end()) {
                pkt->duration = it->second;
                durations.erase(it);
            }
            av_packet_rescale_ts(pkt.get(), enc->time_base, st->time_base);
            pkt->stream_index = st->index;
            r = av_interleaved_write_frame(out.get(), pkt.get());
            av_packet_unref(pkt.get());
            if (r < 0)
                return gt::Unexpected(error(MediaError::Kind::WriteFailed,
                                            "cannot write the movie (" + ff::errorText(r) + ")"));
        }
    }
};

VideoEncoder::VideoEncoder(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
VideoEncoder::~VideoEncoder() = default;

MediaResult<std::unique_ptr<VideoEncoder>> VideoEncoder::create(const EncoderSettings& s) {
    ff::quietLogs();
    auto d = std::make_unique<Impl>();
    if (s.ordinaryPages) d->pages.emplace();
    d->destination = s.destination.toStdString();
    const QFileInfo target(s.destination);
    const QString suffix = target.suffix().toLower();
    const char* format = suffix == QLatin1String("mov")                                       ? "mov"
                         : (suffix == QLatin1String("mp4") || suffix == QLatin1String("m4v")) ? "mp4"
                                                                                              : nullptr;
    if (!format)
        return mediaError(MediaError::Kind::WriteFailed, d->destination,
                          "the movie must be a .mov or .mp4 file");
    if (target.exists() && (!s.replaceExisting || target.isDir()))
        return mediaError(MediaError::Kind::FileExists, d->destination, "a file of that name already exists");
    d->replaceExisting = s.replaceExisting;
    if (!target.absoluteDir().exists())
        return mediaError(MediaError::Kind::WriteFailed, d->destination, "the folder does not exist");
    const int w = s.size.width() & ~1, h = s.size.height() & ~1;
    if (w <= 0 || h <= 0 || s.timescale <= 0)
        return mediaError(MediaError::Kind::WriteFailed, d->destination, "the picture has no size");
    d->temporary = (target.absolutePath() + QStringLiteral("/.") + target.completeBaseName() +
                    QString::asprintf(".%08x.part", QRandomGenerator::global()->generate()))
                       .toStdString();

    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec)
        return mediaError(MediaError::Kind::WriteFailed, d->destination,
                          "the H.264 encoder is not installed");
    AVFormatContext* raw = nullptr;
    if (avformat_alloc_output_context2(&raw, nullptr, format, d->temporary.c_str()) < 0 || !raw)
        return mediaError(MediaError::Kind::WriteFailed, d->destination, "cannot set up the movie file");
    d->out.reset(raw);
    d->st = avformat_new_stream(raw, nullptr);
    d->enc.reset(avcodec_alloc_context3(codec));
    if (!d->st || !d->enc) return mediaError(MediaError::Kind::WriteFailed, d->destination, "out of memory");
    AVCodecContext* enc = d->enc.get();
    enc->width = w;
    enc->height = h;
    enc->pix_fmt = AV_PIX_FMT_YUV420P;
    enc->time_base = AVRational{1, s.timescale};
    enc->framerate = AVRational{s.frameRate.num, s.frameRate.den};
    enc->sample_aspect_ratio = AVRational{1, 1};
    enc->thread_count = std::max(0, s.threads);
    if (raw->oformat->flags & AVFMT_GLOBALHEADER) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(enc->priv_data, "preset", s.preset.toUtf8().constData(), 0);
    av_opt_set_double(enc->priv_data, "crf", s.crf, 0);
    if (!s.reorderFrames) enc->max_b_frames = 0;
    if (s.lookahead >= 0) av_opt_set_int(enc->priv_data, "rc-lookahead", s.lookahead, 0);
    if (s.lookaheadThreads > 0)
        av_opt_set(enc->priv_data, "x264-params",
                   ("lookahead-threads=" + std::to_string(s.lookaheadThreads)).c_str(), 0);
    if (int r = avcodec_open2(enc, codec, nullptr); r < 0)
        return mediaError(MediaError::Kind::WriteFailed, d->destination,
                          "cannot open the H.264 encoder (" + ff::errorText(r) + ")");
    avcodec_parameters_from_context(d->st->codecpar, enc);
    d->st->time_base = enc->time_base;
    d->st->avg_frame_rate = enc->framerate;
    for (const auto& [key, value] : s.metadata)
        av_dict_set(&raw->metadata, key.toUtf8().constData(), value.toUtf8().constData(), 0);

    // Made and locked before the sweep, so that no other export takes it for a dead one.
    d->lock = ::open(d->temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (d->lock < 0) {
        const int error = errno;
        d->temporary.clear();  // not ours to remove
        return mediaError(MediaError::Kind::WriteFailed, d->destination,
                          "cannot write in the folder (" + systemErrorText(error) + ")");
    }
    ::flock(d->lock, LOCK_EX);
    removeDeadExportTemporaries(target.absolutePath().toStdString());
    if (int r = avio_open(&raw->pb, d->temporary.c_str(), AVIO_FLAG_WRITE); r < 0)
        return mediaError(MediaError::Kind::WriteFailed, d->destination,
                          "cannot write in the folder (" + ff::errorText(r) + ")");
    AVDictionary* options = nullptr;
    // Without use_metadata_tags the MOV muxer drops the description item; faststart puts the
    // index first, so the movie plays while it is still being read (over a network share).
    av_dict_set(&options, "movflags", "use_metadata_tags+faststart", 0);
    const int r = avformat_write_header(raw, &options);
    av_dict_free(&options);
    if (r < 0)
        return mediaError(MediaError::Kind::WriteFailed, d->destination,
                          "cannot start the movie (" + ff::errorText(r) + ")");
    d->headerWritten = true;

    d->yuv->format = enc->pix_fmt;
    d->yuv->width = w;
    d->yuv->height = h;
    if (av_frame_get_buffer(d->yuv.get(), 0) < 0)
        return mediaError(MediaError::Kind::WriteFailed, d->destination, "out of memory");
    return std::unique_ptr<VideoEncoder>(new VideoEncoder(std::move(d)));
}

QSize VideoEncoder::size() const {
    return {d->enc->width, d->enc->height};
}

MediaResult<void> VideoEncoder::Impl::send(AVFrame* frame, std::int64_t pts, std::int64_t duration) {
    frame->pts = pts;
    durations[pts] = duration;
    if (int r = avcodec_send_frame(enc.get(), frame); r < 0)
        return gt::Unexpected(
            error(MediaError::Kind::WriteFailed, "encoding failed (" + ff::errorText(r) + ")"));
    return drain();
}

// The picture converted into: the encoder may still hold the previous one's buffer, then a
// fresh one is taken.
AVFrame* VideoEncoder::Impl::writableYuv() {
    if (av_frame_is_writable(yuv.get())) return yuv.get();
    av_frame_unref(yuv.get());
    yuv->format = enc->pix_fmt;
    yuv->width = enc->width;
    yuv->height = enc->height;
    return av_frame_get_buffer(yuv.get(), 0) < 0 ? nullptr : yuv.get();
}

MediaResult<void> VideoEncoder::write(const QImage& image, std::int64_t pts, std::int64_t duration) {
    if (d->finished)
        return gt::Unexpected(d->error(MediaError::Kind::WriteFailed, "the movie is already complete"));
    AVFrame* yuv = d->writableYuv();
    if (!yuv) return gt::Unexpected(d->error(MediaError::Kind::WriteFailed, "out of memory"));
    QImage rgb = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
                         image.format() == QImage::Format_ARGB32_Premultiplied
                     ? image
                     : image.convertToFormat(QImage::Format_RGB32);
    if (!d->converter.fromImage(rgb, yuv))
        return gt::Unexpected(d->error(MediaError::Kind::WriteFailed, "the picture cannot be converted"));
    return d->send(yuv, pts, duration);
}

MediaResult<void> VideoEncoder::write(const AVFrame& picture, std::int64_t pts, std::int64_t duration) {
    if (d->finished)
        return gt::Unexpected(d->error(MediaError::Kind::WriteFailed, "the movie is already complete"));
    if (picture.format == d->enc->pix_fmt && picture.width == d->enc->width &&
        picture.height == d->enc->height) {
        ff::Frame same = ff::makeFrame();
        if (!same || av_frame_ref(same.get(), &picture) < 0)
            return gt::Unexpected(d->error(MediaError::Kind::WriteFailed, "out of memory"));
        // The source's frame type would force the encoder's (a B-frame where none are made).
        same->pict_type = AV_PICTURE_TYPE_NONE;
        same->key_frame = 0;
        while (same->nb_side_data > 0) av_frame_remove_side_data(same.get(), same->side_data[0]->type);
        return d->send(same.get(), pts, duration);
    }
    AVFrame* yuv = d->writableYuv();
    if (!yuv) return gt::Unexpected(d->error(MediaError::Kind::WriteFailed, "out of memory"));
    if (!d->converter.convert(&picture, yuv))
        return gt::Unexpected(d->error(MediaError::Kind::WriteFailed, "the picture cannot be converted"));
    return d->send(yuv, pts, duration);
}

MediaResult<void> VideoEncoder::finish(const std::atomic<bool>* cancel) {
    if (d->finished) return {};
    avcodec_send_frame(d->enc.get(), nullptr);
    if (auto r = d->drain(); !r) return r;
    if (int r = av_write_trailer(d->out.get()); r < 0)
        return gt::Unexpected(
            d->error(MediaError::Kind::WriteFailed, "cannot complete the movie (" + ff::errorText(r) + ")"));
    d->out.reset();  // closes the file
    // The flush takes a while: a cancel that came meanwhile leaves no file (the hidden one goes
    // with the encoder).
    if (cancel && cancel->load()) return gt::Unexpected(d->error(MediaError::Kind::Cancelled, "cancelled"));
    if (d->replaceExisting) {
        std::error_code ec;
        std::filesystem::rename(d->temporary, d->destination, ec);  // replaces the old file in one step
        if (ec) return gt::Unexpected(d->error(MediaError::Kind::WriteFailed, ec.message()));
        d->finished = true;
        return {};
    }
    auto moved = gt::renameNoReplace(d->temporary, d->destination);
    if (!moved) {
        const bool exists = std::filesystem::exists(d->destination);
        return gt::Unexpected(d->error(exists ? MediaError::Kind::FileExists : MediaError::Kind::WriteFailed,
                                       exists ? "a file of that name already exists" : moved.error().reason));
    }
    d->finished = true;
    return {};
}

}  // namespace gt::media
