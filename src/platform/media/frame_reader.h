#pragma once
// Exact, frame-accurate reading of a video's first video stream.
//
// Times are media times counted from the stream's first frame, in the stream's own timescale,
// so every frame is addressed by its real presentation time (variable frame rates included).
//
//  - frameAt(t): the frame on screen at t, the one whose presentation time is at or before t
//    and whose successor starts after t (zero tolerance). It seeks back to the keyframe before
//    t, decodes forward and returns that frame; when t lies a little ahead of the frame last
//    decoded it just decodes forward. In MPEG-TS files the keyframe is found by an index of
//    key frames built in the background, not by the demuxer's timestamp search.
//  - nextFrame() / previousFrame(): the neighbours of the frame last returned; stepping visits
//    every frame exactly once in either direction.
//  - readRange(): every frame of a stretch in order, handed over one at a time and not kept.
//  - A cancel flag set from another thread makes the running call end with Cancelled.
//
// Cache and decode-ahead. Decoded frames are kept in the decoder's format within a byte budget
// (FrameBudget: 512 MB of its own by default, or a share of one budget several readers use) and
// become RGB pictures only when returned. While the caller steps, a worker thread decodes ahead
// in the stepping direction: stepping back, it decodes the stretch before the oldest cached
// frame (from its keyframe, on a second decoder) into the cache; stepping forward, it decodes
// the next frames on the playhead's decoder. A step that reaches a frame the worker is still
// decoding waits for that frame only. Any other request (frameAt off the cache, a step in the
// other direction past the cache) cancels the worker's stretch first. The cached frame for a
// time is always the one frameAt would decode.
//
// A file cut short (its index promises more than its data holds) is found at open: info()
// then gives the duration the data really has, isIncomplete() is true, and frameAt past that
// end fails with Incomplete.
//
// Threads: the public calls belong to one thread at a time (the worker is internal); the
// test hooks (cachedBytes, cachedFrameCount, isDecodingAhead) may be read from any thread.
#include <QImage>
#include <atomic>
#include <functional>
#include <memory>

#include "platform/media/frame_budget.h"
#include "platform/media/media_asset.h"
#include "platform/media/media_error.h"
#include "platform/media/media_time.h"

struct AVFrame;

namespace gt::media {

struct VideoFrame {
    MediaTime time;      // presentation time from the stream's first frame
    MediaTime duration;  // until the next frame (or as the container says for the last one)
    QImage
        image;  // Format_RGB32, as stored (rotation is the asset's to apply), at Options::pictureSize if set
    // Instead of `image` when the reader is opened with rgbImages off: the decoder's own
    // picture (a reference, its pixel format and size), for a consumer that wants no RGB.
    std::shared_ptr<const AVFrame> picture;
    std::int64_t index = -1;  // position in the stream when known (readRange counts), else -1

    bool isValid() const { return time.isValid(); }
};

// RGB pictures of the decoder's own pictures (VideoFrame::picture of a reader opened with
// rgbImages off), made as the reader makes `image`: Format_RGB32, scaled to `size` in the same
// pass when one is given (averaging areas when scaling down). For consumers that convert on
// threads of their own; one converter per thread.
class PictureConverter {
public:
    PictureConverter();
    ~PictureConverter();
    PictureConverter(const PictureConverter&) = delete;
    PictureConverter& operator=(const PictureConverter&) = delete;

    // Null when the picture cannot be converted.
    QImage toImage(const AVFrame& picture, QSize size = {});

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

class FrameReader {
public:
    struct Options {
        // This reader's own budget for decoded frames, used when `budget` is null.
        std::int64_t cacheBytes = FrameBudget::defaultReaderBytes;
        std::shared_ptr<FrameBudget> budget;  // shared with other readers (a player group)
        int decoderThreads = 0;               // 0: decoderThreads(), the machine shared out
        bool decodeAhead = true;              // false: no worker (cutting, exporting)
        bool shown = true;                    // false: on no screen now, a small share of the budget
        bool rgbImages = true;                // false: frames carry `picture`, not `image`
        // Empty: pictures at the frame's own size. Else every picture comes scaled to this size
        // (as stored, before rotation) in its colour conversion: a reader feeding a small
        // analysis spares the full-size picture.
        QSize pictureSize;
    };

    static MediaResult<std::unique_ptr<FrameReader>> open(const QString& path);
    static MediaResult<std::unique_ptr<FrameReader>> open(const QString& path, Options options);
    ~FrameReader();
    FrameReader(const FrameReader&) = delete;
    FrameReader& operator=(const FrameReader&) = delete;

    const MediaAssetInfo& info() const;
    bool isIncomplete() const;

    MediaResult<VideoFrame> frameAt(MediaTime time);
    // OutOfRange at either end of the stream; before any frame was read they start at the first.
    MediaResult<VideoFrame> nextFrame();
    MediaResult<VideoFrame> previousFrame();
    // The time of the frame last returned (invalid before the first).
    MediaTime currentTime() const;

    // Every frame shown within [start, end): the one on screen at start, then each later one
    // starting before end. `visit` returns false to stop early. Gives the number of frames
    // visited. Holds no more than the frame visited and the one after it.
    MediaResult<int> readRange(MediaTime start, MediaTime end,
                               const std::function<bool(const VideoFrame&)>& visit);

    // The caller owns the flag; while it is set every call ends with Cancelled.
    void setCancelFlag(const std::atomic<bool>* flag);
    // Moves the reader to another budget (null: back to a budget of its own, big enough for a
    // whole group of pictures when cacheBytes is the default).
    void setFrameBudget(std::shared_ptr<FrameBudget> budget);
    // Whether the reader's pictures are on screen: a hidden one keeps a small share of its
    // budget and lets go of the rest at once, for the readers shown.
    void setShown(bool shown);
    // Whether this reader is the one its budget serves first when short (FrameBudget::
    // setServedFirst); also takes the budget's present split at once (the others let go). May be
    // called from any thread, so that a group can mark its readers in the order it chooses.
    void setServedFirst(bool first);
    // Lets the decoders' own pictures go while they idle (the worker's between stretches, the
    // playhead's while the cache serves it), for other readers that need the room now; the next
    // decode starts them again. Any thread.
    void restIdleDecoders();

    // Test hooks: the frames held now (the cache and the worker's stretch), in bytes and
    // frames; the bytes the reader keeps within (its share of the budget); whether the worker
    // has a stretch in hand.
    std::int64_t cachedBytes() const;
    int cachedFrameCount() const;
    std::int64_t cacheLimit() const;
    bool isDecodingAhead() const;
    int indexedKeyFrames() const;    // key frames the MPEG-TS index holds so far (0 for others)
    int seekCount() const;           // seeks of the decoder on the frames shown so far
    int framesDecoded() const;       // frames the playhead's decoder has decoded so far
    int lastSeekThreads() const;     // the threads the playhead's decoder took for its last seek
    int decoderThreadsHeld() const;  // threads whose pictures the decoders hold now (0: let go)

private:
    struct Impl;
    explicit FrameReader(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

}  // namespace gt::media
