/*
 * Divides a byte budget between shown and hidden users, and keeps a process-wide count of open
 * readers that sets the decoders' thread count. join and leave maintain the totals; share and
 * isShort work out their answers from them on each call, so a user's share moves as others come,
 * go or hide. limit() takes the mutex itself, so both call it before locking.
 */
#include "platform/media/frame_budget.h"

#include <QThread>
#include <algorithm>

namespace gt::media {

namespace {
std::atomic<int> readers{0};
// What a hidden user keeps: a few frames, to show at once when it is shown again.
constexpr int hiddenParts = 16;
}  // namespace

FrameBudget::FrameBudget(std::int64_t limitBytes, std::int64_t ceilingBytes)
    : limit_(std::max<std::int64_t>(0, limitBytes)), ceiling_(ceilingBytes) {}

std::int64_t FrameBudget::limit() const {
    std::lock_guard lock(mutex_);
    // With no room above the base limit extra requests are ignored, which also keeps clamp's
    // bounds in order.
    if (ceiling_ <= limit_) return limit_;
    return std::clamp(limit_ + extra_, limit_, ceiling_);
}

void FrameBudget::setLimit(std::int64_t bytes) {
    std::lock_guard lock(mutex_);
    limit_ = std::max<std::int64_t>(0, bytes);
}

int FrameBudget::users() const {
    std::lock_guard lock(mutex_);
    return shown_ + hidden_;
}

int FrameBudget::shownUsers() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

std::int64_t FrameBudget::hiddenShare() const {
    return limit() / hiddenParts;
}

std::int64_t FrameBudget::share(bool shown, bool first) const {
    const std::int64_t all = limit();
    std::lock_guard lock(mutex_);
    // With nobody shown, the hidden users split everything equally; the max avoids dividing by
    // zero when there are none.
    if (shown_ == 0) return all / std::max(1, hidden_);
    const std::int64_t hidden = all / hiddenParts;
    if (!shown) return hidden;
    // With a limit of 1600, three shown and one hidden, a hidden share is 100: the first gets 1600
    // - 3 * 100 = 1300 and the others 100 each. Without serving first, each shown user gets (1600
    // - 100) / 3 = 500.
    if (servedFirst_ && shown_ > 1) return first ? all - (shown_ + hidden_ - 1) * hidden : hidden;
    return (all - hidden_ * hidden) / shown_;
}

bool FrameBudget::isShort() const {
    const std::int64_t all = limit();
    std::lock_guard lock(mutex_);
    if (shown_ < 2 || extra_ <= 0) return false;
    const std::int64_t asked = defaultReaderBytes + extra_ / shown_;
    const std::int64_t equal = (all - hidden_ * (all / hiddenParts)) / shown_;
    // Short means under 90% of the average request: 89 of 100 is short, 90 is not.
    return equal * 10 < asked * 9;
}

void FrameBudget::setServedFirst(bool on) {
    std::lock_guard lock(mutex_);
    servedFirst_ = on;
}

bool FrameBudget::servesFirst() const {
    std::lock_guard lock(mutex_);
    return servedFirst_;
}

void FrameBudget::join(std::int64_t extraBytes, bool shown) {
    std::lock_guard lock(mutex_);
    if (shown) {
        ++shown_;
        // Only shown users raise the limit, so leave must get the same bytes and state as the
        // matching join.
        extra_ += extraBytes;
    } else {
        ++hidden_;
    }
}

void FrameBudget::leave(std::int64_t extraBytes, bool shown) {
    std::lock_guard lock(mutex_);
    if (shown) {
        --shown_;
        extra_ -= extraBytes;
    } else {
        --hidden_;
    }
}

void FrameBudget::setShown(std::int64_t extraBytes, bool shown) {
    // Leaves under the opposite state, so call it only when the state really changes, or the wrong
    // count drops.
    leave(extraBytes, !shown);
    join(extraBytes, shown);
}

int decoderThreads() {
    const int cores = std::clamp(QThread::idealThreadCount(), 1, 32);
    // Only one of a reader's two decoders works hard at a time (the playhead's while playing or
    // stepping forward, the one ahead while stepping back), so a reader counts once.
    return std::clamp(cores / std::max(1, readers.load()), 2, 16);
}

// Each call needs one readerClosed, or later decoders get too few threads.
void readerOpened() {
    ++readers;
}
void readerClosed() {
    --readers;
}
int openReaders() {
    return readers.load();
}

}  // namespace gt::media
