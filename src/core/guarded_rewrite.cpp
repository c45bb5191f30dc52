/*
 * Runs saves as a loop of identity, prepare, identity again, write. rewriteGuarded enters the
 * loop, and the other save functions are built on it by supplying a prepare step that reads or
 * checks the file and a write step that gets a GuardedTarget. A differing identity after prepare
 * starts the next attempt, while an error from either step ends the save at once.
 */
#include "core/guarded_rewrite.h"

#include <system_error>

#include "core/raw_file_writes.h"

namespace gt {

namespace {

// A file that changes again between its read and the write is read again; one that never holds
// still is left to the other writer.
constexpr int attempts = 3;

std::string nameOf(const std::filesystem::path& file) {
    return file.filename().string();
}

// One hook for the whole process, used without a lock, so it has to be set while no rewrite is
// running.
test_hooks::AfterGuardedRead& afterRead() {
    static test_hooks::AfterGuardedRead hook;
    return hook;
}

}  // namespace

void test_hooks::setAfterGuardedRead(AfterGuardedRead hook) {
    afterRead() = std::move(hook);
}

Expected<void, std::string> GuardedTarget::write(std::string_view bytes) const {
    if (auto written = writeFileAtomically(file_, bytes); !written)
        return Unexpected(std::move(written.error().reason));
    return {};
}

Expected<void, std::string> GuardedTarget::write(const BytePieces& next) const {
    if (auto written = writeFileAtomically(file_, next); !written)
        return Unexpected(std::move(written.error().reason));
    return {};
}

// The loop itself, a friend of GuardedTarget so that no other code can make one.
struct GuardedRewriteLoop {
    static Expected<RewriteDone, std::string> run(const std::filesystem::path& file,
                                                  const GuardedRewrite& steps);
};

std::string keptChangingText(const std::filesystem::path& file) {
    return nameOf(file) + " kept changing while it was saved, so nothing was written over it.";
}

Expected<RewriteDone, std::string> rewriteGuarded(const std::filesystem::path& file,
                                                  const GuardedRewrite& steps) {
    return GuardedRewriteLoop::run(file, steps);
}

Expected<RewriteDone, std::string> GuardedRewriteLoop::run(const std::filesystem::path& file,
                                                           const GuardedRewrite& steps) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // Has to come before prepare reads the file: taken afterwards, it would already describe
        // another program's write, and the comparison below would find nothing changed.
        RewritePass pass{identityOf(file), attempt};
        if (!pass.before) {
            std::error_code ec;
            // A missing identity alone does not tell a free name from an unreadable file. Only a
            // clear "does not exist" goes on, as a new file; an existing file or a failed lookup
            // is refused.
            if (std::filesystem::exists(file, ec) || ec)
                return Unexpected(nameOf(file) + " cannot be read, so nothing was written over it.");
        }
        // Runs once per attempt, so up to three times for one save: prepare has to start afresh
        // from the file and not add to what an earlier pass made.
        auto decided = steps.prepare(pass);
        if (!decided) return Unexpected(std::move(decided.error()));
        // Nothing is written, so the identity from before the read serves as the one after it too,
        // without hashing again.
        if (*decided == RewriteDecision::keep) return RewriteDone{false, pass.before, pass.before};
        if (afterRead()) afterRead()(file);
        // Both sides are optional, so a file that appeared where there was none, or vanished since
        // the read, counts as changed as well.
        if (identityOf(file) != pass.before) continue;  // written again meanwhile: change what it wrote
        // A failed write is not tried again; only a changed identity leads to another attempt.
        if (auto written = steps.write(GuardedTarget(file)); !written)
            return Unexpected(std::move(written.error()));
        return RewriteDone{true, pass.before, steps.identityAfter ? identityOf(file) : std::nullopt};
    }
    return Unexpected(keptChangingText(file));
}

Expected<RewriteDone, std::string> replaceIfUnchanged(const std::filesystem::path& file,
                                                      const std::string& readHash, std::string_view bytes,
                                                      const std::string& changedText) {
    // Needs only the hash from the pass, so it reads no bytes itself. If the file changes after
    // this check, the next pass compares the new hash with readHash and normally ends with
    // changedText instead of writing.
    return rewriteGuarded(file, {[&](const RewritePass& pass) -> Expected<RewriteDecision, std::string> {
                                     if (!pass.before || pass.before->hash != readHash)
                                         return Unexpected(changedText);
                                     return RewriteDecision::write;
                                 },
                                 [&](const GuardedTarget& to) { return to.write(bytes); }});
}

Expected<RewriteDone, std::string> rewriteFileGuarded(const std::filesystem::path& file, const FileKind& kind,
                                                      const ByteChange& change) {
    // Shared by the two steps: prepare replaces it on each pass and write sends it out. The write
    // step may dereference it because it runs only after a prepare that returned write, which
    // requires a value.
    std::optional<std::string> next;
    return rewriteGuarded(file, {[&](const RewritePass& pass) -> Expected<RewriteDecision, std::string> {
                                     std::optional<std::string> current;
                                     // Without a file `current` stays empty as an optional, which
                                     // lets `change` tell a missing file from one of zero bytes.
                                     if (pass.before) {
                                         auto bytes = readWholeFile(file, kind);
                                         if (!bytes) return Unexpected(std::move(bytes.error().reason));
                                         current = std::move(*bytes);
                                     }
                                     auto changed = change(current);
                                     if (!changed) return Unexpected(std::move(changed.error()));
                                     next = std::move(*changed);
                                     // An empty string is still a value and writes a file of zero
                                     // bytes; only nullopt keeps the file.
                                     return next ? RewriteDecision::write : RewriteDecision::keep;
                                 },
                                 [&](const GuardedTarget& to) { return to.write(*next); }});
}

ChosenFile chosenFile(std::filesystem::path file) {
    // Taken before `file` is moved from on the next line.
    auto shown = identityOf(file);
    return {std::move(file), std::move(shown)};
}

bool isSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    const bool same = std::filesystem::equivalent(a, b, ec);
    // A lookup that fails counts as not the same file.
    return !ec && same;
}

std::string changedSinceChosenText(const std::filesystem::path& file) {
    return nameOf(file) + " changed after it was chosen, so nothing was written over it.";
}

Expected<RewriteDone, std::string> writeChosenFile(const ChosenFile& chosen, std::string_view bytes) {
    return rewriteGuarded(chosen.file,
                          {[&](const RewritePass& pass) -> Expected<RewriteDecision, std::string> {
                               // Compares optionals: a name that was free passes only while
                               // nothing is there, and an existing file only with the identity it
                               // had when chosen. Later attempts compare with the same `shown`, so
                               // a change during the save is refused too.
                               if (pass.before != chosen.shown)
                                   return Unexpected(changedSinceChosenText(chosen.file));
                               return RewriteDecision::write;
                           },
                           [&](const GuardedTarget& to) { return to.write(bytes); }});
}

}  // namespace gt
