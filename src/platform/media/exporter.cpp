#include "platform/media/exporter.h"

#include "core/usable_cores.h"
#include "platform/media/ffmpeg_handles.h"

#include "platform/media/frame_reader.h"
#include "platform/media/media_task.h"
#include "platform/media/video_encoder.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>

namespace gt::media {

std::vector<std::pair<QString, QString>> exportableMetadata(const MediaMetadata& metadata) {
    static const QStringList technical{QStringLiteral("major_brand"),       QStringLiteral("minor_version"),
                                       QStringLiteral("compatible_brands"), QStringLiteral("encoder"),
                                       QStringLiteral("handler_name"),      QStringLiteral("vendor_id"),
                                       QStringLiteral("language"),          QStringLiteral("timecode")};
    std::vector<std::pair<QString, QString>> out;
    for (const auto& item : metadata.items) {
        if (technical.contains(item.first)) continue;
        const bool seen =
            std::any_of(out.begin(), out.end(), [&](const auto& o) { return o.first == item.first; });
        if (!seen) out.push_back(item);
    }
    return out;
}

namespace {

// A track's picture at one instant: an RGB image, or the decoder's own picture when the
// export composes in the encoder's format. Both null when no segment covers the instant.
struct TrackPicture {
    QImage image;
    std::shared_ptr<const AVFrame> picture;

    bool isNull() const { return image.isNull() && !picture; }
    QSize size() const { return picture ? QSize(picture->width, picture->height) : image.size(); }
};

// The decoding side of one track: the reader of the segment in use, opened when the segment
// starts and closed when it ends, so a composition of many tracks keeps only the readers of
// the segments on screen.
class TrackSource {
public:
    TrackSource(const CompositionTrack& track, const std::atomic<bool>* cancel, bool rgb)
        : track_(track), cancel_(cancel), rgb_(rgb) {
        for (const auto& s : track_.segments)
            if (!end_.isValid() || end_ < s.at + s.duration) end_ = s.at + s.duration;
    }

