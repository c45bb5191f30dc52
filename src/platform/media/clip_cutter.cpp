#include "platform/media/clip_cutter.h"

#include "platform/media/frame_reader.h"
#include "platform/media/video_encoder.h"

#include <algorithm>

namespace gt::media {

MediaResult<ClipResult> ClipCutter::cut(const ClipRequest& request, const std::atomic<bool>* cancel,
                                        const ProgressFn& progress) {
    // Nothing cached, no decode-ahead: the cut holds the frame it encodes and the one after.
    FrameReader::Options options;
    options.cacheBytes = 0;
    options.decodeAhead = false;
    auto opened = FrameReader::open(request.source, options);
    if (!opened) return gt::Unexpected(opened.error());
    FrameReader& reader = **opened;
    reader.setCancelFlag(cancel);
    const MediaAssetInfo& info = reader.info();
    const std::int32_t ts = info.timescale;
    const MediaTime start = (request.start.isValid() ? request.start : MediaTime::zero(ts)).convertedTo(ts);
    const MediaTime end = (request.end.isValid() && start < request.end) ? std::min(request.end, info.duration).convertedTo(ts)
                                                                         : info.duration;
    if (!(start < end))
        return mediaError(MediaError::Kind::OutOfRange, request.source.toStdString(), "the clip starts after the end of the recording");

    EncoderSettings settings;
    settings.destination = request.destination;
    settings.size = info.size;
    settings.timescale = ts;
    settings.frameRate = info.frameRate.num > 0 ? info.frameRate : Rational{30, 1};
    settings.crf = request.crf;
    settings.preset = request.preset;
    settings.reorderFrames = false;
    settings.replaceExisting = request.replaceExisting;
    if (request.description) settings.metadata.emplace_back(QStringLiteral("description"), *request.description);
    if (request.copyrights) settings.metadata.emplace_back(QStringLiteral("copyright"), *request.copyrights);
    auto encoder = VideoEncoder::create(settings);
    if (!encoder) return gt::Unexpected(encoder.error());

    ClipResult result;
    MediaResult<void> written;
    const double length = (end - start).seconds();
    auto visited = reader.readRange(start, end, [&](const VideoFrame& f) {
        // The frame on screen at the start is shown from the clip's first instant; the last
        // one ends with the clip.
        const std::int64_t from = std::max(f.time.value, start.value) - start.value;
        std::int64_t to = f.duration.value > 0 ? f.time.value + f.duration.value : end.value;
        to = std::min(to, end.value) - start.value;
        written = (*encoder)->write(f.image, from, std::max<std::int64_t>(1, to - from));
        if (!written) return false;
        ++result.frames;
        if (progress) progress(std::clamp(double(to) / ts / length, 0.0, 1.0));
        return true;
    });
    if (!visited) return gt::Unexpected(visited.error());
    if (!written) return gt::Unexpected(written.error());
    if (cancel && cancel->load()) return mediaError(MediaError::Kind::Cancelled, request.destination.toStdString(), "cancelled");
    if (auto done = (*encoder)->finish(); !done) return gt::Unexpected(done.error());
    result.duration = end - start;
    return result;
}

}  // namespace gt::media
