/*
 * Keeps keys sorted by pts beside a watermark, scanned_, all under one mutex. Adding keys and
 * reporting progress raise the watermark, finishing lifts it to the maximum, and lookups answer
 * only below it. Once a key arrives out of order the watermark freezes for good, yet times below
 * it are still answered.
 */
#include "platform/media/key_frame_index.h"

#include <algorithm>

namespace gt::media {

void KeyFrameIndex::add(Key key) {
    std::lock_guard lock(mutex_);
    // Timestamps that run backwards (a wrap or a damaged stretch) end what the index can vouch for.
    if (broken_ || (!keys_.empty() && key.pts <= keys_.back().pts)) {
        // An equal pts lands here too, so the kept keys are strictly increasing, as the binary
        // search in keyBefore needs.
        broken_ = true;
        return;
    }
    keys_.push_back(key);
    scanned_ = std::max(scanned_, key.pts);
}

void KeyFrameIndex::scannedTo(std::int64_t pts) {
    std::lock_guard lock(mutex_);
    if (!broken_) scanned_ = std::max(scanned_, pts);
}

void KeyFrameIndex::finish() {
    std::lock_guard lock(mutex_);
    finished_ = true;
    if (!broken_) scanned_ = INT64_MAX;
}

bool KeyFrameIndex::finished() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

std::optional<KeyFrameIndex::Key> KeyFrameIndex::keyBefore(std::int64_t pts) const {
    std::lock_guard lock(mutex_);
    // With keys at 0 and 100 and scanned_ at 150, 120 finds the key at 100, while 150 finds
    // nothing yet.
    if (pts >= scanned_) return std::nullopt;
    auto it = std::upper_bound(keys_.begin(), keys_.end(), pts,
                               [](std::int64_t p, const Key& k) { return p < k.pts; });
    if (it == keys_.begin()) return std::nullopt;
    return *std::prev(it);
}

int KeyFrameIndex::size() const {
    std::lock_guard lock(mutex_);
    return int(keys_.size());
}

}  // namespace gt::media
