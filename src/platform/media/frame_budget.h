#pragma once
// How much memory decoded frames may take, and how many decoder threads a reader gets.
//
// A FrameBudget is a number of bytes shared by the readers that use it: each reader keeps its
// cached frames (and the frames its decode-ahead holds) within an equal share, limit / users.
// A reader alone has its own budget; a player group gives all its players one.
//
// Decoder threads are shared the same way across every reader of the process: a reader asks
// decoderThreads() whenever its decoder restarts, so readers opened later make the earlier ones
// shrink at their next seek instead of all of them running a thread per core.
#include <atomic>
#include <cstdint>
#include <memory>

namespace gt::media {

class FrameBudget {
public:
    static constexpr std::int64_t defaultReaderBytes = 512ll << 20;  // one reader
    static constexpr std::int64_t defaultGroupBytes = 1536ll << 20;  // a player group, all players

    explicit FrameBudget(std::int64_t limitBytes = defaultReaderBytes);

    std::int64_t limit() const { return limit_.load(); }
    void setLimit(std::int64_t bytes);
    int users() const { return users_.load(); }
    // The bytes one user may hold: limit / users (the whole limit when it has none yet).
    std::int64_t share() const;

    // Readers register while they use the budget (the reader does this itself).
    void join() { ++users_; }
    void leave() { --users_; }

private:
    std::atomic<std::int64_t> limit_;
    std::atomic<int> users_{0};
};

// Threads for one decoder: the machine's cores spread over every open reader, at least 2. A
// reader has two decoders but only one works hard at a time, so it counts once.
int decoderThreads();
// Open readers, counted by the readers themselves.
void readerOpened();
void readerClosed();
int openReaders();

}  // namespace gt::media
