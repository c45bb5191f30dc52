/*
 * Keeps decoded frames in a map ordered by pts, with a running byte total that insert, erase and
 * clear keep equal to the sum of the entries. Links from each frame to its successor let lookups
 * tell real neighbours from frames with a gap between them. A link outlives the removal of the
 * frame it names, so a frame's span stays known while walks along a run also check that the
 * neighbour is still there. Each insert ends in an eviction that works inwards from the two ends
 * of the map.
 */
#include "platform/media/frame_cache.h"

#include <algorithm>
#include <cstdlib>

namespace gt::media {

namespace {
constexpr std::int64_t oppositeWeight = 8;
}

FrameCache::FrameCache(std::int64_t limitBytes) : limit_(limitBytes) {}

std::int64_t FrameCache::bytesOf(const AVFrame* frame) {
    std::int64_t n = 0;
    // The fixed array has null slots for unused planes, hence the check.
    for (const AVBufferRef* b : frame->buf)
        if (b) n += std::int64_t(b->size);
    for (int i = 0; i < frame->nb_extended_buf; ++i) n += std::int64_t(frame->extended_buf[i]->size);
    return n;
}

void FrameCache::clear() {
    entries_.clear();
    // The last frame size and the direction survive a clear.
    bytes_ = 0;
}

void FrameCache::erase(std::map<std::int64_t, Entry>::iterator it) {
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

void FrameCache::insert(std::int64_t pts, ff::Frame frame, std::int64_t duration,
                        std::optional<std::int64_t> previous, std::int64_t playhead, std::int64_t reserved) {
    Entry& e = entries_[pts];
    // A pts already cached is replaced: its old size comes off first so it isn't counted twice (a
    // new entry takes off 0). Its link and last mark stay.
    bytes_ -= e.bytes;
    e.bytes = bytesOf(frame.get());
    e.frame = std::move(frame);
    e.duration = duration;
    bytes_ += e.bytes;
    frameBytes_ = e.bytes;
    if (previous) link(*previous, pts);
    evict(playhead, limit_ - reserved, pts);
}

void FrameCache::markLast(std::int64_t pts) {
    if (auto it = entries_.find(pts); it != entries_.end()) it->second.last = true;
}

void FrameCache::link(std::int64_t pts, std::int64_t next) {
    // Links only point forward; covering relies on a successor lying after its frame.
    if (auto it = entries_.find(pts); it != entries_.end() && pts < next) it->second.next = next;
}

const FrameCache::Entry* FrameCache::find(std::int64_t pts) const {
    auto it = entries_.find(pts);
    return it == entries_.end() ? nullptr : &it->second;
}

std::optional<std::int64_t> FrameCache::covering(std::int64_t target) const {
    // First entry after target, so the one before it is the candidate. With 0 (next 40) and 120
    // cached, target 60 finds 0, but 40 <= 60 means the frame on screen is missing: no answer.
    auto it = entries_.upper_bound(target);
    if (it == entries_.begin()) return std::nullopt;
    --it;
    const Entry& e = it->second;
    if (e.next) {
        if (*e.next > target) return it->first;
        return std::nullopt;
    }
    // Without its successor a frame's span is unknown: the container's duration for it (or
    // the nominal rate) may reach into the next frame, whose time then would be missed.
    if (e.last) return it->first;
    return std::nullopt;
}

std::optional<std::int64_t> FrameCache::predecessorOf(std::int64_t pts) const {
    auto it = entries_.lower_bound(pts);
    if (it == entries_.begin()) return std::nullopt;
    --it;
    // The nearest earlier entry may not be adjacent; only its link proves it.
    if (it->second.next && *it->second.next == pts) return it->first;
    return std::nullopt;
}

std::optional<FrameCache::Run> FrameCache::runAround(std::int64_t pts) const {
    auto at = entries_.find(pts);
    if (at == entries_.end()) return std::nullopt;
    Run run{pts, pts, 0, 0};
    for (auto it = at; it != entries_.begin();) {
        auto prev = std::prev(it);
        if (!prev->second.next || *prev->second.next != it->first) break;
        run.first = prev->first;
        ++run.before;
        it = prev;
    }
    for (auto it = at;;) {
        auto next = std::next(it);
        if (next == entries_.end() || !it->second.next || *it->second.next != next->first) break;
        run.last = next->first;
        ++run.after;
        it = next;
    }
    return run;
}

void FrameCache::trimOpposite(std::int64_t playhead, int keep) {
    if (direction_ == 0) return;
    if (direction_ < 0) {
        int seen = 0;
        for (auto it = entries_.upper_bound(playhead); it != entries_.end();) {
            // Advances before the erase, which invalidates the erased iterator.
            auto here = it++;
            if (++seen > keep) erase(here);
        }
    } else {
        auto it = entries_.upper_bound(playhead);
        if (it == entries_.begin()) return;
        --it;  // the frame on screen stays
        int seen = 0;
        while (it != entries_.begin()) {
            auto here = std::prev(it);
            if (++seen > keep)
                erase(here);
            else
                it = here;
        }
    }
}

void FrameCache::evict(std::int64_t playhead, std::int64_t limit, std::int64_t keep) {
    // The frame on screen at the playhead.
    std::optional<std::int64_t> shown;
    if (auto it = entries_.upper_bound(playhead); it != entries_.begin()) shown = std::prev(it)->first;
    const auto weight = [&](std::int64_t pts) {
        const std::int64_t d = std::llabs(pts - playhead);
        const bool ahead = pts > playhead;
        // Going backward from playhead 1000, a frame at 1100 weighs 800 and one at 300 weighs 700,
        // so 1100 goes first.
        return (direction_ < 0 && ahead) || (direction_ > 0 && !ahead) ? d * oppositeWeight : d;
    };
    const auto protectedPts = [&](std::int64_t pts) { return pts == keep || (shown && pts == *shown); };
    while (bytes_ > limit && entries_.size() > 1) {
        // The furthest entry is at one of the two ends of the ordered map.
        auto first = entries_.begin();
        auto last = std::prev(entries_.end());
        const bool firstFree = !protectedPts(first->first), lastFree = !protectedPts(last->first);
        // The loop stops here even if still over the limit.
        if (!firstFree && !lastFree) break;
        // On equal weights the earlier frame goes.
        if (!lastFree || (firstFree && weight(first->first) >= weight(last->first)))
            erase(first);
        else
            erase(last);
    }
}

}  // namespace gt::media