    // The picture of this track at composition time `t`, as stored; null when no segment
    // covers it. rotation() tells how to turn it upright.
    MediaResult<TrackPicture> pictureAt(MediaTime t) {
        for (std::size_t i = 0; i < track_.segments.size(); ++i) {
            const CompositionSegment& s = track_.segments[i];
            if (t < s.at || !(t < s.at + s.duration)) continue;
            if (int(i) != segment_) {
                reader_.reset();
                FrameReader::Options options;
                // A few frames in the decoder's format: a slower source shows one frame twice.
                options.cacheBytes = 24 << 20;
                options.decodeAhead = false;
                options.rgbImages = rgb_;
                auto opened = FrameReader::open(s.source, options);
                if (!opened) return gt::Unexpected(opened.error());
                reader_ = std::move(*opened);
                reader_->setCancelFlag(cancel_);
                rotation_ = reader_->info().rotation;
                segment_ = int(i);
            }
            auto frame = reader_->frameAt(s.sourceStart + (t - s.at));
            if (!frame) return gt::Unexpected(frame.error());
            return TrackPicture{std::move(frame->image), std::move(frame->picture)};
        }
        if (reader_ && !(t < end_)) {
            reader_.reset();  // the track is over
            segment_ = -1;
        }
        return TrackPicture{};
    }
    int rotation() const { return rotation_; }

private:
    const CompositionTrack& track_;
    const std::atomic<bool>* cancel_;
    bool rgb_;
    std::unique_ptr<FrameReader> reader_;
    int segment_ = -1;
    int rotation_ = 0;
    MediaTime end_;
};

// Where a track's picture lies once turned upright and scaled.
QRectF uprightRect(const CompositionTrack& track, QSize stored, int rotation) {
    const QSize upright = (rotation == 90 || rotation == 270) ? stored.transposed() : stored;
    return QRectF(track.offset, QSizeF(upright) * track.scale);
}

// Paints a stored picture upright (turned clockwise by `rotation`), scaled, at the track's
// offset; the canvas cuts what lies outside it.
void paintUpright(QPainter& painter, const CompositionTrack& track, const QImage& picture, int rotation) {
    if (rotation == 0 && track.scale == 1.0) {
        painter.drawImage(track.offset, picture);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(track.offset);
    painter.scale(track.scale, track.scale);
    const qreal w = picture.width(), h = picture.height();
    switch (rotation) {
        case 90:
            painter.translate(h, 0);
            break;
        case 180:
            painter.translate(w, h);
            break;
        case 270:
            painter.translate(0, w);
            break;
        default:
            break;
    }
    painter.rotate(rotation);
    painter.drawImage(QPointF(0, 0), picture);
    painter.restore();
}

using Pictures = MediaResult<std::vector<TrackPicture>>;

Pictures gather(std::vector<TrackSource>& sources, MediaTime t) {
    std::vector<std::future<MediaResult<TrackPicture>>> parts;
    for (std::size_t i = 1; i < sources.size(); ++i)
        parts.push_back(std::async(std::launch::async, [&sources, i, t] { return sources[i].pictureAt(t); }));
    std::vector<TrackPicture> pictures(sources.size());
    MediaResult<TrackPicture> first =
        sources.empty() ? MediaResult<TrackPicture>(TrackPicture{}) : sources[0].pictureAt(t);
    std::optional<MediaError> failure;
    if (!first)
        failure = first.error();
    else if (!sources.empty())
        pictures[0] = std::move(*first);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto r = parts[i].get();
        if (!r && !failure)
            failure = r.error();
        else if (r)
            pictures[i + 1] = std::move(*r);
    }
    if (failure) return gt::Unexpected(*failure);
    return pictures;
}

// Tracks laid side by side or one above another, unscaled, opaque, on even positions, with
// nothing painted over them: the pictures can be copied into the encoder's own format as they
// are (as ffmpeg's stack filters do), without the round trip through RGB.
bool composesInYuv(const Composition& c) {
    if (!c.drawables.empty() || c.renderSize.width() % 2 || c.renderSize.height() % 2) return false;
    return std::all_of(c.tracks.begin(), c.tracks.end(), [](const CompositionTrack& t) {
        const auto even = [](qreal v) { return v == std::floor(v) && std::int64_t(v) % 2 == 0; };
        return t.opacity >= 1.0 && t.scale == 1.0 && even(t.offset.x()) && even(t.offset.y());
    });
}

bool copiesAsIs(const TrackPicture& p, int rotation) {
    return p.isNull() || (p.picture && p.picture->format == AV_PIX_FMT_YUV420P && rotation == 0);
}

// Copies a 4:2:0 picture into the canvas at (x, y), both even, cut at the canvas's edges.
void copyPlanes(const AVFrame& from, AVFrame& to, int x, int y) {
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        const int px = x >> shift, py = y >> shift;
        const int toW = (to.width + shift) >> shift, toH = (to.height + shift) >> shift;
        const int w = std::min((from.width + shift) >> shift, toW - px);
        const int h = std::min((from.height + shift) >> shift, toH - py);
        if (w <= 0 || h <= 0 || px < 0 || py < 0) continue;
        for (int row = 0; row < h; ++row)
            std::memcpy(to.data[plane] + std::ptrdiff_t(py + row) * to.linesize[plane] + px,
                        from.data[plane] + std::ptrdiff_t(row) * from.linesize[plane], std::size_t(w));
    }
}

void fillBlack(AVFrame& f) {
    for (int plane = 0; plane < 3; ++plane) {
        const int h = plane == 0 ? f.height : (f.height + 1) / 2;
        const int w = plane == 0 ? f.width : (f.width + 1) / 2;
        for (int row = 0; row < h; ++row)
            std::memset(f.data[plane] + std::ptrdiff_t(row) * f.linesize[plane], plane == 0 ? 16 : 128,
                        std::size_t(w));
    }
}

ff::Frame yuvCanvas(QSize size) {
    ff::Frame f = ff::makeFrame();
    if (!f) return f;
    f->format = AV_PIX_FMT_YUV420P;
    f->width = size.width();
    f->height = size.height();
    if (av_frame_get_buffer(f.get(), 0) < 0) f.reset();
    return f;
}

}  // namespace

