#include "platform/media/clip_cutter.h"

#include "platform/media/frame_reader.h"
#include "platform/media/video_encoder.h"

#include <QThread>
#include <algorithm>
#include <future>

namespace gt::media {

namespace {
// Each encoder thread holds pictures of its own (about 21 MB at 1080p: the picture it encodes,
// its reconstruction with the half-pixel planes, two weighting buffers). libx264's frame threads
// wait on the rows of the picture before, so eight keep about six and a half cores at work;
// eight are as many as a 1080p cut can take within the bound stated in the header (a first cut
// in a process comes to 296 MB, the encoder's buffers in ordinary pages). Slice threads cost
// little memory but encode one picture at a time and keep fewer cores at work than the frame
// threads; a shorter sync look-ahead saves one picture and slows the encoder.
const int cutEncoderThreads = std::clamp(QThread::idealThreadCount(), 2, 8);
// An eighth of a second at 50 fps instead of the preset's 40 pictures: each is a full picture.
constexpr int cutLookahead = 6;
}  // namespace

int ClipCutter::encoderThreads() {
    return cutEncoderThreads;
}

int ClipCutter::encoderLookahead() {
    return cutLookahead;
}

MediaResult<ClipResult> ClipCutter::cut(const ClipRequest& request, const std::atomic<bool>* cancel,
                                        const ProgressFn& progress) {
    // Nothing cached, no decode-ahead: the cut holds the frame it encodes and the one after.
    FrameReader::Options options;
    options.cacheBytes = 0;
    options.decodeAhead = false;
    // Far faster than the encoder already. More would shorten the stretch decoded before the
    // start, but each holds about 10 MB at 1080p for the whole cut; slice threads decode a
    // 1080p H.264 stream of four slices no faster.
    options.decoderThreads = 2;
    options.rgbImages = false;  // the decoder's pictures go to the encoder as they are
    auto opened = FrameReader::open(request.source, options);
    if (!opened) return gt::Unexpected(opened.error());
    FrameReader& reader = **opened;
    reader.setCancelFlag(cancel);
    const MediaAssetInfo& info = reader.info();
    const std::int32_t ts = info.timescale;
    const MediaTime start = (request.start.isValid() ? request.start : MediaTime::zero(ts)).convertedTo(ts);
    const MediaTime end = (request.end.isValid() && start < request.end)
                              ? std::min(request.end, info.duration).convertedTo(ts)
                              : info.duration;
    if (!(start < end))
        return mediaError(MediaError::Kind::OutOfRange, request.source.toStdString(),
                          "the clip starts after the end of the recording");

    EncoderSettings settings;
    settings.destination = request.destination;
    settings.size = info.size;
    settings.timescale = ts;
    settings.frameRate = info.frameRate.num > 0 ? info.frameRate : Rational{30, 1};
    settings.crf = request.crf;
    settings.preset = request.preset;
    settings.reorderFrames = false;
    settings.replaceExisting = request.replaceExisting;
    settings.threads = cutEncoderThreads;
    settings.lookahead = cutLookahead;
    settings.ordinaryPages = true;
    if (request.description)
        settings.metadata.emplace_back(QStringLiteral("description"), *request.description);
    if (request.copyrights) settings.metadata.emplace_back(QStringLiteral("copyright"), *request.copyrights);
    auto encoder = VideoEncoder::create(settings);
    if (!encoder) return gt::Unexpected(encoder.error());

    ClipResult result;
    const double length = (end - start).seconds();
    // Two stages overlap: the next frame is decoded and converted while this one is encoded.
    auto next = std::async(std::launch::async, [&] { return reader.frameAt(start); });
    for (int count = 0;; ++count) {
        MediaResult<VideoFrame> f = next.get();
        if (!f) {
            if (f.error().kind == MediaError::Kind::OutOfRange && count > 0) break;  // the last frame
            return gt::Unexpected(f.error());
        }
        if (count > 0 && !(f->time < end)) break;
        next = std::async(std::launch::async, [&] { return reader.nextFrame(); });
        // The frame on screen at the start is shown from the clip's first instant; the last
        // one ends with the clip.
        const std::int64_t from = std::max(f->time.value, start.value) - start.value;
        std::int64_t to = f->duration.value > 0 ? f->time.value + f->duration.value : end.value;
        to = std::min(to, end.value) - start.value;
        if (auto written = (*encoder)->write(*f->picture, from, std::max<std::int64_t>(1, to - from));
            !written) {
            next.wait();
            return gt::Unexpected(written.error());
        }
        ++result.frames;
        if (progress) progress(std::clamp(double(to) / ts / length, 0.0, 1.0));
    }
    if (cancel && cancel->load())
        return mediaError(MediaError::Kind::Cancelled, request.destination.toStdString(), "cancelled");
    if (auto done = (*encoder)->finish(cancel); !done) return gt::Unexpected(done.error());
    result.duration = end - start;
    return result;
}

}  // namespace gt::media
