#include "planning/arriving_splice.h"

#include <algorithm>
#include <string_view>

#include "core/usable_cores.h"
#include "planning/group_planning_bytes.h"

namespace gt::planning {
namespace {

// The writer wakes for this much more at a time, not for every piece the network hands over.
constexpr std::size_t kStep = 256 * 1024;

// How our encoder lays out an athlete's seasons: each opens with its year, "}," before it when
// another season ends there; an athlete's last season ends before the next athlete, or before
// the end of the athletes' list.
constexpr std::string_view kSeasonOpens = "{\"year\":";
constexpr std::string_view kLastSeasonBeforeAthlete = "}]},{\"name\":";
constexpr std::string_view kLastSeasonOfAll = "}]}],\"favintses\":";
// Threads that check the seasons while they arrive: about as fast as 15 MB come over loopback.
constexpr unsigned kSeasonCheckers = 4;

// Where a search for `what` goes on once `have` bytes were searched without finding it.
std::size_t resumeAt(std::size_t from, std::size_t have, std::string_view what) {
    return std::max(from, have >= what.size() ? have - what.size() + 1 : 0);
}

}  // namespace

ArrivingSplice::ArrivingSplice(std::size_t index, Entry entry, Append append)
    : index_(index), entry_(std::move(entry)), append_(std::move(append)) {}

ArrivingSplice::~ArrivingSplice() {
    (void)finish();
}

void ArrivingSplice::expect(qint64 size) {
    if (size <= 0 || writer_.joinable() || !bytes_.isEmpty()) return;
    bytes_.reserve(static_cast<qsizetype>(size));
    base_ = bytes_.constData();
    writer_ = std::thread([this] { write(); });
    const std::size_t checkers =
        std::min<std::size_t>(kSeasonCheckers, std::max<std::size_t>(1, usableCores() / 2));
    for (std::size_t i = 0; i < checkers; ++i) checkers_.emplace_back([this] { checkSeasons(); });
}

void ArrivingSplice::receive(const char* data, std::size_t size) {
    if (!writer_.joinable()) {
        bytes_.append(data, static_cast<qsizetype>(size));
        return;
    }
    if (static_cast<std::size_t>(bytes_.size()) + size > static_cast<std::size_t>(bytes_.capacity())) {
        // More than the server told: the buffer grows and moves, so the writer and the
        // checkers let go of it.
        {
            std::unique_lock lock(m_);
            stopped_ = true;
            cv_.notify_all();
            cv_.wait(lock, [this] { return !reading_; });
        }
        std::unique_lock lock(seasonsMutex_);
        seasonsStopped_ = true;
        seasonsCv_.notify_all();
        seasonsCv_.wait(lock, [this] { return checking_ == 0; });
    }
    bytes_.append(data, static_cast<qsizetype>(size));
    bool wake = false;
    {
        std::lock_guard lock(m_);
        arrived_ = static_cast<std::size_t>(bytes_.size());
        wake = arrived_ >= wanted_;
    }
    if (wake) cv_.notify_all();  // not for every piece: the writer waits for a step at a time
}

QByteArray ArrivingSplice::finish() {
    {
        std::lock_guard lock(m_);
        over_ = true;
    }
    cv_.notify_all();
    if (writer_.joinable()) writer_.join();
    {
        // The seasons not taken yet are left to the check of the whole file, on more threads.
        std::lock_guard lock(seasonsMutex_);
        seasonsStopped_ = true;
    }
    seasonsCv_.notify_all();
    for (std::thread& checker : checkers_) checker.join();
    checkers_.clear();
    return std::move(bytes_);
}

SeasonFinder::Places SeasonFinder::more(std::string_view text, bool ended) {
    Places found;
    for (;;) {
        const std::size_t at = findBytes(text, kSeasonOpens, searched_);
        if (at == std::string_view::npos) break;
        searched_ = at + 1;
        if (open_) {
            const std::size_t open = *open_;
            if (at >= 2 && text.substr(at - 2, 2) == "},") {
                found.emplace_back(open, at - 1);
            } else {  // an athlete's first season: the one open was the last of the athlete before
                const std::size_t end = text.substr(open, at - open).rfind(kLastSeasonBeforeAthlete);
                if (end != std::string_view::npos) found.emplace_back(open, open + end + 1);
            }
        }
        open_ = at;
    }
    searched_ = resumeAt(searched_, text.size(), kSeasonOpens);
    if (ended && open_) {
        const std::size_t end = text.substr(*open_).rfind(kLastSeasonOfAll);
        if (end != std::string_view::npos) found.emplace_back(*open_, *open_ + end + 1);
        open_.reset();
    }
    return found;
}

void ArrivingSplice::findSeasons(std::size_t have, bool ended) {
    const SeasonFinder::Places found = seasonFinder_.more(std::string_view(base_, have), ended);
    if (found.empty()) return;
    {
        std::lock_guard lock(seasonsMutex_);
        seasons_.insert(seasons_.end(), found.begin(), found.end());
    }
    seasonsCv_.notify_all();
}

// A season found is only a guess at one: the check of the whole file takes a verdict only for a
// part at exactly its place.
void ArrivingSplice::checkSeasons() {
    std::unique_lock lock(seasonsMutex_);
    for (;;) {
        seasonsCv_.wait(lock, [this] { return seasonsStopped_ || seasonsTaken_ < seasons_.size(); });
        if (seasonsStopped_) return;
        const auto [begin, end] = seasons_[seasonsTaken_++];
        ++checking_;
        lock.unlock();
        seasonsChecked_.check(begin, std::string_view(base_ + begin, end - begin));
        lock.lock();
        --checking_;
        if (seasonsStopped_ && checking_ == 0) seasonsCv_.notify_all();
    }
}

bool ArrivingSplice::wrote(const std::vector<std::string_view>& pieces) const {
    if (!complete_ || pieces.size() != 3) return false;
    return pieces[0].data() == base_ && pieces[0].size() == prefixEnd_ &&
           pieces[1].data() == entryWritten_.data() && pieces[1].size() == entryWritten_.size() &&
           pieces[2].data() == base_ + suffixBegin_ && pieces[2].size() == arrived_ - suffixBegin_;
}

bool ArrivingSplice::append(std::size_t from, std::size_t to) {
    return from >= to || append_(std::string_view(base_ + from, to - from));
}

void ArrivingSplice::write() {
    std::size_t have = 0;  // bytes that arrived, as far as the writer knows; it may read them
    // Waits for `step` more bytes (fewer when the download ends); false when none come.
    auto more = [&](std::size_t step) {
        std::unique_lock lock(m_);
        reading_ = false;
        wanted_ = have + step;
        cv_.notify_all();
        cv_.wait(lock, [&] { return arrived_ >= wanted_ || over_ || stopped_; });
        if (stopped_ || arrived_ <= have) {
            // Over: no more bytes come, and those there stay where they are.
            if (!stopped_) {
                lock.unlock();
                findSeasons(have, true);
            }
            return false;
        }
        reading_ = true;
        have = arrived_;
        lock.unlock();
        findSeasons(have, false);
        return true;
    };
    std::size_t written = 0;
    bool ok = true;
    // The next `what` from `from` on; while the prefix is written, what lies before the search
    // is written meanwhile.
    auto find = [&](std::string_view what, std::size_t& from, bool inPrefix) -> std::size_t {
        for (;;) {
            const std::size_t at = findBytes(std::string_view(base_, have), what, from);
            if (at != std::string_view::npos) return at;
            from = resumeAt(from, have, what);
            if (inPrefix) {
                ok = ok && append(written, from);
                written = std::max(written, from);
            }
            if (!ok || !more(kStep)) return std::string_view::npos;
        }
    };

    std::size_t searched = 0;
    std::size_t list = find(kFirstAthlete, searched, true);
    std::size_t entryStart = list == std::string_view::npos ? list : list + kAthleteList.size();
    std::size_t between = entryStart;
    for (std::size_t k = 0; k < index_ && entryStart != std::string_view::npos; ++k) {
        const std::size_t at = find(kBetweenAthletes, between, true);
        entryStart = at == std::string_view::npos ? at : at + 2;
        between = at + 1;
    }
    std::optional<std::string_view> entry;
    if (ok && entryStart != std::string_view::npos) {
        ok = append(written, entryStart);
        entry = entry_();
        ok = ok && entry && append_(*entry);
    }

    // The old entry ends before the next athlete, or the list's end when it is the last.
    std::size_t entryEnd = std::string_view::npos;
    std::size_t fromBetween = entryStart, fromLast = entryStart;
    while (ok && entry && entryEnd == std::string_view::npos) {
        const std::string_view text(base_, have);
        const std::size_t nextAthlete = findBytes(text, kBetweenAthletes, fromBetween);
        const std::size_t listEnd = findBytes(text, kAfterLastAthlete, fromLast);
        if (listEnd != std::string_view::npos &&
            (nextAthlete == std::string_view::npos || listEnd < nextAthlete)) {
            entryEnd = listEnd + 1;
        } else if (nextAthlete != std::string_view::npos && have >= nextAthlete + kAfterLastAthlete.size()) {
            entryEnd = nextAthlete + 1;  // no list end can start before it any more
        } else {
            fromBetween = nextAthlete != std::string_view::npos
                              ? nextAthlete
                              : resumeAt(fromBetween, have, kBetweenAthletes);
            fromLast = resumeAt(fromLast, have, kAfterLastAthlete);
            if (!more(nextAthlete != std::string_view::npos ? 1 : kStep)) break;
        }
    }

    bool whole = false;
    if (ok && entryEnd != std::string_view::npos) {
        written = entryEnd;
        for (;;) {
            ok = append(written, have);
            written = have;
            if (!ok || !more(kStep)) break;
        }
        std::lock_guard lock(m_);
        whole = over_ && !stopped_ && arrived_ == written;
    }
    std::lock_guard lock(m_);
    reading_ = false;
    cv_.notify_all();
    complete_ = ok && whole;
    if (complete_) {
        prefixEnd_ = entryStart;
        suffixBegin_ = entryEnd;
        entryWritten_ = *entry;
    }
}

}  // namespace gt::planning