EncoderShare encoderShare(QSize renderSize) {
    // Chosen from grids measured beside the ffmpeg command line (x264 medium, crf 18, 15 cores)
    // on two pictures stacked or side by side. Above 1080p x264's own threads (22) and look-ahead
    // (40) peak at 2.0 GB for 3840x1080 and 7.1 GB for 7680x2160. Its speed there is the
    // look-ahead's analysis, which takes a sixth of the threads: at 7680x2160, 4 to 11 threads took
    // 11.3-12.7 s whatever the look-ahead's length (ffmpeg's own: 7.1-7.4 s), 16 threads 6.5 s.
    // Given threads of its own the look-ahead keeps up: 8 threads and 4 for the look-ahead took
    // 6.1-6.2 s at 3.4 GB against ffmpeg's 7.1-7.2 s at 7.1 GB; 6 and 3, 7.2 s at 3.1 GB. For
    // 1920x2160, 8 and 4 took 4.2-4.4 s at 0.96 GB (ffmpeg's own 4.6-4.8 s at 1.95 GB; 16 threads
    // without, 4.9-5.1 s at 1.3 GB). Each picture of look-ahead costs memory and no speed: 10.
    const double pictures = double(renderSize.width()) * renderSize.height() / (1920.0 * 1080.0);
    if (pictures <= 1.0) return {0, -1, 0};
    const int own = std::max(2, int(std::lround(1.5 * double(usableCores()))));
    const int threads = std::min(8, own);
    return {threads, 10, std::clamp(threads / 2, 1, 4)};
}

