#include "platform/media/exporter.h"

#include "platform/media/ffmpeg_handles.h"

#include "platform/media/frame_reader.h"
#include "platform/media/media_task.h"
#include "platform/media/video_encoder.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <future>

namespace gt::media {

std::vector<std::pair<QString, QString>> exportableMetadata(const MediaMetadata& metadata) {
    static const QStringList technical{QStringLiteral("major_brand"), QStringLiteral("minor_version"),
                                       QStringLiteral("compatible_brands"), QStringLiteral("encoder"),
                                       QStringLiteral("handler_name"), QStringLiteral("vendor_id"),
                                       QStringLiteral("language"), QStringLiteral("timecode")};
    std::vector<std::pair<QString, QString>> out;
    for (const auto& item : metadata.items) {
        if (technical.contains(item.first)) continue;
        const bool seen = std::any_of(out.begin(), out.end(), [&](const auto& o) { return o.first == item.first; });
        if (!seen) out.push_back(item);
    }
    return out;
}

namespace {

// The decoding side of one track: the reader of the segment in use, opened when the segment
// starts and closed when it ends, so a composition of many tracks keeps only the readers of
// the segments on screen.
class TrackSource {
public:
    TrackSource(const CompositionTrack& track, const std::atomic<bool>* cancel) : track_(track), cancel_(cancel) {
        for (const auto& s : track_.segments)
            if (!end_.isValid() || end_ < s.at + s.duration) end_ = s.at + s.duration;
    }

    // The picture of this track at composition time `t`, as stored; a null image when no
    // segment covers it. rotation() tells how to turn it upright.
    MediaResult<QImage> pictureAt(MediaTime t) {
        for (std::size_t i = 0; i < track_.segments.size(); ++i) {
            const CompositionSegment& s = track_.segments[i];
            if (t < s.at || !(t < s.at + s.duration)) continue;
            if (int(i) != segment_) {
                reader_.reset();
                FrameReader::Options options;
                // A few frames in the decoder's format: a slower source shows one frame twice.
                options.cacheBytes = 24 << 20;
                options.decodeAhead = false;
                auto opened = FrameReader::open(s.source, options);
                if (!opened) return gt::Unexpected(opened.error());
                reader_ = std::move(*opened);
                reader_->setCancelFlag(cancel_);
                rotation_ = reader_->info().rotation;
                segment_ = int(i);
            }
            auto frame = reader_->frameAt(s.sourceStart + (t - s.at));
            if (!frame) return gt::Unexpected(frame.error());
            return std::move(frame->image);
        }
        if (reader_ && !(t < end_)) {
            reader_.reset();  // the track is over
            segment_ = -1;
        }
        return QImage();
    }
    int rotation() const { return rotation_; }

private:
    const CompositionTrack& track_;
    const std::atomic<bool>* cancel_;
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
    case 90: painter.translate(h, 0); break;
    case 180: painter.translate(w, h); break;
    case 270: painter.translate(0, w); break;
    default: break;
    }
    painter.rotate(rotation);
    painter.drawImage(QPointF(0, 0), picture);
    painter.restore();
}

using Pictures = MediaResult<std::vector<QImage>>;

Pictures gather(std::vector<TrackSource>& sources, MediaTime t) {
    std::vector<std::future<MediaResult<QImage>>> parts;
    for (std::size_t i = 1; i < sources.size(); ++i)
        parts.push_back(std::async(std::launch::async, [&sources, i, t] { return sources[i].pictureAt(t); }));
    std::vector<QImage> pictures(sources.size());
    MediaResult<QImage> first = sources.empty() ? MediaResult<QImage>(QImage()) : sources[0].pictureAt(t);
    std::optional<MediaError> failure;
    if (!first) failure = first.error();
    else if (!sources.empty()) pictures[0] = std::move(*first);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto r = parts[i].get();
        if (!r && !failure) failure = r.error();
        else if (r) pictures[i + 1] = std::move(*r);
    }
    if (failure) return gt::Unexpected(*failure);
    return pictures;
}

}  // namespace

MediaResult<void> Exporter::run(const Composition& c, const ExportSettings& settings, const std::atomic<bool>* cancel,
                                const ProgressFn& progress) {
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
    auto encoder = VideoEncoder::create(es);
    if (!encoder) return gt::Unexpected(encoder.error());

    std::vector<TrackSource> sources;
    sources.reserve(c.tracks.size());
    for (const auto& track : c.tracks) sources.emplace_back(track, cancel);
    const auto timeOf = [&](int i) { return MediaTime{std::int64_t(i) * step.value, step.timescale}; };
    const auto cancelled = [&] { return cancel && cancel->load(); };

    // Three stages overlap: the sources of frame i+1 are decoded, frame i is painted, and
    // frame i-1 is converted and handed to the encoder. Two canvases take turns.
    const QSize size = (*encoder)->size();
    QImage canvases[2] = {ff::paddedImage(size.width(), size.height()), ff::paddedImage(size.width(), size.height())};
    std::future<MediaResult<void>> writing;
    const auto waitForWrite = [&]() -> MediaResult<void> {
        return writing.valid() ? writing.get() : MediaResult<void>();
    };
    std::future<Pictures> next = std::async(std::launch::async, [&] { return gather(sources, timeOf(0)); });
    for (int i = 0; i < frames; ++i) {
        Pictures pictures = next.get();
        if (!pictures) return gt::Unexpected(pictures.error());
        if (cancelled()) return mediaError(MediaError::Kind::Cancelled, destination, "cancelled");
        if (i + 1 < frames) next = std::async(std::launch::async, [&, t = timeOf(i + 1)] { return gather(sources, t); });

        const MediaTime t = timeOf(i);
        QImage& canvas = canvases[i % 2];
        // Black where no opaque picture lies (a clip that has ended, a smaller second video).
        QRegion uncovered(canvas.rect());
        for (std::size_t k = 0; k < c.tracks.size(); ++k)
            if (!(*pictures)[k].isNull() && c.tracks[k].opacity >= 1.0)
                uncovered -= uprightRect(c.tracks[k], (*pictures)[k].size(), sources[k].rotation()).toAlignedRect();
        if (!uncovered.isEmpty()) canvas.fill(Qt::black);
        {
            QPainter painter(&canvas);
            for (std::size_t k = 0; k < c.tracks.size(); ++k) {
                if ((*pictures)[k].isNull()) continue;
                painter.setOpacity(c.tracks[k].opacity);
                paintUpright(painter, c.tracks[k], (*pictures)[k], sources[k].rotation());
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
        writing = std::async(std::launch::async, [&encoder, &canvas, i] { return (*encoder)->write(canvas, i, 1); });
        if (progress) progress(double(i + 1) / frames);
    }
    if (auto w = waitForWrite(); !w) return w;
    return (*encoder)->finish();
}

MediaTask* startExport(const Composition& composition, const ExportSettings& settings, QObject* parent) {
    return MediaTask::start(
        [composition, settings](const std::atomic<bool>& cancel, const ProgressFn& progress) {
            return Exporter::run(composition, settings, &cancel, progress);
        },
        parent);
}

}  // namespace gt::media
