#include "platform/media/frame_budget.h"

#include <QThread>
#include <algorithm>

namespace gt::media {

namespace {
std::atomic<int> readers{0};
}

FrameBudget::FrameBudget(std::int64_t limitBytes) : limit_(std::max<std::int64_t>(0, limitBytes)) {}

void FrameBudget::setLimit(std::int64_t bytes) { limit_ = std::max<std::int64_t>(0, bytes); }

std::int64_t FrameBudget::share() const { return limit() / std::max(1, users()); }

int decoderThreads() {
    const int cores = std::clamp(QThread::idealThreadCount(), 1, 32);
    // Only one of a reader's two decoders works hard at a time (the playhead's while playing or
    // stepping forward, the one ahead while stepping back), so a reader counts once.
    return std::clamp(cores / std::max(1, readers.load()), 2, 16);
}

void readerOpened() { ++readers; }
void readerClosed() { --readers; }
int openReaders() { return readers.load(); }

}  // namespace gt::media
