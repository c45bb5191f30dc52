#pragma once
// Where the key frames of a stream lie in the file, for containers whose timestamp seeks are
// slow or land in the wrong place (MPEG-TS searches by position and guesses). Built by one pass
// over the packets without decoding them; a seek to a time then goes straight to the byte
// position of the key frame before it. Thread-safe: one thread scans while others look up.
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace gt::media {

class KeyFrameIndex {
public:
    struct Key {
        std::int64_t pts = 0;  // in the stream's time base
        std::int64_t pos = 0;  // byte position of its first packet
    };

    // Keys arrive in file order; `scannedTo` is the latest pts the scan has passed. A key that
    // does not come after the one before (a timestamp wrap, a damaged stretch) ends what the
    // index vouches for: later times seek by timestamp again.
    void add(Key key);
    void scannedTo(std::int64_t pts);
    void finish();
    bool finished() const;

    // The last key frame at or before `pts`, when the scan has gone past `pts` so that no key
    // frame between the two can be missing.
    std::optional<Key> keyBefore(std::int64_t pts) const;
    int size() const;

private:
    mutable std::mutex mutex_;
    std::vector<Key> keys_;  // in presentation order (a stream's key frames are)
    std::int64_t scanned_ = INT64_MIN;
    bool finished_ = false, broken_ = false;
};

}  // namespace gt::media
