#include "platform/media/frame_cache.h"

#include <algorithm>
#include <cstdlib>

namespace gt::media {

FrameCache::FrameCache(int capacity) : capacity_(std::clamp(capacity, 4, maxCapacity)) {}

void FrameCache::insert(std::int64_t pts, ff::Frame frame, std::int64_t duration,
                        std::optional<std::int64_t> previous, std::int64_t playhead) {
    Entry& e = entries_[pts];
    e.frame = std::move(frame);
    e.duration = duration;
    if (previous) {
        if (auto it = entries_.find(*previous); it != entries_.end() && *previous < pts) it->second.next = pts;
    }
    evict(playhead);
}

void FrameCache::markLast(std::int64_t pts) {
    if (auto it = entries_.find(pts); it != entries_.end()) it->second.last = true;
}

const FrameCache::Entry* FrameCache::find(std::int64_t pts) const {
    auto it = entries_.find(pts);
    return it == entries_.end() ? nullptr : &it->second;
}

std::optional<std::int64_t> FrameCache::covering(std::int64_t target) const {
    auto it = entries_.upper_bound(target);
    if (it == entries_.begin()) return std::nullopt;
    --it;
    const Entry& e = it->second;
    if (e.next) {
        if (*e.next > target) return it->first;
        return std::nullopt;
    }
    if (e.last) return it->first;
    if (e.duration > 0 && it->first + e.duration > target) return it->first;
    return std::nullopt;
}

std::optional<std::int64_t> FrameCache::predecessorOf(std::int64_t pts) const {
    auto it = entries_.lower_bound(pts);
    if (it == entries_.begin()) return std::nullopt;
    --it;
    if (it->second.next && *it->second.next == pts) return it->first;
    return std::nullopt;
}

void FrameCache::evict(std::int64_t playhead) {
    while (int(entries_.size()) > capacity_) {
        // The furthest entry is at one of the two ends of the ordered map.
        auto first = entries_.begin();
        auto last = std::prev(entries_.end());
        const auto dFirst = std::llabs(first->first - playhead), dLast = std::llabs(last->first - playhead);
        entries_.erase(dFirst >= dLast ? first : last);
    }
}

}  // namespace gt::media
