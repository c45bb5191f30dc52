#pragma once
// An athlete's save writes its upload copy while the group planning is still arriving: the bytes
// before the member's entry as they come, then the entry's new encoding, then the bytes after
// the old entry. The entry is found the way the check first looks for it (our encoder puts
// "},{"name":" between two athletes); whether the copy holds what the save sends is decided
// afterwards against the pieces of the checked splice, and a copy that does not is written again.
//
// The seasons are checked as they arrive, on a few threads beside the writer: the check of the
// whole file then finds most of them done (`seasonsChecked`), and what is left after the last
// byte (the seasons not taken up by then) is a small part of the work.
#include <QByteArray>
#include <QtGlobal>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "planning/group_planning_bytes.h"

namespace gt::planning {

// Where the seasons of a planning's bytes lie, found while the bytes arrive, as our encoder lays
// them out: each opens with its year; "}," stands before the next one of the same athlete, an
// athlete's last one ends before the next athlete or before the end of the athletes' list.
class SeasonFinder {
public:
    using Places = std::vector<std::pair<std::size_t, std::size_t>>;  // [begin, end) in the bytes
    // The seasons found in `arrived`, the bytes so far (each call's the earlier ones and more),
    // that were not told before; `ended`: no more bytes come.
    Places more(std::string_view arrived, bool ended);

private:
    std::size_t searched_ = 0;
    std::optional<std::size_t> open_;  // where the season being read began
};

class ArrivingSplice {
public:
    // `entry` gives the member's new entry (waiting for its encoding; none when it failed);
    // `append` adds bytes to the copy. Both are called on the splice's own thread.
    using Entry = std::function<std::optional<std::string_view>()>;
    using Append = std::function<bool(std::string_view)>;
    ArrivingSplice(std::size_t index, Entry entry, Append append);
    ~ArrivingSplice();
    ArrivingSplice(const ArrivingSplice&) = delete;
    ArrivingSplice& operator=(const ArrivingSplice&) = delete;

    // For the download, on its thread: the size the server told (before any bytes; without it
    // nothing is written while the bytes arrive), then the bytes.
    void expect(qint64 size);
    void receive(const char* data, std::size_t size);
    // The download is over: waits for the writing and hands the bytes over.
    QByteArray finish();
    // After `finish`: everything arrived was written, with the entry in the place found.
    bool completed() const { return complete_; }
    // After `finish`: whether the copy holds all the bytes laid out as `pieces` (a prefix and a
    // suffix of the bytes handed over, the entry between them).
    bool wrote(const std::vector<std::string_view>& pieces) const;
    // After `finish`: the verdicts on the seasons checked while the bytes arrived, by their place
    // in the bytes handed over.
    const SeasonsCheckedAhead& seasonsChecked() const { return seasonsChecked_; }

private:
    void write();
    bool append(std::size_t from, std::size_t to);
    // Waits until `to` bytes arrived or the download ended; false when it ended before.
    bool arrivedUpTo(std::size_t to);
    // The seasons found in the first `have` bytes go to the checkers; `ended`: no more come.
    void findSeasons(std::size_t have, bool ended);
    void checkSeasons();

    std::size_t index_;
    Entry entry_;
    Append append_;

    std::mutex m_;
    std::condition_variable cv_;
    QByteArray bytes_;
    const char* base_ = nullptr;  // bytes_'s data while the writer may read it
    std::size_t arrived_ = 0;
    std::size_t wanted_ = 0;  // the writer waits until this much arrived
    bool over_ = false;       // no more bytes come
    bool stopped_ = false;    // the writer reads no more (the buffer may move)
    bool reading_ = false;    // the writer is reading the buffer

    // The checkers have a lock of their own: one that waits for work, or that the system puts
    // aside while it holds the lock, never holds up the bytes arriving.
    std::mutex seasonsMutex_;
    std::condition_variable seasonsCv_;
    // The seasons found so far, [begin, end) in the bytes, and how many went to a checker.
    std::vector<std::pair<std::size_t, std::size_t>> seasons_;
    std::size_t seasonsTaken_ = 0;
    bool seasonsStopped_ = false;  // the buffer may move, or it is handed over: no more is read
    std::size_t checking_ = 0;     // checkers reading the buffer
    SeasonFinder seasonFinder_;    // the writer's
    SeasonsCheckedAhead seasonsChecked_;

    std::thread writer_;
    std::vector<std::thread> checkers_;
    // The writer's result, read after it is joined.
    bool complete_ = false;
    std::size_t prefixEnd_ = 0;
    std::size_t suffixBegin_ = 0;
    std::string_view entryWritten_;
};

}  // namespace gt::planning
