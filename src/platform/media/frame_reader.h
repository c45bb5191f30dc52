#pragma once
// Exact, frame-accurate reading of a video's first video stream.
//
// Times are media times counted from the stream's first frame, in the stream's own timescale,
// so every frame is addressed by its real presentation time (variable frame rates included).
//
//  - frameAt(t): the frame on screen at t, the one whose presentation time is at or before t
//    and whose successor starts after t (zero tolerance). It seeks back to the keyframe before
//    t, decodes forward and returns that frame; when t lies a little ahead of the frame last
//    decoded it just decodes forward.
//  - nextFrame() / previousFrame(): the neighbours of the frame last returned; stepping visits
//    every frame exactly once in either direction.
//  - The decoded frames around the playhead are cached (at most 64, in the decoder's format),
//    so a step backwards after a seek costs about what a step forwards costs.
//  - readRange(): every frame of a stretch in order, handed over one at a time and not kept.
//  - A cancel flag set from another thread makes the running call end with Cancelled.
//
// Not thread-safe: one reader belongs to one thread at a time.
#include <QImage>
#include <atomic>
#include <functional>
#include <memory>

#include "platform/media/media_asset.h"
#include "platform/media/media_error.h"
#include "platform/media/media_time.h"

namespace gt::media {

struct VideoFrame {
    MediaTime time;      // presentation time from the stream's first frame
    MediaTime duration;  // until the next frame (or as the container says for the last one)
    QImage image;        // Format_RGB32, as stored (rotation is the asset's to apply)
    std::int64_t index = -1;  // position in the stream when known (readRange counts), else -1

    bool isValid() const { return time.isValid(); }
};

class FrameReader {
public:
    struct Options {
        int cacheCapacity = 64;  // capped at 64
        int decoderThreads = 0;  // 0: as many as the machine has
    };

    static MediaResult<std::unique_ptr<FrameReader>> open(const QString& path);
    static MediaResult<std::unique_ptr<FrameReader>> open(const QString& path, Options options);
    ~FrameReader();
    FrameReader(const FrameReader&) = delete;
    FrameReader& operator=(const FrameReader&) = delete;

    const MediaAssetInfo& info() const;

    MediaResult<VideoFrame> frameAt(MediaTime time);
    // OutOfRange at either end of the stream; before any frame was read they start at the first.
    MediaResult<VideoFrame> nextFrame();
    MediaResult<VideoFrame> previousFrame();
    // The time of the frame last returned (invalid before the first).
    MediaTime currentTime() const;

    // Every frame shown within [start, end): the one on screen at start, then each later one
    // starting before end. `visit` returns false to stop early. Gives the number of frames visited.
    MediaResult<int> readRange(MediaTime start, MediaTime end, const std::function<bool(const VideoFrame&)>& visit);

    // The caller owns the flag; while it is set every call ends with Cancelled.
    void setCancelFlag(const std::atomic<bool>* flag);

    int cachedFrameCount() const;
    int cacheCapacity() const;

private:
    struct Impl;
    explicit FrameReader(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

}  // namespace gt::media
