#pragma once
// How much memory decoded frames may take, and how many decoder threads a reader gets.
//
// A FrameBudget is a number of bytes shared by the readers that use it: each reader keeps its
// cached frames (and the frames its decode-ahead holds) within an equal share, limit / users.
// A reader alone has its own budget; a player group gives all its players one.
//
// Stepping back needs a whole group of pictures decoded (keyframe to keyframe) at once, which
// at 4K is more than the default holds: a reader that needs more says by how much when it joins,
// and the budget grows by that, up to its ceiling.
//
// The budget follows what is on screen: users marked hidden (a player whose view is hidden)
// keep a small share, and only the users shown ask for room beyond the default; the shown share
// the rest evenly. With none shown, every user has an equal share.
//
// When the users shown ask for more than the ceiling gives (four 4K players each wanting a
// whole group of pictures), the budget is short: a player group then serves one player first
// (setServedFirst), which takes all of it but the others' small shares while they stand by.
//
// Decoder threads are shared the same way across every reader of the process: a reader asks
// decoderThreads() whenever its decoder restarts, so readers opened later make the earlier ones
// shrink at their next seek instead of all of them running a thread per core.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace gt::media {

class FrameBudget {
public:
    static constexpr std::int64_t defaultReaderBytes = 512ll << 20;  // one reader
    static constexpr std::int64_t defaultGroupBytes = 1536ll << 20;  // a player group, all players
    // A group grown for 4K players: with the pictures on their way to the screen and the
    // decoders' own, four of them stay within 2.5 GB.
    static constexpr std::int64_t groupCeilingBytes = 2048ll << 20;
    static constexpr std::int64_t readerCeilingBytes = 1280ll << 20;  // one reader grown for its GOP

    // `ceilingBytes` below `limitBytes`: the budget does not grow.
    explicit FrameBudget(std::int64_t limitBytes = defaultReaderBytes, std::int64_t ceilingBytes = 0);

    // The base limit and what the shown users asked for beyond it, at most the ceiling.
    std::int64_t limit() const;
    void setLimit(std::int64_t bytes);
    int users() const;
    int shownUsers() const;
    // The bytes one user may hold: a shown one an equal part of what the hidden leave, a
    // hidden one hiddenShare() (the whole limit when there is no user yet).
    std::int64_t share(bool shown = true, bool first = false) const;
    std::int64_t hiddenShare() const;

    // Whether an equal share leaves the users shown clearly less than they asked for (with
    // two or more of them shown and some asking for more than the default).
    bool isShort() const;
    // While on, the shown user marked first takes all but a small share of every other user,
    // and the other users shown keep a small share each.
    void setServedFirst(bool on);
    bool servesFirst() const;

    // Readers register while they use the budget (the reader does this itself), with the bytes
    // they need beyond the default share while shown.
    void join(std::int64_t extraBytes = 0, bool shown = true);
    void leave(std::int64_t extraBytes = 0, bool shown = true);
    void setShown(std::int64_t extraBytes, bool shown);

private:
    mutable std::mutex mutex_;
    std::int64_t limit_;
    std::int64_t ceiling_;
    std::int64_t extra_ = 0;  // asked for by the shown users
    int shown_ = 0, hidden_ = 0;
    bool servedFirst_ = false;
};

// Threads for one decoder: the machine's cores spread over every open reader, at least 2. A
// reader has two decoders but only one works hard at a time, so it counts once.
int decoderThreads();
// Open readers, counted by the readers themselves.
void readerOpened();
void readerClosed();
int openReaders();

}  // namespace gt::media
