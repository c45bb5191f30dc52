#pragma once
// The decoded frames kept around the playhead. Frames stay in the decoder's own format (YUV,
// reference-counted, no copy); they become pictures only when asked for. Each entry remembers
// the frame decoded right after it, so stepping in either direction inside the cache needs no
// decoding and never relies on an average frame rate.
#include <cstdint>
#include <map>
#include <optional>

#include "platform/media/ffmpeg_handles.h"

namespace gt::media {

class FrameCache {
public:
    static constexpr int maxCapacity = 64;

    struct Entry {
        ff::Frame frame;                    // a reference to the decoder's picture
        std::int64_t duration = 0;          // from the container, 0 when it does not say
        std::optional<std::int64_t> next;   // pts of the frame that follows, once seen
        bool last = false;                  // the stream's final frame
    };

    explicit FrameCache(int capacity = maxCapacity);

    int capacity() const { return capacity_; }
    int size() const { return int(entries_.size()); }
    void clear() { entries_.clear(); }

    // Adds a frame; `previous` (the pts decoded just before it in the same run) gets its link.
    // Evicts the entries furthest from `playhead` while over capacity.
    void insert(std::int64_t pts, ff::Frame frame, std::int64_t duration, std::optional<std::int64_t> previous,
                std::int64_t playhead);
    void markLast(std::int64_t pts);

    const Entry* find(std::int64_t pts) const;
    // The cached frame that is on screen at `target` (its pts <= target < the next pts), when
    // the cache can tell for sure.
    std::optional<std::int64_t> covering(std::int64_t target) const;
    // The cached frame whose successor is `pts`.
    std::optional<std::int64_t> predecessorOf(std::int64_t pts) const;

private:
    void evict(std::int64_t playhead);

    int capacity_;
    std::map<std::int64_t, Entry> entries_;
};

}  // namespace gt::media