MediaResult<void> Exporter::run(const Composition& c, const ExportSettings& settings,
                                const std::atomic<bool>* cancel, const ProgressFn& progress) {
    const std::string destination = settings.destination.toStdString();
    const int frames = c.frameCount();
    if (frames <= 0 || c.renderSize.isEmpty())
        return mediaError(MediaError::Kind::OutOfRange, destination, "there is nothing to export");
    const MediaTime step = c.frameDuration;
    if (step.value <= 0 || step.timescale % step.value != 0)
        return mediaError(MediaError::Kind::OutOfRange, destination, "the frame duration must be 1/n s");

    EncoderSettings es;
    es.destination = settings.destination;
    es.size = c.renderSize;
    es.timescale = std::int32_t(step.timescale / step.value);
    es.frameRate = {es.timescale, 1};
    es.crf = settings.crf;
    es.preset = settings.preset;
    es.metadata = settings.metadata;
    es.replaceExisting = settings.replaceExisting;
    const EncoderShare share = encoderShare(c.renderSize);
    es.threads = share.threads;
    es.lookahead = share.lookahead;
    es.lookaheadThreads = share.lookaheadThreads;
    es.ordinaryPages = true;
    auto encoder = VideoEncoder::create(es);
    if (!encoder) return gt::Unexpected(encoder.error());

    const QSize size = (*encoder)->size();
    const bool yuv = composesInYuv(c) && size == c.renderSize;
    std::vector<TrackSource> sources;
    sources.reserve(c.tracks.size());
    for (const auto& track : c.tracks) sources.emplace_back(track, cancel, !yuv);
    const auto timeOf = [&](int i) { return MediaTime{std::int64_t(i) * step.value, step.timescale}; };
    const auto cancelled = [&] { return cancel && cancel->load(); };

    // Three stages overlap: the sources of frame i+1 are decoded, frame i is painted, and
    // frame i-1 is converted and handed to the encoder. Two canvases take turns; in the
    // encoder's format when the pictures are copied as they are, else in RGB (made when a
    // picture first needs painting: one the decoder gives in another format, or turned).
    QImage canvases[2];
    ff::Frame yuvCanvases[2];
    std::vector<PictureConverter> converters(yuv ? c.tracks.size() : 0);
    std::future<MediaResult<void>> writing;
    const auto waitForWrite = [&]() -> MediaResult<void> {
        return writing.valid() ? writing.get() : MediaResult<void>();
    };
    std::future<Pictures> next = std::async(std::launch::async, [&] { return gather(sources, timeOf(0)); });
    for (int i = 0; i < frames; ++i) {
        Pictures pictures = next.get();
        if (!pictures) return gt::Unexpected(pictures.error());
        if (cancelled()) return mediaError(MediaError::Kind::Cancelled, destination, "cancelled");
        if (i + 1 < frames)
            next = std::async(std::launch::async, [&, t = timeOf(i + 1)] { return gather(sources, t); });

        const MediaTime t = timeOf(i);
        bool asIs = yuv;
        for (std::size_t k = 0; asIs && k < c.tracks.size(); ++k)
            asIs = copiesAsIs((*pictures)[k], sources[k].rotation());
        if (asIs) {
            ff::Frame& canvas = yuvCanvases[i % 2];
            if (!canvas) canvas = yuvCanvas(size);
            if (!canvas || av_frame_make_writable(canvas.get()) < 0)
                return mediaError(MediaError::Kind::WriteFailed, destination, "out of memory");
            QRegion uncovered(QRect(QPoint(0, 0), size));
            for (std::size_t k = 0; k < c.tracks.size(); ++k)
                if (!(*pictures)[k].isNull())
                    uncovered -= QRect(c.tracks[k].offset.toPoint(), (*pictures)[k].size());
            if (!uncovered.isEmpty()) fillBlack(*canvas);
            for (std::size_t k = 0; k < c.tracks.size(); ++k)
                if (const auto& p = (*pictures)[k].picture)
                    copyPlanes(*p, *canvas, int(c.tracks[k].offset.x()), int(c.tracks[k].offset.y()));
            if (auto w = waitForWrite(); !w) return w;
            writing = std::async(std::launch::async,
                                 [&encoder, &canvas, i] { return (*encoder)->write(*canvas, i, 1); });
            if (progress) progress(double(i + 1) / frames);
            continue;
        }
        for (std::size_t k = 0; k < converters.size(); ++k) {
            TrackPicture& p = (*pictures)[k];
            if (!p.picture) continue;
            p.image = converters[k].toImage(*p.picture);
            p.picture.reset();
            if (p.image.isNull())
                return mediaError(MediaError::Kind::DecodeFailed,
                                  c.tracks[k].segments.front().source.toStdString(),
                                  "the picture cannot be converted");
        }
        QImage& canvas = canvases[i % 2];
        if (canvas.isNull()) canvas = ff::paddedImage(size.width(), size.height());
        // Black where no opaque picture lies (a clip that has ended, a smaller second video).
        QRegion uncovered(canvas.rect());
        for (std::size_t k = 0; k < c.tracks.size(); ++k)
            if (!(*pictures)[k].isNull() && c.tracks[k].opacity >= 1.0)
                uncovered -= uprightRect(c.tracks[k], (*pictures)[k].image.size(), sources[k].rotation())
                                 .toAlignedRect();
        if (!uncovered.isEmpty()) canvas.fill(Qt::black);
        {
            QPainter painter(&canvas);
            for (std::size_t k = 0; k < c.tracks.size(); ++k) {
                if ((*pictures)[k].image.isNull()) continue;
                painter.setOpacity(c.tracks[k].opacity);
                paintUpright(painter, c.tracks[k], (*pictures)[k].image, sources[k].rotation());
            }
            for (const Drawable& drawable : c.drawables) {
                const qreal opacity = drawable.opacityAt(t);
                if (opacity <= 0 || !drawable.paint) continue;
                painter.save();
                painter.setOpacity(opacity);
                drawable.paint(painter, c.renderSize, t);
                painter.restore();
            }
        }
        if (auto w = waitForWrite(); !w) return w;
        writing = std::async(std::launch::async,
                             [&encoder, &canvas, i] { return (*encoder)->write(canvas, i, 1); });
        if (progress) progress(double(i + 1) / frames);
    }
    if (auto w = waitForWrite(); !w) return w;
    // A cancel on the last frames is a cancel too: nothing is moved into place.
    if (cancelled()) return mediaError(MediaError::Kind::Cancelled, destination, "cancelled");
    return (*encoder)->finish(cancel);
}

MediaTask* startExport(const Composition& composition, const ExportSettings& settings, QObject* parent) {
    return MediaTask::start(
        [composition, settings](const std::atomic<bool>& cancel, const ProgressFn& progress) {
            return Exporter::run(composition, settings, &cancel, progress);
        },
        parent);
}

}  // namespace gt::media
