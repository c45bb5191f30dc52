#include "formats/analysis/analysis_files.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "core/log.h"
#include "core/usable_cores.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace gt {
namespace {

namespace fs = std::filesystem;

struct Slot {
    std::uint64_t charge = 0;  // the bytes admitted for it, given back at its hand-over
    bool done = false;
    std::optional<Expected<splittakerdata031, AnalysisReadError>> record;
    UpgradeNote note;
    std::vector<std::string> lines;  // what its read printed
};

// What a file counts against the budget: its size, at most the whole budget (so a larger one is
// read alone). A file the reader refuses unread by its size counts nothing.
std::uint64_t chargeOf(const fs::path& file, std::uint64_t budget) {
    std::error_code ec;
    const std::uint64_t size = fs::file_size(file, ec);
    if (ec || size > maxAnalysisFileBytes) return 0;
    return std::min(size, budget);
}

Expected<splittakerdata031, AnalysisReadError> readOne(const AnalysisFileReader& read, const fs::path& file,
                                                       UpgradeNote& note) {
    try {
        if (read) return read(file, note);
        return readAnalysisFile(file, &note);
    } catch (const std::bad_alloc&) {
        return Unexpected(AnalysisReadError{"not enough memory to decode it"});
    } catch (const std::exception& e) {
        return Unexpected(AnalysisReadError{e.what()});
    }
}

// File buffers, parser buffers and sample vectors of large files are megabytes each. Served
// from mmap they go back to the system when freed; glibc would otherwise raise its mmap
// threshold after the first ones and serve the next from the workers' heaps, where they stay
// resident after the import. Fixing the threshold also stops glibc from raising its trim
// threshold with it, which would then stay at 128 KB: every file's bytes and records, freed at
// the top of a worker's heap, would go back to the system and be faulted in (and zeroed) again
// for the next file, each give-back stalling every core the process runs on. The trim
// threshold glibc itself pairs with a 1 MB mmap threshold is twice that. Fixed once for the
// process.
void largeBlocksFromMmap() {
#if defined(__GLIBC__)
    static const bool once = [] {
        return ::mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1 && ::mallopt(M_TRIM_THRESHOLD, 2 << 20) == 1;
    }();
    (void)once;
#endif
}

void giveMemoryBack() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

}  // namespace

void readAnalysisFiles(const std::vector<fs::path>& files, const ReadAnalysisFilesOptions& options,
                       const std::function<void(AnalysisFileResult&)>& onEach) {
    const std::size_t total = files.size();
    if (total == 0) return;
    if (total == 1 && options.workers == 1) {
        // One file on one thread (a screen's save read back): read here, with no thread to start
        // and wake, and no heap trimmed for a single record.
        AnalysisFileResult result;
        std::vector<std::string> lines;
        {
            ThreadLogBuffer buffer;
            result.record = readOne(options.read, files[0], result.note);
            coding::releaseLargeParserMemory();
            lines = buffer.take();
        }
        result.file = &files[0];
        logLines(lines);
        try {
            onEach(result);
        } catch (...) {
            // As below: the consumer's failure stays its own.
        }
        return;
    }
    const std::uint64_t budget = options.bytesInFlight ? options.bytesInFlight : defaultAnalysisBytesInFlight;
    largeBlocksFromMmap();
    std::vector<Slot> slots(total);

    std::mutex mutex;
    std::condition_variable changed;
    std::size_t charged = 0;  // the slots before it have their charge
    std::size_t nextToStart = 0;
    std::uint64_t inFlight = 0;
    bool stop = false;

    // Files start in list order: the next one waits for its charge, then until it fits beside
    // those in flight, or until nothing is in flight when it is larger than the budget.
    auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] {
                return stop || nextToStart >= total ||
                       (nextToStart < charged &&
                        (inFlight == 0 || inFlight + slots[nextToStart].charge <= budget));
            });
            if (stop || nextToStart >= total) return;
            const std::size_t i = nextToStart++;
            inFlight += slots[i].charge;
            lock.unlock();
            changed.notify_all();

            UpgradeNote note;
            std::vector<std::string> lines;
            std::optional<Expected<splittakerdata031, AnalysisReadError>> record;
            {
                ThreadLogBuffer buffer;
                record.emplace(readOne(options.read, files[i], note));
                coding::releaseLargeParserMemory();
                lines = buffer.take();
            }
            lock.lock();
            slots[i].record = std::move(record);
            slots[i].note = std::move(note);
            slots[i].lines = std::move(lines);
            slots[i].done = true;
            changed.notify_all();
        }
    };

    std::size_t workers = options.workers ? options.workers : usableCores();
    workers = std::min(workers, total);
    {
        std::vector<std::jthread> pool;
        pool.reserve(workers);
        for (std::size_t w = 0; w < workers; ++w) pool.emplace_back(work);

        // A charge is a lookup of the file's size: thousands of them take milliseconds, so they
        // are made here in batches while the workers already read the first files. A slot's
        // charge is written before `charged` passes it, and read only after.
        constexpr std::size_t chargeBatch = 16;
        for (std::size_t from = 0; from < total;) {
            const std::size_t to = std::min(total, from + chargeBatch);
            for (std::size_t i = from; i < to; ++i) slots[i].charge = chargeOf(files[i], budget);
            {
                std::lock_guard lock(mutex);
                charged = to;
            }
            changed.notify_all();
            from = to;
        }

        for (std::size_t i = 0; i < total; ++i) {
            AnalysisFileResult result;
            std::vector<std::string> lines;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return slots[i].done; });
                result.record = std::move(*slots[i].record);
                slots[i].record.reset();
                result.note = std::move(slots[i].note);
                lines = std::move(slots[i].lines);
            }
            result.index = i;
            result.file = &files[i];
            logLines(lines);
            try {
                onEach(result);
            } catch (...) {
                // A consumer that fails on one file must not take the import down with it.
            }
            // The result is gone (taken or destroyed here): its bytes may be admitted again.
            result.record = Unexpected(AnalysisReadError{});
            bool stopping = false;
            {
                std::lock_guard lock(mutex);
                inFlight -= slots[i].charge;
                stopping = options.stopRequested && options.stopRequested();
                if (stopping) stop = true;
            }
            changed.notify_all();
            if (stopping) break;
        }
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        changed.notify_all();
    }
    giveMemoryBack();
}

}  // namespace gt
