/*
 * Encodes an analysis record and puts it into its file, choosing between one plain pass and a pass
 * that encodes athletes on side threads. The parallel paths encode a shell, the record without its
 * athletes, and place the separately encoded athletes between the brackets of the shell's empty
 * list. When an athlete or the shell can't be encoded, or the place for the list isn't found, they
 * fall back to encoding the record in one piece. The rewrite at the end reads, changes and writes
 * through these same paths, and can run its steps more than once.
 */
#include "formats/analysis/analysis_write.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/atomic_file.h"
#include "core/guarded_rewrite.h"
#include "core/side_by_side.h"
#include "formats/analysis/analysis.h"
#include "records/coding/list_splice.h"

namespace gt {

namespace {

std::size_t samplesOf(const athletedata031& a) {
    return a.bm.size() + a.watchmotion.size() + a.hr.size() + a.gps.size();
}

// Both conditions must hold, because the athlete is the unit of work. Two athletes with 60000
// samples each give 120000 and go side by side, while a single athlete with 120000 samples has
// nothing to share out.
bool encodesSideBySide(const splittakerdata031& record) {
    std::size_t samples = 0;
    for (const auto& a : record.athletes) samples += samplesOf(a);
    return samples >= 100000 && record.athletes.size() >= 2;
}

}  // namespace

Expected<std::string, EncodeError> encodeAnalysisFile(const splittakerdata031& record) {
    if (!encodesSideBySide(record)) return encodeDocument(record);
    // Starts with a placeholder for each athlete, so the vector never grows during encoding. Each
    // call assigns only the slot of its own index, which keeps the athletes' order without a lock.
    std::vector<Expected<std::string, EncodeError>> athletes(record.athletes.size(), std::string());
    forEachSideBySide(record.athletes.size(),
                      [&](std::size_t i) { athletes[i] = encodeDocument(record.athletes[i]); });
    // The shell must copy each top-level field except the athletes. A field added to the record
    // has to be copied here and in writeAnalysisFile, or large files would carry its default
    // value.
    splittakerdata031 shell;
    shell.info = record.info;
    shell.crossracedata = record.crossracedata;
    auto outer = encodeDocument(shell);
    std::vector<std::string> parts;
    parts.reserve(athletes.size());
    for (auto& a : athletes) {
        if (!a || !outer) return encodeDocument(record);  // the whole document names the failing value
        parts.push_back(std::move(*a));
    }
    if (auto spliced = coding::spliceEncodedList(*outer, "athletes", parts)) return std::move(*spliced);
    return encodeDocument(record);
}

namespace {

Expected<void, std::string> writeWhole(const GuardedTarget& to, const splittakerdata031& record) {
    auto bytes = encodeDocument(record);
    if (!bytes) return Unexpected(bytes.error().message());
    return to.write(*bytes);
}

}  // namespace

Expected<void, std::string> writeAnalysisFile(const GuardedTarget& to, const splittakerdata031& record) {
    if (!encodesSideBySide(record)) return writeWhole(to, record);
    splittakerdata031 shell;
    shell.info = record.info;
    shell.crossracedata = record.crossracedata;
    const auto outer = encodeDocument(shell);
    if (!outer) return writeWhole(to, record);  // the whole document names the failing value
    // The athletes go between the brackets of the shell's empty list (see spliceEncodedList).
    const std::string emptyList = "\"athletes\":[]";
    const std::size_t at = outer->find(emptyList);
    if (at == std::string::npos) return writeWhole(to, record);
    // The index of the closing bracket. The searched text has 13 characters, so a match at 40
    // gives 52: the prefix is bytes 0 to 51, ending in the opening bracket, and the suffix starts
    // at 52.
    const std::size_t close = at + emptyList.size() - 1;

    // Encoded on the side threads, in the athletes' order as far as the threads take them.
    struct Part {
        // The encoder fills this before setting ready under the mutex, and doesn't touch the part
        // afterwards. The writing side can therefore read and release the bytes without the lock.
        std::string bytes;
        bool ready = false, failed = false;
    };
    const std::size_t count = record.athletes.size();
    std::vector<Part> parts(count);
    std::mutex mutex;
    std::condition_variable readyChanged;
    std::atomic<bool> stop{false};
    std::thread encoder([&] {
        forEachSideBySide(count, [&](std::size_t i) {
            std::optional<Expected<std::string, EncodeError>> encoded;
            // Once the writer has stopped, athletes not yet begun are skipped, so the join waits
            // only for encodings already under way.
            if (!stop) encoded = encodeDocument(record.athletes[i]);
            std::lock_guard lock(mutex);
            if (encoded && *encoded)
                parts[i].bytes = std::move(**encoded);
            else
                parts[i].failed = true;
            parts[i].ready = true;
            readyChanged.notify_all();
        });
    });

    // The piece the next call hands out. Two athletes give prefix, part, comma, part, suffix, end.
    enum class Next { prefix, part, comma, suffix, end } next = Next::prefix;
    std::size_t part = 0;
    // Tells an athlete that failed to encode from a target that failed to write, since both come
    // back as an error from the same call.
    bool encodeFailed = false;
    const std::string_view whole(*outer);
    auto written = to.write([&]() -> Expected<std::optional<std::string_view>, std::string> {
        if (part > 0 && next != Next::part) parts[part - 1].bytes = std::string();  // written: let it go
        switch (next) {
            case Next::prefix:
                next = count > 0 ? Next::part : Next::suffix;
                return std::optional<std::string_view>(whole.substr(0, close));
            case Next::comma:
                next = Next::part;
                return std::optional<std::string_view>(",");
            case Next::part: {
                std::unique_lock lock(mutex);
                // A wake-up may be for another athlete, so the wait checks this part's own flag.
                // Athletes that finish early stay in their slots until their turn.
                readyChanged.wait(lock, [&] { return parts[part].ready; });
                if (parts[part].failed) {
                    encodeFailed = true;
                    return Unexpected(std::string("an athlete could not be encoded"));
                }
                const std::string_view bytes(parts[part].bytes);
                ++part;
                next = part < count ? Next::comma : Next::suffix;
                return std::optional<std::string_view>(bytes);
            }
            case Next::suffix:
                next = Next::end;
                return std::optional<std::string_view>(whole.substr(close));
            case Next::end:
                break;
        }
        return std::optional<std::string_view>();
    });
    // The thread uses the record and this function's locals by reference, so it must be joined
    // before any return below.
    stop = true;
    encoder.join();
    if (encodeFailed) return writeWhole(to, record);  // fails again, naming the value
    if (!written) return Unexpected(std::move(written.error()));
    return {};
}

Expected<AnalysisRewrite, AnalysisRewriteError> rewriteAnalysisFile(const std::filesystem::path& file,
                                                                    const AnalysisChange& change) {
    splittakerdata031 record;
    AnalysisRewrite result;
    bool unreadable = false, prepared = false;
    auto done =
        rewriteGuarded(file, {[&](const RewritePass&) -> Expected<RewriteDecision, std::string> {
                                  prepared = true;
                                  // This step can run again after another program has rewritten
                                  // the file, so the record is read anew and the change is made on
                                  // the fresh copy. A refusal from an earlier pass must not
                                  // survive into this one.
                                  result.refused.reset();
                                  auto read = readAnalysisFile(file);
                                  if (!read) {
                                      unreadable = true;
                                      return Unexpected(read.error().message);
                                  }
                                  record = std::move(*read);
                                  result.refused = change(record);
                                  return result.refused ? RewriteDecision::keep : RewriteDecision::write;
                              },
                              [&](const GuardedTarget& to) { return writeAnalysisFile(to, record); }});
    // A file there that could not even be looked at is unreadable too.
    if (!done) return Unexpected(AnalysisRewriteError{unreadable || !prepared, std::move(done.error())});
    result.written = done->written;
    return result;
}

}  // namespace gt
