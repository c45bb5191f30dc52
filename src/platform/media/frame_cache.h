#pragma once
// The decoded frames kept around the playhead, within a number of bytes. Frames stay in the
// decoder's own format (YUV, reference-counted, no copy: about 3 MB at 1080p and 12.5 MB at 4K
// in 4:2:0); they become pictures only when asked for. Each entry remembers the frame decoded
// right after it, so stepping in either direction inside the cache needs no decoding and never
// relies on an average frame rate.
//
// Over its limit the cache drops the frames furthest from the playhead; while the coach steps
// in one direction, frames on the other side count as eight times further, so the cache holds
// mostly what the next steps need. Not thread-safe: the reader guards it.
#include <cstdint>
#include <map>
#include <optional>

#include "platform/media/ffmpeg_handles.h"

namespace gt::media {

class FrameCache {
public:
    struct Entry {
        ff::Frame frame;                   // a reference to the decoder's picture
        std::int64_t duration = 0;         // from the container, 0 when it does not say
        std::optional<std::int64_t> next;  // pts of the frame that follows, once seen
        bool last = false;                 // the stream's final frame
        std::int64_t bytes = 0;
    };

    explicit FrameCache(std::int64_t limitBytes);

    std::int64_t limit() const { return limit_; }
    // A new limit applies at the next insert.
    void setLimit(std::int64_t bytes) { limit_ = bytes; }
    int size() const { return int(entries_.size()); }
    std::int64_t bytes() const { return bytes_; }
    // The size of the frame inserted last (0 before any): frames of one stream are alike.
    std::int64_t frameBytes() const { return frameBytes_; }
    void clear();

    // -1 backward, +1 forward, 0 neither: which side of the playhead matters more.
    void setDirection(int direction) { direction_ = direction; }
    int direction() const { return direction_; }

    // Adds a frame; `previous` (the pts decoded just before it in the same run) gets its link.
    // Then drops the frames furthest from `playhead` while over the limit less `reserved`
    // bytes (held elsewhere against the same budget). The new frame and the one on screen at
    // the playhead always stay.
    void insert(std::int64_t pts, ff::Frame frame, std::int64_t duration,
                std::optional<std::int64_t> previous, std::int64_t playhead, std::int64_t reserved = 0);
    // Drops frames as insert does until the cache is within its limit (after a new limit).
    void fit(std::int64_t playhead) { evict(playhead, limit_, playhead); }
    void markLast(std::int64_t pts);
    void link(std::int64_t pts, std::int64_t next);

    const Entry* find(std::int64_t pts) const;
    // The cached frame that is on screen at `target` (its pts <= target < the next pts), when
    // the cache can tell for sure.
    std::optional<std::int64_t> covering(std::int64_t target) const;
    // The cached frame whose successor is `pts`.
    std::optional<std::int64_t> predecessorOf(std::int64_t pts) const;

    // The linked run of frames that holds `pts`: its first frame and how many lie before
    // `pts`, its last frame and how many lie after.
    struct Run {
        std::int64_t first = 0, last = 0;
        int before = 0, after = 0;
    };
    std::optional<Run> runAround(std::int64_t pts) const;

    // Keeps at most `keep` frames on the side of the playhead the coach moves away from.
    void trimOpposite(std::int64_t playhead, int keep);

    // The bytes a decoded frame holds (its reference-counted buffers).
    static std::int64_t bytesOf(const AVFrame* frame);

private:
    void evict(std::int64_t playhead, std::int64_t limit, std::int64_t keep);
    void erase(std::map<std::int64_t, Entry>::iterator it);

    std::int64_t limit_;
    std::int64_t bytes_ = 0, frameBytes_ = 0;
    int direction_ = 0;
    std::map<std::int64_t, Entry> entries_;
};

}  // namespace gt::media
