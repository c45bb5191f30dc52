/*
 * Opens a media file with FFmpeg and describes its best video stream: timing, size, rotation and
 * tags. probeFile does the work and returns the description together with the format context still
 * open, so that a caller can go on reading; MediaAsset::open takes only the description from it.
 * Stream probes go through probeStreams, which records their number and the latest thread in
 * process-wide atomics.
 */
#include "platform/media/media_asset.h"

#include "core/regular_file.h"
#include "platform/media/ffmpeg_handles.h"
#include "platform/media/probed_file.h"

extern "C" {
#include <libavutil/display.h>
}
#include <atomic>
#include <cmath>

namespace gt::media {

// Results follow the order of items, not of keys, and a tag that occurs twice gives two values.
QStringList MediaMetadata::values(const QStringList& keys) const {
    QStringList out;
    for (const auto& [key, value] : items)
        if (keys.contains(key)) out << value;
    return out;
}

QStringList MediaMetadata::copyrights() const {
    return values({QStringLiteral("copyright"), QStringLiteral("\u00a9cpy"),
                   QStringLiteral("com.apple.quicktime.copyright")});
}

QStringList MediaMetadata::descriptions() const {
    return values({QStringLiteral("description"), QStringLiteral("\u00a9des"),
                   QStringLiteral("com.apple.quicktime.description")});
}

QStringList MediaMetadata::creationDates() const {
    // The QuickTime date wins outright: creation_time is read only when there is none, and the two
    // are never mixed.
    const QStringList quicktime = values({QStringLiteral("com.apple.quicktime.creationdate")});
    return quicktime.isEmpty() ? values({QStringLiteral("creation_time")}) : quicktime;
}

namespace {

void appendTags(MediaMetadata& metadata, const AVDictionary* dict) {
    const AVDictionaryEntry* e = nullptr;
    // An empty key with the ignore-suffix flag matches every entry, and passing the last entry
    // back continues the walk after it.
    while ((e = av_dict_get(dict, "", e, AV_DICT_IGNORE_SUFFIX)))
        metadata.items.emplace_back(QString::fromUtf8(e->key), QString::fromUtf8(e->value));
}

int rotationOf(const AVStream* st) {
    double angle = 0;
    std::size_t size = 0;
    if (const auto* matrix = av_stream_get_side_data(st, AV_PKT_DATA_DISPLAYMATRIX, &size);
        matrix && size >= 9 * sizeof(int32_t)) {
        // av_display_rotation_get gives counter-clockwise degrees.
        angle = -av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
    } else if (const auto* tag = av_dict_get(st->metadata, "rotate", nullptr, 0)) {
        angle = std::atof(tag->value);
    }
    // A degenerate matrix gives NaN, which must not reach the rounding below.
    if (!std::isfinite(angle)) return 0;
    // Snaps to a quarter turn from 0 to 270: -90 stays -90 after the remainder and becomes 270,
    // 450 becomes 90, and 44 becomes 0.
    int degrees = int(std::lround(angle / 90.0)) * 90 % 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

std::atomic<int> probes{0};
std::atomic<std::thread::id> lastProbeThread{};

}  // namespace

int probeStreams(AVFormatContext* format) {
    probes.fetch_add(1, std::memory_order_relaxed);
    lastProbeThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    return avformat_find_stream_info(format, nullptr);
}

int streamProbesMade() {
    return probes.load(std::memory_order_relaxed);
}

std::thread::id lastStreamProbeThread() {
    return lastProbeThread.load(std::memory_order_relaxed);
}

MediaResult<ProbedFile> probeFile(const QString& path) {
    ff::quietLogs();
    const std::string p = path.toStdString();
    if (auto refusal = notARegularFile(p)) return mediaError(MediaError::Kind::OpenFailed, {}, *refusal);
    AVFormatContext* raw = nullptr;
    // On failure FFmpeg frees the context itself, so the owner below is made only once the open
    // has succeeded.
    if (int err = avformat_open_input(&raw, p.c_str(), nullptr, nullptr); err < 0)
        return mediaError(MediaError::Kind::OpenFailed, p,
                          "cannot open the file (" + ff::errorText(err) + ")");
    ff::InputContext fmt(raw);
    if (int err = probeStreams(fmt.get()); err < 0)
        return mediaError(MediaError::Kind::OpenFailed, p,
                          "not a readable media file (" + ff::errorText(err) + ")");
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(fmt.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    // Asking for a codec makes FFmpeg pass over streams it has no decoder for, so a file whose
    // video cannot be decoded also ends here.
    if (index < 0 || !codec)
        return mediaError(MediaError::Kind::NoVideo, p, "the file has no video stream that can be decoded");
    const AVStream* st = fmt->streams[index];

    ProbedFile probed;
    MediaAssetInfo& info = probed.info;
    info.path = path;
    info.container = QString::fromUtf8(fmt->iformat->name);
    info.codec = QString::fromUtf8(codec->name);
    info.timeBase = {st->time_base.num, st->time_base.den};
    info.timescale = ff::timescaleOf(st->time_base);
    // An unknown rate of 0/0 is stored as 0/1: the denominator is never zero, and a zero numerator
    // tells that the rate is unknown.
    info.frameRate = {st->avg_frame_rate.num, st->avg_frame_rate.den ? st->avg_frame_rate.den : 1};
    info.nominalFrameRate = {st->r_frame_rate.num, st->r_frame_rate.den ? st->r_frame_rate.den : 1};
    // This is the container's word only; FrameReader::Impl::findFirst moves it to the time of the
    // first decoded frame.
    info.startPts = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
    info.size = QSize(st->codecpar->width, st->codecpar->height);
    info.rotation = rotationOf(st);
    info.frameCountHint = st->nb_frames;
    const AVRational ts{1, info.timescale};
    // The stream's own duration comes first, then the container's, which counts in microseconds:
    // 2500000 at a timescale of 600 becomes 1500. With neither, the duration is zero.
    if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
        info.duration = {av_rescale_q(st->duration, st->time_base, ts), info.timescale};
    else if (fmt->duration != AV_NOPTS_VALUE && fmt->duration > 0)
        info.duration = {av_rescale_q(fmt->duration, AV_TIME_BASE_Q, ts), info.timescale};
    else
        info.duration = MediaTime::zero(info.timescale);
    // The file's tags go in before the stream's, so lookups by key list them first.
    appendTags(info.metadata, fmt->metadata);
    appendTags(info.metadata, st->metadata);
    // The context moves out last, because st points into it and the lines above still read through
    // fmt.
    probed.format = std::move(fmt);
    return probed;
}

MediaResult<MediaAsset> MediaAsset::open(const QString& path) {
    auto probed = probeFile(path);
    if (!probed) return gt::Unexpected(probed.error());
    MediaAsset asset;
    asset.info_ = std::move(probed->info);
    return asset;
}

}  // namespace gt::media
