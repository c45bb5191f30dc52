#pragma once
// One demuxer and one decoder on a file's first video stream: the reader's working part. A
// reader has two, the one that follows the playhead and the one that decodes ahead; each is
// used by one thread at a time. Only the media layer's own .cpp files include this.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/media/ffmpeg_handles.h"
#include "platform/media/key_frame_index.h"
#include "platform/media/media_error.h"

namespace gt::media {

struct DecodedFrame {
    std::int64_t pts = 0;
    ff::Frame frame;
    std::int64_t duration = 0;  // from the container, 0 when it does not say
};

class StreamDecoder {
public:
    using Cancelled = std::function<bool()>;

    // The decoder's own pictures (one per thread) take at most this much, unless that leaves
    // fewer than two threads.
    static constexpr std::int64_t defaultThreadPictureBytes = 64ll << 20;

    // `threads` 0: decoderThreads(), asked again at every seek, within `threadPictureBytes`.
    static MediaResult<std::unique_ptr<StreamDecoder>> open(
        const std::string& path, std::int64_t startPts, int threads,
        std::int64_t threadPictureBytes = defaultThreadPictureBytes);
    // The same on a file opened and probed already (probeFile), read from where the probe left it.
    static MediaResult<std::unique_ptr<StreamDecoder>> open(
        ff::InputContext probed, const std::string& path, std::int64_t startPts, int threads,
        std::int64_t threadPictureBytes = defaultThreadPictureBytes);

    AVStream* stream() const { return st_; }
    AVFormatContext* format() const { return fmt_.get(); }
    std::int64_t secondsInPts(double seconds) const;

    // The next frame in presentation order (frames that would go back in time are dropped);
    // nullopt at the end of the data.
    MediaResult<std::optional<DecodedFrame>> decodeOne(const Cancelled& cancelled);
    // Seeks so that the first frame decoded is at or before `target` (or is the stream's first
    // frame) and gives that frame; nullopt when the stream has none from there.
    MediaResult<std::optional<DecodedFrame>> seekFor(std::int64_t target, const Cancelled& cancelled);
    // True when decoding on from where the decoder stands reaches `target` sooner than a seek.
    bool forwardReaches(std::int64_t target) const;
    // The keyframe at or before `target` as far as the key index (or the demuxer's index) tells.
    std::optional<std::int64_t> keyFrameBefore(std::int64_t target) const;
    // Whether the last seekFor went to the very start (its first frame is the stream's first).
    bool seekedFromStart() const { return fromStart_; }

    std::optional<std::int64_t> lastDecoded() const { return lastDecoded_; }
    // Frames the decoder has given since it was opened (test hook; any thread).
    int framesDecoded() const { return framesDecoded_.load(std::memory_order_relaxed); }
    bool atEnd() const { return eof_; }
    int threads() const;
    // The threads the decoder takes when it starts: its share of the machine, fewer for large
    // pictures (each thread holds one of its own, within threadPictureBytes).
    int wantedThreads() const;
    // Frees the decoder and its threads' pictures while the reader does not need it; the next
    // seek starts it again.
    void release();
    // A decoder that works while others idle takes their shares of the threads too (at most one
    // per core): the one ahead of a player served first takes those of the players standing by.
    // Applies from the next seek.
    void setThreadShares(int shares) { threadShares_ = std::max(1, shares); }
    // A seek whose work the caller knows takes this many threads instead of its shares (still
    // within threadPictureBytes); 0 goes back to the shares. Applies from the next seek.
    void setSeekThreads(int threads) { seekThreads_ = std::max(0, threads); }

    void setKeyIndex(const KeyFrameIndex* index) { index_ = index; }
    // Seeks at or before `pts` go to the very start of the data.
    void setStartPts(std::int64_t pts) { startPts_ = pts; }
    // Frames presented before `pts` that no other frame refers to are not decoded at all (a
    // stretch decoded only for its last part); nullopt decodes every frame. A seek keeps it.
    void skipUnreferencedBefore(std::optional<std::int64_t> pts) { skipBefore_ = pts; }

private:
    StreamDecoder() = default;
    MediaResult<void> openCodec(int threads);
    MediaResult<void> seekRaw(std::int64_t ts);
    MediaError error(MediaError::Kind kind, std::string reason) const {
        return {kind, path_, std::move(reason)};
    }

    std::string path_;
    ff::InputContext fmt_;
    ff::CodecContext dec_;
    const AVCodec* codec_ = nullptr;
    AVStream* st_ = nullptr;
    int stream_ = -1;
    int fixedThreads_ = 0;
    int threadShares_ = 1;
    std::atomic<int> seekThreads_{0};  // read by the reader's budget from other threads
    std::int64_t threadPictureBytes_ = defaultThreadPictureBytes;
    std::int64_t startPts_ = 0;
    ff::Packet pkt_ = ff::makePacket();
    const KeyFrameIndex* index_ = nullptr;

    std::optional<std::int64_t> skipBefore_;
    std::atomic<int> framesDecoded_{0};
    std::optional<std::int64_t> lastDecoded_;  // pts of the frame the decoder gave last, this run
    bool eof_ = false, flushSent_ = false, fromStart_ = false;
};

}  // namespace gt::media
